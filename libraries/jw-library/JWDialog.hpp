#pragma once

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

#include "libraries/stage/actions/Action.hpp"
#include "libraries/stage/widgets/Widget.hpp"

namespace jw::dialog {

/// The base of every modal dialog. Showing it pauses what lies beneath, until it is hidden again.
///
/// A shown dialog hangs in a window-sized *container*, which keeps it alive; one that is hidden, or never shown, is
/// freed unless something else holds it. If it is touch-enabled, a tap outside its rectangle hides it.
class Dialog : public stage::Widget {
public:
    using Callback = std::function<void(Dialog*)>;

    /// As a level: above whatever is open.
    static constexpr std::size_t TopLevel = 123456;
    static constexpr int ContainerLocalZOrder = 123456;

    /// Asks the running scene's stack to show the dialog, and fits it to the window. At a level other than `TopLevel`
    /// it waits until exactly `level - 1` dialogs are open: given an open dialog's level, it takes that one's place.
    virtual void show(std::size_t level = TopLevel);
    /// Asks the stack to hide the dialog, which happens once it is the top one.
    virtual void hide();

    virtual stage::Node* getContainer() { return parent(); }
    virtual const stage::Node* getContainer() const { return parent(); }

    /// The level asked for, and once shown the position on the stack, counted from 1.
    std::size_t getDialogLevel() const { return level_; }

    /// A dialog is active from the end of its showing to the start of its hiding.
    virtual void setActive(bool active) { active_ = active; }
    bool isActive() const { return active_; }

    // Callbacks run by ascending priority, and among equals in the order added.
    Dialog* addDialogWillShowCallback(Callback callback, int priority = 0);
    Dialog* addDialogDidShowCallback(Callback callback, int priority = 0);
    Dialog* addDialogWillHideCallback(Callback callback, int priority = 0);
    Dialog* addDialogDidHideCallback(Callback callback, int priority = 0);

    // Transitions run on the dialog, one after another.
    Dialog* addShowingTransition(stage::Ref<stage::Action> action);
    Dialog* addHidingTransition(stage::Ref<stage::Action> action);

    /// The opposite of a widget's: a touch hits the dialog when it lies outside.
    bool hitTest(stage::Point world) const override { return !Widget::hitTest(world); }

protected:
    bool init() override;

    virtual void onClickedOutside();
    virtual void onDialogWillShow() { invokeCallbacks(willShowCallbacks_); }
    virtual void onDialogDidShow() { invokeCallbacks(didShowCallbacks_); }
    virtual void onDialogWillHide() { invokeCallbacks(willHideCallbacks_); }
    virtual void onDialogDidHide() { invokeCallbacks(didHideCallbacks_); }

    // How `show` fits the dialog: each factor is a share of the scale at which it would just fit into the window.
    bool autoScaleEnabled = true;
    /// Off at zero.
    float extraScaleFactor = 0;
    float autoScaleFactor = 0.68f;

private:
    friend class DialogTree;

    using Callbacks = std::vector<std::pair<Callback, int>>;
    using Transitions = std::vector<stage::Ref<stage::Action>>;

    void fitToWindow();
    Dialog* addCallback(Callbacks& callbacks, Callback callback, int priority);
    void invokeCallbacks(const Callbacks& callbacks);

    std::size_t level_ = 0;
    bool active_ = false;
    /// Runs the transitions. As a protected child, it is never paused by a dialog.
    stage::Node* actionNode_ = nullptr;
    Transitions showingTransitions_;
    Transitions hidingTransitions_;
    Callbacks willShowCallbacks_;
    Callbacks didShowCallbacks_;
    Callbacks willHideCallbacks_;
    Callbacks didHideCallbacks_;
};

} // namespace jw::dialog
