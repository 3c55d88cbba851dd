/*
 * Opens a library with dlopen and looks up its symbols with dlsym, keeping the last failure as
 * text.
 */
#include "engine/platform/shared_library.h"

#include <dlfcn.h>

namespace Engine {

SharedLibrary::SharedLibrary(const char* name) : mHandle(dlopen(name, RTLD_NOW | RTLD_LOCAL)) {
    if (!mHandle) mError = dlerror();
}

void* SharedLibrary::Address(const char* name) {
    // The reason why the library did not open stays in mError.
    if (!mHandle) return nullptr;
    dlerror();
    void* address = dlsym(mHandle, name);
    if (!address) mError = std::string("no ") + name + " in the library";
    return address;
}

}  // namespace Engine
