#!/usr/bin/env bash
# The compliance report of the example's compliance file: a sound encrypted
# PDF with its texts and its key file, the investigation watermark, and the
# report's failures. PDFs are read with qpdf, pdfinfo and pdftotext, never
# compared byte for byte.
#   report_cases.sh TOLVEK INSTALL_DIR SOURCE_DIR WORK_DIR
set -u
tolvek=$1
install=$2
source=$3
work=$4
settings=$source/data/settings.ini
failures=0
rm -rf "$work"
mkdir -p "$work"
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# A case directory with the example's compliance file as example_tolvek.inp;
# the installation is the sample one unless a second argument names another.
prepare() { # case [install]
  local dir=$work/$1
  mkdir -p "$dir"
  cp "$source/tests/e2e/golden/building1_tolvek.inp" "$dir/example_tolvek.inp"
  printf '%s\r\n%s\r\n%s\r\n' "${2:-$install}/" "$dir/example_tolvek.inp" "$dir/" >"$dir/TOLVEK.ini"
}
run() { # case -> exit code
  (cd "$work/$1" && "$tolvek" /I TOLVEK.ini </dev/null >out.txt 2>err.txt)
  echo $?
}
log_ends_ok() { [ "$(tr -d '\r' <"$work/$1/TOLVEK.log" | grep -v '^$' | tail -1)" = "OK" ]; }

# --- The example's report.
prepare example
dir=$work/example
status=$(run example)
pdf=$dir/example_tolvek.pdf
key=$dir/example_tolvek_pdfkey.txt
[ "$status" = 0 ] || fail "example: exit code $status: $(tail -3 "$dir/out.txt")"
log_ends_ok example || fail "example: the log does not end with OK"
[ -s "$pdf" ] || fail "example: no report"
qpdf --check "$pdf" >"$dir/check.txt" 2>&1 || fail "example: qpdf --check finds faults"
qpdf --show-encryption "$pdf" >"$dir/encryption.txt" 2>&1
for line in "R = 3" "P = 4" "User password = " "print low resolution: allowed" \
  "print high resolution: not allowed" "modify anything: not allowed" \
  "extract for any purpose: not allowed"; do
  grep -qxF -- "$line" "$dir/encryption.txt" || fail "example: no \"$line\" in its encryption"
done
# The first 32 bytes of the owner setting count: they and the whole text open
# it as owner, 31 bytes do not.
for case in "148 yes" "32 yes" "31 no"; do
  set -- $case
  grep '^PDF-OWNER-PASSWORD=' "$settings" | cut -d= -f2- | base64 -d | head -c "$1" >"$dir/pw.txt"
  if qpdf --password-file="$dir/pw.txt" --show-encryption "$pdf" 2>&1 |
    grep -qxF "Supplied password is owner password"; then owner=yes; else owner=no; fi
  [ "$owner" = "$2" ] || fail "example: $1 bytes of the owner setting: owner $owner"
done
rm -f "$dir/pw.txt"
pdfinfo "$pdf" >"$dir/info.txt"
for line in "Title:           KORVAL TOLVEK Output Document" "Author:          MORVANE" \
  "Creator:         TOLVEK v5.6.a.0" "Keywords:        Compliance with Building Regulations" \
  "Pages:           4" "Page size:       595.276 x 841.89 pts (A4)"; do
  grep -qxF -- "$line" "$dir/info.txt" || fail "example: no \"$line\" in its information"
done
grep -q '^Subject:' "$dir/info.txt" && fail "example: a subject in its information"
grep -qE '^CreationDate: ' "$dir/info.txt" || fail "example: no creation date"
pdftotext "$pdf" "$dir/text.txt"
# Cover, administrative block (GENERAL of the compliance file), criterion 1:
# rates to one decimal after two (22.2572 -> 22.26 -> 22.3, 141.445 -> 141.45
# -> 141.5, 24.9978 -> 25), coefficients to two; CPC 1.12 within 1.15, EPC
# 1.12 above 1.0, RER 0.07 below 0.2.
for line in "TOLVEK Output Document" \
  "Compliance Assessment with the Building Regulations (Ireland) TGD-Part L 2017" \
  "Administrative information" \
  "Primary Energy Consumption, CO2 Emissions, and Renewable Energy Ratio" \
  "Heat Transmission through Building Fabric" "Example office" \
  "Building Details" "Client Details" "VELMAR" "Energy Assessor Details" \
  "Name: Sample Owner Ltd" "Calculation engine: KORVALIE" \
  "Calculation engine version: v5.6.a.0" "Interface to calculation engine version: 1.0" \
  "Name: Ann Assessor" "Telephone number: 01 234 5678" "Address: 3 Owner Lane," \
  "Calculated CO2 emission rate from Reference building" "22.3 kgCO2/m2.annum" \
  "25 kgCO2/m2.annum" "126.6 kWh/m2.annum" "141.5 kWh/m2.annum" "1.12" "1.15" "1" \
  "0.07" "0.2" "Carbon Performance Coefficient (CPC)" "Minimum Renewable Energy Ratio" \
  "The compliance criteria in the TGD-L have not been met."; do
  grep -qxF -- "$line" "$dir/text.txt" || fail "example: no line \"$line\" in the report"
