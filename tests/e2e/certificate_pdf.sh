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
# is removed, so any found after the stop was written by it.
rm -f "$pdf" "${example}_qor[adv].pdf"
mkdir "$pdf"
"$qorgen" /I QORgen.ini >stop.txt 2>&1
code=$?
[ "$code" -eq 1 ] || fail "exit code $code with a directory at the output"
# The last four lines: the library's error line, an empty line, the message
# and an empty line.
tail -n 4 stop.txt >stop_tail.txt
head -n 1 stop_tail.txt | grep -q '^ERROR: error_no=1017, detail_no=' || fail "no library error line"
printf '%s\n\n%s\n\n' "$(head -n 1 stop_tail.txt)" \
  'Unable to create PDF file because it is already open. Please, close all relevant PDF files related to this project and run the calculation again' \
  >stop_expected.txt
cmp -s stop_tail.txt stop_expected.txt || fail "the stop does not read as expected: $(cat stop_tail.txt)"
grep -q 'Unable to create PDF' QORgen.log && fail "the message reached the run log"
[ -e "${example}_qor[adv].pdf" ] && fail "an advisory report after the stop"
echo "PASS: certificate_pdf $example"
