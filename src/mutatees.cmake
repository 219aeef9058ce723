# The deliverables: each names its test units, its builds and what it links.
# Group rows stand in the order of UNITS.  The rules are in cmake/mutatee.cmake.
