#pragma once
// What the PDF layer's tests read of libharu and zlib without their private
// headers: a library's own definition of a function, and a page's content as
// the saved document holds it.
#include <dlfcn.h>
#include <hpdf.h>

#include <string>

// The definition of the named function in the library object that holds the
// address `inside` (the library's own, whatever the program binds its calls
// to); null when there is none.
template <typename Function> Function LibraryOwn(const void *inside, const char *name) {
  Dl_info info{};
  if (dladdr(inside, &info) == 0 || info.dli_fname == nullptr)
    return nullptr;
  void *library = dlopen(info.dli_fname, RTLD_LAZY | RTLD_NOLOAD);
  if (library == nullptr)
    return nullptr;
  void *symbol = dlsym(library, name);
  dlclose(library);
  return reinterpret_cast<Function>(symbol);
}

// libharu's own definition (its version text lies in its object).
template <typename Function> Function LibharuOwn(const char *name) {
  return LibraryOwn<Function>(HPDF_GetVersion(), name);
}

// The document saved to memory, as its bytes (an error of an earlier call,
// which would stop the save, cleared first).
inline std::string SavedBytes(HPDF_Doc doc) {
  std::string bytes;
  HPDF_ResetError(doc);
  if (HPDF_SaveToStream(doc) != HPDF_OK)
    return bytes;
  HPDF_ResetStream(doc);
  HPDF_UINT32 size = HPDF_GetStreamSize(doc);
  bytes.resize(size);
  if (HPDF_ReadFromStream(doc, reinterpret_cast<HPDF_BYTE *>(&bytes[0]), &size) != HPDF_OK)
    size = 0;
  bytes.resize(size);
  return bytes;
}

// The content of the first stream of a document saved without compression
// or encryption: the only stream of a one-page document in standard fonts,
// the page's content.
inline std::string FirstStream(const std::string &saved) {
  const std::string start = "stream\015\012";
  const std::size_t from = saved.find(start);
  if (from == std::string::npos)
    return std::string();
  const std::size_t begin = from + start.size();
  const std::size_t end = saved.find("\012endstream", begin);
  return end == std::string::npos ? std::string() : saved.substr(begin, end - begin);
}
