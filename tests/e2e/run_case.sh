#!/usr/bin/env bash
# One end-to-end case of the engine's run sequence on the sample installation:
# certificate, compliance and both-code runs of the example building, each in
# a fresh directory of its own.
#
#   run_case.sh CASE KORVALIE ZULSEAL INSTALL_DIR SOURCE_DIR WORK_DIR EXAMPLE
#
# Exit code 0 when the case passes; the reason is printed otherwise.
. "$(dirname "$0")/e2e_lib.sh" "$@"

# A generated building was written and read back by the engine with no
# finding in its error file.
expect_read_back() { # suffix
  [ -s "$example$1" ] || fail "$example$1 was not written"
  local err=${example}${1%.inp}.err
  [ -f "$err" ] || fail "$example$1 was not read back ($err missing)"
  for count in errors warnings cwarnings; do
    lf_text "$err" | grep -qE "Number of $count: +0$" || fail "$err has $count"
  done
}

# A generated building matches its golden file, CR LF dropped and the date
# line masked.
expect_golden_model() { # suffix
  lf_text "$example$1" | sed 's/^\$ Date .*/$ Date <date>/' >"masked$1"
  diff -u "$golden/$example$1" "masked$1" >model.diff || {
    head -n 40 model.diff
    fail "$example$1 differs from golden/$example$1"
  }
}

# The console holds the log's text and, besides, the given number of line
# ends that reach the console only.
expect_console_is_log_with_line_ends() { # count
  cmp -s <(tr -d '\n' <stdout.txt) <(lf_text KORVALIE.log | tr -d '\n') ||
    fail "the console and the log differ"
  local console log
  console=$(tr -cd '\n' <stdout.txt | wc -c)
  log=$(lf_text KORVALIE.log | tr -cd '\n' | wc -c)
  [ "$console" -eq $((log + $1)) ] || fail "the console has $console line ends, the log $log"
}

expect_not_written() { # suffix
  [ ! -e "$example$1" ] || fail "$example$1 was written"
}

# The line numbers of the log lines that hold the texts, in this order; fails
# when one is missing or they are out of order.
expect_in_order() { # text...
  local last=0 at
  for text in "$@"; do
    at=$(masked_log | grep -nF -- "$text" | head -n 1 | cut -d: -f1)
    [ -n "$at" ] || fail "the log has no \"$text\""
    [ "$at" -gt "$last" ] || fail "\"$text\" comes before an earlier step"
    last=$at
  done
}

# The result text files exist and were written in this order (a later file
# is never older than an earlier one); no other result file was written.
expect_result_files() { # suffix...
  local last=0 at suffix written
  for suffix in "$@"; do
    [ -s "$example$suffix" ] || fail "$example$suffix was not written"
    at=$(stat -c %.9Y "$example$suffix")
    awk -v a="$at" -v b="$last" 'BEGIN { exit !(a >= b) }' ||
      fail "$example$suffix was written before an earlier result file"
    last=$at
  done
  written=$(ls -1 | grep -cE '(\.sim|_sim\.(csv|ovh|rer|hws))$')
  [ "$written" -eq "$#" ] || fail "$written result files written, expected $#"
}

# Every result file is CR LF text that opens with the 14 banner lines of 70
# characters, and the ".sim" of the user's building gives a finite W/K.
expect_result_frame() {
  local f
  for f in "$example"*.sim "$example"*_sim.*; do
    [ "$(grep -c $'\r$' "$f")" -eq "$(wc -l <"$f")" ] || fail "$f has a line without CR LF"
    [ "$(head -n 14 "$f" | tr -d '\r' | awk 'length($0) != 70' | wc -l)" -eq 0 ] ||
      fail "$f has a banner line that is not 70 characters"
  done
  lf_text "$example.sim" | grep -qE '^Building W/K,[0-9.e+-]+$' || fail "$example.sim has no finite W/K"
  ! lf_text "$example.sim" | grep -q '^,Please remember' || fail "$example.sim has the note line"
  lf_text "${example}_ref.sim" | grep -q '^,Please remember' || fail "${example}_ref.sim has no note line"
}

