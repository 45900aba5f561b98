// The unit tests run under LeakSanitizer. The desktop bus library, which the window
// system's controller support opens, keeps a buffer for the life of the process; that is
// the library's own and no fault of ours, so it is not reported. Everything else still is.
extern "C" const char* __lsan_default_suppressions();
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}
