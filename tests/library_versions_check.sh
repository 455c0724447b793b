#!/usr/bin/env bash
# Configures the project against a libharu and a zlib of versions the PDF
# layer's bindings were not checked against (fake version headers beside the
# real headers): the configure stops with a message that names the version
# found and the option; with the bindings off it goes through and the PDF
# layer builds with the library's own functions.
#
#   library_versions_check.sh SOURCE_DIR WORK_DIR
set -u
source_dir=$1
work=$2/library_versions
rm -rf "$work" && mkdir -p "$work/hpdf" "$work/zlib" || exit 1
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}
# libharu's headers with another version id; zlib's with another version.
hpdf_dir=$(dirname "$(echo '#include <hpdf.h>' | c++ -xc++ -E -H - 2>&1 >/dev/null | grep -m1 'hpdf.h' | sed 's/^\.* //')")
for header in "$hpdf_dir"/hpdf*.h; do
  [ "$(basename "$header")" = hpdf_version.h ] || ln -s "$header" "$work/hpdf/"
done
printf '#define HPDF_VERSION_TEXT "2.4.0"\n#define HPDF_VERSION_ID 20400\n' >"$work/hpdf/hpdf_version.h"
printf '#define ZLIB_VERSION "1.3.1"\n#define ZLIB_VERNUM 0x1310\n' >"$work/zlib/zlib.h"

# configure NAME ARGS...: configures into WORK/NAME, output to WORK/NAME.out.
configure() {
  local name=$1
  shift
  cmake -S "$source_dir" -B "$work/$name" -DKORVAL_TESTS=OFF "$@" >"$work/$name.out" 2>&1
}
expect_stop() {
  local name=$1 message=$2
  if configure "$@"; then
    fail "$name: the configure went through"
  fi
  tr -s ' \n' ' ' <"$work/$name.out" | grep -qF "$message" || fail "$name: no \"$message\" in $work/$name.out"
  tr -s ' \n' ' ' <"$work/$name.out" | grep -qF -- "-DKORVAL_LIBRARY_BINDINGS=OFF" ||
    fail "$name: the message does not name the option"
}
expect_stop other_hpdf "libharu of HPDF_VERSION_ID 20400 found" -DHPDF_INCLUDE_DIR="$work/hpdf"
expect_stop other_zlib "zlib 1.3.1 (ZLIB_VERNUM 0x1310) found" -DZLIB_INCLUDE_DIR="$work/zlib"

if configure bindings_off -DHPDF_INCLUDE_DIR="$work/hpdf" -DKORVAL_LIBRARY_BINDINGS=OFF; then
  grep -q "PDF library bindings off: libharu 20400" "$work/bindings_off.out" ||
    fail "bindings_off: no word of the bindings being off"
  # The PDF layer's page and document build against the other version.
  for object in pdf/pdfpage.cpp.o pdf/pdfdoc.cpp.o; do
    make -C "$work/bindings_off/cpp" "$object" >>"$work/bindings_off.out" 2>&1 ||
      fail "bindings_off: $object does not build"
  done
  make -C "$work/bindings_off/cpp" pdf/pdfprivate.cpp.o >/dev/null 2>&1 &&
    fail "bindings_off: the bindings' file is still built"
else
  fail "bindings_off: the configure stopped (see $work/bindings_off.out)"
fi
if [ "$failures" -eq 0 ]; then
  echo "PASS: library_versions"
  rm -rf "$work"
fi
exit "$failures"
