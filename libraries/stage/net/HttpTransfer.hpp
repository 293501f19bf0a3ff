#pragma once

#include <memory>

#include <curl/curl.h>

#include "libraries/stage/net/HttpClient.hpp"

namespace stage {

/// One request as libcurl runs it. It keeps nothing of the caller's, so it may move to another thread.
class HttpTransfer {
public:
    HttpTransfer(const HttpRequest& request, const HttpLimits& limits);
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;

    CURL* handle() const { return handle_.get(); }

    /// The response, once libcurl has ended the transfer with `result`.
    HttpResponse finish(CURLcode result);

private:
    static std::size_t receive(char* bytes, std::size_t size, std::size_t count, void* transfer);

    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers_{nullptr, curl_slist_free_all};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle_{curl_easy_init(), curl_easy_cleanup};
    std::size_t largestBody_;
    std::string tag_;
    std::string body_;
};

} // namespace stage
