// The functions of libharu and zlib that the PDF layer binds to its own
// definitions (pdf/pdfprivate.cpp): each gives what the library's own gives,
// and libharu's calls reach them. In a build with the bindings off the
// library's own serve, and its calls reach the libraries.
#include <dlfcn.h>
#include <elf.h>
#include <link.h>

#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <zlib.h>

#include "libharu_support.h"

extern "C" {
HPDF_BYTE *HPDF_MemCpy(HPDF_BYTE *out, const HPDF_BYTE *in, HPDF_UINT n);
void *HPDF_MemSet(void *s, HPDF_BYTE c, HPDF_UINT n);
HPDF_UINT HPDF_StrLen(const char *s, HPDF_INT maxlen);
}

namespace {

using MemCpy = decltype(&HPDF_MemCpy);
using MemSet = decltype(&HPDF_MemSet);
using StrLen = decltype(&HPDF_StrLen);
using DeflateInit = int (*)(z_streamp, int, const char *, int);

// Copies within one buffer (forward and backward over itself) and apart,
// fills and lengths up to a limit: the same bytes, ends and lengths as the
// library's own functions.
TEST(PdfLibraryBindings, BytesAreCopiedFilledAndCountedAsTheLibrarysOwn) {
  const MemCpy ownCopy = LibharuOwn<MemCpy>("HPDF_MemCpy");
  const MemSet ownFill = LibharuOwn<MemSet>("HPDF_MemSet");
  const StrLen ownLength = LibharuOwn<StrLen>("HPDF_StrLen");
  ASSERT_NE(ownCopy, nullptr);
  ASSERT_NE(ownFill, nullptr);
  ASSERT_NE(ownLength, nullptr);
  const struct {
    int to, from;
    HPDF_UINT n;
  } copies[] = {{0, 8, 5}, {0, 8, 0}, {2, 0, 4}, {0, 2, 4}, {1, 0, 7}, {3, 3, 4}, {0, 1, 15}};
  for (const auto &c : copies) {
    std::string mine = "0123456789abcdefghij";
    std::string library = mine;
    HPDF_BYTE *const m = reinterpret_cast<HPDF_BYTE *>(&mine[0]);
    HPDF_BYTE *const l = reinterpret_cast<HPDF_BYTE *>(&library[0]);
    EXPECT_EQ(HPDF_MemCpy(m + c.to, m + c.from, c.n) - m, ownCopy(l + c.to, l + c.from, c.n) - l)
        << c.to << " " << c.from << " " << c.n;
    EXPECT_EQ(mine, library) << c.to << " " << c.from << " " << c.n;
  }
  const struct {
    int at;
    HPDF_BYTE c;
    HPDF_UINT n;
  } fills[] = {{1, '-', 3}, {0, 0, 0}, {0, 0xff, 20}, {19, 'x', 1}};
  for (const auto &f : fills) {
    std::string mine(20, 'o');
    std::string library = mine;
    EXPECT_EQ(static_cast<char *>(HPDF_MemSet(&mine[f.at], f.c, f.n)) - &mine[0],
              static_cast<char *>(ownFill(&library[f.at], f.c, f.n)) - &library[0]);
    EXPECT_EQ(mine, library) << f.at << " " << f.n;
  }
  const struct {
    const char *text;
    HPDF_INT limit;
  } lengths[] = {{"hello", -1}, {"hello", 3}, {"hello", 5},  {"hello", 9},
                 {"hello", 0},  {"", -1},     {nullptr, -1}, {"hi", -7}};
  for (const auto &c : lengths)
    EXPECT_EQ(HPDF_StrLen(c.text, c.limit), ownLength(c.text, c.limit))
        << (c.text ? c.text : "(null)") << " limit " << c.limit;
}

// The object that holds the address (its load address), or null.
const void *ObjectOf(const void *address) {
  Dl_info info{};
  return dladdr(address, &info) != 0 ? info.dli_fbase : nullptr;
}

// Where libharu's calls to the named function go: the address in its
// relocation slot for the name (bound at load), or null without one.
const void *LibharuCallTarget(const char *name) {
  Dl_info info{};
  if (dladdr(HPDF_GetVersion(), &info) == 0)
    return nullptr;
  void *library = dlopen(info.dli_fname, RTLD_LAZY | RTLD_NOLOAD);
  if (library == nullptr)
    return nullptr;
  link_map *map = nullptr;
  const bool mapped = dlinfo(library, RTLD_DI_LINKMAP, &map) == 0;
  dlclose(library);
  if (!mapped)
    return nullptr;
  // The dynamic section's addresses, relocated by the loader or not.
  const auto at = [map](ElfW(Addr) address) {
    return address < map->l_addr ? address + map->l_addr : address;
  };
  const ElfW(Sym) *symbols = nullptr;
  const char *names = nullptr;
  std::vector<std::pair<const ElfW(Rela) *, std::size_t>> tables;
  const ElfW(Rela) *plt = nullptr, *rela = nullptr;
  std::size_t pltSize = 0, relaSize = 0;
  for (const ElfW(Dyn) *d = map->l_ld; d->d_tag != DT_NULL; ++d) {
    switch (d->d_tag) {
    case DT_SYMTAB:
      symbols = reinterpret_cast<const ElfW(Sym) *>(at(d->d_un.d_ptr));
      break;
    case DT_STRTAB:
      names = reinterpret_cast<const char *>(at(d->d_un.d_ptr));
      break;
    case DT_JMPREL:
      plt = reinterpret_cast<const ElfW(Rela) *>(at(d->d_un.d_ptr));
      break;
    case DT_PLTRELSZ:
      pltSize = d->d_un.d_val;
      break;
    case DT_RELA:
      rela = reinterpret_cast<const ElfW(Rela) *>(at(d->d_un.d_ptr));
      break;
    case DT_RELASZ:
      relaSize = d->d_un.d_val;
      break;
    default:
      break;
    }
  }
  if (symbols == nullptr || names == nullptr)
    return nullptr;
  for (const auto &[table, size] : {std::make_pair(plt, pltSize), std::make_pair(rela, relaSize)}) {
    for (std::size_t i = 0; table != nullptr && i < size / sizeof(ElfW(Rela)); ++i) {
      const ElfW(Rela) &r = table[i];
      const unsigned type = ELF64_R_TYPE(r.r_info);
      if (type != R_X86_64_JUMP_SLOT && type != R_X86_64_GLOB_DAT)
        continue;
      if (std::strcmp(names + symbols[ELF64_R_SYM(r.r_info)].st_name, name) == 0)
        return *reinterpret_cast<void *const *>(map->l_addr + r.r_offset);
    }
  }
  return nullptr;
}

// libharu's calls to the bound functions reach the definitions in this
// program (with the bindings off, those of the libraries).
TEST(PdfLibraryBindings, TheLibrarysCallsReachTheProgramsDefinitions) {
  const void *program = ObjectOf(reinterpret_cast<const void *>(&ObjectOf));
  const void *libharu = ObjectOf(HPDF_GetVersion());
  const void *zlib = ObjectOf(zlibVersion());
  ASSERT_NE(program, nullptr);
  ASSERT_NE(libharu, program);
  for (const char *name : {"HPDF_MemCpy", "HPDF_MemSet", "HPDF_StrLen", "deflateInit_"}) {
    const void *target = LibharuCallTarget(name);
    ASSERT_NE(target, nullptr) << name << ": libharu's calls are bound inside the library";
    Dl_info info{};
    ASSERT_NE(dladdr(target, &info), 0) << name;
    EXPECT_STREQ(info.dli_sname, name);
#if KORVAL_LIBRARY_BINDINGS
    EXPECT_EQ(info.dli_fbase, program) << name << " reaches " << info.dli_fname;
#else
    EXPECT_EQ(info.dli_fbase, std::string(name) == "deflateInit_" ? zlib : libharu)
        << name << " reaches " << info.dli_fname;
#endif
  }
  static_cast<void>(zlib);
}

// The bytes zlib packs `text` into after the given start of a stream.
template <typename Start> std::string Packed(const std::string &text, Start start) {
  z_stream z{};
  EXPECT_EQ(start(z), Z_OK);
  std::string out(deflateBound(&z, static_cast<uLong>(text.size())), '\0');
  z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(text.data()));
  z.avail_in = static_cast<uInt>(text.size());
  z.next_out = reinterpret_cast<Bytef *>(&out[0]);
  z.avail_out = static_cast<uInt>(out.size());
  EXPECT_EQ(deflate(&z, Z_FINISH), Z_STREAM_END);
  out.resize(z.total_out);
  deflateEnd(&z);
  return out;
}

