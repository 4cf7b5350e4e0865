# The shapes that every target of the project takes.

set(VANTOR_PRECOMPILED
  <algorithm> <array> <cmath> <coroutine> <cstdint> <filesystem> <functional> <map> <memory>
  <optional> <span> <string> <string_view> <unordered_map> <utility> <vector>
  <fmt/format.h> <glm/common.hpp> <glm/geometric.hpp> <glm/vec2.hpp> <glm/vec4.hpp>)

# Sets OUT to every source file under the given folders, less the programs' entry points.
function(vantor_sources OUT)
  list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  set(${OUT} ${sources} PARENT_SCOPE)
endfunction()

# A static library made of the given folders.
function(vantor_library NAME)
  vantor_sources(sources ${ARGN})
  add_library(${NAME} STATIC ${sources})
  target_include_directories(${NAME} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_precompile_headers(${NAME} PRIVATE ${VANTOR_PRECOMPILED})
endfunction()

# A program: one entry point over the given libraries.
function(vantor_program NAME MAIN)
  add_executable(${NAME} ${MAIN})
  target_link_libraries(${NAME} PRIVATE ${ARGN})
  target_compile_definitions(${NAME} PRIVATE
    VANTOR_VERSION="${PROJECT_VERSION}" VANTOR_DEVELOPER=$<BOOL:${VANTOR_DEVELOPER}>)
endfunction()
