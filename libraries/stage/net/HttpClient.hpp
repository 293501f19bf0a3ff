#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace stage {

class HttpClient;
struct HttpResponse;

using HttpCallback = std::function<void(HttpClient&, const HttpResponse&)>;

struct HttpRequest {
    /// Neither carries a body.
    enum class Type { Get, Post };

    /// Only http and https are followed, also on redirects.
    std::string url;
    Type type = Type::Get;
    /// Lines of the form "Name: value". A line without a colon is sent as a field of that name with an empty value.
    /// A line with no valid name, or with a line break or another control character, is left out.
    std::vector<std::string> headers;
    /// The caller's own note; it comes back in the response.
    std::string tag;
    /// Called once, on the main thread, whether the transfer worked or not.
    HttpCallback callback;
};

struct HttpResponse {
    /// A whole reply arrived, of whatever status.
    bool succeeded = false;
    /// 0 without a reply.
    int status = 0;
    /// Empty unless the reply arrived whole.
    std::string body;
    /// Why it did not.
    std::string problem;
    std::string tag;
};

/// What a server may cost before its transfer is given up.
struct HttpLimits {
    std::chrono::milliseconds connectTime = std::chrono::seconds{15};
    std::chrono::milliseconds totalTime = std::chrono::seconds{60};
    std::size_t bodyBytes = 16 << 20;
};

/// Runs requests side by side on one thread of its own, which starts with the first request. For the main thread only.
class HttpClient {
public:
    static HttpClient& instance();

    HttpClient();
    ~HttpClient();

    void send(HttpRequest request);

    /// Holds for the requests sent from now on.
    void setLimits(const HttpLimits& limits) { limits_ = limits; }

    /// How many requests still wait for their callback.
    std::size_t pendingCount() const;

    /// Drops every request without its callback and stops the thread, without waiting for any server.
    void cancelAll();

private:
    struct Session;

    HttpLimits limits_;
    std::shared_ptr<Session> session_;
};

} // namespace stage
