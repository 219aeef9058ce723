/* Control flow graphs: the mutator examines the flow graphs of
   test1_33_func2 and test1_33_func3 (a dense switch, compiled to a range
   check and a jump table); nothing calls them.  Any nonzero flag passes:
   the mutator writes 0 when its analysis disagrees. */

int test1_33_globalVariable1 = -1;
int global33_2 = 0;

void test1_33_func2(int x);
int test1_33_func3(int x);

void test1_33_func2(int x)
{
    if (x == 1)
        global33_2 = 1;
    else
        global33_2 = 2;
}

int test1_33_func3(int x)
{
    switch (x) {
    case 0: x += 11; break;
    case 1: x += 10; break;
    case 2: x -= 12; break;
    case 3: x *= 33; break;
    case 4: x /= 42; break;
    case 5: x %= 57; break;
    case 6: x <<= 2; break;
    case 7: x >>= 3; break;
    case 8: x ^= 0xfe; break;
    case 9: x &= 0x44; break;
    case 10: x |= 0x11; break;
    case 11: x += 110; break;
    case 12: x -= 112; break;
    case 13: x *= 133; break;
    case 14: x /= 142; break;
    case 15: x %= 157; break;
    case 16: x <<= 12; break;
    case 17: x >>= 13; break;
    case 18: x ^= 0x1fe; break;
    case 19: x &= 0x144; break;
    }
    return x;
}

int test1_33_mutatee(void)
{
    if (test1_33_globalVariable1) {
        logerror("Passed test #33 (control flow graphs)\n");
        test_passes(testname);
        return 0;
    }
    logerror("Failed test #33 (control flow graphs)\n");
    return -1;
}
