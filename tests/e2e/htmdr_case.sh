#!/usr/bin/env bash
# End-to-end cases of the HTML data reflection "_dr.htm": the example building
# with HTML-DR-REPORTS YES or NO in certificate and compliance runs, the rows
# of both example buildings against their CSV files, and a
# page that cannot be created.
#
#   htmdr_case.sh CASE KORVALIE ZULSEAL INSTALL_DIR SOURCE_DIR WORK_DIR EXAMPLE
#
# Exit code 0 when the case passes; the reason is printed otherwise.
. "$(dirname "$0")/e2e_lib.sh" "$@"

# The example with the run codes given and HTML-DR-REPORTS set on its GENERAL object.
example_with_pages() { # epc_type br_type YES|NO
  example_with_codes "$1" "$2"
  sed -i "s/^\(\".*\" = GENERAL\)\r\?$/\1\n   HTML-DR-REPORTS = $3/" "$example.inp"
  grep -q "HTML-DR-REPORTS = $3" "$example.inp" || fail "no GENERAL object to set"
}

expect_done() {
  expect_code 0
  masked_log | grep -qxF "Done!" || fail "the log has no Done!"
}

# Both pages written, whole by the HTML parser and every element closed by the
# HTML5 parser, each with its own title.
expect_pages() {
  python3 "$source_dir/tests/e2e/checks/htmdr_check.py" "${example}_dr.htm" "${example}_ref_dr.htm" ||
    fail "a page does not parse whole"
  "$(html5_python)" "$source_dir/tests/e2e/checks/htmdr_closed.py" "${example}_dr.htm" \
    "${example}_ref_dr.htm" || fail "the HTML5 parser finds an element left open"
  grep -q "Data Reflection Report - Actual building" "${example}_dr.htm" ||
    fail "${example}_dr.htm has no actual-building title"
  grep -q "Data Reflection Report - Reference building" "${example}_ref_dr.htm" ||
    fail "${example}_ref_dr.htm has no reference-building title"
  grep -q "Compliance - CO2 Emissions Check" "${example}_ref_dr.htm" ||
    fail "${example}_ref_dr.htm has no generated-building analysis type"
}

# A Python with the HTML5 parser (tools/packages.txt installs it for the system's).
html5_python() {
  local p
  for p in python3 /usr/bin/python3; do
    "$p" -c 'import html5lib' 2>/dev/null && { echo "$p"; return 0; }
  done
  fail "no Python with html5lib (python3-html5lib)"
}

sample_install .
case $case_name in
pages_certificate)
  example_with_pages CERTIFICATE NONE YES
  run /F "$example.inp"
  expect_done
  expect_pages
  grep -q "Stage of QOR Analysis" "${example}_dr.htm" || fail "no stage row in a certificate run"
  ;;
pages_compliance)
  example_with_pages NONE NEW-BUILDING YES
  run /F "$example.inp"
  expect_done
  expect_pages
  ! grep -q "Stage of QOR Analysis" "${example}_dr.htm" || fail "a stage row without a certificate run"
  ;;
pages_not_asked)
  example_with_pages CERTIFICATE NONE NO
  run /F "$example.inp"
  expect_done
  [ -z "$(ls -1 | grep '_dr\.htm$')" ] || fail "a page was written: $(ls -1 | grep '_dr\.htm$')"
  ;;
pages_match_csv)
  # Both example buildings: the page's rows equal the CSV file's, and its links
  # reach the page's anchors.
  for example in building1 building2; do
    example_with_pages CERTIFICATE NONE YES
    run /F "$example.inp"
    expect_done
    expect_pages
    for page in "$example" "${example}_ref"; do
      "$(html5_python)" "$source_dir/tests/e2e/checks/htmdr_triples.py" "${page}_dr.htm" "${page}_dr.csv" ||
        fail "${page}_dr.htm differs from ${page}_dr.csv"
    done
  done
  ;;
page_cannot_be_created)
  example_with_pages CERTIFICATE NONE YES
  mkdir "${example}_dr.htm"
  run /F "$example.inp"
  expect_code 1
  grep -qF "Could not open file $example" stderr.txt || fail "no \"Could not open file\" on the error stream"
  ! masked_log | grep -qxF "Done!" || fail "the run went on"
  ;;
*)
  fail "unknown case $case_name"
  ;;
esac
echo "PASS: $case_name"
