#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "libraries/stage/graphics/View.hpp"

namespace stage {

/// The program as a whole. The game derives its delegate from this, makes one, and the host runs it.
class Application {
public:
    using UrlOpener = std::function<bool(std::string_view url)>;

    /// What only the host knows or can do.
    struct Host {
        std::string version;
        std::string languageCode = "en";
        UrlOpener openURL;
    };

    /// The delegate made last; null when it has gone.
    static Application* current();

    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    virtual ~Application();

    /// Called once, when the view is there. False gives up the start.
    virtual bool didLaunch() = 0;
    /// The window was minimised.
    virtual void didEnterBackground() = 0;
    virtual void willEnterForeground() = 0;
    virtual void setFrameInterval(float seconds);
    /// Asked before the view is made.
    virtual SurfaceFormat surfaceFormat() const { return {}; }

    /// Opens the window unless the director has one, launches, and makes frames until the window is closed, the
    /// director ends or `quit` is called. Then shuts the stage down. False, after a log line, when it could not start
    /// or was ended by a `FatalError`.
    bool run(ViewOptions options = {});

    /// Ends `run` soon, also one that has yet to begin. Safe on any thread.
    static void quit();

    static void setHost(Host host);
    static const std::string& version();
    /// The user's language as two lower-case letters.
    static const std::string& languageCode();
    /// Shows a page outside the game. False when the host will not or cannot.
    static bool openURL(std::string_view url);
    /// The seam for tests: `opener` is asked in place of the host's, until this is called with an empty one.
    static void redirectURLs(UrlOpener opener);

protected:
    Application();
};

} // namespace stage
