// Fixture for running a tool executable against a simulated receiver on
// port 1: each test gets its own pseudo-terminal and its own folder, so
// tests can run in parallel.
#pragma once

#include "ReceiverSimulator.h"
#include "ToolProcess.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

class ToolFixture : public ::testing::Test {
protected:
    explicit ToolFixture(std::string executable) : executable_(std::move(executable)) {}

    // Starts the tool with `arguments`, port 1 on the simulated receiver
    // unless `ports` says otherwise.
    std::unique_ptr<ToolProcess> Start(const std::vector<std::string>& arguments,
                                       std::map<int, std::string> ports = {})
    {
        if (ports.empty())
            ports[1] = receiver.DevicePath();
        return std::make_unique<ToolProcess>(executable_, arguments, ports, dir.Path());
    }

    // Runs the tool to its end with nobody scripting the receiver.
    ToolResult Run(const std::vector<std::string>& arguments) { return Start(arguments)->Wait(); }

    ReceiverSimulator receiver;
    TempDir dir;

private:
    std::string executable_;
};