# The building's energy-by-fuel tables of the ".sim" and "_sim.csv" files
# read as CSV, with the power factor of the given tPOWER_FACTOR column.
expect_fuel_rows() { # power-factor-column
  local f
  for f in "$example.sim" "${example}_sim.csv"; do
    lf_text "$f" >"$f.lf"
    awk -F, -v tab="$install/LUMBALib/LUMBAIElibraryTab.lib" -v pfcol="$1" \
      -f "$source_dir/tests/e2e/checks/fuel_rows.awk" "$f.lf" || fail "$f has a wrong fuel table"
  done
}

# A hand-off file and its key file: every line ends with CR LF, every keyword
# line has its "=" in its class's column, and the key file holds md5sum of the
# settings key followed by the file.
# "=" columns of the keyword lines by class in the two files.
qor_columns="GENERAL:28 QOR:24 REC-PROJECT:30 RECOMMENDATION:24 BUILDING-DATA:30 HVAC-SYSTEM-DATA:30"
tolvek_columns="GENERAL:22 COMPLIANCE:22 CHECK1:22 CHECK2:22 CHECK2-HVAC:23 CHECK2-DHW:23
CHECK2-CHP:23 CHECK2-ZONE:23 CHECK3:25 CHECK4:22 CHECK5:22 CHECK6:22 BUILDING-DATA:30
HVAC-SYSTEM-DATA:30"

expect_handoff() { # suffix key-setting columns
  local file=$example$1 key=$example${1%.inp}_inpkey.txt
  [ -s "$file" ] || fail "$file was not written"
  [ "$(tr -cd '\n' <"$file" | wc -c)" -eq "$(grep -c $'\r$' "$file")" ] || fail "$file has a line without CR LF"
  [ "$(tail -c 1 "$file" | od -An -c | tr -d ' ')" = '\n' ] || fail "$file does not end with a line end"
  lf_text "$file" | awk -v columns="$3" '
    BEGIN { n = split(columns, pairs, " "); for (i = 1; i <= n; i++) { split(pairs[i], p, ":"); at[p[1]] = p[2] } }
    /^"/ { if (!($NF in at)) { print "no column for class " $NF; bad = 1 } column = at[$NF]; next }
    /^  \.\.$/ || /^\$/ { next }
    substr($0, column, 2) != "= " { print "column " column ": " $0; bad = 1 }
    END { exit bad }' || fail "$file has a keyword line with its = out of its column"
  local expected
  expected=$({ grep "^$2=" settings.ini | cut -d= -f2- | base64 -d; cat "$file"; } | md5sum | cut -c1-32)
  [ "$(cat "$key")" = "$expected" ] || fail "$key is not md5sum of the key and $file"
  [ "$(wc -c <"$key")" -eq 32 ] || fail "$key is not 32 characters"
}

# The audits of a hand-off file: each BUILDING-DATA object's ANALYSIS word
# with ":U" when it carries U-VALUE-AVE, in file order, e.g. "ACTUAL:U REFERENCE".
expect_audits() { # suffix expected
  local file=$example$1 found
  found=$(lf_text "$file" | awk '
    /^"/ { inside = ($NF == "BUILDING-DATA"); next }
    inside && $1 == "ANALYSIS" { word[++n] = $3 }
    inside && $1 == "U-VALUE-AVE" { word[n] = word[n] ":U" }
    END { for (i = 1; i <= n; i++) printf "%s%s", (i > 1 ? " " : ""), word[i] }')
  [ "$found" = "$2" ] || fail "$file audits: $found, expected $2"
}

sample_install .
case $case_name in
certificate_run)
  example_with_codes CERTIFICATE NONE
  run /F "$example.inp"
  expect_code 0
  expect_golden_log "${example}_certificate.log"
  # The notes of office_ref.sim, office_ref_sim.csv, office_not.sim and
  # office_not_sim.csv each put one line end on the console only.
  expect_console_is_log_with_line_ends 4
  expect_read_back _ref.inp
  expect_read_back _not.inp
  expect_golden_model _ref.inp
  expect_golden_model _not.inp
  expect_handoff _qor.inp KEY-QORGEN-2 "$qor_columns"
  expect_audits _qor.inp "ACTUAL:U REFERENCE NOTIONAL"
  expect_not_written _tolvek.inp
  ;;