done
# The fabric and building-services page: the radiator system, then the
# meeting rooms' system with its heating, chiller and fan-power notes, one
# hot-water generator (guide 21, storage loss 0.0151852 shown to three
# decimals), no CHP plant.
for text in "Surface with maximum U-value*" "m3/(h.m2) at 50 Pa" "Building Services" \
  "1- Radiator system" "2- Meeting room system" "1- Boiler hot water" "1.13" "0.015" \
  "* Standard shown is for gas boiler systems" "** Standard shown is for air-to-water chillers" \
  "^ Limiting SFP may be extended"; do
  grep -qF -- "$text" "$dir/text.txt" || fail "example: no \"$text\" in the report"
done
grep -qF "No HVAC systems in project." "$dir/text.txt" && fail "example: no HVAC system shown"
# Zones: no local ventilation, three lighting rows (luminaire 103.663 shown
# 104, 4471.15 W shown 4471); solar gain and overheating rows; the renewable
# items to one decimal, their total 5840.6781 as 5840.7; the data sheet on
# the fourth, landscape page.
for text in "No zones in project where local mechanical ventilation, exhaust, or terminal unit is applicable." \
  "General lighting and display lighting" "Ground floor office" "4471" "104" "450" \
  "Solar Gain in Summer" "NO (-89.8%)" "NO (-70.4%)" "Overheating" "High risk" \
  "Primary Energy Contributions to RER" "4332.2" "384.8" "1079.2" "44.5" "5840.7" "83074.0" \
  "Technical Data Sheet (Actual vs. Reference Building)" "Building Use" "Key to terms" \
  "[ST] Central heating using water: radiators" \
  "[ST] Single-duct VAV, [HS] LTHW boiler, [HFT] Natural Gas, [CFT] Electricity"; do
  grep -qF -- "$text" "$dir/text.txt" || fail "example: no \"$text\" in the report"
done
# The first floor's excess of 0 shows its verdict alone; the meeting room,
# which the engine gave no risk class, reads N/A for its risk.
grep -qF "(+0%)" "$dir/text.txt" && fail "example: an excess of 0 shown as (+0%)"
pdftotext -layout "$pdf" - | grep -qE "^ *First floor office +YES +N/A *$" ||
  fail "example: the first floor's solar verdict is not YES alone"
pdftotext -layout "$pdf" - | grep -qE "^ *Meeting room +N/A *$" ||
  fail "example: the meeting room's risk is not N/A"
pdfinfo -f 4 -l 4 "$pdf" | grep -qF "Page    4 size:  841.89 x 595.276 pts (A4)" ||
  fail "example: the data sheet is not landscape"
pdftotext -f 4 -l 4 -layout "$pdf" - | grep -qE "^ +100 +Offices and Workshop businesses" ||
  fail "example: the office's share is not 100"
grep -qE '^Date: [A-Z][a-z]{2} [A-Z][a-z]{2} [0-9]{2} [0-9:]{8} [0-9]{4}$' "$dir/text.txt" ||
  fail "example: no date line"
# The building address wraps at 200 points: its last word moves down.
grep -qxF "Address: 1 Sample Street, Sample Park, Co. Dublin, D02" "$dir/text.txt" &&
  grep -qxF "X123" "$dir/text.txt" || fail "example: the building address is not wrapped"
