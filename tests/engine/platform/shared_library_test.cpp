/*
 * Loads the C library and looks functions up one by one or as a table, then asks for names that do
 * not exist to see how failure is told.
 */
#include "engine/platform/shared_library.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using Engine::SharedLibrary;

TEST(SharedLibrary, FindsAFunctionByName) {
    SharedLibrary library("libc.so.6");
    ASSERT_TRUE(library.IsOpen());
    decltype(&std::strlen) length = nullptr;
    ASSERT_TRUE(library.Find(length, "strlen"));
    EXPECT_EQ(length("four"), 4);
}

// The list applies F to each name, so one list yields both the members and the names looked up.
#define QUELLSTAR_STRING_FUNCTIONS(F) \
    F(strlen)                         \
    F(strcmp)
struct StringFunctions {
    QUELLSTAR_LIBRARY_FUNCTIONS(QUELLSTAR_STRING_FUNCTIONS)
};

TEST(SharedLibrary, FindsATableOfFunctionsByTheirNames) {
    SharedLibrary library("libc.so.6");
    StringFunctions functions;
    ASSERT_TRUE(functions.FindIn(library));
    EXPECT_EQ(functions.strlen("four"), 4);
    EXPECT_LT(functions.strcmp("a", "b"), 0);
    SharedLibrary absent("libno-such-library.so.0");
    EXPECT_FALSE(StringFunctions().FindIn(absent));
}

TEST(SharedLibrary, TellsWhatIsMissing) {
    SharedLibrary library("libc.so.6");
    // Starts with a real address, so the null below shows that a failed Find clears the pointer.
    decltype(&std::strlen) length = &std::strlen;
    EXPECT_FALSE(library.Find(length, "no_such_function_anywhere"));
    EXPECT_EQ(length, nullptr);
    EXPECT_NE(library.Error().find("no_such_function_anywhere"), std::string::npos);

    SharedLibrary absent("libno-such-library.so.0");
    EXPECT_FALSE(absent.IsOpen());
    EXPECT_FALSE(absent.Error().empty());
    EXPECT_FALSE(absent.Find(length, "strlen"));
}

}  // namespace
