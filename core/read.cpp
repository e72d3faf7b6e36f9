// Reading number files: a streaming scanner over fixed-size chunks.
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <memory>
#include <new>

#include "interp.h"
#include "read_chunked.h"
#include "scan.h"

namespace interp {

namespace {

// unique_ptr skips its deleter for a null pointer, so fclose never sees the null of a failed
// fopen.
struct file_closer {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using file_ptr = std::unique_ptr<std::FILE, file_closer>;

// Values gathered in fixed-size blocks: growing never moves what is stored, so
// the peak is the values plus one block, and the final copy into a contiguous
// table at most doubles it.
template <class T>
struct block_list {
  // Even, so that a node's two values never straddle two blocks.
  static constexpr std::size_t block = std::size_t{1} << 16;
  std::vector<std::unique_ptr<T[]>> blocks;
  std::size_t size = 0;
  T* free = nullptr;  // the next free slot of the last block
  T* free_end = nullptr;
};

template <class T>
void add_block(block_list<T>& list) {
  list.blocks.push_back(std::unique_ptr<T[]>(new T[list.block]));
  list.free = list.blocks.back().get();
  list.free_end = list.free + list.block;
}

template <class T>
void push(block_list<T>& list, T value) {
  if (list.free == list.free_end)
    add_block(list);
  *list.free++ = value;
  ++list.size;
}

// Hands the stored values to out(first, last), one block at a time.
template <class T, class Out>
void for_each_block(const block_list<T>& list, Out&& out) {
  for (std::size_t b = 0; b < list.blocks.size(); ++b) {
    const T* first = list.blocks[b].get();
    out(first, first + std::min(list.block, list.size - b * list.block));
  }
}

read_result failure(read_errc ec) {
  read_result r;
  r.ec = ec;
  return r;
}

read_result system_failure(read_errc ec) {
  read_result r = failure(ec);
  r.sys_errno = errno;
  return r;
}

// Runs read(), reporting a failed allocation as no_memory. The page's module
// is built without exceptions: there a failed allocation never returns to
// this code but ends the whole call, and the page reports it (web/api.cpp).
template <class Read>
read_result or_no_memory(Read&& read) {
#if defined(__cpp_exceptions)
  try {
    return read();
  } catch (const std::bad_alloc&) {
    return failure(read_errc::no_memory);
  }
#else
  return read();
#endif
}

// Where the reader stands in the file, for messages. Numbers hold no line
// feed, so lines are counted only while skipping white space.
struct position {
  std::uint64_t line = 1;
  std::uint64_t line_start = 0;  // offset of the first byte of the line
};

read_result fault_at(read_errc ec, const position& at, std::uint64_t offset) {
  read_result r = failure(ec);
  r.line = at.line;
  r.column = offset - at.line_start + 1;
  return r;
}

bool starts_with_bom(const char* p, std::size_t n) {
  return n >= 3 && std::memcmp(p, "\xEF\xBB\xBF", 3) == 0;
}

// The excerpt of the text that starts at p, a byte that cannot begin a
// number. When the chunk ends before the excerpt is complete, the rest is read
// from the file, so that the excerpt does not depend on where chunks fall.
std::string fault_excerpt(std::FILE* f, const char* p, const char* end) {
  std::string text(p, std::min(static_cast<std::size_t>(end - p), scan::excerpt_max));
  for (int c = 0; text.size() < scan::excerpt_max && (c = std::getc(f)) != EOF;)
    text += static_cast<char>(c);
  return scan::excerpt(text.data(), text.data() + text.size());
}

// Scans the whole stream, handing every number to store(value). A number that
// runs into the end of a chunk is carried over, so each byte is scanned once.
template <class T, class Store>
read_result read_stream(std::FILE* f, std::size_t chunk, Store&& store) {
  chunk = std::max<std::size_t>(chunk, 1);
  // The first read takes the three bytes of a byte order mark whatever the
  // chunk size: the mark counts only as the file's first three bytes.
  const std::size_t first_chunk = std::max<std::size_t>(chunk, 3);
  const std::unique_ptr<char[]> buffer(new char[first_chunk]);
  std::uint64_t offset = 0;  // of buffer[0] in the file
  position at;
  bool in_number = false;
  scan::number_state number;
  std::uint64_t number_offset = 0;
  std::string carry;  // the part of the current number from earlier chunks
  std::uint64_t count = 0;

  // Converts and stores one number; false if it is out of range.
  auto accept = [&](const char* first, const char* last) -> bool {
    T value;
    if (scan::convert(first, last, value) == scan::conversion::too_large)
      return false;
    store(value);
    ++count;
    return true;
  };
  // Ends the number that advance() has been scanning.
  auto finish_number = [&](const char* tail_begin, const char* tail_end) -> bool {
    in_number = false;
    const char* text = tail_begin;
    if (!carry.empty()) {
      carry.append(tail_begin, tail_end);
      text = carry.data();
    }
    return number.keep == 0 || accept(text, text + number.keep);  // a lone sign or point: none
  };

  for (std::size_t want = first_chunk;; want = chunk) {
    const std::size_t n = std::fread(buffer.get(), 1, want, f);
    if (n < want && std::ferror(f))
      return system_failure(read_errc::read_failed);
    const char* p = buffer.get();
    const char* const end = p + n;
    if (offset == 0 && starts_with_bom(p, n)) {
      p += 3;
      at.line_start = 3;
    }
    while (p != end) {
      if (!in_number) {
        for (; p != end && scan::is_space(*p); ++p) {
          if (*p == '\n') {
            ++at.line;
            at.line_start = offset + static_cast<std::uint64_t>(p - buffer.get()) + 1;
          }
        }
        if (p == end)
          break;
        number_offset = offset + static_cast<std::uint64_t>(p - buffer.get());
        if (!scan::can_begin(*p)) {
          read_result r = fault_at(read_errc::bad_char, at, number_offset);
          r.excerpt = fault_excerpt(f, p, end);
          return r;
        }
        const char* keep_end = nullptr;
        if (const char* stop = scan::whole_number(p, end, keep_end)) {
          if (!accept(p, keep_end))
            return fault_at(read_errc::out_of_range, at, number_offset);
          p = stop;
          continue;
        }
        in_number = true;
        number = {};
        carry.clear();
      }
      const char* const tail = p;
      while (p != end && scan::advance(number, *p))
        ++p;
      if (p == end) {
        carry.append(tail, p);
        break;
      }
      if (!finish_number(tail, p))
        return fault_at(read_errc::out_of_range, at, number_offset);
    }
    offset += n;
    if (n < want)
      break;
  }
  if (in_number && !finish_number(nullptr, nullptr))
    return fault_at(read_errc::out_of_range, at, number_offset);
  read_result r;
  r.count = count;
  return r;
}

// Reads every number of f, storing the first `limit` of them in values.
template <class T>
read_result gather(std::FILE* f, block_list<T>& values, std::size_t limit, std::size_t chunk) {
  return or_no_memory([&] {
    return read_stream<T>(f, chunk, [&](T v) {
      // Numbers past the limit are still scanned and counted: with limit 52 and 60 numbers, 52 are
      // stored and the result's count is 60.
      if (values.size < limit)
        push(values, v);
    });
  });
}

template <class T>
read_result read_numbers_as(std::FILE* f, std::vector<T>& liczby, std::size_t limit,
                            std::size_t chunk = read_chunk_size) {
  liczby.clear();
  block_list<T> values;
  read_result r = gather(f, values, limit, chunk);
  if (r.ec != read_errc::ok)
    return r;
  // A failed resize leaves liczby empty, as it was cleared.
  return or_no_memory([&] {
    // Sized once, when the count is known; next then carries the write position from block to
    // block.
    liczby.resize(values.size);
    T* next = liczby.data();
    for_each_block(values,
                   [&](const T* first, const T* last) { next = std::copy(first, last, next); });
    return r;
  });
}

template <class T>
read_result read_path_as(const char* path, std::vector<T>& liczby, std::size_t limit) {
  // Cleared here as well, because a failed open returns before read_numbers_as runs.
  liczby.clear();
  // Binary mode keeps line breaks untranslated, so fault offsets count the file's own bytes.
  const file_ptr f(std::fopen(path, "rb"));
  if (!f)
    return system_failure(read_errc::open_failed);
  return read_numbers_as(f.get(), liczby, limit);
}

read_result scan_one_number(std::FILE* in, float& x) {
  position at;
  std::uint64_t offset = 0;
  int c = 0;
  while ((c = std::getc(in)) != EOF && scan::is_space(static_cast<char>(c))) {
    ++offset;
    if (c == '\n') {
      ++at.line;
      at.line_start = offset;
    }
  }
  if (c == EOF)
    return std::ferror(in) ? system_failure(read_errc::read_failed) : failure(read_errc::no_number);
  scan::number_state number;
  std::string text;
  while (c != EOF && scan::advance(number, static_cast<char>(c))) {
    text += static_cast<char>(c);
    c = std::getc(in);
  }
  if (c != EOF) {
    if (text.empty())
      text += static_cast<char>(c);  // the character that cannot begin a number
    std::ungetc(c, in);
  } else if (std::ferror(in)) {
    return system_failure(read_errc::read_failed);
  }
  if (number.keep == 0) {
    read_result r = fault_at(read_errc::bad_char, at, offset);
    r.excerpt = scan::excerpt(text.data(), text.data() + text.size());
    return r;
  }
  if (scan::convert(text.data(), text.data() + number.keep, x) == scan::conversion::too_large)
    return fault_at(read_errc::out_of_range, at, offset);
  read_result r;
  r.count = 1;
  return r;
}

}  // namespace

// T sets the range: 1e39 is out_of_range here but fits the double overload. The stream stays open
// for the caller.
read_result read_numbers(std::FILE* in, std::vector<float>& liczby, std::size_t limit) {
  return read_numbers_as(in, liczby, limit);
}

read_result read_numbers(std::FILE* in, std::vector<double>& liczby, std::size_t limit) {
  return read_numbers_as(in, liczby, limit);
}

read_result read_numbers_chunked(std::FILE* in, std::vector<float>& liczby, std::size_t limit,
                                 std::size_t chunk) {
  return read_numbers_as(in, liczby, limit, chunk);
}

read_result read_numbers_chunked(std::FILE* in, std::vector<double>& liczby, std::size_t limit,
                                 std::size_t chunk) {
  return read_numbers_as(in, liczby, limit, chunk);
}

read_result read_numbers(const char* path, std::vector<float>& liczby, std::size_t limit) {
  return read_path_as(path, liczby, limit);
}

read_result read_numbers(const char* path, std::vector<double>& liczby, std::size_t limit) {
  return read_path_as(path, liczby, limit);
}

read_result read_nodes(std::FILE* in, std::vector<wezel>& wezly) {
  wezly.clear();
  block_list<float> values;
  // No limit, so every number is stored, and r.count counts numbers rather than nodes.
  read_result r = gather(in, values, std::numeric_limits<std::size_t>::max(), read_chunk_size);
  if (r.ec != read_errc::ok)
    return r;
  // An odd last number is dropped: 7 numbers make 3 nodes.
  const std::size_t ilosc = values.size / 2;
  // The interpolation takes the node count as an int.
  if (ilosc > static_cast<std::size_t>(INT_MAX))
    return failure(read_errc::too_many);
  // A failed resize leaves wezly empty, as it was cleared.
  return or_no_memory([&] {
    wezly.resize(ilosc);
    wezel* next = wezly.data();
    const wezel* const table_end = next + ilosc;
    for_each_block(values, [&](const float* first, const float* last) {
      // A pair is taken only from within one block, so each block but the last must hold an even
      // number of values; a lone final value fails first + 1 < last.
      for (; first + 1 < last && next != table_end; first += 2)
        *next++ = {first[0], first[1]};
    });
    return r;
  });
}

read_result read_nodes(const char* path, std::vector<wezel>& wezly) {
  wezly.clear();
  const file_ptr f(std::fopen(path, "rb"));
  if (!f)
    return system_failure(read_errc::open_failed);
  return read_nodes(f.get(), wezly);
}

read_result read_number(std::FILE* in, float& x) {
  // A number longer than memory is no_memory too.
  return or_no_memory([&] { return scan_one_number(in, x); });
}

}  // namespace interp
