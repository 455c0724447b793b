#!/usr/bin/env bash
# The compliance program's command line and ini file: exit code, usage text
# and whether "TOLVEK.log" is made, each case in a fresh directory.
#   commandline_cases.sh TOLVEK INSTALL_DIR WORK_DIR
set -u
tolvek=$1
install=$2
work=$3
failures=0
rm -rf "$work"
mkdir -p "$work"

fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# case name, expected exit code, expected log file ("-" for none), arguments...
# Runs in $work/<name>/ and leaves stdout in out.txt, stderr in err.txt.
run() {
  local name=$1 code=$2 log=$3
  shift 3
  mkdir -p "$work/$name"
  (cd "$work/$name" && "$tolvek" "$@" >out.txt 2>err.txt)
  local status=$?
  [ "$status" = "$code" ] || fail "$name: exit code $status, expected $code"
  if [ "$log" = "-" ]; then
    [ ! -e "$work/$name/TOLVEK.log" ] || fail "$name: TOLVEK.log was made"
  else
    [ -e "$work/$name/$log" ] || fail "$name: $log was not made"
  fi
}

# The usage text once, and nothing else on the console.
usage_only() {
  local name=$1
  cmp -s "$work/$name/out.txt" "$work/usage.txt" || fail "$name: console is not the usage text alone"
}

# The one line that says what is wrong with the command line, then the usage
# text, and nothing else on the console.
fault_usage() { # name line
  cmp -s "$work/$1/out.txt" <(printf '%s\n' "$2"; cat "$work/usage.txt") ||
    fail "$1: console is not \"$2\" and the usage text"
  [ ! -s "$work/$1/err.txt" ] || fail "$1: a second stop on the error stream"
}

# The usage text as the program shows it for the help option alone.
(cd "$work" && "$tolvek" "/?" >usage.txt 2>/dev/null)
head -c 6 "$work/usage.txt" | grep -q '^TOLVEK' || fail "no usage text"
[ "$(grep -c '' "$work/usage.txt")" = 16 ] || fail "usage text is not 16 lines"

options="give /F or /I and then the file, as shown below."
run no_arguments 1 -
fault_usage no_arguments "ERROR: TOLVEK was given no option and no file: $options"
run option_alone 1 - /F
fault_usage option_alone "ERROR: The option /F was given without its file: give the file after /F, as shown below."
for option in /X /FF -F F/; do
  name=option_$(printf '%s' "$option" | tr -c 'A-Za-z' '_')
  run "$name" 1 - "$option" some.inp
  fault_usage "$name" "ERROR: \"$option\" is not an option of TOLVEK: $options"
done
run option_help 1 - "/?" some.inp
usage_only option_help

run ini_missing 1 - /I none.ini
fault_usage ini_missing "ERROR: The ini file \"none.ini\" given after /I could not be opened: give the ini file of the run, as shown below."

mkdir -p "$work/ini_one_line"
printf 'only\\\r\n' >"$work/ini_one_line/one.ini"
run ini_one_line 1 - /I one.ini
grep -q "^ERROR: Wrong ini file" "$work/ini_one_line/out.txt" || fail "ini_one_line: message"

# An input name too short to carry an extension: named, exit 1.
mkdir -p "$work/short_name" && : >"$work/short_name/a.i"
run short_name 1 TOLVEK.log /F a.i
grep -q 'ERROR: Input file name "a.i" is too short to name its key file' \
  "$work/short_name/out.txt" || fail "short_name: message"

# An input that is not there: its one line, the log written, nothing after it.
run missing_input 1 TOLVEK.log /F missing.inp
grep -qxF 'ERROR: /F names the input file "missing.inp", which is not there.' \
  "$work/missing_input/out.txt" || fail "missing_input: message"
[ "$(grep -c ERROR "$work/missing_input/out.txt")" = 1 ] || fail "missing_input: a later stop"

# Lower-case option: the run starts, the log lies in the current directory
# and holds the usage text and the run header; the settings file, looked for
# in the current directory as the libraries are, stops it.
mkdir -p "$work/lower_case_file" && : >"$work/lower_case_file/present.inp"
run lower_case_file 1 TOLVEK.log /f present.inp
grep -q "Running Compliance Check TOLVEK v5.6.a.0 on: " "$work/lower_case_file/TOLVEK.log" ||
  fail "lower_case_file: no run header"
grep -q "ERROR: Settings file settings.ini: could not be opened" "$work/lower_case_file/out.txt" ||
  fail "lower_case_file: the installation is not the current directory"

# Two ini lines: the log goes into the installation directory (line 1); three
# or five lines: into line 3. CR LF line ends are no part of the lines. A line
# that names nothing stops the run there, with the log written.
mkdir -p "$work/ini_two/inst" "$work/ini_three/logs" "$work/ini_five/logs"
printf '%s\r\n%s\r\n' "$work/ini_two/inst/" "missing.inp" >"$work/ini_two/two.ini"
run ini_two 1 inst/TOLVEK.log /I two.ini
printf '%s\r\n%s\r\n%s\r\n' "$install/" "missing.inp" "$work/ini_three/logs/" >"$work/ini_three/three.ini"
run ini_three 1 logs/TOLVEK.log /i three.ini
: >"$work/ini_five/present.inp"
printf '%s\r\n%s\r\n%s\r\n%s\r\n%s\r\n' "$install/" "present.inp" "$work/ini_five/logs/" x y \
  >"$work/ini_five/five.ini"
run ini_five 1 logs/TOLVEK.log /I five.ini
[ ! -e "$work/ini_three/TOLVEK.log" ] || fail "ini_three: a log in the current directory"
# With the sample installation and an input there the libraries load.
grep -q "  Initialising Activity Settings... OK" "$work/ini_five/logs/TOLVEK.log" ||
  fail "ini_five: the libraries were not loaded"

if [ "$failures" = 0 ]; then
  echo "ALL PASSED"
else
  echo "$failures failures"
  exit 1
fi
