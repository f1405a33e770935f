# Makes the page one file: every script and style sheet that index.html names in the page's folder
# is put inside it, in its place, and the file left out of the folder. A page opened from disk then
# reads one file before it can run, where it read one for each part (Chromium reads each file that
# a page opened from disk names on its own, one after the other). The pictures stay files: the page
# shows them by their names.
# Usage: cmake -DPAGE_DIR=<the page's folder> -P inline_page.cmake
if(NOT PAGE_DIR)
  message(FATAL_ERROR "inline_page.cmake: set PAGE_DIR to the page's folder")
endif()
file(READ "${PAGE_DIR}/index.html" page)

# Reads a part, and refuses one that would end its element early or hide what follows it.
function(read_part name out)
  file(READ "${PAGE_DIR}/${name}" text)
  string(TOLOWER "${text}" lower)
  foreach(bad "</script" "</style" "<!--")
    string(FIND "${lower}" "${bad}" at)
    if(NOT at EQUAL -1)
      message(FATAL_ERROR "inline_page.cmake: ${name} holds \"${bad}\" and cannot be put inside the page")
    endif()
  endforeach()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

set(parts "")
string(REGEX MATCHALL "<script src=\"[^\"]+\"></script>" scripts "${page}")
foreach(tag IN LISTS scripts)
  string(REGEX REPLACE "^<script src=\"([^\"]+)\"></script>$" "\\1" name "${tag}")
  read_part("${name}" text)
  string(REPLACE "${tag}" "<script>\n${text}</script>" page "${page}")
  list(APPEND parts "${name}")
endforeach()
string(REGEX MATCHALL "<link rel=\"stylesheet\" href=\"[^\"]+\">" sheets "${page}")
foreach(tag IN LISTS sheets)
  string(REGEX REPLACE "^<link rel=\"stylesheet\" href=\"([^\"]+)\">$" "\\1" name "${tag}")
  read_part("${name}" text)
  string(REPLACE "${tag}" "<style>\n${text}</style>" page "${page}")
  list(APPEND parts "${name}")
endforeach()

file(WRITE "${PAGE_DIR}/index.html" "${page}")
foreach(name IN LISTS parts)
  file(REMOVE "${PAGE_DIR}/${name}")
endforeach()
