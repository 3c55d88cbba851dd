#pragma once

#include <string>

namespace Engine {

// A library that is opened when it is first needed instead of when the program starts. Sound and the web each bring
// dozens of libraries of their own, whose loading would otherwise delay every start and stay in memory in every run,
// even where nothing is heard or downloaded. It stays open until the program ends.
class SharedLibrary {
public:
    // By the name that the system's loader knows it by, as "libcurl.so.4".
    explicit SharedLibrary(const char* name);
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    bool IsOpen() const { return mHandle != nullptr; }
    // Why it is not open, or why the last symbol was not found.
    const std::string& Error() const { return mError; }

    // Points the function pointer at the library's function of that name; false, and null, where there is none.
    template <class Function>
    bool Find(Function*& function, const char* name) {
        function = reinterpret_cast<Function*>(Address(name));
        return function != nullptr;
    }

private:
    void* Address(const char* name);

    void* mHandle = nullptr;
    std::string mError;
};

}  // namespace Engine

// In a struct, a pointer to each function of a library that a list names, `LIST(F)` calling `F(curl_easy_init)` for
// each, and `bool FindIn(Engine::SharedLibrary&)`, which finds them all. A pointer has the name of its function, so
// that a call reads as it would with the library linked, and a function is named only once.
#define QUELLSTAR_LIBRARY_FUNCTIONS(LIST)                  \
    LIST(QUELLSTAR_LIBRARY_FUNCTION_POINTER)               \
    bool FindIn(::Engine::SharedLibrary& library) {        \
        return true LIST(QUELLSTAR_FIND_LIBRARY_FUNCTION); \
    }
#define QUELLSTAR_LIBRARY_FUNCTION_POINTER(name) decltype(&::name) name = nullptr;
#define QUELLSTAR_FIND_LIBRARY_FUNCTION(name) &&library.Find(name, #name)
