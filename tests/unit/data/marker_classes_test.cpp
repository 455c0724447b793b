// The class words that tell the three programs' inputs apart: each is a class
// of its own program's sealed definitions and of no other's, so that the
// certificate and compliance programs refuse the right files and only those.
#include <set>
#include <string>
#include <vector>

// The store's headers come before gtest's.
#include "definition_classes.h"
#include "definitions/definitions.h"
#include "textformat/inputowner.h"

#include <gtest/gtest.h>

namespace {

std::set<std::string> ClassWords(const std::string &file) {
  const definition_classes::DefinitionClasses classes(std::string(KORVAL_BINARY_DIR) +
                                                      "/install/csv/" + file);
  EXPECT_TRUE(classes.opened) << file;
  std::set<std::string> words;
  for (const Objeto &c : classes.classes)
    words.insert(c.name);
  return words;
}

TEST(MarkerClasses, EachIsAClassOfItsOwnProgramOnly) {
  const struct {
    InputOwner owner;
    std::set<std::string> words;
  } programs[] = {{InputOwner::kEngine, ClassWords("korvalie.csv")},
                  {InputOwner::kCertificate, ClassWords("QORgen.csv")},
                  {InputOwner::kCompliance, ClassWords("tolvek.csv")}};
  for (const auto &program : programs) {
    std::vector<std::string> markers;
    for (const MarkerClass &marker : kMarkerClasses)
      if (marker.owner == program.owner)
        markers.emplace_back(marker.word);
    EXPECT_FALSE(markers.empty());
    for (const std::string &word : markers)
      for (const auto &other : programs)
        EXPECT_EQ(other.words.count(word), other.owner == program.owner ? 1u : 0u)
            << word << " in the definitions of program " << static_cast<int>(other.owner);
  }
}

} // namespace
