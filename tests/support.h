// Test helpers: temporary folders and running a built program in one.
#pragma once

#include <filesystem>
#include <string>

namespace test {

// A fresh folder under the system's temporary directory, removed with its
// contents when this goes out of scope.
class temp_dir {
 public:
  temp_dir();
  ~temp_dir();
  temp_dir(const temp_dir&) = delete;
  temp_dir& operator=(const temp_dir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // Writes `content` byte for byte to the file `name` in this folder and
  // returns its path.
  std::string write(const std::string& name, const std::string& content) const;

 private:
  std::filesystem::path path_;
};

struct run_result {
  int status = -1;  // exit status, or 128 + signal number
  std::string out;
  std::string err;
};

// Standard output that fails on the first write that reaches it.
enum class broken_output {
  none,
  pipe,      // a pipe whose reader has gone, with SIGPIPE ignored: EPIPE
  terminal,  // a terminal that has hung up (line-buffered): EIO
};

// How the program's standard streams are set up. By default standard input is
// `input` and both output streams are captured.
struct launch {
  std::string input;
  std::string stdin_path;  // read standard input from this file instead
  bool close_stdin = false;
  std::string stdout_path;  // write standard output to this file instead
  broken_output stdout_broken = broken_output::none;
  std::size_t address_space = 0;  // a limit on the program's memory, in bytes
};

// Runs `program` with no arguments in `dir`, in the Polish locale (whether
// or not it is installed), and waits for it.
run_result run(const std::string& program, const std::filesystem::path& dir,
               const launch& how = {});

std::string read_file(const std::filesystem::path& path);

}  // namespace test
