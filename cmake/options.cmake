# How everything is compiled. Each target links brinco_options.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}")
if(NOT CMAKE_BUILD_TYPE)
  set(CMAKE_BUILD_TYPE Release CACHE STRING "Build type" FORCE)
endif()
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG -D_FORTIFY_SOURCE=2")
set(CMAKE_EXE_LINKER_FLAGS_RELEASE "-Wl,-z,relro,-z,now")
set(CMAKE_CXX_FLAGS_SANITIZE
  "-O1 -g1 -fsanitize=address,undefined -fno-sanitize-recover=all -D_GLIBCXX_ASSERTIONS")
# Under the sanitizers GCC sees uninitialized values in <regex> that are not there.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  string(APPEND CMAKE_CXX_FLAGS_SANITIZE " -Wno-maybe-uninitialized")
endif()

# Debian keeps games apart from other programs. The game finds its assets by the way from its own
# folder to the data folder, so this is a string, which CMake leaves relative, and not a path.
set(BRINCO_INSTALL_GAMESDIR games CACHE STRING "Where the game is installed, relative to the prefix")
if(IS_ABSOLUTE "${BRINCO_INSTALL_GAMESDIR}")
  message(FATAL_ERROR "BRINCO_INSTALL_GAMESDIR is ${BRINCO_INSTALL_GAMESDIR}, but it has to be "
                      "relative to the prefix, such as games or bin")
endif()
set(BRINCO_ASSET_DIR "${PROJECT_BINARY_DIR}/assets" CACHE PATH "Where the baked assets go")
option(BRINCO_BAKE_ASSETS "Bake the art and sounds; otherwise another build has done so" ON)
option(BUILD_TESTING "Build the tests" ON)
option(BRINCO_FUZZ "Build the fuzzers, which need Clang" OFF)

# The code is checked with GCC 12. A warning that only another compiler knows must not keep anyone
# from playing.
set(checked_compiler OFF)
if("${CMAKE_CXX_COMPILER_ID} ${CMAKE_CXX_COMPILER_VERSION}" MATCHES "^GNU 12")
  set(checked_compiler ON)
endif()
option(BRINCO_WARNINGS_AS_ERRORS "Fail on a compiler warning" ${checked_compiler})

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER "${CCACHE}")
endif()

add_library(brinco_options INTERFACE)
target_include_directories(brinco_options INTERFACE "${PROJECT_SOURCE_DIR}/src")
target_compile_options(brinco_options INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow $<$<BOOL:${BRINCO_WARNINGS_AS_ERRORS}>:-Werror>
  # Table rows name only the fields in which they differ from the defaults.
  -Wno-missing-field-initializers
  # A fused multiply-add rounds differently, and recorded runs must replay on every machine.
  -ffp-contract=off)
