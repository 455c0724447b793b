// Whole certificate runs of the engine on generated buildings of 1, 10, 100
// and 1000 zones (tools/make-building.py repeats the example building's zones
// with their walls, windows, doors and thermal bridges), each in a fresh
// temporary directory against the sample installation of the build tree. The
// time is the run's wall time; the counters give its processor time and its
// peak resident memory.
//
//   engine_run_bench [--benchmark_filter=/100$] [--benchmark_...]

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern char **environ;

namespace {

namespace fs = std::filesystem;

// A directory of its own under the temporary directory, removed at the end.
class TempDir {
public:
  TempDir() {
    std::string pattern = (fs::temp_directory_path() / "engine_run_bench.XXXXXX").string();
    if (::mkdtemp(pattern.data()) != nullptr)
      path = pattern;
  }
  ~TempDir() {
    std::error_code ignored;
    if (!path.empty())
      fs::remove_all(path, ignored);
  }
  fs::path path;
};

struct Outcome {
  int status = -1; // exit code; -1 when the program did not run or end normally
  double seconds = 0;
  double cpuSeconds = 0;
  double peakMegabytes = 0;
};

// Runs a program with its arguments, its standard output and error sent to
// `log`; no shell.
Outcome Run(const std::vector<std::string> &arguments, const fs::path &log) {
  std::vector<char *> argv;
  for (const std::string &argument : arguments)
    argv.push_back(const_cast<char *>(argument.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_adddup2(&actions, 1, 2);
  Outcome outcome;
  const auto start = std::chrono::steady_clock::now();
  pid_t child = 0;
  const int spawned = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0)
    return outcome;
  int status = 0;
  struct rusage usage {};
  if (::wait4(child, &status, 0, &usage) != child)
    return outcome;
  outcome.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  if (WIFEXITED(status))
    outcome.status = WEXITSTATUS(status);
  outcome.cpuSeconds = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                       static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
  outcome.peakMegabytes = static_cast<double>(usage.ru_maxrss) / 1024.0; // kilobytes on Linux
  return outcome;
}

void BM_CertificateRun(benchmark::State &state) {
  const std::string zones = std::to_string(state.range(0));
  TempDir dir;
  if (dir.path.empty()) {
    state.SkipWithError("no temporary directory");
    return;
  }
  const fs::path input = dir.path / ("zones" + zones + ".inp");
  const Outcome made =
      Run({"python3", KORVAL_SOURCE_DIR "/tools/make-building.py", zones, input.string()},
          dir.path / "make-building.txt");
  if (made.status != 0) {
    state.SkipWithError("tools/make-building.py failed");
    return;
  }
  // Ini file: installation directory, input file, log directory.
  const fs::path ini = dir.path / "KORVALIE.ini";
  std::ofstream(ini, std::ios::binary) << KORVAL_INSTALL_DIR "/\r\n"
                                       << input.string() << "\r\n"
                                       << dir.path.string() << "/\r\n";
  Outcome worst;
  for (auto _ : state) {
    const Outcome run = Run({KORVAL_ENGINE, "/I", ini.string()}, dir.path / "console.txt");
    if (run.status != 0) {
      state.SkipWithError("the engine run failed: see console.txt of a kept run");
      break;
    }
    state.SetIterationTime(run.seconds);
    worst.cpuSeconds = std::max(worst.cpuSeconds, run.cpuSeconds);
    worst.peakMegabytes = std::max(worst.peakMegabytes, run.peakMegabytes);
  }
  state.counters["cpu_s"] = worst.cpuSeconds;
  state.counters["peak_MB"] = worst.peakMegabytes;
}

BENCHMARK(BM_CertificateRun)
    ->Arg(1)
    ->Arg(10)
    ->Arg(100)
    ->Arg(1000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
