# The deliverables: each names its test units, its builds and what it links.
# Group rows stand in the order of UNITS.  The rules are in cmake/mutatee.cmake.

# The basic group mutatee; its rows stand in the group's fixed order.
mutatee(vantrel_group_test GROUP
  UNITS src/vantrel/test1_7.c src/vantrel/test1_5.c src/vantrel/test1_4.c src/vantrel/test1_3.c
        src/vantrel/test1_2.c src/vantrel/test1_1.c src/vantrel/test1_6.c src/vantrel/test1_9.c
        src/vantrel/test1_8.c src/vantrel/test1_13.c src/vantrel/test1_32.c
        src/vantrel/test1_28.c src/vantrel/test1_26.c src/vantrel/test1_27.c src/vantrel/test1_24.c
        src/vantrel/test1_25.c
        src/vantrel/test1_22.c src/vantrel/test1_23.c
        src/vantrel/test1_20.c
        src/vantrel/test1_21.c src/vantrel/test1_39.c
        src/vantrel/test1_38.c
        src/vantrel/test1_10.c src/vantrel/test1_31.c
        src/vantrel/test1_30.c src/vantrel/test1_33.c src/vantrel/test1_18.c src/vantrel/test1_34.c
        src/vantrel/test1_37.c
        src/vantrel/test1_36.c src/vantrel/test1_11.c src/vantrel/test1_17.c src/vantrel/test1_16.c
  BUILDS c_pic c_abs c_pic_static c_abs_static cxx_pic cxx_abs cxx_pic_static cxx_abs_static)

# Basic instrumentation tests that need a process of their own; test1_35
# links its hand-written assembly unit.
foreach(test test1_12 test1_19 test1_40 test1_41)
  mutatee(${test} UNITS src/vantrel/${test}.c BUILDS c_pic c_abs cxx_pic cxx_abs)
endforeach()
foreach(test test1_14 test1_29)
  mutatee(${test} UNITS src/vantrel/${test}.c
    BUILDS c_pic c_abs c_pic_static c_abs_static cxx_pic cxx_abs cxx_pic_static cxx_abs_static)
endforeach()
mutatee(test1_35 UNITS src/vantrel/test1_35.c HELPERS src/vantrel/call35_1_x86_linux.s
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
