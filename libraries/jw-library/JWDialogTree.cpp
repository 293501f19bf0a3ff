#include "libraries/jw-library/JWDialogTree.hpp"

#include <algorithm>

#include "libraries/jw-library/JWAction.hpp"
#include "libraries/jw-library/JWDialogComponent.hpp"
#include "libraries/jw-library/JWNodeUtils.hpp"
#include "libraries/jw-library/JWScopeGuard.hpp"
#include "libraries/stage/actions/Actions.hpp"

namespace jw::dialog {
namespace {

/// Pauses or resumes a subtree for `dialog`. A node with a `DialogComponent` is only told of it.
void walk(stage::Node* root, Dialog* dialog, void (stage::Node::*change)(), void (DialogComponent::*tell)(Dialog*)) {
    doRecursively(root, [=](stage::Node* node) {
        if (auto* component = dynamic_cast<DialogComponent*>(node->component(DialogComponent::DefaultName))) {
            (component->*tell)(dialog);
        } else {
            (node->*change)();
        }
    });
}

} // namespace

bool DialogTree::pushDialog(Dialog* dialog, std::size_t level) {
    pushCommand({CommandType::Push, dialog, level});
    return processCommandQueue();
}

bool DialogTree::popDialog(Dialog* dialog) {
    pushCommand({CommandType::Pop, dialog, dialog->getDialogLevel()});
    return processCommandQueue();
}

bool DialogTree::popDialog() {
    return popDialog(stack_.at(stack_.size() - 1).dialog);
}

bool DialogTree::pushCommand(const Command& command) {
    const bool isNew = std::ranges::find(queue_, command) == queue_.end();
    if (isNew) {
        queue_.push_back(command);
    }
    return isNew;
}

bool DialogTree::processCommandQueue() {
    if (isLocked()) {
        return false;
    }
    // Over a copy: starting a command runs the dialog's callbacks, which may queue more.
    for (const Command& command : std::vector{queue_}) {
        if (processCommand(command)) {
            std::erase(queue_, command);
            return true;
        }
    }
    return false;
}

bool DialogTree::processCommand(const Command& command) {
    return command.type == CommandType::Push ? processPushCommand(command.dialog, command.level)
                                             : processPopCommand(command.dialog, command.level);
}

bool DialogTree::processPushCommand(Dialog* dialog, std::size_t level) {
    const bool accepted = scene_ && (level == Dialog::TopLevel || level == getLevel() + 1);
    if (accepted) {
        pushDialogImmediately(dialog, level);
    }
    return accepted;
}

bool DialogTree::processPopCommand(Dialog* dialog, std::size_t level) {
    const bool accepted = (level == Dialog::TopLevel || level == getLevel()) && dialog && dialog == getTopDialog();
    if (accepted) {
        popDialogImmediately(dialog);
    }
    return accepted;
}

void DialogTree::pushDialogImmediately(Dialog* dialog, std::size_t /*level*/) {
    lock(dialog);
    dialog->onDialogWillShow();

    stage::Node* beneath = getRunningNode();
    walk(beneath, dialog, &stage::Node::pause, &DialogComponent::pause);
    stack_.emplace_back(dialog);
    dialog->level_ = getLevel();
    beneath->addChild(dialog->getContainer(), Dialog::ContainerLocalZOrder);

    runTransitions(dialog, dialog->showingTransitions_, &DialogTree::endShowing);
}

void DialogTree::endShowing(Dialog* dialog, ScopeGuard& unlocking) {
    dialog->onDialogDidShow();
    // Before the queue runs: a hide that waits for this dialog starts there, and must leave it inactive.
    dialog->setActive(true);
    unlocking.invoke();
}

void DialogTree::popDialogImmediately(Dialog* dialog) {
    dialog->setActive(false);
    lock(dialog);
    dialog->onDialogWillHide();
    runTransitions(dialog, dialog->hidingTransitions_, &DialogTree::endHiding);
}

void DialogTree::endHiding(Dialog* dialog, ScopeGuard& unlocking) {
    if (!stack_.empty()) {
        const Guard leaving = stack_.back();
        leaving.container->removeFromParent();
        stack_.pop_back();
    }
    // Unless it is to be shown again, a request to hide it once more would keep it alive for as long as the scene.
    if (std::ranges::count(queue_, Command{CommandType::Push, dialog}) == 0) {
        std::erase(queue_, Command{CommandType::Pop, dialog});
    }
    walk(getRunningNode(), dialog, &stage::Node::resume, &DialogComponent::resume);
    dialog->onDialogDidHide();
    unlocking.invoke();
}

void DialogTree::runTransitions(Dialog* dialog, const Dialog::Transitions& transitions, EndStep endStep) {
    const std::weak_ptr<void> tree = lifeline_;
    // The sequence owns the guard, so the tree is unlocked also when the sequence is stopped before its end.
    const auto unlocking = std::make_shared<ScopeGuard>([this, tree, dialog] {
        if (!tree.expired()) {
            unlock(dialog);
            processCommandQueue();
        }
    });

    Sequence* sequence = Sequence::create();
    for (stage::Action* transition : transitions) {
        sequence->then(stage::targeted(dialog, transition));
    }
    sequence->then([this, tree, dialog, endStep, unlocking] {
        if (!tree.expired()) {
            const stage::Ref<Dialog> held = dialog;
            (this->*endStep)(dialog, *unlocking);
        }
    });
    dialog->actionNode_->stopAllActions();
    dialog->actionNode_->runAction(sequence);
}

Dialog* DialogTree::getDialog(std::size_t level) const {
    if (stack_.empty()) {
        return nullptr;
    }
    return stack_.at((level == Dialog::TopLevel ? getLevel() : level) - 1).dialog;
}

stage::Node* DialogTree::getRunningNode() const {
    return stack_.empty() ? scene_ : stack_.back().container.get();
}

void DialogTree::reset() {
    lifeline_ = std::make_shared<char>();
    scene_ = nullptr;
    lock_ = nullptr;
    // Both lists are empty before any dialog's destructor runs.
    const auto queue = std::exchange(queue_, {});
    const auto stack = std::exchange(stack_, {});
}

} // namespace jw::dialog
