#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <stop_token>
#include <thread>
#include <vector>

#include "libraries/stage/net/HttpTransfer.hpp"

namespace stage {

/// The thread that runs transfers. Destroying it drops those that are under way, at once.
class HttpWorker {
public:
    /// Called on the worker's thread.
    using Completion = std::function<void(HttpResponse)>;

    HttpWorker();
    ~HttpWorker();

    void start(const HttpRequest& request, const HttpLimits& limits, Completion completion);

private:
    struct Job {
        std::unique_ptr<HttpTransfer> transfer;
        Completion completion;
    };

    void run(const std::stop_token& stop);
    void takeNewJobs();
    void completeFinishedJobs();

    CURLM* multi_;
    std::mutex mutex_;
    /// The one member that both threads use, under the mutex.
    std::vector<Job> newJobs_;
    std::map<CURL*, Job> running_;
    std::jthread thread_;
};

} // namespace stage
