#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "libraries/stage/graphics/Input.hpp"
#include "libraries/stage/scene/EventDispatcher.hpp"
#include "libraries/stage/scene/Scene.hpp"
#include "libraries/stage/scene/Scheduler.hpp"

namespace stage {

class ActionRunner;
class Renderer;
class View;

/// Runs the stage: holds the view and the running scene, and makes one frame after another. It reads no clock and
/// never waits; the main loop, or a test, says how much time has passed.
class Director {
public:
    /// Never destroyed, so that it is there for whatever dies at exit. `shutDown` empties it.
    static Director& instance();

    Scheduler& scheduler() { return scheduler_; }
    EventDispatcher& events() { return events_; }
    ActionRunner& actions() { return *actions_; }

    /// Null until a view is set. Without one everything works, but nothing is drawn.
    View* view() const { return view_.get(); }
    Renderer* renderer() const { return renderer_.get(); }
    void setView(std::unique_ptr<View> view);

    /// The size of the picture in points; 480 by 320 without a view.
    Size windowSize() const;

    /// The least time between frames, which the main loop keeps to.
    float frameInterval() const { return frameInterval_; }
    void setFrameInterval(float seconds) { frameInterval_ = seconds; }

    /// Null before the first scene. During a fade, the scene that is coming.
    Scene* runningScene() const { return running_; }
    bool isFading() const { return fade_.has_value(); }

    /// A node as large as the window that is drawn over every scene and hears events before it. It always runs, and
    /// outlasts changes of scene: the place for what belongs to the host rather than to the game.
    Node* overlay();

    /// Puts `scene` on the stage in the next frame, or after the fade that is running. Of several waiting, the last
    /// wins. During a fade through black both scenes run, and no event is delivered.
    void runScene(Scene* scene, float fadeSeconds = 0);

    /// Makes one frame: lets `seconds` pass for actions and schedules, runs the posted calls, delivers `input`, changes
    /// the scene, draws, and drains the autorelease pool. Time comes first, so that what an input starts after a long
    /// sleep is not charged for it. Returns whether the picture changed.
    bool step(float seconds, std::span<const InputEvent> input = {});

    /// For how many seconds frames would change nothing, if no input comes and nothing is posted; it may be infinite.
    /// A posted call wakes the view.
    float idleTime() const;

    /// Appends the whole picture as it stands, a fade included.
    void visit(DrawList& list, const Transform& toWorld = {});

    /// Has `call` made once, when the next picture is finished.
    void afterDraw(std::function<void()> call);

    /// While the animation is stopped, the main loop makes no frames.
    bool isAnimating() const { return animating_; }
    void startAnimation() { animating_ = true; }
    void stopAnimation() { animating_ = false; }

    /// Asks the main loop to end after this frame.
    void end() { ending_ = true; }
    bool isEnding() const { return ending_; }

    /// For a singleton that holds nodes or textures: `release` is called in this and every later `shutDown`, once the
    /// scenes have left.
    void atShutDown(std::function<void()> release);

    /// Lets go of the scenes, then of all actions, schedules, listeners and posted calls, and last of the view with its
    /// caches. The director is then as new. Not to be called from within a frame.
    void shutDown();

private:
    struct Fade {
        float duration = 0;
        double elapsed = 0;
    };

    Director();
    ~Director();

    void scheduleActions();
    void deliver(const InputEvent& event);
    void changeScene(float seconds);
    void beginChange();
    void finishChange();
    static void dismiss(Ref<Scene>& scene);
    bool draw();

    Scheduler scheduler_;
    EventDispatcher events_;
    std::unique_ptr<ActionRunner> actions_;
    std::unique_ptr<View> view_;
    std::unique_ptr<Renderer> renderer_;

    Ref<Scene> overlay_;
    Ref<Scene> running_;
    Ref<Scene> next_;
    float nextFadeSeconds_ = 0;
    Ref<Scene> outgoing_;
    std::optional<Fade> fade_;

    std::vector<std::function<void()>> afterDraw_;
    std::vector<std::function<void()>> shutDownHooks_;
    float frameInterval_ = 1.0f / 60;
    bool animating_ = true;
    bool ending_ = false;
};

} // namespace stage
