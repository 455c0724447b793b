#!/usr/bin/env bash
# Every output of one program on a filesystem that fills up while it is
# written. A first run on a small tmpfs gives the outputs in the order they
# were written and their sizes; then, for each output in turn, the tmpfs is
# filled so that the outputs before it fit and it does not (one page short,
# so part of it is written): exit code 1, the failure and the system's cause
# named on the console and in the log, no file under its final name, no
# temporary left and nothing written after it. The certificate program's
# outputs are one set: its runs start beside an earlier run's set, which
# must stay whole and alone. Skips (exit 77) where no tmpfs can be mounted.
#
#   full_disk_case.sh PROGRAM KORVALIE QORGEN TOLVEK INSTALL_DIR SOURCE_DIR WORK_DIR EXAMPLE
#
# PROGRAM is engine, certificate or compliance.
source "$(dirname "$0")/program_case_lib.sh"

dir=$work/full_disk_$program
disk=$dir/disk
page=4096

fail() {
  echo "FAIL: $program: $*"
  for f in stdout.txt stderr.txt; do
    [ -f "$dir/$f" ] && { echo "--- $f"; tail -n 15 "$dir/$f"; }
  done
  exit 1
}
cleanup() { mountpoint -q "$disk" && umount "$disk"; }

mountpoint -q "$disk" && umount "$disk"
rm -rf "$dir" && mkdir -p "$disk" "$dir/inputs" && cd "$dir" || exit 1
unset KORVALIE_SETTINGS
trap cleanup EXIT
mount -t tmpfs -o size=8m tmpfs "$disk" 2>/dev/null || {
  echo "SKIP: no tmpfs can be mounted here"
  exit 77
}

# The engine's run with the run-type codes given; its outputs stay in inputs/.
engine_inputs() { # epc_type br_type
  sed -e "s/^\( *EPC-TYPE *= *\).*/\1$1/" -e "s/^\( *BR-TYPE *= *\).*/\1$2/" \
    "$source_dir/examples/$example.inp" >"inputs/$example.inp"
  printf '%s\r\n%s\r\n%s\r\n' "$install/" "inputs/$example.inp" "" >KORVALIE.ini
  "$korvalie" /I KORVALIE.ini >engine.txt 2>&1 || fail "the engine ended with $? on the inputs"
}

case $program in
engine)
  engine_inputs CERTIFICATE NONE
  inputs=("$example.inp")
  binary=$korvalie log=KORVALIE.log
  ;;
certificate)
  engine_inputs CERTIFICATE NONE
  inputs=("${example}_qor.inp" "${example}_qor_inpkey.txt")
  binary=$qorgen log=QORgen.log
  ;;
compliance)
  engine_inputs NONE NEW-BUILDING
  inputs=("${example}_tolvek.inp" "${example}_tolvek_inpkey.txt")
  binary=$tolvek log=TOLVEK.log
  ;;
*) fail "unknown program" ;;
esac
ini=$(basename "$log" .log).ini

printf '%s\r\n%s\r\n%s\r\n' "$install/" "$disk/${inputs[0]}" "" >"$ini"

# A run on the disk with its inputs only, the log in the case directory.
run_on_disk() {
  find "$disk" -mindepth 1 -delete
  for f in "${inputs[@]}"; do cp "inputs/$f" "$disk/"; done
  rm -f "$log"
  touch "$dir/inputs_copied"
  "$binary" /I "$ini" >stdout.txt 2>stderr.txt
  code=$?
}

pages() { echo $((($1 + page - 1) / page)); }

# Fills the disk so that exactly the given number of pages stays free.
leave_free() { # pages
  local free
  free=$(stat -f -c '%a' "$disk")
  [ "$free" -ge "$1" ] || fail "the disk has $free pages, $1 asked for"
  [ "$free" -eq "$1" ] || fallocate -l $(((free - $1) * page)) "$disk/filler" || fail "no filler"
  [ "$(stat -f -c '%a' "$disk")" -eq "$1" ] || fail "the filler left $(stat -f -c '%a' "$disk") pages"
}

# The stop that a failed output gives, by its kind.
message_for() { # path
  local path=$1
  case $program:$path in
  engine:*.pdf) echo "ERROR: The report $path could not be written" ;;
  certificate:*"[qor].pdf") echo "ERROR: The certificate $path could not be written" ;;
  certificate:*"[adv].pdf") echo "ERROR: The advisory report $path could not be written" ;;
  certificate:*"[sadv].pdf") echo "ERROR: The supplementary report $path could not be written" ;;
  compliance:*.pdf) echo "ERROR: The compliance report $path could not be written" ;;
  *) echo "Could not write file $path" ;;
  esac
}

# The cause that the system gives for a full disk, naming the file.
cause_for() { # path
  echo "ERROR: $1: No space left on device"
}

