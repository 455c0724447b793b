#!/usr/bin/env bash
# An example building through all three programs: the engine's certificate
# run and the certificate program, the engine's compliance run and the
# compliance program, with what must hold across the chain. An example
# without the assessor's register number is refused by the certificate
# program. Every failed check is listed before the case ends.
#
#   example_chain.sh KORVALIE QORGEN TOLVEK INSTALL_DIR SOURCE_DIR WORK_DIR EXAMPLE
source "$(dirname "$0")/chain_lib.sh" example_chain "$1" "$2" "$4" "$5" "$6" "$7"
qorgen=$program
tolvek=$3
failures=0
bad() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

lf() { tr -d '\r' <"$1"; }
# The value of a keyword in a hand-off file, quotes taken off.
keyword() { lf "$1" | sed -n "s|^ *$2 *= *||p" | head -n 1 | sed 's/^"\(.*\)"$/\1/'; }
# The text of the first element of that name in the register message.
element() { grep -o "<$2>[^<]*</$2>" "$1" | head -n 1 | sed "s/<[^>]*>//g"; }
# Two numbers equal to the decimals of the second: 223.872 against 224 or 223.87.
# The input holds six significant digits of the program's own value, so one
# that stands half-way (141.445) may be rounded either way.
same_rounded() {
  awk -v a="$1" -v b="$2" 'BEGIN {
    d = index(b, ".") ? length(b) - index(b, ".") : 0
    diff = a - b; if (diff < 0) diff = -diff
    exit !(b != "" && diff <= 0.5 * 10 ^ -d + 1e-9) }'
}
# The band of a rating, from the band limits of the rating scale.
band_of() {
  awk -v r="$1" 'BEGIN {
    split("0.17 0.34 0.5 0.67 0.84 1 1.17 1.34 1.5 1.75 2 2.25 2.5 3", up, " ")
    split("A1 A2 A3 B1 B2 B3 C1 C2 C3 D1 D2 E1 E2 F", name, " ")
    for (i = 1; i <= 14; i++) if (r < up[i]) { print name[i]; exit }
    print "G" }'
}
# The engine ended with "Done!" and an error file without errors.
engine_done() {
  grep -q '^Done!' engine.txt || bad "$1: the engine did not end with Done!"
  lf "$2" | grep -q 'Number of errors: *0$' || bad "$1: $2 holds errors"
}
# (4) No marker or non-number on a page of a report.
no_markers() {
  local f text
  for f in "$@"; do
    [ -f "$f" ] || continue
    case $f in
    *.pdf) text=$(pdftotext -layout "$f" - 2>/dev/null) ;;
    *) text=$(cat "$f") ;;
    esac
    grep -Ewo -- '-5555|-6666|-1111|-?(NaN|nan|inf|INF|Inf)' <<<"$text" | sort -u | tr '\n' ' ' >found.txt
    [ -s found.txt ] && bad "(4) $f shows $(cat found.txt)"
  done
}
# (4) No cell of a ".sim" result file holds the missing-value marker (a zone
# without floor area included).
no_sim_markers() {
  local f
  for f in ./*.sim; do
    [ -f "$f" ] || continue
    lf "$f" | grep -nE -- '(^|,)-5555(,|$)' | head -n 2 | tr '\n' ' ' >found.txt
    [ -s found.txt ] && bad "(4) $f holds -5555: $(cat found.txt)"
  done
}
# (5) Percentages that must add up to 100, each rounded to DECIMALS; a
# single share (the others too small to be labelled) proves nothing.
adds_to_100() { # what decimals values...
  local what=$1 decimals=$2
  shift 2
  awk -v what="$what" -v d="$decimals" 'BEGIN {
    for (i = 1; i < ARGC; i++) sum += ARGV[i]
    n = ARGC - 1; tol = n * 0.5 * 10 ^ -d + 1e-9
    if (n >= 2 && (sum < 100 - tol || sum > 100 + tol)) {
      printf "(5) %s: %d shares add up to %g\n", what, n, sum; exit 1 } }' "$@" >share.txt ||
    bad "$(cat share.txt)"
}

certificate_run
engine_done "certificate run" "$example.err"
# The hotel's hot water, delivered kWh/m2 a year, is a hotel's and not an office's.
if [ "$example" = building6 ]; then
  dhw=$(lf "$example.sim" | awk -F, '/^REPORT- PEPS Project Energy Performance/ { on = 1 }
    on && $1 == "kWh/m2" { print $6; exit }')
  awk -v v="$dhw" 'BEGIN { exit !(v != "" && v + 0 > 10) }' ||
    bad "the hotel's hot water is ${dhw:-not given} kWh/m2 a year, not above 10"
fi
qinp=${example}_qor.inp

if ! grep -q '^ *C-REG-NUMBER-IR *= *"[0-9]' "$example.inp"; then
  # Without the administrative data: the certificate program's message, exit
  # code 1 and no certificate, report, results or message written.
  "$qorgen" /I QORgen.ini >stdout.txt 2>stderr.txt
  code=$?
  [ "$code" -eq 1 ] || bad "exit code $code without the administrative data"
  grep -Eq '^ERROR: (MPRN is missing|at least one MPRN is (missing|not valid)|Energy Assessor Number is not valid)$' \
    <(lf QORgen.log) || bad "the log gives no message on the administrative data"
  # A meter point number not given is said to be missing, not to be changed.
  if ! grep -q '^ *MPRN *=' "$example.inp"; then
    grep -qx 'ERROR: MPRN is missing' <(lf QORgen.log) || bad "the log does not say the MPRN is missing"
    grep -q 'first digit' <(lf QORgen.log) && bad "the log warns of the first digit of an MPRN not given"
  fi
  grep -q '^ERROR: ' stdout.txt || bad "no message on the console"
  shopt -s nullglob
  written=(*.pdf *.xml "${example}_qor.csv")
  shopt -u nullglob
  for f in "${written[@]}"; do
    [ -e "$f" ] || continue
    [[ $f == "${example}_korval.pdf" || $f == "${example}_dr.pdf" ]] || bad "$f written"
  done
else
  certificate_program_run
  # (1) the certificate input is accepted.
  grep -q '^Input file validated? YES, Input file from: KORVALIE' <(lf QORgen.log) ||
    bad "(1) QORgen did not validate $qinp"
  csv=${example}_qor.csv
  shopt -s nullglob
  messages=(*.xml)
  shopt -u nullglob
  [ "${#messages[@]}" -eq 1 ] || fail "${#messages[@]} register messages, expected one"
  message=${messages[0]}
  cert="${example}_qor[qor].pdf"
  sadv="${example}_qor[sadv].pdf"
  for pdf in "$cert" "${example}_qor[adv].pdf" "$sadv"; do expect_sound_encrypted_pdf "$pdf"; done
  # Page breaks come as form feeds before the first line of a page.
  pdftotext -raw "$sadv" - | tr -d '\f' >sadv.txt
  pdftotext -raw "$cert" cert.txt

  # (2) every recommendation of the certificate input once in the
  # supplementary report: its code and the object it applies to, and the
  # assessor's own text.
  lf "$qinp" | awk '
    /= RECOMMENDATION$/ { inrec = 1; code = ""; obj = "Whole building"; next }
    inrec && /^ *CODE *=/ { code = $3 }
    inrec && /^ *REF-OBJECT *=/ { sub(/^ *REF-OBJECT *= */, ""); obj = $0 }
    inrec && /^ *\.\./ { print code "|" obj; inrec = 0 }' | sort >recs_input.txt
  awk '/^Code: / { code = $2 } /^Applicable to: / { sub(/^Applicable to: /, ""); print code "|" $0 }' \
    sadv.txt | sort >recs_sadv.txt
  [ -s recs_input.txt ] || bad "(2) no recommendation in $qinp"
  diff recs_input.txt recs_sadv.txt >recs.diff ||
    bad "(2) the supplementary report's recommendations differ: $(grep '^[<>]' recs.diff | tr '\n' ' ')"
  joined=$(tr '\n' ' ' <sadv.txt | tr -s ' ')
  while IFS= read -r text; do
    n=$(grep -oF -- "$text" <<<"$joined" | wc -l)
    [ "$n" -eq 1 ] || bad "(2) \"$text\" is $n times in the supplementary report"
  done < <(lf "$qinp" | sed -n 's/^ *REC-TEXT *= *"\(.*\)"$/\1/p')

  # (3) rating, band, primary energy and CO2 across the hand-off files,
  # the results CSV, the message, the certificate and the engine's report.
  prim=$(keyword "$qinp" 'KWH-PRIM-ACT/M2')
  prim_not=$(keyword "$qinp" 'KWH-PRIM-NOT/M2')
  co2=$(keyword "$qinp" 'KG-CO2-ACT/M2')
  area=$(keyword "$qinp" 'BUILDING-AREA')
  rating=$(awk -v a="$prim" -v n="$prim_not" 'BEGIN { printf "%.2f", a / n }')
  band=$(band_of "$rating")
  IFS=, read -r _ csv_prim csv_band csv_rating < <(lf "$csv" | grep '^Actual,' | head -n 1)
  IFS=, read -r _ csv_co2 _ < <(lf "$csv" | grep '^Actual,' | sed -n 2p)
  same_rounded "$prim" "$csv_prim" || bad "(3) CSV primary energy $csv_prim, input $prim"
  same_rounded "$co2" "$csv_co2" || bad "(3) CSV CO2 $csv_co2, input $co2"
  [ "$csv_band" = "$band" ] || bad "(3) CSV band $csv_band, expected $band"
  same_rounded "$rating" "$csv_rating" || bad "(3) CSV rating $csv_rating, expected $rating"
  same_rounded "$prim" "$(element "$message" Primary-Energy)" ||
    bad "(3) message primary energy $(element "$message" Primary-Energy), input $prim"
  [ "$(element "$message" QOR-Grade)" = "$band" ] ||
    bad "(3) message band $(element "$message" QOR-Grade), expected $band"
  same_rounded "$rating" "$(element "$message" QOR)" ||
    bad "(3) message rating $(element "$message" QOR), expected $rating"
  same_rounded "$area" "$(element "$message" Floor-Area)" || bad "(3) message floor area"
  cert_text=$(tr '\n' ' ' <cert.txt | tr -s ' ')
  cprim=$(printf '%.0f' "$prim")
  cco2=$(printf '%.0f' "$co2")
  grep -qE "(^| )$cprim kWh/m" <<<"$cert_text" || bad "(3) the certificate lacks $cprim kWh/m2"
  grep -qE "(^| )$cco2 kgCO2" <<<"$cert_text" || bad "(3) the certificate lacks $cco2 kgCO2/m2"
  grep -qE "(^| )$rating( |$)" <<<"$cert_text" || bad "(3) the certificate lacks the rating $rating"
  [ "$(grep -cxF "$band" cert.txt)" -ge 1 ] || bad "(3) the certificate lacks the band $band"
  pdftotext -raw "${example}_korval.pdf" korval.txt
  grep -q "Building area is $(printf '%.0f' "$area") m2" korval.txt ||
    bad "(3) the engine's report gives another floor area than $area"

  # (5) the CO2 shares of the supplementary report's building services.
  mapfile -t shares < <(sed -n 's/^[A-Z-]* accounts for \([0-9.]*\)% of the CO2 emissions$/\1/p' sadv.txt)
  case $example in
  building4)
    # The hot-water share weighs all of a generator's energy with the
    # generator's own fuel, and the CHP share reads the first plant alone:
    # building4's heat-pump generator takes its gas-fired part at the
    # electricity factor, and the second plant's biogas is in no share. So
    # its shares add up to 100 + 100 x (gas x (c_elec - c_gas) - biogas CO2)
    # / CO2, from the building's fuel table.
    expected=$(lf "$example.sim" | awk -F, '
      /^REPORT- Energy consumption by Fuel Type \(kWh\/m2\): PROJECT$/ { on = 1; next }
      /^REPORT- / { on = 0 }
      on && $1 == "SUM" { gas = $2; elec = $11 }
      on && $1 == "KG CO2/m2" { cgas = $2; cbio = $4; celec = $11; all = $14 }
      END { if (gas > 0 && elec > 0 && all > 0)
              printf "%.4f", 100 + 100 * (gas * (celec / elec - cgas / gas) - cbio) / all }')
    [ -n "$expected" ] || bad "(5) no fuel table in $example.sim"
    awk -v e="$expected" '{ s += $1; n++ } END {
      if (n < 2 || s < e - n * 0.05 - 1e-9 || s > e + n * 0.05 + 1e-9) {
        printf "(5) the supplementary report'"'"'s %d CO2 shares add up to %g, not %g\n", n, s, e; exit 1 } }' \
      <(printf '%s\n' "${shares[@]}") >share.txt || bad "$(cat share.txt)" ;;
  *) adds_to_100 "the supplementary report's CO2 shares" 1 "${shares[@]}" ;;
  esac
  # A cooled building's cooling is rated on an efficiency.
  if grep -Eq '^ *COOL-SSEER *= *[1-9]' "$example.inp"; then
    grep -q 'average energy efficiency of COOLING provision is NOT APPLICABLE' sadv.txt &&
      bad "(5) the cooled building's cooling efficiency is NOT APPLICABLE"
  fi

  # (7) elements of the message that the engine gave a value.
  for pair in Project-Name:P-NAME Assessor-Number:C-REG-NUMBER Company-Name:C-EMP-TRAD-NAME \
    Company-Number:C-EMP-TRAD-NUMBER Main-Heating-Fuel:MAIN-FUEL-TYPE \
    Building-Environment:BUILDING-ENVIRONMENT Building-Complexity:NOS-LEVEL Area:BUILDING-AREA \
    Property-Type:B-TYPE Eircode:C-POSTCODE; do
    given=$(keyword "$qinp" "${pair#*:}")
    [ -z "${given// /}" ] && continue
    value=$(element "$message" "${pair%%:*}")
    [ -n "${value// /}" ] || bad "(7) <${pair%%:*}> is empty, the input gives ${pair#*:} \"$given\""
  done
  given=$(lf "$qinp" | sed -n 's/^ *B-ADDRESS-[0-9] *= *"\(..*\)"$/\1/p' | head -n 1)
  if [ -n "$given" ]; then
    grep -qF "$given" <(lf "$csv") || bad "(7) the results CSV lacks the address \"$given\""
  fi
  # The building level is the number the complexity word names.
  level=$(keyword "$qinp" NOS-LEVEL)
  if [ -n "$level" ]; then
    [ "$(element "$message" Building-Level)" = "${level##* }" ] ||
      bad "(7) <Building-Level> is \"$(element "$message" Building-Level)\", NOS-LEVEL \"$level\" names ${level##* }"
  fi
  grep -q "<MPRN>$(keyword "$qinp" MPRN | sed 's/^{ *"\([0-9]*\)".*/\1/')</MPRN>" "$message" ||
    bad "(7) the message lacks the first MPRN"
  # The building environment of the zones' servicing strategies: building3
  # is air-conditioned, the others heated and naturally ventilated.
  case $example in
  building3) environment="Air Conditioning" ;;
  building[1245]) environment="Heating and Natural Ventilation" ;;
  *) environment= ;;
  esac
  if [ -n "$environment" ]; then
    [ "$(keyword "$qinp" BUILDING-ENVIRONMENT)" = "$environment" ] ||
      bad "(7) BUILDING-ENVIRONMENT is \"$(keyword "$qinp" BUILDING-ENVIRONMENT)\", not \"$environment\""
    grep -qxF "Building Environment:,$environment" <(lf "$csv") ||
      bad "(7) the results CSV does not give the building environment \"$environment\""
    [ "$(element "$message" Building-Environment)" = "$environment" ] ||
      bad "(7) <Building-Environment> is \"$(element "$message" Building-Environment)\", not \"$environment\""
  fi

  # (8) "/V" verifies the message; "/X" re-creates an input of the same rating.
  for d in verify extract; do
    rm -rf "$d" && mkdir "$d" && ln -s "$install/LUMBALib" "$install/csv" "$install/settings.ini" "$d/"
    cp "$message" "$d/msg.xml"
  done
  (cd verify && "$qorgen" /V msg.xml >out.txt 2>&1)
  grep -q "  Validation OK..." verify/out.txt || bad "(8) /V did not verify the message"
  (cd extract && "$qorgen" /X msg.xml 1111-2222-3333-4444-5555 >out.txt 2>&1) || bad "(8) /X ended with an error"
  if [ -s extract/msg.csv ]; then
    [ "$(lf extract/msg.csv | grep '^Actual,')" = "$(lf "$csv" | grep '^Actual,')" ] ||
      bad "(8) the re-created input rates otherwise: $(lf extract/msg.csv | grep '^Actual,' | tr '\n' ' ')"
  else
    bad "(8) /X wrote no results CSV"
  fi
  no_markers "$cert" "${example}_qor[adv].pdf" "$sadv"
