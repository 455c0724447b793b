#!/usr/bin/env bash
# The layout check's rules fail on a planted copy: in a copy of the source
# folders, each line below, added to a source file, makes the check name its
# rule; the untouched copy passes.
#   layout_plants_check.sh SOURCE_DIR
source_dir=$(cd "$1" && pwd) || exit 2
# shellcheck source=plant_support.sh
. "$source_dir/tests/plant_support.sh"
plant_copy "$source_dir" cpp cpp-KORVALobjects engine certificate compliance
check() { bash "$source_dir/tests/layout_check.sh" "$copy" rules 2>&1; }
failures=0
untouched_passes
# rule words | folder | planted line
plants=(
  'the verdict texts|compliance|bool Failed(const std::string &v) { return v == "FAIL"; }'
  'the month count|engine|constexpr int kMonths = 12;'
  'the building kind|engine|const bool actual = ruvo.Vcod(g, "ACT-NOT") == "ACT";'
  'the building kind|cpp-KORVALobjects|constexpr char kActualWord[] = "ACT";'
  'the rating band names|certificate|constexpr const char *kTop = "A1";'
  'the band count|certificate|constexpr int kScaleBands = 15;'
  'the orientation count|cpp-KORVALobjects|if (orientation > 8) return 0;'
  'a code id compared as a number|engine|const bool fanned = ruvo.Vcodid(s, "FANNED-CONVECTORS") == 1;'
  'a code word|engine|inline constexpr CodeWord kOwnWord{"ZONE", "TYPE", "X", 1};'
  'a marker value|compliance|const double none = -6666;'
  'a marker value|certificate|constexpr const char *kMissing = "-5555";'
  'the blank text|engine|constexpr char kBlank[] = " ";'
  'the replaced last four characters|compliance|std::string Stem(const std::string &n) { return n.substr(0, n.size() - 4); }'
  'the watermark|certificate|constexpr double kCos45 = 0.70710689;'
  'a name of code_ids.h defined again|engine|constexpr int kBuildingNotTurned = 1;'
  'a name of sentinels.h defined again|certificate|constexpr const char *kNotGiven = "-6666x";'
)
for entry in "${plants[@]}"; do
  IFS='|' read -r rule folder line <<<"$entry"
  planted_fails "$(find "$copy/$folder" -name '*.cpp' | sort | head -1)" "$line" "$rule"
done
[ "$failures" -eq 0 ] && echo "every planted copy fails the layout check"
exit "$failures"
