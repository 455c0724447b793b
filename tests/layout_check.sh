#!/usr/bin/env bash
# The source folders keep their size and are all built: no folder of the
# sources, tests, tools or benchmarks holds more than 40 source files; the
# engine's and the records' folders each hold 2 to 40 files; every folder of
# the engine, the records, the shared library and the two programs that holds
# sources is named in its folder list; each shared rule is written in its one
# home only.
#   layout_check.sh SOURCE_DIR [rules]   (rules: the rule checks alone)
cd "$1" || exit 2
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}
# The words of the set(NAME ...) lists named by the pattern in a CMake file,
# between blanks.
folder_list() {
  echo " $(sed -n "/^set($2/,/)/p" "$1" | tr '()\n' '   ') "
}
# Fails on a folder under $1 with sources but not in the list $2; the top
# folder itself is "." in the list.
check_listed() {
  local dir=$1 listed=$2 folder name
  while IFS= read -r folder; do
    name=${folder#"$dir"}
    name=${name#/}
    if compgen -G "$folder/*.cpp" >/dev/null && [[ $listed != *" ${name:-.} "* ]]; then
      fail "the sources of $folder are in no folder list of its CMakeLists.txt"
    fi
  done < <(find "$dir" -type d | sort)
}

if [ "${2:-}" != rules ]; then
while IFS= read -r folder; do
  sources=$(find "$folder" -maxdepth 1 -type f \( -name '*.cpp' -o -name '*.h' \) | wc -l)
  [ "$sources" -le 40 ] || fail "$folder holds $sources source files"
done < <(find cpp cpp-KORVALobjects engine certificate compliance tests tools bench -type d | sort)

engine_lists="$(folder_list engine/CMakeLists.txt 'KORVAL_[A-Z]*_FOLDERS')"
for dir in engine cpp-KORVALobjects; do
  while IFS= read -r folder; do
    name=${folder#"$dir"}
    files=$(find "$folder" -maxdepth 1 -type f ! -name CMakeLists.txt | wc -l)
    if [ -n "$name" ] || [ "$dir" = cpp-KORVALobjects ]; then
      [ "$files" -ge 2 ] && [ "$files" -le 40 ] || fail "$folder holds $files files"
    fi
  done < <(find "$dir" -type d | sort)
  check_listed "$dir" "$engine_lists"
done
check_listed cpp "$(folder_list cpp/CMakeLists.txt KORVAL_SHARED_FOLDERS)"
check_listed certificate "$(folder_list certificate/CMakeLists.txt QORGEN_FOLDERS)"
check_listed compliance "$(folder_list compliance/CMakeLists.txt TOLVEK_FOLDERS)"

# Every top folder of the tree is named in the README's source layout; doc/
# holds Markdown texts only, each linked from the README.
layout=$(sed -n '/^## Source layout/,/^## /p' README.md)
if git ls-files >/dev/null 2>&1; then
  tops=$(git ls-files | awk -F/ 'NF > 1 && $1 !~ /^\./ { print $1 }' | sort -u)
else
  tops=$(find . -mindepth 1 -maxdepth 1 -type d ! -name '.*' ! -name 'build*' -printf '%f\n' | sort)
fi
for top in $tops; do
  [[ $layout == *"\`$top/"* ]] || fail "the README's source layout does not name $top/"
done
if [ -d doc ]; then
  while IFS= read -r file; do
    [[ $file == *.md ]] || fail "$file is not a Markdown text"
    grep -qF "($file)" README.md || fail "the README links no $file"
  done < <(find doc -type f | sort)
fi
fi

# One home per rule: a shared rule written again outside its home fails here.
# copies AREA PATTERN HOME...: the source lines under the folders of AREA that
# match the extended regex once their comments are dropped, outside the files
# named HOME.
copies() {
  local area=$1 pattern=$2
  shift 2
  local skip=()
  for home in "$@"; do skip+=(--exclude="$home"); done
  # shellcheck disable=SC2086
  grep -rnE --include='*.cpp' --include='*.h' "${skip[@]}" -e "$pattern" $area 2>/dev/null |
    sed 's#//.*##' | grep -E -e "$pattern"
}
rule() {
  local what=$1 found
  shift
  found=$(copies "$@")
  [ -z "$found" ] || fail "$what outside its home:"$'\n'"$found"
}
# Every constexpr name a home header defines.
names_of() {
  sed 's#//.*##' "$1" | grep -oE 'constexpr [^=;(]*\bk[A-Z][A-Za-z0-9]*' | grep -oE 'k[A-Z][A-Za-z0-9]*$' |
    sort -u | paste -sd'|'
}
roots="cpp cpp-KORVALobjects engine certificate compliance"
home_of() { find $roots -name "$1" -print -quit; }
rule 'the verdict texts' compliance '"(PASS|FAIL)"' verdicts.h
rule 'the month count' "$roots" '\bk[A-Za-z]*Months? *= *12\b|"Jan", *"Feb"' monthly_values.h
rule 'a month loop over a literal 12' "$roots" 'for \([^;]*;[^;]*(<|!=) *12\b' monthly_values.h
rule 'a junction keyword' "$roots" '"JNCT-' junction_keywords.h
rule 'the building kind' "$roots" '"ACT-NOT"|(\[\]|const char \*) *= *"(ACT|NOT)"|[!=]= *"(ACT|NOT)"' \
  building_kind.h building_kind.cpp
rule 'the rating band names' certificate '"(A1|A2|A3|B1|B2|B3|C1|C2|C3|D1|D2|E1|E2)"' qor_bands.h
rule 'the band count' certificate '\bk[A-Za-z]*(Band|Scale)[A-Za-z]* *= *1[45]\b' qor_bands.h
rule 'the orientation count' "$roots" \
  '[Oo]rientation\)? *(<|<=|>|>=) *[2-9]\b|\bk[A-Za-z]*(Orientations?|Slots) *= *[89]\b' code_ids.h
rule 'a code id compared as a number' "$roots" 'Vcodid\(([^()]|\([^()]*\))*\) *(==|!=|<=|>=|<|>) *-?[0-9]'
rule 'a code word' "$roots" '\bCodeWord k[A-Za-z0-9]* *\{' code_ids.h
rule 'a marker value' "$roots" '(^|[^0-9A-Za-z_.])-(5555|6666|9999|1111)\b' sentinels.h
rule 'the blank text' "$roots" '(const|constexpr)[^;]*(= *" "|\(" "\));' sentinels.h
rule 'the replaced last four characters' "$roots" \
  '(size|length)\(\) *(-|<|>=) *4\b|Extension[A-Za-z]* *= *4\b' derived_name.h derived_name.cpp
rule 'the watermark' certificate '0\.7071|"(ONLY   FOR|ILLUSTRATION|QORgen Version|SUPERSEDED)"' \
  pdf_watermark.h
# A name that a home defines, defined again elsewhere (for the code ids, as a number).
for home in code_ids.h sentinels.h building_kind.h monthly_values.h qor_bands.h verdicts.h \
  pdf_watermark.h derived_name.h junction_keywords.h; do
  file=$(home_of "$home")
  [ -n "$file" ] || { fail "the home $home is missing"; continue; }
  type='[^=;(]*'
  [ "$home" = code_ids.h ] && type='(int|std::size_t|CodeWord) *'
  rule "a name of $home defined again" "$roots" \
    "constexpr $type\\b($(names_of "$file"))\\b *(\\[[^]]*\\])? *(=|\\{)" "$home"
done

# Names removed with what nothing called (or only tests did) stay removed.
rule 'a removed name' "$roots tests bench tools" \
  '\b(pdfop::|pdfoperators\.h|nColumns\(|IniFile\(\)|EpcType\(\)|BrType\(\)|kMarkedAsG|below_first_large_page|FirstObjectsOwner|MarkerClassWords)'

[ "$failures" -eq 0 ] && echo "every folder holds at most 40 source files, every source folder is built and every shared rule has one home"
exit "$failures"
