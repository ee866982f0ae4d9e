# Everything below the programs' main functions: lumo_link_house() puts all of it into a program.
set(LUMO_FLOORS "")

# One object library for a folder of src/. A file named *Main.cpp is a program of its own.
macro(lumo_floor folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "Main\\.cpp$")
  if(sources)
    add_library(lumo_${folder} OBJECT ${sources})
    target_link_libraries(lumo_${folder} PUBLIC lumo_libraries)
    target_precompile_headers(lumo_${folder} PRIVATE ${LUMO_COMMON_HEADERS})
    list(APPEND LUMO_FLOORS lumo_${folder})
  endif()
endmacro()

function(lumo_link_house program)
  target_link_libraries(${program} PRIVATE ${LUMO_FLOORS})
  add_dependencies(${program} lumo_content)
endfunction()

function(lumo_program name main)
  add_executable(${name} ${main})
  lumo_link_house(${name})
endfunction()
