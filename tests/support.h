// Test helpers: temporary folders, and running a built program in one, on
// Linux with fork and exec, on Windows with CreateProcess.
#pragma once

#include <cstdint>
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

// The system's reason for a write to a pipe whose reader has gone: Windows'
// C runtime reports the pipe being closed as EINVAL.
#ifdef _WIN32
inline constexpr const char* broken_pipe_reason = "Invalid argument";
#else
inline constexpr const char* broken_pipe_reason = "Broken pipe";
#endif

// Standard output that fails on the first write that reaches it.
enum class broken_output {
  none,
  pipe,      // a pipe whose reader has gone (SIGPIPE ignored): EPIPE
  terminal,  // a terminal that has hung up (line-buffered): EIO; not on Windows
};

// How the program's standard streams are set up. By default standard input is
// `input` and both output streams are captured.
struct launch {
  std::string input;
  std::string stdin_path;  // read standard input from this file instead
  bool close_stdin = false;
  std::string stdout_path;  // write standard output to this file instead
  broken_output stdout_broken = broken_output::none;
  std::size_t address_space = 0;  // a limit on the program's memory, in bytes; not on Windows
};

// Runs `program` with no arguments in `dir`, in the Polish locale (whether
// or not it is installed), and waits for it.
run_result run(const std::string& program, const std::filesystem::path& dir,
               const launch& how = {});

std::string read_file(const std::filesystem::path& path);

// A program talking over two pipes, as a terminal user or a script would: its
// standard error goes to the file "err" in its folder, and SIGPIPE is ignored.
struct dialogue {
  std::intptr_t process = -1;  // pid, or process handle
  std::intptr_t input = -1;    // the writing end of its standard input
  std::intptr_t output = -1;   // the reading end of its standard output
};

dialogue start_dialogue(const std::string& program, const std::filesystem::path& dir);
bool write_input(const dialogue& d, const std::string& text);
// Reads until `want` bytes have come or 10 s pass without any.
std::string read_output(const dialogue& d, std::size_t want);
void close_input(dialogue& d);
void close_output(dialogue& d);
// Waits for the program's end; its exit status, or 128 + signal number.
int finish(dialogue& d);

}  // namespace test
