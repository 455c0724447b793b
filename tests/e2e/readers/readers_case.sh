#!/usr/bin/env bash
# What a reader and a new user meet: texts that stay in their room on the
# pages, stops and dropped objects in the error files, command lines that
# say what is wrong, and the README's counts. One case per run, in a fresh
# directory.
#
#   readers_case.sh CASE KORVALIE QORGEN TOLVEK INSTALL_DIR SOURCE_DIR WORK_DIR
#
#   command_lines      each program with no argument, a wrong option, a
#                      missing ini file and a missing /F input: one ERROR line
#                      naming what was wrong, then the help
#   no_code_on_console input errors in each program's input: no store code on
#                      the console, the notice's code in the log file
#   dr_long_texts      building1 with a 50-character zone name, a
#                      150-character address and a 17-digit multiplier: no
#                      two words overlap and none is drawn below 4.4 pt on any
#                      data-reflection page
#   long_client_name   a long client name stays inside the compliance
#                      report's first page, apart from the other texts
#   no_mprn_stop       building5 (no MPRN) through QORgen: exit 1, the stop in
#                      its error file and counted there and in the listing
#   dropped_door       a door on an underground wall: a warning in the error
#                      file naming the door, counted alike in the listing
#   listing_kept       the same door and a HEIGHT warning: the listing keeps
#                      every input line numbered, both warnings shown in both
#                      files, counted
#   edition_stop       a compliance input with another edition stamp: the stop
#                      in TOLVEK's error file, counted
#   rrn_pages          /X with a report reference number: no two words overlap
#                      on the advisory report's first page; an RRN of another
#                      form is refused with a message
#   folder_sizes       the README's counts: no folder holds more than 40
#                      entries, and the activity library's 17 ids
set -u
case_name=$1
korvalie=$2
qorgen=$3
tolvek=$4
install=$5
source_dir=$6
dir=$7/readers_$case_name
rm -rf "$dir" && mkdir -p "$dir" && cd "$dir" || exit 1
unset KORVALIE_SETTINGS
checks=$source_dir/tests/e2e/checks

fail() {
  echo "FAIL: $*"
  for f in stdout.txt stderr.txt; do [ -f "$f" ] && { echo "--- $f"; tail -n 20 "$f"; }; done
  exit 1
}
lf() { tr -d '\r' <"$1"; }
has_line() { lf "$1" | grep -qxF -- "$2" || fail "$1 has no line \"$2\""; }
ini() { printf '%s\r\n%s\r\n%s\r\n' "$install/" "$1" "" >"$2"; }
run() { # program ini
  "$1" /I "$2" >stdout.txt 2>stderr.txt
  code=$?
}
# The count line of a listing or error file.
count_of() { # file ERRORS|WARNINGS
  lf "$1" | sed -n "s/^  \*\*\* $2 *\*\*\* Number of [a-z]*: *//p"
}
# Both files of a reading hold the line and the same counts, `errors` and `warnings`.
expect_listed() { # base line errors warnings
  for f in "$1.err" "$1.bdl"; do
    lf "$f" | grep -qF -- "$2" || fail "$f has no \"$2\""
    [ "$(count_of "$f" ERRORS)" = "$3" ] || fail "$f counts $(count_of "$f" ERRORS) errors, not $3"
    [ "$(count_of "$f" WARNINGS)" = "$4" ] || fail "$f counts $(count_of "$f" WARNINGS) warnings, not $4"
  done
}
# An engine run of an example changed by sed expressions, into house.inp.
engine_run() { # example sed-expressions...
  local example=$1
  shift
  sed "$@" "$source_dir/examples/$example.inp" >house.inp
  ini house.inp KORVALIE.ini
  run "$korvalie" KORVALIE.ini
}
# Words of a PDF's pages (pdftotext -bbox) checked for overlaps and for a
# height below the least.
# The certificate program's slanted overlay is left out.
check_words() { # pdf least-height [first-page last-page]
  local pages=()
  [ $# -ge 4 ] && pages=(-f "$3" -l "$4")
  pdftotext "${pages[@]}" -bbox "$1" "$1.html" || fail "no text in $1"
  python3 "$checks/dr_overlap_check.py" "$1.html" --least-height "$2" \
    --ignore-within "ONLY FOR ILLUSTRATION" >"$1.found" || fail "$1: $(head -n 5 "$1.found")"
}

case $case_name in
command_lines)
  # Each program in an empty folder: no installation beside it.
  for program in "$korvalie" "$qorgen" "$tolvek"; do
    name=${program##*/}
    for form in none wrong_option missing_ini missing_input; do
      case $form in
      none) args=() want="no option and no file" ;;
      wrong_option) args=(/Z x.inp) want='"/Z" is not an option' ;;
      missing_ini) args=(/I nothere.ini) want='"nothere.ini"' ;;
      missing_input) args=(/F nothere.inp) want='"nothere.inp"' ;;
      esac
      "$program" "${args[@]}" >stdout.txt 2>stderr.txt
      code=$?
      [ "$code" -eq 1 ] || fail "$name $form: exit code $code"
      cat stdout.txt stderr.txt | tr -d '\r' >all.txt
      [ "$(grep -c 'ERROR' all.txt)" -eq 1 ] || fail "$name $form: not one ERROR line: $(grep ERROR all.txt)"
      line=$(grep -n '^ERROR: ' all.txt | cut -d: -f1)
      [ -n "$line" ] || fail "$name $form: the ERROR line does not begin with ERROR:"
      sed -n "${line}p" all.txt | grep -qF -- "$want" || fail "$name $form: the line does not name $want"
      grep -q "Could not open\|Settings file" all.txt && fail "$name $form: a second stop"
      # The help follows the line, but where the input is named after a good option.
      if [ $form != missing_input ]; then
        tail -n +"$line" all.txt | grep -q "^$name /?|/F|/I" || fail "$name $form: no help after the line"
      fi
    done
  done
  ;;
