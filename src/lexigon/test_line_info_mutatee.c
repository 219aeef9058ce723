/* The mutator's line reader checks fixed line numbers in this file; the
   line directives set them and every line below a directive counts.
   test_line_info_func begins on line 1000 and its body on line 2000.
   test_line_info_mutatee starts on line 2013 in C and on line 2012 in C++
   (its declaration line and the line of its first instruction, which the
   mutator expects per language); its body continues from line 2014. */

#line 1000
int test_line_info_func(int arg1) {
#line 2000
    int local_var1;
    int local_var2;
    int i;
    local_var1 = 10;
    local_var2 = 2;
    for (i = 0; i < arg1; i++)
    {
        local_var1 += local_var2;
    }
    return local_var1;
}

#ifdef __cplusplus
#define LINE_INFO_ENTRY_LINE 2012
#else
#define LINE_INFO_ENTRY_LINE 2013
#endif
#line LINE_INFO_ENTRY_LINE
int test_line_info_mutatee(void) {
#line 2014
    test_line_info_func(1000);

    return 0;
}
