#!/usr/bin/env bash
# The engine's and the records' folders: each of 2 to 40 files, and each that
# holds sources named in a folder list of engine/CMakeLists.txt.
#   layout_check.sh SOURCE_DIR
cd "$1" || exit 2
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}
# The words of the set(... FOLDERS ...) lists, between blanks.
listed=" $(sed -n '/^set(KORVAL_[A-Z]*_FOLDERS/,/)/p' engine/CMakeLists.txt | tr '()\n' '   ') "
for dir in engine cpp-KORVALobjects; do
  while IFS= read -r folder; do
    name=${folder#"$dir"}
    name=${name#/}
    files=$(find "$folder" -maxdepth 1 -type f ! -name CMakeLists.txt | wc -l)
    if [ -n "$name" ] || [ "$dir" = cpp-KORVALobjects ]; then
      [ "$files" -ge 2 ] && [ "$files" -le 40 ] || fail "$folder holds $files files"
    fi
    if compgen -G "$folder/*.cpp" >/dev/null && [[ $listed != *" ${name:-.} "* ]]; then
      fail "the sources of $folder are in no folder list of engine/CMakeLists.txt"
    fi
  done < <(find "$dir" -type d | sort)
done
[ "$failures" -eq 0 ] && echo "every folder holds 2 to 40 files and every source folder is built"
exit "$failures"
