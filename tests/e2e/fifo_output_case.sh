#!/usr/bin/env bash
# A pipe that no program reads at each output name of one program, the log
# included: a first run lists the outputs; then, for each in turn, a fresh
# run with a FIFO made at that name must end within 30 s with exit code 0,
# or 1 with the name on the console; the FIFO stays a FIFO and no temporary
# is left.
#
#   fifo_output_case.sh PROGRAM KORVALIE QORGEN TOLVEK INSTALL_DIR SOURCE_DIR WORK_DIR EXAMPLE
#
# PROGRAM is engine, certificate or compliance.
set -u
program=$1
korvalie=$2
qorgen=$3
tolvek=$4
install=$5
source_dir=$6
work=$7
example=$8

dir=$work/fifo_output_$program
fail() {
  echo "FAIL: $program: $*"
  for f in stdout.txt stderr.txt; do
    [ -f "$dir/run/$f" ] && { echo "--- $f"; tail -n 15 "$dir/run/$f"; }
  done
  exit 1
}
rm -rf "$dir" && mkdir -p "$dir/inputs" && cd "$dir" || exit 1
unset KORVALIE_SETTINGS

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
run_fresh() { # [fifo name]
  rm -rf run && mkdir run || fail "no run directory"
  for f in "${inputs[@]}"; do cp "inputs/$f" run/; done
  printf '%s\r\n%s\r\n%s\r\n' "$install/" "${inputs[0]}" "" >"run/$ini"
  [ $# -eq 0 ] || mkfifo "run/$1" || fail "no FIFO at $1"
  touch run/.started
  (cd run && timeout 30 "$binary" /I "$ini" >../stdout.txt 2>../stderr.txt </dev/null)
  code=$?
  mv stdout.txt stderr.txt run/
}

run_fresh
[ "$code" -eq 0 ] || fail "the whole run ended with $code"
mapfile -t outputs < <(cd run && find . -maxdepth 1 -type f -newer .started -printf '%f\n' |
  grep -v -e '^stdout.txt$' -e '^stderr.txt$' | sort)
[ "${#outputs[@]}" -ge 3 ] || fail "the whole run wrote ${#outputs[@]} outputs"

for name in "${outputs[@]}"; do
  run_fresh "$name"
  [ "$code" -ne 124 ] || fail "$name: the run was still going after 30 s"
  [ "$code" -eq 0 ] || [ "$code" -eq 1 ] || fail "$name: exit code $code"
  if [ "$code" -eq 1 ]; then
    grep -qF "run/$name" run/stdout.txt run/stderr.txt || grep -qF "$name" run/stdout.txt run/stderr.txt ||
      fail "$name: exit code 1 with no message naming it"
  fi
  [ -p "run/$name" ] || fail "$name: the FIFO was replaced"
  [ -z "$(find run -name '.~*')" ] || fail "$name: temporary files left"
  echo "ok: $name (exit $code)"
done
echo "PASS: fifo_output $program"
