find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(yaml-cpp REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(CURL REQUIRED)
pkg_check_modules(Media REQUIRED IMPORTED_TARGET sdl2 SDL2_ttf SDL2_image SDL2_mixer glesv2)
# Their feature macros are on already, and defining them again would rule out the precompiled headers.
set_target_properties(PkgConfig::Media PROPERTIES INTERFACE_COMPILE_OPTIONS "")

# What nearly every source includes from outside the project, compiled once.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/Empty.cpp CONTENT "")
add_library(common_headers STATIC ${PROJECT_BINARY_DIR}/Empty.cpp)
target_include_directories(common_headers PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_compile_definitions(common_headers PUBLIC _REENTRANT GLM_FORCE_CTOR_INIT GLM_ENABLE_EXPERIMENTAL)
target_link_libraries(common_headers PUBLIC fmt::fmt)
target_precompile_headers(common_headers PRIVATE
    <algorithm> <any> <array> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory>
    <optional> <set> <span> <string> <typeindex> <unordered_map> <variant> <vector>
    <fmt/core.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)
