// Running programs on Windows: CreateProcess with redirected handles.
#include <windows.h>

#include <stdexcept>

#include "support.h"

namespace test {

namespace {

// A zeroed descriptor leaves the default security, so inheritance is all these attributes add.
// Without bInheritHandle the child could not use the handle, even though CreateProcessW is told to
// inherit.
SECURITY_ATTRIBUTES inheritable() {
  SECURITY_ATTRIBUTES sa{};
  sa.nLength = sizeof sa;
  sa.bInheritHandle = TRUE;
  return sa;
}

HANDLE open_for_child(const std::filesystem::path& path, DWORD access, DWORD creation) {
  SECURITY_ATTRIBUTES sa = inheritable();
  const HANDLE h = CreateFileW(path.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE, &sa,
                               creation, FILE_ATTRIBUTE_NORMAL, nullptr);
  // CreateFileW reports failure as INVALID_HANDLE_VALUE, which is not null. Throwing here keeps
  // that value out of start, where null means a stream the child does not get.
  if (h == INVALID_HANDLE_VALUE)
    throw std::runtime_error("CreateFile failed");
  return h;
}

// An inheritable pipe end for the child and a private one for this side.
void make_pipe(HANDLE& child_end, HANDLE& own_end, bool child_reads) {
  SECURITY_ATTRIBUTES sa = inheritable();
  HANDLE read_end = nullptr;
  HANDLE write_end = nullptr;
  if (!CreatePipe(&read_end, &write_end, &sa, 0))
    throw std::runtime_error("CreatePipe failed");
  child_end = child_reads ? read_end : write_end;
  own_end = child_reads ? write_end : read_end;
  // CreatePipe made both ends inheritable. Were this side's end inherited too, the child would
  // hold a writer to its own input, and closing ours would never show it end of file.
  SetHandleInformation(own_end, HANDLE_FLAG_INHERIT, 0);
}

// Starts program in dir with the given standard handles; they are inherited,
// then closed here.
HANDLE start(const std::string& program, const std::filesystem::path& dir, HANDLE in, HANDLE out,
             HANDLE err) {
  STARTUPINFOW si{};
  si.cb = sizeof si;
  si.dwFlags = STARTF_USESTDHANDLES;
  si.hStdInput = in;
  si.hStdOutput = out;
  si.hStdError = err;
  const std::filesystem::path exe(program);
  // The quotes keep a path with spaces as one argument. CreateProcessW may write to the command
  // line, so it gets the string's own buffer, not a literal.
  std::wstring command = L"\"" + exe.wstring() + L"\"";
  PROCESS_INFORMATION pi{};
  const BOOL started = CreateProcessW(exe.c_str(), command.data(), nullptr, nullptr, TRUE, 0,
                                      nullptr, dir.c_str(), &si, &pi);
  // This runs before the check of started, so a failed start releases the handles as well. After a
  // good start, our copy of a pipe's write end must go, or read_output would never see that the
  // writer has gone.
  for (HANDLE h : {in, out, err}) {
    if (h != nullptr)
      CloseHandle(h);
  }
  if (!started)
    throw std::runtime_error("CreateProcess failed");
  CloseHandle(pi.hThread);
  return pi.hProcess;
}

// Waits without a time limit and closes the handle, so it can be called once for a process. Codes
// above INT_MAX turn negative: 0xC0000005 comes back as -1073741819.
int exit_status(HANDLE process) {
  WaitForSingleObject(process, INFINITE);
  DWORD code = 0;
  GetExitCodeProcess(process, &code);
  CloseHandle(process);
  return static_cast<int>(code);
}

HANDLE as_handle(std::intptr_t h) {
  return reinterpret_cast<HANDLE>(h);
}

}  // namespace

// Output and errors go to files, so the child cannot block on a full pipe while exit_status waits,
// and both are read only after it has ended. r.out stays empty when the caller named its own
// output file.
run_result run(const std::string& program, const std::filesystem::path& dir, const launch& how) {
  if (how.stdout_broken == broken_output::terminal || how.address_space != 0)
    throw std::runtime_error("no terminal to hang up and no address-space limit on Windows");
  const temp_dir io;
  const std::filesystem::path in =
      how.stdin_path.empty() ? std::filesystem::path(io.write("in", how.input)) : how.stdin_path;
  const std::filesystem::path out =
      how.stdout_path.empty() ? io.path() / "out" : std::filesystem::path(how.stdout_path);
  const std::filesystem::path err = io.path() / "err";

  const HANDLE child_in =
      how.close_stdin ? nullptr : open_for_child(in, GENERIC_READ, OPEN_EXISTING);
  HANDLE child_out = nullptr;
  if (how.stdout_broken == broken_output::pipe) {
    HANDLE reader = nullptr;
    // The reader is closed before the child starts and is not inherited, so the child's writes to
    // standard output fail.
    make_pipe(child_out, reader, false);
    CloseHandle(reader);  // nobody will read
  } else {
    child_out = open_for_child(out, GENERIC_WRITE, CREATE_ALWAYS);
  }
  const HANDLE child_err = open_for_child(err, GENERIC_WRITE, CREATE_ALWAYS);

  run_result r;
  r.status = exit_status(start(program, dir, child_in, child_out, child_err));
  if (how.stdout_path.empty())
    r.out = read_file(out);
  r.err = read_file(err);
  return r;
}

dialogue start_dialogue(const std::string& program, const std::filesystem::path& dir) {
  HANDLE child_in = nullptr;
  HANDLE input = nullptr;
  HANDLE child_out = nullptr;
  HANDLE output = nullptr;
  make_pipe(child_in, input, true);
  make_pipe(child_out, output, false);
  // Errors go to a file because the dialogue has no reader for them; an unread pipe could fill and
  // stall the child.
  const HANDLE child_err = open_for_child(dir / "err", GENERIC_WRITE, CREATE_ALWAYS);
  const HANDLE process = start(program, dir, child_in, child_out, child_err);
  return {reinterpret_cast<std::intptr_t>(process), reinterpret_cast<std::intptr_t>(input),
          reinterpret_cast<std::intptr_t>(output)};
}

bool write_input(const dialogue& d, const std::string& text) {
  DWORD written = 0;
  return WriteFile(as_handle(d.input), text.data(), static_cast<DWORD>(text.size()), &written,
                   nullptr) &&
         written == text.size();
}

// Returns once at least `want` bytes have come, the pipe breaks, or 10 seconds pass in silence. It
// can return more than asked: with want 10 and 200 bytes waiting, one read takes all 200.
std::string read_output(const dialogue& d, std::size_t want) {
  std::string got;
  char buffer[256];
  for (int idle_ms = 0; got.size() < want && idle_ms < 10000;) {
    DWORD available = 0;
    // Peeking first keeps ReadFile from blocking on an empty pipe, which would defeat the idle
    // limit.
    if (!PeekNamedPipe(as_handle(d.output), nullptr, 0, nullptr, &available, nullptr))
      break;  // the writer has gone
    if (available == 0) {
      Sleep(10);
      idle_ms += 10;
      continue;
    }
    DWORD n = 0;
    if (!ReadFile(as_handle(d.output), buffer, sizeof buffer, &n, nullptr) || n == 0)
      break;
    got.append(buffer, n);
    idle_ms = 0;
  }
  return got;
}

void close_input(dialogue& d) {
  CloseHandle(as_handle(d.input));
  // The -1 tells finish that this end is already closed, so it is not closed twice.
  d.input = -1;
}

void close_output(dialogue& d) {
  CloseHandle(as_handle(d.output));
  d.output = -1;
}

// Both ends are closed before the wait: a child reading input meets its end, and one blocked
// writing to a full pipe gets an error instead of hanging the wait.
int finish(dialogue& d) {
  if (d.input != -1)
    close_input(d);
  if (d.output != -1)
    close_output(d);
  return exit_status(as_handle(d.process));
}

}  // namespace test
