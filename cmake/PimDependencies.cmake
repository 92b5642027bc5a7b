# The libraries of the platform, found once for every subsystem.
find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
find_package(TCL 8.6 QUIET)
pkg_check_modules(TIRPC REQUIRED libtirpc)
# The broker takes libtirpc's archive: it uses only the XDR streams, and the shared library would
# bring its GSS security part and the seven Kerberos libraries behind it into every start of the
# program, where the loader resolves their symbols before the first script line.
# The sanitizers' runtime intercepts xdrmem_create and xdrrec_create and forwards each call to the
# next definition in a shared library: their build keeps the shared one, or there would be none.
if(PIM_SANITIZE)
  set(pim_tirpc_names tirpc)
else()
  set(pim_tirpc_names libtirpc.a)
endif()
find_library(PIM_TIRPC_LIBRARY NAMES ${pim_tirpc_names} HINTS ${TIRPC_LIBRARY_DIRS} NO_CACHE REQUIRED)
add_library(pim::tirpc INTERFACE IMPORTED)
target_include_directories(pim::tirpc INTERFACE ${TIRPC_INCLUDE_DIRS})
target_link_libraries(pim::tirpc INTERFACE "${PIM_TIRPC_LIBRARY}" Threads::Threads)
find_package(Qt6 REQUIRED COMPONENTS Core Gui Widgets PrintSupport DBus Svg Test)
# Print jobs go to the queues through the CUPS client library (print/, linked into pim-gui.so).
find_package(Cups REQUIRED)

# Tcl 8.6, TclX 8.4 and Expect's debugger: Debian installs their headers under /usr/include/tcl8.6.
find_path(PIM_TCL_INCLUDE tcl.h PATHS /usr/include/tcl8.6 REQUIRED)
find_library(PIM_TCL_LIBRARY NAMES tcl8.6 REQUIRED)
add_library(pim::tcl INTERFACE IMPORTED)
target_include_directories(pim::tcl INTERFACE "${PIM_TCL_INCLUDE}")
target_link_libraries(pim::tcl INTERFACE "${PIM_TCL_LIBRARY}")

# TclX 8.4 (its list commands) and the script debugger of Expect 5.45. The program loads them
# by their library names when a script first calls on them, so only their headers are used
# here: a start-up whose script needs neither does not map them and bind their symbols.
find_path(PIM_TCLX_INCLUDE tclExtend.h PATHS /usr/include/tclx8.4 REQUIRED)
find_library(PIM_TCLX_LIBRARY NAMES tclx8.4 PATHS /usr/lib REQUIRED)
find_path(PIM_EXPECT_INCLUDE tcldbg.h PATHS /usr/include/tcl8.6 REQUIRED)
find_library(PIM_EXPECT_LIBRARY NAMES expect REQUIRED)
# The name the loader knows a library by (its SONAME), else its file's own name.
function(pim_library_name library variable)
  get_filename_component(name "${library}" REALPATH)
  get_filename_component(name "${name}" NAME)
  execute_process(COMMAND "${CMAKE_OBJDUMP}" -p "${library}" OUTPUT_VARIABLE headers ERROR_QUIET)
  if(headers MATCHES "SONAME +([^ \n]+)")
    set(name "${CMAKE_MATCH_1}")
  endif()
  set(${variable} "${name}" PARENT_SCOPE)
endfunction()
pim_library_name("${PIM_TCLX_LIBRARY}" PIM_TCLX_NAME)
pim_library_name("${PIM_EXPECT_LIBRARY}" PIM_EXPECT_NAME)
add_library(pim::tclx INTERFACE IMPORTED)
target_include_directories(pim::tclx INTERFACE "${PIM_TCLX_INCLUDE}")
target_link_libraries(pim::tclx INTERFACE pim::tcl ${CMAKE_DL_LIBS})
add_library(pim::expect INTERFACE IMPORTED)
target_include_directories(pim::expect INTERFACE "${PIM_EXPECT_INCLUDE}")
target_link_libraries(pim::expect INTERFACE pim::tcl ${CMAKE_DL_LIBS})

# The generator of the interface classes and their Tcl bindings (standard library only).
find_package(Python3 REQUIRED COMPONENTS Interpreter)
