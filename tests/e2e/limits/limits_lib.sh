# Shared helpers of the limits tests: a fresh directory, keyword edits of an
# input file and the engine's run on it.
unset KORVALIE_SETTINGS
fail() {
  echo "FAIL: $*"
  exit 1
}
lf() { tr -d '\r' <"$1"; }

# CASE KORVALIE QORGEN INSTALL_DIR SOURCE_DIR WORK_DIR, and the case's own
# directory under WORK_DIR.
case_arguments() {
  case_name=$1
  korvalie=$2
  qorgen=$3
  install=$4
  source_dir=$5
  work=$6
  dir=$work/limits_$case_name
}

fresh_dir() {
  rm -rf "$dir" && mkdir -p "$dir" && cd "$dir" || exit 1
}

# Sets KEYWORD of the object whose head line starts with "NAME" = to VALUE in
# FILE: the object's line is replaced, or added before its end line. An
# empty VALUE takes the keyword out.
set_key() { # file name keyword value
  awk -v name="\"$2\" = " -v key="$3" -v value="$4" '
    index($0, name) == 1 { on = 1; print; next }
    on && $1 == key { next }
    on && /^ *\.\. *$/ { if (value != "") print "   " key " = " value; on = 0 }
    { print }' "$1" >"$1.tmp" && mv "$1.tmp" "$1"
}

# Adds TEXT (whole object lines) after the end line of the object NAME in
# the input file $office.
add_after() { # name text
  awk -v name="\"$1\" = " -v text="$2" '
    index($0, name) == 1 { on = 1 }
    { print }
    on && /^ *\.\. *$/ { print text; on = 0 }' $office >$office.tmp && mv $office.tmp $office
}

# The engine on the input in the current directory; exit code to $code.
engine_run() { # input-file
  printf '%s\r\n%s\r\n%s\r\n' "$install/" "$1" "" >KORVALIE.ini
  "$korvalie" /I KORVALIE.ini >engine.txt 2>&1
  code=$?
}

# The engine stopped with exit code 1 and an error line naming the keyword,
# on the console and in the log (or the listing), the listing written and
# no output of the calculation.
expect_refused() { # base-name keyword
  [ "$code" -eq 1 ] || fail "exit code $code, expected 1: $(tail -n 3 engine.txt)"
  local line
  line=$(cat engine.txt "$1.err" 2>/dev/null | tr -d '\r' | grep -E "ERROR|\*\*\*" | grep -F -- "$2" | head -n 1)
  [ -n "$line" ] || fail "no error line naming $2: $(tail -n 5 engine.txt)"
  [ -s "$1.bdl" ] || fail "no listing $1.bdl"
  [ -s KORVALIE.log ] || fail "no log"
  for out in _ref.inp _not.inp _tolvek.inp _qorgen.inp _korval.pdf _dr.pdf .sim _sim.csv _sim.hws _sim.ovh; do
    [ ! -e "$1$out" ] || fail "$1$out was written"
  done
  echo "refused: $line"
}
