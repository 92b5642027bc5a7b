// The leak checker's suppressions for this test program (its tests do not see the test
// environment's LSAN_OPTIONS): the QApplication of the tests lives until the process ends, so
// fontconfig's configuration stays allocated.
extern "C" const char *__lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}
