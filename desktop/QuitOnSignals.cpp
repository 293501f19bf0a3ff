#include "desktop/QuitOnSignals.hpp"

#include <csignal>

#include <pthread.h>

#include "libraries/stage/host/Application.hpp"

namespace desktop {

QuitOnSignals::QuitOnSignals() {
    // A broken connection and a full quota are errors of a write, and no reason to die.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);

    // A thread waits for the signals, because a handler could not safely wake the sleeping loop.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    listener_ = std::jthread{[signals](const std::stop_token& stop) {
        for (int number = 0; sigwait(&signals, &number) == 0 && !stop.stop_requested();) {
            stage::Application::quit();
        }
    }};
}

QuitOnSignals::~QuitOnSignals() {
    listener_.request_stop();
    pthread_kill(listener_.native_handle(), SIGTERM);
}

} // namespace desktop