compliance_run)
  example_with_codes NONE NEW-BUILDING
  run /F "$example.inp"
  expect_code 0
  expect_read_back _ref.inp
  expect_not_written _not.inp
  expect_not_written _qor.inp
  expect_handoff _tolvek.inp KEY-TOLVEK-2 "$tolvek_columns"
  expect_audits _tolvek.inp "ACTUAL REFERENCE"
  ! masked_log | grep -qF "Creating Reference building..." || fail "the rating's notional building was made"
  expect_in_order "* ACTUAL BUILDING" "* REFERENCE BUILDING 2017" \
    "Creating inputs for RoI TGD-L 2017 compliance check... OK" "Done!" "Please, wait..."
  ;;
both_codes_run)
  example_with_codes CERTIFICATE NEW-BUILDING
  run /F "$example.inp"
  expect_code 0
  expect_read_back _ref.inp
  expect_read_back _not.inp
  expect_in_order "Creating Reference building... OK" "* NOTIONAL BUILDING" \
    "Creating inputs for QOR generator... OK" \
    "Creating inputs for RoI TGD-L 2017 compliance check... OK" "Done!"
  expect_handoff _qor.inp KEY-QORGEN-2 "$qor_columns"
  expect_handoff _tolvek.inp KEY-TOLVEK-2 "$tolvek_columns"
  expect_audits _qor.inp "ACTUAL:U REFERENCE NOTIONAL"
  expect_audits _tolvek.inp "ACTUAL:U REFERENCE"
  ;;
all_shell_stops_at_area)
  # Every zone a shell with assumed services at the "as built" stage: the
  # building has no floor area and the run ends at the area step.
  example_with_codes NONE NEW-BUILDING
  sed -i -e 's/^\( *BR-TYPE = NEW-BUILDING\)$/\1\n   SHELL-AND-CORE = YES\n   BR-STAGE = AS-BUILT/' \
    -e 's/^\(".*" = ZONE\)$/\1\n   SHELL-ASSUMED = YES/' "$example.inp"
  [ "$(grep -c 'SHELL-ASSUMED = YES' "$example.inp")" -eq "$(grep -c '" = ZONE$' "$example.inp")" ] || fail "the zones are not shells"
  run /F "$example.inp"
  expect_code 1
  expect_golden_log "${example}_all_shell.log"
  cmp -s stdout.txt <(lf_text KORVALIE.log) || fail "the console and the log differ"
  expect_not_written _ref.inp
  ;;
result_files_certificate)
  example_with_codes CERTIFICATE NONE
  run /F "$example.inp"
  expect_code 0
  masked_log | grep -qxF "Done!" || fail "the log has no Done!"
  expect_result_files .sim _sim.hws _sim.ovh _sim.rer _ref.sim _sim.csv _ref_sim.csv _not.sim \
    _not_sim.csv
  expect_result_frame
  expect_fuel_rows 1
  ;;
result_files_compliance)
  example_with_codes NONE NEW-BUILDING
  # Power factor 0.9-0.95: column 2 of tPOWER_FACTOR.
  sed -i 's/^\(".*" = GENERAL\)\r\?$/\1\n   ELEC-POWER-FACTOR = 0.9-0.95/' "$example.inp"
  grep -q "ELEC-POWER-FACTOR = 0.9-0.95" "$example.inp" || fail "no GENERAL object to set"
  run /F "$example.inp"
  expect_code 0
  masked_log | grep -qxF "Done!" || fail "the log has no Done!"
  expect_result_files .sim _sim.hws _sim.ovh _sim.rer _ref.sim _sim.csv _ref_sim.csv
  expect_result_frame
  expect_fuel_rows 2
  ;;
