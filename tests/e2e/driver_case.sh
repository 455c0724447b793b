#!/usr/bin/env bash
# One end-to-end case of the engine driver, run in a fresh directory of its own.
#
#   driver_case.sh CASE KORVALIE ZULSEAL INSTALL_DIR SOURCE_DIR WORK_DIR [EXAMPLE]
#
# INSTALL_DIR is the sealed sample installation (LUMBALib/, csv/, settings.ini);
# EXAMPLE names a building of examples/ without its extension.
# Exit code 0 when the case passes; the reason is printed otherwise.
. "$(dirname "$0")/e2e_lib.sh" "$@"

# A file of the sample installation changed after its seal.
tampered_file() { # file
  sample_install .
  copy_example
  printf '$ changed after the seal\r\n' >>"$1"
  run /F "$example.inp"
  expect_code 1
}

# A library changed after its seal: its message, the log file written.
tampered_library() { # file message
  tampered_file "LUMBALib/$1"
  grep -qxF -- "$2" stdout.txt || fail "no line \"$2\" on the console"
  [ "$(lf_text KORVALIE.log | tail -n 1)" = "$2" ] || fail "the log does not end with \"$2\""
}

# A directory where the run reads a file: exactly the reader's message on the
# error stream (no aborted process), exit code 1, and the log file with the
# steps before the stop, then the message.
directory_in_place() { # path stderr_text last_log_line
  sample_install .
  copy_example
  rm -rf "$1"
  mkdir "$1"
  run /F "$example.inp"
  expect_code 1
  [ "$(lf_text stderr.txt)" = "$2" ] || fail "the error stream is not \"$2\""
  lf_text KORVALIE.log | grep -v '^$' >log_lines.txt
  if [ -n "$2" ]; then
    [ "$(tail -n 1 log_lines.txt)" = "$2" ] || fail "the log does not end with \"$2\""
    sed -i '$d' log_lines.txt
  fi
  grep -qxF -- "$3" log_lines.txt || fail "the log lacks \"$3\" before it"
}

# Each file the run reads, with the log's last line before the reader.
directory_case() { # case
  local file_line="File: $example.inp"
  local first_pass="* ACTUAL BUILDING FOR RER ONLY"
  case $1 in
  directory_defaults) set -- 'LUMBALib\LUMBAIElibraryDef.lib' "$file_line" ;;
  directory_tables) set -- 'LUMBALib\LUMBAIElibraryTab.lib' "Initialising Default Values... OK" ;;
  directory_guide_tables)
    set -- 'LUMBALib\LUMBAIElibraryTabHVG.lib' "Initialising Default Values... OK"
    ;;
  directory_activities) set -- 'LUMBALib\ACTlibraryTab.lib' "Initialising Default Tables... OK" ;;
  directory_definitions) set -- 'csv\korvalie.csv' "$first_pass" ;;
  esac
  directory_in_place "$(echo "$1" | tr '\\' /)" "Could not open file $1" "$2"
}

case $case_name in
directory_defaults | directory_tables | directory_guide_tables | directory_activities | \
  directory_definitions)
  directory_case "$case_name"
  ;;
directory_input)
  # A directory named as the input names no input: the one line, then the
  # stop, before any library is read.
  sample_install .
  rm -rf "$example.inp" && mkdir "$example.inp"
  run /F "$example.inp"
  expect_code 1
  grep -qxF "ERROR: /F names the input file \"$example.inp\", which is not there." stdout.txt ||
    fail "no line naming the input"
  [ ! -s stderr.txt ] || fail "a second stop: $(cat stderr.txt)"
  ;;
directory_settings)
  # The settings loader's own message, on the console and in the log file.
  directory_in_place settings.ini "" "ERROR: Settings file settings.ini: is a directory, not a file"
  message="ERROR: Settings file settings.ini: is a directory, not a file"
  [ "$(tail -n 1 stdout.txt)" = "$message" ] || fail "no line \"$message\" on the console"
  ;;
directory_ini)
  mkdir folder.ini
  run /I folder.ini
  expect_code 1
  expect_fault_usage "ERROR: The ini file \"folder.ini\" given after /I could not be opened: give the ini file of the run, as shown below."
  expect_no_log
  ;;
usage_help)
  run "/?" house.inp
  expect_code 1
  expect_usage
  expect_no_log
  ;;
usage_one_letter)
  run F house.inp
  expect_code 1
  expect_fault_usage "ERROR: \"F\" is not an option of KORVALIE: give /F, /I or /W and then the file, as shown below."
  expect_no_log
  ;;
usage_three_letters)
  run /FF house.inp
  expect_code 1
  expect_fault_usage "ERROR: \"/FF\" is not an option of KORVALIE: give /F, /I or /W and then the file, as shown below."
  expect_no_log
  ;;
