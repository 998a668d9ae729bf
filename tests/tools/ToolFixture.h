// Fixture for running a tool executable against a simulated receiver on
// port 1: each test gets its own pseudo-terminal and its own folder, so
// tests can run in parallel.
#pragma once

#include "ReceiverSimulator.h"
#include "ToolProcess.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

// The option lines that both tools' usage texts share.
inline const std::string kSharedUsage =
    "           -p port      serial port; 1=COM1,2=COM2,... (default COM1)\n"
    "           -b baudrate  baudrate for serial port (default 38400)\n"
    "           -f           forces to use 115200 baud (overrides option '-b')\n"
    "           -s           forces to use 38400 baud (overrides option '-b')\n"
    "           -x           try to set receiver' baudrate,s too. It is usable\n"
    "                        for Win95/Win98 First Release with lower baudrates\n"
    "                        (only supported by newer revisions)\n"
    "           -i           ignores start response string\n"
    "                        (no warranty for correct data)\n";

class ToolFixture : public ::testing::Test {
 protected:
  explicit ToolFixture(std::string executable) : executable_(std::move(executable)) {}

  // Starts the tool with `arguments`, port 1 on the simulated receiver
  // unless `ports` says otherwise.
  std::unique_ptr<ToolProcess> Start(const std::vector<std::string>& arguments,
                                     std::map<int, std::string> ports = {}) {
    if (ports.empty()) ports[1] = receiver.DevicePath();
    return std::make_unique<ToolProcess>(executable_, arguments, ports, dir.Path());
  }

  // Starts the tool as `user`, on the simulated receiver, which is given to
  // that user so the tool may open it.
  std::unique_ptr<ToolProcess> StartAs(const ToolUser& user,
                                       const std::vector<std::string>& arguments) {
    EXPECT_EQ(chown(receiver.DevicePath().c_str(), user.uid, static_cast<gid_t>(-1)), 0);
    // The build may lie where only its owner can reach it (a checkout in
    // root's home): the user runs a copy in the test's folder.
    const std::string copy = dir.File(std::filesystem::path(executable_).filename().string());
    if (!FileExists(copy)) {
      std::error_code failed;
      std::filesystem::copy_file(executable_, copy, failed);
      EXPECT_FALSE(failed) << failed.message();
    }
    return std::make_unique<ToolProcess>(
        copy, arguments, std::map<int, std::string>{{1, receiver.DevicePath()}}, dir.Path(), user);
  }

  // Runs the tool to its end with nobody scripting the receiver.
  ToolResult Run(const std::vector<std::string>& arguments) { return Start(arguments)->Wait(); }

  // A command line the tool refuses before it touches the port, and what
  // it prints for it.
  struct Refusal {
    std::vector<std::string> arguments;
    std::string out;
    std::string err;
  };
  void ExpectRefusals(const std::vector<Refusal>& refusals) {
    for (const Refusal& refusal : refusals) {
      SCOPED_TRACE(refusal.arguments.empty() ? "(none)" : refusal.arguments.front());
      const int openings = receiver.Openings();
      ToolResult result = Run(refusal.arguments);
      EXPECT_EQ(receiver.Openings(), openings) << "the port was opened";
      EXPECT_EQ(result.exitCode, 1);
      EXPECT_EQ(result.out, refusal.out);
      EXPECT_EQ(result.err, refusal.err);
    }
  }

  ReceiverSimulator receiver;
  TempDir dir;

 private:
  std::string executable_;
};
