#!/usr/bin/env bash
# Shared steps of the end-to-end cases, sourced by a case script with its
# arguments:
#
#   CASE KORVALIE ZULSEAL INSTALL_DIR SOURCE_DIR WORK_DIR [EXAMPLE]
#
# INSTALL_DIR is the sealed sample installation (LUMBALib/, csv/, settings.ini);
# EXAMPLE names a building of examples/ without its extension. It makes the
# case's fresh directory and enters it.
set -u

case_name=$1
korvalie=$2
zulseal=$3
install=$4
source_dir=$5
work=$6
example=${7:-}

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

# stdout is the two line ends, the one line that says what is wrong with the
# command line, and the usage text.
expect_fault_usage() { # line
  { printf '\n\n%s\n' "$1"; tail -c +3 "$golden/usage.txt"; } | cmp -s - stdout.txt ||
    fail "stdout is not \"$1\" and the usage text"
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

# The example building in the current directory under its own name.
copy_example() {
  [ -n "$example" ] || fail "no example named"
  cp "$source_dir/examples/$example.inp" .
}


# The example building in the current directory with the run-type codes
# given as code words of EPC-TYPE and BR-TYPE.
example_with_codes() { # epc_type br_type
  copy_example
  sed -i -e "s/^\( *EPC-TYPE *= *\).*/\1$1/" -e "s/^\( *BR-TYPE *= *\).*/\1$2/" "$example.inp"
  grep -q "EPC-TYPE = $1" "$example.inp" && grep -q "BR-TYPE = $2" "$example.inp" ||
    fail "$example.inp has no EPC-TYPE and BR-TYPE lines to set"
}

# The run log with LF line ends and its date masked.
masked_log() { lf_text KORVALIE.log | sed 's/ RUN on: .*/ RUN on: <date>/'; }

# The log matches the golden file.
expect_golden_log() { # golden file name
  masked_log >masked.log
  diff -u "$golden/$1" masked.log >log.diff || {
    cat log.diff
    fail "the log differs from golden/$1"
  }
}
