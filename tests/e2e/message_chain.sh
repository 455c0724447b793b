#!/usr/bin/env bash
# The register message of an example building: the engine's certificate run,
# the certificate program on its certificate input file, then the message it
# left beside that file, checked with xmllint against the test schema.
#
#   message_chain.sh KORVALIE QORGEN INSTALL_DIR SOURCE_DIR WORK_DIR EXAMPLE
set -u
korvalie=$1
qorgen=$2
install=$3
source_dir=$4
work=$5
example=$6
dir=$work/message_chain_$example
rm -rf "$dir" && mkdir -p "$dir" && cd "$dir" || exit 1
unset KORVALIE_SETTINGS
fail() { echo "FAIL: $*"; exit 1; }

cp "$source_dir/examples/$example.inp" .
printf '%s\r\n%s\r\n%s\r\n' "$install/" "$example.inp" "" >KORVALIE.ini
"$korvalie" /I KORVALIE.ini >engine.txt 2>&1 || fail "the engine ended with $?"
printf '%s\r\n%s\r\n%s\r\n' "$install/" "${example}_qor.inp" "" >QORgen.ini
"$qorgen" /I QORgen.ini >stdout.txt 2>stderr.txt || fail "the certificate program ended with $?"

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
echo "PASS: message_chain $example"
