# Checks the building's energy-by-fuel tables of a result file read as CSV
# (LF text): every row of 17 cells with the blank spacer cell (empty in the
# CO2 rows), the SUM row's All equal to the sum of the month All cells and
# All-Displaced equal to All less Displaced, no "-0" in a monthly All cell,
# and the primary-energy row equal to the kWh SUM cells times the table's
# factors (grid electricity also times 1 - power factor).
#   awk -F, -v tab=LUMBAIElibraryTab.lib -v pfcol=N -f fuel_rows.awk file
function abs(x) { return x < 0 ? -x : x }
# Equal to six digits of the larger of the two and the scale s of the terms.
function near(a, b, s) { m = abs(a); if (abs(b) > m) m = abs(b); if (abs(s) > m) m = abs(s); return abs(a - b) <= 1e-5 * m + 1e-6 }
function bad(text) { print FILENAME ": " text " (line " FNR ")"; failed = 1 }
BEGIN {
  while ((getline line < tab) > 0) {
    n = split(line, w, " ")
    if (w[3] == "tKWH_PRIM_IR_2022") for (i = 1; i <= 13; i++) f[i] = w[5 + i]
    if (w[3] == "tPOWER_FACTOR") pf = w[5 + pfcol]
  }
  if (!(13 in f) || pf == "") { print "no factors in " tab; exit 1 }
  # Fuel-type id of each of the twelve fuel cells.
  split("1 2 3 4 5 6 7 8 9 10 12 13", fuelId, " ")
  halves = 0
}
/(^|,)-?(nan|inf)(,|$)/ { bad("a nan or inf cell") }
/^REPORT- / { inFuel = ($0 ~ /^REPORT- Energy consumption by Fuel Type \((MJ|kWh)\/m2\): PROJECT$/); kwh = ($0 ~ /kWh/); if (inFuel) { halves++; allSum = 0; months = 0 }; next }
!inFuel || /^-+$/ || $0 == "" { next }
{
  if (NF != 17) bad(NF " cells in a fuel row")
  if ($1 == "KG CO2/m2") { if ($15 != "") bad("the CO2 spacer cell is not empty") }
  else if ($15 != " ") bad("the spacer cell is not one blank")
  if ($1 ~ /^(JAN|FEB|MAR|APR|MAY|JUN|JUL|AUG|SEP|OCT|NOV|DEC)$/) {
    if ($14 ~ /^-0$/) bad("a -0 All cell")
    allSum += $14; months++
    if (!near($17, $14 - $16, $14)) bad("a month's All-Displaced is not All less Displaced")
  }
  if ($1 == "SUM") {
    if (months != 12) bad(months " month rows")
    if (!near($14, allSum)) bad("SUM All " $14 " is not the months' " allSum)
    if (!near($17, $14 - $16, $14)) bad("All-Displaced is not All less Displaced")
    if (kwh) { for (k = 1; k <= 12; k++) kwhSum[k] = $(k + 1); kwhDisp = $16 }
  }
  if ($1 == "Primary Energy") {
    primary = 1; total = 0
    for (k = 1; k <= 12; k++) {
      want = kwhSum[k] * f[fuelId[k]] * (fuelId[k] == 10 ? 1 - pf : 1)
      total += want
      if (!near($(k + 1), want)) bad("primary energy of fuel " k ": " $(k + 1) " not " want)
    }
    if (!near($14, total)) bad("primary energy All " $14 " not " total)
    if (!near($16, kwhDisp * f[11])) bad("displaced primary energy " $16)
    if (!near($17, $14 - $16, $14)) bad("primary All-Displaced")
  }
}
END { if (halves != 2 || !primary) { print FILENAME ": " halves " fuel tables, primary row " primary; failed = 1 } exit failed }
