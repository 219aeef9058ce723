# The deliverables: each names its test units, its builds and what it links.
# Group rows stand in the order of UNITS.  The rules are in cmake/mutatee.cmake.

# Process-control mutatees: each links the tool unit that connects it to the
# mutator and starts its worker threads.
set(GAVRILL_TOOLS src/gavrill/quenby_mutatee_tools.c)
foreach(test kr_breakpoint kr_singlestep kr_hw_breakpoint)
  mutatee(${test} THREADS
    UNITS src/gavrill/${test}_mutatee.c
    HELPERS ${GAVRILL_TOOLS}
    BUILDS c_pic c_abs cxx_pic cxx_abs)
endforeach()
