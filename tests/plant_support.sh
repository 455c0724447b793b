# The steps that the planted checks share, sourced by them: a copy of the
# source folders, and a line planted in one of its files and taken out again.

# plant_copy SOURCE_DIR ROOT...: $copy, a temporary folder removed at exit,
# holding the roots of the source folder as hard links.
plant_copy() {
  local source_dir=$1 root
  shift
  copy=$(mktemp -d) || exit 2
  trap 'rm -rf "$copy"' EXIT
  for root in "$@"; do
    cp -al "$source_dir/$root" "$copy/" 2>/dev/null || cp -r "$source_dir/$root" "$copy/"
  done
}

# plant FILE LINE: adds the line to the end of the file in the copy; the
# file is unlinked and copied first, so that the source folder keeps its own.
plant() {
  cp "$1" "$copy/saved"
  rm "$1"
  cp "$copy/saved" "$1"
  printf '%s\n' "$2" >>"$1"
}

# unplant FILE: the file as it was before the plant.
unplant() { mv "$copy/saved" "$1"; }

# untouched_passes: the function check passes on the copy as it is, or the
# script ends here with the check's output.
untouched_passes() {
  local out
  if ! out=$(check); then
    echo "FAIL: the untouched copy does not pass:"
    echo "$out"
    exit 1
  fi
}

# planted_fails FILE LINE RULE [SHOWN]: with the line planted in the file,
# the function check fails on the rule, on a line that also shows SHOWN;
# otherwise says so and counts it in $failures.
planted_fails() {
  local file=$1 line=$2 rule=$3 shown=${4:-} out found
  plant "$file" "$line"
  out=$(check)
  found=$(grep -F "FAIL: $rule" <<<"$out")
  if [ -z "$found" ] || [[ $found != *"$shown"* ]]; then
    echo "FAIL: planting '$line' in ${file#"$copy/"} does not fail on $rule${shown:+ showing $shown}:"
    echo "$out"
    failures=$((failures + 1))
  fi
  unplant "$file"
}
