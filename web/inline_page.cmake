# Makes the page one file: every script, style sheet and WebAssembly module that index.html names in
# the page's folder is put inside it, in its place, and the file left out of the folder. A page
# opened from disk then reads one file before it can run, where it read one for each part (Chromium
# reads each file that a page opened from disk names on its own, one after the other). The pictures
# stay files: the page shows them by their names.
# Usage: cmake -DPAGE_DIR=<the page's folder> -P inline_page.cmake
if(NOT PAGE_DIR)
  message(FATAL_ERROR "inline_page.cmake: set PAGE_DIR to the page's folder")
endif()
file(READ "${PAGE_DIR}/index.html" page)

# Reads a part, and refuses one that would end its element early or hide what follows it. A
# WebAssembly module comes as base64 text.
function(read_part name out)
  if(name MATCHES "\\.wasm$")
    execute_process(COMMAND base64 -w 0 "${PAGE_DIR}/${name}" OUTPUT_VARIABLE text RESULT_VARIABLE failed)
    if(failed)
      message(FATAL_ERROR "inline_page.cmake: cannot encode ${name}")
    endif()
  else()
    file(READ "${PAGE_DIR}/${name}" text)
  endif()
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
# the text of the element that "<element>" opens, and notes the part to be left out of the folder.
function(inline_parts before after element)
  string(REGEX MATCH "^[a-z]+" kind "${element}")
  string(REGEX MATCHALL "${before}[^\"]+${after}" tags "${page}")
  foreach(tag IN LISTS tags)
    string(REGEX REPLACE "^${before}([^\"]+)${after}$" "\\1" name "${tag}")
    read_part("${name}" text)
    string(REPLACE "${tag}" "<${element}>\n${text}</${kind}>" page "${page}")
    list(APPEND parts "${name}")
  endforeach()
  set(page "${page}" PARENT_SCOPE)
  set(parts "${parts}" PARENT_SCOPE)
endfunction()

set(parts "")
inline_parts("<script src=\"" "\"></script>" script)
inline_parts("<script type=\"application/wasm\" src=\"" "\"></script>" "script type=\"application/wasm\"")
inline_parts("<link rel=\"stylesheet\" href=\"" "\">" style)

file(WRITE "${PAGE_DIR}/index.html" "${page}")
foreach(name IN LISTS parts)
  file(REMOVE "${PAGE_DIR}/${name}")
endforeach()
