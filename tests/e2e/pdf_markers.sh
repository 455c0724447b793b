#!/usr/bin/env bash
# No page of a PDF that the three programs write shows a marker value
# (-5555, -6666 or -1111). The case runs every example and the fixture
# building through the engine's certificate and compliance runs and the two
# other programs, then reads with pdftotext every PDF of its own runs: only
# what it made, never what another case may still be writing.
#
#   pdf_markers.sh KORVALIE QORGEN TOLVEK INSTALL_DIR SOURCE_DIR WORK_DIR CHECKED
#
# CHECKED lists the programs whose PDFs must be free of markers, among
# "engine", "certificate" and "compliance", separated by commas; a marker in
# another program's PDF is listed as pending and does not fail the case.
set -u
korvalie=$1 qorgen=$2 tolvek=$3 install=$4 source_dir=$5 work=$6 checked=$7
dir=$work/pdf_markers
rm -rf "$dir" && mkdir -p "$dir" || exit 1
unset KORVALIE_SETTINGS
fail() { echo "FAIL: $*"; exit 1; }

buildings=("$source_dir"/examples/building*.inp "$source_dir"/tests/fixtures/htmdr/office.inp)

# One building in a run of its own: the engine with the run codes given, then
# the program that reads the hand-off file it wrote. Only the engine's exit
# code is checked here; the other programs have cases of their own.
chain() { # input epc_type br_type
  local name run
  name=$(basename "$1" .inp)
  run=$dir/${name}_$2_$3
  mkdir -p "$run" && cd "$run" || exit 1
  tr -d '\r' <"$1" | sed -e "s/^\( *EPC-TYPE *= *\).*/\1$2/" -e "s/^\( *BR-TYPE *= *\).*/\1$3/" \
    -e "s/^\(\".*\" = GENERAL\)$/\1\n   HTML-DR-REPORTS = YES/" >"$name.inp"
  printf '%s\r\n%s\r\n%s\r\n' "$install/" "$name.inp" "" >KORVALIE.ini
  "$korvalie" /I KORVALIE.ini >engine.txt 2>&1 || fail "the engine ended with $? on $name ($2, $3)"
  if [ -f "${name}_qor.inp" ]; then
    printf '%s\r\n%s\r\n%s\r\n' "$install/" "${name}_qor.inp" "" >QORgen.ini
    "$qorgen" /I QORgen.ini >qorgen.txt 2>&1
  fi
  if [ -f "${name}_tolvek.inp" ]; then
    printf '%s\r\n%s\r\n%s\r\n' "$install/" "${name}_tolvek.inp" "" >TOLVEK.ini
    "$tolvek" /I TOLVEK.ini >tolvek.txt 2>&1
  fi
}

for building in "${buildings[@]}"; do
  chain "$building" CERTIFICATE NONE
  chain "$building" NONE NEW-BUILDING
done
cd "$dir" || exit 1

# The program that writes a PDF, by its name.
program_of() { # pdf
  case $1 in
  *_korval.pdf | *_dr.pdf) echo engine ;;
  *"[qor].pdf" | *"[adv].pdf" | *"[sadv].pdf") echo certificate ;;
  *) echo compliance ;;
  esac
}

declare -A count
count=([engine]=0 [certificate]=0 [compliance]=0)
failures=0
while IFS= read -r -d '' pdf; do
  head -c 5 "$pdf" | grep -q '^%PDF-' || continue # a stand-in of a failed-save case
  program=$(program_of "$pdf")
  count[$program]=$((count[$program] + 1))
  pdftotext -layout "$pdf" text.txt 2>/dev/null || { echo "FAIL: pdftotext cannot read $pdf"; failures=$((failures + 1)); continue; }
  found=$(grep -nE -- '(^|[^0-9.])-(5555|6666|1111)([^0-9]|$)' text.txt | head -n 3)
  [ -z "$found" ] && continue
  if [[ ",$checked," == *",$program,"* ]]; then
    echo "FAIL: $pdf shows a marker:"
    failures=$((failures + 1))
  else
    echo "PENDING ($program): $pdf shows a marker:"
  fi
  echo "$found" | sed 's/^/    /'
done < <(find "$dir" -type f -name '*.pdf' -print0 | sort -z)

for program in engine certificate compliance; do
  [ "${count[$program]}" -gt 0 ] || fail "no PDF of the $program program was read"
  echo "$program: ${count[$program]} PDFs read"
done
[ "$failures" -eq 0 ] || fail "$failures PDFs show a marker"
echo "PASS: pdf_markers"
