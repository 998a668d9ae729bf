// Measures the tools' speed goals against the simulated receiver on an
// unthrottled pseudo-terminal:
//  - chandump's download throughput for 3998 record lines (goal: at least ten
//    times the 11,520 bytes/s of 115200 baud) and its CPU time per byte;
//  - chanload's time from the receiver's "added!" line to the first byte of
//    the next upload line (goal: median under 1 ms).
// Usage: tools_bench [runs]   (default 3 runs of each measurement)

#include "ReceiverSimulator.h"
#include "ToolProcess.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kDownloadRecords = 3998;
constexpr int kUploadRecords = 400;
constexpr double kThroughputGoal = 115200.0;  // bytes per second
constexpr double kLatencyGoalMs = 1.0;

std::string RecordLine(int index) {
  char line[160];
  std::snprintf(
      line, sizeof line,
      "ASTRA 8192 11836000 h 27500   2 %5d   101   102   101 1 0 \"Kanal %04d\" 7 \"Paket A\"",
      index, index);
  return line;
}

struct DownloadRun {
  double bytesPerSecond;
  double cpuNanosPerByte;
};

DownloadRun MeasureDownload() {
  ReceiverSimulator receiver;
  TempDir dir;
  std::string dump = "### start dumping program list ###\r\n";
  for (int i = 1; i <= kDownloadRecords; ++i) dump += RecordLine(i) + "\r\n";
  dump += "### stop dumping program list ###\r\n";

  ToolProcess tool(CHANDUMP_PATH, {dir.File("temp.txt")}, {{1, receiver.DevicePath()}}, dir.Path());
  if (!receiver.WaitFor("chandumprams", 10000)) {
    std::fprintf(stderr, "chandump sent no command\n");
    std::exit(1);
  }
  Clock::time_point start = Clock::now();
  receiver.Send(dump);
  ToolResult result = tool.Wait();
  double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  if (result.exitCode != 0) {
    std::fprintf(stderr, "chandump failed: %s\n", result.err.c_str());
    std::exit(1);
  }
  double bytes = static_cast<double>(dump.size());
  return DownloadRun{bytes / seconds, result.cpuSeconds * 1e9 / bytes};
}

// Milliseconds from each "added!" to the first byte of the upload line after it.
std::vector<double> MeasureAnswerLatencies() {
  ReceiverSimulator receiver;
  TempDir dir;
  std::string content;
  for (int i = 1; i <= kUploadRecords; ++i) content += RecordLine(i) + "\r\n";
  WriteFileBytes(dir.File("test.txt"), content);

  ToolProcess tool(CHANLOAD_PATH, {dir.File("test.txt")}, {{1, receiver.DevicePath()}}, dir.Path());
  if (!receiver.WaitFor("chanloadrams", 10000)) {
    std::fprintf(stderr, "chanload sent no command\n");
    std::exit(1);
  }
  receiver.SendLine("### start loading program list ###");
  std::vector<double> latencies;
  std::string line;
  std::size_t nextLineStart = 0;
  Clock::time_point answered;
  for (int i = 0; i < kUploadRecords && receiver.NextLine(line, 5000); ++i) {
    if (i > 0)
      latencies.push_back(
          std::chrono::duration<double, std::milli>(receiver.Log()[nextLineStart].at - answered)
              .count());
    nextLineStart = receiver.Log().size();
    answered = Clock::now();
    receiver.SendLine("added!");
  }
  tool.Wait();
  return latencies;
}

double Percentile(std::vector<double> values, double fraction) {
  std::sort(values.begin(), values.end());
  return values[static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1))];
}

}  // namespace

int main(int argc, char** argv) {
  int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
  std::printf("chandump, %d record lines over a pseudo-terminal\n", kDownloadRecords);
  for (int run = 1; run <= runs; ++run) {
    DownloadRun download = MeasureDownload();
    std::printf("  run %d: %.0f bytes/s (goal >= %.0f), CPU %.1f ns per byte\n", run,
                download.bytesPerSecond, kThroughputGoal, download.cpuNanosPerByte);
  }
  std::printf("chanload, \"added!\" to the next upload line\n");
  for (int run = 1; run <= runs; ++run) {
    std::vector<double> latencies = MeasureAnswerLatencies();
    if (latencies.empty()) {
      std::fprintf(stderr, "no latencies measured\n");
      return 1;
    }
    std::printf("  run %d: median %.3f ms (goal < %.1f ms), 90th percentile %.3f ms, %zu samples\n",
                run, Percentile(latencies, 0.5), kLatencyGoalMs, Percentile(latencies, 0.9),
                latencies.size());
  }
  return 0;
}
