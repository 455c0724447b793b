// Finding names: every table name of the engine's table library through the
// library index, and every keyword of every class of the engine's definitions
// through the definition index, against a std::unordered_map of the same
// names as a baseline. The names come from the readable sources of the sample
// data set, so no seal is checked.
//
//   name_lookup_bench [--benchmark_...]

#include <benchmark/benchmark.h>

#include <cstddef>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "definitions/definitionindex.h"
#include "library/libraryindex.h"

namespace {

const std::string kData = std::string(KORVAL_SOURCE_DIR) + "/data/";

std::vector<std::string> Lines(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::cerr << "name_lookup_bench: cannot open " << path << "\n";
    std::exit(1);
  }
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);)
    lines.push_back(line);
  return lines;
}

// The table names of the engine's table library with their positions.
const std::vector<std::pair<std::string, int>> &TableNames() {
  static const std::vector<std::pair<std::string, int>> names = [] {
    std::vector<std::pair<std::string, int>> read;
    for (const std::string &line : Lines(kData + "LUMBALib/LUMBAIElibraryTab.lib")) {
      std::istringstream fields(line);
      int type = 0;
      int position = 0;
      std::string name;
      if (line.empty() || line[0] == '$' || !(fields >> type >> position >> name))
        continue;
      read.emplace_back(name, position);
    }
    return read;
  }();
  return names;
}

// The engine's classes with their keyword names, by the definitions reader.
const std::vector<Objeto> &Classes() {
  static const std::vector<Objeto> classes = [] {
    std::vector<CSVLINE> lines;
    for (const std::string &text : Lines(kData + "csv/korvalie.csv")) {
      lines.emplace_back();
      lines.back().raw = text;
      lines.back().Init();
    }
    std::vector<Objeto> grouped;
    GroupDefinitions(lines, grouped);
    return grouped;
  }();
  return classes;
}

void BM_LibraryIndexFind(benchmark::State &state) {
  LibraryIndex index;
  for (const auto &[name, position] : TableNames())
    index.Add(name, position);
  for (auto _ : state)
    for (const auto &entry : TableNames())
      benchmark::DoNotOptimize(index.Find(entry.first));
  state.SetItemsProcessed(state.iterations() * static_cast<long>(TableNames().size()));
}
BENCHMARK(BM_LibraryIndexFind);

void BM_UnorderedMapFind(benchmark::State &state) {
  std::unordered_map<std::string_view, int> index;
  for (const auto &[name, position] : TableNames())
    index.emplace(name, position);
  for (auto _ : state)
    for (const auto &entry : TableNames()) {
      const auto found = index.find(entry.first);
      benchmark::DoNotOptimize(found == index.end() ? -1 : found->second);
    }
  state.SetItemsProcessed(state.iterations() * static_cast<long>(TableNames().size()));
}
BENCHMARK(BM_UnorderedMapFind);

void BM_DefinitionIndexFind(benchmark::State &state) {
  DefinitionIndex index;
  index.Build(Classes());
  std::size_t count = 0;
  for (auto _ : state)
    for (std::size_t c = 0; c < Classes().size(); ++c)
      for (const Propiedad &keyword : Classes()[c].props) {
        benchmark::DoNotOptimize(index.Find(static_cast<int>(c), keyword.name));
        ++count;
      }
  state.SetItemsProcessed(static_cast<long>(count));
}
BENCHMARK(BM_DefinitionIndexFind);

} // namespace

BENCHMARK_MAIN();
