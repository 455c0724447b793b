#!/usr/bin/env bash
# A SIGKILL on entering each rename of one program's commit of several files
# (KORVAL_TEST_KILL_AT_RENAME), then the next run of another program in that
# folder: each set of files is the earlier one or the new one, whole, no
# temporary or commit record is left, and the receiver's key checks pass on
# what it reads. The run after the last rename is not killed.
#
#   commit_kill_case.sh PROGRAM KORVALIE QORGEN TOLVEK INSTALL_DIR SOURCE_DIR WORK_DIR EXAMPLE
#
# PROGRAM is engine, certificate or compliance.
source "$(dirname "$0")/program_case_lib.sh"

dir=$work/commit_kill_$program
fail() {
  echo "FAIL: $program: $*"
  for f in killed.txt next.txt; do
    [ -f "$dir/$f" ] && { echo "--- $f"; tail -n 15 "$dir/$f"; }
  done
  exit 1
}
rm -rf "$dir" && mkdir -p "$dir/a" "$dir/b" && cd "$dir" || exit 1
ini() { printf '%s\r\n%s\r\n%s\r\n' "$install/" "$1" ""; }

# Two runs of the engine, both codes: the building as given (a) and with
# another address and wall (b).
sed -e "s/^\( *EPC-TYPE *= *\).*/\1CERTIFICATE/" -e "s/^\( *BR-TYPE *= *\).*/\1NEW-BUILDING/" \
  "$source_dir/examples/$example.inp" >"a/$example.inp"
sed -e 's/"1 Sample Street"/"9 Other Street"/' -e '0,/U-VALUE = 0.21/s//U-VALUE = 0.25/' \
  "a/$example.inp" >"b/$example.inp"
cmp -s "a/$example.inp" "b/$example.inp" && fail "the two buildings are the same"
for run in a b; do
  (cd $run && ini "$example.inp" >KORVALIE.ini && ini "${example}_qor.inp" >QORgen.ini &&
    ini "${example}_tolvek.inp" >TOLVEK.ini && "$korvalie" /I KORVALIE.ini >engine.txt 2>&1) ||
    fail "the engine run $run ended with $?"
done

qor=("${example}_qor.inp" "${example}_qor_inpkey.txt")
tol=("${example}_tolvek.inp" "${example}_tolvek_inpkey.txt")
case $program in
engine) binary=$korvalie ini=KORVALIE.ini new=("$example.inp") next=(QORgen TOLVEK) ;;
certificate) binary=$qorgen ini=QORgen.ini new=("${qor[@]}") next=(TOLVEK) ;;
compliance) binary=$tolvek ini=TOLVEK.ini new=("${tol[@]}") next=(QORgen) ;;
*) fail "unknown program" ;;
esac

# The earlier set: the program's run on the inputs of a, its outputs listed.
cp -a a earlier
touch earlier/.started
(cd earlier && "$binary" /I "$ini" >run.txt 2>&1) || fail "the earlier run ended with $?"
mapfile -t set < <(cd earlier && find . -maxdepth 1 -type f -newer .started -printf '%f\n' |
  grep -v -e '\.log$' -e '^run\.txt$' -e '\.err$' -e '\.bdl$' | sort)
[ "${#set[@]}" -ge 2 ] || fail "the earlier run wrote ${#set[@]} files"
# The register message takes a name of its own next to an earlier one
# ("<name>_v1.xml"), so it is counted apart: one newer than the kill in a
# new set, none in the earlier one.
mapfile -t set < <(printf '%s\n' "${set[@]}" | grep -v '\.xml$')
messages_after_kill() { find f -maxdepth 1 -name '*.xml' -newer f/.killed | wc -l; }
for f in "${new[@]}"; do cp "b/$f" "earlier/$f"; done
rm earlier/.started

# Runs the receiver on its hand-off pair in f/; its code in $receiver_code.
receive() { # QORgen|TOLVEK
  local binary=$qorgen
  [ "$1" = TOLVEK ] && binary=$tolvek
  (cd f && "$binary" /I "$1.ini" >>../next.txt 2>&1)
  receiver_code=$?
}

# What the set holds after the kill and the next run: "earlier" (every file
# older than the killed run), "new" (every file newer), else "mixed";
# "none" when no file of it is there, "cut" when some are missing.
holds() { # names...
  local earlier=0 newer=0 missing=0 f
  for f in "$@"; do
    if [ ! -f "f/$f" ]; then
      missing=$((missing + 1))
    elif [ "f/$f" -nt f/.killed ]; then
      newer=$((newer + 1))
    else
      earlier=$((earlier + 1))
    fi
  done
  if [ "$missing" -eq $# ]; then echo none
  elif [ "$missing" -gt 0 ]; then echo cut
  elif [ "$earlier" -eq $# ]; then echo earlier
  elif [ "$newer" -eq $# ]; then echo new
  else echo mixed
  fi
}

kill_at=1
while :; do
  rm -rf f && cp -a earlier f || fail "no folder"
  sleep 1.1 # so that the killed run's files are newer than its mark
  touch f/.killed
  (cd f && KORVAL_TEST_KILL_AT_RENAME=$kill_at "$binary" /I "$ini" >../killed.txt 2>&1)
  code=$?
  [ "$code" -eq 0 ] && break
  [ "$code" -eq 137 ] || fail "rename $kill_at: the run ended with $code, not by the kill"
  : >next.txt
  receive "${next[$((kill_at % ${#next[@]}))]}"
  if [ "$program" = engine ]; then
    # The earlier pairs went before the calculation: each pair is the new
    # one, whole, and passes the receiver's key check, or is not there.
    states=
    for receiver in QORgen TOLVEK; do
      pair=("${qor[@]}")
      [ "$receiver" = TOLVEK ] && pair=("${tol[@]}")
      state=$(holds "${pair[@]}")
      case $state in
      none) ;;
      new)
        receive "$receiver"
        [ "$receiver_code" -eq 0 ] || fail "rename $kill_at: $receiver refused the new pair"
        ;;
      *) fail "rename $kill_at: the pair ${pair[0]} is $state" ;;
      esac
      states="$states ${pair[0]} $state"
    done
    state=${states# }
  else
    [ "$receiver_code" -eq 0 ] || fail "rename $kill_at: the next run ended with $receiver_code"
    state=$(holds "${set[@]}")
    [ "$state" = earlier ] || [ "$state" = new ] || fail "rename $kill_at: the set is $state"
    if [ "$program" = certificate ]; then
      messages=$(messages_after_kill)
      [ "$state" = new ] && [ "$messages" -ne 1 ] && fail "rename $kill_at: $messages new messages"
      [ "$state" = earlier ] && [ "$messages" -ne 0 ] && fail "rename $kill_at: a new message"
    fi
  fi
  grep -qE "Finished the commit|Removed the temporary file" next.txt ||
    fail "rename $kill_at: the next run does not say what it settled"
  left=$(find f -name '.~*')
  [ -z "$left" ] || fail "rename $kill_at: left behind: $left"
  echo "ok: kill at rename $kill_at: $state"
  kill_at=$((kill_at + 1))
done
[ "$kill_at" -gt 3 ] || fail "the commit had only $((kill_at - 1)) renames"
echo "PASS: commit_kill $program"
