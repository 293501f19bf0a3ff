#include "Classes/common/HandlerBinder.hpp"

#include "Classes/services/ServiceLocator.hpp"
#include "libraries/jw-library/JWWidgetCallback.hpp"

namespace vesko {

void playClick() {
    ServiceLocator::getAudio()->playSoundEffect(SoundEffect::ButtonClick);
}

HandlerBinder& HandlerBinder::offer(std::string_view selector, Sound sound, std::function<void()> call) {
    if (selector.substr(selector.rfind(':') + 1) != name_) {
        return *this;
    }
    // The widget's loader collects the callback as soon as the reader has been answered.
    jw::detail::UiWidgetCallback::getInstance()->setActiveClickCallback([sound, call](stage::Object*) {
        if (sound == Sound::Click) {
            playClick();
        }
        call();
    });
    handler_ = static_cast<stage::MenuHandler>(&jw::detail::DummyRef::dummyFunction);
    return *this;
}

} // namespace vesko
