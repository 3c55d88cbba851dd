#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace Engine {

// Percent-encodes what may not stand in a URI. Characters with a meaning there, such as "/", stay.
std::string EscapeUri(std::string_view uri);

// One download of an "http://", "https://" or "file://" address, or of an absolute path. It moves on only inside Poll,
// which never waits for the network. Destroying it ends the download.
class WebRequest {
public:
    explicit WebRequest(std::string_view location);
    ~WebRequest();

    void Poll();

    bool IsDone() const { return !mTransfer; }
    // Empty unless it has failed, which it also does on an error status or a body that is cut short.
    const std::string& Error() const { return mError; }
    // From 0 to 1.
    float Progress() const { return mProgress; }
    const std::string& Bytes() const { return mBytes; }

private:
    class Transfer;

    std::unique_ptr<Transfer> mTransfer;
    std::string mError;
    std::string mBytes;
    float mProgress = 0;
};

}  // namespace Engine
