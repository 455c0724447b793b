#!/usr/bin/env bash
# No source includes a libharu header other than hpdf.h or reads a library
# record's attr.
#
#   library_reach_check.sh SOURCE_DIR
set -u
cd "$1" || exit 1
found=$(grep -rnE --include='*.cpp' --include='*.h' --include='*.c' \
  -e '#[[:space:]]*include[[:space:]]*[<"]hpdf_[a-z0-9_]*\.h[>"]' -e '(->|\.)attr\b' \
  cpp cpp-KORVALobjects engine certificate compliance tools tests bench 2>/dev/null)
if [ -n "$found" ]; then
  echo "FAIL: libharu's private headers or records:"
  echo "$found"
  exit 1
fi
echo "PASS: library_reach"
