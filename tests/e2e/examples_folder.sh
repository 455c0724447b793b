#!/usr/bin/env bash
# Every file under examples/ is a building that the engine runs through as
# the README runs an example (tools/run-example.sh NAME), from a project root
# whose build/ holds this build tree's engine and installation: exit code 0,
# no input error on the console or in its error file.
#
#   examples_folder.sh SOURCE_DIR BINARY_DIR WORK_DIR
set -u
source_dir=$1
binary_dir=$2
root=$3/examples_folder
source "$(dirname "$0")/readers/readme_lib.sh"
source "$(dirname "$0")/checks_lib.sh"
readme_root "$root" "$source_dir" "$binary_dir" || exit 1
cp "$source_dir/tools/run-example.sh" "$root/tools/"
unset KORVALIE_SETTINGS

count=0
for path in "$source_dir"/examples/*; do
  file=${path##*/}
  if [ ! -f "$path" ] || [[ $file != *.inp ]]; then
    bad "examples/$file is not a building input file (.inp)"
    continue
  fi
  name=${file%.inp}
  count=$((count + 1))
  (cd "$root" && bash tools/run-example.sh "$name") >"$root/$name.out" 2>&1
  code=$?
  [ "$code" -eq 0 ] || bad "$name: exit code $code"
  grep -q "has got errors" "$root/$name.out" && bad "$name: the console shows input errors"
  err=$root/build/run/$name.err
  if [ -f "$err" ]; then
    tr -d '\r' <"$err" | grep -qxF "  *** ERRORS     *** Number of errors:    0" ||
      bad "$name: $name.err counts errors"
  else
    bad "$name: no $name.err"
  fi
  [ "$failures" -eq 0 ] || tail -n 15 "$root/$name.out"
done
[ "$count" -ge 6 ] || bad "only $count buildings under examples/"
[ "$failures" -eq 0 ] || { echo "FAIL: $failures checks failed"; exit 1; }
echo "PASS: examples_folder ($count buildings)"