no_code_on_console)
  # An unknown keyword in each program's input.
  engine_run building1 -e '0,/^   AREA = 250$/s//   AREA = 250\n   COLOUR = RED/'
  [ "$code" -eq 1 ] || fail "the engine: exit code $code"
  grep -q "RUVO_" stdout.txt stderr.txt && fail "the engine shows a store code"
  grep -q "house.inp has got errors" stdout.txt || fail "the engine does not say the input has errors"
  lf KORVALIE.log | grep -qxF "RUVO_b02. 2001" || fail "the log lacks the notice's code"
  engine_run building1 -e 's/^\( *BR-TYPE *= *\).*/\1NEW-BUILDING/'
  [ "$code" -eq 0 ] || fail "the engine's run: exit code $code"
  for pair in "$qorgen:house_qor:QORgen" "$tolvek:house_tolvek:TOLVEK"; do
    IFS=: read -r program base name <<<"$pair"
    sed '0,/^\( *\)\.\.\r\?$/s//\1COLOUR = RED\r\n&/' "$base.inp" >bad.inp
    cp "${base}_inpkey.txt" bad_inpkey.txt
    ini bad.inp "$name.ini"
    run "$program" "$name.ini"
    [ "$code" -eq 1 ] || fail "$name: exit code $code"
    grep -q "RUVO_" stdout.txt stderr.txt && fail "$name shows a store code"
    grep -q "bad.inp has got errors" stdout.txt || fail "$name does not say the input has errors"
  done
  ;;
