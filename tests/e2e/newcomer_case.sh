#!/usr/bin/env bash
# The messages a new user meets first: input errors named on the console,
# ini lines and a /F input that name nothing, a building without zones, and a
# program given another program's input file. One case per run, in a fresh
# directory.
#
#   newcomer_case.sh CASE KORVALIE QORGEN TOLVEK INSTALL_DIR SOURCE_DIR WORK_DIR
set -u
case_name=$1
korvalie=$2
qorgen=$3
tolvek=$4
install=$5
source_dir=$6
dir=$7/newcomer_$case_name
rm -rf "$dir" && mkdir -p "$dir" && cd "$dir" || exit 1
unset KORVALIE_SETTINGS
definitions=$source_dir/data/csv/korvalie.csv

fail() {
  echo "FAIL: $*"
  for f in stdout.txt stderr.txt; do [ -f "$f" ] && { echo "--- $f"; tail -n 20 "$f"; }; done
  exit 1
}
has_line() { grep -qxF -- "$2" "$1" || fail "$1 has no line \"$2\""; }
ini() { printf '%s\r\n%s\r\n%s\r\n' "$install/" "$1" "" >"$2"; }
run() { # program ini
  "$1" /I "$2" >stdout.txt 2>stderr.txt
  code=$?
}
# A number as the programs write it: %g with an exponent of three digits.
number() { printf '%g' "$1" | sed -E 's/e([+-])([0-9][0-9])$/e\10\2/'; }
# The error limits and the code words of a keyword of a class, from the definitions.
limits() { # class keyword
  awk -F, -v c="$1" -v k="$2" '$1 == "C" { cls = $4 } cls == c && $1 == "K" && $4 == k { print $7, $8; exit }' "$definitions"
}
words() { # class keyword
  awk -F, -v c="$1" -v k="$2" '
    $1 == "C" { cls = $4 } $1 == "K" { on = cls == c && $4 == k; next }
    on && $1 == "W" { out = out (out == "" ? "" : ", ") $4 } END { print out }' "$definitions"
}
# The certificate input of the example, from the engine's certificate run.
certificate_input() {
  cp "$source_dir/examples/building1.inp" .
  ini building1.inp KORVALIE.ini
  run "$korvalie" KORVALIE.ini
  [ "$code" -eq 0 ] && [ -f building1_qor.inp ] || fail "the engine wrote no certificate input"
}

case $case_name in
input_findings)
  # An unknown keyword and a value out of range in the first zone, an unknown
  # code word in GENERAL.
  sed -e '0,/^   AREA = 250$/s//   AREA = -5\n   COLOUR = RED/' \
    -e 's/^\( *B-TYPE *= *\).*/\1OFFICE-BLOCK/' "$source_dir/examples/building1.inp" >house.inp
  ini house.inp KORVALIE.ini
  run "$korvalie" KORVALIE.ini
  [ "$code" -eq 1 ] || fail "exit code $code"
  tr -d '\r' <stdout.txt >out.txt
  # The notice, its store code in the log file only, then the count and the
  # findings in file order.
  grep -q "RUVO_" out.txt && fail "the console shows the store's code"
  tr -d '\r' <KORVALIE.log | grep -qxF "RUVO_b02. 2001" || fail "the log lacks the notice's code"
  has_line out.txt "house.inp has got errors."
  has_line out.txt "Please, see house.bdl or house.err to check and correct them..."
  has_line out.txt "Number of errors: 3"
  has_line out.txt "As house.err gives them:"
  width=$(wc -l <house.inp | tr -d ' ' | awk '{ print length($1) }')
  field() { printf ' * [%*d]  ' "$width" "$(grep -n -m 1 -- "$1" house.inp | cut -d: -f1)"; }
  read -r low high < <(limits ZONE AREA)
  has_line out.txt "$(field '^ *B-TYPE = OFFICE-BLOCK$')*** ERROR 1 *** : (Code unknown):    B-TYPE = OFFICE-BLOCK"
  has_line out.txt "           \"OFFICE-BLOCK\" is not a code word of B-TYPE of class GENERAL; allowed: $(words GENERAL B-TYPE)"
  has_line out.txt "$(field '^   AREA = -5$')*** ERROR 2 *** : (Keyword out of range):    AREA = -5"
  has_line out.txt "           AREA of class ZONE must be from $(number "$low") to $(number "$high")"
  has_line out.txt "$(field '^   COLOUR = RED$')*** ERROR 3 *** : (Keyword unknown):    COLOUR = RED"
  has_line out.txt "           COLOUR is not a keyword of class ZONE"
  # The run log holds the same.
  tr -d '\r' <KORVALIE.log | grep -qxF "Number of errors: 3" || fail "the log lacks the count"
  ;;
