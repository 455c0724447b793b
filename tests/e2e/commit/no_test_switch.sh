#!/usr/bin/env bash
# The programs carry no switch for tests: no environment variable of their
# strings but the settings file's.
#
#   no_test_switch.sh PROGRAM...
set -u
for binary in "$@"; do
  found=$(strings -a "$binary" | grep -E 'KORVAL_[A-Z_]*(TEST|KILL|FAULT|INJECT)|_TEST_' | sort -u)
  [ -z "$found" ] || { echo "FAIL: $(basename "$binary") holds: $found"; exit 1; }
  strings -a "$binary" | grep -q 'KORVALIE_SETTINGS' || { echo "FAIL: $(basename "$binary"): no strings read"; exit 1; }
done
echo "PASS: no_test_switch"
