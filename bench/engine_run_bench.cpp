// Whole certificate and compliance runs of the engine on generated buildings
// of 1, 10, 100 and 1000 zones (tools/make-building.py repeats the example
// building's zones with their walls, windows, doors and thermal bridges), each
// in a fresh temporary directory against the sample installation of the build
// tree. The time is the run's wall time; the harness only waits, so its own
// CPU column says nothing. The counters give the engine's own processor time
// per run (user and system, from the child's rusage), the least of the runs,
// and the largest peak resident memory of a run.
//
//   engine_run_bench [--benchmark_filter=Certificate/100/] [--benchmark_...]

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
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

// Turns a certificate run's input into the compliance run of a new building:
// EPC-TYPE NONE, BR-TYPE NEW-BUILDING. False when either keyword is missing.
bool AsComplianceRun(const fs::path &input) {
  std::ifstream in(input, std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  bool epc = false, br = false;
  std::string out, line;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t end = text.find('\n', at);
    line = text.substr(at, end == std::string::npos ? std::string::npos : end - at);
    at = end == std::string::npos ? text.size() : end + 1;
    const std::size_t first = line.find_first_not_of(' ');
    const auto is = [&](const char *keyword) {
      const std::size_t n = std::strlen(keyword);
      return first != std::string::npos && line.compare(first, n, keyword) == 0 &&
             line.find_first_not_of(' ', first + n) != std::string::npos &&
             line[line.find_first_not_of(' ', first + n)] == '=';
    };
    if (is("EPC-TYPE")) {
      line = line.substr(0, line.find('=') + 1) + " NONE";
      epc = true;
    } else if (is("BR-TYPE")) {
      line = line.substr(0, line.find('=') + 1) + " NEW-BUILDING";
      br = true;
    }
    out += line;
    out += '\n';
  }
  std::ofstream(input, std::ios::binary | std::ios::trunc) << out;
  return epc && br;
}

// The engine on a generated building, its run kind set by the input's
// EPC-TYPE and BR-TYPE (the certificate run as made, or the compliance run).
void EngineRun(benchmark::State &state, const bool compliance) {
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
  if (compliance && !AsComplianceRun(input)) {
    state.SkipWithError("no EPC-TYPE or BR-TYPE in the generated building");
    return;
  }
  // Ini file: installation directory, input file, log directory.
  const fs::path ini = dir.path / "KORVALIE.ini";
  std::ofstream(ini, std::ios::binary) << KORVAL_INSTALL_DIR "/\r\n"
                                       << input.string() << "\r\n"
                                       << dir.path.string() << "/\r\n";
  Outcome worst;
  double cpuSum = 0;
  double cpuLeast = 0;
  for (auto _ : state) {
    const Outcome run = Run({KORVAL_ENGINE, "/I", ini.string()}, dir.path / "console.txt");
    if (run.status != 0) {
      state.SkipWithError("the engine run failed: see console.txt of a kept run");
      break;
    }
    state.SetIterationTime(run.seconds);
    cpuSum += run.cpuSeconds;
    cpuLeast = cpuLeast == 0 ? run.cpuSeconds : std::min(cpuLeast, run.cpuSeconds);
    worst.peakMegabytes = std::max(worst.peakMegabytes, run.peakMegabytes);
  }
  // Per run: the sum over the runs divided by their number.
  state.counters["cpu_s"] = benchmark::Counter(cpuSum, benchmark::Counter::kAvgIterations);
  state.counters["cpu_min_s"] = cpuLeast;
  state.counters["peak_MB"] = worst.peakMegabytes;
}

void BM_CertificateRun(benchmark::State &state) { EngineRun(state, false); }
void BM_ComplianceRun(benchmark::State &state) { EngineRun(state, true); }

BENCHMARK(BM_CertificateRun)
    ->Arg(1)
    ->Arg(10)
    ->Arg(100)
    ->Arg(1000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ComplianceRun)
    ->Arg(1)
    ->Arg(10)
    ->Arg(100)
    ->Arg(1000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