no_zone)
  # Building1 without its zones and everything they carry.
  awk '/^[^ $].*= [A-Z_-]+ *$/ { skip = $NF ~ /^(ZONE|WALL|WINDOW|DOOR|[A-Z]+-TM-BRIDGE|FAN|SOLAR-COLLECTOR)$/ } !skip' \
    "$source_dir/examples/building1.inp" >house.inp
  grep -q '= ZONE$' house.inp && fail "the fixture keeps a zone"
  ini house.inp KORVALIE.ini
  run "$korvalie" KORVALIE.ini
  [ "$code" -eq 1 ] || fail "exit code $code"
  has_line stdout.txt "ERROR: The building has no zone: house.inp holds no ZONE object. Every zone follows the HVAC-SYSTEM that serves it."
  grep -q 'shell with assumed services' stdout.txt && fail "the stop speaks of shells"
  ;;
ini_wrong_lines)
  # Each line names nothing: the program says which line and what it holds,
  # then stops there, with no later stop over a file it cannot open.
  printf 'nowhere/\r\nmissing.inp\r\nnodir/\r\n' >wrong.ini
  for program in "$korvalie" "$qorgen" "$tolvek"; do
    run "$program" wrong.ini
    [ "$code" -eq 1 ] || fail "${program##*/}: exit code $code"
    grep -q '^ERROR: Line 1 of wrong.ini, "nowhere/", is not the installation directory: nowhere/LUMBALib/[A-Za-z]*library[A-Za-z]*\.lib is not there\. Line 1 names the folder that holds LUMBALib and csv, ending in "/"\.$' stdout.txt ||
      fail "${program##*/}: no message on line 1"
    has_line stdout.txt 'ERROR: Line 2 of wrong.ini names the input file "missing.inp", which is not there.'
    has_line stdout.txt 'ERROR: Line 3 of wrong.ini, the log directory "nodir/", is not a directory. It names a folder, ending in "/".'
    [ ! -s stderr.txt ] || fail "${program##*/}: a later stop: $(cat stderr.txt)"
    [ "$(grep -c ERROR stdout.txt)" -eq 3 ] || fail "${program##*/}: not the three lines alone"
  done
  ;;
qorgen_on_engine_input)
  # The certificate program given the engine's input: it stops before any
  # listing, and the engine's listing and error file stay as they were.
  certificate_input
  cp building1.bdl engine.bdl && cp building1.err engine.err
  ini building1.inp QORgen.ini
  run "$qorgen" QORgen.ini
  [ "$code" -eq 1 ] || fail "exit code $code"
  tr -d '\r' <stdout.txt >out.txt
  grep -qxF 'ERROR: building1.inp is not a certificate input file: its object "Example office" = GENERAL makes it an input of the calculation engine KORVALIE.' out.txt &&
    fail "a GENERAL object shows no program"
  grep -qE '^ERROR: building1.inp is not a certificate input file: its object ".*" = [A-Z-]+ makes it an input of the calculation engine KORVALIE\.$' out.txt ||
    fail "no message naming the engine"
  has_line out.txt 'QORgen reads the certificate input file "_qor.inp" that the engine writes in a certificate run (EPC-TYPE CERTIFICATE). Nothing was read and no listing was written.'
  cmp -s building1.bdl engine.bdl || fail "the engine's listing was changed"
  cmp -s building1.err engine.err || fail "the engine's error file was changed"
  # Nor is the compliance program's own input taken.
  ini building1_qor.inp TOLVEK.ini
  cp building1_qor.inp before.inp
  run "$tolvek" TOLVEK.ini
  [ "$code" -eq 1 ] || fail "TOLVEK: exit code $code"
  tr -d '\r' <stdout.txt | grep -qE '^ERROR: building1_qor.inp is not a compliance input file: its object ".*" = (QOR|RECOMMENDATION) makes it an input of the certificate program QORgen\.$' ||
    fail "TOLVEK: no message naming the certificate program"
  [ ! -e building1_qor.bdl ] && [ ! -e building1_qor.err ] || fail "TOLVEK wrote a listing"
  # The engine's own certificate input still runs.
  ini building1_qor.inp QORgen.ini
  run "$qorgen" QORgen.ini
  [ "$code" -eq 0 ] || fail "QORgen on its own input: exit code $code"
  ;;
