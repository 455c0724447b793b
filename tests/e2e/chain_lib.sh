#!/usr/bin/env bash
# Shared start of the chain cases, sourced by a case script with its
# arguments:
#
#   CASE KORVALIE PROGRAM INSTALL_DIR SOURCE_DIR WORK_DIR EXAMPLE [EXPECTED_CODE]
#
# PROGRAM is the second program of the chain (QORgen or TOLVEK). It makes the
# case's fresh directory CASE_EXAMPLE under WORK_DIR and enters it.
set -u
case_name=$1
korvalie=$2
program=$3
install=$4
source_dir=$5
work=$6
example=$7
expected=${8:-0}
dir=$work/${case_name}_$example
rm -rf "$dir" && mkdir -p "$dir" && cd "$dir" || exit 1
unset KORVALIE_SETTINGS
fail() { echo "FAIL: $*"; exit 1; }

# Runs the engine on the example as given (its certificate run) and writes
# QORgen.ini naming the certificate input file it wrote.
certificate_run() {
  cp "$source_dir/examples/$example.inp" .
  printf '%s\r\n%s\r\n%s\r\n' "$install/" "$example.inp" "" >KORVALIE.ini
  "$korvalie" /I KORVALIE.ini >engine.txt 2>&1 || fail "the engine ended with $?"
  [ -f "${example}_qor.inp" ] || fail "no certificate input file"
  printf '%s\r\n%s\r\n%s\r\n' "$install/" "${example}_qor.inp" "" >QORgen.ini
}

# Runs the certificate program on QORgen.ini (standard output and error into
# stdout.txt and stderr.txt) and expects exit code 0 and a log that ends with OK.
certificate_program_run() {
  "$program" /I QORgen.ini >stdout.txt 2>stderr.txt
  local code=$?
  [ "$code" -eq 0 ] || fail "exit code $code"
  tr -d '\r' <QORgen.log | tail -n 1 | grep -qx 'OK' || fail "the log does not end with OK"
}

# A report PDF that qpdf finds sound, encrypted with revision 3 and printing
# as the only permission.
expect_sound_encrypted_pdf() {
  [ -f "$1" ] || fail "no $1"
  qpdf --check "$1" >check.txt 2>&1 || fail "qpdf --check $1: $(tail -n 3 check.txt)"
  qpdf --show-encryption "$1" >encryption.txt 2>&1
  grep -qx 'R = 3' encryption.txt || fail "$1: not revision 3"
  grep -qx 'P = 4' encryption.txt || fail "$1: printing is not the only permission"
}
