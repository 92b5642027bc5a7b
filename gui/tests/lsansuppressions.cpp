// The leak checker's suppressions built into the sanitizer build's programs (the toolkit's test
// programs and pim), which do not always see the test environment's LSAN_OPTIONS: a
// QApplication that lives until the process ends, or a script's exit, leaves fontconfig's
// configuration allocated.
extern "C" const char *__lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}

// Reports only the leaks that are not suppressed.
extern "C" const char *__lsan_default_options()
{
    return "print_suppressions=0";
}

// The leak checker cannot follow the thread-local blocks of the toolkit module's Qt through
// __tls_get_addr on this C library (its scan crashes); it finds those heap blocks anyway.
extern "C" const char *__asan_default_options()
{
    return "intercept_tls_get_addr=0";
}
