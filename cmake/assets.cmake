# Bakes assets/ into the folder that the program reads at run time.
set(ASSET_SOURCE ${PROJECT_SOURCE_DIR}/assets)
set(ASSET_DIR ${PROJECT_BINARY_DIR}/assets)
find_program(RSVG_CONVERT rsvg-convert REQUIRED)

set(baked_assets)

# bake(<output> <drawing> <rsvg-convert options>...)
macro(bake output drawing)
  cmake_path(SET folder ${ASSET_DIR}/${output})
  cmake_path(GET folder PARENT_PATH folder)
  file(MAKE_DIRECTORY ${folder})
  add_custom_command(
    OUTPUT ${ASSET_DIR}/${output}
    COMMAND ${RSVG_CONVERT} ${ARGN} --output ${ASSET_DIR}/${output} ${ASSET_SOURCE}/${drawing}
    DEPENDS ${ASSET_SOURCE}/${drawing}
    COMMENT "Baking ${output}")
  list(APPEND baked_assets ${ASSET_DIR}/${output})
endmacro()

# Parts: 32 drawing units and 128 pixels to the world unit, the same at 32 pixels for views that
# show them small, and a thumbnail.
file(GLOB_RECURSE drawings CONFIGURE_DEPENDS RELATIVE ${ASSET_SOURCE}/parts ${ASSET_SOURCE}/parts/*.svg)
foreach(drawing ${drawings})
  cmake_path(REPLACE_EXTENSION drawing png OUTPUT_VARIABLE picture)
  bake(parts/${picture} parts/${drawing} --zoom 4)
  bake(distant/${picture} parts/${drawing} --zoom 1)
  bake(thumbnails/${picture} parts/${drawing} --width 256 --height 160 --keep-aspect-ratio)
endforeach()

list(TRANSFORM drawings PREPEND ${ASSET_SOURCE}/parts/)
add_custom_command(
  OUTPUT ${ASSET_DIR}/parts/view_boxes.json
  COMMAND ${CMAKE_COMMAND} -DDRAWINGS=${ASSET_SOURCE}/parts -DOUTPUT=${ASSET_DIR}/parts/view_boxes.json
          -P ${CMAKE_CURRENT_LIST_DIR}/view_boxes.cmake
  DEPENDS ${drawings} ${CMAKE_CURRENT_LIST_DIR}/view_boxes.cmake)
list(APPEND baked_assets ${ASSET_DIR}/parts/view_boxes.json)

# Cursors, handles and other small pictures are baked at the size they are drawn in.
file(GLOB_RECURSE drawings CONFIGURE_DEPENDS RELATIVE ${ASSET_SOURCE} ${ASSET_SOURCE}/pictures/*.svg)
foreach(drawing ${drawings} icon.svg)
  cmake_path(REPLACE_EXTENSION drawing png OUTPUT_VARIABLE picture)
  bake(${picture} ${drawing})
endforeach()

file(GLOB_RECURSE copied CONFIGURE_DEPENDS RELATIVE ${ASSET_SOURCE}
     ${ASSET_SOURCE}/catalogue/* ${ASSET_SOURCE}/shaders/*)
foreach(file ${copied})
  add_custom_command(
    OUTPUT ${ASSET_DIR}/${file}
    COMMAND ${CMAKE_COMMAND} -E copy ${ASSET_SOURCE}/${file} ${ASSET_DIR}/${file}
    DEPENDS ${ASSET_SOURCE}/${file}
    COMMENT "Copying ${file}")
  list(APPEND baked_assets ${ASSET_DIR}/${file})
endforeach()

add_custom_target(assets ALL DEPENDS ${baked_assets})
