#include <cstddef>
#include <set>
#include <string>

#include "platform/clock.h"
#include "ruvo_test_support.h"

#include "notional_test_support.h"

// A model the engine's store writes reads back into a store with no finding
// and writes the same text again. The processed model holds the values the
// input gave; the whole store is written for stores built in code, which hold
// only the values set.

namespace {

using store_test::CopyToWork;
using store_test::ReadFile;
using store_test::SourcePath;
using store_test::WorkPath;
using store_test::WriteFile;

const std::string kDefinitions = std::string(KORVAL_BINARY_DIR) + "/install/csv/korvalie.csv";

enum class Writer { kWholeStore, kGiven, kGivenAsText };

struct Case {
  const char *name;
  const char *input; // under the source directory
  Writer writer;
};

void PrintTo(const Case &c, std::ostream *out) { *out << c.name; }

const char *const kFixture = "tests/fixtures/store/by_keyword_references.inp";

// The model text the writer gives, written as a file at path.
std::string WriteModel(const RUVO &store, const Writer writer, const std::string &path) {
  switch (writer) {
  case Writer::kWholeStore:
    store.Write_INP(path);
    break;
  case Writer::kGiven:
    store.Write_INP_MOD(path);
    break;
  case Writer::kGivenAsText:
    WriteFile(path, store.String_INP_MOD());
    break;
  }
  return ReadFile(path);
}

void ExpectNoFinding(const RUVO &store, const std::string &what) {
  EXPECT_TRUE(store.errors.errors.empty()) << what;
  EXPECT_TRUE(store.errors.warnings.empty()) << what;
  EXPECT_TRUE(store.errors.cwarnings.empty()) << what;
}

class ModelTest : public store_test::StoreTest {
protected:
  void SetUp() override {
    StoreTest::SetUp();
    SetFixedClock(86400); // the same date line in both models
  }
  void TearDown() override { ClearFixedClock(); }
};

class ModelReadBack : public ModelTest, public ::testing::WithParamInterface<Case> {};

TEST_P(ModelReadBack, ReadsWithoutFindingAndWritesTheSameText) {
  const Case &c = GetParam();
  RUVO source;
  source.Init(CopyToWork(SourcePath(c.input), "source.inp"), kDefinitions);
  ExpectNoFinding(source, "the input");
  const std::string first = WriteModel(source, c.writer, WorkPath("model_1.inp"));

  RUVO model;
  model.Init(WorkPath("model_1.inp"), kDefinitions);
  ExpectNoFinding(model, "the model");
  ASSERT_EQ(model.objects.size(), source.objects.size());
  for (std::size_t i = 0; i < source.objects.size(); ++i) {
    EXPECT_EQ(model.objects[i].name, source.objects[i].name);
    EXPECT_EQ(model.objects[i].classname, source.objects[i].classname);
  }
  EXPECT_EQ(WriteModel(model, c.writer, WorkPath("model_2.inp")), first);
}

INSTANTIATE_TEST_SUITE_P(
    ExamplesAndReferencesByKeyword, ModelReadBack,
    ::testing::Values(
        Case{"building1_given", "examples/building1.inp", Writer::kGiven},
        Case{"building1_given_as_text", "examples/building1.inp", Writer::kGivenAsText},
        Case{"building2_given", "examples/building2.inp", Writer::kGiven},
        Case{"building2_given_as_text", "examples/building2.inp", Writer::kGivenAsText},
        Case{"by_keyword_given", kFixture, Writer::kGiven},
        Case{"by_keyword_given_as_text", kFixture, Writer::kGivenAsText}),
    [](const ::testing::TestParamInfo<Case> &info) { return std::string(info.param.name); });

// A store built in code, as the generated buildings are, from the values the
// input gave, in the input's object order.
void BuildFromGiven(const RUVO &source, RUVO &built) {
  built.Init_NOT(kDefinitions);
  for (const BObject &object : source.objects) {
    BObject copy;
    copy.name = object.name;
    copy.classindex = object.classindex;
    copy.classname = object.classname;
    for (const auto &[keyword, value] : object.keys)
      if (value.Given())
        copy.keys[keyword.str()] = value;
    built.objects.push_back(copy);
  }
}

TEST_F(ModelTest, WholeStoreBuiltInCodeReadsBackAndWritesTheSameText) {
  for (const char *input : {"examples/building1.inp", "examples/building2.inp", kFixture}) {
    SCOPED_TRACE(input);
    RUVO source;
    source.Init(CopyToWork(SourcePath(input), "source.inp"), kDefinitions);
    RUVO built;
    BuildFromGiven(source, built);
    RUVO back;
    notional_test::RoundTripsClean(built, WorkPath("built.inp"), WorkPath("again.inp"),
                                   kDefinitions, back);
  }
}

// The recommendations' objects are found through the class their
// REF-OBJECT-TYPE names, in the fixture and in every model written from it.
TEST_F(ModelTest, RecommendationsNameTheirObjectsWhateverTheLineOrder) {
  RUVO source;
  source.Init(CopyToWork(SourcePath(kFixture), "source.inp"), kDefinitions);
  // Objects 2 and 3 of the fixture: the boiler and the radiator system;
  // objects 4 to 7 the recommendations on them.
  const int expected[] = {3, 3, 2, 2};
  RUVO built;
  BuildFromGiven(source, built);
  for (const Writer writer : {Writer::kWholeStore, Writer::kGiven, Writer::kGivenAsText}) {
    const std::string path = WorkPath("model.inp");
    WriteModel(writer == Writer::kWholeStore ? built : source, writer, path);
    RUVO model;
    model.Init(path, kDefinitions);
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(source.Vrefid(4 + i, "REF-OBJECT"), expected[i]) << i;
      EXPECT_EQ(model.Vrefid(4 + i, "REF-OBJECT"), expected[i]) << i;
      EXPECT_EQ(model.Vcod(4 + i, "REF-OBJECT-TYPE"), source.Vcod(4 + i, "REF-OBJECT-TYPE"));
    }
  }
  // The model writers keep keyword-name order: REF-OBJECT before its class.
  const std::string text = source.String_INP_MOD();
  EXPECT_LT(text.find("   REF-OBJECT "), text.find("   REF-OBJECT-TYPE "));
}

