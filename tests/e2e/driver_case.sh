#!/usr/bin/env bash
# One end-to-end case of the engine driver, run in a fresh directory of its own.
#
#   driver_case.sh CASE KORVALIE ZULSEAL INSTALL_DIR SOURCE_DIR WORK_DIR
#
# INSTALL_DIR is the sealed sample installation (LUMBALib/, csv/, settings.ini).
# Exit code 0 when the case passes; the reason is printed otherwise.
set -u

case_name=$1
korvalie=$2
zulseal=$3
install=$4
source_dir=$5
work=$6

fixtures=$source_dir/tests/fixtures/driver
golden=$source_dir/tests/e2e/golden
dev_settings=$source_dir/data/settings.ini

dir=$work/$case_name
rm -rf "$dir"
mkdir -p "$dir"
cd "$dir" || exit 1
# The engine finds its settings beside its libraries.
unset KORVALIE_SETTINGS

fail() {
  echo "FAIL: $*"
  for f in stdout.txt stderr.txt; do
    [ -f "$f" ] && { echo "--- $f"; tail -n 20 "$f"; }
  done
  exit 1
}

# Runs the engine with the arguments; its exit code goes to $code.
run() {
  "$korvalie" "$@" >stdout.txt 2>stderr.txt
  code=$?
}

expect_code() {
  [ "$code" -eq "$1" ] || fail "exit code $code, expected $1"
}

# The file's text with CR LF line ends turned into LF.
lf_text() { tr -d '\r' <"$1"; }

expect_file_has() { # file text
  [ -f "$1" ] || fail "$1 was not written"
  lf_text "$1" | grep -qxF -- "$2" || fail "$1 has no line \"$2\""
}

expect_no_log() {
  [ ! -e KORVALIE.log ] || fail "KORVALIE.log was written"
}

# stdout is exactly the two line ends and the usage text.
expect_usage() {
  cmp -s stdout.txt "$golden/usage.txt" || fail "stdout is not the usage text"
}

# The fixture libraries, sealed, in LUMBALib/ under the directory given, with
# the development settings beside them.
fixture_install() { # directory
  mkdir -p "$1/LUMBALib"
  cp "$fixtures"/LUMBALib/*.lib "$1/LUMBALib/"
  KORVALIE_SETTINGS=$dev_settings "$zulseal" "$1"/LUMBALib/*.lib >/dev/null ||
    fail "the fixture libraries could not be sealed"
  cp "$dev_settings" "$1/settings.ini"
}

# The sample installation copied under the directory given.
sample_install() { # directory
  mkdir -p "$1"
  cp -R "$install/LUMBALib" "$install/csv" "$install/settings.ini" "$1/"
}

# A library of the fixture installation changed after its seal.
tampered_library() { # file message
  fixture_install .
  echo '1 1 dTAMPERED 1' >>"LUMBALib/$1"
  run /F house.inp
  expect_code 1
  grep -qxF -- "$2" stdout.txt || fail "no line \"$2\" on the console"
  [ "$(lf_text KORVALIE.log | tail -n 1)" = "$2" ] || fail "the log does not end with \"$2\""
}

case $case_name in
usage_help)
  run /? house.inp
  expect_code 1
  expect_usage
  expect_no_log
  ;;
usage_one_letter)
  run F house.inp
  expect_code 1
  expect_usage
  expect_no_log
  ;;
usage_three_letters)
  run /FF house.inp
  expect_code 1
  expect_usage
  expect_no_log
  ;;
usage_other_letter)
  run /X house.inp
  expect_code 1
  expect_usage
  expect_no_log
  ;;
usage_option_alone)
  run /F
  expect_code 1
  expect_usage
  expect_no_log
  ;;
usage_no_arguments)
  run
  expect_code 1
  expect_usage
  expect_no_log
  ;;
ini_one_line)
  printf 'C:\\KORVAL\\\r\n' >one.ini
  run /I one.ini
  expect_code 1
  [ "$(tail -n 1 stdout.txt)" = "ERROR: Wrong ini file" ] || fail "no wrong ini file message"
  expect_no_log
  ;;
ini_missing)
  run /I none.ini
  expect_code 1
  grep -qxF "Could not open file none.ini" stderr.txt || fail "no open message for none.ini"
  expect_no_log
  ;;
short_input_name)
  run /F a.i
  expect_code 1
  grep -qF 'ERROR: Input file name "a.i" is too short' stdout.txt || fail "no short name message"
  [ ! -e KORVALIE.ini ] || fail "KORVALIE.ini was rewritten"
  ;;
file_rewrites_ini)
  # The rewrite comes first; this directory has no installation, so the run
  # stops afterwards at the first library.
  echo "old line" >KORVALIE.ini
  cp "$dev_settings" settings.ini
  run /F house.inp
  here=$(pwd -P)
  printf '%s\\\r\n%s\\house.inp\r\n%s\\\r\n' "$here" "$here" "$here" >expected.ini
  cmp -s KORVALIE.ini expected.ini || fail "KORVALIE.ini is not the three lines expected"
  grep -qxF 'Could not open file LUMBALib\LUMBAIElibraryDef.lib' stderr.txt ||
    fail "no open message for the default-values library"
  ;;
ini_lower_case_two_lines)
  # A lower-case option; two lines, the directory written with backslashes:
  # libraries, settings and log all come from that directory.
  fixture_install lib
  printf '%s\\\r\nhouse.inp\r\n' "$(pwd -P | tr / '\\')\\lib" >two.ini
  run /i two.ini
  expect_file_has lib/KORVALIE.log "Initialising Standard Activity Settings... OK"
  expect_file_has lib/KORVALIE.log "File: house.inp"
  expect_no_log
  ;;
library_editions)
  fixture_install .
  run /F house.inp
  expect_file_has KORVALIE.log "Initialising Default Values... (Investigative Edition -1)... OK"
  expect_file_has KORVALIE.log "Initialising Default Tables... OK"
  expect_file_has KORVALIE.log "Initialising Standard Activity Settings... OK"
  ;;
tampered_defaults)
  tampered_library LUMBAIElibraryDef.lib \
    "ERROR: Default Values are corrupted. Please reinstall KORVALIE "
  ;;
tampered_tables)
  tampered_library LUMBAIElibraryTab.lib \
    "ERROR: Default Tables are corrupted. Please reinstall KORVALIE "
  ;;
tampered_guide_tables)
  tampered_library LUMBAIElibraryTabHVG.lib \
    "ERROR: Compliance Guide Tables are corrupted. Please reinstall KORVALIE "
  ;;
tampered_activities)
  tampered_library ACTlibraryTab.lib \
    "ERROR: Standard Activity Settings are corrupted. Please reinstall KORVALIE "
  ;;
*)
  fail "unknown case $case_name"
  ;;
esac
echo "PASS: $case_name"
