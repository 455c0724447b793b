#!/usr/bin/env bash
# One end-to-end case of the engine's two PDF reports on the sample
# installation, in a fresh directory of its own. The PDFs are read with qpdf,
# pdfinfo and pdftotext, never compared byte for byte.
#
#   report_case.sh CASE KORVALIE ZULSEAL INSTALL_DIR SOURCE_DIR WORK_DIR EXAMPLE
#
# Exit code 0 when the case passes; the reason is printed otherwise.
. "$(dirname "$0")/e2e_lib.sh" "$@"

# The owner password of the development settings, for qpdf's password file.
owner_password_file() { # bytes file
  grep '^PDF-OWNER-PASSWORD=' "$dev_settings" | cut -d= -f2- | base64 -d | head -c "$1" >"$2"
}

# The first line of "qpdf --show-pages" that names a content stream object.
first_content_object() { # pdf
  qpdf --show-pages "$1" | awk '/content:/ { getline; print $1; exit }'
}

# One report of the run: sound, encrypted for printing only with the owner
# password of the settings, its information, page size, packed page stream
# and page numbers.
expect_report() { # pdf title page_size pages
  local pdf=$1 pages=$4
  [ -s "$pdf" ] || fail "$pdf was not written"
  qpdf --check "$pdf" >check.txt 2>&1 || fail "qpdf --check finds faults in $pdf"
  qpdf --show-encryption "$pdf" >encryption.txt
  for line in "R = 3" "P = 4" "User password = " "print low resolution: allowed" \
    "modify anything: not allowed"; do
    grep -qxF -- "$line" encryption.txt || fail "$pdf: no \"$line\" in its encryption"
  done
  for bytes in 148 32; do
    owner_password_file "$bytes" password.txt
    qpdf --password-file=password.txt --show-encryption "$pdf" |
      grep -qxF "Supplied password is owner password" ||
      fail "$pdf: the first $bytes bytes of the settings password are not its owner password"
  done
  pdfinfo -isodates "$pdf" >info.txt
  for line in "Title:           $2" "Author:          MORVANE" \
    "Creator:         KORVALIE v5.6.a.0" "Subject:         Output report" \
    "Keywords:        Energy Performance Buildings" "Pages:           $pages"; do
    grep -qxF -- "$line" info.txt || fail "$pdf: no \"$line\" in its information"
  done
  grep -qE '^CreationDate: +[0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9]{2}:[0-9]{2}:[0-9]{2}' info.txt ||
    fail "$pdf has no creation date"
  grep -qE "^Page size: +$3\$" info.txt || fail "$pdf: its page size is not $3"
  qpdf --show-object="$(first_content_object "$pdf")" "$pdf" | grep -qF /FlateDecode ||
    fail "$pdf: its page stream is not packed"
  local n
  for n in $(seq 1 "$pages"); do
    [ "$(pdftotext -f "$n" -l "$n" "$pdf" - | grep -c "^Page [0-9]* of ")" = 1 ] &&
      pdftotext -f "$n" -l "$n" "$pdf" - | grep -qxF "Page $n of $pages" ||
      fail "$pdf does not show Page $n of $pages once on page $n"
  done
}

# The building area of the example: its zones' AREA times MULTIPLIER.
example_area() { # input
  awk '/= ZONE$/ { zone = 1; next }
       /^ *\.\.$/ { if (zone) total += area * multiplier; zone = 0; area = 0; multiplier = 1; next }
       zone && $1 == "AREA" { area = $3 }
       zone && $1 == "MULTIPLIER" { multiplier = $3 }
       BEGIN { multiplier = 1 }
       END { print total }' "$1"
}