std::string Level(const std::string &text, const int level, const int memoryLevel) {
  return Packed(text, [level, memoryLevel](z_stream &z) {
    return deflateInit2(&z, level, Z_DEFLATED, MAX_WBITS, memoryLevel, Z_DEFAULT_STRATEGY);
  });
}

std::string Unpacked(const std::string &packed, const std::size_t size) {
  std::string text(size, '\0');
  uLongf length = static_cast<uLongf>(size);
  EXPECT_EQ(uncompress(reinterpret_cast<Bytef *>(&text[0]), &length,
                       reinterpret_cast<const Bytef *>(packed.data()),
                       static_cast<uLong>(packed.size())),
            Z_OK);
  text.resize(length);
  return text;
}

// Page content of the kind the reports write.
std::string PageText() {
  std::string page;
  for (int i = 0; i < 400; ++i)
    page += "BT /F1 8 Tf 1 0 0 1 " + std::to_string(42 + i % 7) + " " + std::to_string(800 - i) +
            " Tm (Zone " + std::to_string(i * 37 % 101) + " row) Tj ET\n";
  return page;
}

// A start of a stream outside libharu packs as zlib's own deflateInit, at
// the level it names.
TEST(PdfLibraryBindings, AStartOutsideTheLibraryPacksAsZlibsOwn) {
  const DeflateInit own = LibraryOwn<DeflateInit>(zlibVersion(), "deflateInit_");
  ASSERT_NE(own, nullptr);
  const std::string page = PageText();
  ASSERT_NE(Level(page, Z_BEST_SPEED, 5), Level(page, Z_DEFAULT_COMPRESSION, 8));
  for (const int level : {Z_DEFAULT_COMPRESSION, Z_BEST_SPEED, Z_BEST_COMPRESSION}) {
    const std::string mine = Packed(page, [level](z_stream &z) { return deflateInit(&z, level); });
    const std::string zlib = Packed(page, [own, level](z_stream &z) {
      return own(&z, level, ZLIB_VERSION, static_cast<int>(sizeof(z_stream)));
    });
    EXPECT_EQ(mine, zlib) << level;
    EXPECT_EQ(Unpacked(mine, page.size()), page);
  }
}

