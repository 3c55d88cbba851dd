/*
 * Hands whole-file reads and writes to the engine and logs their failures, and can also read a
 * file piece by piece on a worker. The starting call measures and opens the file and sizes
 * m_Buffer in full; ReadChunks then fills it in place. m_BufferSize and mIsFinished are atomic, so
 * GetAsyncProgress can be polled meanwhile. A read ends in the finish callback or in Fail.
 */
#include "framework/files/file_loader.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <limits>
#include <thread>

#include "engine/platform/storage.h"
#include "framework/util/main_thread_queue.h"

namespace {

// With the pause after each chunk, a read stays below about 100 MiB a second: a file of 5 MiB
// takes at least 50 ms.
constexpr std::streamsize KChunkSize = 1 << 20;
constexpr std::chrono::milliseconds KPauseBetweenChunks{10};

}  // namespace

bool FileLoader::IsExist(const std::string& path) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(path, ignored);
}

void FileLoader::CreateDirectory(const std::string& path) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error) spdlog::warn("Cannot make {}: {}", path, error.message());
}

std::optional<std::string> FileLoader::ReadAllBytes(const std::string& path) {
    std::optional<std::string> bytes = path.starts_with("jar:") ? std::nullopt : Engine::ReadFile(path);
    if (!bytes) spdlog::warn("Cannot read {}", path);
    return bytes;
}

bool FileLoader::WriteAllBytes(const std::string& path, std::string_view data) {
    const bool isWritten = Engine::WriteFileAtomically(path, data);
    if (!isWritten) spdlog::warn("Cannot write {}", path);
    return isWritten;
}

std::shared_ptr<FileLoader> FileLoader::AsyncReadFile(std::string path, FINISH_CALLBACK finish, ERROR_CALLBACK error) {
    auto reader = std::make_shared<FileLoader>();
    reader->AsyncBeginReadFile(std::move(path), std::move(finish), std::move(error));
    return reader;
}

void FileLoader::AsyncBeginReadFile(std::string path, FINISH_CALLBACK finish, ERROR_CALLBACK error) {
    m_Path = std::move(path);
    m_FinishCallback = std::move(finish);
    m_ErrorCallback = std::move(error);

    std::error_code failure;
    const uintmax_t length = std::filesystem::file_size(m_Path, failure);
    if (failure) return Fail(failure.message());
    // m_BufferSize is an int, and a longer file would overflow it.
    if (length > std::numeric_limits<int32_t>::max()) return Fail("the file is too long");
    m_InputStream.open(m_Path, std::ios::binary);
    if (!m_InputStream) return Fail("the file cannot be opened");

    // Reaches its full size before the worker starts and keeps it, so another thread may ask for
    // the size during the read.
    m_Buffer.assign(length, '\0');
    m_BufferSize = 0;
    // The captured pointer keeps the reader alive until ReadChunks returns, even if the caller
    // drops its own.
    Obrim::MainThreadQueue::RunAsync([self = shared_from_this()] { self->ReadChunks(); });
}

float FileLoader::GetAsyncProgress() const {
    // Empty before a read begins and for an empty file, where the division below would be 0 by 0;
    // the flag tells the two apart.
    if (m_Buffer.empty()) return mIsFinished ? 1 : 0;
    return static_cast<float>(m_BufferSize) / static_cast<float>(m_Buffer.size());
}

void FileLoader::ReadChunks() {
    while (m_BufferSize < std::ssize(m_Buffer)) {
        const std::streamsize count = std::min(std::ssize(m_Buffer) - m_BufferSize, KChunkSize);
        if (!m_InputStream.read(m_Buffer.data() + m_BufferSize, count)) return Fail("the file ends early");
        // Raised after the bytes are in place, so progress does not run ahead of the data.
        m_BufferSize += static_cast<int>(count);
        std::this_thread::sleep_for(KPauseBetweenChunks);
    }
    m_InputStream.close();
    mIsFinished = true;
    try {
        // An exception from this callback is passed on to the error callback, so one read can call
        // both.
        if (m_FinishCallback) m_FinishCallback(m_Path, m_Buffer);
    } catch (const std::exception& error) {
        Fail(error.what());
    }
}

void FileLoader::Fail(const std::string& error) {
    m_InputStream.close();
    spdlog::warn("Error: {}: {}", m_Path, error);
    if (m_ErrorCallback) m_ErrorCallback(m_Path, error);
}
