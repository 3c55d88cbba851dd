// The graphics drivers and D-Bus keep memory until the process ends. LeakSanitizer can excuse it only while their
// modules are still loaded, so a sanitized build never unloads one.
#ifdef QUELLSTAR_SANITIZED

#include <dlfcn.h>

extern "C" int dlclose(void*) noexcept {
    return 0;
}

extern "C" const char* __lsan_default_suppressions() {
    return "leak:_dri.so\nleak:libEGL_mesa\nleak:libGLX_mesa\nleak:libdbus\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

// Where the graphics driver's threads have used the thread-local storage of a module that it loaded, the record that
// the sanitizer keeps of it can be garbled, and the leak check at the end then crashes in its own thread. Without that
// record the storage of such modules is not searched for pointers: only the driver's own allocations, excused above,
// could be taken for leaks.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

#endif