# The main output's two pages: the texts of page 1 with the building's name,
# type and area, the chart labels and units, and the titles of page 2.
expect_main_output_text() { # pdf input
  pdftotext -f 1 -l 1 "$1" page1.txt
  pdftotext -f 2 -l 2 "$1" page2.txt
  local line
  for line in "KORVALIE Main Calculation Output Document" "v5.6.a.0" \
    "Building Energy Performance and CO2 emissions" "Annual Energy Consumption" \
    "Building name" "Example office" "Building type: Offices and Workshop businesses" \
    "a building design tool." "Equipment*" "kWh/m2" "kgCO2/m2" \
    "Building area is $(example_area "$2") m2" "(Pie chart including Equipment end-use)" \
    "(Pie chart excluding Equipment end-use)" "Page 1 of 2"; do
    grep -qxF -- "$line" page1.txt || fail "$1: no line \"$line\" on page 1"
  done
  grep -qF "design process, KORVALIE is not intended as" page1.txt ||
    fail "$1: the red sentence does not follow the paragraph"
  grep -qE '^-?[0-9]+ kgCO2/m2 displaced by the use of renewable sources\.$' page1.txt ||
    fail "$1: no displaced CO2 line"
  for line in "Annual Heating Demand" "Annual Cooling Demand" "Reference" "Actual" "Page 2 of 2"; do
    grep -qxF -- "$line" page2.txt || fail "$1: no line \"$line\" on page 2"
  done
}

# A line of the layout text that holds these cells and nothing else, blanks
# between them (pdftotext may set a cell one blank after a long label).
has_cells() { # file cell...
  local file=$1
  shift
  sed -E 's/^ +//; s/ +$//; s/ +/ /g' "$file" | grep -qxF -- "$*"
}

# Page 1 of the example's data reflection in its layout: the title block, the
# project tables with their names unquoted, and the summary of objects, whose
# counts and areas are the example's sums worked out by hand.
expect_data_reflection_text() { # pdf input
  pdftotext -f 1 -l 1 -layout "$1" dr1.txt
  # The summary alone: its columns, clear of the lists beside it.
  pdftotext -f 1 -l 1 -layout -x 25 -y 435 -W 300 -H 208 "$1" summary.txt
  local line
  for line in "KORVALIE Data Reflection Report — Actual Building" "Project name: Example office" \
    "Building type: Offices and Workshop businesses" \
    "Building area [m2]: $(example_area "$2")" "Employer name" "Sample Energy Ltd" \
    "Ann Assessor" "Sample Owner Ltd" "Co. Dublin" "Co. Kildare" "104512" "v5.6.a.0"; do
    grep -qF -- "$line" dr1.txt || fail "$1: no \"$line\" on page 1"
  done
  ! grep -qF '"' dr1.txt || fail "$1: a name keeps its quotes"
  # pdftotext shows the label's two blanks as one; the page stream holds them.
  qpdf --show-object="$(first_content_object "$1")" --filtered-stream-data "$1" |
    grep -qaE "\(Employer  name\) (Tj|')" || fail "$1: no \"Employer  name\" label"
  # Walls 80 + 80 + 250 + 80 + 250 + 24 x 2 + 20 x 2; windows 2.4 x (4 + 3 + 5) + 1.5 x 6
  # + 2.4 x 2 x 2; zones 250 + 250 + 40 x 2.
  local row
  while IFS='|' read -r -a row; do
    has_cells summary.txt "${row[@]}" || fail "$1: no summary row ${row[*]}"
  done <<'ROWS'
Envelope/Door constructions|4|-
Window/Rooflight constructions|1|-
HW systems|1|-
SE systems|1|6
PV systems|1|20
Wind generators|1|-
CHP generators|0|-
HVAC systems|2|-
Zones|3|580
Envelopes|7|828
Doors|1|2.2
Windows/Rooflights|5|47.4
ROWS
  for line in "External wall" "Flat roof" "Ground floor" "Entrance door" "Double glazing"; do
    grep -qE "^ *.*  $line  " dr1.txt || fail "$1: $line is not listed"
  done
}

# Pages 2 and 3 of the example's data reflection: its generator, solar,
# photovoltaic and wind objects and its two HVAC systems, input texts as given.
expect_systems_pages_text() { # pdf
  pdftotext -f 2 -l 2 -layout "$1" dr2.txt
  pdftotext -f 3 -l 3 -layout "$1" dr3.txt
  local line
  for line in "Hot water systems" "Boiler hot water" "Dedicated hot water boiler" \
    "Solar energy systems" "(1) Roof solar collectors" "Separate solar cylinder" \
    "Photovoltaic systems" "(1) Roof PV array" "Wind generators" "(1) Roof wind turbine" \
    "Suburban or industrial" "Notes"; do
    grep -qF -- "$line" dr2.txt || fail "$1: no \"$line\" on page 2"
  done
  ! grep -qF "Combined cooling, heating, and power generators" dr2.txt ||
    fail "$1: a CHP table without a CHP generator"
  for line in "Heating, ventilation, and air conditioning systems" "Radiator system" \
    "Meeting room system" "Central heating using water: radiators" "Single-duct VAV" \
    "Plate heat exchanger" "AIR-COOLED"; do
    grep -qF -- "$line" dr3.txt || fail "$1: no \"$line\" on page 3"
  done
}

