/* The suite's outside test library B: only loaded and unloaded, which the
   mutator watches. */
int testB_function(int x)
{
    return x + 1;
}
