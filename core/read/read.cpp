// The file readers: numbers gathered by the streaming scanner, then copied
// into one table.
#include <algorithm>
#include <climits>
#include <memory>

#include "interp.h"
#include "read/block_list.h"
#include "read/read_chunked.h"
#include "read/read_fault.h"
#include "read/read_stream.h"

namespace interp {

namespace {

// unique_ptr does not call its deleter on a null pointer, so a failed fopen never reaches fclose.
struct file_closer {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using file_ptr = std::unique_ptr<std::FILE, file_closer>;

// Reads every number of f, storing the first `limit` of them in values.
template <class T>
read_result gather(std::FILE* f, block_list<T>& values, std::size_t limit, std::size_t chunk) {
  return or_no_memory([&] {
    return read_stream<T>(f, chunk, [&](T v) {
      // Numbers past the limit are dropped but still scanned and counted: with a limit of 5, a
      // file of 7 numbers stores 5 and returns count 7, and a bad character after the fifth still
      // fails the read.
      if (values.size < limit)
        push(values, v);
    });
  });
}

template <class T>
read_result read_numbers_as(std::FILE* f, std::vector<T>& liczby, std::size_t limit,
                            std::size_t chunk = read_chunk_size) {
  // Cleared before scanning, so that a failed read leaves no numbers from an earlier call.
  liczby.clear();
  block_list<T> values;
  read_result r = gather(f, values, limit, chunk);
  if (r.ec != read_errc::ok)
    return r;
  // A failed resize leaves liczby empty, as it was cleared.
  return or_no_memory([&] {
    liczby.resize(values.size);
    T* next = liczby.data();
    // next lives outside the lambda and carries the write position from block to block, keeping
    // the file's order; an empty list has no blocks and copies nothing.
    for_each_block(values,
                   [&](const T* first, const T* last) { next = std::copy(first, last, next); });
    return r;
  });
}

template <class T>
read_result read_path_as(const char* path, std::vector<T>& liczby, std::size_t limit) {
  // Cleared here as well, because a failed open returns before read_numbers_as is reached.
  liczby.clear();
  const file_ptr f(std::fopen(path, "rb"));
  // Tested right after fopen, as system_failure takes errno as it stands.
  if (!f)
    return system_failure(read_errc::open_failed);
  return read_numbers_as(f.get(), liczby, limit);
}

}  // namespace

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
  read_result r = gather(in, values, std::numeric_limits<std::size_t>::max(), read_chunk_size);
  if (r.ec != read_errc::ok)
    return r;
  // An odd last number is dropped without an error: 7 numbers make 3 nodes, while r.count stays 7,
  // counting numbers and not nodes.
  const std::size_t ilosc = values.size / 2;
  // Callers pass the number of nodes on as an int, so a larger table is refused before it is
  // allocated.
  if (ilosc > static_cast<std::size_t>(INT_MAX))
    return failure(read_errc::too_many);
  // A failed resize leaves wezly empty, as it was cleared.
  return or_no_memory([&] {
    wezly.resize(ilosc);
    wezel* next = wezly.data();
    const wezel* const table_end = next + ilosc;
    // Blocks before the last are full and of even length, so pairs can be taken within each block;
    // first + 1 < last skips the unpaired number that may end the last one.
    for_each_block(values, [&](const float* first, const float* last) {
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

}  // namespace interp
