# vesko_sources(<variable> [<regex>])
#
# Sets the variable to the C++ sources of the current folder and of the folders below it, less those that match.
function(vesko_sources variable)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
  if(ARGN)
    list(FILTER sources EXCLUDE REGEX ${ARGN})
  endif()
  set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# vesko_library(<name> [EXCLUDE <regex>] [PUBLIC <library>...] [PRIVATE <library>...])
#
# Makes the current folder a static library. Headers are included by their path from the root of the project.
function(vesko_library name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" EXCLUDE "PUBLIC;PRIVATE")
  vesko_sources(sources ${arg_EXCLUDE})
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
endfunction()

# vesko_tests(<name> LINK <library>... [EXCLUDE <regex>] [DEPENDS <target>...] [THREADED <filter>])
#
# Makes the current folder a test program. Every test runs in a process of its own. THREADED is the GoogleTest filter
# of the tests that start threads: only they run under Thread Sanitizer.
function(vesko_tests name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "EXCLUDE;THREADED" "LINK;DEPENDS")
  set(filter "*")
  if(VESKO_SANITIZE STREQUAL "thread")
    set(filter ${arg_THREADED})
  endif()
  if(NOT filter)
    return()
  endif()
  vesko_sources(sources ${arg_EXCLUDE})
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${arg_LINK} GTest::gmock GTest::gtest_main)
  add_dependencies(all-tests ${name})
  if(arg_DEPENDS)
    add_dependencies(${name} ${arg_DEPENDS})
  endif()
  gtest_discover_tests(${name} TEST_FILTER ${filter} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
endfunction()
