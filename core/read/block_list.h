// Values gathered in fixed-size blocks while a file is read. Internal to
// interp_core.
#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <vector>

namespace interp {

// Growing never moves what is stored, so the peak is the values plus one
// block, and the final copy into a contiguous table at most doubles it.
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

}  // namespace interp