engine_on_handoff)
  # Every file of the folder with its digest, but the console captures, the
  # engine's ini and its run log.
  snapshot() {
    find . -type f ! -name stdout.txt ! -name stderr.txt ! -name out.txt ! -name engine.ini \
      ! -name KORVALIE.log -exec md5sum {} + | sort
  }
  # The engine given the two hand-off files where their programs listed them:
  # it stops before it writes anything but its log, and names the program that
  # reads each.
  sed 's/^\( *BR-TYPE *= *\).*/\1NEW-BUILDING/' "$source_dir/examples/building1.inp" >building1.inp
  ini building1.inp KORVALIE.ini
  run "$korvalie" KORVALIE.ini
  [ "$code" -eq 0 ] && [ -f building1_qor.inp ] && [ -f building1_tolvek.inp ] ||
    fail "the engine wrote no hand-off files"
  ini building1_qor.inp QORgen.ini
  run "$qorgen" QORgen.ini
  [ "$code" -eq 0 ] || fail "QORgen: exit code $code"
  ini building1_tolvek.inp TOLVEK.ini
  run "$tolvek" TOLVEK.ini
  [ "$code" -eq 0 ] || fail "TOLVEK: exit code $code"
  for pair in "qor:certificate program QORgen:QOR|RECOMMENDATION" \
    "tolvek:compliance program TOLVEK:CHECK[0-9]+(-[A-Z]+)?"; do
    IFS=: read -r suffix program classes <<<"$pair"
    input=building1_$suffix.inp
    [ -f "building1_$suffix.bdl" ] && [ -f "building1_$suffix.err" ] || fail "no listing of $input"
    before=$(snapshot)
    for form in I F; do
      if [ $form = I ]; then
        ini "$input" engine.ini
        "$korvalie" /I engine.ini >stdout.txt 2>stderr.txt
      else
        "$korvalie" /F "$input" >stdout.txt 2>stderr.txt
      fi
      code=$?
      [ "$code" -eq 1 ] || fail "/$form $input: exit code $code"
      tr -d '\r' <stdout.txt >out.txt
      grep -qE "^ERROR: $input is not a building input file: its object \".*\" = ($classes) makes it an input of the $program\.\$" out.txt ||
        fail "/$form $input: no message naming the $program"
      has_line out.txt 'KORVALIE reads the building input file from which it writes "_qor.inp" for QORgen and "_tolvek.inp" for TOLVEK. Nothing was read and only the run log was written.'
      tr -d '\r' <KORVALIE.log | grep -qF "ERROR: $input is not a building input file" ||
        fail "/$form $input: the run log does not hold the stop"
      # Every file as it was, the program's listing and error file included.
      [ "$(snapshot)" = "$before" ] || fail "/$form $input: a file was written or changed"
    done
  done
  ;;
missing_input)
  # An input named after /F that is not there: each program says so, as the
  # ini form does for its line 2, and stops there.
  for part in LUMBALib csv settings.ini; do ln -s "$install/$part" .; done
  for program in "$korvalie" "$qorgen" "$tolvek"; do
    "$program" /F nothere.inp >stdout.txt 2>stderr.txt
    code=$?
    [ "$code" -eq 1 ] || fail "${program##*/}: exit code $code"
    has_line stdout.txt 'ERROR: /F names the input file "nothere.inp", which is not there.'
    [ ! -s stderr.txt ] || fail "${program##*/}: a later stop: $(cat stderr.txt)"
    [ "$(grep -c ERROR stdout.txt)" -eq 1 ] || fail "${program##*/}: more than the one line"
  done
  ;;
*)
  fail "no case $case_name"
  ;;
esac
echo "PASS: $case_name"