usage_other_letter)
  run /X house.inp
  expect_code 1
  expect_fault_usage "ERROR: \"/X\" is not an option of KORVALIE: give /F, /I or /W and then the file, as shown below."
  expect_no_log
  ;;
usage_option_alone)
  run /F
  expect_code 1
  expect_fault_usage "ERROR: The option /F was given without its file: give the file after /F, as shown below."
  expect_no_log
  ;;
usage_no_arguments)
  run
  expect_code 1
  expect_fault_usage "ERROR: KORVALIE was given no option and no file: give /F, /I or /W and then the file, as shown below."
  expect_no_log
  ;;
ini_one_line)
  printf 'C:\\KORVAL\\\r\n' >one.ini
  run /I one.ini
  expect_code 1
  # The message, then what the file has and what each of its lines holds.
  grep -A 4 -xF "ERROR: Wrong ini file" stdout.txt >wrong.txt || fail "no wrong ini file message"
  sed -n 2p wrong.txt | grep -qxF "one.ini has 1 line; it needs two or three, each ended by a line end:" ||
    fail "the message does not say how many lines one.ini has"
  for n in 1 2 3; do grep -q "^  line $n: " wrong.txt || fail "the message does not say what line $n holds"; done
  expect_no_log
  ;;
ini_missing)
  run /I none.ini
  expect_code 1
  expect_fault_usage "ERROR: The ini file \"none.ini\" given after /I could not be opened: give the ini file of the run, as shown below."
  [ ! -s stderr.txt ] || fail "a second stop on the error stream"
  expect_no_log
  ;;
short_input_name)
  : >a.i
  run /F a.i
  expect_code 1
  grep -qF 'ERROR: Input file name "a.i" is too short' stdout.txt || fail "no short name message"
  [ ! -e KORVALIE.ini ] || fail "KORVALIE.ini was rewritten"
  ;;
file_rewrites_ini)
  # Libraries, definitions, settings and log all relative to this directory.
  sample_install .
  copy_example
  # An earlier /F run's file, written in another folder, is replaced.
  printf '%s\r\n%s\r\n%s\r\n' 'C:\old\' 'C:\old\house.inp' 'C:\old\' >KORVALIE.ini
  run /F "$example.inp"
  expect_code 0
  here=$(pwd -P)
  printf '%s\\\r\n%s\\%s\r\n%s\\\r\n' "$here" "$here" "$example.inp" "$here" >expected.ini
  cmp -s KORVALIE.ini expected.ini || fail "KORVALIE.ini is not the three lines expected"
  expect_file_has KORVALIE.log "Please, wait..."
  ;;
file_keeps_users_ini)
  # The user's own ini files (none of the form a /F run writes) are left as
  # they were, each with one warning, and the run goes on.
  sample_install .
  copy_example
  for own in "old line" "$(printf '%s\r\n%s\r\n\r\n' "$install/" "$example.inp")" \
    "$(printf 'D\\\r\nE\\house.inp\r\nD\\\r\n')"; do
    printf '%s' "$own" >KORVALIE.ini
    cp KORVALIE.ini own.ini
    run /F "$example.inp"
    expect_code 0
    cmp -s KORVALIE.ini own.ini || fail "the user's KORVALIE.ini ($own) was changed"
    [ "$(grep -c "^WARNING: KORVALIE.ini in the current folder is not one that a /F run wrote (your own ini file, it seems): it is left as it was, and this run writes no ini file. Remove or rename it for a /F run to write its own.$" stdout.txt)" = 1 ] ||
      fail "no one warning for the user's KORVALIE.ini ($own)"
    expect_file_has KORVALIE.log "Please, wait..."
  done
  ;;
file_rewrites_ini_first)
  # The rewrite comes before the libraries: with none here the run stops at
  # the first of them, the ini file already written.
  cp "$dev_settings" settings.ini
  printf '$ an input\r\n' >house.inp
  run /F house.inp
  expect_code 1
  here=$(pwd -P)
  printf '%s\\\r\n%s\\house.inp\r\n%s\\\r\n' "$here" "$here" "$here" >expected.ini
  cmp -s KORVALIE.ini expected.ini || fail "KORVALIE.ini is not the three lines expected"
  grep -qxF 'Could not open file LUMBALib\LUMBAIElibraryDef.lib' stderr.txt ||
    fail "no open message for the default-values library"
  ;;
ini_three_lines)
  # The installation where it lies, the input and the log here; every
  # directory written with backslashes.
  copy_example
  here=$(pwd -P | tr / '\\')
  printf '%s\\\r\n%s\\%s\r\n%s\\\r\n' "$(echo "$install" | tr / '\\')" "$here" \
    "$example.inp" "$here" >three.ini
  run /I three.ini
  expect_code 0
  [ "$(lf_text KORVALIE.log | tail -n 1)" = "Please, wait..." ] || fail "the run did not end"
  expect_file_has KORVALIE.log "Initialising Standard Activity Settings... OK"
  [ -f "$example.bdl" ] || fail "no input listing beside the input"
  [ ! -e KORVALIE.ini ] || fail "KORVALIE.ini was written"
  ;;
