#pragma once

#include <atomic>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

// Reads and writes whole files. Nothing throws: a failure is a warning in the log, and none or false. An instance is
// one read on a worker thread, and must be held by a shared_ptr.
class FileLoader : public std::enable_shared_from_this<FileLoader> {
public:
    // Both run on the worker, except that a file which cannot be opened is reported inside the starting call.
    using FINISH_CALLBACK = std::function<void(const std::string& path, const std::string& bytes)>;
    using ERROR_CALLBACK = std::function<void(const std::string& path, const std::string& error)>;

    static bool IsExist(const std::string& path);
    static void CreateDirectory(const std::string& path);

    // A "jar:" path lies inside a phone's app package, and gives none here.
    static std::optional<std::string> ReadAllBytes(const std::string& path);
    static std::optional<std::string> ReadAllText(const std::string& path) { return ReadAllBytes(path); }

    // Makes missing folders. A failure leaves the old file whole.
    [[nodiscard]] static bool WriteAllBytes(const std::string& path, std::string_view data);
    [[nodiscard]] static bool WriteAllText(const std::string& path, std::string_view data) {
        return WriteAllBytes(path, data);
    }

    static std::shared_ptr<FileLoader> AsyncReadFile(std::string path, FINISH_CALLBACK finish, ERROR_CALLBACK error);
    // Once for each reader.
    void AsyncBeginReadFile(std::string path, FINISH_CALLBACK finish, ERROR_CALLBACK error);

    // From 0 to 1; safe while the read runs.
    float GetAsyncProgress() const;
    int BufferSize() const { return m_BufferSize; }
    // Only once the read has finished.
    const std::string& Buffer() const { return m_Buffer; }

private:
    void ReadChunks();
    void Fail(const std::string& error);

    std::string m_Path;
    std::ifstream m_InputStream;
    std::string m_Buffer;
    std::atomic<int> m_BufferSize = 0;  // The bytes read so far.
    std::atomic<bool> mIsFinished = false;
    FINISH_CALLBACK m_FinishCallback;
    ERROR_CALLBACK m_ErrorCallback;
};
