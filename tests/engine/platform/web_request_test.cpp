/*
 * Fetches local files through WebRequest, polled to the end, and checks the body or the error.
 */
#include "engine/platform/web/web_request.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/temp_folder.h"

namespace {

using Engine::WebRequest;

// Polls until it is done, which a local file is at once.
void Finish(WebRequest& request) {
    // The limit turns a request that never ends into a failed IsDone check instead of a hang.
    for (int polls = 0; polls < 1000 && !request.IsDone(); ++polls) request.Poll();
}

TEST(WebRequest, DownloadsAFileWithSignsInItsName) {
    const TempFolder folder;
    // In an address, ? and # would begin the query and the fragment, so this name works only if
    // they are taken as part of the path.
    const std::filesystem::path file = folder.Path() / "what? #1.txt";
    std::ofstream(file) << "the body";
    WebRequest request(file.string());
    Finish(request);
    EXPECT_TRUE(request.IsDone());
    EXPECT_EQ(request.Error(), "");
    EXPECT_EQ(request.Bytes(), "the body");
    EXPECT_EQ(request.Progress(), 1);
}

TEST(WebRequest, AMissingFileFails) {
    const TempFolder folder;
    WebRequest request("file://" + (folder.Path() / "absent.txt").string());
    Finish(request);
    EXPECT_TRUE(request.IsDone());
    EXPECT_NE(request.Error(), "");
    EXPECT_EQ(request.Bytes(), "");
}

}  // namespace
