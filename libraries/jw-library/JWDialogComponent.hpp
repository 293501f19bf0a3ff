#pragma once

#include <functional>
#include <string_view>

#include "libraries/stage/scene/Component.hpp"

namespace jw::dialog {

class Dialog;

/// Marks a node that keeps running while dialogs open above it. Its callbacks are called in place of the node's
/// `pause` and `resume`. The node's children are paused all the same, unless they carry one too.
class DialogComponent : public stage::Component {
public:
    using Callback = std::function<void(Dialog*)>;

    static constexpr std::string_view DefaultName = "___jw_library_dialog_component_";

    static DialogComponent* create();

    DialogComponent* setPauseCallback(Callback callback);
    DialogComponent* setResumeCallback(Callback callback);

    /// `dialog` is being shown.
    void pause(Dialog* dialog);
    /// `dialog` has been hidden.
    void resume(Dialog* dialog);

protected:
    bool init() override;

private:
    Callback resumeCallback_;
    Callback pauseCallback_;
};

} // namespace jw::dialog