write_processed_model)
  sample_install .
  copy_example
  run /W "$example.inp"
  expect_code 1
  [ -s "${example}_BDL.inp" ] || fail "${example}_BDL.inp was not written"
  grep -q "^\"" "${example}_BDL.inp" || fail "${example}_BDL.inp holds no object"
  ! grep -qF "Done!" stdout.txt || fail "the run went on after the processed model"
  [ ! -e KORVALIE.ini ] || fail "KORVALIE.ini was written"
  ;;
processed_models_run)
  # The processed model of each example is an input the engine runs to its end.
  for building in building1 building2; do
    mkdir "$building"
    cd "$building" || fail "no directory $building"
    sample_install .
    cp "$source_dir/examples/$building.inp" .
    run /W "$building.inp"
    expect_code 1
    run /F "${building}_BDL.inp"
    expect_code 0
    grep -qxF "Done!" <(lf_text stdout.txt) || fail "the run of ${building}_BDL.inp did not end"
    for count in "errors:    0" "warnings:  0"; do
      grep -qF "Number of $count" "${building}_BDL.err" || fail "${building}_BDL.err: not $count"
    done
    # A certificate run hands on what the example itself gives, date and input name aside.
    if [ -e "$golden/${building}_qor.inp" ]; then
      unstamped() { lf_text "$1" | grep -v -e '^\$ Created on ' -e ' PATH-FILE-ENGINE '; }
      cmp -s <(unstamped "${building}_BDL_qor.inp") <(unstamped "$golden/${building}_qor.inp") ||
        fail "${building}_BDL_qor.inp differs from the example's"
    fi
    cd ..
  done
  ;;
processed_models_read_back)
  # Every example and two generated buildings: the processed model that /W
  # writes (its lists and efficiencies as the set-up leaves them) reads back
  # and runs to its end without an error.
  for building in "$source_dir"/examples/*.inp generated1 generated4; do
    name=$(basename "$building" .inp)
    mkdir "$name" && cd "$name" || fail "no directory $name"
    sample_install .
    case $name in
    generated*)
      python3 "$source_dir/tools/make-building.py" 24 "$name.inp" \
        "$source_dir/examples/building${name#generated}.inp" >/dev/null ||
        fail "make-building.py did not write $name.inp"
      ;;
    *) cp "$building" . ;;
    esac
    run /W "$name.inp"
    expect_code 1
    [ -s "${name}_BDL.inp" ] || fail "${name}_BDL.inp was not written"
    run /F "${name}_BDL.inp"
    [ "$code" -eq 0 ] || fail "${name}_BDL.inp: exit code $code: $(grep -m 1 -A 2 ERROR stdout.txt)"
    grep -qxF "Done!" <(lf_text stdout.txt) || fail "the run of ${name}_BDL.inp did not end"
    grep -qF "Number of errors:    0" "${name}_BDL.err" || fail "${name}_BDL.err lists errors"
    cd ..
  done
  ;;
first_pass_golden_log)
  # Neither run code: the first pass only, its log as the golden file, the
  # date masked.
  sample_install .
  example_with_codes NONE NONE
  run /F "$example.inp"
  expect_code 0
  expect_golden_log "$example.log"
  cmp -s stdout.txt <(lf_text KORVALIE.log) || fail "the console and the log differ"
  for suffix in _not.inp _ref.inp _qor.inp _tolvek.inp _BDL.inp _korval.pdf; do
    [ ! -e "$example$suffix" ] || fail "$example$suffix was written"
  done
  ;;
tampered_definitions)
  tampered_file csv/korvalie.csv
  message="ERROR: KORVALIE Matrix is corrupted. Please reinstall KORVALIE "
  grep -qxF -- "$message" stdout.txt || fail "no line \"$message\" on the console"
  ! lf_text KORVALIE.log | grep -qF "Matrix is corrupted" || fail "the log was rewritten"
  expect_file_has KORVALIE.log "* ACTUAL BUILDING FOR RER ONLY"
  ;;
ini_lower_case_two_lines)
  # A lower-case option; two lines, the directory written with backslashes:
  # libraries, settings and log all come from that directory.
  fixture_install lib
  printf '%s\\\r\nhouse.inp\r\n' "$(pwd -P | tr / '\\')\\lib" >two.ini
  printf '$ an input\r\n' >house.inp
  run /i two.ini
  expect_file_has lib/KORVALIE.log "Initialising Standard Activity Settings... OK"
  expect_file_has lib/KORVALIE.log "File: house.inp"
  expect_no_log
  ;;
library_editions)
  fixture_install .
  printf '$ an input\r\n' >house.inp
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