fi
no_markers "${example}_korval.pdf" "${example}_dr.pdf" ./*.htm
no_sim_markers
# Every zone page of the data reflection names the zone's activity.
zones=$(grep -c '= ZONE$' "$example.inp")
named=$(pdftotext -raw "${example}_dr.pdf" - | tr -d '\f' | grep -c '^Zone name: .* Activity: [^ ].* Multiplier: ')
[ "$named" -eq "$zones" ] || bad "(4) $named of the $zones zone pages of ${example}_dr.pdf name an activity"

# (5) the engine report's end-use pies, with and without equipment.
pdftotext -raw "${example}_korval.pdf" - | grep -Eo '\b(H|C|A|HW|L|E) [0-9]+%' |
  awk '{ sub(/%/, "", $2); if ($1 in seen) { print line; delete seen; line = "" }
         seen[$1] = 1; line = line " " $2 } END { print line }' >pies.txt
[ "$(grep -c . pies.txt)" -eq 2 ] || bad "(5) the engine's report has not its two pies"
while read -r -a pie; do adds_to_100 "an end-use pie of the engine's report" 0 "${pie[@]}"; done <pies.txt

# (6) turning by BUILD-ORIENTATION against turning every wall by hand: the
# example's own turn, or 90 degrees for one not turned.
turn=$(sed -n 's/^ *BUILD-ORIENTATION *= *\([0-9]*\).*/\1/p' "$example.inp")
own_turn=${turn:-0}
[ "$own_turn" -eq 0 ] && turn=90
mkdir -p by_code by_hand
# A GENERAL without the keyword gets it first.
sed -E -e '/^ *BUILD-ORIENTATION *=/d' -e "s/^(\".*\" *= *GENERAL)\$/\1\n   BUILD-ORIENTATION = $turn/" \
  "$example.inp" >by_code/$example.inp
