// Runs a tool executable as a child process on a simulated port and
// collects its standard output, standard error and exit code.
#pragma once

#include <sys/types.h>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/ScratchFolder.h"

// A private folder for one test, removed with everything in it.
using TempDir = testsupport::ScratchFolder;
using testsupport::FileExists;
using testsupport::ReadFileBytes;
using testsupport::WriteFileBytes;

// Another user to run a tool as; only a test running as root can.
struct ToolUser {
  uid_t uid;
  gid_t gid;
};

struct ToolResult {
  int exitCode = -1;  // -1 when the tool had to be killed
  std::string out;
  std::string err;
  double cpuSeconds = 0;  // user + system time of the tool
};

class ToolProcess {
 public:
  // Starts `executable` with `arguments` and the environment of this
  // process, with every QUORVANDEL_COM<N> replaced by `ports` (N -> device).
  // Output goes to files in `workDir`. With `user`, the tool runs as that
  // user, with no supplementary groups.
  ToolProcess(const std::string& executable, const std::vector<std::string>& arguments,
              const std::map<int, std::string>& ports, const std::string& workDir,
              const std::optional<ToolUser>& user = std::nullopt);
  ~ToolProcess();
  ToolProcess(const ToolProcess&) = delete;
  ToolProcess& operator=(const ToolProcess&) = delete;

  // Waits for the tool to end (killing it after `timeoutMs`).
  ToolResult Wait(int timeoutMs = 120000);

  // Sends `signal` to the running tool.
  void Signal(int signal);

 private:
  pid_t pid_ = -1;
  std::string outPath_;
  std::string errPath_;
};

// Waits until the file at `path` holds exactly `bytes`; false when it did not
// within `timeoutMs`.
bool WaitForFileBytes(const std::string& path, const std::string& bytes, int timeoutMs);