# The whole run: its outputs in the order written (name and size).
run_on_disk
[ "$code" -eq 0 ] || fail "the whole run ended with $code"
# Files of one clock tick of the tmpfs keep the order in which they were
# made (the inode numbers of a tmpfs rise), not that of their sizes.
(cd "$disk" && find . -maxdepth 1 -type f -newer "$dir/inputs_copied" -printf '%T@ %i %s %f\n') |
  sort -k1,1n -k2,2n | while read -r _ _ size name; do
  for f in "${inputs[@]}"; do [ "$name" = "$f" ] && continue 2; done
  echo "$size $name"
done >outputs.txt
# File times on the tmpfs are coarse: a key file, written with its file,
# goes right after it.
awk '{ key[NR] = ($2 ~ /_(inp|pdf)key\.txt$/); line[NR] = $0; name[NR] = $2 }
  END {
    for (i = 1; i <= NR; i++) if (!key[i]) {
      print line[i]
      for (j = 1; j <= NR; j++) if (key[j]) {
        partner = name[j]; sub(/_inpkey\.txt$/, ".inp", partner); sub(/_pdfkey\.txt$/, ".pdf", partner)
        if (partner == name[i]) print line[j]
      }
    }
  }' outputs.txt >ordered.txt && mv ordered.txt outputs.txt
[ "$(wc -l <outputs.txt)" -ge 2 ] || fail "the whole run wrote $(wc -l <outputs.txt) outputs"
input_pages=0
for f in "${inputs[@]}"; do input_pages=$((input_pages + $(pages "$(stat -c %s "inputs/$f")"))); done

# The certificate program's earlier set: the whole run's results CSV, PDFs
# and register message, each marked so that a file of the new run is told
# from it. (Its input listing and error file are no part of the set.)
mkdir -p earlier
in_set() { [ "$program" = certificate ] && [[ $1 == *.csv || $1 == *.pdf || $1 == *.xml ]]; }
while read -r _ name; do
  in_set "$name" && { cat "$disk/$name" && echo "earlier run"; } >"earlier/$name"
done <outputs.txt

mapfile -t outputs <outputs.txt
before=0
for ((i = 0; i < ${#outputs[@]}; i++)); do
  read -r size name <<<"${outputs[i]}"
  need=$(pages "$size")
  # Room for the inputs, the outputs before this one and all but one page of
  # it; the inputs go in after the filler.
  find "$disk" -mindepth 1 -delete
  cp earlier/. "$disk/" -r
  leave_free $((input_pages + before + need - 1))
  for f in "${inputs[@]}"; do cp "inputs/$f" "$disk/"; done
  rm -f "$log"
  "$binary" /I "$ini" >stdout.txt 2>stderr.txt
  code=$?
  # Beside an earlier register message the new one takes the next version.
  written=$name
  [ "$program:${name##*.}" = certificate:xml ] && written=${name%.xml}_v1.xml
  message=$(message_for "$disk/$written")
  cause=$(cause_for "$disk/$written")
  [ "$code" -eq 1 ] || fail "$name: exit code $code on a full disk"
  for line in "$cause" "$message"; do
    grep -qxF "$line" stdout.txt stderr.txt || fail "$name: no \"$line\" on the console"
    tr -d '\r' <"$log" | grep -qxF "$line" || fail "$name: no \"$line\" in the log"
  done
  tr -d '\r' <"$log" | tail -n 1 | grep -qx 'OK' && fail "$name: the log ends with OK"
  if in_set "$name"; then
    # Every file of the set is the earlier run's, and no other was added.
    for output in earlier/*; do
      cmp -s "$disk/${output#earlier/}" "$output" || fail "$name: $output is not the earlier run's"
    done
    [ "$written" = "$name" ] || [ ! -e "$disk/$written" ] || fail "$name: $written was written"
  else
    [ ! -e "$disk/$name" ] || fail "$name: a file under the final name"
  fi
  leftovers=$(find "$disk" -name '.~*' | wc -l)
  [ "$leftovers" -eq 0 ] || fail "$name: $leftovers temporary files left"
  for ((j = i + 1; j < ${#outputs[@]}; j++)); do
    read -r _ later <<<"${outputs[j]}"
    [ -e "earlier/$later" ] || [ ! -e "$disk/$later" ] || fail "$name: $later was written after the failure"
  done
  case $name in
  *_inpkey.txt) partner=${name%_inpkey.txt}.inp ;;
  *_pdfkey.txt) partner=${name%_pdfkey.txt}.pdf ;;
  *) partner= ;;
  esac
  [ -z "$partner" ] || [ ! -e "$disk/$partner" ] || fail "$name: $partner was written without it"
  echo "ok: $name ($size bytes)"
  before=$((before + need))
done
echo "PASS: full_disk $program"
