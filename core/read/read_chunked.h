// The stream readers of interp.h with the chunk size as a parameter. Internal
// to interp_core, its tests and its fuzzers.
#pragma once

#include <cstddef>
#include <cstdio>
#include <vector>

#include "interp.h"

namespace interp {

// The chunk size of the public readers.
inline constexpr std::size_t read_chunk_size = std::size_t{1} << 16;

// read_numbers(in, liczby, limit), streaming the file in chunks of `chunk`
// bytes (at least 1; the first read takes at least 3, for a byte order mark).
// Every outcome, the values, the position and the excerpt of a fault
// included, is the same at any chunk size; small chunks put numbers, line
// breaks and faults across chunk boundaries.
read_result read_numbers_chunked(std::FILE* in, std::vector<float>& liczby, std::size_t limit,
                                 std::size_t chunk);
read_result read_numbers_chunked(std::FILE* in, std::vector<double>& liczby, std::size_t limit,
                                 std::size_t chunk);

}  // namespace interp
