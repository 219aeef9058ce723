"""The scenarios of test1_20 and test1_25 on the sanitized group
(vantrel_group_test_san): with undefined behaviour fatal there, their
wrapping products and negations must still pass and fail as elsewhere."""

import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
# The leak checker cannot run under a debugger; the rest of the sanitizers can.
os.environ["ASAN_OPTIONS"] = "detect_leaks=0"

failed = [script for script in ("test1_20.py", "test1_25.py")
          if subprocess.call([sys.executable, os.path.join(HERE, script)] + sys.argv[1:]) != 0]
for script in failed:
    sys.stderr.write("FAILED: %s on %s\n" % (script, sys.argv[1]))
sys.exit(1 if failed else 0)
