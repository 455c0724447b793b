#!/usr/bin/env bash
# A SIGKILL from outside (strace's fault injection) at each rename, fsync and
# record removal of one program's commits of several files, the folder then
# moved, then the next run of another program in the moved folder: each set
# of files is the earlier one or the new one, whole, no temporary or commit
# record is left, and the receiver's key checks pass on what it reads. Once
# more with the next run itself killed while it settles the folder. The leak
# check of a sanitizer build cannot run under strace, so it is off there.
#
#   commit_kill_case.sh PROGRAM KORVALIE QORGEN TOLVEK INSTALL_DIR SOURCE_DIR WORK_DIR EXAMPLE
#
# PROGRAM is engine, certificate or compliance.
source "$(dirname "$0")/../program_case_lib.sh"

dir=$work/commit_kill_$program
fail() {
  echo "FAIL: $program: $*"
  for f in killed.txt next.txt trace.txt; do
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
for f in "${new[@]}"; do cp "b/$f" "earlier/$f"; done
rm earlier/.started

# Runs the receiver on its hand-off pair in g/ (the moved folder); its code
# in $receiver_code. With a syscall and a number, it is killed there.
receive() { # QORgen|TOLVEK [syscall number]
  local binary=$qorgen
  [ "$1" = TOLVEK ] && binary=$tolvek
  if [ $# -gt 1 ]; then
    (cd g && ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 strace -f -qq -o /dev/null -e signal=none -e "trace=$2" \
      -e "inject=$2:signal=SIGKILL:when=$3" "$binary" /I "$1.ini" >>../next.txt 2>&1)
  else
    (cd g && "$binary" /I "$1.ini" >>../next.txt 2>&1)
  fi
  receiver_code=$?
}

# What the set holds after the kill and the next run: "earlier" (every file
# older than the killed run), "new" (every file newer), else "mixed";
# "none" when no file of it is there, "cut" when some are missing.
holds() { # names...
  local earlier=0 newer=0 missing=0 f
  for f in "$@"; do
    if [ ! -f "g/$f" ]; then
      missing=$((missing + 1))
    elif [ "g/$f" -nt g/.killed ]; then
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
messages_after_kill() { find g -maxdepth 1 -name '*.xml' -newer g/.killed | wc -l; }

# The points to kill at, from a traced run: "syscall number" for each rename
# of a commit record and of its set's files, the fsyncs of each commit (the
# set's temporaries, the record, the folder twice) and the record's removal.
# The fsyncs taken before a record's rename: the record's own and the ones
# just before it, one for each file of the largest set (the certificate
# program's csv, three PDFs and register message).
largest_set=5
rm -rf t && cp -a earlier t || fail "no folder"
(cd t && ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 strace -f -qq -o ../trace.txt -e trace=rename,renameat,renameat2,link,linkat,unlink,unlinkat,fsync \
  "$binary" /I "$ini" >/dev/null 2>&1) || fail "the traced run ended with $?"
grep -qE '(^|[ ])(rename|renameat2|link|linkat)\(' trace.txt && fail "the run renames or links by a call the kills leave out"
mapfile -t points < <(awk -v largest_set="$largest_set" '
  /renameat\(/ {
    r++
    if ($0 ~ /\.commit"/) {
      print "renameat " r
      inset = 1
      for (i = f - largest_set; i <= f; i++) if (i > 0) print "fsync " i
    } else if (inset == 2) print "renameat " r
    next
  }
  /fsync\(/ { f++; if (inset) { print "fsync " f; inset = inset == 1 ? 2 : 0 } next }
  /unlinkat\(/ { u++; if ($0 ~ /\.commit"/) print "unlinkat " u }
' trace.txt | sort -u -k1,1 -k2,2n)
renames=$(printf '%s\n' "${points[@]}" | grep -c '^renameat')
[ "$renames" -ge 3 ] || fail "the commit had only $renames renames"

settled_kill_done=0
for point in "${points[@]}"; do
  rm -rf f g && cp -a earlier f || fail "no folder"
  sleep 1.1 # so that the killed run's files are newer than its mark
  touch f/.killed
  (cd f && ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 strace -f -qq -o /dev/null -e signal=none -e "trace=${point% *}" \
    -e "inject=${point% *}:signal=SIGKILL:when=${point#* }" "$binary" /I "$ini" >../killed.txt 2>&1)
  code=$?
  [ "$code" -eq 137 ] || fail "$point: the run ended with $code, not by the kill"
  mv f g || fail "the folder could not be moved"
  : >next.txt
  # A kill after the last step of a removal leaves nothing to settle.
  leftover=$(find g -maxdepth 1 -name '.~*' ! -name '.~korval.lock')
  next_program=${next[$(( ${point#* } % ${#next[@]}))]}
  # Once, a record to finish: the next run is killed at its first rename,
  # and the run after it settles the folder.
  if [ "$settled_kill_done" -eq 0 ] && ls g/.~*.commit >/dev/null 2>&1 &&
    grep -q "^renameat" <<<"$point"; then
    receive "$next_program" renameat 1
    [ "$receiver_code" -eq 137 ] || fail "$point: the settling run ended with $receiver_code, not by the kill"
    settled_kill_done=1
  fi
  receive "$next_program"
  if [ "$program" = engine ]; then
    # The earlier pairs go as one set before the calculation: each pair is
    # the earlier one (a kill inside their removal puts them back), the new
    # one, whole and passing the receiver's key check, or is not there.
    states=
    for receiver in QORgen TOLVEK; do
      pair=("${qor[@]}")
      [ "$receiver" = TOLVEK ] && pair=("${tol[@]}")
      state=$(holds "${pair[@]}")
      case $state in
      none) ;;
      new | earlier)
        receive "$receiver"
        [ "$receiver_code" -eq 0 ] || fail "$point: $receiver refused the $state pair"
        ;;
      *) fail "$point: the pair ${pair[0]} is $state" ;;
      esac
      states="$states ${pair[0]} $state"
    done
    state=${states# }
  else
    [ "$receiver_code" -eq 0 ] || fail "$point: the next run ended with $receiver_code"
    state=$(holds "${set[@]}")
    [ "$state" = earlier ] || [ "$state" = new ] || fail "$point: the set is $state"
    if [ "$program" = certificate ]; then
      messages=$(messages_after_kill)
      [ "$state" = new ] && [ "$messages" -ne 1 ] && fail "$point: $messages new messages"
      [ "$state" = earlier ] && [ "$messages" -ne 0 ] && fail "$point: a new message"
    fi
  fi
  [ -z "$leftover" ] || grep -qE "Finished the commit|Removed the temporary file" next.txt ||
    fail "$point: the next run does not say what it settled"
  left=$(find g -name '.~*')
  [ -z "$left" ] || fail "$point: left behind: $left"
  echo "ok: kill at $point: $state"
done
[ "$settled_kill_done" -eq 1 ] || fail "no kill left a record for the next run to settle"
echo "PASS: commit_kill $program"
