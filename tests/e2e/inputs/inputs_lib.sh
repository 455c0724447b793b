#!/usr/bin/env bash
# Shared start of the input cases, sourced after program_case_lib.sh with
# `dir` and `fail` set: an earlier engine run of the example, both codes, in
# $dir/earlier leaves the hand-off files and their key files beside a copy of
# the settings file; then the program's binary, ini file, input file and key
# file (none for the engine) by their names in that folder.
mkdir -p "$dir/earlier" || exit 1
sed -e "s/^\( *EPC-TYPE *= *\).*/\1CERTIFICATE/" -e "s/^\( *BR-TYPE *= *\).*/\1NEW-BUILDING/" \
  "$source_dir/examples/$example.inp" >"$dir/earlier/$example.inp"
(cd "$dir/earlier" && printf '%s\r\n%s\r\n%s\r\n' "$install/" "$example.inp" "" >KORVALIE.ini &&
  "$korvalie" /I KORVALIE.ini >engine.txt 2>&1) || fail "the earlier run ended with $?"
cp "$install/settings.ini" "$dir/earlier/settings.ini"

case $program in
engine) binary=$korvalie ini=KORVALIE.ini input=$example.inp key= ;;
certificate) binary=$qorgen ini=QORgen.ini input=${example}_qor.inp key=${example}_qor_inpkey.txt ;;
compliance)
  binary=$tolvek ini=TOLVEK.ini input=${example}_tolvek.inp key=${example}_tolvek_inpkey.txt
  ;;
*) fail "unknown program" ;;
esac
[ -f "$dir/earlier/$input" ] || fail "the earlier run left no $input"
