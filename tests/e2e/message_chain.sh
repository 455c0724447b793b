#!/usr/bin/env bash
# The register message of an example building: the engine's certificate run,
# the certificate program on its certificate input file with a proxy password,
# then the message it left beside that file, checked with xmllint against the
# test schema; then "/V" on the message and "/X" re-creating its input (and
# refusing a message that bears the name of the input it would re-create).
#
#   message_chain.sh KORVALIE QORGEN INSTALL_DIR SOURCE_DIR WORK_DIR EXAMPLE
source "$(dirname "$0")/chain_lib.sh" message_chain "$@"
qorgen=$program

certificate_run
password=Pr0xyS3cret
"$qorgen" /I QORgen.ini "pps=$password" >stdout.txt 2>stderr.txt ||
  fail "the certificate program ended with $?"

shopt -s nullglob
messages=(*.xml)
[ "${#messages[@]}" -eq 1 ] || fail "${#messages[@]} messages, expected one"
message=${messages[0]}
grep -q "  Producing xml message ......*\. OK" QORgen.log || fail "no message line in the log"
[ "$(tail -c 3 "$message")" = "-->" ] || fail "the message does not end with -->"
cp "$message" message.xml
xmllint --noout message.xml || fail "xmllint rejects $message"
xmllint --noout --schema "$source_dir/tests/certificate/golden/lodge_report.xsd" message.xml ||
  fail "$message does not follow the test schema"
! grep -rlF "$password" . || fail "the proxy password is in a file of the run"
# The example's complexity is the default "Level 3": the message keeps the level.
grep -q '<Building-Level>3</Building-Level>' message.xml || fail "the message's Building-Level is not 3"

# "/V" and "/X" run in a directory of their own with the installation beside
# them (both forms read it from the current directory).
run_in() {
  rm -rf "$1" && mkdir "$1" || exit 1
  ln -s "$install/LUMBALib" "$install/csv" "$install/settings.ini" "$1/"
  cp message.xml "$1/msg.xml"
}
run_in verify
(cd verify && "$qorgen" /V msg.xml >out.txt 2>&1; echo $? >rc)
[ "$(cat verify/rc)" = 1 ] || fail "/V ended with $(cat verify/rc), expected 1"
grep -q "  Validation OK..." verify/out.txt || fail "/V did not validate the message"
[ ! -e verify/QORgen.log ] || fail "/V wrote a log file"
sed -i 's/<Primary-Energy>/<Primary-Energy>1/' verify/msg.xml
(cd verify && "$qorgen" /V msg.xml >out.txt 2>&1)
grep -q "  XML file has not been validated." verify/out.txt || fail "/V validated a changed message"
# /X on that changed message with a valid report number: the failed check is
# said on its own line first, then the fixed stop; nothing is written.
run_in damaged
cp verify/msg.xml damaged/msg.xml
(cd damaged && "$qorgen" /X msg.xml 1111-2222-3333-4444-5555 >out.txt 2>&1; echo $? >rc)
[ "$(cat damaged/rc)" = 1 ] || fail "/X on a changed message ended with $(cat damaged/rc)"
checked="ERROR: The xml message msg.xml failed its check: it is not as QORgen wrote it (changed or cut since, or not a register message of QORgen), so no documents are made from it. Give /X the message file exactly as QORgen wrote it."
[ "$(grep -n -x -F "$checked" damaged/out.txt | cut -d: -f1)" = \
  "$(($(grep -n -F "ERROR: RRN was missing." damaged/out.txt | cut -d: -f1) - 1))" ] ||
  fail "/X on a changed message: no line of the failed check just before RRN was missing"
[ "$(LC_ALL=C ls damaged | tr '\n' ' ')" = "LUMBALib csv msg.xml out.txt rc settings.ini " ] ||
  fail "/X on a changed message wrote files: $(LC_ALL=C ls damaged | tr '\n' ' ')"

