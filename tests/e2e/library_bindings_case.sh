#!/usr/bin/env bash
# In each built program, libharu's calls to the functions the PDF layer binds
# reach the program's own definitions, as the dynamic linker reports its
# bindings (LD_DEBUG=bindings, every symbol bound at the start); with the
# bindings off they reach the libraries.
#
#   library_bindings_case.sh BINDINGS(1|0) PROGRAM...
set -u
bindings=$1
shift
failures=0
for program in "$@"; do
  name=$(basename "$program")
  report=$(LD_DEBUG=bindings LD_BIND_NOW=1 "$program" </dev/null 2>&1 >/dev/null)
  for symbol in HPDF_MemCpy HPDF_MemSet HPDF_StrLen deflateInit_; do
    line=$(grep -E "binding file [^ ]*libhpdf[^ ]* \[0\] to [^ ]+ \[0\]: normal symbol \`$symbol'" <<<"$report" | head -n 1)
    target=$(sed -E 's/.* to ([^ ]+) \[0\].*/\1/' <<<"$line")
    if [ "$bindings" = 1 ]; then
      [ "$(basename "$target")" = "$name" ] || {
        echo "FAIL: $name: libharu's $symbol reaches ${target:-nothing}, not the program"
        failures=$((failures + 1))
      }
    else
      case $(basename "$target") in
      libhpdf* | libz*) ;;
      *)
        echo "FAIL: $name: libharu's $symbol reaches ${target:-nothing}, not a library"
        failures=$((failures + 1))
        ;;
      esac
    fi
  done
done
[ "$failures" -eq 0 ] && echo "PASS: library_bindings"
exit "$failures"
