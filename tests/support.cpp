#include "support.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace test {

temp_dir::temp_dir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "interp-test-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr)
    throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

temp_dir::~temp_dir() {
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

namespace {

// Tests may be started with a standard stream closed (CI gives no standard
// input); descriptors 0-2 are then reopened on /dev/null, so that pipes and
// files opened by the tests never land on them.
[[maybe_unused]] const bool standard_streams_open = [] {
  for (int fd = 0; fd <= 2; ++fd) {
    if (fcntl(fd, F_GETFD) < 0)
      open("/dev/null", O_RDWR);  // takes the lowest free descriptor: fd
  }
  return true;
}();

// Opens path as descriptor fd. (Run with a standard stream closed, open may
// hand out fd itself.)
void redirect(const std::string& path, int flags, int fd) {
  const int opened = open(path.c_str(), flags, 0600);
  if (opened < 0 || (opened != fd && dup2(opened, fd) < 0))
    _exit(126);
  if (opened != fd)
    close(opened);
}

// Makes standard output a pipe without a reader, or a terminal whose other
// side is closed.
void break_stdout(broken_output how) {
  if (how == broken_output::pipe) {
    int ends[2];
    if (pipe(ends) != 0 || dup2(ends[1], 1) < 0)
      _exit(126);
    close(ends[0]);
    close(ends[1]);
    std::signal(SIGPIPE, SIG_IGN);  // inherited across exec
  } else {
    const int master = posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0)
      _exit(126);
    redirect(ptsname(master), O_RDWR | O_NOCTTY, 1);
    close(master);
  }
}

}  // namespace

run_result run(const std::string& program, const std::filesystem::path& dir, const launch& how) {
  const temp_dir io;
  const std::string in = how.stdin_path.empty() ? io.write("in", how.input) : how.stdin_path;
  const std::string out = how.stdout_path.empty() ? (io.path() / "out").string() : how.stdout_path;
  const std::string err = (io.path() / "err").string();
  const pid_t pid = fork();
  if (pid < 0)
    throw std::runtime_error("fork failed");
  if (pid == 0) {
    if (chdir(dir.c_str()) != 0)
      _exit(126);
    if (how.close_stdin) {
      close(0);
    } else {
      redirect(in, O_RDONLY, 0);
    }
    if (how.stdout_broken == broken_output::none) {
      redirect(out, O_WRONLY | O_CREAT | O_TRUNC, 1);
    } else {
      break_stdout(how.stdout_broken);
    }
    redirect(err, O_WRONLY | O_CREAT | O_TRUNC, 2);
    if (how.address_space != 0) {
      const rlimit limit{how.address_space, how.address_space};
      setrlimit(RLIMIT_AS, &limit);
    }
    setenv("LC_ALL", "pl_PL.UTF-8", 1);
    setenv("LANG", "pl_PL.UTF-8", 1);
    execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  int wstatus = 0;
  waitpid(pid, &wstatus, 0);
  run_result r;
  r.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : 128 + WTERMSIG(wstatus);
  if (how.stdout_path.empty())
    r.out = read_file(out);
  r.err = read_file(err);
  return r;
}

}  // namespace test
