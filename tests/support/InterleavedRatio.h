// InterleavedRatio: how the benchmarks set a job against its floor.
//
// The two sides run in turn (job, floor, job, floor ...) in one process,
// after untimed warm-up runs of each, so that whatever else the machine does
// at the time falls on both alike. Each side's fastest run counts, since
// other work only ever adds time. A ratio is measured in three rounds, each
// of its own runs; every round's times are printed, then the range of the
// three ratios, so an unsteady figure shows as a wide range.
//
// A side is a function that runs its job once and returns the seconds its
// measured part took: set-up and clean-up it needs around that part (a fresh
// window to edit, closing it again) are left out of the time.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

namespace benchsupport {

using TimedRun = std::function<double()>;

// The seconds work() takes.
template <class Work>
double Seconds(Work&& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// A side whose whole run is measured.
template <class Work>
TimedRun WholeRun(Work work) {
  return [work]() mutable { return Seconds(work); };
}

struct RatioRound {
  double job = 0;    // fastest run of the job, in seconds
  double floor = 0;  // fastest run of the floor, in seconds
};

struct RatioPlan {
  int runs = 7;     // timed runs of each side in a round
  int rounds = 3;   // rounds, each giving one ratio
  int warmUps = 2;  // untimed runs of each side before the first round
};

// Runs the two sides interleaved as described above; one entry per round.
inline std::vector<RatioRound> MeasureInterleaved(const TimedRun& job, const TimedRun& floor,
                                                  const RatioPlan& plan = {}) {
  for (int i = 0; i < plan.warmUps; ++i) {
    job();
    floor();
  }
  std::vector<RatioRound> rounds;
  for (int round = 0; round < plan.rounds; ++round) {
    RatioRound fastest{1e30, 1e30};
    for (int run = 0; run < plan.runs; ++run) {
      fastest.job = std::min(fastest.job, job());
      fastest.floor = std::min(fastest.floor, floor());
    }
    rounds.push_back(fastest);
  }
  return rounds;
}

// Prints each round's two times and ratio, then the range of the ratios with
// the goal (goal <= 0: printed for information). Times in milliseconds.
inline void PrintRatio(const char* what, const std::vector<RatioRound>& rounds, double goal,
                       const RatioPlan& plan = {}) {
  std::printf("%s (fastest of %d interleaved runs of each side):\n", what, plan.runs);
  double low = 1e30;
  double high = 0;
  for (size_t i = 0; i < rounds.size(); ++i) {
    const double ratio = rounds[i].job / rounds[i].floor;
    low = std::min(low, ratio);
    high = std::max(high, ratio);
    std::printf("  round %zu: %.3f ms / %.3f ms = %.2f\n", i + 1, rounds[i].job * 1e3,
                rounds[i].floor * 1e3, ratio);
  }
  if (goal > 0) {
    std::printf("  ratio %.2f to %.2f (goal: at most %g)\n", low, high, goal);
  } else {
    std::printf("  ratio %.2f to %.2f (for information)\n", low, high);
  }
  std::fflush(stdout);
}

// Measures and prints one ratio.
inline void MeasureAndPrintRatio(const char* what, const TimedRun& job, const TimedRun& floor,
                                 double goal, const RatioPlan& plan = {}) {
  PrintRatio(what, MeasureInterleaved(job, floor, plan), goal, plan);
}

}  // namespace benchsupport
