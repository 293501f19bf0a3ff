/*
 * Sends requests through a worker thread and brings the responses back to the main thread. The
 * callback stays in the session under an id; the worker gets only a function that posts the
 * response to the scheduler, where the id leads back to the callback.
 */
#include "libraries/stage/net/HttpClient.hpp"

#include <cstdint>
#include <map>
#include <utility>

#include "libraries/stage/net/HttpWorker.hpp"
#include "libraries/stage/scene/Director.hpp"

namespace stage {

/// Lives from the first request to `cancelAll`. The callbacks wait here, because they may hold counted objects, which
/// must stay on the main thread.
struct HttpClient::Session {
    std::uint64_t nextId = 0;
    std::map<std::uint64_t, HttpCallback> callbacks;
    // Last, so that it is destroyed first and its thread has ended before the callbacks go.
    HttpWorker worker;
};

HttpClient& HttpClient::instance() {
    static HttpClient client;
    return client;
}

HttpClient::HttpClient() = default;
HttpClient::~HttpClient() = default;

void HttpClient::send(HttpRequest request) {
    if (!session_) {
        session_ = std::make_shared<Session>();
    }
    const std::uint64_t id = session_->nextId++;
    session_->callbacks.emplace(id, std::move(request.callback));

    const auto deliver = [this, id, session = std::weak_ptr{session_}](const HttpResponse& response) {
        // A response may still be queued when cancelAll runs. This check must come first, as
        // session_ may by then be null or a newer session.
        if (session.expired()) {
            return;
        }
        // Extracted before the call, so the callback no longer counts as pending and may itself
        // send or cancel. An empty callback is just removed.
        if (const HttpCallback callback = std::move(session_->callbacks.extract(id).mapped())) {
            callback(*this, response);
        }
    };
    session_->worker.start(request, limits_, [deliver, &mainThread = Director::instance().scheduler()](auto response) {
        mainThread.post(std::bind_front(deliver, std::move(response)));
    });
}

std::size_t HttpClient::pendingCount() const {
    return session_ ? session_->callbacks.size() : 0;
}

void HttpClient::cancelAll() {
    session_.reset();
}

} // namespace stage
