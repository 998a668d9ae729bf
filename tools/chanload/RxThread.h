// chanload's RX thread: it reads the receiver's answer lines and reports
// "added!" and "Failed!" to the main thread through AnswerCode and RxEvent.
//
// When the port is reopened the running thread is retired instead of
// suspended: it is woken through its own pipe, leaves its read and ends, and
// the main thread joins it before the port is closed, so a replaced thread
// never reads the port again. A fresh thread then reads the new port.
#pragma once

#include "ManualResetEvent.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <thread>

constexpr int32_t kAnswerNone = 0;
constexpr int32_t kAnswerAdded = 1;
constexpr int32_t kAnswerFailed = 2;

// Written by the RX thread just before it sets RxEvent, read by the main
// thread after the event was set, cleared by the main thread before a send.
extern std::atomic<int32_t> AnswerCode;
extern std::unique_ptr<ManualResetEvent> RxEvent;

struct RxThreadState {
  std::thread thread;
  std::atomic<bool> retiring{false};
  int wakeRead = -1;
  int wakeWrite = -1;
};

// The current RX thread; empty before the first start and after retiring.
extern std::unique_ptr<RxThreadState> RxThread;

// Retires the thread still running, if any, and starts a new one running
// RxThreadProc. 0, or E_FAIL when it cannot be started.
int32_t StartRxThread();

// Reads answer lines until the thread is retired.
void RxThreadProc(RxThreadState* self);

// Stops the current RX thread and waits until it has ended. True when there
// was one.
bool RetireRxThread();

// Link-layer hooks around a reopening: the thread running before it is
// retired, and a new one started after it.
void RetireRxThreadForReopen();
int32_t RestartRxThreadAfterReopen();
