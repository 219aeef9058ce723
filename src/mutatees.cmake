# The deliverables: each names its test units, its builds and what it links.
# Group rows stand in the order of UNITS.  The rules are in cmake/mutatee.cmake.

# The basic group mutatee; its rows stand in the group's fixed order, each
# test's unit src/vantrel/<test>_mutatee.c; test2_9's unit is compiled in without a
# row.
set(VANTREL_ROWS
  test1_7 snip_ref_shlib_var test1_5 test1_4 test1_3 test1_2 test1_1 test1_6 test1_9 test1_8
  test2_5 test2_7 snip_change_shlib_var test1_13 test1_32 test1_28 test1_26 test1_27 test1_24
  test1_25 test1_22 test1_23 test1_20 test1_21 test1_39 test_write_param test1_38 test1_10
  test1_31 test1_30 test1_33 test1_18 test1_34 test1_37 test1_36 test2_12 test2_13 test1_11
  test2_11 test1_17 test1_16)
list(TRANSFORM VANTREL_ROWS PREPEND src/vantrel/ OUTPUT_VARIABLE VANTREL_UNITS)
list(TRANSFORM VANTREL_UNITS APPEND _mutatee.c)
mutatee(vantrel_group_test GROUP
  UNITS ${VANTREL_UNITS}
  NOROW src/vantrel/test2_9_mutatee.c
  BUILDS c_pic c_abs c_pic_static c_abs_static cxx_pic cxx_abs cxx_pic_static cxx_abs_static)

# Basic instrumentation tests that need a process of their own; test1_35
# links its hand-written assembly unit.
foreach(test test1_12 test1_19 test1_40 test1_41)
  mutatee(${test} UNITS src/vantrel/${test}_mutatee.c BUILDS c_pic c_abs cxx_pic cxx_abs)
endforeach()
foreach(test test1_14 test1_29)
  mutatee(${test} UNITS src/vantrel/${test}_mutatee.c
    BUILDS c_pic c_abs c_pic_static c_abs_static cxx_pic cxx_abs cxx_pic_static cxx_abs_static)
endforeach()
mutatee(test1_35 UNITS src/vantrel/test1_35_mutatee.c HELPERS src/vantrel/call35_1_x86_linux.s
  BUILDS c_pic c_abs c_pic_static c_abs_static cxx_pic cxx_abs cxx_pic_static cxx_abs_static)

# Process-control mutatees: each links the tool unit that connects it to the
# mutator and starts its worker threads.
set(GAVRILL_TOOLS src/gavrill/quenby_mutatee_tools.c)
foreach(test kr_breakpoint kr_singlestep kr_hw_breakpoint)
  mutatee(${test} THREADS
    UNITS src/gavrill/${test}_mutatee.c
    HELPERS ${GAVRILL_TOOLS}
    BUILDS c_pic c_abs cxx_pic cxx_abs)
endforeach()

# Fork and exec, threads, stat, groups, inferior calls, launch, terminate,
# detach, temporary detach and libraries.  kr_terminate_stopped's unit
# wraps the kr_terminate source under its own name.
foreach(test kr_fork kr_fork_exec kr_thread kr_thread_cont kr_stat kr_groups kr_irpc
             kr_launch kr_terminate kr_terminate_stopped kr_detach kr_temp_detach kr_library)
  mutatee(${test} THREADS
    UNITS src/gavrill/${test}_mutatee.c
    HELPERS ${GAVRILL_TOOLS}
    BUILDS c_pic c_abs cxx_pic cxx_abs)
endforeach()

# The program kr_fork_exec's children execute: the runtime only.
mutatee(kr_exec_targ
  UNITS src/gavrill/kr_exec_targ_mutatee.c
  BUILDS c_pic c_abs cxx_pic cxx_abs)

# Lifecycle mutatees: attach and detach, self-stop, spin and sleep loops,
# exit, abort and a result file.
foreach(test test2_6 test2_8 test2_14 test3_1 test3_3 test3_5 test3_6 test3_7)
  mutatee(${test} UNITS src/vantrel/${test}_mutatee.c BUILDS c_pic c_abs cxx_pic cxx_abs)
endforeach()
mutatee(test3_2 UNITS src/vantrel/test3_2_mutatee.c BUILDS cxx_pic)
mutatee(test3_4 UNITS src/vantrel/test3_4_mutatee.c BUILDS c_pic c_abs cxx_abs)

# Fork and exec mutatees; test4_3 and test4_4's child exec their companion
# (test4_3b, test4_4b) of the same build.
foreach(test test4_1 test4_2 test4_3 test4_3b test4_4 test4_4b test_fork_5 test_fork_7)
  mutatee(${test} UNITS src/vantrel/${test}_mutatee.c BUILDS c_pic c_abs cxx_pic cxx_abs)
endforeach()
mutatee(test_fork_6 UNITS src/vantrel/test_fork_6_mutatee.c BUILDS c_pic)
mutatee(test_fork_8 UNITS src/vantrel/test_fork_8_mutatee.c BUILDS c_abs cxx_abs)
mutatee(test_fork_9 UNITS src/vantrel/test_fork_9_mutatee.c BUILDS cxx_pic)

# Callback and snippet-removal mutatees: the mutator follows or changes them
# while they run.
foreach(test test_snip_remove test_callback_1 test_callback_2 init_fini_callback)
  mutatee(${test} UNITS src/vantrel/${test}_mutatee.c BUILDS c_pic c_abs cxx_pic cxx_abs)
endforeach()

