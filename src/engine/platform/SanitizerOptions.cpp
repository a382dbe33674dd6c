// Settings for the address sanitizer's own runtime, in the builds that have it.

#if defined(__SANITIZE_ADDRESS__)

// At exit the leak check scans every thread's thread-local storage. For the blocks of the libraries loaded later (the
// graphics driver's), it keeps a record of its own as they are first reached, and on this C library that record can
// come out wrong: the check then reads an address that holds nothing and faults, depending only on where things
// happened to lie in memory. The program keeps nothing in thread-local storage, so the check does without that
// record; the threads' own stacks and static thread-local storage are still scanned.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

#endif
