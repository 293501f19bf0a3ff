/*
 * Runs the game's delegate from launch to shutdown. `run` makes sure that the director has a view,
 * launches, and loops until the quit flag is set or the loop ends by itself, then shuts the stage
 * down whether or not that succeeded. The current delegate, the quit flag, the host's data and the
 * opener for tests are shared by the whole process.
 */
#include "libraries/stage/host/Application.hpp"

#include <atomic>
#include <utility>

#include "libraries/stage/audio/Audio.hpp"
#include "libraries/stage/base/Log.hpp"
#include "libraries/stage/host/FatalError.hpp"
#include "libraries/stage/host/MainLoop.hpp"
#include "libraries/stage/net/HttpClient.hpp"
#include "libraries/stage/scene/Director.hpp"

namespace stage {
namespace {

Application* currentApplication = nullptr;
std::atomic<bool> quitWanted = false;
Application::Host theHost;
Application::UrlOpener redirectedOpener;

bool launchAndLoop(Application& application) {
    try {
        if (!application.didLaunch()) {
            logError("The application could not launch");
            return false;
        }
        MainLoop{application}.runUntil(quitWanted);
        return true;
    } catch (const FatalError&) {
        return false;
    }
}

/// The waiting requests go first: their callbacks may hold nodes, and those must go before the view.
void shutDown() {
    HttpClient::instance().cancelAll();
    Director::instance().shutDown();
    Audio& audio = Audio::instance();
    audio.stopEffects();
    audio.stopMusic();
    audio.rest();
}

} // namespace

Application* Application::current() {
    return currentApplication;
}

Application::Application() {
    currentApplication = this;
}

Application::~Application() {
    // A delegate made later may have taken the place already, and then it stays.
    if (currentApplication == this) {
        currentApplication = nullptr;
    }
}

void Application::setFrameInterval(float seconds) {
    Director::instance().setFrameInterval(seconds);
}

bool Application::run(ViewOptions options) {
    Director& director = Director::instance();
    if (!director.view()) {
        options.format = surfaceFormat();
        auto view = View::create(options);
        if (!view) {
            return false;
        }
        director.setView(std::move(view));
    }

    const bool succeeded = launchAndLoop(*this);
    shutDown();
    // Cleared after the run and not before it, so that a `quit` called ahead of `run` still
    // counts.
    quitWanted = false;
    return succeeded;
}

void Application::quit() {
    // Set before the wake-up, so that a loop roused by it finds the flag.
    quitWanted = true;
    View::wake();
}

void Application::setHost(Host host) {
    theHost = std::move(host);
}

const std::string& Application::version() {
    return theHost.version;
}

const std::string& Application::languageCode() {
    return theHost.languageCode;
}

bool Application::openURL(std::string_view url) {
    const UrlOpener& opener = redirectedOpener ? redirectedOpener : theHost.openURL;
    // With neither opener set, the answer is false.
    return opener && opener(url);
}

void Application::redirectURLs(UrlOpener opener) {
    redirectedOpener = std::move(opener);
}

} // namespace stage
