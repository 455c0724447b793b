#!/usr/bin/env bash
# Seal failures of the compliance program's files, in the order they are
# tested, and the investigative edition of its defaults.
#   seal_cases.sh TOLVEK ZULSEAL INSTALL_DIR SETTINGS WORK_DIR
set -u
tolvek=$1
zulseal=$2
install=$3
settings=$4
work=$5
failures=0
rm -rf "$work"
mkdir -p "$work"
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}
# A copy of the installation with an input file in it, run with /I.
# case name; prepares $work/<name>/inst/ and runs TOLVEK there.
prepare() {
  local dir=$work/$1
  mkdir -p "$dir"
  cp -r "$install" "$dir/inst"
  printf '$ an input\r\n' >"$dir/inst/case.inp"
  printf '%s\r\n%s\r\n%s\r\n' "$dir/inst/" "$dir/inst/case.inp" "$dir/" >"$dir/TOLVEK.ini"
}
run() {
  local dir=$work/$1
  (cd "$dir" && "$tolvek" /I TOLVEK.ini >out.txt 2>err.txt)
  echo $?
}
# The log's last lines with LF line ends.
log_tail() { tr -d '\r' <"$work/$1/TOLVEK.log" | tail -n "$2"; }

# file tampered | announcement | message | files removed after it (never opened)
cases=(
  "LUMBALib/TOLVEKlibraryDef.lib|  Initialising Default Values... |ERROR: Default Values are corrupted. Please reinstall TOLVEK |LUMBALib/TOLVEKlibraryTab.lib LUMBALib/ACTlibraryCod.lib csv/tolvek.csv"
  "LUMBALib/TOLVEKlibraryTab.lib|  Initialising Default Tables... |ERROR: Default Tables are corrupted. Please reinstall TOLVEK |LUMBALib/ACTlibraryCod.lib csv/tolvek.csv"
  "LUMBALib/ACTlibraryCod.lib|  Initialising Activity Settings... |ERROR: Activity Settings are corrupted. Please reinstall TOLVEK |csv/tolvek.csv"
)
for entry in "${cases[@]}"; do
  IFS='|' read -r file announcement message removed <<<"$entry"
  name=$(basename "$file" .lib)
  prepare "$name"
  printf '$ changed\r\n' >>"$work/$name/inst/$file"
  for later in $removed; do rm "$work/$name/inst/$later"; done
  status=$(run "$name")
  [ "$status" = 1 ] || fail "$name: exit code $status"
  expected=$(printf '%s\n%s' "$announcement" "$message")
  [ "$(log_tail "$name" 2)" = "$expected" ] || fail "$name: log ends $(log_tail "$name" 2)"
  grep -q "Could not open" "$work/$name/err.txt" && fail "$name: a later file was opened"
done

# The definitions file: tested after the input has been read.
prepare tolvek_csv
printf '$,changed,\n' >>"$work/tolvek_csv/inst/csv/tolvek.csv"
status=$(run tolvek_csv)
[ "$status" = 1 ] || fail "tolvek_csv: exit code $status"
[ "$(log_tail tolvek_csv 1)" = "ERROR: TOLVEK Matrix is corrupted. Please reinstall TOLVEK " ] ||
  fail "tolvek_csv: log ends $(log_tail tolvek_csv 1)"

# An investigative defaults edition, sealed again: named in its line.
prepare investigative
lib=$work/investigative/inst/LUMBALib/TOLVEKlibraryDef.lib
printf '1 0 dVERSION -1\n' >"$lib"
KORVALIE_SETTINGS=$settings "$zulseal" "$lib" >/dev/null || fail "investigative: not sealed"
run investigative >/dev/null
tr -d '\r' <"$work/investigative/TOLVEK.log" |
  grep -qxF "  Initialising Default Values... (Investigative Edition -1)... OK" ||
  fail "investigative: no edition line"
tr -d '\r' <"$work/investigative/TOLVEK.log" |
  grep -qxF "  Initialising Default Tables... OK" || fail "investigative: tables line"

if [ "$failures" = 0 ]; then
  echo "ALL PASSED"
else
  echo "$failures failures"
  exit 1
fi
