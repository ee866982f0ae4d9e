# Bakes content/ into <build>/content/, where the programs look for it. See docs/content.md.
set(content_source ${PROJECT_SOURCE_DIR}/content)
set(content_output ${CMAKE_BINARY_DIR}/content)
set(content_tools ${PROJECT_SOURCE_DIR}/tools)
set(content_files "")

find_program(RSVG_CONVERT rsvg-convert REQUIRED)
find_program(SOX sox REQUIRED)
find_path(LUMO_FONT_DIR Mplus2-Bold.otf PATHS /usr/share/fonts/opentype/mplus REQUIRED)

macro(lumo_copy_content from name)
  add_custom_command(OUTPUT "${content_output}/${name}"
    COMMAND install -D -m 644 "${from}" "${content_output}/${name}"
    DEPENDS "${from}" COMMENT "Copying ${name}" VERBATIM)
  list(APPEND content_files "${content_output}/${name}")
endmacro()

# Spreads the edges of a drawn picture with the code that does it at run time for pictures from elsewhere. Every
# picture is baked again when it is linked again, so it is built from those few files alone: changing the rest of the
# platform bakes nothing again.
add_executable(lumo-spread-edges src/app/SpreadEdgesMain.cpp src/platform/draw/Bitmap.cpp
  src/platform/draw/EdgeSpreading.cpp src/platform/draw/SdlHandles.cpp src/platform/base/SharedLibrary.cpp
  src/platform/log/Log.cpp src/platform/log/ConsoleText.cpp src/platform/base/Color.cpp)
target_include_directories(lumo-spread-edges PRIVATE ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(lumo-spread-edges PRIVATE lumo_libraries)

file(GLOB_RECURSE pictures CONFIGURE_DEPENDS RELATIVE ${content_source} ${content_source}/pictures/*.svg)
foreach(picture IN LISTS pictures)
  string(REGEX REPLACE "\\.svg$" "" stem "${content_output}/${picture}")
  add_custom_command(OUTPUT "${stem}.png" "${stem}.meta"
    COMMAND ${content_tools}/bake-picture "${content_source}/${picture}" "${stem}" $<TARGET_FILE:lumo-spread-edges>
    DEPENDS "${content_source}/${picture}" ${content_source}/defs.svg ${content_tools}/bake-picture lumo-spread-edges
    COMMENT "Baking ${picture}" VERBATIM)
  list(APPEND content_files "${stem}.png" "${stem}.meta")
endforeach()

file(GLOB_RECURSE sounds CONFIGURE_DEPENDS RELATIVE ${content_source} ${content_source}/sounds/*.sound)
foreach(sound IN LISTS sounds)
  string(REGEX REPLACE "\\.sound$" ".wav" clip "${content_output}/${sound}")
  add_custom_command(OUTPUT "${clip}"
    COMMAND ${content_tools}/bake-sound "${content_source}/${sound}" "${clip}"
    DEPENDS "${content_source}/${sound}" ${content_tools}/bake-sound
    COMMENT "Baking ${sound}" VERBATIM)
  list(APPEND content_files "${clip}")
endforeach()

foreach(folder templates settings texts aliases)
  file(GLOB_RECURSE names CONFIGURE_DEPENDS RELATIVE ${content_source} ${content_source}/${folder}/*)
  foreach(name IN LISTS names)
    lumo_copy_content("${content_source}/${name}" "${name}")
  endforeach()
endforeach()

foreach(weight Medium Bold ExtraBold)
  lumo_copy_content(${LUMO_FONT_DIR}/Mplus2-${weight}.otf fonts/Mplus2-${weight}.otf)
endforeach()

# Removing a source changes a glob and so brings us here: what was baked from it must not go on hiding its absence.
file(GLOB_RECURSE leftovers ${content_output}/*)
list(REMOVE_ITEM leftovers ${content_files})
if(leftovers)
  file(REMOVE ${leftovers})
endif()

add_custom_target(lumo_content ALL DEPENDS ${content_files})
