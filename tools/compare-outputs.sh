#!/usr/bin/env bash
# Runs the three programs of two builds on the same buildings and compares
# every file they write. Each build runs with its own install/ on every
# example of examples/ and on a generated 100-zone building: the engine's
# certificate run and the certificate program on its "_qor.inp", then the
# engine's compliance run and the compliance program on its "_tolvek.inp".
#
#   tools/compare-outputs.sh OLD_BUILD NEW_BUILD WORKDIR
#
# Text files are compared byte for byte with dates, times and the two builds'
# and run folders' paths masked; PDFs as their `pdftotext -layout` text, masked
# the same way, with `qpdf --check` on the new build's, and as their pages
# drawn at 40 dpi, page for page; other files byte for byte. The exit codes
# and the list of files written are compared too. Prints one line per
# difference and "ALL IDENTICAL" when there is none; exits 1 on a
# difference, 2 on bad arguments.
set -uo pipefail
if [ $# -ne 3 ]; then
  echo "usage: tools/compare-outputs.sh OLD_BUILD NEW_BUILD WORKDIR" >&2
  exit 2
fi
top=$(cd "$(dirname "$0")/.." && pwd)
for b in "$1" "$2"; do
  for p in engine/KORVALIE certificate/QORgen compliance/TOLVEK install; do
    [ -e "$b/$p" ] || {
      echo "$b has no $p" >&2
      exit 2
    }
  done
done
old=$(cd "$1" && pwd)
new=$(cd "$2" && pwd)
mkdir -p "$3" || exit 2
work=$(cd "$3" && pwd)
rm -rf "$work/inputs" "$work/old" "$work/new"
mkdir -p "$work/inputs"
unset KORVALIE_SETTINGS

cp "$top"/examples/*.inp "$work/inputs/"
python3 "$top/tools/make-building.py" 100 "$work/inputs/zones100.inp" || exit 2
mapfile -t cases < <(cd "$work/inputs" && ls -1 -- *.inp | sed 's/\.inp$//')

# run BUILD SIDE: every case through the build's three programs in
# WORKDIR/SIDE/CASE/certificate and WORKDIR/SIDE/CASE/compliance. Console
# output goes to *.console files, exit codes to *.exit files.
# Runs one program of the build in the current folder on the input, with the
# build's install/: console to PROGRAM.console, exit code to PROGRAM.exit.
run_program() {
  local build=$1 folder=$2 program=$3 input=$4
  printf '%s\r\n%s\r\n%s\r\n' "$build/install/" "$input" "" >"$program.ini"
  "$build/$folder/$program" /I "$program.ini" >"$program.console" 2>&1 </dev/null
  echo $? >"$program.exit"
}

run() {
  local build=$1 side=$2 c d
  for c in "${cases[@]}"; do
    d=$work/$side/$c/certificate
    mkdir -p "$d"
    cp "$work/inputs/$c.inp" "$d/"
    (
      cd "$d" || exit 1
      run_program "$build" engine KORVALIE "$c.inp"
      if [ -f "${c}_qor.inp" ]; then
        run_program "$build" certificate QORgen "${c}_qor.inp"
      fi
    )
    d=$work/$side/$c/compliance
    mkdir -p "$d"
    sed -e 's/^\( *EPC-TYPE *= *\).*/\1NONE/' -e 's/^\( *BR-TYPE *= *\).*/\1NEW-BUILDING/' \
      "$work/inputs/$c.inp" >"$d/$c.inp"
    (
      cd "$d" || exit 1
      run_program "$build" engine KORVALIE "$c.inp"
      if [ -f "${c}_tolvek.inp" ]; then
        run_program "$build" compliance TOLVEK "${c}_tolvek.inp"
      fi
    )
  done
}

# The clock both builds run on: one fixed time, so that the digests over
# dated texts (the hand-off keys, the register message's hash) agree too.
now=$(date +%s)
cat >"$work/fixedclock.c" <<EOF
#include <time.h>
time_t time(time_t *t) {
  if (t) *t = (time_t)$now;
  return (time_t)$now;
}
EOF
cc -shared -fPIC -O2 -o "$work/fixedclock.so" "$work/fixedclock.c" || {
  echo "cannot build the fixed clock with cc" >&2
  exit 2
}
export LD_PRELOAD=$work/fixedclock.so
run "$old" old
run "$new" new
unset LD_PRELOAD