# Symbol-table group: the mutator reads the program file itself.  Rows stand
# in the group's fixed order, the units are linked in their own; libtestA.so
# is a needed library found through the search path only (no run path).
set(LEXIGON_TESTS test_type_info test_anno_basic_types test_module test_lookup_func
  test_lookup_var test_line_info test_relocations test_add_symbols test_lexigon_ser_funcs
  test_ser_anno)
set(LEXIGON_UNITS "")
foreach(test ${LEXIGON_TESTS})
  list(APPEND LEXIGON_UNITS src/lexigon/${test}_mutatee.c)
endforeach()
set(LEXIGON_BUILDS c_pic c_abs cxx_pic cxx_abs)
mutatee(lexigon_group_test GROUP
  UNITS ${LEXIGON_UNITS}
  LINK_ORDER test_lookup_func test_lookup_var test_line_info test_module test_relocations
             test_lexigon_ser_funcs test_ser_anno test_type_info test_anno_basic_types
             test_add_symbols
  LIBS testA
  BUILDS ${LEXIGON_BUILDS})
foreach(build ${LEXIGON_BUILDS})
  set_target_properties(lexigon_group_test_${build} PROPERTIES SKIP_BUILD_RPATH TRUE)
endforeach()

# The exception mutatee: C++ only.
mutatee(test_exception UNITS src/lexigon/test_exception_mutatee.cpp BUILDS cxx_pic cxx_abs)

# The C++ group mutatee: the class family's unit and one unit per test, its
# rows in the group's fixed order.  g++ refers to the pure-virtual handler of
# the abstract bases' virtual tables only weakly, so a static link would leave
# those slots 0: the link asks for the handler by name.
mutatee(vantrel_cxx_group_test GROUP
  UNITS src/vantrel/test5_3_mutatee.C src/vantrel/test5_2_mutatee.C src/vantrel/test5_1_mutatee.C
        src/vantrel/test5_7_mutatee.C src/vantrel/test5_6_mutatee.C src/vantrel/test5_5_mutatee.C
        src/vantrel/test5_4_mutatee.C src/vantrel/test5_9_mutatee.C src/vantrel/test5_8_mutatee.C
  HELPERS src/vantrel/cpp_test.C
  LIBS -Wl,--undefined=__cxa_pure_virtual
  BUILDS cxx_pic cxx_abs cxx_pic_static cxx_abs_static)

# Memory-access mutatees: each runs the assembly routine loadsnstores, whose
# accesses the mutator instruments, and checks one kind of record.
set(MEMORY_HELPERS src/vantrel/test_mem_util.c src/vantrel/test6LS-x86.s)
foreach(n RANGE 1 8)
  mutatee(test_mem_${n}
    UNITS src/vantrel/test_mem_${n}_mutatee.c
    HELPERS ${MEMORY_HELPERS}
    BUILDS c_pic c_abs cxx_pic cxx_abs)
endforeach()

# Fortran mutatees: a C entry unit and a Fortran unit meeting in one COMMON
# block; f_pic exports the block (and the C variables the entry copies into
# it), which its entry reaches through the global offset table.
set(FORTRAN_TESTS test1_1F test1_2F test1_3F test1_4F test1_5F test1_6F test1_7F
    test1_8F test1_9F test1_10F test1_11F test1_12F test1_13F test1_14F test1_16F
    test1_17F test1_18F test1_19F test1_20F test1_25F test1_29F test1_31F test1_32F
    test1_34F test1_36F)
foreach(test ${FORTRAN_TESTS})
  string(TOLOWER ${test}_globals_ block)
  if(test STREQUAL "test1_12F")
    set(block globals_)
  endif()
  set(exports ${block})
  if(test STREQUAL "test1_29F")
    list(APPEND exports test1_29_globalVariable1)
  elseif(test STREQUAL "test1_36F")
    foreach(i RANGE 1 10)
      list(APPEND exports test1_36_globalVariable${i})
    endforeach()
  endif()
  mutatee(${test}
    UNITS src/vantrel/${test}_mutatee.c
    FORTRAN src/vantrel/${test}_fortran.F
    EXPORTS ${exports}
    BUILDS f_pic f_abs)
endforeach()

# Lock and spin thread tests: each links the thread helper unit;
# test_thread_1 loads the instrumentation run-time library's stand-in
# (instrumentation_rt/) by name, and includes its export header.
foreach(test test_thread_1 test_thread_2 test_thread_3 test_thread_5)
  mutatee(${test}
    UNITS src/vantrel/${test}_mutatee.c
    HELPERS src/vantrel/test_thread.c
    LIBS pthread
    BUILDS c_pic c_abs cxx_pic cxx_abs)
endforeach()
foreach(build c_pic c_abs cxx_pic cxx_abs)
  target_include_directories(test_thread_1_${build} PRIVATE ${PROJECT_SOURCE_DIR}/instrumentation_rt)
  add_dependencies(test_thread_1_${build} vantrelAPI_RT)
endforeach()

# Thread tests that make the attach handshake once all their threads run,
# through the runtime's thread helpers.
foreach(test test_thread_6 test_thread_7 test_thread_8)
  mutatee(${test} THREADS
    UNITS src/vantrel/${test}_mutatee.c
    BUILDS c_pic c_abs cxx_pic cxx_abs)
endforeach()

# Stack-walk mutatees: known call chains that stop themselves.
foreach(test test_stack_1 test_stack_2 test_stack_3 test_stack_4)
  mutatee(${test}
    UNITS src/vantrel/${test}_mutatee.c
    BUILDS c_pic c_abs cxx_pic cxx_abs)
endforeach()
