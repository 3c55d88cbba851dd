#include "engine/platform/web/web_request.h"

// Its functions are called through pointers, which its checks of argument types cannot follow.
#define CURL_DISABLE_TYPECHECK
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
#define QUELLSTAR_CURL_FUNCTIONS(F) \
    F(curl_easy_init)               \
    F(curl_easy_setopt)             \
    F(curl_easy_getinfo)            \
    F(curl_easy_cleanup)            \
    F(curl_easy_strerror)           \
    F(curl_multi_init)              \
    F(curl_multi_add_handle)        \
    F(curl_multi_remove_handle)     \
    F(curl_multi_perform)           \
    F(curl_multi_info_read)         \
    F(curl_multi_strerror)          \
    F(curl_multi_cleanup)
struct CurlFunctions {
    QUELLSTAR_LIBRARY_FUNCTIONS(QUELLSTAR_CURL_FUNCTIONS)

    // Null where the library or one of its functions cannot be found, which the error then tells.
    static const CurlFunctions* Get(std::string& error) {
        static SharedLibrary library("libcurl.so.4");
        static CurlFunctions curl;
        static const bool isFound = curl.FindIn(library);
        if (!isFound) error = "cannot download without libcurl: " + library.Error();
        return isFound ? &curl : nullptr;
    }
};

class WebRequest::Transfer {
public:
    Transfer(const CurlFunctions& curl, const std::string& url, std::string& body) : mCurl(curl) {
        mCurl.curl_easy_setopt(mEasy, CURLOPT_URL, url.c_str());
        mCurl.curl_easy_setopt(mEasy, CURLOPT_PROTOCOLS_STR, "http,https,file");
        mCurl.curl_easy_setopt(mEasy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        mCurl.curl_easy_setopt(mEasy, CURLOPT_FOLLOWLOCATION, 1L);
        mCurl.curl_easy_setopt(mEasy, CURLOPT_MAXREDIRS, KMostRedirects);
        mCurl.curl_easy_setopt(mEasy, CURLOPT_NOSIGNAL, 1L);
        mCurl.curl_easy_setopt(mEasy, CURLOPT_CONNECTTIMEOUT, KSecondsOfPatience);
        mCurl.curl_easy_setopt(mEasy, CURLOPT_LOW_SPEED_LIMIT, 1L);
        mCurl.curl_easy_setopt(mEasy, CURLOPT_LOW_SPEED_TIME, KSecondsOfPatience);
        mCurl.curl_easy_setopt(mEasy, CURLOPT_WRITEFUNCTION, AppendToBody);
        mCurl.curl_easy_setopt(mEasy, CURLOPT_WRITEDATA, &body);
        mCurl.curl_multi_add_handle(mMulti, mEasy);
    }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() {
        mCurl.curl_multi_remove_handle(mMulti, mEasy);
        mCurl.curl_easy_cleanup(mEasy);
        mCurl.curl_multi_cleanup(mMulti);
    }

    // None while it runs; at its end the error, which is empty after a success.
    std::optional<std::string> Advance() {
        int count = 0;
        const CURLMcode failure = mCurl.curl_multi_perform(mMulti, &count);
        if (failure != CURLM_OK) return mCurl.curl_multi_strerror(failure);
        const CURLMsg* end = mCurl.curl_multi_info_read(mMulti, &count);
        if (!end) return std::nullopt;
        if (end->data.result != CURLE_OK) return mCurl.curl_easy_strerror(end->data.result);

        long status = 0;
        mCurl.curl_easy_getinfo(mEasy, CURLINFO_RESPONSE_CODE, &status);
        return status < KFirstNonSuccessStatus ? "" : fmt::format("HTTP status {}", status);
    }

    // Not above 0 while it is unknown.
    curl_off_t AnnouncedSize() const {
        curl_off_t size = 0;
        mCurl.curl_easy_getinfo(mEasy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &size);
        return size;
    }

private:
    const CurlFunctions& mCurl;
    CURL* mEasy = mCurl.curl_easy_init();
    CURLM* mMulti = mCurl.curl_multi_init();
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
