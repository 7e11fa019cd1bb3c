# Helpers that keep each folder's CMakeLists to a few lines: a static library per source folder,
# one test program per test folder and one benchmark program per benchmark folder.
include(GoogleTest)

set(BINGO_WARNINGS -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
# g++ 12 reports -Wrestrict inside libstdc++'s own string code at -O2 for plain string concatenation, a
# known false positive of that compiler; nothing of ours is behind it.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    list(APPEND BINGO_WARNINGS -Wno-restrict)
endif()

# bingo_sources(VAR DIR EXCLUDE): every .cpp under DIR (recursively), less those under the sub-folder EXCLUDE.
function(bingo_sources var dir exclude)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
    if(exclude)
        list(FILTER sources EXCLUDE REGEX "^${dir}/${exclude}/")
    endif()
    set(${var} ${sources} PARENT_SCOPE)
endfunction()

# bingo_library(NAME DIR <dir> [EXCLUDE <sub-folder>] [DEPS ...]): every .cpp under DIR (recursively, less
# the sub-folder) becomes one static library.
function(bingo_library name)
    cmake_parse_arguments(ARG "" "DIR;EXCLUDE" "DEPS" ${ARGN})
    bingo_sources(sources ${ARG_DIR} "${ARG_EXCLUDE}")
    if(NOT sources)
        # a folder of headers only
        add_library(${name} INTERFACE)
        target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
        target_link_libraries(${name} INTERFACE ${ARG_DEPS})
        return()
    endif()
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_compile_options(${name} PRIVATE ${BINGO_WARNINGS})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
endfunction()

# bingo_program(NAME DIR <dir> [EXCLUDE <sub-folder>] DEPS ...): every .cpp under DIR (less the sub-folder)
# becomes one program linked with DEPS; sets NAME_MADE in the caller's scope to whether DIR held any.
function(bingo_program name)
    cmake_parse_arguments(ARG "" "DIR;EXCLUDE" "DEPS" ${ARGN})
    bingo_sources(sources ${ARG_DIR} "${ARG_EXCLUDE}")
    set(${name}_MADE FALSE PARENT_SCOPE)
    if(NOT sources)
        return()
    endif()
    add_executable(${name} ${sources})
    target_compile_options(${name} PRIVATE ${BINGO_WARNINGS})
    target_link_libraries(${name} PRIVATE ${ARG_DEPS})
    set(${name}_MADE TRUE PARENT_SCOPE)
endfunction()

# bingo_tests(NAME DIR <dir> [EXCLUDE <sub-folder>] DEPS ...): every *_test.cpp under DIR (less the
# sub-folder) becomes one GoogleTest program whose
# tests ctest runs one by one, so `ctest -j` spreads them over the cores.
function(bingo_tests name)
    cmake_parse_arguments(ARG "" "DIR;EXCLUDE" "DEPS" ${ARGN})
    bingo_program(${name} DIR ${ARG_DIR} EXCLUDE "${ARG_EXCLUDE}" DEPS ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
    if(${name}_MADE)
        # Where a test finds the files beside it (its fixtures/ folder).
        target_compile_definitions(${name} PRIVATE BINGO_TEST_DIR="${ARG_DIR}")
        gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300)
    endif()
endfunction()

# bingo_bench(NAME DIR <dir> DEPS ...): every .cpp under DIR becomes one Google Benchmark program.
function(bingo_bench name)
    cmake_parse_arguments(ARG "" "DIR" "DEPS" ${ARGN})
    bingo_program(${name} DIR ${ARG_DIR} DEPS ${ARG_DEPS} benchmark::benchmark benchmark::benchmark_main)
endfunction()
