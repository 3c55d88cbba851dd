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

#endif
