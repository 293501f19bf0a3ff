#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "libraries/jw-library/JWDialog.hpp"
#include "libraries/stage/scene/Scene.hpp"

namespace jw {
class ScopeGuard;
}

namespace jw::dialog {

/// Keeps a dialog and its container alive.
struct Guard {
    explicit Guard(Dialog* guarded) : dialog{guarded}, container{guarded->getContainer()} {}

    stage::Ref<Dialog> dialog;
    stage::Ref<stage::Node> container;
};

enum class CommandType { Push, Pop };

struct Command {
    CommandType type;
    Dialog* dialog;
    std::size_t level = Dialog::TopLevel;
    Guard guard{dialog};

    /// The level does not count.
    bool operator==(const Command& other) const { return type == other.type && dialog == other.dialog; }
};

/// The dialogs that are open in one scene.
///
/// Requests become commands and run one at a time: the tree is locked while a dialog's transition runs. A command that
/// cannot run yet stays queued without holding up the ones behind it. Each container is a child of the one beneath.
class DialogTree {
public:
    /// The scene must outlive the tree. A tree without a scene runs no command.
    explicit DialogTree(stage::Scene* scene) : scene_{scene} {}
    DialogTree(const DialogTree&) = delete;
    DialogTree& operator=(const DialogTree&) = delete;
    ~DialogTree() { reset(); }

    // Each queues a command and processes the queue. True when that started a command, this one or another.
    bool pushDialog(Dialog* dialog, std::size_t level = Dialog::TopLevel);
    bool popDialog(Dialog* dialog);
    /// Pops the top dialog. Throws `std::out_of_range` when there is none.
    bool popDialog();

    /// Queues the command, unless an equal one is queued.
    bool pushCommand(const Command& command);
    /// Starts the oldest command that can run, unless the tree is locked.
    bool processCommandQueue();

    // Each starts the command if the stack allows it: a push at the next level, a pop of the top dialog.
    bool processCommand(const Command& command);
    bool processPushCommand(Dialog* dialog, std::size_t level);
    bool processPopCommand(Dialog* dialog, std::size_t level);

    /// The level is not used: the dialog goes on top.
    void pushDialogImmediately(Dialog* dialog, std::size_t level);
    void popDialogImmediately(Dialog* dialog);

    Dialog* getTopDialog() const { return getDialog(Dialog::TopLevel); }
    /// Null when none is open; otherwise a level that is not on the stack throws `std::out_of_range`.
    Dialog* getDialog(std::size_t level) const;
    std::size_t getLevel() const { return stack_.size(); }
    /// The part of the scene that is not paused: the top dialog's container, or the whole scene.
    stage::Node* getRunningNode() const;

    bool isLocked() const { return lock_ != nullptr; }
    void lock(Dialog* dialog) { lock_ = dialog; }
    /// Unlocks, whichever dialog holds the lock.
    void unlock(Dialog* /*dialog*/) { lock_ = nullptr; }

    /// Forgets the scene, the dialogs and the commands. A transition that is running no longer reaches the tree.
    void reset();

private:
    using EndStep = void (DialogTree::*)(Dialog*, ScopeGuard& unlocking);

    void runTransitions(Dialog* dialog, const Dialog::Transitions& transitions, EndStep endStep);
    void endShowing(Dialog* dialog, ScopeGuard& unlocking);
    void endHiding(Dialog* dialog, ScopeGuard& unlocking);

    stage::Scene* scene_;
    Dialog* lock_ = nullptr;
    std::vector<Command> queue_;
    std::vector<Guard> stack_;
    /// Transitions may outlive the tree. They watch this, and leave the tree alone once it has gone.
    std::shared_ptr<void> lifeline_ = std::make_shared<char>();
};

} // namespace jw::dialog
