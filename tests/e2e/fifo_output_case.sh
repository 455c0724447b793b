#!/usr/bin/env bash
# A pipe at each output name of one program, the log included, once with no
# reader and once with a reader that never reads: a first run lists the
# outputs; then, for each in turn, a fresh run with a FIFO made at that name
# must end within 30 s with exit code 0, or 1 with the name on the console;
# the FIFO stays a FIFO and no temporary is left. Then a FIFO that no program
# writes at each input name and at the ini file's: exit code 1 within 30 s
# with a message naming it.
#
#   fifo_output_case.sh PROGRAM KORVALIE QORGEN TOLVEK INSTALL_DIR SOURCE_DIR WORK_DIR EXAMPLE
#
# PROGRAM is engine, certificate or compliance.
source "$(dirname "$0")/program_case_lib.sh"

dir=$work/fifo_output_$program
fail() {
  echo "FAIL: $program: $*"
  for f in stdout.txt stderr.txt; do
    [ -f "$dir/run/$f" ] && { echo "--- $f"; tail -n 15 "$dir/run/$f"; }
  done
  exit 1
}
rm -rf "$dir" && mkdir -p "$dir/inputs" && cd "$dir" || exit 1

# The engine's run with the run-type codes given; its outputs stay in inputs/.
engine_inputs() { # epc_type br_type
  sed -e "s/^\( *EPC-TYPE *= *\).*/\1$1/" -e "s/^\( *BR-TYPE *= *\).*/\1$2/" \
    "$source_dir/examples/$example.inp" >"inputs/$example.inp"
  (cd inputs && printf '%s\r\n%s\r\n%s\r\n' "$install/" "$example.inp" "" >KORVALIE.ini &&
    "$korvalie" /I KORVALIE.ini >engine.txt 2>&1) || fail "the engine ended with $? on the inputs"
}

case $program in
engine)
  engine_inputs CERTIFICATE NEW-BUILDING
  inputs=("$example.inp")
  binary=$korvalie ini=KORVALIE.ini
  ;;
certificate)
  engine_inputs CERTIFICATE NONE
  inputs=("${example}_qor.inp" "${example}_qor_inpkey.txt")
  binary=$qorgen ini=QORgen.ini
  ;;
compliance)
  engine_inputs NONE NEW-BUILDING
  inputs=("${example}_tolvek.inp" "${example}_tolvek_inpkey.txt")
  binary=$tolvek ini=TOLVEK.ini
  ;;
*) fail "unknown program" ;;
esac

# A run in a fresh run/ with its inputs and ini only; the code in $code.
# With a name, a FIFO takes its place; with "stalled" as well, a process
# holds the FIFO open for reading and never reads.
run_fresh() { # [fifo name [stalled]]
  rm -rf run && mkdir run || fail "no run directory"
  for f in "${inputs[@]}"; do cp "inputs/$f" run/; done
  printf '%s\r\n%s\r\n%s\r\n' "$install/" "${inputs[0]}" "" >"run/$ini"
  stalled=
  if [ $# -gt 0 ]; then
    rm -f "run/$1" && mkfifo "run/$1" || fail "no FIFO at $1"
    if [ "${2:-}" = stalled ]; then
      sleep 120 <>"run/$1" &
      stalled=$!
    fi
  fi
  touch run/.started
  (cd run && timeout 30 "$binary" /I "$ini" >../stdout.txt 2>../stderr.txt </dev/null)
  code=$?
  [ -z "$stalled" ] || { kill "$stalled"; wait "$stalled" 2>/dev/null; }
  mv stdout.txt stderr.txt run/
}

# The run's message names the file.
names_it() { # name
  grep -qF "$1" run/stdout.txt run/stderr.txt
}

run_fresh
[ "$code" -eq 0 ] || fail "the whole run ended with $code"
mapfile -t outputs < <(cd run && find . -maxdepth 1 -type f -newer .started -printf '%f\n' |
  grep -v -e '^stdout.txt$' -e '^stderr.txt$' | sort)
[ "${#outputs[@]}" -ge 3 ] || fail "the whole run wrote ${#outputs[@]} outputs"

for name in "${outputs[@]}"; do
  for reader in none stalled; do
    run_fresh "$name" "$reader"
    [ "$code" -ne 124 ] || fail "$name ($reader): the run was still going after 30 s"
    [ "$code" -eq 0 ] || [ "$code" -eq 1 ] || fail "$name ($reader): exit code $code"
    if [ "$code" -eq 1 ]; then
      names_it "$name" || fail "$name ($reader): exit code 1 with no message naming it"
    fi
    [ -p "run/$name" ] || fail "$name ($reader): the FIFO was replaced"
    [ -z "$(find run -name '.~*')" ] || fail "$name ($reader): temporary files left"
    echo "ok: $name with reader $reader (exit $code)"
  done
done

for name in "${inputs[@]}" "$ini"; do
  run_fresh "$name"
  [ "$code" -ne 124 ] || fail "input $name: the run was still going after 30 s"
  [ "$code" -eq 1 ] || fail "input $name: exit code $code"
  names_it "$name" || fail "input $name: no message naming it"
  [ -z "$(find run -name '.~*')" ] || fail "input $name: temporary files left"
  echo "ok: input $name (exit $code)"
done
echo "PASS: fifo_output $program"
