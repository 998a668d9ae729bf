// A simulated receiver on a pseudo-terminal pair. The simulator keeps the
// master side; the tool under test opens the slave (its path goes into
// QUORVANDEL_COM<N>). A test scripts the receiver from its own thread with
// blocking steps: wait for a text, read a line, send lines, stay silent, or
// stop taking bytes so that the tool's writes time out.
//
// The simulator also keeps one descriptor of the slave open for itself. It
// reads nothing through it, but it keeps the master readable while the tool
// has its port closed (a reopening), lets a test look at the line settings
// the tool made, and is the way to fill the tool's output path when a test
// stalls the receiver.
//
// Every opening of the slave after the simulator made it is counted, as an
// opening of a real port already changes its control lines: a tool that must
// not touch the port must not even open it.
#pragma once

#include <termios.h>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

struct SentByte {
  std::chrono::steady_clock::time_point at;  // when the simulator read it
  unsigned char byte;
};

class ReceiverSimulator {
 public:
  // Creates the pseudo-terminal pair; throws std::runtime_error on failure.
  ReceiverSimulator();
  ~ReceiverSimulator();
  ReceiverSimulator(const ReceiverSimulator&) = delete;
  ReceiverSimulator& operator=(const ReceiverSimulator&) = delete;

  // The slave device a tool opens.
  const std::string& DevicePath() const { return path_; }

  // Reads until the bytes not yet consumed contain `text`; consumes them up
  // to its end. False when it did not come within `timeoutMs`.
  bool WaitFor(const std::string& text, int timeoutMs);

  // The next line the tool sent, without its LF. False on a time-out.
  bool NextLine(std::string& line, int timeoutMs);

  // Sends bytes to the tool / a line ended with CR LF.
  void Send(const std::string& bytes);
  void SendLine(const std::string& text) { Send(text + "\r\n"); }

  // Keeps reading (and recording) for `ms` milliseconds, answering nothing.
  void Listen(int ms);

  // Stops taking bytes: returns once the tool's output path is full, and
  // keeps it full (also after the tool purges it) until ResumeWrites.
  void StallWrites();
  void ResumeWrites();

  // Every byte the tool sent so far, in order, and with read times.
  std::string Received();
  const std::vector<SentByte>& Log();
  // Bytes received but not yet consumed by WaitFor or NextLine.
  const std::string& Unconsumed() const { return pending_; }

  // The line settings and rate the tool set on its port.
  termios Settings() const;
  uint32_t LineRate() const;
  // Whether the port is marked for exclusive use.
  bool Exclusive() const;
  // How often the slave was opened since the simulator made it.
  int Openings();

 private:
  // Reads what is there, waiting at most `timeoutMs` for the first byte.
  void ReadAvailable(int timeoutMs);
  void KeepFull();
  bool FillOnce();

  int master_ = -1;
  int keeper_ = -1;
  int openWatch_ = -1;  // inotify, for the openings of the slave
  int openings_ = 0;
  std::string path_;
  std::string pending_;
  std::vector<SentByte> log_;
  bool filtering_ = false;
  std::atomic<bool> stalling_{false};
  std::thread filler_;
};