dr_long_texts)
  zone=$(printf 'Ground floor open plan office and reception area %s' X | cut -c1-50)
  [ ${#zone} -eq 50 ] || fail "the fixture's zone name is not 50 characters"
  address=$(printf 'Unit %03d Long Industrial Estate Road, ' $(seq 1 5) | cut -c1-150)
  [ ${#address} -eq 150 ] || fail "the fixture's address is not 150 characters"
  engine_run building1 -e "s/\"Ground floor office\"/\"$zone\"/g" \
    -e "s/^\( *B-ADDRESS-0 *= *\).*/\1\"$address\"/" \
    -e '0,/^   MULTIPLIER = 4$/s//   MULTIPLIER = 1.0000000000000001/' \
    -e 's/^\( *BR-TYPE *= *\).*/\1NEW-BUILDING/'
  [ "$code" -eq 0 ] || fail "the engine: exit code $code"
  check_words house_dr.pdf 4.4
  # The page shows the zone's name, whole, and the address as far as its room allows.
  grep -qF "reception" house_dr.pdf.html || fail "the zone name is not shown"
  ;;
long_client_name)
  client="The Long Named Property Holding and Facilities Management Company of Ireland Limited"
  engine_run building1 -e "s/^\( *O-NAME *= *\).*/\1\"$client\"/" \
    -e 's/^\( *BR-TYPE *= *\).*/\1NEW-BUILDING/' -e 's/^\( *EPC-TYPE *= *\).*/\1NONE/'
  [ "$code" -eq 0 ] || fail "the engine: exit code $code"
  ini house_tolvek.inp TOLVEK.ini
  run "$tolvek" TOLVEK.ini
  [ "$code" -eq 0 ] || fail "TOLVEK: exit code $code"
  check_words house_tolvek.pdf 4.4 1 1
  python3 - house_tolvek.pdf.html <<'EOF' || fail "a word passes the first page's edge"
import re, sys
text = open(sys.argv[1], encoding="utf-8", errors="replace").read()
page = text.split("<page ")[1]
width = float(re.search(r'width="([0-9.]+)"', page).group(1))
words = re.findall(r'<word xMin="([-0-9.]+)" yMin="[-0-9.]+" xMax="([-0-9.]+)"', page)
bad = [w for w in words if float(w[1]) > width - 20]
print(bad[:5])
sys.exit(1 if bad or not words else 0)
EOF
  grep -qF ">Long<" house_tolvek.pdf.html || fail "the client name is not on the page"
  ;;
no_mprn_stop)
  engine_run building5 -e 's/^\( *EPC-TYPE *= *\).*/\1CERTIFICATE/'
  [ -f house_qor.inp ] || fail "the engine wrote no certificate input (exit code $code)"
  ini house_qor.inp QORgen.ini
  run "$qorgen" QORgen.ini
  [ "$code" -eq 1 ] || fail "QORgen: exit code $code"
  has_line stdout.txt "ERROR: MPRN is missing"
  expect_listed house_qor "ERROR: MPRN is missing" 1 "$(count_of house_qor.err WARNINGS)"
  lf house_qor.err | grep -qF "MPRN of GENERAL holds no meter point number" ||
    fail "the error file does not say what an MPRN is"
  ;;
dropped_door)
  engine_run building1 -e '/^"Slab edge" = WALL-TM-BRIDGE/i "Cellar hatch" = DOOR\n   CONSTRUCTION = "Entrance door"\n   TYPE = Personnel Doors\n   AREA = 1\n   ..'
  [ "$code" -eq 0 ] || fail "the engine: exit code $code"
  warning="WARNING: Attempt to add DOOR Cellar hatch to non-external envelope Ground floor slab"
  grep -qF "$warning" stdout.txt || fail "no warning on the console"
  expect_listed house "$warning: it is left out of the calculation" 0 1
  ;;
listing_kept)
  engine_run building1 -e '/^"Slab edge" = WALL-TM-BRIDGE/i "Cellar hatch" = DOOR\n   CONSTRUCTION = "Entrance door"\n   TYPE = Personnel Doors\n   AREA = 1\n   ..' \
    -e '0,/^   HEIGHT = 3.2$/s//   HEIGHT = 30/'
  [ "$code" -eq 0 ] || fail "the engine: exit code $code"
  lines=$(wc -l <house.inp)
  # Every input line, numbered in order, with its text as read or its finding.
  python3 - house.inp house.bdl "$lines" <<'EOF2' || fail "the listing does not keep the input"
import sys
inp = open(sys.argv[1], encoding="latin-1").read().replace("\r", "").split("\n")[:-1]
bdl = open(sys.argv[2], encoding="latin-1", newline="").read().split("\r\n")
n = int(sys.argv[3])
width = len(str(n))
for j, raw in enumerate(inp, 1):
    head = "   [" + str(j).rjust(width) + "]  "
    line = bdl[j - 1]
    if line != head + raw and not (line.startswith(head + "**  WARN  ") and line.endswith(raw)):
        print("line", j, repr(line)); sys.exit(1)
sys.exit(0 if bdl[n:n + 3] == ["", "", ""] else 1)
EOF2
  height="**  WARN  1  ** : (Other warnings):    HEIGHT = 30"
  door="WARNING: Attempt to add DOOR Cellar hatch to non-external envelope Ground floor slab: it is left out of the calculation"
  for f in house.err house.bdl; do
    lf "$f" | grep -qF -- "$height" || fail "$f does not show the HEIGHT warning"
  done
  expect_listed house "$door" 0 2
  # The error file: the one marked line, then the store finding.
  [ "$(lf house.err | grep -c '^ \* \[')" -eq 1 ] || fail "house.err does not hold one marked line"
  ;;
edition_stop)
  engine_run building1 -e 's/^\( *BR-TYPE *= *\).*/\1NEW-BUILDING/' -e 's/^\( *EPC-TYPE *= *\).*/\1NONE/'
  [ "$code" -eq 0 ] || fail "the engine: exit code $code"
  # The stamp of the default values the engine calculated with, changed.
  grep -q '^ *CHECK-DEFAULTS *= *' house_tolvek.inp || fail "no edition stamp in the compliance input"
  sed -i 's/^\( *CHECK-DEFAULTS *= *\).*/\1"0000"\r/' house_tolvek.inp
  ini house_tolvek.inp TOLVEK.ini
  run "$tolvek" TOLVEK.ini
  [ "$code" -eq 1 ] || fail "TOLVEK: exit code $code"
  stop=$(lf stdout.txt | grep '^ERROR' | tail -n 1)
  [ -n "$stop" ] || fail "no ERROR line on the console"
  expect_listed house_tolvek "$stop" 1 "$(count_of house_tolvek.err WARNINGS)"
  ;;