// The classes of a definitions file with a reference whose target class
// another keyword of the object names.
std::set<std::string> ClassesWithReferencesByKeyword(const std::string &definitions) {
  RUVO store;
  store.Init_NOT(definitions);
  std::set<std::string> found;
  for (const Objeto &definition : store.classes)
    for (const Propiedad &keyword : definition.props)
      if (keyword.refbykey)
        found.insert(definition.name);
  return found;
}

// Whether the object has a line of `reference` before any line of `named`.
bool ComesFirst(const BObject &object, const std::string &reference, const std::string &named) {
  for (std::size_t i = 0; i < object.lines.size(); ++i) {
    const SLINE &line = object.lines[i];
    if (line.kind != kLineKeyword)
      continue;
    if (line.keyword == named)
      return false;
    if (line.keyword == reference)
      return true;
  }
  return false;
}

// The fixture covers every class with such a reference, with the reference
// before the keyword naming its class; the receivers of the hand-off files
// have none, so the order their writers give is free.
TEST_F(ModelTest, FixtureHoldsEveryClassWithReferencesByKeyword) {
  EXPECT_TRUE(ClassesWithReferencesByKeyword(SourcePath("data/csv/QORgen.csv")).empty());
  EXPECT_TRUE(ClassesWithReferencesByKeyword(SourcePath("data/csv/tolvek.csv")).empty());
  const std::set<std::string> engine = ClassesWithReferencesByKeyword(kDefinitions);
  EXPECT_EQ(engine.count("REC-USER"), 1u) << "the walk finds the ones it must";
  RUVO fixture;
  fixture.Init(CopyToWork(SourcePath(kFixture), "fixture.inp"), kDefinitions);
  for (const std::string &name : engine) {
    const Objeto *definition = nullptr;
    for (const Objeto &c : fixture.classes)
      if (c.name == name)
        definition = &c;
    ASSERT_NE(definition, nullptr);
    for (const Propiedad &keyword : definition->props) {
      if (!keyword.refbykey)
        continue;
      bool covered = false;
      for (const BObject &object : fixture.objects)
        covered = covered ||
                  (object.classname == name && ComesFirst(object, keyword.name, keyword.refclass));
      EXPECT_TRUE(covered) << name << " " << keyword.name;
    }
  }
}

} // namespace
