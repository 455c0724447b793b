#!/usr/bin/env bash
# The engine's hand-off files and their key files across runs of one
# building in one folder: a run that stops before its calculation after a
# good run (a wrong installation line in the ini file, an input error) leaves
# the earlier pairs byte for byte, which the receivers still take; two runs
# at once leave pairs whose keys match, which the receivers take.
#
#   handoff_pair_case.sh KORVALIE QORGEN TOLVEK INSTALL_DIR SOURCE_DIR WORK_DIR EXAMPLE
set -u
korvalie=$1
qorgen=$2
tolvek=$3
install=$4
source_dir=$5
work=$6
example=$7

dir=$work/handoff_pair
fail() {
  echo "FAIL: $*"
  exit 1
}
rm -rf "$dir" && mkdir -p "$dir" && cd "$dir" || exit 1
unset KORVALIE_SETTINGS
handoff=("${example}_qor.inp" "${example}_qor_inpkey.txt" "${example}_tolvek.inp"
  "${example}_tolvek_inpkey.txt")

sed -e "s/^\( *EPC-TYPE *= *\).*/\1CERTIFICATE/" -e "s/^\( *BR-TYPE *= *\).*/\1NEW-BUILDING/" \
  "$source_dir/examples/$example.inp" >good.inp
printf '%s\r\n%s\r\n%s\r\n' "$install/" "$example.inp" "" >KORVALIE.ini
for receiver in QORgen TOLVEK; do
  suffix=_qor
  [ "$receiver" = TOLVEK ] && suffix=_tolvek
  printf '%s\r\n%s\r\n%s\r\n' "$install/" "$example$suffix.inp" "" >"$receiver.ini"
done

# Both receivers on the hand-off files in the folder; their codes.
receive() {
  "$qorgen" /I QORgen.ini >qorgen.txt 2>&1
  qorgen_code=$?
  "$tolvek" /I TOLVEK.ini >tolvek.txt 2>&1
  tolvek_code=$?
}

cp good.inp "$example.inp"
"$korvalie" /I KORVALIE.ini >good.txt 2>&1 || fail "the good run ended with $?"
for f in "${handoff[@]}"; do [ -f "$f" ] || fail "the good run wrote no $f"; done

md5sum "${handoff[@]}" >earlier.md5

# Stops before the calculation: each leaves the earlier pairs as they were
# and removes none of them.
stopped_run() { # what ini_file
  "$korvalie" /I "$2" >stopped.txt 2>&1
  code=$?
  [ "$code" -eq 1 ] || fail "$1: the run ended with $code"
  md5sum -c --quiet earlier.md5 || fail "$1: the earlier hand-off files changed"
  ! tr -d '\r' <KORVALIE.log | grep -q "Removed the earlier run's file" ||
    fail "$1: the log says an earlier file was removed"
  receive
  [ "$qorgen_code" -eq 0 ] || fail "$1: the certificate program ended with $qorgen_code"
  [ "$tolvek_code" -eq 0 ] || fail "$1: the compliance program ended with $tolvek_code"
}
printf '%s\r\n%s\r\n%s\r\n' "$install/no-such-folder/" "$example.inp" "" >wrong.ini
stopped_run "a wrong installation line" wrong.ini
grep -qF "is not the installation directory" stopped.txt || fail "no word of the wrong line"
sed "s/^\( *EPC-TYPE *= *\).*/\1NO-SUCH-TYPE/" good.inp >"$example.inp"
stopped_run "an input error" KORVALIE.ini

# Two runs of the building at once, three times: each pair is one run's.
cp good.inp "$example.inp"
for round in 1 2 3; do
  "$korvalie" /I KORVALIE.ini >first.txt 2>&1 &
  first=$!
  "$korvalie" /I KORVALIE.ini >second.txt 2>&1
  second_code=$?
  wait "$first"
  first_code=$?
  [ "$first_code" -eq 0 ] && [ "$second_code" -eq 0 ] ||
    fail "round $round: the runs at once ended with $first_code and $second_code"
  receive
  [ "$qorgen_code" -eq 0 ] || { tail -5 qorgen.txt; fail "round $round: the certificate program ended with $qorgen_code"; }
  [ "$tolvek_code" -eq 0 ] || { tail -5 tolvek.txt; fail "round $round: the compliance program ended with $tolvek_code"; }
  [ -z "$(find . -name '.~*')" ] || fail "round $round: temporary files left"
done
echo "PASS: handoff_pair"
