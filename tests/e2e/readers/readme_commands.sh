#!/usr/bin/env bash
# Every command of the README, as written, from a project root whose build/
# holds this build tree's programs and installation, with a new home folder:
# the commands of "Running your own building" in one shell (the files the
# output table says a certificate and compliance run writes, the verdict of
# the message check, the re-created input of the /X recipe), then those of
# "Input reference" and "Developer tools". The set-up's two commands and the
# test command are what CI itself runs; any other section with commands fails
# the test. The installation folder is the same after the commands as before.
#
#   readme_commands.sh SOURCE_DIR BINARY_DIR WORK_DIR
set -u
source_dir=$1
binary_dir=$2
work=$3/readme_commands
source "$(dirname "$0")/readme_lib.sh"
source "$(dirname "$0")/../checks_lib.sh"
fail() { echo "FAIL: $*"; exit 1; }
rm -rf "$work" && mkdir -p "$work/home" || exit 1
readme_root "$work/root" "$source_dir" "$binary_dir" || exit 1
# An installation in use: what the programs read, and the log of an earlier
# run that a recipe linking the whole folder would write through.
rm "$work/root/build/install" && mkdir -p "$work/root/build/install" "$work/root/build/run"
for part in LUMBALib csv settings.ini; do
  ln -s "$binary_dir/install/$part" "$work/root/build/install/$part"
done
printf 'an earlier run\r\n' >"$work/root/build/install/QORgen.log"
cp "$source_dir/examples/building1.inp" "$work/root/build/run/"
unset KORVALIE_SETTINGS

readme=$source_dir/README.md
install=$work/root/build/install
# Every entry of the installation with its kind, and every file's digest.
installation() { (cd "$install" && find -L . -printf '%p %y\n' | sort && find -L . -type f -exec md5sum {} + | sort); }
before=$(installation)

# The sections with commands: the ones run here, and the ones CI runs.
run_sections=("Running your own building" "Input reference" "Developer tools")
ci_sections=("Set-up on a fresh Debian machine (as root)" "Tests")
while IFS= read -r title; do
  [ -n "$(readme_commands "$readme" "$title")" ] || continue
  known=no
  for section in "${run_sections[@]}" "${ci_sections[@]}"; do
    [ "$section" = "$title" ] && known=yes
  done
  [ $known = yes ] || bad "section \"$title\" holds commands that no test runs"
done < <(sed -n 's/^## //p' "$readme")
mapfile -t setup < <(readme_commands "$readme" "${ci_sections[0]}")
[ "${#setup[@]}" -eq 2 ] || bad "${#setup[@]} set-up commands, not two"
[ "${setup[1]:-}" = "bash tools/test.sh" ] || bad "the second set-up command is not bash tools/test.sh"
[[ ${setup[0]:-} == "apt-get -o DPkg::Lock::Timeout=600 update && xargs -a tools/packages.txt apt-get -o DPkg::Lock::Timeout=600 install -y && "* ]] ||
  bad "the first set-up command does not install the packages first"

mapfile -t commands < <(readme_commands "$readme" "${run_sections[0]}")
[ "${#commands[@]}" -ge 7 ] || fail "only ${#commands[@]} commands in the README section"
# One shell runs the commands in turn, so that cd and variables carry over,
# and notes the exit code of each.
: >"$work/codes.txt"
for i in "${!commands[@]}"; do
  printf '%s\necho "%d $?" >>"%s"\n' "${commands[$i]}" "$i" "$work/codes.txt"
done >"$work/commands.sh"
(cd "$work/root" && HOME=$work/home bash "$work/commands.sh" >"$work/out.txt" 2>&1)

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
# What the README says of the input /X re-creates: no key file beside it.
tr -d '\r' <"$house/extract/QORgen.log" 2>/dev/null | grep -qxF "Input file validated? NO" ||
  bad "the /X run's log does not say Input file validated? NO"
grep -qF '"Input file validated? NO"' "$readme" || bad "the README no longer says what /X prints"
for name in message.inp message.csv "message[qor].pdf" "message[adv].pdf" QORgen.log; do
  [ -f "$house/extract/$name" ] && [ ! -L "$house/extract/$name" ] || bad "/X wrote no $name of its own"
done
# The /X folder links only what the programs read of the installation.
real=$(readlink -f "$binary_dir/install")
for link in "$house"/extract/*; do
  [ -L "$link" ] || continue
  case $(readlink -f "$link") in
  "$real/LUMBALib" | "$real/csv" | "$real/settings.ini") ;;
  *) bad "the /X recipe links ${link##*/} to $(readlink "$link")" ;;
  esac
done

for section in "${run_sections[@]:1}"; do
  mapfile -t more < <(readme_commands "$readme" "$section")
  [ "${#more[@]}" -ge 1 ] || bad "no command under $section"
  for command in "${more[@]}"; do
    (cd "$work/root" && bash -c "$command") >"$work/more.txt" 2>&1 || bad "ended with $?: $command"
    grep -q '"Ground floor office"' "$work/more.txt" || bad "shows no zone of the example: $command"
  done
done
[ "$(installation)" = "$before" ] || bad "the commands changed the installation folder"
[ "$failures" -eq 0 ] || { tail -n 30 "$work/out.txt"; fail "$failures checks failed"; }
echo "PASS: readme_commands"
