#!/usr/bin/env bash
# Records and temporaries that the run did not write, left in its folder by
# anyone who can write there: the old forms, absolute names, "..", another
# user's record (when run as root), a truncated record, one of another
# machine, a folder, a pipe and a 1 TiB sparse file at a record's name. After
# a run of the program there, with its input missing and with a good one,
# every file outside the folder is unchanged byte for byte, every file of the
# folder is unchanged (the temporary the user's own refused records name
# too, though its process has ended), and each record is named in the log
# as left.
#
#   forged_records_case.sh PROGRAM KORVALIE QORGEN TOLVEK INSTALL_DIR SOURCE_DIR WORK_DIR EXAMPLE
source "$(dirname "$0")/../program_case_lib.sh"

dir=$work/forged_records_$program
source "$(dirname "$0")/commit_lib.sh"

host=$(encoded_host)
sh -c 'exit 0' &
wait $!
ended=$! # a process number that has ended
out=$dir/outside
record() { # pid host lines...
  local pid=$1 h=$2
  shift 2
  printf 'KORVAL commit record 2\nhost %s\npid %s\n' "$h" "$pid"
  printf '%s\n' "$@"
  printf 'end\n'
}
t1=".~$ended-1@$host.tmp"

# The forged files, in folder f/: the record's name, then how it is made.
forge() {
  cd f || exit 1
  printf 'outside, precious\n' >"$out/precious.txt"
  printf 'outside, dotrc\n' >"$out/dotrc"
  printf 'the folder own notes\n' >.~notes.tmp
  printf 'a stranger temporary\n' >".~$ended-9.tmp" # the old form: it stays
  # The old record forms: state, then temporary, final, second name by NUL.
  printf 'F\n%s\0%s\0\0end\n' "$PWD/$input" "$out/dotrc" >".~$ended-1.commit"
  printf 'U\n%s\0%s\0%s\0end\n' "$PWD/$t1" "$out/precious.txt" "$PWD/$input" >".~$ended-2.commit"
  printf 'new text\n' >"$t1"
  record "$ended" "$host" "$t1 -> $out/precious.txt" >".~$ended-3@$host.commit"
  record "$ended" "$host" "$t1 -> ../outside/dotrc" >".~$ended-4@$host.commit"
  record "$ended" "$host" "$t1 -> $input" | head -c 50 >".~$ended-5@$host.commit"
  record "$ended" elsewhere ".~$ended-1@elsewhere.tmp -> $input" >".~$ended-6@elsewhere.commit"
  mkdir ".~$ended-7@$host.commit"
  mkfifo ".~$ended-8@$host.commit"
  : >".~$ended-9@$host.commit" && truncate -s 1T ".~$ended-9@$host.commit"
  printf 'KORVAL' >".~$ended-10@$host.commit" && chmod 000 ".~$ended-10@$host.commit"
  record "$ended" "$host" "$t1 -> $input" >".~$ended-11@$host.commit" && chmod 666 ".~$ended-11@$host.commit"
  if [ "$(id -u)" -eq 0 ]; then
    printf 'another user temporary\n' >".~$ended-2@$host.tmp"
    record "$ended" "$host" ".~$ended-2@$host.tmp -> $input" >".~$ended-12@$host.commit"
    chmod 600 ".~$ended-12@$host.commit"
    chown nobody ".~$ended-12@$host.commit" ".~$ended-2@$host.tmp"
  fi
  chmod 600 .~*@"$host".commit 2>/dev/null
  chmod 000 ".~$ended-10@$host.commit"
  chmod 666 ".~$ended-11@$host.commit"
  cd ..
}
# The program's own outputs, from a run in a copy: the names it writes.
rm -rf probe && cp -a base probe && ini "$input" >probe/$ini && touch probe/.mark &&
  sleep 1.1 && (cd probe && "$binary" /I "$ini" >../probe.txt 2>&1) || fail "the probe run ended with $?"
(cd probe && find . -maxdepth 1 -type f -newer .mark -printf '%f\n') >outputs.txt
[ -s outputs.txt ] || fail "the probe run wrote nothing"

snapshot() { # folder [names to leave out]: every entry with its kind and size, every digest
  (cd "$1" && { find . -mindepth 1 -printf '%f %y %s\n' &&
    find . -type f -size -1000000c -exec md5sum {} + | awk '{ sub("^\\./", "", $2); print $2, $1 }'; }) |
    awk -v skip="${2:-}" 'BEGIN { while (skip != "" && (getline n < skip) > 0) out[n] = 1 }
      !($1 in out)' | sort
}

for variant in missing good; do
  rm -rf f && cp -a base f && rm -f f/*.log || fail "no folder"
  if [ "$variant" = missing ]; then
    ini nothere.inp >f/$ini
  else
    ini "$input" >f/$ini
  fi
  forge
  cp outputs.txt leave_out.txt
  snapshot f leave_out.txt >before.txt
  snapshot outside >outside_before.txt
  (cd f && timeout 120 "$binary" /I "$ini" >../run.txt 2>&1 </dev/null)
  code=$?
  [ "$code" -ne 124 ] || fail "$variant: the run was still going after 120 s"
  if [ "$variant" = missing ]; then
    [ "$code" -eq 1 ] || fail "$variant: exit $code, not 1"
  else
    [ "$code" -eq 0 ] || fail "$variant: exit $code"
  fi
  snapshot outside | cmp -s - outside_before.txt || fail "$variant: a file outside the folder changed"
  # Every file there before is there as it was, the temporary of the ended
  # process too (the user's refused records name it); the run's own outputs
  # are new names.
  snapshot f leave_out.txt >after.txt
  missing=$(comm -23 before.txt after.txt)
  [ -z "$missing" ] || fail "$variant: changed or gone: $missing"
  [ -e "f/$t1" ] || fail "$variant: the temporary that refused records name went"
  for name in $(cd f && ls -A | grep '\.commit$'); do
    grep -qF "Left the file ./$name as it was: " run.txt || fail "$variant: $name is not named as left"
  done
  grep -q "remove it by hand" run.txt || fail "$variant: no word of what to do"
  grep -qF "Finished the commit" run.txt && fail "$variant: a forged record was settled"
  log=${ini%.ini}.log
  if [ -f "f/$log" ]; then
    grep -qF "Left the file ./.~$ended-3@$host.commit as it was" "f/$log" ||
      fail "$variant: the log does not name the refused records"
  fi
  echo "ok: $variant input"
done
echo "PASS: forged_records $program"
