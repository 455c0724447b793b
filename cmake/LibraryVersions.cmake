# korval_header_define(HEADER NAME OUT): the value of `#define NAME value` in
# HEADER (quotes dropped) into OUT, or "none" when the header or the line is
# missing.
function(korval_header_define header name out)
  set(value none)
  if(EXISTS ${header})
    file(STRINGS ${header} lines REGEX "^#[ \t]*define[ \t]+${name}[ \t]")
    if(lines)
      list(GET lines 0 line)
      string(REGEX REPLACE "^#[ \t]*define[ \t]+${name}[ \t]+\"?([^\" \t]*)\"?.*$" "\\1" value "${line}")
    endif()
  endif()
  set(${out} ${value} PARENT_SCOPE)
endfunction()