// libharu's own streams: at the fastest level with the small hash of memory
// level 5 with the bindings, at zlib's default without them.
TEST(PdfLibraryBindings, TheLibrarysStreamsPackAtTheFastestLevel) {
  HPDF_Doc doc = HPDF_New(nullptr, nullptr);
  ASSERT_NE(doc, nullptr);
  HPDF_SetCompressionMode(doc, HPDF_COMP_ALL);
  HPDF_Page page = HPDF_AddPage(doc);
  HPDF_Font font = HPDF_GetFont(doc, "Helvetica", nullptr);
  HPDF_Page_BeginText(page);
  HPDF_Page_SetFontAndSize(page, font, 8);
  for (int i = 0; i < 400; ++i) {
    HPDF_Page_SetTextMatrix(page, 1, 0, 0, 1, static_cast<HPDF_REAL>(42 + i % 7),
                            static_cast<HPDF_REAL>(800 - i));
    HPDF_Page_ShowText(page, ("Zone " + std::to_string(i * 37 % 101) + " row").c_str());
  }
  HPDF_Page_EndText(page);
  const std::string packed = FirstStream(SavedBytes(doc));
  HPDF_Free(doc);
  ASSERT_FALSE(packed.empty());
  const std::string content = Unpacked(packed, 1 << 20);
  ASSERT_GT(content.size(), 10000u);
#if KORVAL_LIBRARY_BINDINGS
  EXPECT_EQ(packed, Level(content, Z_BEST_SPEED, 5));
#else
  EXPECT_EQ(packed, Level(content, Z_DEFAULT_COMPRESSION, 8));
#endif
}

} // namespace
