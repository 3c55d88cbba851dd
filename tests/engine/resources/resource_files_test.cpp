/*
 * Checks that empty names, leading slashes of either kind and ".." steps are refused, even in
 * "a/..", while the dots in "a..b" pass.
 */
#include "engine/resources/resource_files.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(ResourceFiles, ANameNeverLeadsOutsideItsFolder) {
    for (const char* name : {"", "/etc/passwd", "../x", "a/../../x", "a\\..\\x", "\\x", "a/.."}) {
        EXPECT_FALSE(ResourceFiles::IsSafeName(name)) << name;
    }
    for (const char* name : {"gold", "SpriteAtlas/Main/box-1", "a..b/c"}) {
        EXPECT_TRUE(ResourceFiles::IsSafeName(name)) << name;
    }
}

}  // namespace
}  // namespace Engine
