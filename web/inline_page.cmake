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

# Puts each part that a tag "<before><name><after>" names inside the page, in the tag's place, as
# the text of an element of the kind given, and notes the part to be left out of the folder.
function(inline_parts before after element)
  string(REGEX MATCHALL "${before}[^\"]+${after}" tags "${page}")
  foreach(tag IN LISTS tags)
    string(REGEX REPLACE "^${before}([^\"]+)${after}$" "\\1" name "${tag}")
    read_part("${name}" text)
    string(REPLACE "${tag}" "<${element}>\n${text}</${element}>" page "${page}")
    list(APPEND parts "${name}")
  endforeach()
  set(page "${page}" PARENT_SCOPE)
  set(parts "${parts}" PARENT_SCOPE)
endfunction()

set(parts "")
inline_parts("<script src=\"" "\"></script>" script)
inline_parts("<link rel=\"stylesheet\" href=\"" "\">" style)

file(WRITE "${PAGE_DIR}/index.html" "${page}")
foreach(name IN LISTS parts)
  file(REMOVE "${PAGE_DIR}/${name}")
endforeach()
