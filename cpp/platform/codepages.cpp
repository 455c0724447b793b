#include "codepages.h"

#if defined(__linux__)
#include <link.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

#ifndef MADV_POPULATE_READ
#define MADV_POPULATE_READ 22 // Linux 5.14's value; older C library headers lack it
#endif

namespace {

// Populates the executable load segments of the first object listed, the
// program file itself, and stops there.
int MapProgramCode(dl_phdr_info *const info, std::size_t, void *) {
  const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
  for (int i = 0; i < info->dlpi_phnum; ++i) {
    const ElfW(Phdr) &segment = info->dlpi_phdr[i];
    if (segment.p_type != PT_LOAD || (segment.p_flags & PF_X) == 0)
      continue;
    const std::uintptr_t start = info->dlpi_addr + segment.p_vaddr;
    const std::uintptr_t from = start & ~(page - 1);
    madvise(reinterpret_cast<void *>(from), start + segment.p_memsz - from, MADV_POPULATE_READ);
  }
  return 1;
}

} // namespace

void MapCodePages() { dl_iterate_phdr(MapProgramCode, nullptr); }

#else

void MapCodePages() {}

#endif
