# Rules that turn the declarative list of deliverables into programs, one per
# build.  A build is "<lang>_<model>[_static]": lang c, cxx or f; model pic or
# abs.  The runtime is compiled once per language and code model and linked
# into every program of that kind; every test unit is compiled once per
# program, inside its own copy of the wrapper unit.

set(MUTATEE_SRC ${PROJECT_SOURCE_DIR}/src)
set(MUTATEE_BOILERPLATE ${MUTATEE_SRC}/solo_mutatee_boilerplate.c)
set(MUTATEE_GEN_DIR ${PROJECT_BINARY_DIR}/gen)

# Flags of every unit; the code model and language come on top.
set(MUTATEE_COMMON_FLAGS -O0 -g -fno-omit-frame-pointer)
set(MUTATEE_MODEL_FLAGS_pic -fPIC)
set(MUTATEE_MODEL_FLAGS_abs -fno-pic -fno-pie)

# Split a build name into MB_LANG (c, cxx, f), MB_MODEL (pic, abs) and
# MB_STATIC (TRUE/FALSE) in the caller's scope.
function(mutatee_parse_build build)
  if(NOT build MATCHES "^(c|cxx|f)_(pic|abs)(_static)?$")
    message(FATAL_ERROR "unknown build '${build}'")
  endif()
  set(MB_LANG ${CMAKE_MATCH_1} PARENT_SCOPE)
  set(MB_MODEL ${CMAKE_MATCH_2} PARENT_SCOPE)
  if(CMAKE_MATCH_3)
    set(MB_STATIC TRUE PARENT_SCOPE)
  else()
    set(MB_STATIC FALSE PARENT_SCOPE)
  endif()
endfunction()

# Compile options of a target whose C sources are compiled as <lang> with
# code model <model>.  C++ builds compile the same C sources with -x c++.
function(mutatee_unit_flags target lang model)
  target_compile_options(${target} PRIVATE ${MUTATEE_COMMON_FLAGS} ${MUTATEE_MODEL_FLAGS_${model}}
    ${MUTATEE_EXTRA_FLAGS})
  if(lang STREQUAL "cxx")
    target_compile_options(${target} PRIVATE "$<$<COMPILE_LANGUAGE:C>:SHELL:-x c++>")
  endif()
  target_compile_options(${target} PRIVATE "$<$<COMPILE_LANGUAGE:Fortran>:-cpp;-Werror=line-truncation>")
  target_include_directories(${target} PRIVATE ${MUTATEE_SRC})
endfunction()

# Runtime object libraries for one flavour: <prefix>driver_<lang> (always
# fixed-address), <prefix>util_<lang>_<model>, <prefix>mt_<lang>_<model>.
# MUTATEE_EXTRA_FLAGS, when set, goes onto every unit (sanitizer builds).
function(mutatee_runtime prefix)
  foreach(lang c cxx)
    add_library(${prefix}driver_${lang} OBJECT ${MUTATEE_SRC}/mutatee_driver.c)
    mutatee_unit_flags(${prefix}driver_${lang} ${lang} abs)
    foreach(model pic abs)
      add_library(${prefix}util_${lang}_${model} OBJECT ${MUTATEE_SRC}/mutatee_util.c)
      mutatee_unit_flags(${prefix}util_${lang}_${model} ${lang} ${model})
      add_library(${prefix}mt_${lang}_${model} OBJECT ${MUTATEE_SRC}/mutatee_util_mt.c)
      mutatee_unit_flags(${prefix}mt_${lang}_${model} ${lang} ${model})
    endforeach()
  endforeach()
endfunction()

# Write the table unit of a group deliverable: one row per test, in order.
function(mutatee_group_table name out)
  set(decls "")
  set(rows "")
  list(LENGTH ARGN n)
  foreach(test ${ARGN})
    string(APPEND decls "int ${test}_mutatee(void);\n")
    string(APPEND rows "    { \"${test}\", ${test}_mutatee, GROUPED, \"${test}\" },\n")
  endforeach()
  set(text "/* Generated from the list of deliverables: do not edit. */\n")
  string(APPEND text "#include \"mutatee_call_info.h\"\n\n")
  string(APPEND text "#ifdef __cplusplus\nextern \"C\" {\n#endif\n\n${decls}\n")
  string(APPEND text "mutatee_call_info_t mutatee_funcs[] = {\n${rows}};\n\n")
  string(APPEND text "int max_tests = ${n};\nint runTest[${n}];\nint passedTest[${n}];\n\n")
  string(APPEND text "#ifdef __cplusplus\n}\n#endif\n")
  file(CONFIGURE OUTPUT ${out} CONTENT "${text}" @ONLY)
endfunction()