words=(North North-East East South-East South South-West West North-West)
while IFS= read -r line; do
  if [[ $line =~ ^(\ *ORIENTATION\ *=\ *)(.*)$ ]]; then
    for i in "${!words[@]}"; do
      [ "${words[$i]}" = "${BASH_REMATCH[2]}" ] && line=${BASH_REMATCH[1]}${words[$(((i + turn / 45) % 8))]}
    done
  fi
  printf '%s\n' "$line"
done < <(sed -E 's/^( *BUILD-ORIENTATION *= *).*/\10/' "$example.inp") >by_hand/$example.inp
masked() { lf "$1" | sed -E 's/[0-9]{4}-[0-9]{2}-[0-9]{2}|[0-9]{2}:[0-9]{2}:[0-9]{2}|^\$ Created on .*//g'; }
# The certificate run is the run turned by code when the example is turned.
runs=(by_code by_hand)
if [ "$own_turn" -ne 0 ]; then
  runs=(by_hand)
  cp "${example}_sim.csv" "$qinp" by_code/
fi
for d in "${runs[@]}"; do
  ln -s "$install/LUMBALib" "$install/csv" "$install/settings.ini" "$d/"
  (cd "$d" && "$korvalie" /F "$example.inp" >engine.txt 2>&1) || bad "(6) $d: the engine ended with an error"
