"""The names the mutator looks up in the lifecycle rows of the group (and in
test2_9's unit, which has no row): types, initial values, bindings and
symbol names."""
import symbols

SYMBOLS = [
    ("test2_5_mutatee", "int (void)", "T", None, None),
    ("test2_5_spinning", "int", "D", None, 1),
    ("test2_7_mutatee", "int (void)", "T", None, None),
    ("test2_7_passed", "int", "B", None, 0),
    ("test2_9_mutatee", "int (void)", "T", None, None),
    ("test2_9_passed", "int", "B", None, 0),
    ("test2_11_mutatee", "int (void)", "T", None, None),
    ("test2_11_func1", "void (void)", "T", "v", None),
    ("test2_11_passed", "int", "B", None, 0),
    ("test2_12_mutatee", "int (void)", "T", None, None),
    ("test2_12_func1", "void (void)", "T", "v", None),
    ("test2_12_passed", "int", "B", None, 0),
    ("test2_13_mutatee", "int (void)", "T", None, None),
    ("test2_13_passed", "int", "B", None, 0),
]

FRAMES = [
    ("test2_11_func1", [], [("dummy1__", "int"), ("dummy2__", "int")]),
    ("test2_12_func1", [], [("dummy1__", "int"), ("dummy2__", "int")]),
]

symbols.scenario(SYMBOLS, FRAMES)
