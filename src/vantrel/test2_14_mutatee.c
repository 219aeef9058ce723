/* Never reports a pass: the verdict is the mutator's. */

int test2_14_mutatee(void)
{
    int dummy1__ = 1, dummy2__ = 2;
    dummy3__ = dummy1__ + dummy2__;
    return -1;
}
