// Running programs on Linux: fork, redirection and exec.
#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <stdexcept>

#include "support.h"

namespace test {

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

int exit_status(pid_t pid) {
  int wstatus = 0;
  waitpid(pid, &wstatus, 0);
  return WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : 128 + WTERMSIG(wstatus);
}

// Forks; the child moves to dir, or ends with status 126.
pid_t fork_in(const std::filesystem::path& dir) {
  const pid_t pid = fork();
  if (pid < 0)
    throw std::runtime_error("fork failed");
  if (pid == 0 && chdir(dir.c_str()) != 0)
    _exit(126);
  return pid;
}

[[noreturn]] void exec(const std::string& program) {
  setenv("LC_ALL", "pl_PL.UTF-8", 1);
  setenv("LANG", "pl_PL.UTF-8", 1);
  execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
  _exit(127);
}

}  // namespace

run_result run(const std::string& program, const std::filesystem::path& dir, const launch& how) {
  const temp_dir io;
  const std::string in = how.stdin_path.empty() ? io.write("in", how.input) : how.stdin_path;
  const std::string out = how.stdout_path.empty() ? (io.path() / "out").string() : how.stdout_path;
  const std::string err = (io.path() / "err").string();
  const pid_t pid = fork_in(dir);
  if (pid == 0) {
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
    exec(program);
  }
  run_result r;
  r.status = exit_status(pid);
  if (how.stdout_path.empty())
    r.out = read_file(out);
  r.err = read_file(err);
  return r;
}

dialogue start_dialogue(const std::string& program, const std::filesystem::path& dir) {
  int to_child[2];
  int from_child[2];
  if (pipe(to_child) != 0 || pipe(from_child) != 0)
    throw std::runtime_error("pipe failed");
  const pid_t pid = fork_in(dir);
  if (pid == 0) {
    dup2(to_child[0], 0);
    dup2(from_child[1], 1);
    for (int fd : {to_child[0], to_child[1], from_child[0], from_child[1]})
      close(fd);
    redirect("err", O_WRONLY | O_CREAT | O_TRUNC, 2);
    std::signal(SIGPIPE, SIG_IGN);
    exec(program);
  }
  close(to_child[0]);
  close(from_child[1]);
  return {pid, to_child[1], from_child[0]};
}

bool write_input(const dialogue& d, const std::string& text) {
  return write(static_cast<int>(d.input), text.data(), text.size()) ==
         static_cast<ssize_t>(text.size());
}

std::string read_output(const dialogue& d, std::size_t want) {
  std::string got;
  char buffer[256];
  while (got.size() < want) {
    pollfd p{static_cast<int>(d.output), POLLIN, 0};
    if (poll(&p, 1, 10000) != 1)
      break;
    const ssize_t n = read(static_cast<int>(d.output), buffer, sizeof buffer);
    if (n <= 0)
      break;
    got.append(buffer, static_cast<std::size_t>(n));
  }
  return got;
}

void close_input(dialogue& d) {
  close(static_cast<int>(d.input));
  d.input = -1;
}

void close_output(dialogue& d) {
  close(static_cast<int>(d.output));
  d.output = -1;
}

int finish(dialogue& d) {
  if (d.input >= 0)
    close_input(d);
  if (d.output >= 0)
    close_output(d);
  return exit_status(static_cast<pid_t>(d.process));
}

}  // namespace test