done
for out in "${example}_sim.csv" "$qinp"; do
  if [ -f "by_code/$out" ] && [ -f "by_hand/$out" ]; then
    diff <(masked "by_code/$out") <(masked "by_hand/$out") >"turn_$out.diff" ||
      bad "(6) turned by $turn degrees, $out differs from the building turned by hand"
  else
    bad "(6) $out missing from a turned run"
  fi
done

# The compliance run and the compliance program.
mkdir compliance && cd compliance || exit 1
sed -e 's/^\( *EPC-TYPE *= *\).*/\1NONE/' -e 's/^\( *BR-TYPE *= *\).*/\1NEW-BUILDING/' \
  "../$example.inp" >"$example.inp"
printf '%s\r\n%s\r\n%s\r\n' "$install/" "$example.inp" "" >KORVALIE.ini
"$korvalie" /I KORVALIE.ini >engine.txt 2>&1 || bad "compliance run: the engine ended with $?"
engine_done "compliance run" "$example.err"
if [ -f "${example}_tolvek.inp" ]; then
  printf '%s\r\n%s\r\n%s\r\n' "$install/" "${example}_tolvek.inp" "" >TOLVEK.ini
  "$tolvek" /I TOLVEK.ini >stdout.txt 2>stderr.txt
  code=$?
  [ "$code" -eq 0 ] || bad "TOLVEK ended with $code"
  grep -q '^Input file validated? YES, Input file from: KORVALIE' <(lf TOLVEK.log) ||
    bad "(1) TOLVEK did not validate ${example}_tolvek.inp"
  lf TOLVEK.log | tail -n 1 | grep -qx OK || bad "the compliance log does not end with OK"
  # (1) the services of every system that heats or cools are handed on, and
  # none of a system of no heating or cooling.
  awk '/= HVAC-SYSTEM$/ { name = $0; sub(/ *= *HVAC-SYSTEM$/, "", name); next }
       name != "" && /^ *TYPE *=/ { if ($0 !~ /= *No Heating or Cooling$/) print name; name = "" }' \
    "$example.inp" | sort >systems_served.txt
  lf "${example}_tolvek.inp" | sed -n 's/ *= *CHECK2-HVAC$//p' | sort >systems_checked.txt
  diff systems_served.txt systems_checked.txt >systems.diff ||
    bad "(1) the compliance input's system checks differ: $(grep '^[<>]' systems.diff | tr '\n' ' ')"
  [ -f "${example}_tolvek.pdf" ] && expect_sound_encrypted_pdf "${example}_tolvek.pdf"
  # (3) the one bivalent hot-water generator of an example: its efficiency
  # in the compliance input and on the report lies between its sources'.
  bounds=$(awk '/= DHW-GENERATOR$/ { on = 1; next } /^ *\.\./ { on = 0 }
    on && /^ *(BH-)?DHW-GEN-SEFF *=/ { if ($1 ~ /^BH-/) n++; v = $0; sub(/^[^=]*=/, "", v)
      gsub(/[{},]/, " ", v); k = split(v, e, " ")
      for (i = 1; i <= k; i++) { if (lo == "" || e[i] < lo) lo = e[i]; if (hi == "" || e[i] > hi) hi = e[i] } }
    END { if (n == 1) print lo, hi }' "$example.inp")
  if [ -n "$bounds" ]; then
    read -r lo hi <<<"$bounds"
    given=$(keyword "${example}_tolvek.inp" DHW-ACT-EFF)
    shown=$(pdftotext -layout "${example}_tolvek.pdf" - | awk '/Water heating efficiency/ { on = 1; next }
      on && $1 == "This" && $2 == "building" { print $3; exit }')
    for value in "$given" "$shown"; do
      awk -v v="$value" -v lo="$lo" -v hi="$hi" 'BEGIN { exit !(v != "" && v + 0 >= lo + 0 && v + 0 <= hi + 0) }' ||
        bad "(3) the hot-water efficiency \"$value\" is not between its sources' $lo and $hi"
    done
  fi
  no_markers "${example}_tolvek.pdf" "${example}_korval.pdf" ./*.htm
  no_sim_markers
else
  bad "compliance run: no compliance input file"
fi

# (9) The README's output table names every file the runs wrote.
source "$source_dir/tests/e2e/readers/readme_lib.sh"
readme_output_names "$source_dir/README.md" >"$dir/readme_names.txt"
for f in "$dir"/* "$dir"/compliance/*; do
  name=${f##*/}
  [ -f "$f" ] && [ "$name" != "$example.inp" ] || continue
  case $name in
  "$example"*) listed=house${name#"$example"} ;;
  *.xml) listed="<assessor number>.<project name>.xml" ;;
  *.log) listed=$name ;;
  *) continue ;;
  esac
  grep -qxF -- "$listed" "$dir/readme_names.txt" || bad "(9) the README's output table lacks $name"
done

[ "$failures" -eq 0 ] || fail "$failures checks failed"
echo "PASS: example_chain $example"
