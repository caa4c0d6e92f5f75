// Part of every sanitized program that can open a window, so that the leak check reports only our own leaks.

/// Keeps libraries loaded. An OpenGL driver that is unloaded takes its globals with it, and all that they
/// point to is then reported as leaked, by a module that no suppression can name.
extern "C" int dlclose(void*) noexcept {
    return 0;
}

/// SDL connects to the desktop's message bus, whose library never frees one of its tables.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
