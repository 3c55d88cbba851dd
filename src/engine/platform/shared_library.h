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
