# A failed check, counted in $failures; the case goes on. Sourced.
failures=0
bad() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}
