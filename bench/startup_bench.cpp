// Whole-process start-up: the time from spawning a probe to its main
// window's first paint, and the probe's peak memory, for the program (its
// splash hold skipped) and for a bare Qt main window of the same shape.
// Each iteration starts both, one right after the other and in turns first,
// so that the two see the same load on the machine; the ratios are taken
// pair by pair.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "FirstPaint.h"

extern char** environ;

namespace {

// A probe that has not painted by then is taken as hung.
constexpr int PaintTimeoutMilliseconds = 30000;

struct TRun {
  double Seconds = 0;     // spawn to first paint
  double CpuSeconds = 0;  // user and system time of the whole run
  double PeakMiB = 0;
  std::string Error;
};

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  size_t middle = values.size() / 2;
  return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

double Seconds(const timeval& time) { return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6; }

// Reads the probe's output until its first-paint line; false at its end,
// on an error or at the timeout.
bool AwaitFirstPaint(int output) {
  const std::string line = std::string(FirstPaintLine) + "\n";
  std::string seen;
  auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(PaintTimeoutMilliseconds);
  while (seen.find(line) == std::string::npos) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    pollfd ready{output, POLLIN, 0};
    if (left.count() <= 0 || poll(&ready, 1, static_cast<int>(left.count())) <= 0) return false;
    char chunk[256];
    ssize_t got = read(output, chunk, sizeof chunk);
    if (got <= 0) return false;
    seen.append(chunk, static_cast<size_t>(got));
  }
  return true;
}

// One start of probe: spawned with its standard output on a pipe and its
// chatter on standard error dropped, timed to its first-paint line, then
// waited for.
TRun RunOnce(const char* probe) {
  int pipeEnds[2];
  if (pipe2(pipeEnds, O_CLOEXEC) != 0) return {0, 0, 0, std::string("pipe: ") + std::strerror(errno)};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  char* argv[] = {const_cast<char*>(probe), nullptr};

  auto start = std::chrono::steady_clock::now();
  pid_t child;
  int spawned = posix_spawn(&child, probe, &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  close(pipeEnds[1]);
  if (spawned != 0) {
    close(pipeEnds[0]);
    return {0, 0, 0, std::string(probe) + ": " + std::strerror(spawned)};
  }
  bool painted = AwaitFirstPaint(pipeEnds[0]);
  TRun run;
  run.Seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  close(pipeEnds[0]);
  if (!painted) kill(child, SIGKILL);

  int status;
  rusage usage{};
  while (wait4(child, &status, 0, &usage) < 0 && errno == EINTR) {
  }
  run.CpuSeconds = Seconds(usage.ru_utime) + Seconds(usage.ru_stime);
  run.PeakMiB = static_cast<double>(usage.ru_maxrss) / 1024;  // kibibytes on Linux
  if (!painted) run.Error = std::string(probe) + " did not report its first paint; run it alone to see why";
  else if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    run.Error = std::string(probe) + " did not exit cleanly after its first paint; run it alone to see why";
  return run;
}

// The iteration time is the program's; the counters give both probes'
// medians and the medians of the program's ratios to the bare window.
void BM_Startup(benchmark::State& state) {
  std::vector<double> bareMs, stoikonMs, barePeak, stoikonPeak, timeRatios, cpuRatios;
  bool stoikonFirst = false;
  for (auto _ : state) {
    TRun bare, stoikon;
    if (stoikonFirst) {
      stoikon = RunOnce(STOIKON_PROBE);
      bare = RunOnce(BARE_QT_PROBE);
    } else {
      bare = RunOnce(BARE_QT_PROBE);
      stoikon = RunOnce(STOIKON_PROBE);
    }
    stoikonFirst = !stoikonFirst;
    for (const TRun* run : {&bare, &stoikon}) {
      if (!run->Error.empty()) {
        state.SkipWithError(run->Error.c_str());
        return;
      }
    }
    state.SetIterationTime(stoikon.Seconds);
    bareMs.push_back(bare.Seconds * 1000);
    stoikonMs.push_back(stoikon.Seconds * 1000);
    barePeak.push_back(bare.PeakMiB);
    stoikonPeak.push_back(stoikon.PeakMiB);
    timeRatios.push_back(stoikon.Seconds / bare.Seconds);
    if (bare.CpuSeconds > 0) cpuRatios.push_back(stoikon.CpuSeconds / bare.CpuSeconds);
  }
  state.counters["bare_ms"] = Median(bareMs);
  state.counters["stoikon_ms"] = Median(stoikonMs);
  state.counters["bare_peak_MiB"] = Median(barePeak);
  state.counters["stoikon_peak_MiB"] = Median(stoikonPeak);
  state.counters["time_ratio"] = Median(timeRatios);
  state.counters["rss_ratio"] = Median(stoikonPeak) / Median(barePeak);
  if (!cpuRatios.empty()) state.counters["cpu_ratio"] = Median(cpuRatios);
}

BENCHMARK(BM_Startup)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // The probes inherit the platform; a caller's choice stands.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
