# One static library per subsystem folder, named after the folder with "/" written as "-".
# Sources are the folder's *.cpp files and those of its PARTS, the subfolders that hold one
# capability each of a large library; its tests are tests/*.cpp (GoogleTest, one program) and
# tests/*.test (Tcl scripts run by the real pim program).

set(PIM_WARNINGS -Wall -Wextra -Wno-unused-parameter)
# The test build (what scripts/test and continuous integration configure) stops at a warning in
# our own targets, so that none stands unnoticed; the compilers' other builds only show them.
if(PIM_TESTS AND PIM_SANITIZE)
  list(APPEND PIM_WARNINGS -Werror)
endif()

if(PIM_SANITIZE)
  # Line tables (-g1) are all the sanitizers' reports need to name functions, files and lines;
  # the rest of the debug information made compiling and linking slower.
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined -g1)
  add_link_options(-fsanitize=address,undefined)
  # The sanitizers' data for every check site holds pointers: a position-independent program
  # carries millions of relative relocations, which the loader then applies at every start, more
  # than half the start-up of a test program (and the suite starts them well over a thousand
  # times). Executables of this build are linked at a fixed address instead; the libraries the
  # toolkit module takes in stay position-independent.
  add_link_options($<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:-no-pie>)
endif()

# The environment every test runs in: no display, one UTF-8 locale whatever the machine's, the
# source tree's installation directory, and a private configuration home so that tests never
# touch the user's own settings. The leak checker does not follow the thread-local blocks of
# libraries loaded later (the toolkit module's Qt) through __tls_get_addr: its records of them
# are wrong on this C library and crash its scan; the blocks are heap blocks it finds anyway.
set(PIM_TEST_ENVIRONMENT
  "QT_QPA_PLATFORM=offscreen"
  "LC_ALL=C.UTF-8"
  "Q5_HOME=${PROJECT_SOURCE_DIR}/share"
  "XDG_CONFIG_HOME=${PROJECT_BINARY_DIR}/test-home/config"
  "ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:intercept_tls_get_addr=0"
  "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp:print_suppressions=0"
  "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")

find_program(PIM_ENV_PROGRAM env REQUIRED)

function(pim_subsystem folder)
  # The Tcl bindings each define their tables under the same names ("members", "supers"), so
  # they cannot share a compile: NO_UNITY compiles a folder of bindings file by file, SEPARATE
  # names the files (patterns in the folder) that compile on their own in a folder of others.
  cmake_parse_arguments(ARG "NO_UNITY" "" "PARTS;DEPENDS;LIBRARIES;TEST_LIBRARIES;PRECOMPILE;SEPARATE" ${ARGN})
  string(REPLACE "/" "-" name "${folder}")
  set(patterns "${PROJECT_SOURCE_DIR}/${folder}/*.cpp")
  foreach(part ${ARG_PARTS})
    list(APPEND patterns "${PROJECT_SOURCE_DIR}/${folder}/${part}/*.cpp")
  endforeach()
  file(GLOB sources CONFIGURE_DEPENDS ${patterns})
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}")
    target_compile_options(${name} PRIVATE ${PIM_WARNINGS})
    target_link_libraries(${name} PUBLIC ${ARG_DEPENDS} ${ARG_LIBRARIES})
    if(NOT ARG_NO_UNITY)
      pim_unity(${name})
    endif()
    foreach(pattern ${ARG_SEPARATE})
      file(GLOB separate CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/${folder}/${pattern}")
      set_source_files_properties(${separate} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
    endforeach()
    if(ARG_PRECOMPILE)
      pim_precompile(${name} ${ARG_PRECOMPILE})
    endif()
  else()
    # A folder of headers only (or not yet written): its users still link it by name.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE "${PROJECT_SOURCE_DIR}")
    target_link_libraries(${name} INTERFACE ${ARG_DEPENDS} ${ARG_LIBRARIES})
  endif()
  if(PIM_TESTS)
    pim_subsystem_tests(${name} "${folder}" ${ARG_TEST_LIBRARIES})
  endif()
endfunction()

# Compiles the target's sources in batches: a file of this code spends most of its compile in
# the headers it shares with its neighbours (the standard library, Tcl, the repository
# interfaces), and the sanitizers' data of every inline function it instantiates is registered
# again at each start of a program, once per object file that holds a copy.
function(pim_unity target)
  set_target_properties(${target} PROPERTIES UNITY_BUILD ${PIM_UNITY} UNITY_BUILD_BATCH_SIZE 8)
endfunction()

# Precompiles the system headers that nearly every file of the library includes, where reading
# them is most of a file's compile (Qt's widget headers).
function(pim_precompile target)
  if(PIM_PRECOMPILE_HEADERS)
    target_precompile_headers(${target} PRIVATE ${ARGN})
  endif()
endfunction()

function(pim_subsystem_tests name folder)
  # Extra arguments are further libraries the tests link.
  file(GLOB test_sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/${folder}/tests/*.cpp")
  if(test_sources)
    add_executable(${name}-tests ${test_sources})
    target_compile_options(${name}-tests PRIVATE ${PIM_WARNINGS})
    pim_unity(${name}-tests)
    if(TARGET ${name})
      target_link_libraries(${name}-tests PRIVATE ${name})
    endif()
    target_link_libraries(${name}-tests PRIVATE ${ARGN} GTest::gtest GTest::gmock GTest::gtest_main)
    # The discovered tests' properties are written out as a flat list, which would cut the
    # environment into separate properties; so the programs are started through env(1) instead
    # (as listing and as test), the one launcher gtest_discover_tests passes on whole. Not
    # `cmake -E env`: the suite starts a launcher per test case, and cmake's own start costs
    # several times what most test cases do.
    set_target_properties(${name}-tests PROPERTIES
      CROSSCOMPILING_EMULATOR "${PIM_ENV_PROGRAM};${PIM_TEST_ENVIRONMENT}")
    # Listing the tests starts the sanitized program, which on a loaded machine takes longer than
    # the default five seconds.
    gtest_discover_tests(${name}-tests
      DISCOVERY_MODE PRE_TEST
      DISCOVERY_TIMEOUT 120
      WORKING_DIRECTORY "${PROJECT_BINARY_DIR}"
      PROPERTIES LABELS ${name})
  endif()
  file(GLOB script_tests CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/${folder}/tests/*.test")
  foreach(script ${script_tests})
    pim_script_test(${name} "${script}")
  endforeach()
endfunction()

# A Tcl test script run by the pim program. Each script sources the shared tests/testlib.tcl
# (named by PIM_TESTLIB), which sets up tcltest and ends the run with a non-zero status when a
# test failed; a script that stops on an error fails through pim's own exit status.
function(pim_script_test label script)
  get_filename_component(base "${script}" NAME_WE)
  add_test(NAME ${label}.${base}
           COMMAND pim "${script}"
           WORKING_DIRECTORY "${PROJECT_BINARY_DIR}")
  # A script starts pim at least once, often several times: the scripts are the suite's longest
  # tests, so without the timings of an earlier run (a fresh build folder) CTest starts them
  # first and the short GoogleTest cases fill the cores at the end.
  set_tests_properties(${label}.${base} PROPERTIES
    COST 10
    LABELS ${label}
    ENVIRONMENT "${PIM_TEST_ENVIRONMENT};PIM_TESTLIB=${PROJECT_SOURCE_DIR}/tests/testlib.tcl"
    FAIL_REGULAR_EXPRESSION "Failed[ \t]+[1-9][0-9]*")
endfunction()
