/*
 * Runs the download manager against a local server and checks what is requested, what lands on
 * disk and what the stored version list says. Check fetches the list and the static data, and
 * Update the named files. Both then poll the server and step the world in turn until a callback
 * has put an ending into mEnd. Update relies on an earlier Check, which gives the manager its
 * address and the list.
 */
#include "engine/world_fixture.h"
#include "framework/downloads/file_server.h"
#include "framework/downloads/resource_version_mgr.h"
#include "support/real_time.h"

namespace Obrim {
namespace {

using testing::ElementsAre, testing::IsEmpty, testing::MatchesRegex, testing::Pair;

class Downloads : public Engine::WorldTest {
protected:
    // Keeps a proxy named in the environment from taking the requests meant for the local server.
    Downloads() { setenv("no_proxy", "127.0.0.1", true); }

    static ResourceVersionMgr& Manager() { return *ResourceVersionMgr::Instance(); }
    std::filesystem::path Local(const std::string& name) const { return mFolder / "0_1_86" / name; }
    void WriteLocal(const std::string& name, std::string_view bytes) {
        ASSERT_TRUE(Engine::WriteFileAtomically(Local(name), bytes));
    }

    // Starts afresh. Gives the last file's name and its fate.
    std::string Check() {
        Manager().Init(mServer.Address());
        Manager().UpdateStaticData(
            [this](const std::string& name, float, bool isDone, bool isError) { NoteEnd(name, isDone, isError); });
        return AwaitEnd();
    }
    // Gives how many files were completed, and the list's fate.
    std::string Update(const std::vector<std::string>& names, bool ofPlatform = false, const std::string& folder = "") {
        Manager().UpdateResFile(names, ofPlatform, folder, [this](auto&, int count, float, bool isDone, bool isError) {
            NoteEnd(std::to_string(count), isDone, isError);
        });
        return AwaitEnd();
    }

    Testing::FileServer mServer;

private:
    void NoteEnd(const std::string& what, bool isDone, bool isError) {
        // Calls that only report progress are passed over. Endings are appended, so a second one
        // would show, as in "1 done1 done", and fail the comparison.
        if (isDone || isError) mEnd += what + (isDone ? " done" : "") + (isError ? " failed" : "");
    }
    std::string AwaitEnd() {
        const auto serve = [this] {
            mServer.Poll();
            Step();
        };
        EXPECT_TRUE(Testing::StepUntil([this] { return !mEnd.empty(); }, serve));
        // A few more frames, in which a late second ending can still arrive before mEnd is taken.
        Step(5);
        return std::exchange(mEnd, {});
    }

