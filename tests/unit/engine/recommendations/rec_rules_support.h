#pragma once
// The fixture of the whole-building recommendation rule sets: a project and
// its comparison project with results set as input, and readers of the
// REC-PROJECT object's results.
#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "energy_test_support.h"
#include "project/PROJECT.h"

class RecRulesTest : public energy_test::EnergyTest {
protected:
  void Numbers(PROJECT &p, const std::string &object,
               const std::vector<std::pair<const char *, double>> &values) {
    for (const auto &[keyword, value] : values)
      Set(p, object, keyword, NumberText(value));
  }
  std::string Rec(const std::string &keyword) const {
    return project->ruvo.Vcod(project->recProjectIndex, keyword);
  }
  std::deque<double> RecList(const std::string &keyword) const {
    return project->ruvo.Vlnum(project->recProjectIndex, keyword);
  }

  // Fresh for every build: a project keeps the records it has read.
  std::unique_ptr<PROJECT> project;
  std::unique_ptr<PROJECT> comparison;
};