# mask BUILD SIDE: copies every file the side wrote into WORKDIR/SIDE.masked
# as text, a PDF as its pdftotext text, with the build's and the run folder's
# paths, dates and times replaced by fixed words; other files as they are.
mask() {
  local build=$1 side=$2
  rm -rf "$work/$side.masked" "$work/$side.pdftext"
  (cd "$work/$side" && find . -type f -name '*.[pP][dD][fF]' -print0) |
    while IFS= read -r -d '' f; do
      mkdir -p "$work/$side.pdftext/$(dirname "$f")"
      pdftotext -layout "$work/$side/$f" "$work/$side.pdftext/$f" 2>/dev/null ||
        echo "pdftotext failed" >>"$work/$side.pdftext/$f"
    done
  (cd "$work/$side" && find . -type f -print0) |
    BUILD=$build RUN=$work/$side FROM=$work/$side TEXT=$work/$side.pdftext TO=$work/$side.masked \
      perl -0 -ne '
      BEGIN {
        $mon = "Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec";
        $month = "January|February|March|April|May|June|July|August|September|October|November|December";
      }
      chomp;
      my $name = $_;
      my $pdf = $name =~ /\.pdf$/i;
      my $in = ($pdf ? $ENV{TEXT} : $ENV{FROM}) . "/$name";
      open(my $fh, "<:raw", $in) or die "$in: $!";
      my $t = do { local $/; <$fh> };
      $t = "" unless defined $t;
      close $fh;
      if ($pdf || $t !~ /\0/) {
        $t =~ s/\Q$ENV{BUILD}\E/<BUILD>/g;
        $t =~ s/\Q$ENV{RUN}\E/<RUN>/g;
        $t =~ s/\b(?:Mon|Tue|Wed|Thu|Fri|Sat|Sun) (?:$mon) +\d{1,2} \d\d:\d\d:\d\d \d{4}\b/<ASCTIME>/g;
        $t =~ s/\b\d{4}-\d\d-\d\d\b/<DATE>/g;
        $t =~ s#\b\d{1,2}/\d{1,2}/\d{4}\b#<DATE>#g;
        $t =~ s/\b\d{1,2}:\d\d:\d\d\b/<TIME>/g;
        $t =~ s/\b\d{1,2}(?:st|nd|rd|th)? (?:$month),? \d{4}\b/<DATE>/g;
        $t =~ s/\b(?:$month) \d{1,2},? \d{4}\b/<DATE>/g;
      }
      my $out = "$ENV{TO}/$name";
      (my $dir = $out) =~ s#/[^/]*$##;
      system("mkdir", "-p", $dir) unless -d $dir;
      open(my $oh, ">:raw", $out) or die "$out: $!";
      print $oh $t;
      close $oh;
    '
}
mask "$old" old
mask "$new" new

# same_pages OLD NEW: both PDFs drawn as grey images at 40 dpi, page for
# page; false with the first page that differs in $pages.
same_pages() {
  local drawn=$work/drawn old_page
  rm -rf "$drawn" && mkdir -p "$drawn/old" "$drawn/new"
  pdftoppm -gray -r 40 "$1" "$drawn/old/p" 2>/dev/null
  pdftoppm -gray -r 40 "$2" "$drawn/new/p" 2>/dev/null
  pages="pages drawn: $(ls "$drawn/old" | wc -l) against $(ls "$drawn/new" | wc -l)"
  [ "$(ls "$drawn/old")" = "$(ls "$drawn/new")" ] || return 1
  for old_page in "$drawn"/old/*; do
    if ! cmp -s "$old_page" "$drawn/new/$(basename "$old_page")"; then
      pages="page $(basename "$old_page" .pgm | sed 's/^p-0*//') is drawn differently"
      return 1
    fi
  done
  rm -rf "$drawn"
}

differences=0
differ() {
  echo "$*"
  differences=$((differences + 1))
}
(cd "$work/old" && find . -type f | sort) >"$work/old.files"
(cd "$work/new" && find . -type f | sort) >"$work/new.files"
while IFS= read -r f; do differ "only in the old build's outputs: ${f#./}"; done \
  < <(comm -23 "$work/old.files" "$work/new.files")
while IFS= read -r f; do differ "only in the new build's outputs: ${f#./}"; done \
  < <(comm -13 "$work/old.files" "$work/new.files")
while IFS= read -r f; do
  name=${f#./}
  a=$work/old.masked/$name
  b=$work/new.masked/$name
  case $name in
  *.exit)
    cmp -s "$a" "$b" || differ "$name: exit code $(cat "$a") against $(cat "$b")"
    continue
    ;;
  *.pdf | *.PDF)
    qpdf --check "$work/new/$name" >/dev/null 2>&1 ||
      differ "$name: qpdf --check fails on the new build's PDF"
    same_pages "$work/old/$name" "$work/new/$name" || differ "$name: $pages"
    ;;
  esac
  if ! cmp -s "$a" "$b"; then
    line=$(diff -a "$a" "$b" | grep -a -m 1 '^[<>]')
    differ "$name differs (first: ${line:0:160})"
  fi
done < <(comm -12 "$work/old.files" "$work/new.files")

if [ "$differences" -eq 0 ]; then
  echo "ALL IDENTICAL"
  exit 0
fi
echo "$differences differences"
exit 1
