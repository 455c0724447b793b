#!/usr/bin/env bash
# Every command of the README's "Running your own building", as written, from
# a project root whose build/ holds this build tree's programs and
# installation, with a new home folder; then the files the README's output
# table says a certificate and compliance run writes, and the verdict of the
# message check. Then the store dump of "Developer tools" on the example copy
# that the set-up leaves in build/run/.
#
#   readme_commands.sh SOURCE_DIR BINARY_DIR WORK_DIR
set -u
source_dir=$1
binary_dir=$2
work=$3/readme_commands
source "$(dirname "$0")/readme_lib.sh"
fail() { echo "FAIL: $*"; exit 1; }
rm -rf "$work" && mkdir -p "$work/root" "$work/home" || exit 1
mkdir -p "$work/root/build/run"
for part in install engine certificate compliance tools; do
  ln -s "$binary_dir/$part" "$work/root/build/$part"
done
cp "$source_dir/examples/building1.inp" "$work/root/build/run/"
ln -s "$source_dir/examples" "$work/root/examples"
unset KORVALIE_SETTINGS

readme=$source_dir/README.md
mapfile -t commands < <(readme_commands "$readme" "Running your own building")
[ "${#commands[@]}" -ge 4 ] || fail "only ${#commands[@]} commands in the README section"
# One shell runs the commands in turn, so that cd and variables carry over,
# and notes the exit code of each.
: >"$work/codes.txt"
for i in "${!commands[@]}"; do
  printf '%s\necho "%d $?" >>"%s"\n' "${commands[$i]}" "$i" "$work/codes.txt"
done >"$work/commands.sh"
(cd "$work/root" && HOME=$work/home bash "$work/commands.sh" >"$work/out.txt" 2>&1)

failures=0
bad() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}
for i in "${!commands[@]}"; do
  code=$(sed -n "s/^$i //p" "$work/codes.txt")
  expected=0
  [[ ${commands[$i]} == *" /V "* ]] && expected=1 # a verification always ends with 1
  [ "$code" = "$expected" ] || bad "exit code ${code:-none}, not $expected: ${commands[$i]}"
done
house=$work/home/house
mapfile -t names < <(readme_output_names "$readme" required)
[ "${#names[@]}" -ge 20 ] || bad "only ${#names[@]} files in the README's output table"
for name in "${names[@]}"; do
  [ -f "$house/$name" ] || bad "$name is not in ~/house"
done
grep -q "Validation OK\.\.\." "$work/out.txt" || bad "the message check did not say Validation OK..."
for name in message.inp message.csv "message[qor].pdf" "message[adv].pdf"; do
  [ -f "$house/extract/$name" ] || bad "/X wrote no $name"
done
mapfile -t tools < <(readme_commands "$readme" "Developer tools")
[ "${#tools[@]}" -eq 1 ] || bad "${#tools[@]} commands under Developer tools, expected one"
(cd "$work/root" && bash -c "${tools[0]}" >"$work/dump.txt" 2>&1) || bad "the store dump ended with $?"
grep -q '"Ground floor office"' "$work/dump.txt" || bad "the store dump shows no zone of the example"
[ "$failures" -eq 0 ] || { tail -n 30 "$work/out.txt"; fail "$failures checks failed"; }
echo "PASS: readme_commands"
