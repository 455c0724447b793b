// Reading an input file into the object store against a baseline that only
// reads the same file and splits its lines. Inputs of 100,000 and 200,000
// lines (about 2,000 and 4,000 objects) are generated with their definitions.
//
//   ruvo_read_bench [--benchmark_...]
//
// The seal check of the definitions needs the settings file: KORVALIE_SETTINGS,
// or the development file of the source tree. The files go into a temporary
// directory of the run's own. The heap is prepared as in the programs.

#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "common/runlog.h"
#include "library/settings.h"
#include "platform/heap.h"
#include "store/ruvo.h"
#include "textformat/filetext.h"
#include "textformat/textlines.h"

namespace {

constexpr int kNumKeywords = 40; // NUM keywords per object, besides the others below
constexpr int kLinesPerObject = 50;

// A directory of the benchmark's own under the temporary directory, so that
// two runs at once do not meet; removed when the program ends.
class WorkDirectory {
public:
  WorkDirectory() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "ruvo_read_bench.XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
      std::cerr << "ruvo_read_bench: no temporary directory\n";
      std::exit(1);
    }
    path = pattern;
  }
  ~WorkDirectory() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
  std::filesystem::path path;
};

std::filesystem::path WorkDir() {
  static const WorkDirectory dir;
  return dir.path;
}

// One class ZONE: NUM keywords with limits, a code keyword, a text, a monthly
// list, a reference to another zone and a list of references.
std::string Definitions() {
  std::ostringstream out;
  out << "$,generated definitions for the reading benchmark,\n";
  out << "C,1,1,ZONE,1,-6666,zones,\n";
  for (int k = 0; k < kNumKeywords; ++k)
    out << "K,2," << 100 + k << ",VALUE-" << k << ",1,NC,0,1000000,-6666,900000,-6666,-6666,,\n";
  out << "K,2,200,TYPE,4,OFFICE,,-6666,-6666,-6666,-6666,-6666,,\n";
  out << "W,3,1,OFFICE,\nW,3,2,SCHOOL,\nW,3,3,RETAIL,\n";
  out << "K,2,201,LABEL,2,NC,,-6666,-6666,-6666,-6666,-6666,,\n";
  out << "K,2,202,MONTHLY,5,NC,-100,100,-6666,-6666,-6666,-6666,,\n";
  out << "K,2,203,NEIGHBOUR,3,NC,ZONE,-6666,-6666,-6666,-6666,-6666,,\n";
  out << "K,2,204,GROUP,6,NC,ZONE,-6666,-6666,-6666,-6666,-6666,,\n";
  out << "K,2,205,DEFAULTED,1,1.5,-6666,-6666,-6666,-6666,-6666,-6666,,\n";
  return out.str();
}

// An input of about `lines` lines: objects of 50 lines each (header, 40
// numbers, code, text, a list over two lines, two references, a comment, end).
std::string Input(int lines) {
  std::string out;
  const int objects = lines / kLinesPerObject;
  for (int i = 0; i < objects; ++i) {
    out += "\"Zone " + std::to_string(i) + "\" = ZONE\n";
    for (int k = 0; k < kNumKeywords; ++k)
      out += "   VALUE-" + std::to_string(k) + " = " + std::to_string((i * 7 + k) % 1000) + ".25\n";
    out += "   TYPE = SCHOOL\n";
    out += "   LABEL = \"zone number " + std::to_string(i) + "\"\n";
    out += "   MONTHLY = ( 1.5, 2.5, 3.5, 4.5, 5.5, 6.5,\n";
    out += "               7.5, 8.5, 9.5, 10.5, 11.5, 12.5 )\n";
    if (i > 0) { // references name earlier objects only
      const std::string other = std::to_string(i - 1);
      out += "   NEIGHBOUR = \"Zone " + other + "\"\n";
      out += "   GROUP = ( \"Zone " + other + "\", \"Zone " + std::to_string(i / 2) + "\" )\n";
    } else {
      out += "   $ the first zone names no other\n   $\n";
    }
    out += "   $ a comment line\n";
    out += "   ..\n";
  }
  return out;
}

std::string WriteText(const std::string &name, const std::string &text) {
  const std::string path = (WorkDir() / name).string();
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  return path;
}

std::string InputPath(int lines) {
  return (WorkDir() / ("bench" + std::to_string(lines) + ".inp")).string();
}

std::string DefinitionsPath() { return (WorkDir() / "bench.csv").string(); }

// Baseline: read the file and split it into lines, nothing more. It reads as
// the store does (the whole file at once, then its lines), each line copied
// into a list made big enough up front, so that its cost grows with the lines
// alone and not with the growth steps of the list.
void BM_ReadAndSplitLines(benchmark::State &state) {
  const std::string path = InputPath(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    const std::string text = ReadFileText(path);
    std::vector<std::string> lines;
    lines.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1);
    TextLines split(text);
    std::string_view line;
    while (split.Next(line))
      lines.emplace_back(line);
    benchmark::DoNotOptimize(lines.data());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The whole reading: definitions, digest and seal check, line passes,
// objects, checks, defaults, resolution and the listing with its error file.
void BM_ReadIntoStore(benchmark::State &state) {
  const std::string path = InputPath(static_cast<int>(state.range(0)));
  std::ostringstream sink;
  std::streambuf *console = std::cout.rdbuf(sink.rdbuf());
  for (auto _ : state) {
    RUVO store;
    store.Init(path, DefinitionsPath());
    benchmark::DoNotOptimize(store.objects.size());
    state.PauseTiming();
    if (!store.errors.errors.empty() ||
        store.objects.size() * kLinesPerObject != static_cast<std::size_t>(state.range(0))) {
      std::cout.rdbuf(console);
      state.SkipWithError("the generated input did not read cleanly");
      break;
    }
    runlog::os.str("");
    sink.str("");
    state.ResumeTiming();
  }
  std::cout.rdbuf(console);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(BM_ReadAndSplitLines)->Arg(100000)->Arg(200000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadIntoStore)->Arg(100000)->Arg(200000)->Unit(benchmark::kMillisecond);

std::string SettingsFile() {
  const char *fromEnvironment = std::getenv("KORVALIE_SETTINGS");
  if (fromEnvironment != nullptr && *fromEnvironment != '\0')
    return fromEnvironment;
  return (std::filesystem::path(__FILE__).parent_path().parent_path() / "data" / "settings.ini")
      .string();
}

} // namespace

int main(int argc, char **argv) {
  PrepareHeap(); // as the programs do
  LoadSettingsFile(SettingsFile());
  SetFileLog((WorkDir() / "bench.log").string());
  WriteText("bench.csv", Definitions());
  WriteText("bench100000.inp", Input(100000));
  WriteText("bench200000.inp", Input(200000));
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv))
    return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
