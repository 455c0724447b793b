// The PDF layer's library functions bound to the program's own definitions,
// in this one file. CMake compiles it only with KORVAL_LIBRARY_BINDINGS on,
// after checking the libraries' versions; with the option off the
// libraries' own functions serve. Only the public headers are included: the
// definitions below take the signatures of the functions they replace.
//
// Checked against libharu 2.3.0 (HPDF_VERSION_ID 20300) and zlib 1.2.13
// (ZLIB_VERNUM 0x12d0). What each part saves on the 100-zone chain (the
// engine's certificate and compliance runs, QORgen and TOLVEK: 1,449 million
// instructions with both), measured by callgrind against the same Release
// build relinked with the library's own function:
// - the byte helpers (HPDF_MemCpy, HPDF_MemSet, HPDF_StrLen): 211 million
//   instructions, the chain 14.6 % longer without them;
// - the fastest packing of libharu's streams (deflateInit_): 95 million,
//   6.6 % longer without it.
//
// What it relies on: calls from inside libharu bind to definitions in the
// program (the library is not linked with -Bsymbolic or hidden symbols):
// deflateInit_ (zlib's), HPDF_MemCpy, HPDF_MemSet and HPDF_StrLen
// (libharu's, with the signatures of libharu 2.3.0).
#include <dlfcn.h>
#include <hpdf.h>
#include <zlib.h>

#include <cstring>

static_assert(HPDF_VERSION_ID == KORVAL_CHECKED_HPDF_VERSION_ID,
              "libharu's version is not the one this file was checked against");
static_assert(ZLIB_VERNUM == KORVAL_CHECKED_ZLIB_VERNUM,
              "zlib's version is not the one this file was checked against");

namespace {

// Whether the call that returns to `caller` came from libharu's own code:
// the caller lies in the object that holds the library's version text. The
// answer for the last caller is kept (the library starts its streams from
// one place), since a look-up costs more than the packing level saves on a
// small stream.
bool CalledFromPdfLibrary(const void *caller) {
  static const void *const library = [] {
    Dl_info info{};
    return dladdr(HPDF_GetVersion(), &info) != 0 ? info.dli_fbase : nullptr;
  }();
  static const void *lastCaller = nullptr;
  static bool lastFromLibrary = false;
  if (caller != lastCaller) {
    Dl_info info{};
    lastFromLibrary = library != nullptr && dladdr(caller, &info) != 0 && info.dli_fbase == library;
    lastCaller = caller;
  }
  return lastFromLibrary;
}

} // namespace

// libharu packs every stream at zlib's default level and has no setting for
// the level. Its calls to deflateInit_ bind to this definition, which gives
// them the fastest level: page contents pack about four times faster into
// files about a tenth larger. Their hash of memory level 5 (8 KiB, cleared
// at every start, where the default's is 64 KiB) suits streams of a few
// pages' text and costs a few bytes a file. A call from anywhere else starts
// as zlib's own deflateInit does (memory level 8); the program's own packing
// asks for its level through deflateInit2_ anyway.
extern "C" int deflateInit_(z_streamp stream, int level, const char *version, int streamSize) {
  int memoryLevel = 8;
  if (CalledFromPdfLibrary(__builtin_return_address(0))) {
    memoryLevel = 5;
    if (level == Z_DEFAULT_COMPRESSION)
      level = Z_BEST_SPEED;
  }
  return deflateInit2_(stream, level, Z_DEFLATED, MAX_WBITS, memoryLevel, Z_DEFAULT_STRATEGY,
                       version, streamSize);
}

// libharu copies, fills and measures its bytes one at a time. Its calls to
// these functions of its own bind to the program's definitions, which give
// the same results faster.
extern "C" HPDF_BYTE *HPDF_MemCpy(HPDF_BYTE *out, const HPDF_BYTE *in, const HPDF_UINT n) {
  if (out > in && out < in + n) { // an overlap copied forward, as the library's own loop
    for (HPDF_UINT i = 0; i < n; ++i)
      out[i] = in[i];
  } else if (n > 0) {
    std::memmove(out, in, n); // a copy forward, overlapping or not
  }
  return out + n;
}

extern "C" void *HPDF_MemSet(void *s, const HPDF_BYTE c, const HPDF_UINT n) {
  if (n > 0)
    std::memset(s, c, n);
  return static_cast<HPDF_BYTE *>(s) + n;
}

// A negative maxlen sets no limit short of the 32-bit count.
extern "C" HPDF_UINT HPDF_StrLen(const char *s, const HPDF_INT maxlen) {
  if (s == nullptr)
    return 0;
  return static_cast<HPDF_UINT>(strnlen(s, static_cast<HPDF_UINT>(maxlen)));
}