run_in extract
rrn=1111-2222-3333-4444-5555
(cd extract && "$qorgen" /X msg.xml "$rrn" >out.txt 2>&1; echo $? >rc)
[ "$(cat extract/rc)" = 0 ] || fail "/X ended with $(cat extract/rc)"
[ -s extract/msg.csv ] || fail "/X wrote no results CSV"
[ "$(ls extract/*.xml)" = extract/msg.xml ] || fail "/X wrote a register message"
# the re-created input is the message's last blob, decoded, with CR LF line ends
sed -n '/<File-Type>inp<\/File-Type>/,/<\/Data>/p' message.xml | sed '1,2d;$d' | tr -d '\r' |
  base64 -d | sed 's/$/\r/' >expected.inp
cmp -s expected.inp extract/msg.inp || fail "the re-created input differs from the message's blob"
(cd extract && "$qorgen" /X msg.xml >out2.txt 2>&1; echo $? >rc)
[ "$(cat extract/rc)" = 1 ] && grep -q "RRN was missing" extract/out2.txt ||
  fail "/X without a report number did not stop"
! grep -q "failed its check" extract/out2.txt || fail "/X without a report number blamed the message"
# A report number that is empty or only blanks is missing too: the same stop,
# and nothing written beside the message.
for blank in "" "   " $' \t '; do
  run_in blank_rrn
  (cd blank_rrn && "$qorgen" /X msg.xml "$blank" >../blank_out.txt 2>&1; echo $? >../blank_rc)
  [ "$(cat blank_rc)" = 1 ] && grep -q "RRN was missing" blank_out.txt ||
    fail "/X with the report number '$blank' did not stop: $(cat blank_rc)"
  [ "$(LC_ALL=C ls blank_rrn | tr '\n' ' ')" = "LUMBALib csv msg.xml settings.ini " ] ||
    fail "/X with the report number '$blank' wrote files: $(LC_ALL=C ls blank_rrn | tr '\n' ' ')"
done
(cd extract && "$qorgen" /X msg.xml pps=Hidden9 >out3.txt 2>&1; echo $? >rc)
[ "$(cat extract/rc)" = 1 ] && ! grep -q Hidden9 extract/out3.txt ||
  fail "/X with a password as report number was not refused"
# A message named as the input "/X" re-creates from it: refused, naming both,
# the message left as it was.
run_in same_name
mv same_name/msg.xml same_name/msg.inp
(cd same_name && "$qorgen" /X msg.inp "$rrn" >out.txt 2>&1; echo $? >rc)
[ "$(cat same_name/rc)" = 1 ] || fail "/X on msg.inp ended with $(cat same_name/rc), expected 1"
grep -q "ERROR: The xml message msg.inp has the name of the input file msg.inp" same_name/out.txt ||
  fail "/X on msg.inp names neither file: $(cat same_name/out.txt)"
cmp -s message.xml same_name/msg.inp || fail "/X changed the message msg.inp"
[ ! -e same_name/msg.csv ] || fail "/X on msg.inp wrote results"

# A read error on the engine's input, which the message carries as a blob:
# the run stops with exit code 1 naming the file and writes no message.
rm -rf eio && mkdir eio &&
  cp "$example.inp" "${example}_qor.inp" "${example}_qor_inpkey.txt" QORgen.ini eio/ || exit 1
tr -d '\r' <"eio/${example}_qor.inp" | grep -qE "PATH-FILE-ENGINE *= *\"?$example\.inp" ||
  fail "the certificate input file does not name $example.inp as the engine's input"
(cd eio && ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 strace -f -qq -o /dev/null \
  -P "$PWD/$example.inp" -e trace=read -e inject=read:error=EIO "$qorgen" /I QORgen.ini \
  >out.txt 2>&1; echo $? >rc)
[ "$(cat eio/rc)" = 1 ] || fail "a read error on the engine's input: exit code $(cat eio/rc)"
grep -qF "ERROR: $example.inp: Input/output error" eio/out.txt &&
  grep -qxF "Could not read file $example.inp" eio/out.txt ||
  fail "a read error on the engine's input is not named: $(tail -n 3 eio/out.txt)"
tr -d '\r' <eio/QORgen.log | grep -qxF "Could not read file $example.inp" ||
  fail "the log does not name the engine's input"
! tr -d '\r' <eio/QORgen.log | grep -qx 'OK' || fail "the log says OK"
[ -z "$(find eio -name '*.xml' -o -name '.~*')" ] || fail "a message or a temporary was left"
echo "PASS: message_chain $example"
