#!/usr/bin/env bash
# The unit tests that make folders and files of their own, started from an
# empty folder of their own: they leave nothing there (their work goes into
# the build tree).
#
#   unit_tests_folder.sh UNIT_TESTS WORK_DIR
set -u
unit_tests=$1
dir=$2/unit_tests_folder
rm -rf "$dir" "$dir.work" && mkdir -p "$dir" && cd "$dir" || exit 1
filter='Seal*:SettingsFile*:SettingsPath*:KeyLists*:MD5*:ZULD5*:WholeFile*:PdfLayer*:KorvalDevFiles*'
# Their folders apart from those of the same tests that the test runner
# starts beside this run.
KORVAL_UNIT_WORK=$dir.work "$unit_tests" --gtest_filter="$filter" >"$dir.out" 2>&1 || { tail -n 20 "$dir.out"; echo "FAIL: the unit tests failed"; exit 1; }
grep -q '^\[  PASSED  \] [1-9]' "$dir.out" || { echo "FAIL: no unit test ran"; exit 1; }
left=$(ls -A)
[ -z "$left" ] || { echo "FAIL: the unit tests left in the folder they started in:" $left; exit 1; }
echo "PASS: unit_tests_folder"
