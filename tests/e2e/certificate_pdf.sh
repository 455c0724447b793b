#!/usr/bin/env bash
# The certificate PDF of an example building: the engine's certificate run,
# then the certificate program on its certificate input file; the PDF beside
# it read with qpdf, pdfinfo, pdffonts and pdftotext. Then the same run with a
# directory where the PDF goes: the already-open stop.
#
#   certificate_pdf.sh KORVALIE QORGEN INSTALL_DIR SOURCE_DIR WORK_DIR EXAMPLE
source "$(dirname "$0")/chain_lib.sh" certificate_pdf "$@"
qorgen=$program

certificate_run

certificate_program_run
pdf="${example}_qor[qor].pdf"
expect_sound_encrypted_pdf "$pdf"
pdfinfo "$pdf" >info.txt
for line in 'Author:          MORVANE' 'Creator:         QORgen' \
  'Title:           Building Energy Performance Certificate. Asset Rating.' \
  'Keywords:        Qualified Operational Rating' 'Pages:           1'; do
  grep -qF "$line" info.txt || fail "pdfinfo lacks: $line"
done
[ "$(pdffonts "$pdf" | tail -n +3 | wc -l)" -eq 3 ] || fail "not three fonts"
pdftotext -raw "$pdf" text.txt
for part in 'QOR Number: voidvoidvoid' 'Date of Issue:' 'Valid Until:' \
  'Qualified Operational Rating (QOR)'; do
  grep -qF "$part" text.txt || fail "the text lacks: $part"
done
tr -d ' \n' <text.txt | grep -q 'ONLYFORILLUSTRATION' || fail "no illustration overlay"

# A directory where the certificate goes; the first run's advisory report
# is removed, so any found after the stop was written by it, and its results
# CSV must stay as it was: the run's outputs are one set.
rm -f "$pdf" "${example}_qor[adv].pdf"
cp "${example}_qor.csv" earlier.csv
mkdir "$pdf"
"$qorgen" /I QORgen.ini >stop.txt 2>&1
code=$?
[ "$code" -eq 1 ] || fail "exit code $code with a directory at the output"
# The system's cause and the certificate named, on the console and in the
# log, after an empty line.
printf '\nERROR: %s: Is a directory\nERROR: The certificate %s could not be written\n' "$pdf" "$pdf" \
  >stop_expected.txt
tail -n 3 stop.txt | cmp -s - stop_expected.txt || fail "the stop does not read as expected: $(tail -n 3 stop.txt)"
tr -d '\r' <QORgen.log | tail -n 2 | cmp -s - <(tail -n 2 stop_expected.txt) ||
  fail "the log does not end with the cause and the certificate named"
grep -q 'Unable to create PDF' stop.txt && fail "the already-open message for a directory"
[ -e "${example}_qor[adv].pdf" ] && fail "an advisory report after the stop"
cmp -s "${example}_qor.csv" earlier.csv || fail "the results CSV of the stopped run took its name"
echo "PASS: certificate_pdf $example"
