#include "engine/platform/web/web_request.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <optional>

namespace Engine {
namespace {

constexpr std::string_view KUriCharacters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~:/?#[]@!$&'()*+,;=";
constexpr std::string_view KFileScheme = "file://";

constexpr long KSecondsOfPatience = 30;
constexpr long KMostRedirects = 5;
constexpr long KFirstNonSuccessStatus = 300;

template <class Predicate>
std::string PercentEncoded(std::string_view text, Predicate needsEncoding) {
    std::string encoded;
    for (const char character : text) {
        encoded += needsEncoding(character) ? fmt::format("%{:02X}", static_cast<unsigned char>(character))
                                            : std::string(1, character);
    }
    return encoded;
}

// A file has no query or fragment, so those signs are part of its name.
std::string UrlOf(std::string_view location) {
    if (location.starts_with("file:///")) location.remove_prefix(KFileScheme.size());
    if (!location.starts_with('/')) return std::string(location);
    return std::string(KFileScheme) + PercentEncoded(location, [](char sign) { return sign == '?' || sign == '#'; });
}

size_t AppendToBody(char* bytes, size_t /*always 1*/, size_t count, void* body) {
    static_cast<std::string*>(body)->append(bytes, count);
    return count;
}

}  // namespace

std::string EscapeUri(std::string_view uri) {
    return PercentEncoded(uri, [](char character) { return KUriCharacters.find(character) == std::string_view::npos; });
}

class WebRequest::Transfer {
public:
    Transfer(const std::string& url, std::string& body) {
        curl_easy_setopt(mEasy, CURLOPT_URL, url.c_str());
        curl_easy_setopt(mEasy, CURLOPT_PROTOCOLS_STR, "http,https,file");
        curl_easy_setopt(mEasy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(mEasy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(mEasy, CURLOPT_MAXREDIRS, KMostRedirects);
        curl_easy_setopt(mEasy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(mEasy, CURLOPT_CONNECTTIMEOUT, KSecondsOfPatience);
        curl_easy_setopt(mEasy, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(mEasy, CURLOPT_LOW_SPEED_TIME, KSecondsOfPatience);
        curl_easy_setopt(mEasy, CURLOPT_WRITEFUNCTION, AppendToBody);
        curl_easy_setopt(mEasy, CURLOPT_WRITEDATA, &body);
        curl_multi_add_handle(mMulti, mEasy);
    }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() {
        curl_multi_remove_handle(mMulti, mEasy);
        curl_easy_cleanup(mEasy);
        curl_multi_cleanup(mMulti);
    }

    // None while it runs; at its end the error, which is empty after a success.
    std::optional<std::string> Advance() {
        int count = 0;
        const CURLMcode failure = curl_multi_perform(mMulti, &count);
        if (failure != CURLM_OK) return curl_multi_strerror(failure);
        const CURLMsg* end = curl_multi_info_read(mMulti, &count);
        if (!end) return std::nullopt;
        if (end->data.result != CURLE_OK) return curl_easy_strerror(end->data.result);

        long status = 0;
        curl_easy_getinfo(mEasy, CURLINFO_RESPONSE_CODE, &status);
        return status < KFirstNonSuccessStatus ? "" : fmt::format("HTTP status {}", status);
    }

    // Not above 0 while it is unknown.
    curl_off_t AnnouncedSize() const {
        curl_off_t size = 0;
        curl_easy_getinfo(mEasy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &size);
        return size;
    }

private:
    CURL* mEasy = curl_easy_init();
    CURLM* mMulti = curl_multi_init();
};

WebRequest::WebRequest(std::string_view location) {
    mTransfer = std::make_unique<Transfer>(UrlOf(location), mBytes);
}

WebRequest::~WebRequest() = default;

void WebRequest::Poll() {
    if (IsDone()) return;
    const std::optional<std::string> outcome = mTransfer->Advance();
    const auto size = static_cast<float>(mTransfer->AnnouncedSize());
    if (size > 0) mProgress = std::min(static_cast<float>(mBytes.size()) / size, 1.0f);
    if (!outcome) return;

    mError = *outcome;
    if (mError.empty()) mProgress = 1;
    mTransfer.reset();
}

}  // namespace Engine
