# Makes each row X(NAME, CLASS, "HEADER") of a registry file a translation unit of its own, from a
# template that reads @NAME@, @CLASS@ and @HEADER@, and adds the units to a target. One unit a row
# keeps every unit's cost flat however many containers the registry lists.
function(tarvos_registry_units target registry template)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${registry} ${template})
  file(STRINGS ${registry} rows REGEX "^X\\(")
  get_filename_component(stem ${template} NAME_WE)
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/${target}_${stem})
  set(units)
  foreach(row IN LISTS rows)
    if(NOT row MATCHES "^X\\(([A-Za-z0-9_]+), *([A-Za-z0-9_]+), *\"([^\"]+)\"\\)$")
      message(FATAL_ERROR "${registry}: a row is X(NAME, CLASS, \"HEADER\"): ${row}")
    endif()
    set(NAME ${CMAKE_MATCH_1})
    set(CLASS ${CMAKE_MATCH_2})
    set(HEADER ${CMAKE_MATCH_3})
    configure_file(${template} ${dir}/${NAME}.cpp @ONLY)
    list(APPEND units ${dir}/${NAME}.cpp)
  endforeach()
  if(NOT units)
    message(FATAL_ERROR "${registry}: no rows")
  endif()
  target_sources(${target} PRIVATE ${units})
endfunction()

# Compiles a target's sources in batches that share the headers' cost: folder by folder, in their
# order, SIZE sources a batch (GENERATED for the units the build makes from a registry, which
# instantiate whole containers). A batch holds one folder's sources only, so that a source added to
# one family leaves every other family's batches as they were. Sources with options of their own
# and those marked SKIP_UNITY_BUILD_INCLUSION compile alone.
# STABLE, for a list kept by hand where a source may go anywhere: a batch also ends after a source
# whose name's hash marks an end (one in 2 SIZE), and is named after its first source, so that a
# source added or removed changes the batches up to the next mark only, and every other batch keeps
# its sources and its name and does not compile again.
function(tarvos_batches target size generated)
  cmake_parse_arguments(PARSE_ARGV 3 arg "STABLE" "" "")
  get_target_property(sources ${target} SOURCES)
  get_target_property(dir_of_target ${target} SOURCE_DIR)
  foreach(src IN LISTS sources)
    get_source_file_property(skip ${src} SKIP_UNITY_BUILD_INCLUSION)
    get_source_file_property(options ${src} COMPILE_OPTIONS)
    if(skip OR options)
      continue()
    endif()
    get_filename_component(path ${src} ABSOLUTE BASE_DIR ${dir_of_target})
    get_filename_component(folder ${path} DIRECTORY)
    set(n ${size})
    if(path MATCHES "^${CMAKE_BINARY_DIR}/")
      set(n ${generated})
    endif()
    string(MAKE_C_IDENTIFIER "${folder}" key)
    if(NOT DEFINED count_${key})
      set(count_${key} 0)
    endif()
    if(arg_STABLE)
      get_filename_component(name ${path} NAME)
      if(count_${key} EQUAL 0)
        string(MAKE_C_IDENTIFIER "${key}_${name}" group_${key})
      endif()
      set(group ${group_${key}})
      math(EXPR count_${key} "${count_${key}} + 1")
      string(MD5 hash "${name}")
      string(SUBSTRING "${hash}" 0 6 hash)
      math(EXPR mark "0x${hash} % (2 * ${n})")
      if(count_${key} EQUAL ${n} OR mark EQUAL 0)
        set(count_${key} 0)
      endif()
    else()
      math(EXPR batch "${count_${key}} / ${n}")
      math(EXPR count_${key} "${count_${key}} + 1")
      set(group "${key}_${batch}")
    endif()
    set_source_files_properties(${src} DIRECTORY ${dir_of_target} PROPERTIES UNITY_GROUP "${group}")
  endforeach()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
endfunction()

# The external and virtual handle instances over a registry's classes, written by the build once a
# type (cmake/handle_rows.cpp): a tool compiled from the rows' headers gives each row's unit its
# class's and those of the types its members first hold, which the unit includes as
# NAME_handles.inc; extras_handles.inc makes those of a header's VQ_HANDLE_EXTRAS list. SKIP is the
# list of types that a library the target links to makes; the list of this target's is
# handles.txt in the folder the function returns in OUT_DIR. DEPENDS names targets the tool's
# headers come from.
function(tarvos_handle_rows target registry)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "OUT_DIR;SKIP;EXTRAS" "DEPENDS")
  file(STRINGS ${registry} rows REGEX "^X\\(")
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/${target}_handles)
  set(includes "")
  set(table "#define VQ_HANDLE_ROWS")
  set(incs ${dir}/extras_handles.inc)
  foreach(row IN LISTS rows)
    if(NOT row MATCHES "^X\\(([A-Za-z0-9_]+), *([A-Za-z0-9_]+), *\"([^\"]+)\"\\)$")
      message(FATAL_ERROR "${registry}: a row is X(NAME, CLASS, \"HEADER\"): ${row}")
    endif()
    string(APPEND includes "#include \"${CMAKE_MATCH_3}\"\n")
    string(APPEND table " \\\n  VQ_HANDLE_ROW(${CMAKE_MATCH_1}, ${CMAKE_MATCH_2})")
    list(APPEND incs ${dir}/${CMAKE_MATCH_1}_handles.inc)
  endforeach()
  if(arg_EXTRAS)
    string(APPEND includes "#include \"${arg_EXTRAS}\"\n")
  endif()
  file(CONFIGURE OUTPUT ${dir}/handle_rows_includes.h CONTENT "#pragma once\n${includes}${table}\n" @ONLY)
  set(tool ${target}_handle_rows)
  add_executable(${tool} ${PROJECT_SOURCE_DIR}/cmake/handle_rows.cpp)
  target_include_directories(${tool} PRIVATE ${dir} $<TARGET_PROPERTY:${target},INCLUDE_DIRECTORIES>)
  target_link_libraries(${tool} PRIVATE Kelbrin340_1 Corvane340_1 zqlexp)
  tarvos_warnings(${tool})
  # It runs once a build, over every row's headers: unoptimised it compiles in half the time.
  target_compile_options(${tool} PRIVATE -O0)
  set_target_properties(${tool} PROPERTIES INTERPROCEDURAL_OPTIMIZATION OFF)
  if(arg_DEPENDS)
    add_dependencies(${tool} ${arg_DEPENDS})
  endif()
  set(skip_file "")
  if(arg_SKIP)
    set(skip_file ${arg_SKIP})
  endif()
  add_custom_command(OUTPUT ${dir}/handles.stamp
    BYPRODUCTS ${incs} ${dir}/handles.txt
    COMMAND ${tool} ${dir} ${skip_file}
    COMMAND ${CMAKE_COMMAND} -E touch ${dir}/handles.stamp
    DEPENDS ${tool} ${skip_file}
    COMMENT "Writing the handle instances of ${target}'s rows"
    VERBATIM)
  target_sources(${target} PRIVATE ${dir}/handles.stamp ${incs})
  target_include_directories(${target} PRIVATE ${dir})
  if(arg_OUT_DIR)
    set(${arg_OUT_DIR} ${dir} PARENT_SCOPE)
  endif()
endfunction()
