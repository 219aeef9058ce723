/* The class family of the C++ group mutatee: an abstract base, a second
   base with a protected value and a shared reporting function, one class
   per test, an exception class and a class template.  The mutator finds
   every class, member and virtual function here by name, so the names,
   signatures, access and virtual-table order are its interface. */
#ifndef CPP_TEST_H
#define CPP_TEST_H

/* 1024 throughout; test5_5 and test5_8 check it is unchanged. */
extern int CPP_DEFLT_ARG;
/* One flag per test number 0 to 12, set by cpp_test_util::call_cpp. */
extern int passedTestCPP[13];

class cpp_test {
public:
    cpp_test() {}
    virtual ~cpp_test() {}
    virtual void func_cpp() = 0;
    virtual int func2_cpp() const { return 0; }
};

class cpp_test_util : public cpp_test {
protected:
    int CPP_TEST_UTIL_VAR;
public:
    cpp_test_util(int arg) { CPP_TEST_UTIL_VAR = arg; }
    void call_cpp(int test);
};

/* test5_1: a constant, a reference and a default argument. */
class arg_test : public cpp_test_util {
public:
    int value;
    arg_test() : cpp_test_util(0) { value = 5; }
    void func_cpp();
private:
    void dummy();
    void arg_pass(int test);
    void call_cpp(const int arg1, int &arg2, int arg3 = 1024);
};

/* test5_2: three overloads of one name. */
class overload_func_test : public cpp_test_util {
public:
    overload_func_test() : cpp_test_util(0) {}
    void func_cpp();
private:
    void call_cpp(const char *arg1);
    void call_cpp(int arg1);
    void call_cpp(int arg1, float arg2);
    void pass();
};

/* test5_3: a prefix ++ that returns CPP_TEST_UTIL_VAR (3) unchanged. */
class overload_op_test : public cpp_test_util {
public:
    overload_op_test() : cpp_test_util(3) {}
    void func_cpp();
    void call_cpp(int arg);
    int operator++();
};

/* test5_4: one count shared by every object. */
class static_test : public cpp_test_util {
public:
    static_test() : cpp_test_util(0) {}
    void func_cpp();
    static int call_cpp() { return count++; }
    void pass();
private:
    static int count;
};

/* test5_5: names of the same value in different scopes. */
class namespace_test : public cpp_test_util {
public:
    namespace_test() : cpp_test_util(0) {}
    void func_cpp();
    void pass();
private:
    int class_variable;
};

/* test5_6: a sample_exception thrown and caught. */
class exception_test : public cpp_test_util {
public:
    exception_test() : cpp_test_util(0) {}
    void func_cpp();
private:
    void call_cpp();
};

/* test5_7: the int and char instances of sample_template. */
class template_test : public cpp_test_util {
public:
    template_test() : cpp_test_util(0) {}
    void func_cpp();
};

/* test5_8: a local that hides the global CPP_DEFLT_ARG. */
class decl_test : public cpp_test_util {
public:
    decl_test() : cpp_test_util(0) {}
    void func_cpp();
private:
    void call_cpp(int test);
};

/* test5_9: uses the inherited cpp_test_util::call_cpp. */
class derivation_test : public cpp_test_util {
public:
    derivation_test() : cpp_test_util(0) {}
    void func_cpp();
};

class sample_exception {
public:
    sample_exception() {}
    void response();
};

template <class T> class sample_template {
private:
    T item;
public:
    sample_template(T &input) { item = input; }
    T content();
};

#endif
