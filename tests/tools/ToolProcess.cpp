/*
 * Starts a tool as a child process, with standard input from /dev/null and standard output and
 * error written to two files in the work folder. Its environment is this process's, with each
 * QUORVANDEL_COM entry replaced by the given ports. Without a user, posix_spawn starts it. With
 * one, SpawnAs forks, drops to that user and reports an exec failure back through a pipe. Wait
 * polls for the exit, kills the tool at the deadline, then collects the exit code, CPU time and
 * both files. The destructor kills a child that Wait has not collected.
 */
#include "ToolProcess.h"

#include <fcntl.h>
#include <grp.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace {

// 14 is the length of "QUORVANDEL_COM", so any inherited port entry is dropped. For example, {1:
// "/dev/pts/3"} adds only "QUORVANDEL_COM1=/dev/pts/3".
std::vector<std::string> ToolEnvironment(const std::map<int, std::string>& ports) {
  std::vector<std::string> environment;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    if (std::strncmp(*entry, "QUORVANDEL_COM", 14) != 0) environment.emplace_back(*entry);
  }
  for (const auto& [number, device] : ports)
    environment.push_back("QUORVANDEL_COM" + std::to_string(number) + "=" + device);
  return environment;
}

// The pointers point into `texts`, so they hold only while those strings live unchanged. The final
// nullptr ends the list as execve and posix_spawn require.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (std::string& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

// Starts `executable` as `user` with standard input from /dev/null and the
// output into the two files, which are made before the user is changed.
// The process id; throws when the tool cannot be started.
pid_t SpawnAs(const ToolUser& user, const std::string& executable, char* const* argv,
              char* const* envp, const std::string& outPath, const std::string& errPath) {
  int failed[2];
  // Both pipe ends are close-on-exec. A successful execve closes the write end, so the parent
  // reads end-of-file. A failure writes its errno before exiting.
  if (pipe2(failed, O_CLOEXEC) != 0) throw std::runtime_error("pipe2 failed");
  const pid_t pid = fork();
  // Saved at once, because the calls that follow may change errno.
  const int forkError = errno;
  if (pid == 0) {
    // Only calls that are safe between fork and exec in a process with threads.
    close(failed[0]);
    const int in = open("/dev/null", O_RDONLY | O_CLOEXEC);
    const int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    const int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    int error = 0;
    // The output files are made before the identity changes. The groups are dropped first, then
    // the group id, then the user id, because once setuid gives up root the process can no longer
    // change its groups.
    if (in < 0 || out < 0 || err < 0 || dup2(in, 0) < 0 || dup2(out, 1) < 0 || dup2(err, 2) < 0 ||
        setgroups(0, nullptr) != 0 || setgid(user.gid) != 0 || setuid(user.uid) != 0) {
      error = errno;
    } else {
      execve(executable.c_str(), argv, envp);
      error = errno;
    }
    (void)!write(failed[1], &error, sizeof error);
    // _exit leaves the parent's exit handlers and stdio buffers, copied into the child, untouched.
    _exit(127);
  }
  // The parent closes its write end, so its read ends once the child has exec'd or exited.
  close(failed[1]);
  int error = 0;
  ssize_t got = -1;
  do {
    got = read(failed[0], &error, sizeof error);
  } while (got < 0 && errno == EINTR);
  close(failed[0]);
  // Got bytes mean the child reported a failure, and it is reaped before the throw. pid < 0 means
  // fork itself failed, so forkError is shown.
  if (pid < 0 || got > 0) {
    if (pid > 0) waitpid(pid, nullptr, 0);
    throw std::runtime_error("cannot start " + executable + " as user " + std::to_string(user.uid) +
                             ": " + std::strerror(pid < 0 ? forkError : error));
  }
  return pid;
}

}  // namespace

ToolProcess::ToolProcess(const std::string& executable, const std::vector<std::string>& arguments,
                         const std::map<int, std::string>& ports, const std::string& workDir,
                         const std::optional<ToolUser>& user)
    : outPath_(workDir + "/tool.stdout"), errPath_(workDir + "/tool.stderr") {
  std::vector<std::string> argv{executable};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  std::vector<std::string> envp = ToolEnvironment(ports);
  std::vector<char*> argvPointers = Pointers(argv);
  std::vector<char*> envPointers = Pointers(envp);
  if (user) {
    pid_ = SpawnAs(*user, executable, argvPointers.data(), envPointers.data(), outPath_, errPath_);
    return;
  }

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The file actions open descriptors 0 to 2 in the child, in the same way as SpawnAs.
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, outPath_.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0644);
  posix_spawn_file_actions_addopen(&actions, 2, errPath_.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0644);
  int result = posix_spawn(&pid_, executable.c_str(), &actions, nullptr, argvPointers.data(),
                           envPointers.data());
  posix_spawn_file_actions_destroy(&actions);
  if (result != 0)
    throw std::runtime_error("cannot start " + executable + ": " + std::strerror(result));
}

ToolProcess::~ToolProcess() {
  // Wait sets pid_ to -1, so a collected tool is never signalled or waited on again.
  if (pid_ > 0) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
}

ToolResult ToolProcess::Wait(int timeoutMs) {
  ToolResult result;
  auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  int status = 0;
  rusage usage{};
  for (;;) {
    // Polls without blocking every 2 ms, so the deadline can be checked between tries.
    pid_t done = wait4(pid_, &status, WNOHANG, &usage);
    if (done == pid_) break;
    if (std::chrono::steady_clock::now() >= deadline) {
      kill(pid_, SIGKILL);
      // A blocking wait reaps the killed child and still fills `usage`. A status of -1 then marks
      // the kill, so exitCode becomes -1.
      wait4(pid_, &status, 0, &usage);
      status = -1;
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  pid_ = -1;
  result.exitCode = (status != -1 && WIFEXITED(status)) ? WEXITSTATUS(status) : -1;
  // Adds the user and system times. For example, 0 s 700000 µs user plus 0 s 400000 µs system
  // gives 1.1 seconds.
  result.cpuSeconds = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                      static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
  result.out = ReadFileBytes(outPath_);
  result.err = ReadFileBytes(errPath_);
  return result;
}

void ToolProcess::Signal(int signal) {
  // Does nothing once Wait has collected the tool.
  if (pid_ > 0) kill(pid_, signal);
}

bool WaitForFileBytes(const std::string& path, const std::string& bytes, int timeoutMs) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  // The whole file must equal `bytes`. It is compared every 2 ms until it matches or the deadline
  // passes.
  while (ReadFileBytes(path) != bytes) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}
