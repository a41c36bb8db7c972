// Whole-process start-up: the time from spawning a probe to its main
// window's first paint, and the probe's peak memory, for the program (its
// splash hold skipped) and for a bare Qt main window of the same shape.
// The program's run also gives its ratios to the bare window's.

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
#include <vector>

#include "FirstPaint.h"

extern char** environ;

namespace {

// A probe that has not painted by then is taken as hung.
constexpr int PaintTimeoutMilliseconds = 30000;

struct TProbe {
  const char* Path;
  // Medians over the starts of its latest benchmark run; 0 before any.
  double Seconds = 0;
  double PeakMiB = 0;
};

TProbe BareQt{BARE_QT_PROBE};
TProbe Stoikon{STOIKON_PROBE};

struct TRun {
  double Seconds = 0;
  double PeakMiB = 0;
  std::string Error;
};

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  size_t middle = values.size() / 2;
  return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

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
  if (pipe2(pipeEnds, O_CLOEXEC) != 0) return {0, 0, std::string("pipe: ") + std::strerror(errno)};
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
    return {0, 0, std::string(probe) + ": " + std::strerror(spawned)};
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
  run.PeakMiB = static_cast<double>(usage.ru_maxrss) / 1024;  // kibibytes on Linux
  if (!painted) run.Error = std::string(probe) + " did not report its first paint; run it alone to see why";
  else if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    run.Error = std::string(probe) + " did not exit cleanly after its first paint; run it alone to see why";
  return run;
}

void BM_Startup(benchmark::State& state, TProbe* probe, const TProbe* baseline) {
  std::vector<double> seconds;
  std::vector<double> peakMiB;
  for (auto _ : state) {
    TRun run = RunOnce(probe->Path);
    if (!run.Error.empty()) {
      state.SkipWithError(run.Error.c_str());
      return;
    }
    state.SetIterationTime(run.Seconds);
    seconds.push_back(run.Seconds);
    peakMiB.push_back(run.PeakMiB);
  }
  probe->Seconds = Median(seconds);
  probe->PeakMiB = Median(peakMiB);
  state.counters["median_ms"] = probe->Seconds * 1000;
  state.counters["peak_rss_MiB"] = probe->PeakMiB;
  if (baseline && baseline->Seconds > 0) {
    state.counters["time_ratio"] = probe->Seconds / baseline->Seconds;
    state.counters["rss_ratio"] = probe->PeakMiB / baseline->PeakMiB;
  }
}

// The baseline first, so that the program's run has it to compare with.
BENCHMARK_CAPTURE(BM_Startup, BareQt, &BareQt, nullptr)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Startup, Stoikon, &Stoikon, &BareQt)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // The probes inherit the platform; a caller's choice stands.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
