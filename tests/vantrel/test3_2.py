"""test3_2: counts i to 2000000, says so with "-verbose" and returns without
reporting a pass."""
import lifecycle

lifecycle.counting_scenario("test3_2")
