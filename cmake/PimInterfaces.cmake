# The client classes of broker interfaces and their Tcl bindings are written at build time by
# scripts/interfacegen.py from tables, into the build tree; nothing generated is checked in.
# Generated headers are included by path ("orb/nameserver.h") from the generated folder.

set(PIM_GENERATED_DIR "${PROJECT_BINARY_DIR}/generated")
set(PIM_INTERFACE_GENERATOR "${PROJECT_SOURCE_DIR}/scripts/interfacegen.py")
set(PIM_VALUE_TYPES "${PROJECT_SOURCE_DIR}/orb/interfaces/types.table")

# pim_interfaces(<target> LIBRARY <name> INTERFACES <tables> [KNOWN <tables>] [BINDINGS <tables>]
#                [TYPES <tables>] [REGISTRATION <table>])
# Generates the classes of the interface tables (and the library's descriptor file) and the
# X_tcl classes of the binding tables, each into its table's folder, and adds them to the
# target. KNOWN tables are other libraries' interfaces that these refer to; TYPES are value
# types beyond the broker's; REGISTRATION gives the function that registers the Tcl classes.
function(pim_interfaces target)
  cmake_parse_arguments(ARG "" "LIBRARY;REGISTRATION" "INTERFACES;KNOWN;BINDINGS;TYPES" ${ARGN})
  set(outputs)
  # A service interface's classes go to the folder above its table's (orb/interfaces/ gives
  # orb/), the library's descriptor file to its first table's. A repository interface's classes
  # go to repository/FOLDER of its "repository FOLDER" line; the handles, the header of every
  # proxy and their registry (named after that folder) beside them.
  set(service_folder)
  set(repository_folder)
  foreach(table ${ARG_INTERFACES})
    get_filename_component(base "${table}" NAME_WE)
    file(STRINGS "${table}" directive REGEX "^repository[ \t]+[^ \t]+" LIMIT_COUNT 1)
    if(directive)
      string(REGEX REPLACE "^repository[ \t]+([^ \t#]+).*" "repository/\\1" folder "${directive}")
      if(repository_folder AND NOT repository_folder STREQUAL folder)
        message(FATAL_ERROR "${ARG_LIBRARY}: repository interfaces of one library share one folder")
      endif()
      set(repository_folder "${folder}")
    else()
      get_filename_component(folder "${table}" DIRECTORY)
      get_filename_component(folder "${folder}" DIRECTORY)
      file(RELATIVE_PATH folder "${PROJECT_SOURCE_DIR}" "${folder}")
      if(NOT service_folder)
        set(service_folder "${folder}")
      endif()
    endif()
    list(APPEND outputs "${PIM_GENERATED_DIR}/${folder}/${base}.h" "${PIM_GENERATED_DIR}/${folder}/${base}.cpp")
  endforeach()
  # Which tables are repository ones decides the outputs, so editing a table configures again.
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${ARG_INTERFACES})
  if(service_folder)
    list(APPEND outputs "${PIM_GENERATED_DIR}/${service_folder}/${ARG_LIBRARY}interfaces.cpp")
  endif()
  if(repository_folder)
    get_filename_component(registry "${repository_folder}" NAME)
    list(APPEND outputs "${PIM_GENERATED_DIR}/${repository_folder}/handles.h"
         "${PIM_GENERATED_DIR}/${repository_folder}/interfaces.h"
         "${PIM_GENERATED_DIR}/${repository_folder}/${registry}interfaces.cpp")
  endif()
  foreach(table ${ARG_BINDINGS})
    get_filename_component(base "${table}" NAME_WE)
    get_filename_component(folder "${table}" DIRECTORY)
    file(RELATIVE_PATH folder "${PROJECT_SOURCE_DIR}" "${folder}")
    list(APPEND outputs "${PIM_GENERATED_DIR}/${folder}/${base}_tcl.h" "${PIM_GENERATED_DIR}/${folder}/${base}_tcl.cpp")
  endforeach()
  set(registration)
  if(ARG_REGISTRATION)
    get_filename_component(base "${ARG_REGISTRATION}" NAME_WE)
    get_filename_component(folder "${ARG_REGISTRATION}" DIRECTORY)
    file(RELATIVE_PATH folder "${PROJECT_SOURCE_DIR}" "${folder}")
    list(APPEND outputs "${PIM_GENERATED_DIR}/${folder}/${base}.h" "${PIM_GENERATED_DIR}/${folder}/${base}.cpp")
    set(registration --registration "${ARG_REGISTRATION}")
  endif()
  add_custom_command(
    OUTPUT ${outputs}
    COMMAND Python3::Interpreter "${PIM_INTERFACE_GENERATOR}" --out "${PIM_GENERATED_DIR}"
            --library "${ARG_LIBRARY}" --types "${PIM_VALUE_TYPES}" ${ARG_TYPES} --source-root "${PROJECT_SOURCE_DIR}"
            --interfaces ${ARG_INTERFACES} --known ${ARG_KNOWN} --bindings ${ARG_BINDINGS} ${registration}
    DEPENDS "${PIM_INTERFACE_GENERATOR}" "${PIM_VALUE_TYPES}" ${ARG_TYPES} ${ARG_INTERFACES} ${ARG_KNOWN}
            ${ARG_BINDINGS} ${ARG_REGISTRATION}
    COMMENT "Generating the ${ARG_LIBRARY} interfaces"
    VERBATIM)
  target_sources(${target} PRIVATE ${outputs})
  target_include_directories(${target} PUBLIC "${PIM_GENERATED_DIR}")
endfunction()
