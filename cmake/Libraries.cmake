find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(System REQUIRED IMPORTED_TARGET
  sdl2 openssl zlib re2 pugixml fmt spdlog cpp-httplib sqlite3)
# The sound's mixer, the transfer library, the pictures' and the typeface's are loaded while the game runs (platform/
# audio/MixerAudioDevice.cpp, platform/web/CurlWebClient.cpp, platform/draw/Bitmap.cpp, platform/draw/Fonts.cpp);
# building needs their headers only.
pkg_check_modules(Loaded REQUIRED SDL2_mixer libcurl SDL2_image SDL2_ttf)

# What every floor is compiled and linked with. Which floor may include which library is checked by the tests.
add_library(lumo_libraries INTERFACE)
target_include_directories(lumo_libraries INTERFACE ${PROJECT_SOURCE_DIR}/src ${Loaded_INCLUDE_DIRS})
target_compile_definitions(lumo_libraries INTERFACE LUMO_VERSION="${PROJECT_VERSION}")
target_link_libraries(lumo_libraries INTERFACE PkgConfig::System Threads::Threads ${CMAKE_DL_LIBS})

set(LUMO_COMMON_HEADERS
  <algorithm> <array> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory> <optional> <set>
  <span> <stdexcept> <string> <unordered_map> <variant> <vector> <fmt/core.h> <glm/vec2.hpp>)
