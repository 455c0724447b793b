#!/usr/bin/env bash
# Another user's file at a final name of the program's set, in a sticky
# folder of root's (as /tmp), the program run as an unprivileged user: the
# run stops (exit code 1) before its commit point, naming the file and its
# owner; no file of the set takes its name, nothing of the commit is left,
# and a run of another building there goes on. Needs root (skips
# otherwise): the two users are made by setpriv.
#
#   stranger_name_case.sh PROGRAM KORVALIE QORGEN TOLVEK INSTALL_DIR SOURCE_DIR WORK_DIR EXAMPLE
source "$(dirname "$0")/../program_case_lib.sh"

if [ "$(id -u)" -ne 0 ] || ! command -v setpriv >/dev/null; then
  echo "SKIP: only root can run the program as two users (with setpriv)"
  exit 77
fi
dir=$work/stranger_name_$program
source "$(dirname "$0")/commit_lib.sh"
folder_for_two
user=4242
stranger=4243
as_user() { setpriv --reuid=$user --regid=$user --clear-groups "$@"; }
chown -R $user:$user f && chown root:root f && chmod 1777 f || fail "no folder of the user"
chmod o+rx "$dir" || fail "the case folder cannot be opened"

# The set's final names: those renamed from temporaries after the record of
# a run traced in a copy of the folder.
rm -rf t && cp -a f t || fail "no copy"
(cd t && strace -f -qq -o ../trace.txt -e trace=renameat setpriv --reuid=$user --regid=$user \
  --clear-groups "$binary" /I "$ini" >../run.txt 2>&1) ||
  fail "the traced run failed"
line=$(set_record_line trace.txt)
[ -n "$line" ] || fail "the program commits no set"
mapfile -t set < <(awk -F'"' -v at="$line" 'NR > at && /renameat\(/ && $2 ~ /\.tmp$/ { print $4 }
  NR > at && /renameat\(/ && $4 ~ /\.commit$/ { exit }' trace.txt | sed -n '1,16p')
[ "${#set[@]}" -ge 2 ] || fail "the set has fewer than two files"
taken=${set[1]}

# The set's names empty but the other user's (the engine removes its
# earlier hand-off files itself before it writes).
(cd f && rm -f -- "${set[@]}")
printf 'the other user text\n' >"f/$taken"
chown $stranger:$stranger "f/$taken" && chmod 644 "f/$taken" || fail "no file of the other user"
(cd f && as_user "$binary" /I "$ini" >../run.txt 2>&1)
code=$?
[ "$code" -eq 1 ] || fail "the run beside the other user's file ended with $code"
grep -qF "ERROR: The file $taken belongs to the user uid $stranger, and this user may not replace it in its folder" run.txt ||
  fail "the stop does not name the file and its owner"
for name in "${set[@]}"; do
  [ "$name" = "$taken" ] || [ ! -e "f/$name" ] || fail "$name took its name"
done
grep -qxF 'the other user text' "f/$taken" || fail "the other user's file changed"
leftovers=$(cd f && ls -A | grep -E '^\.~[0-9]+-[0-9]+@.*\.(tmp|commit)$')
[ -z "$leftovers" ] || fail "the commit left $leftovers"
[ "$(stat -c %u "f/$taken")" -eq $stranger ] || fail "the other user's file changed hands"

# Another building of the user in the folder is written.
cp "f/$example.inp" f/other.inp && ini other.inp >f/other.ini && chown $user:$user f/other.* ||
  fail "no other building"
(cd f && as_user "$korvalie" /I other.ini >../run.txt 2>&1) ||
  fail "the run of another building beside the other user's file ended with $?"
[ -s f/other_qor.inp ] || fail "the other building's files are not written"
echo "PASS: stranger_name $program"
