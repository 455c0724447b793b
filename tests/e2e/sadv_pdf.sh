#!/usr/bin/env bash
# The supplementary recommendations report of an example building: the
# engine's certificate run, then the certificate program on its certificate
# input file; the report beside it read with qpdf, pdfinfo and pdftotext.
# Then the run with a report reference number (from the register message),
# which writes no such report, and the run with a directory where the report
# goes: the library's error line, the program's message naming the file on
# the console and in the log, no register message after it, and exit code 1.
#
#   sadv_pdf.sh KORVALIE QORGEN INSTALL_DIR SOURCE_DIR WORK_DIR EXAMPLE
source "$(dirname "$0")/chain_lib.sh" sadv_pdf "$@"
qorgen=$program

certificate_run

certificate_program_run
pdf="${example}_qor[sadv].pdf"
expect_sound_encrypted_pdf "$pdf"
pdfinfo "$pdf" >info.txt
for line in 'Author:          MORVANE' 'Creator:         QORgen v5.6.a.0' \
  'Title:           Building Advisory Report.' \
  'Keywords:        Advisory Report Energy Performance Certificate'; do
  grep -qxF "$line" info.txt || fail "pdfinfo lacks: $line"
done
pages=$(sed -n 's/^Pages: *//p' info.txt)
[ "${pages:-0}" -ge 1 ] || fail "no pages"
# A page after the first begins with a form feed, which is no part of its text.
pdftotext -raw "$pdf" - | tr -d '\f' >text.txt
for part in 'Supplementary Report' 'Not for Official Submission' \
  'Key to colour codes used in this report' 'Building type:'; do
  grep -qF "$part" text.txt || fail "the text lacks: $part"
done
# The ten headings, once each and in this order.
printf 'Recommendations for %s\n' HEATING COOLING HOT-WATER LIGHTING RENEWABLES OVERHEATING \
  ENVELOPE FUEL-SWITCHING AUXILIARY OTHER >headings_expected.txt
grep -x 'Recommendations for .*' text.txt >headings.txt
cmp -s headings.txt headings_expected.txt || fail "the headings read: $(tr '\n' '|' <headings.txt)"
# Every recommendation of the certificate input in exactly one box, under
# the heading of its category: the engine's DHW under HOT-WATER, its
# VENTILATION under AUXILIARY. A box is its heading, its code and what it
# applies to; the input's objects give the same triples.
awk '
  function finish() {
    if (!inrec) return
    c = category == "" ? "OTHER" : category
    if (c == "DHW") c = "HOT-WATER"
    else if (c == "VENTILATION") c = "AUXILIARY"
    else if (!(c in ten)) c = "OTHER"
    applies = (type == "" || type == "WHOLE-BUILDING") ? "Whole building" : object
    print c "|" code "|" applies
    inrec = 0
  }
  BEGIN {
    n = split("HEATING COOLING HOT-WATER LIGHTING RENEWABLES OVERHEATING ENVELOPE FUEL-SWITCHING AUXILIARY OTHER", names, " ")
    for (i = 1; i <= n; i++) ten[names[i]] = 1
  }
  { sub(/\r$/, "") }
  /= RECOMMENDATION$/ { inrec = 1; category = ""; code = ""; type = ""; object = ""; next }
  inrec && /^ *\.\.$/ { finish(); next }
  inrec {
    line = $0
    sub(/^ */, "", line)
    key = line; sub(/ *=.*/, "", key)
    value = line; sub(/^[^=]*= */, "", value)
    if (key == "CATEGORY") category = value
    else if (key == "CODE") code = value
    else if (key == "REF-OBJECT-TYPE") type = value
    else if (key == "REF-OBJECT") object = value
  }
' "${example}_qor.inp" | sort >boxes_expected.txt
[ -s boxes_expected.txt ] || fail "the certificate input holds no recommendation"
awk '
  /^Recommendations for / { heading = substr($0, 21) }
  /^Code: / { code = substr($0, 7) }
  /^Applicable to: / { print heading "|" code "|" substr($0, 16) }
' text.txt | sort >boxes.txt
cmp -s boxes.txt boxes_expected.txt ||
  fail "the boxes differ from the input's recommendations: $(diff boxes_expected.txt boxes.txt | tr '\n' '|')"
for category in HOT-WATER AUXILIARY; do
  grep -q "^$category|" boxes_expected.txt || fail "the example has no recommendation under $category"
done

for ((n = 1; n <= pages; n++)); do
  pdftotext -raw -f "$n" -l "$n" "$pdf" page.txt
  grep -qF "Page $n of $pages" page.txt || fail "page $n does not read Page $n of $pages"
  tr -d ' \n' <page.txt | grep -q 'ONLYFORILLUSTRATION' || fail "no watermark on page $n"
done

# With a report reference number, as "/X" runs it on the register message:
# no supplementary report beside the re-created input.
shopt -s nullglob
messages=(*.xml)
[ "${#messages[@]}" -eq 1 ] || fail "${#messages[@]} messages, expected one"
rm -rf extract && mkdir extract || exit 1
ln -s "$install/LUMBALib" "$install/csv" "$install/settings.ini" extract/
cp "${messages[0]}" extract/msg.xml
(cd extract && "$qorgen" /X msg.xml 1111-2222-3333-4444-5555 >out.txt 2>&1; echo $? >rc)
[ "$(cat extract/rc)" = 0 ] || fail "/X ended with $(cat extract/rc)"
[ -f "extract/msg[qor].pdf" ] || fail "/X wrote no certificate"
[ -e "extract/msg[sadv].pdf" ] && fail "a supplementary report with a report reference number"

# A directory where the report goes; the first run's message is removed, so
# any found after the run was written by it.
rm -f "$pdf" ./*.xml
mkdir "$pdf"
"$qorgen" /I QORgen.ini >stop.txt 2>&1
code=$?
[ "$code" -eq 1 ] || fail "exit code $code with a directory at the output"
grep -q 'Unable to create PDF' stop.txt && fail "the already-open message for this report"
for message in "ERROR: ${example}_qor[sadv].pdf: Is a directory" \
  "ERROR: The supplementary report ${example}_qor[sadv].pdf could not be written"; do
  grep -qxF "$message" stop.txt || fail "no \"$message\" on the console"
  tr -d '\r' <QORgen.log | grep -qxF "$message" || fail "no \"$message\" in the log"
done
messages=(*.xml)
[ "${#messages[@]}" -eq 0 ] || fail "a register message after the failed report"
grep -qF 'Producing xml message' stop.txt && fail "the run went on after the failed report"
tr -d '\r' <QORgen.log | tail -n 1 | grep -qx 'OK' && fail "the log ends with OK"
[ -d "$pdf" ] || fail "the directory is gone"
echo "PASS: sadv_pdf $example"