# Pages 4 to 6 of the example's data reflection: a page for each of its three
# zones in the order of their HVAC systems, their values as the input gives
# them. The ground floor has a window, a door and four user-defined bridges.
expect_zone_pages_text() { # pdf
  pdftotext -f 4 -l 4 -layout "$1" dr4.txt
  pdftotext -f 5 -l 5 -layout "$1" dr5.txt
  pdftotext -f 6 -l 6 -layout "$1" dr6.txt
  local line
  for line in "Zone name: Ground floor office" "Height [m]: 3.2" "Radiator system" \
    "Air permeability @ 50pa [m3/hm2]: 5" "Boiler hot water" "PHOTOELECTRIC" "Shell & core" \
    "(1) South wall GF" "(4) South window GF" "(1) Entrance" "Entrance door" "Ground floor" \
    "2.4" "Personnel" \
    "There are 4 user-defined thermal bridges in this zone which could not be displayed"; do
    grep -qF -- "$line" dr4.txt || fail "$1: no \"$line\" on page 4"
  done
  for line in "Zone name: First floor office" "(1) Roof" "Flat roof" "(6) Rooflight"; do
    grep -qF -- "$line" dr5.txt || fail "$1: no \"$line\" on page 5"
  done
  for line in "Zone name: Meeting room" "Multiplier: 2" "Meeting room system" \
    "Mechanical - by HVAC system" "360"; do
    grep -qF -- "$line" dr6.txt || fail "$1: no \"$line\" on page 6"
  done
}

expect_reports_of() { # input name without extension
  expect_report "$1_korval.pdf" "KORVALIE Main Output document" "595.276 x 841.89 pts \(A4\)" 2
  expect_report "$1_dr.pdf" "KORVALIE Data Reflection Report" "1190.55 x 841.89 pts \(A3\)" 6
}

# The run stopped at a report whose name is a directory: the system's cause
# and the report named, on the console and in the log, exit code 1 and
# nothing written after the report.
expect_failed_save() { # report
  expect_code 1
  printf '\nERROR: %s: Is a directory\nERROR: The report %s could not be written\n' "$1" "$1" \
    >expected_tail.txt
  tail -c "$(wc -c <expected_tail.txt)" stdout.txt | cmp -s - expected_tail.txt ||
    fail "the console does not end with the cause and the report named"
  lf_text KORVALIE.log | tail -n 2 | cmp -s - <(tail -n 2 expected_tail.txt) ||
    fail "the log does not end with the cause and the report named"
  ! grep -qF "Done!" stdout.txt || fail "the run went on after the failed save"
  ! grep -qF "Unable to create PDF file" stdout.txt || fail "the already-open message on a directory"
  [ ! -e "${example}_qor.inp" ] || fail "${example}_qor.inp was written"
  [ ! -e "${example}_inpkey.txt" ] || fail "${example}_inpkey.txt was written"
}

# The example with PAUSE-KNOWN-ERRORS given on its GENERAL object.
example_with_pause() { # code word
  sed -i "s/^   B-TYPE = OFFICES-WORKSHOPS\$/&\n   PAUSE-KNOWN-ERRORS = $1/" "$example.inp"
  grep -qxF "   PAUSE-KNOWN-ERRORS = $1" "$example.inp" || fail "no PAUSE-KNOWN-ERRORS line set"
}

# Runs the engine with a terminal as its standard input (script(1)), Enter
# typed once, so that a console pause shows itself.
run_on_terminal() {
  printf '\n' | script -qec "$(printf '%q ' "$korvalie" "$@")" /dev/null >stdout.txt 2>stderr.txt
}

sample_install .
case $case_name in
certificate_reports)
  example_with_codes CERTIFICATE NONE
  run /F "$example.inp"
  expect_code 0
  grep -qxF "Done!" stdout.txt || fail "no Done!"
  expect_reports_of "$example"
  expect_main_output_text "${example}_korval.pdf" "$example.inp"
  expect_data_reflection_text "${example}_dr.pdf" "$example.inp"
  expect_systems_pages_text "${example}_dr.pdf"
  expect_zone_pages_text "${example}_dr.pdf"
  ;;
