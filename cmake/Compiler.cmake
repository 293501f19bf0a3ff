# The language, the warnings and the sanitizers: the same for every target.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")

add_compile_options(-Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual -Wimplicit-fallthrough -Werror)
# Designated initialisers leave out what keeps its default.
add_compile_options(-Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # g++ 12 sees overlapping copies in plain std::string assignments.
  add_compile_options(-Wno-restrict)
endif()
# Assertion lines name their file from the root of the project.
add_compile_options(-fmacro-prefix-map=${PROJECT_SOURCE_DIR}/=)

if(CMAKE_SYSTEM_PROCESSOR STREQUAL "x86_64")
  # Counting the cards of a hand is then one instruction.
  add_compile_options(-march=x86-64-v2)
endif()

set(VESKO_SANITIZE "" CACHE STRING "The sanitizers to build with, as -fsanitize takes them")
if(VESKO_SANITIZE)
  set(CMAKE_CXX_FLAGS_DEBUG "-Og -g1")
  add_compile_options(-fsanitize=${VESKO_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=${VESKO_SANITIZE})
  # The instrumented code misleads this analysis; the release build keeps it.
  add_compile_options($<$<CXX_COMPILER_ID:GNU>:-Wno-maybe-uninitialized>)

  add_library(sanitizer-defaults INTERFACE)
  target_sources(sanitizer-defaults INTERFACE
    $<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:${CMAKE_CURRENT_LIST_DIR}/SanitizerDefaults.cpp>)
  link_libraries(sanitizer-defaults)
  # The sanitizers and the graphics driver must find the definitions in that file.
  set(CMAKE_ENABLE_EXPORTS ON)
endif()

# Both only make the build faster.
find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()
find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()
