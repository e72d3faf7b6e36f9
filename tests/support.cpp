/*
 * Makes, fills and removes the throwaway folders that tests keep their files in, and reads whole
 * files back byte for byte.
 */
#include "support.h"

#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>

namespace test {

temp_dir::temp_dir() {
  std::random_device seed;
  std::mt19937_64 rng(seed());
  for (int attempt = 0; attempt < 100; ++attempt) {
    auto candidate = std::filesystem::temp_directory_path() /
                     ("interp-test-" + std::to_string(rng() % 1'000'000'000'000));
    // Returns false if the folder already exists, so a name in use leads to another draw instead
    // of a shared folder.
    if (std::filesystem::create_directory(candidate)) {
      path_ = std::move(candidate);
      return;
    }
  }
  throw std::runtime_error("no temporary folder could be made");
}

temp_dir::~temp_dir() {
  // With an error_code, remove_all doesn't throw on file system errors; an exception leaving a
  // destructor would end the test program.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::string temp_dir::write(const std::string& name, const std::string& content) const {
  const auto file = path_ / name;
  std::ofstream(file, std::ios::binary) << content;
  return file.string();
}

std::string read_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace test