dhw_loads_above_one_stop)
  # Two secondary hot-water sources taking 0.7 + 0.6 of the load: a stop
  # naming the generator before anything but the log and the input listing
  # is written.
  example_with_codes CERTIFICATE NEW-BUILDING
  sed -i 's/^\("Boiler hot water" = DHW-GENERATOR\)\r\?$/\1\n   BH-FUEL-TYPE = { "LPG", "Oil" }\n   BH-HEAT-GEN-TYPE = { "Dedicated hot water boiler", "Dedicated hot water boiler" }\n   BH-DHW-GEN-SEFF = { 0.8, 0.8 }\n   BH-LOAD = { 0.7, 0.6 }/' "$example.inp"
  grep -q "BH-LOAD = { 0.7, 0.6 }" "$example.inp" || fail "no hot-water generator to set"
  ls >before.txt
  run /F "$example.inp"
  expect_code 1
  message="ERROR: Keyword BH-LOAD in DHW-GENERATOR [Boiler hot water] adds up to 1.3: the secondary heat sources take more than the whole load"
  grep -qxF "$message" stdout.txt || fail "no line \"$message\" on the console"
  [ "$(lf_text KORVALIE.log | grep -v '^$' | tail -n 1)" = "$message" ] || fail "the log does not end with the message"
  ls | grep -vxF -f before.txt | grep -vxE "written.txt|err.txt|stdout.txt|stderr.txt|KORVALIE.ini|KORVALIE.log|$example.bdl|$example.err" >written.txt
  [ ! -s written.txt ] || fail "written besides the log and the listing: $(tr '\n' ' ' <written.txt)"
  ;;
dhw_short_list_stop)
  # A second hot-water source whose efficiency is given under the result
  # keyword BH-HEAT-GEN-EFF: the efficiency list cannot be aligned with the
  # sources, and the run stops naming the generator, the list and the
  # keyword given in its place before anything but the log and the input
  # listing is written. The error file holds the stop and counts it.
  example_with_codes CERTIFICATE NEW-BUILDING
  sed -i 's/^\("Boiler hot water" = DHW-GENERATOR\)\r\?$/\1\n   BH-FUEL-TYPE = { "LPG" }\n   BH-HEAT-GEN-TYPE = { "Dedicated hot water boiler" }\n   BH-HEAT-GEN-EFF = { 0.8 }\n   BH-LOAD = { 0.4 }/' "$example.inp"
  grep -q "BH-HEAT-GEN-EFF = { 0.8 }" "$example.inp" || fail "no hot-water generator to set"
  ls >before.txt
  run /F "$example.inp"
  expect_code 1
  message="ERROR: Keyword BH-DHW-GEN-SEFF in DHW-GENERATOR [Boiler hot water] holds 1 entry for 2 heat sources: each bivalent list needs one entry per heat source. The input gives BH-HEAT-GEN-EFF, a keyword the calculation writes: give these efficiencies as BH-DHW-GEN-SEFF"
  grep -qxF "$message" stdout.txt || fail "no line \"$message\" on the console"
  [ "$(lf_text KORVALIE.log | grep -v '^$' | tail -n 1)" = "$message" ] || fail "the log does not end with the message"
  expect_file_has "$example.err" "$message"
  expect_file_has "$example.err" "  *** ERRORS     *** Number of errors:    1"
  # The stop stands after the store findings, before the counts.
  lf_text "$example.err" >err.txt
  [ "$(grep -n -xF -- "$message" err.txt | cut -d: -f1)" -lt "$(grep -n 'Number of errors' err.txt | cut -d: -f1)" ] ||
    fail "the stop is not before the counts in $example.err"
  ls | grep -vxF -f before.txt | grep -vxE "written.txt|err.txt|stdout.txt|stderr.txt|KORVALIE.ini|KORVALIE.log|$example.bdl|$example.err" >written.txt
  [ ! -s written.txt ] || fail "written besides the log and the listing: $(tr '\n' ' ' <written.txt)"
  ;;
*)
  fail "unknown case $case_name"
  ;;
esac
echo "PASS: $case_name"
