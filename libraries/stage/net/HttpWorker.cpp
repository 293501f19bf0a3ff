/*
 * Runs many transfers at once on one thread through libcurl's multi interface. start queues a job
 * and wakes the thread, which adds it to the multi handle, drives it and calls its completion.
 * running_ belongs to the thread until the destructor has joined it.
 */
#include "libraries/stage/net/HttpWorker.hpp"

#include <limits>
#include <utility>

namespace stage {

HttpWorker::HttpWorker() {
    // Must come before any other use of libcurl; the thread starts last because it uses multi_
    // from the outset.
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_multi_init();
    thread_ = std::jthread{[this](const std::stop_token& stop) { run(stop); }};
}

HttpWorker::~HttpWorker() {
    thread_.request_stop();
    // The thread may be waiting in curl_multi_poll, where it would not notice the stop request.
    curl_multi_wakeup(multi_);
    thread_.join();

    for (const auto& [handle, job] : running_) {
        // libcurl wants each easy handle removed from the multi handle before it is cleaned up,
        // which clearing running_ does.
        curl_multi_remove_handle(multi_, handle);
    }
    running_.clear();
    newJobs_.clear();
    curl_multi_cleanup(multi_);
    curl_global_cleanup();
}

void HttpWorker::start(const HttpRequest& request, const HttpLimits& limits, Completion completion) {
    // Built before locking, so that the setup does not hold up the worker.
    Job job{std::make_unique<HttpTransfer>(request, limits), std::move(completion)};
    const std::scoped_lock lock{mutex_};
    newJobs_.push_back(std::move(job));
    // Among multi functions, this one may be called from another thread. A wake-up that comes
    // before the poll is not lost: the next poll returns at once.
    curl_multi_wakeup(multi_);
}

void HttpWorker::run(const std::stop_token& stop) {
    while (!stop.stop_requested()) {
        takeNewJobs();
        int unfinished = 0;
        curl_multi_perform(multi_, &unfinished);
        completeFinishedJobs();
        // libcurl shortens the wait to its own next time-out.
        curl_multi_poll(multi_, nullptr, 0, std::numeric_limits<int>::max(), nullptr);
    }
}

void HttpWorker::takeNewJobs() {
    const std::scoped_lock lock{mutex_};
    for (Job& job : std::exchange(newJobs_, {})) {
        CURL* handle = job.transfer->handle();
        curl_multi_add_handle(multi_, handle);
        running_.emplace(handle, std::move(job));
    }
}

void HttpWorker::completeFinishedJobs() {
    int waiting = 0;
    while (const CURLMsg* message = curl_multi_info_read(multi_, &waiting)) {
        const Job job = std::move(running_.extract(message->easy_handle).mapped());
        // The message is valid only until the handle is removed, so its result is read first. The
        // job keeps the transfer alive until after the removal.
        HttpResponse response = job.transfer->finish(message->data.result);
        curl_multi_remove_handle(multi_, job.transfer->handle());
        job.completion(std::move(response));
    }
}

} // namespace stage
