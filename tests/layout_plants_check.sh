#!/usr/bin/env bash
# The layout check's rules fail on a planted copy: in a copy of the source
# folders, each line below, added to a source file, makes the check name its
# rule; the untouched copy passes.
#   layout_plants_check.sh SOURCE_DIR
source_dir=$(cd "$1" && pwd) || exit 2
copy=$(mktemp -d) || exit 2
trap 'rm -rf "$copy"' EXIT
# Hard links: a planted file is unlinked and copied before it is changed.
for root in cpp cpp-KORVALobjects engine certificate compliance; do
  cp -al "$source_dir/$root" "$copy/" 2>/dev/null || cp -r "$source_dir/$root" "$copy/"
done
check() { bash "$source_dir/tests/layout_check.sh" "$copy" rules 2>&1; }
failures=0
if ! out=$(check); then
  echo "FAIL: the untouched copy does not pass:"
  echo "$out"
  exit 1
fi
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
for plant in "${plants[@]}"; do
  IFS='|' read -r rule folder line <<<"$plant"
  target=$(find "$copy/$folder" -name '*.cpp' | sort | head -1)
  cp "$target" "$copy/saved"
  rm "$target"
  cp "$copy/saved" "$target"
  printf '%s\n' "$line" >>"$target"
  out=$(check)
  if [[ $out != *"FAIL: $rule"* ]]; then
    echo "FAIL: planting '$line' in $folder does not fail on $rule:"
    echo "$out"
    failures=$((failures + 1))
  fi
  mv "$copy/saved" "$target"
done
[ "$failures" -eq 0 ] && echo "every planted copy fails the layout check"
exit "$failures"
