#include "libraries/stage/scene/Director.hpp"

#include <cmath>

#include "libraries/stage/actions/ActionRunner.hpp"
#include "libraries/stage/base/Log.hpp"
#include "libraries/stage/graphics/Renderer.hpp"
#include "libraries/stage/graphics/View.hpp"

namespace stage {

Director& Director::instance() {
    static Director& director = *new Director;
    return director;
}

Director::Director() : actions_{std::make_unique<ActionRunner>()} {
    scheduleActions();
}

Director::~Director() = default;

void Director::scheduleActions() {
    // As the first schedule of the pass, so that no action or schedule is charged for the frame in which it began.
    scheduler_.schedule({
        .owner = this,
        .callback = [this](float seconds) { actions_->update(seconds); },
        .keepsAwake = false,
    });
}

void Director::setView(std::unique_ptr<View> view) {
    scheduler_.setWaker(view ? &View::wake : nullptr);
    renderer_.reset();
    view_ = std::move(view);
    if (view_) {
        renderer_ = std::make_unique<Renderer>(*view_);
    }
}

Size Director::windowSize() const {
    return view_ ? view_->size() : Size{480, 320};
}

Node* Director::overlay() {
    if (!overlay_) {
        overlay_ = Scene::create();
        overlay_->onEnter();
        overlay_->onEnterTransitionFinished();
    }
    overlay_->setContentSize(windowSize());
    return overlay_;
}

void Director::runScene(Scene* scene, float fadeSeconds) {
    if (check(scene && !scene->isRunning())) {
        next_ = scene;
        nextFadeSeconds_ = fadeSeconds;
    }
}

bool Director::step(float seconds, std::span<const InputEvent> input) {
    // The first scene must be there to hear what was posted during the start-up, such as a quick server's reply.
    if (!running_) {
        changeScene(0);
    }
    scheduler_.update(seconds);
    for (const InputEvent& event : input) {
        deliver(event);
    }
    changeScene(seconds);
    const bool drawn = draw();
    AutoreleasePool::drain();
    return drawn;
}

void Director::deliver(const InputEvent& event) {
    std::visit(
        [this]<class Input>(const Input& input) {
            // What happens to the window is the main loop's business.
            if constexpr (!std::is_same_v<Input, WindowInput>) {
                events_.dispatch(input);
            }
        },
        event);
}

void Director::changeScene(float seconds) {
    if (fade_) {
        fade_->elapsed += seconds;
        if (fade_->elapsed >= fade_->duration - TimeTolerance) {
            finishChange();
        }
    }
    if (next_ && !fade_) {
        beginChange();
    }
}

void Director::beginChange() {
    events_.cancelTouch();
    if (nextFadeSeconds_ > 0) {
        fade_ = Fade{.duration = nextFadeSeconds_};
    }
    outgoing_ = std::exchange(running_, std::move(next_));
    if (outgoing_) {
        outgoing_->onExitTransitionStarted();
    }
    running_->onEnter();
    if (!fade_) {
        finishChange();
    }
}

void Director::finishChange() {
    fade_.reset();
    dismiss(outgoing_);
    running_->onEnterTransitionFinished();
}

void Director::dismiss(Ref<Scene>& scene) {
    if (scene) {
        scene->onExit();
        scene->cleanUp();
        scene = nullptr;
    }
}

bool Director::draw() {
    bool drawn = false;
    if (renderer_) {
        visit(renderer_->beginFrame());
        drawn = renderer_->endFrame();
    }
    for (const auto& call : std::exchange(afterDraw_, {})) {
        call();
    }
    return drawn;
}

void Director::visit(DrawList& list, const Transform& toWorld) {
    // The picture darkens for the first half of a fade, and the new scene takes over in the dark.
    const double progress = fade_ ? fade_->elapsed / fade_->duration : 1;
    if (Scene* shown = progress < 0.5 ? outgoing_ : running_) {
        shown->visit(list, toWorld);
    }
    if (fade_) {
        const auto darkness = static_cast<std::uint8_t>(std::lround(255 * (1 - std::abs(2 * progress - 1))));
        list.use({});
        list.add(Quad::of(toWorld, {{}, windowSize()}, Color::Black.withAlpha(darkness)));
    }
    if (overlay_) {
        overlay_->visit(list, toWorld);
    }
}

void Director::afterDraw(std::function<void()> call) {
    afterDraw_.push_back(std::move(call));
}

float Director::idleTime() const {
    if (fade_ || next_ || !afterDraw_.empty()) {
        return 0;
    }
    return std::min(scheduler_.idleTime(), actions_->idleTime());
}

void Director::atShutDown(std::function<void()> release) {
    shutDownHooks_.push_back(std::move(release));
}

void Director::shutDown() {
    // 1. The scenes leave as they always do, while all that their hooks may use still works.
    fade_.reset();
    dismiss(outgoing_);
    if (running_) {
        running_->onExitTransitionStarted();
    }
    dismiss(running_);
    dismiss(overlay_);
    next_ = nullptr;

    // 2. Whatever else may hold a node, and with it a texture. By index: a hook may wake a singleton that adds one.
    for (std::size_t i = 0; i < shutDownHooks_.size(); ++i) {
        std::function{shutDownHooks_[i]}();
    }
    afterDraw_.clear();
    actions_->clear();
    scheduler_.clear();
    events_.clear();
    AutoreleasePool::drain();

    // 3. The caches and the GL context.
    setView(nullptr);

    scheduleActions();
    animating_ = true;
    ending_ = false;
}

} // namespace stage
