#include "libraries/jw-library/JWDialogComponent.hpp"

namespace jw::dialog {

DialogComponent* DialogComponent::create() {
    return stage::make<DialogComponent>();
}

bool DialogComponent::init() {
    setName(DefaultName);
    return Component::init();
}

DialogComponent* DialogComponent::setPauseCallback(Callback callback) {
    pauseCallback_ = std::move(callback);
    return this;
}

DialogComponent* DialogComponent::setResumeCallback(Callback callback) {
    resumeCallback_ = std::move(callback);
    return this;
}

void DialogComponent::pause(Dialog* dialog) {
    if (pauseCallback_) {
        pauseCallback_(dialog);
    }
}

void DialogComponent::resume(Dialog* dialog) {
    if (resumeCallback_) {
        resumeCallback_(dialog);
    }
}

} // namespace jw::dialog
