#!/usr/bin/env bash
# A building with 30 recommendations and a 41-character zone name, through
# all three programs: on the supplementary report no recommendation box is
# split over a page, no heading stands alone at a page's foot and no
# two-line statement is parted; on the advisory report every page that goes
# on with a table begins with its heading and header row; and on the
# compliance report the zone's name stays in its column of the fan-power
# table. No two words overlap on any page of the three.
#
#   page_flow_case.sh KORVALIE QORGEN TOLVEK INSTALL_DIR SOURCE_DIR WORK_DIR
set -u
korvalie=$1
qorgen=$2
tolvek=$3
install=$4
source_dir=$5
dir=$6/readers_page_flow
rm -rf "$dir" && mkdir -p "$dir" && cd "$dir" || exit 1
unset KORVALIE_SETTINGS
checks=$source_dir/tests/e2e/checks

fail() {
  echo "FAIL: $*"
  exit 1
}
run() { # program input
  printf '%s\r\n%s\r\n%s\r\n' "$install/" "$2" "" >run.ini
  "$1" /I run.ini >stdout.txt 2>stderr.txt || fail "${1##*/} $2: exit code $?"
}
check_words() { # pdf
  pdftotext -bbox "$1" "$1.html" || fail "no text in $1"
  python3 "$checks/dr_overlap_check.py" "$1.html" --least-height 4.4 \
    --ignore-within "ONLY FOR ILLUSTRATION" >"$1.found" || fail "$1: $(head -n 5 "$1.found")"
}

# building1's ground floor office with its own fans and a name of 41
# characters; 19 recommendations of the assessor with long texts beside the
# engine's 8 and the example's 3.
zone="Ground floor classrooms and resource room"
[ ${#zone} -eq 41 ] || fail "the fixture's zone name is not 41 characters"
sed -e "s/\"Ground floor office\"/\"$zone\"/g" -e 's/^\( *BR-TYPE *= *\).*/\1NEW-BUILDING/' \
  -e "/^\"$zone\" = ZONE/a\\   VENT-ZONE-HVAC = ZONE\n   Q-V-TYPE = Mechanical\n   VENT-SFP = 1.2" \
  "$source_dir/examples/building1.inp" >house.inp
categories=(HEATING COOLING LIGHTING DHW ENVELOPE VENTILATION RENEWABLES OTHER HEATING LIGHTING)
paybacks=(SHORT SHORT SHORT MEDIUM MEDIUM LONG SHORT MEDIUM SHORT SHORT)
for i in $(seq 1 19); do
  printf '"Extra measure %02d" = REC-USER\n   CODE = USER\n   CATEGORY = %s\n' "$i" "${categories[i % 10]}"
  printf '   REC-TEXT = "Measure %02d: review the controls, the timing and the set points of the' "$i"
  printf ' plant serving the rooms of this part of the building with the facilities manager, and'
  printf ' record the changes agreed in the log book kept in the plant room so that the next'
  printf ' assessor can see what was done and when it was done"\n'
  printf '   ENERGY-IMPACT = MEDIUM\n   PAY-BACK = %s\n' "${paybacks[i % 10]}"
  printf '   REC-COMMENT = "Comment %02d: agreed with the owner on the site visit; to be priced' "$i"
  printf ' by the contractor before the next heating season begins"\n   ..\n'
done >>house.inp

run "$korvalie" house.inp
recommendations=$(grep -c '= RECOMMENDATION' house_qor.inp)
[ "$recommendations" -eq 30 ] || fail "$recommendations recommendations, not 30"
run "$qorgen" house_qor.inp
run "$tolvek" house_tolvek.inp

pdftotext -raw "house_qor[sadv].pdf" sadv.txt || fail "no text in the supplementary report"
python3 "$checks/page_flow_check.py" supplementary sadv.txt 30 >sadv.found ||
  fail "the supplementary report: $(head -n 5 sadv.found)"
pdftotext -raw "house_qor[adv].pdf" adv.txt || fail "no text in the advisory report"
python3 "$checks/page_flow_check.py" advisory adv.txt >adv.found ||
  fail "the advisory report: $(head -n 5 adv.found)"
# The fixture makes the tables go on over a page: the other recommendations'
# heading stands on more than one page.
[ "$(tr -d '\f' <adv.txt | grep -cx 'd) Other recommendations')" -ge 2 ] ||
  fail "no table of the advisory report goes on over a page"

# A category's heading goes with its first line, and a two-line statement
# stays whole. The fixture's flow brings the heading "Recommendations for
# OTHER" to the foot of a page, and a variant whose tenth measure (a HEATING
# one) has a comment 13 lines longer brings the pair "The average energy
# efficiency of COOLING ..." / "The average CO2 efficiency of COOLING ..."
# across a page: each heading goes to the next page with what follows.
words=$(printf ' and the works are to be checked again by the assessor on the day%.0s' $(seq 1 13))
sed "s/^\(  REC-COMMENT *= \"Comment 10: agreed.*begins\)\"/\1$words\"/" house_qor.inp >longer.inp
grep -q 'assessor on the day"' longer.inp || fail "no longer comment in the variant"
run "$qorgen" longer.inp
pdftotext -raw "longer[sadv].pdf" longer.txt || fail "no text in the variant's supplementary report"
for pair in "sadv.txt:Recommendations for OTHER" "longer.txt:Recommendations for COOLING"; do
  text=${pair%%:*}
  python3 "$checks/page_flow_check.py" headings "$text" >"$text.found" ||
    fail "$text: $(head -n 5 "$text.found")"
  python3 "$checks/page_flow_check.py" opens "$text" "${pair#*:}" >/dev/null ||
    fail "$text: the fixture no longer brings \"${pair#*:}\" to the foot of a page"
done

for pdf in "house_qor[sadv].pdf" "house_qor[adv].pdf" house_tolvek.pdf "longer[sadv].pdf"; do
  qpdf --check "$pdf" >/dev/null 2>&1 || fail "$pdf fails qpdf --check"
  check_words "$pdf"
done
# The zone's row of the fan-power table: its name whole, ending before the
# rule of the name's column (virtual x 94 + 343, 218.5 points), and its fan
# power in column A.
python3 - house_tolvek.pdf.html "$zone" <<'EOF' || fail "the zone's name leaves its column"
import re, sys
text = open(sys.argv[1], encoding="utf-8", errors="replace").read()
name = sys.argv[2].split()
rows = 0
for page in text.split("<page ")[1:]:
    words = [(float(a), float(b), float(c), w) for a, b, c, w in re.findall(
        r'<word xMin="([-0-9.]+)" yMin="([-0-9.]+)" xMax="([-0-9.]+)" yMax="[-0-9.]+">([^<]*)</word>',
        page)]
    for i in range(len(words) - len(name)):
        if [w[3] for w in words[i:i + len(name)]] != name:
            continue
        after = words[i + len(name)]
        if after[3] != "1.2":
            continue
        rows += 1
        if words[i + len(name) - 1][2] > 218.5 or abs(after[0] - 223.5) > 0.5:
            print(words[i:i + len(name) + 1])
            sys.exit(1)
sys.exit(0 if rows == 1 else 1)
EOF
echo "PASS: page_flow"
