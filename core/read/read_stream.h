// The streaming scanner behind the file readers: a stream read in chunks,
// every number handed on as it is found. Internal to interp_core.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "interp.h"
#include "read/read_fault.h"
#include "read/scan.h"

namespace interp {

inline bool starts_with_bom(const char* p, std::size_t n) {
  return n >= 3 && std::memcmp(p, "\xEF\xBB\xBF", 3) == 0;
}

// The excerpt of the text that starts at p, a byte that cannot begin a
// number. When the chunk ends before the excerpt is complete, the rest is read
// from the file, so that the excerpt does not depend on where chunks fall.
inline std::string fault_excerpt(std::FILE* f, const char* p, const char* end) {
  std::string text(p, std::min(static_cast<std::size_t>(end - p), scan::excerpt_max));
  for (int c = 0; text.size() < scan::excerpt_max && (c = std::getc(f)) != EOF;)
    text += static_cast<char>(c);
  return scan::excerpt(text.data(), text.data() + text.size());
}

// The state of a scan across chunks. A number that runs into the end of a
// chunk is carried over, so each byte is scanned once. Each step returns
// where it stopped, or null after noting the fault.
//
// Only plain values live here: the carried text is a string outside, so that
// the scanner's address never escapes and its counters stay in registers
// (stores of the values read could otherwise alias them).
template <class T, class Store>
struct stream_scanner {
  stream_scanner(std::FILE* in, Store out, std::string& carried)
      : f(in), store(out), carry(carried) {}

  std::FILE* f;
  Store store;               // store(value) for every number, in order
  std::uint64_t offset = 0;  // of the current chunk's first byte in the file
  const char* chunk = nullptr;
  position at;
  bool in_number = false;  // a number is being scanned character by character
  scan::number_state number;
  std::uint64_t number_offset = 0;  // where it starts
  std::string& carry;               // the part of that number from earlier chunks
  std::uint64_t count = 0;
  // The fault: what, where, and for bad_char the chunk's text from there.
  read_errc error = read_errc::ok;
  std::uint64_t error_offset = 0;
  const char* error_text = nullptr;
  const char* error_end = nullptr;

  std::uint64_t offset_of(const char* p) const {
    return offset + static_cast<std::uint64_t>(p - chunk);
  }

  const char* skip_space(const char* p, const char* end) {
    for (; p != end && scan::is_space(*p); ++p) {
      if (*p == '\n') {
        ++at.line;
        at.line_start = offset_of(p) + 1;
      }
    }
    return p;
  }

  // Converts and stores one number; false if it is out of range.
  bool accept(const char* first, const char* last) {
    T value;
    if (scan::convert(first, last, value) == scan::conversion::too_large)
      return false;
    store(value);
    ++count;
    return true;
  }

  const char* fail(read_errc ec, std::uint64_t at_offset) {
    error = ec;
    error_offset = at_offset;
    return nullptr;
  }

  // At p, the first byte after white space: a number that ends inside the
  // chunk is converted at once, one that may go on past it is fed to
  // continue_number.
  const char* start_number(const char* p, const char* end) {
    if (!scan::can_begin(*p)) {
      error_text = p;
      error_end = end;
      return fail(read_errc::bad_char, offset_of(p));
    }
    const char* keep_end = nullptr;
    if (const char* stop = scan::whole_number(p, end, keep_end))
      return accept(p, keep_end) ? stop : fail(read_errc::out_of_range, offset_of(p));
    number_offset = offset_of(p);
    in_number = true;
    number = {};
    carry.clear();
    return continue_number(p, end);
  }

  // Feeds the number character by character; at the chunk's end what was
  // scanned is carried.
  const char* continue_number(const char* p, const char* end) {
    const char* const tail = p;
    while (p != end && scan::advance(number, *p))
      ++p;
    if (p == end) {
      carry.append(tail, p);
      return p;
    }
    return finish_number(tail, p) ? p : fail(read_errc::out_of_range, number_offset);
  }

  // Ends the number fed to advance(); [tail, tail_end) is its part in this
  // chunk. A lone sign or point is no number.
  bool finish_number(const char* tail, const char* tail_end) {
    in_number = false;
    const char* text = tail;
    if (!carry.empty()) {
      carry.append(tail, tail_end);
      text = carry.data();
    }
    return number.keep == 0 || accept(text, text + number.keep);
  }

  bool scan_chunk(const char* p, const char* end) {
    chunk = p;
    if (offset == 0 && starts_with_bom(p, static_cast<std::size_t>(end - p))) {
      p += 3;
      at.line_start = 3;
    }
    if (in_number && (p = continue_number(p, end)) == nullptr)
      return false;
    while ((p = skip_space(p, end)) != end) {
      if ((p = start_number(p, end)) == nullptr)
        return false;
    }
    return true;
  }

  // The fault noted, while its chunk is still in the buffer.
  read_result fault() const {
    read_result r = fault_at(error, at, error_offset);
    if (error == read_errc::bad_char)
      r.excerpt = fault_excerpt(f, error_text, error_end);
    return r;
  }

  read_result finish() {
    if (in_number && !finish_number(nullptr, nullptr))
      return fault_at(read_errc::out_of_range, at, number_offset);
    read_result r;
    r.count = count;
    return r;
  }
};

// Scans the whole stream f in chunks of `chunk` bytes, handing every number
// to store(value).
template <class T, class Store>
read_result read_stream(std::FILE* f, std::size_t chunk, Store&& store) {
  chunk = std::max<std::size_t>(chunk, 1);
  // The first read takes the three bytes of a byte order mark whatever the
  // chunk size: the mark counts only as the file's first three bytes.
  const std::size_t first_chunk = std::max<std::size_t>(chunk, 3);
  const std::unique_ptr<char[]> buffer(new char[first_chunk]);
  std::string carry;
  stream_scanner<T, std::remove_reference_t<Store>> scanner(f, store, carry);
  for (std::size_t want = first_chunk;; want = chunk) {
    const std::size_t n = std::fread(buffer.get(), 1, want, f);
    if (n < want && std::ferror(f))
      return system_failure(read_errc::read_failed);
    if (!scanner.scan_chunk(buffer.get(), buffer.get() + n))
      return scanner.fault();
    scanner.offset += n;
    if (n < want)
      break;
  }
  return scanner.finish();
}

}  // namespace interp
