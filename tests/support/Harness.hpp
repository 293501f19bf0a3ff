#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "libraries/stage/base/Log.hpp"
#include "libraries/stage/graphics/Image.hpp"
#include "libraries/stage/scene/Director.hpp"
#include "tests/support/LinkRecorder.hpp"
#include "tests/support/SoundRecorder.hpp"
#include "tests/support/TempFolder.hpp"

namespace support {

/// In pixels. The picture is always 320 points high.
struct WindowSize {
    int width = 0;
    int height = 0;
};

/// 3:2 at one pixel to the point, which draws fastest.
inline constexpr WindowSize SmallWindow{480, 320};
/// The narrowest and the widest shape, 3:2 and 20:9, large enough to look at.
inline constexpr WindowSize NarrowWindow{1080, 720};
inline constexpr WindowSize WideWindow{1600, 720};

/// The stage as the main loop runs it, for a test or a benchmark: real GL off the screen, an empty scene, an empty
/// writable folder, recorded sounds and links, and input by way of the window's own event queue. Time passes only
/// when it is told to. All is shut down again when the harness goes. One at a time.
class Harness {
public:
    static constexpr float FrameTime = 1.0f / 60;

    explicit Harness(WindowSize window = SmallWindow);
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;
    ~Harness();

    static stage::Director& director() { return stage::Director::instance(); }
    static stage::Scene* scene() { return director().runningScene(); }
    const TempFolder& writableFolder() const { return writable_; }
    SoundRecorder& sounds() { return sounds_; }
    LinkRecorder& links() { return links_; }

    /// Ends the requests, the scenes and the view, as quitting does.
    static void shutDown();
    /// Shuts the stage down and starts it again, as a new run would. The writable folder stays.
    void restart(WindowSize window = SmallWindow);

    /// Adds `node` to the running scene and hands it back.
    template <class T>
    T* add(T* node, int zOrder = 0) {
        scene()->addChild(node, zOrder);
        return node;
    }

    /// One frame, with the input that is waiting.
    void step(float seconds = FrameTime);
    /// Frames that add up to `seconds`.
    void advance(float seconds);
    /// Frames until `done`; false if it is not after `seconds` of them.
    bool advanceUntil(const std::function<bool()>& done, float seconds = 10);
    /// For what another thread will post: frames without time, as they are posted, until `done`. Gives up, with false,
    /// after a real minute.
    bool waitUntil(const std::function<bool()>& done);

    // Input, in world points. Each press, move, release, key and text takes one frame.
    void press(stage::Point point);
    void move(stage::Point point);
    void release(stage::Point point);
    void tap(stage::Point point);
    /// Taps where the middle of `node` is; whatever lies on top there gets the tap.
    void tap(const stage::Node* node);
    void drag(stage::Point from, stage::Point to, int moves = 4);
    void pressKey(stage::Key key);
    void pressBack() { pressKey(stage::Key::Back); }
    void type(std::string_view text);

    /// The picture as it stands; no time passes.
    stage::Image screenshot();
    stage::Color pixel(stage::Point point);
    bool saveScreenshot(const std::string& pngFile) { return screenshot().savePng(pngFile); }

    /// The error and assertion lines since the last call.
    std::vector<std::string> takeProblems();

protected:
    /// After `shutDown`: brings the stage to where a program's start-up finds it, with a view but no scene.
    void openWindow(WindowSize window);
    /// From now on this window's frames go through GL as ever, but only screenshots have their pixels filled. In
    /// software, filling those that nobody looks at is most of the time that a long test takes.
    static void fillOnlyScreenshots();

private:
    void start(WindowSize window);

    std::vector<std::string> problems_;
    stage::LogRedirect log_;
    TempFolder writable_;
    SoundRecorder sounds_;
    LinkRecorder links_;
    std::vector<stage::InputEvent> input_;
};

} // namespace support
