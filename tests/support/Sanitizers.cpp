// Linked into every test executable, so that the leak checker reports our leaks and only those.

extern "C" {

/// Keeps libraries loaded. The graphics and keyboard drivers hold their caches in globals, which
/// would look like leaks once unloaded with the window.
int dlclose(void* /*library*/) {
    return 0;
}

/// SDL looks for a session bus, and D-Bus never frees what it needed to say that there is none.
const char* __lsan_default_suppressions() {  // NOLINT(bugprone-reserved-identifier)
    return "leak:libdbus-1.so\n";
}
}
