#pragma once

#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "libraries/stage/files/Descriptor.hpp"

namespace support {

/// A real HTTP server on a free port of the loopback interface. A path that was given no reply gets a 404.
class HttpServer {
public:
    struct Reply {
        enum class Manner {
            Whole,
            /// The connection is closed halfway through the body.
            CutOff,
            /// The connection stays open, and nothing is sent.
            Never,
        };

        int status = 200;
        std::string body;
        /// Lines such as "Location: /other".
        std::vector<std::string> headers;
        Manner manner = Manner::Whole;
    };

    struct Request {
        std::string method;
        /// The path with its query.
        std::string target;
        /// The lines as they came.
        std::vector<std::string> headers;
    };

    HttpServer();
    ~HttpServer();

    /// "http://127.0.0.1:port", followed by `path`.
    std::string url(std::string_view path = {}) const;

    /// Answers every request for `path`, whatever its query.
    void reply(const std::string& path, Reply reply);

    std::vector<Request> requests() const;

private:
    void serve();
    Reply record(const Request& request);

    stage::Descriptor socket_;
    int port_ = 0;
    mutable std::mutex mutex_;
    std::map<std::string, Reply> replies_;
    std::vector<Request> requests_;
    std::jthread thread_;
};

/// Makes frames of no duration until every request of the shared client has had its callback, and one more for what
/// the callbacks posted.
void awaitHttpReplies();

} // namespace support
