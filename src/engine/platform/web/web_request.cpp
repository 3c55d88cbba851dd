#include "engine/platform/web/web_request.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <optional>

#include "engine/platform/shared_library.h"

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

// A file has no query or fragment, so those signs are part of its name, as are spaces and letters beyond ASCII, which
// no URL holds as they are. A percent sign keeps its meaning, as in an address given already encoded.
std::string UrlOf(std::string_view location) {
    if (location.starts_with("file:///")) location.remove_prefix(KFileScheme.size());
    if (!location.starts_with('/')) return std::string(location);
    return std::string(KFileScheme) + PercentEncoded(location, [](char sign) {
               return sign == '?' || sign == '#' ||
                      (sign != '%' && KUriCharacters.find(sign) == std::string_view::npos);
           });
}

size_t AppendToBody(char* bytes, size_t /*always 1*/, size_t count, void* body) {
    static_cast<std::string*>(body)->append(bytes, count);
    return count;
}

}  // namespace

std::string EscapeUri(std::string_view uri) {
    return PercentEncoded(uri, [](char character) { return KUriCharacters.find(character) == std::string_view::npos; });
}

// The functions of libcurl that a download calls, from the library opened at the first download. Outside the unnamed
// namespace, since a download holds them.
struct CurlFunctions {
    decltype(&curl_easy_init) easyInit = nullptr;
    decltype(&curl_easy_setopt) easySetopt = nullptr;
    decltype(&curl_easy_getinfo) easyGetinfo = nullptr;
    decltype(&curl_easy_cleanup) easyCleanup = nullptr;
    decltype(&curl_easy_strerror) easyStrerror = nullptr;
    decltype(&curl_multi_init) multiInit = nullptr;
    decltype(&curl_multi_add_handle) multiAddHandle = nullptr;
    decltype(&curl_multi_remove_handle) multiRemoveHandle = nullptr;
    decltype(&curl_multi_perform) multiPerform = nullptr;
    decltype(&curl_multi_info_read) multiInfoRead = nullptr;
    decltype(&curl_multi_strerror) multiStrerror = nullptr;
    decltype(&curl_multi_cleanup) multiCleanup = nullptr;

    // Null where the library or one of its functions cannot be found, which the error then tells.
    static const CurlFunctions* Get(std::string& error) {
        static SharedLibrary library("libcurl.so.4");
        static const std::optional<CurlFunctions> curl = Open(library);
        if (!curl) error = "cannot download without libcurl: " + library.Error();
        return curl ? &*curl : nullptr;
    }

private:
    static std::optional<CurlFunctions> Open(SharedLibrary& library) {
        CurlFunctions curl;
        const bool isFound =
            library.Find(curl.easyInit, "curl_easy_init") && library.Find(curl.easySetopt, "curl_easy_setopt") &&
            library.Find(curl.easyGetinfo, "curl_easy_getinfo") &&
            library.Find(curl.easyCleanup, "curl_easy_cleanup") &&
            library.Find(curl.easyStrerror, "curl_easy_strerror") && library.Find(curl.multiInit, "curl_multi_init") &&
            library.Find(curl.multiAddHandle, "curl_multi_add_handle") &&
            library.Find(curl.multiRemoveHandle, "curl_multi_remove_handle") &&
            library.Find(curl.multiPerform, "curl_multi_perform") &&
            library.Find(curl.multiInfoRead, "curl_multi_info_read") &&
            library.Find(curl.multiStrerror, "curl_multi_strerror") &&
            library.Find(curl.multiCleanup, "curl_multi_cleanup");
        if (!isFound) return std::nullopt;
        return curl;
    }
};

class WebRequest::Transfer {
public:
    Transfer(const CurlFunctions& curl, const std::string& url, std::string& body) : mCurl(curl) {
        mCurl.easySetopt(mEasy, CURLOPT_URL, url.c_str());
        mCurl.easySetopt(mEasy, CURLOPT_PROTOCOLS_STR, "http,https,file");
        mCurl.easySetopt(mEasy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        mCurl.easySetopt(mEasy, CURLOPT_FOLLOWLOCATION, 1L);
        mCurl.easySetopt(mEasy, CURLOPT_MAXREDIRS, KMostRedirects);
        mCurl.easySetopt(mEasy, CURLOPT_NOSIGNAL, 1L);
        mCurl.easySetopt(mEasy, CURLOPT_CONNECTTIMEOUT, KSecondsOfPatience);
        mCurl.easySetopt(mEasy, CURLOPT_LOW_SPEED_LIMIT, 1L);
        mCurl.easySetopt(mEasy, CURLOPT_LOW_SPEED_TIME, KSecondsOfPatience);
        mCurl.easySetopt(mEasy, CURLOPT_WRITEFUNCTION, AppendToBody);
        mCurl.easySetopt(mEasy, CURLOPT_WRITEDATA, &body);
        mCurl.multiAddHandle(mMulti, mEasy);
    }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() {
        mCurl.multiRemoveHandle(mMulti, mEasy);
        mCurl.easyCleanup(mEasy);
        mCurl.multiCleanup(mMulti);
    }

    // None while it runs; at its end the error, which is empty after a success.
    std::optional<std::string> Advance() {
        int count = 0;
        const CURLMcode failure = mCurl.multiPerform(mMulti, &count);
        if (failure != CURLM_OK) return mCurl.multiStrerror(failure);
        const CURLMsg* end = mCurl.multiInfoRead(mMulti, &count);
        if (!end) return std::nullopt;
        if (end->data.result != CURLE_OK) return mCurl.easyStrerror(end->data.result);

        long status = 0;
        mCurl.easyGetinfo(mEasy, CURLINFO_RESPONSE_CODE, &status);
        return status < KFirstNonSuccessStatus ? "" : fmt::format("HTTP status {}", status);
    }

    // Not above 0 while it is unknown.
    curl_off_t AnnouncedSize() const {
        curl_off_t size = 0;
        mCurl.easyGetinfo(mEasy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &size);
        return size;
    }

private:
    const CurlFunctions& mCurl;
    CURL* mEasy = mCurl.easyInit();
    CURLM* mMulti = mCurl.multiInit();
};

WebRequest::WebRequest(std::string_view location) {
    // Without the library the download fails at once.
    if (const CurlFunctions* curl = CurlFunctions::Get(mError))
        mTransfer = std::make_unique<Transfer>(*curl, UrlOf(location), mBytes);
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