rrn_pages)
  engine_run building1 -e ''
  [ "$code" -eq 0 ] || fail "the engine: exit code $code"
  ini house_qor.inp QORgen.ini
  run "$qorgen" QORgen.ini
  [ "$code" -eq 0 ] || fail "QORgen: exit code $code"
  message=$(ls -- *.xml | head -n 1)
  [ -n "$message" ] || fail "no register message"
  # A report number is printed as typed, marks and quotes too; only one the
  # pages cannot draw (a control byte, wider than its place) is refused.
  for form in good short letters marks control long; do
    rm -rf "$form" && mkdir "$form" && cp -- "$message" "$form/message.xml"
    for part in LUMBALib csv settings.ini; do ln -s "$install/$part" "$form/"; done
    case $form in
    good) rrn=1111-2222-3333-4444-5555 ;;
    short) rrn=1111-2222-3333-4444 ;;
    letters) rrn=1111-2222-3333-4444-555X ;;
    marks) rrn='A&B <c> "d"' ;;
    control) rrn=$'1111-2222\x01-3333' ;;
    long) rrn=1111-2222-3333-4444-5555-6666-7777-8888 ;;
    esac
    (cd "$form" && "$qorgen" /X message.xml "$rrn" >stdout.txt 2>stderr.txt)
    code=$?
    case $form in
    good | short | letters | marks)
      [ "$code" -eq 0 ] || fail "/X $rrn: exit code $code"
      for pdf in "$form/message[adv].pdf" "$form/message[qor].pdf"; do
        qpdf --check "$pdf" >/dev/null 2>&1 || fail "$pdf fails qpdf --check"
      done
      grep -qF "QOR Number: $rrn" <(pdftotext -l 1 "$form/message[adv].pdf" -) ||
        fail "the advisory report shows no report number $rrn"
      grep -qxF -- "$rrn" <(pdftotext "$form/message[qor].pdf" -) ||
        fail "the certificate shows no report number $rrn"
      # The footer of every page of the advisory report.
      pages=$(pdfinfo "$form/message[adv].pdf" | awk '/^Pages:/ { print $2 }')
      [ "$(pdftotext "$form/message[adv].pdf" - | tr -d '\f' | grep -cxF -- "QOR: $rrn")" -eq "$pages" ] ||
        fail "not every page of the advisory report shows QOR: $rrn"
      check_words "$form/message[adv].pdf" 4.4 1 1
      ;;
    *)
      [ "$code" -eq 1 ] || fail "/X $form: exit code $code"
      grep -qF "ERROR: The RRN given cannot be printed on the reports: " "$form/stdout.txt" ||
        fail "/X $form: no message saying why the number is refused"
      [ ! -e "$form/message.inp" ] || fail "/X $form wrote an input"
      ;;
    esac
  done
  ;;
folder_sizes)
  # Every folder of the sources, its files and folders counted together.
  cd "$source_dir" || exit 1
  git ls-files >/dev/null 2>&1 || { echo "PASS: $case_name (no git tree)"; exit 0; }
  git ls-files | awk -F/ '{
      for (i = 1; i <= NF; i++) {
        parent = i == 1 ? "." : prefix
        entry[parent SUBSEP $i] = 1
        prefix = i == 1 ? $1 : prefix "/" $i
      }
    } END { for (k in entry) { split(k, p, SUBSEP); n[p[1]]++ }
      for (d in n) if (n[d] > 40) { print d " holds " n[d]; bad = 1 } exit bad }' >"$dir/big.txt" ||
    fail "$(cat "$dir/big.txt")"
  # The README's activity ids: one readable source for each, 1 to 17.
  for id in $(seq 1 17); do
    ls data/activity/"$(printf '%02d' "$id")"-*.txt >/dev/null 2>&1 || fail "no activity $id"
  done
  [ "$(ls data/activity/*.txt | wc -l)" -eq 17 ] || fail "not 17 activities as the README says"
  grep -q "17 care bedroom" README.md || fail "the README's activity list changed: change this test too"
  ;;
*)
  fail "no case $case_name"
  ;;
esac
echo "PASS: $case_name"