grep -q "INVESTIGATION" "$dir/text.txt" && fail "example: a watermark at editions 1 and 1"
# Quotes go from the administrative values; the fabric table's surface names
# are shown as the store holds them, quotes included.
grep '"' "$dir/text.txt" | grep -qvxE '"No (heat loss|ext\.) [^"]*"' && fail "example: a quote in the report"
grep -qxF '"No heat loss pitched roofs"' "$dir/text.txt" || fail "example: a surface name lost its quotes"
# The key file: three CR LF lines, 84 bytes.
[ "$(wc -c <"$key")" = 84 ] || fail "example: the key file has $(wc -c <"$key") bytes"
[ "$(grep -c $'\r$' "$key")" = 3 ] || fail "example: the key file's lines do not end in CR LF"
[ "$(sed -n 1p "$key")" = $'TOLVEK Version: v5.6.a.0\r' ] || fail "example: key line 1"
[ "$(sed -n 2p "$key")" = $'PDF security code: \r' ] || fail "example: key line 2"
sed -n 3p "$key" |
  grep -qE $'^Generated: [A-Z][a-z]{2} [A-Z][a-z]{2} [0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2} [0-9]{4}\r$' ||
  fail "example: key line 3"
pdftoppm -r 50 -png "$pdf" "$dir/page" || fail "example: pdftoppm cannot render the report"

# --- The report cannot be created (its name is a directory): the system's
# cause and the report named, on the console and in the log, the earlier key
# file kept, exit 1.
prepare open
dir=$work/open
mkdir "$dir/example_tolvek.pdf"
printf 'earlier\r\n' >"$dir/example_tolvek_pdfkey.txt"
sed -i 's/^\( *PAUSE-KNOWN-ERRORS *= *\).*/\1YES/' "$dir/example_tolvek.inp"
status=$(run open)
[ "$status" = 1 ] || fail "open: exit code $status"
printf '\nERROR: %s: Is a directory\nERROR: The compliance report %s could not be written\n' \
  "$dir/example_tolvek.pdf" "$dir/example_tolvek.pdf" >"$dir/expected.txt"
tail -c "$(wc -c <"$dir/expected.txt")" "$dir/out.txt" | cmp -s - "$dir/expected.txt" ||
  fail "open: not an empty line, the cause and the report named: $(tail -n 4 "$dir/out.txt")"
tr -d '\r' <"$dir/TOLVEK.log" | tail -n 2 | cmp -s - <(tail -n 2 "$dir/expected.txt") ||
  fail "open: the log does not end with the cause and the report named"
grep -qF "Unable to create PDF file" "$dir/out.txt" && fail "open: the already-open message"
[ "$(cat "$dir/example_tolvek_pdfkey.txt")" = $'earlier\r' ] || fail "open: the key file changed"
tr -d '\r' <"$dir/TOLVEK.log" | grep -qx "OK" && fail "open: OK in the log"

# --- The key file cannot be written: exit 1 after the message.
prepare keyfile
dir=$work/keyfile
mkdir "$dir/example_tolvek_pdfkey.txt"
status=$(run keyfile)
[ "$status" = 1 ] || fail "keyfile: exit code $status"
grep -qF "Could not open file $dir/example_tolvek_pdfkey.txt" "$dir/err.txt" ||
  fail "keyfile: no message"
log_ends_ok keyfile && fail "keyfile: the log ends with OK"

# --- A write failure while saving: no report left, no key file, exit 1.
# A link at the name is replaced, so the full device itself stands there
# (root alone makes one).
prepare full
dir=$work/full
if mknod "$dir/example_tolvek.pdf" c 1 7 2>/dev/null; then
  status=$(run full)
  [ "$status" = 1 ] || fail "full: exit code $status"
  grep -qxF "ERROR: $dir/example_tolvek.pdf: No space left on device" "$dir/out.txt" ||
    fail "full: no cause naming the report"
  # A device at the report's name is written in place, never replaced.
  [ -c "$dir/example_tolvek.pdf" ] || fail "full: the device was replaced"
  [ -e "$dir/example_tolvek_pdfkey.txt" ] && fail "full: a key file"
  log_ends_ok full && fail "full: the log ends with OK"
fi

# --- An input named like its report is never overwritten.
prepare named
dir=$work/named
mv "$dir/example_tolvek.inp" "$dir/example.pdf"
printf '%s\r\n%s\r\n%s\r\n' "$install/" "$dir/example.pdf" "$dir/" >"$dir/TOLVEK.ini"
cp "$dir/example.pdf" "$dir/original.txt"
status=$(run named)
[ "$status" = 1 ] || fail "named: exit code $status"
cmp -s "$dir/example.pdf" "$dir/original.txt" || fail "named: the input was overwritten"
grep -qF "has the name of its report file" "$dir/TOLVEK.log" || fail "named: no message in the log"

[ "$failures" = 0 ] && echo "ALL PASSED"