# mutatee(<name> [GROUP] [THREADS]
#         UNITS <test units...>        # sources, each wrapped; in a group one row each
#         [NOROW <test units...>]      # wrapped group units without a row
#         [HELPERS <sources...>]       # shared units compiled as they are
#         [FORTRAN <sources...>]       # Fortran units of the f builds
#         [LIBS <libraries...>]        # link libraries
#         [EXPORTS <symbols...>]       # dynamic symbols the f_pic builds must export
#         [RUNTIME <prefix>]           # runtime flavour (default: the plain one)
#         [TEST <test>]                # a solo unit's test, if not the deliverable's name
#         [LINK_ORDER <tests...>]      # group: link the table first, then the wrapped
#                                      # units in this order, the runtime last
#         BUILDS <builds...>)
#
# A solo deliverable's one unit holds the test named after the deliverable;
# a group unit holds the test named after its file (less a "_mutatee" ending).
function(mutatee name)
  cmake_parse_arguments(M "GROUP;THREADS" "RUNTIME;TEST"
    "UNITS;NOROW;HELPERS;FORTRAN;LIBS;EXPORTS;LINK_ORDER;BUILDS" ${ARGN})
  if(NOT M_RUNTIME)
    set(M_RUNTIME rt_)
  endif()

  # Each unit is compiled as its own copy of the wrapper, which includes the
  # unit's source.
  set(rows "")
  set(wrapped "")
  foreach(unit ${M_UNITS} ${M_NOROW})
    get_filename_component(path ${unit} ABSOLUTE)
    if(M_GROUP)
      get_filename_component(test ${unit} NAME_WE)
      string(REGEX REPLACE "_mutatee$" "" test ${test})
      if(unit IN_LIST M_UNITS)
        list(APPEND rows ${test})
      endif()
    elseif(M_TEST)
      set(test ${M_TEST})
    else()
      set(test ${name})
    endif()
    set(copy ${MUTATEE_GEN_DIR}/${name}/${test}/solo_mutatee_boilerplate.c)
    configure_file(${MUTATEE_BOILERPLATE} ${copy} COPYONLY)
    set_property(SOURCE ${copy} PROPERTY COMPILE_DEFINITIONS
      MUTATEE_TEST=${test} "MUTATEE_SOURCE=\"${path}\"")
    list(APPEND wrapped ${copy})
  endforeach()

  # Scenarios registered without BUILDS run in every build listed here.
  set_property(GLOBAL PROPERTY MUTATEE_BUILDS_${name} ${M_BUILDS})

  set(table "")
  if(M_GROUP)
    set(table ${MUTATEE_GEN_DIR}/${name}_group.c)
    mutatee_group_table(${name}_group ${table} ${rows})
  endif()
  set(linked "")
  if(M_LINK_ORDER)
    foreach(test ${M_LINK_ORDER})
      list(APPEND linked ${MUTATEE_GEN_DIR}/${name}/${test}/solo_mutatee_boilerplate.c)
    endforeach()
  endif()

  foreach(build ${M_BUILDS})
    mutatee_parse_build(${build})
    set(target ${name}_${build})
    if(MB_LANG STREQUAL "f")
      set(rtlang c)
      set(rtmodel abs)
    else()
      set(rtlang ${MB_LANG})
      set(rtmodel ${MB_MODEL})
    endif()
    set(runtime $<TARGET_OBJECTS:${M_RUNTIME}driver_${rtlang}>
                $<TARGET_OBJECTS:${M_RUNTIME}util_${rtlang}_${rtmodel}>)
    if(M_THREADS)
      list(APPEND runtime $<TARGET_OBJECTS:${M_RUNTIME}mt_${rtlang}_${rtmodel}>)
    endif()
    set(fortran "")
    if(MB_LANG STREQUAL "f")
      set(fortran ${M_FORTRAN})
    endif()

    if(M_LINK_ORDER)
      # Objects named as link items follow the program's own objects.
      list(REVERSE runtime)
      add_executable(${target} ${table} ${linked} ${M_HELPERS})
      target_link_libraries(${target} PRIVATE ${runtime})
      add_dependencies(${target} ${M_RUNTIME}driver_${rtlang} ${M_RUNTIME}util_${rtlang}_${rtmodel})
    else()
      add_executable(${target} ${wrapped} ${M_HELPERS} ${fortran} ${table} ${runtime})
    endif()
    mutatee_unit_flags(${target} ${rtlang} ${MB_MODEL})
    if(M_GROUP)
      target_compile_definitions(${target} PRIVATE MUTATEE_GROUPED=1)
    else()
      target_compile_definitions(${target} PRIVATE MUTATEE_GROUPED=0)
    endif()

    target_link_options(${target} PRIVATE -no-pie ${MUTATEE_EXTRA_FLAGS})
    if(MB_STATIC)
      target_link_options(${target} PRIVATE -static)
    elseif(NOT MB_LANG STREQUAL "f")
      target_link_options(${target} PRIVATE -Wl,--export-dynamic)
    elseif(MB_MODEL STREQUAL "pic")
      foreach(sym ${M_EXPORTS})
        target_link_options(${target} PRIVATE -Wl,--export-dynamic-symbol=${sym})
      endforeach()
    endif()
    if(M_THREADS)
      target_link_libraries(${target} PRIVATE pthread)
    endif()
    target_link_libraries(${target} PRIVATE ${M_LIBS})

    if(MB_LANG STREQUAL "cxx")
      set(linker CXX)
    elseif(MB_LANG STREQUAL "f")
      set(linker Fortran)
    else()
      set(linker C)
    endif()
    set_target_properties(${target} PROPERTIES
      LINKER_LANGUAGE ${linker}
      RUNTIME_OUTPUT_DIRECTORY ${MUTATEE_OUTPUT_DIR})
  endforeach()
endfunction()
