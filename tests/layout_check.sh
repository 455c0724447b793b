#!/usr/bin/env bash
# The source folders keep their size and are all built: no folder of the
# sources, tests, tools or benchmarks holds more than 40 source files; the
# engine's and the records' folders each hold 2 to 40 files; every folder of
# the engine, the records, the shared library and the two programs that holds
# sources is named in its folder list.
#   layout_check.sh SOURCE_DIR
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

[ "$failures" -eq 0 ] && echo "every folder holds at most 40 source files and every source folder is built"
exit "$failures"
