#include "framework/files/file_loader.h"

#include "engine/world_fixture.h"
#include "framework/files/concurrent_integer.h"
#include "framework/util/main_thread_queue.h"
#include "support/real_time.h"

namespace {

using Files = Engine::WorldTest;
using Obrim::MainThreadQueue;

TEST_F(Files, AWriteMakesItsFoldersAndReplacesTheWholeFile) {
    const std::string path = mFolder / "a/b/file";
    EXPECT_FALSE(FileLoader::ReadAllBytes(path));
    ASSERT_TRUE(FileLoader::WriteAllBytes(path, "a long text"));
    ASSERT_TRUE(FileLoader::WriteAllText(path, "short"));
    EXPECT_EQ(FileLoader::ReadAllText(path), "short");
    EXPECT_FALSE(FileLoader::WriteAllBytes(path + "/below a file", "x"));
    EXPECT_FALSE(FileLoader::ReadAllBytes("jar:file://" + path));
}

TEST_F(Files, MoreChunkedReadsThanWorkersAllFinishWithTheirOwnBytes) {
    std::map<std::string, std::string> written;
    for (const size_t size : {0, 1, 7, 100, 4096, 65536, 1'048'575, 1'048'576, 1'048'577, 2'500'000, 4'000'000}) {
        std::string& bytes = written[mFolder / std::to_string(size)];
        while (bytes.size() < size) bytes += std::to_string(bytes.size() + size);
        bytes.resize(size);
    }

    std::map<std::string, std::string> read;
    const auto finish = [&](const std::string& path, const std::string& bytes) {
        MainThreadQueue::QueueOnMainThread([&read, path, bytes] { read[path] = bytes; });
    };
    std::vector<std::shared_ptr<FileLoader>> readers;
    readers.reserve(written.size());
    for (const auto& [path, bytes] : written) ASSERT_TRUE(FileLoader::WriteAllBytes(path, bytes));
    for (const auto& [path, bytes] : written) readers.push_back(FileLoader::AsyncReadFile(path, finish, {}));

    const auto watchProgress = [&] {
        for (const auto& reader : readers) EXPECT_LE(reader->GetAsyncProgress(), 1);
        Step();
    };
    ASSERT_TRUE(Testing::StepUntil([&] { return read.size() == written.size(); }, watchProgress));
    EXPECT_TRUE(read == written);
    for (const auto& reader : readers) EXPECT_EQ(reader->GetAsyncProgress(), 1);
}

TEST_F(Files, AChunkedReadOfAMissingOrHugeFileIsAnError) {
    ASSERT_TRUE(FileLoader::WriteAllBytes(mFolder / "huge", ""));
    std::filesystem::resize_file(mFolder / "huge", uintmax_t{1} << 31);
    int errors = 0;
    for (const char* name : {"missing", "huge"}) {
        FileLoader::AsyncReadFile(
            mFolder / name, [](auto&&...) { ADD_FAILURE(); }, [&](auto&&...) { ++errors; });
    }
    EXPECT_EQ(errors, 2);
}

TEST_F(Files, TheCounterLosesNoChangeAcrossThreads) {
    Obrim::ConcurrentInteger counter(5);
    EXPECT_EQ(counter.GetAndAdd(), 6);
    EXPECT_EQ(counter.GetAndReduce(), 5);
    counter.reset();
    const auto count = [&] {
        for (int round = 0; round < 10'000; ++round) counter.GetAndAdd();
    };
    {
        const std::jthread first(count);
        const std::jthread second(count);
    }
    EXPECT_EQ(counter.get(), 20'000);
}

}  // namespace