    std::string mEnd;
};

TEST_F(Downloads, TheListIsReadAsItStands) {
    ResourceVersionMgr::Versions versions;
    // Only lines with exactly one comma count, so "b,2,3" and "plain" are dropped. Nothing is
    // trimmed, and the later "d" replaces the earlier.
    ResourceVersionMgr::ParseVersionFile("a,1\r\n\nb,2,3\nc,\nplain\nd,1\nd, 2", versions);
    EXPECT_THAT(versions, ElementsAre(Pair("a", "1\r"), Pair("c", ""), Pair("d", " 2")));
}

TEST_F(Downloads, OnlyWhatDiffersIsFetchedAndOnlyOnce) {
    const std::string big(3'000'000, 'x');
    WriteLocal("ver.txt", "a,1\nui/b 1.png,2\nmine,9\n");
    // Versions are compared as text, so 2 and 2.0 differ. "a" is unchanged, "c" is new, and "mine"
    // is known only locally.
    mServer.mFiles = {{"/ver.txt", "a,1\nui/b 1.png,2.0\nc,1\r\nstatic_data,4\n"},
                      {"/static_data", "data"},
                      {"/res/ui/b%201.png", big},
                      {"/linux/c", "for this platform"}};

    EXPECT_EQ(Check(), "static_data done");
    EXPECT_THAT(Manager().GetNeedDownLoadFiles(), ElementsAre("c", "ui/b 1.png"));
    // "a" is up to date and counts as completed without a request, which makes two.
    EXPECT_EQ(Update({"a", "ui/b 1.png"}, false, "res"), "2 done");
    EXPECT_EQ(Update({"c"}, true), "1 done");
    EXPECT_EQ(Update({}), "0 done");

    EXPECT_EQ(Engine::ReadFile(Local("static_data")), "data");
    // Compared inside EXPECT_TRUE, so that a failure does not print three million characters.
    EXPECT_TRUE(Engine::ReadFile(Local("res/ui/b 1.png")) == big);
    EXPECT_EQ(Engine::ReadFile(Local("linux/c")), "for this platform");
    // The local list takes over each fetched version and keeps "mine", which the server does not
    // name.
    EXPECT_EQ(Engine::ReadFile(Local("ver.txt")), "a,1\nc,1\r\nmine,9\nstatic_data,4\nui/b 1.png,2.0\n");

    EXPECT_EQ(Check(), "ver.txt done");
    EXPECT_THAT(Manager().GetNeedDownLoadFiles(), IsEmpty());
    // Two lists, the static data, "ui/b 1.png" and "c" make five.
    EXPECT_THAT(mServer.mRequests, testing::SizeIs(5));
    EXPECT_THAT(mServer.mRequests, testing::Each(MatchesRegex(".*\\?p=[0-9]{14}")));
}

TEST_F(Downloads, AMissingOrCutFileFailsTheListAndLeavesTheOldOneWhole) {
    EXPECT_EQ(Check(), "ver.txt failed");

    WriteLocal("ver.txt", "cut,1\nmissing,1\n");
    mServer.mFiles = {{"/ver.txt", "cut,2\nmissing,2\nlater,1\nstatic_data,1"}, {"/cut", "new bytes"}, {"/later", "x"}};
    mServer.mCutPaths = {"/cut"};
    // The list itself arrives, but it names static data that the server does not have.
    EXPECT_EQ(Check(), "static_data failed");
    for (const std::string name : {"cut", "missing"}) {
        WriteLocal(name, "old");
        // The bad file comes first, and a count of zero shows that "later" was not completed
        // either.
        EXPECT_EQ(Update({name, "later"}), "0 failed");
        EXPECT_EQ(Engine::ReadFile(Local(name)), "old");
    }
    // No version is noted for a file that failed, so all of them are still needed.
    EXPECT_EQ(Engine::ReadFile(Local("ver.txt")), "cut,1\nmissing,1\n");
    EXPECT_THAT(Manager().GetNeedDownLoadFiles(), ElementsAre("cut", "later", "missing", "static_data"));
}

TEST_F(Downloads, ANameThatLeavesTheFolderIsNotFetched) {
    const std::vector<std::string> names{"../UserSetting.cfg", "a/../../x/y", "..\\x", "/etc/x"};
    for (const std::string& name : names) mServer.mFiles["/ver.txt"] += name + ",1\n";
    // This list names no static data, so the check ends with the list itself.
    EXPECT_EQ(Check(), "ver.txt done");
    for (const std::string& name : names) {
        EXPECT_EQ(Update({name}), "0 failed") << name;
        EXPECT_EQ(ResourceVersionMgr::MakeSureResNamePathExist(Local(""), name), "");
    }
    // The one request is for the list; the refused names never reach the server.
    EXPECT_THAT(mServer.mRequests, testing::SizeIs(1));
}

TEST_F(Downloads, EndingTheManagerEndsItsDownloads) {
    Manager().Init(mServer.Address());
    // Any call at all fails the test, even one that reports progress.
    Manager().UpdateStaticData([](auto&&...) { ADD_FAILURE(); });
    Manager().Fini();
    // The manager can be started again after Fini. The steps in here would also bring out a
    // leftover call from the ended download.
    EXPECT_EQ(Check(), "ver.txt failed");
}

}  // namespace
}  // namespace Obrim
