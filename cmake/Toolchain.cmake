set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

find_program(CCACHE ccache)
if(CCACHE)
  # With these two settings ccache also serves files that use a precompiled header.
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
  add_compile_options($<$<CXX_COMPILER_ID:GNU>:-fpch-preprocess>)
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

# A program's code is paged in a few pages around each function that runs, so functions that nothing calls still take
# memory; the checked and fuzz builds keep them for their coverage.
if(NOT LUMO_CHECKED AND NOT LUMO_FUZZ)
  add_compile_options(-ffunction-sections -fdata-sections)
  add_link_options(-Wl,--gc-sections)
endif()

add_compile_options(-Wall -Wextra -Wnon-virtual-dtor -Wno-missing-field-initializers)
# GCC 12 reports overlaps and uninitialised reads inside std::string and std::optional that are not there.
add_compile_options("$<$<CXX_COMPILER_ID:GNU>:-Wno-restrict;-Wno-maybe-uninitialized>")

if(LUMO_CHECKED)
  set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
  # These four check every use of a pointer and more than double the programs; the address sanitizer reports a bad one.
  list(APPEND sanitizers -fno-sanitize=null,alignment,vptr,pointer-overflow)
  # At a fixed address a test starts without relocating the sanitizers' tables.
  add_compile_options(-Werror -fno-omit-frame-pointer -fno-pie ${sanitizers})
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-no-pie ${sanitizers})
endif()

option(LUMO_FUZZ "Build the fuzz targets with clang and libFuzzer (tests/fuzz, tools/fuzz)" OFF)
if(LUMO_FUZZ)
  # The whole house is instrumented for coverage; only the fuzz targets link libFuzzer's main.
  set(sanitizers -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all)
  # clang 14 cannot assemble a coroutine under the function-type check ("Cannot represent a difference across
  # sections"); the other checks of undefined behaviour stay on.
  list(APPEND sanitizers -fno-sanitize=function)
  add_compile_options(-fno-omit-frame-pointer ${sanitizers})
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=address,undefined)
endif()
