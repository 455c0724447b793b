#pragma once
// Every byte written so far into one of libharu's memory streams.
#include <hpdf.h>
#include <hpdf_streams.h>

#include <string>

inline std::string MemStreamBytes(HPDF_Stream stream) {
  std::string bytes;
  for (HPDF_UINT i = 0; i < HPDF_MemStream_GetBufCount(stream); ++i) {
    HPDF_UINT length = 0;
    const HPDF_BYTE *buffer = HPDF_MemStream_GetBufPtr(stream, i, &length);
    bytes.append(reinterpret_cast<const char *>(buffer), length);
  }
  return bytes;
}
