#!/usr/bin/env bash
# Links that anyone who can write a folder may leave at the names a program
# writes, pointing outside the folder: after a run, every target is
# unchanged byte for byte and every output is a file in the folder, and the
# log says so. For the certificate program, whose set is the largest, with
# its output names linked into another folder, the run is killed at each
# rename of its commit and the next run in the input's folder leaves the set
# whole. Last, a hundred leftover temporaries of the run's own process
# number: the run goes through.
#
#   output_links_case.sh PROGRAM KORVALIE QORGEN TOLVEK INSTALL_DIR SOURCE_DIR WORK_DIR EXAMPLE
source "$(dirname "$0")/../program_case_lib.sh"

dir=$work/output_links_$program
source "$(dirname "$0")/commit_lib.sh"
ini "$input" >base/$ini

# The names the program writes, the log among them, from a run in a copy.
rm -rf probe && cp -a base probe && touch probe/.mark && sleep 1.1 &&
  (cd probe && "$binary" /I "$ini" >../probe.txt 2>&1) || fail "the probe run ended with $?"
mapfile -t outputs < <(cd probe && find . -maxdepth 1 -type f -newer .mark -printf '%f\n' | sort)
[ "${#outputs[@]}" -ge 2 ] || fail "the probe run wrote ${#outputs[@]} files"
rm -rf probe

# A link at every output name, to a file outside the folder.
rm -rf f && cp -a base f || fail "no folder"
for name in "${outputs[@]}"; do
  printf 'outside %s\n' "$name" >"outside/$name"
  ln -sf "$dir/outside/$name" "f/$name"
done
(cd outside && md5sum -- * >../outside.md5)
(cd f && "$binary" /I "$ini" >../run.txt 2>&1) || fail "the run ended with $?"
(cd outside && md5sum --quiet -c ../outside.md5) || fail "a link's target outside the folder changed"
# The register message takes a versioned name beside any entry at its own
# name, so a link there stays beside it.
for name in "${outputs[@]}"; do
  case $name in *.xml) continue ;; esac
  [ -f "f/$name" ] && [ ! -L "f/$name" ] || fail "$name is not a file in the folder"
  grep -qF "$name was a link: the file now takes its place" run.txt ||
    fail "the run does not say that $name replaced a link"
done
if printf '%s\n' "${outputs[@]}" | grep -q '\.xml$'; then
  [ -n "$(find f -maxdepth 1 -type f -name '*.xml')" ] || fail "no register message in the folder"
fi
echo "ok: links at ${#outputs[@]} output names"

if [ "$program" = certificate ]; then
  # The names linked into another folder; a kill at each rename of the set.
  rm -rf t && cp -a base t || fail "no folder"
  (cd t && ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 strace -f -qq -o ../trace.txt -e trace=renameat "$binary" /I "$ini" >/dev/null 2>&1) ||
    fail "the traced run ended with $?"
  first=$(grep -n 'renameat(.*\.commit"' trace.txt | head -n 1 | cut -d: -f1)
  [ -n "$first" ] || fail "no commit record in the traced run"
  total=$(wc -l <trace.txt)
  # The set: the names the files take after the record's rename.
  mapfile -t set < <(tail -n +"$((first + 1))" trace.txt | sed -n 's/.*renameat([0-9]*, "[^"]*", [0-9]*, "\(.*\)").*/\1/p' |
    grep -v '\.xml$')
  [ "${#set[@]}" -ge 2 ] || fail "the set has ${#set[@]} files"
  for ((kill_at = $(head -n "$first" trace.txt | grep -c 'renameat('); kill_at <= total; kill_at++)); do
    rm -rf f other && cp -a base f && mkdir other || fail "no folder"
    for name in "${outputs[@]}"; do
      [ "$name" = QORgen.log ] && continue
      printf 'other %s\n' "$name" >"other/$name"
      ln -sf "$dir/other/$name" "f/$name"
    done
    (cd other && md5sum -- * >../other.md5)
    touch f/.killed && sleep 0.1
    (cd f && ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 strace -f -qq -o /dev/null -e signal=none -e trace=renameat \
      -e "inject=renameat:signal=SIGKILL:when=$kill_at" "$binary" /I "$ini" >../killed.txt 2>&1)
    code=$?
    [ "$code" -eq 0 ] && break
    [ "$code" -eq 137 ] || fail "rename $kill_at: the run ended with $code"
    # The next run, of the compliance program, in the input's folder.
    ini "${example}_tolvek.inp" >f/TOLVEK.ini
    (cd f && "$tolvek" /I TOLVEK.ini >../run.txt 2>&1) || fail "rename $kill_at: the next run ended with $?"
    (cd other && md5sum --quiet -c ../other.md5) || fail "rename $kill_at: a file in the other folder changed"
    [ -z "$(find other -name '.~*')" ] || fail "rename $kill_at: a file of the commit went to the other folder"
    [ -z "$(find f -name '.~*')" ] || fail "rename $kill_at: left behind: $(find f -name '.~*')"
    # The set: every name still the link (the earlier state) or every name a
    # file of the killed run.
    links=0 files=0
    for name in "${set[@]}"; do
      if [ -L "f/$name" ]; then links=$((links + 1))
      elif [ -f "f/$name" ] && [ "f/$name" -nt f/.killed ]; then files=$((files + 1))
      fi
    done
    [ "$links" -eq 0 ] || [ "$files" -eq 0 ] || fail "rename $kill_at: $files new files beside $links links"
    [ $((links + files)) -eq ${#set[@]} ] || fail "rename $kill_at: the set is cut"
    messages=$(find f -maxdepth 1 -type f -name '*.xml' -newer f/.killed | wc -l)
    [ "$files" -eq 0 ] && [ "$messages" -ne 0 ] && fail "rename $kill_at: a new message beside the earlier set"
    [ "$links" -eq 0 ] && [ "$messages" -ne 1 ] && fail "rename $kill_at: $messages new messages with the new set"
    echo "ok: linked names, kill at rename $kill_at"
  done
fi

# A hundred leftovers under this run's own process number: taken names are
# skipped. The shell's number is the program's, which takes its place.
rm -rf f && cp -a base f || fail "no folder"
host=$(hostname | tr -c 'A-Za-z0-9._\n-' '_' | cut -c1-64)
(cd f && bash -c 'for n in $(seq 1 100); do : >".~$$-$n@$1.tmp"; done; shift; exec "$@"' \
  leftovers "$host" "$binary" /I "$ini" >../run.txt 2>&1) || fail "with leftovers of its own number the run ended with $?"
grep -q "File exists" run.txt && fail "a taken name stopped the run"
left=$(find f -name '.~*' | wc -l)
[ "$left" -eq 0 ] || fail "$left leftovers of the run's own number stay"
echo "ok: leftovers of the run's own number"
echo "PASS: output_links $program"
