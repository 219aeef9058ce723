/* The stand-in's check of its debugger: a 32-bit program with a function to
   call and x87 state to write.  It does nothing when run alone. */
volatile double probe_x87 = 1.5;

int probe_add(int a, int b)
{
    return a + b;
}

int main(void)
{
    probe_x87 = probe_x87 * 2.0; /* loads the x87 stack */
    return probe_add(0, 0);
}