compliance_reports)
  example_with_codes NONE NEW-BUILDING
  run /F "$example.inp"
  expect_code 0
  grep -qxF "Done!" stdout.txt || fail "no Done!"
  expect_reports_of "$example"
  expect_main_output_text "${example}_korval.pdf" "$example.inp"
  ;;
first_pass_writes_no_report)
  example_with_codes NONE NONE
  run /F "$example.inp"
  expect_code 0
  [ ! -e "${example}_dr.pdf" ] && [ ! -e "${example}_korval.pdf" ] || fail "a report was written"
  ;;
short_names)
  # The report names lose the input name's last four characters, a dot or not.
  example_with_codes CERTIFICATE NONE
  mv "$example.inp" a.inp
  run /F a.inp
  expect_code 0
  expect_reports_of a
  cp a.inp model1234
  run /F model1234
  expect_code 0
  expect_reports_of model
  ;;
failed_save_data_reflection)
  example_with_codes CERTIFICATE NONE
  mkdir "${example}_dr.pdf"
  run /F "$example.inp"
  expect_failed_save "${example}_dr.pdf"
  [ ! -e "${example}_korval.pdf" ] || fail "the main output was written after the failed save"
  [ ! -e "${example}_ref.inp" ] || fail "the 2017 reference building was made after the failed save"
  ;;
failed_save_main_output)
  example_with_codes CERTIFICATE NONE
  mkdir "${example}_korval.pdf"
  run /F "$example.inp"
  expect_failed_save "${example}_korval.pdf"
  [ -s "${example}_dr.pdf" ] || fail "the data-reflection report before it was not written"
  [ ! -e "${example}_not.inp" ] || fail "the rating's notional building was made after the failed save"
  ;;
failed_save_full_disk)
  # A disk too small for the run's outputs: the first one that does not fit
  # is named on the console and in the log, and takes no file name; no
  # temporary stays. (FullDisk.engine fails each output in turn.)
  example_with_codes CERTIFICATE NONE
  mkdir -p full
  if ! mount -t tmpfs -o size=64k tmpfs full 2>/dev/null; then
    echo "PASS: $case_name (no tmpfs here)"
    exit 0
  fi
  cp "$example.inp" full/
  run /F "full/$example.inp"
  message=$(grep -hE '^(Could not write file full/|ERROR: The report full/.* could not be written$)' \
    stdout.txt stderr.txt | head -n 1)
  failed=$(echo "$message" | sed -e 's/^Could not write file //' -e 's/^ERROR: The report //' \
    -e 's/ could not be written$//')
  leftovers=$(find full -name '.~*' | wc -l)
  present=no
  [ -n "$failed" ] && [ -e "$failed" ] && present=yes
  umount full
  expect_code 1
  [ -n "$message" ] || fail "no message naming an output on the full disk"
  lf_text KORVALIE.log | grep -qxF "$message" || fail "no \"$message\" in the log"
  [ "$present" = no ] || fail "$failed is under its final name"
  [ "$leftovers" -eq 0 ] || fail "$leftovers temporary files left"
  grep -qF "Unable to create PDF file" stdout.txt && fail "the already-open message on a full disk"
  ;;
failed_save_pauses_when_asked)
  example_with_codes CERTIFICATE NONE
  example_with_pause YES
  mkdir "${example}_dr.pdf"
  run_on_terminal /F "$example.inp"
  grep -qF "Press Enter to continue" stdout.txt || fail "no console pause"
  grep -qF "ERROR: The report ${example}_dr.pdf could not be written" stdout.txt || fail "no failed-save message"
  ;;
failed_save_without_pause)
  example_with_codes CERTIFICATE NONE
  example_with_pause NO
  mkdir "${example}_dr.pdf"
  run_on_terminal /F "$example.inp"
  grep -qF "ERROR: The report ${example}_dr.pdf could not be written" stdout.txt || fail "no failed-save message"
  ! grep -qF "Press Enter to continue" stdout.txt || fail "the console paused"
  ;;
*)
  fail "unknown case $case_name"
  ;;
esac
echo "PASS: $case_name"
