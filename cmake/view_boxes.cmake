# Writes each drawing's viewBox to OUTPUT. Attach points are given in a drawing's own coordinates,
# which its baked picture no longer knows.
file(GLOB_RECURSE drawings RELATIVE ${DRAWINGS} ${DRAWINGS}/*.svg)
set(entries)
foreach(drawing ${drawings})
  file(READ ${DRAWINGS}/${drawing} head LIMIT 1024)
  if(NOT head MATCHES "viewBox=\"([^\"]+)\"")
    message(FATAL_ERROR "${drawing} has no viewBox")
  endif()
  string(REGEX REPLACE "[ ,]+" ", " numbers "${CMAKE_MATCH_1}")
  list(APPEND entries "  \"${drawing}\": [${numbers}]")
endforeach()
list(JOIN entries ",\n" entries)
file(WRITE ${OUTPUT} "{\n${entries}\n}\n")
