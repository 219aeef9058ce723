# The deliverables: each names its test units, its builds and what it links.
# Group rows stand in the order of UNITS.  The rules are in cmake/mutatee.cmake.

# The basic group mutatee; its rows stand in the group's fixed order.
mutatee(vantrel_group_test GROUP
  UNITS src/vantrel/test1_7.c src/vantrel/test1_5.c src/vantrel/test1_4.c src/vantrel/test1_3.c
        src/vantrel/test1_2.c src/vantrel/test1_1.c src/vantrel/test1_6.c src/vantrel/test1_9.c
        src/vantrel/test1_8.c src/vantrel/test1_13.c src/vantrel/test1_32.c src/vantrel/test1_25.c
        src/vantrel/test1_20.c src/vantrel/test1_10.c src/vantrel/test1_31.c src/vantrel/test1_37.c
        src/vantrel/test1_36.c src/vantrel/test1_11.c src/vantrel/test1_17.c src/vantrel/test1_16.c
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
