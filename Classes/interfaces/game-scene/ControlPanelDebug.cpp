// The debug panel: pausing, stepping through the history, editing the hands, and letting the computer play seat 0.

#include "Classes/adapter/CardPlayer.hpp"
#include "Classes/interfaces/debug-scene/EditorDialog.hpp"
#include "Classes/interfaces/game-scene/ControlPanel.hpp"
#include "engine/vesko/VeskoController.hpp"
#include "libraries/stage/widgets/Button.hpp"

namespace vesko {

// These fields are null until this binding has run, and onNodeLoaded uses two of them straight
// away.
void ControlPanel::bindMembers(MemberBinder& members) {
    members.bind("panel", panel_)
        .bind("subpanel", subpanel_)
        .bind("bindButton", bindButton_)
        .bind("editButton", editButton_)
        .bind("debugButton", debugButton_)
        .bind("undoButton", undoButton_)
        .bind("controlButton", controlButton_)
        .bind("redoButton", redoButton_)
        .bind("stepButton", stepButton_)
        .bind("speedButton", speedButton_)
        .bind("displayButton", displayButton_)
        .bind("emoButton", emoButton_);
}

void ControlPanel::bindHandlers(HandlerBinder& handlers) {
    handlers.bind("onBindButtonPressed", &ControlPanel::onBindButtonPressed)
        .bind("onEditButtonPressed", &ControlPanel::onEditButtonPressed)
        .bind("onDebugButtonPressed", &ControlPanel::onDebugButtonPressed)
        .bind("onControlButtonPressed", &ControlPanel::onControlButtonPressed)
        .bind("onUndoButtonPressed", &ControlPanel::onUndoButtonPressed)
        .bind("onRedoButtonPressed", &ControlPanel::onRedoButtonPressed)
        .bind("onStepButtonPressed", &ControlPanel::onStepButtonPressed)
        .bind("onDisplayButtonPressed", &ControlPanel::onDisplayButtonPressed)
        .bindSilent("onEmoButtonPressed", &ControlPanel::onEmoButtonPressed)
        .bindEach("onSpeed{}ButtonPressed", 4, &ControlPanel::onSpeedButtonPressed);
}

// Needs the members to be bound. The display button later toggles the subpanel, not the panel
// around it.
void ControlPanel::onNodeLoaded() {
    panel_->setVisible(false);
    subpanel_->setVisible(false);
}

// The titles name what the next press will do, not how things stand: while the stand-by is
// registered the computer holds seat 0, so the button reads "Bind". Nothing here watches for
// changes, so code that pauses, resumes, swaps seat 0 or toggles the subpanel has to call this
// afterwards.
void ControlPanel::updateButtonState() {
    const bool paused = controller().isPaused();
    bindButton_->setEnabled(paused);
    editButton_->setEnabled(paused);
    undoButton_->setEnabled(paused && controller().canUndo());
    redoButton_->setEnabled(paused && controller().canRedo());
    stepButton_->setEnabled(paused && controller().canStep());
    bindButton_->setTitleText(getBottomPlayer()->isRegistered() ? "Bind" : "Unbind");
    controlButton_->setTitleText(paused ? "Resume" : "Pause");
    displayButton_->setTitleText(subpanel_->isVisible() ? "Hide" : "Show");
}

// Records the wish alone. The two nodes of seat 0 change places when takeSeatZero next runs, so
// the bind button keeps its title until then.
void ControlPanel::resetConfig() {
    bound_ = true;
    updateButtonState();
}

void ControlPanel::undo() {
    // A result still waiting here belongs to a move that is now taken back. Left in place, it
    // would be added to the statistics by the next countResult.
    uncountedResult_.reset();
    controller().undo();
    controller().refresh();
}

void ControlPanel::redo() {
    controller().redo();
    controller().refresh();
}

void ControlPanel::step() {
    controller().step();
}

void ControlPanel::onBindButtonPressed() {
    // The refresh empties the queue, which may hold a deal's payment.
    catchUp();
    CardPlayer* standBy = getBottomPlayer();
    // Read before the swap: a registered stand-by means that the computer plays seat 0, so this
    // press gives the seat to the human. The choice is kept in bound_ because takeSeatZero follows
    // it when players are seated again.
    bound_ = standBy->isRegistered();
    bound_ ? bind(standBy, true) : unbind(standBy, true);
    updateButtonState();
}

void ControlPanel::onEditButtonPressed() {
    catchUp();
    EditorDialog* editor = EditorDialog::openNode();
    editor->setState(currentState());
    // The hands are read back after the dialog has hidden, through plain pointers. Both the editor
    // and this panel must therefore still exist when the callback runs.
    editor->addDialogDidHideCallback([this, editor](jw::dialog::Dialog*) { applyEditedHands(*editor); });
    editor->show(jw::dialog::Dialog::TopLevel);
}

void ControlPanel::applyEditedHands(EditorDialog& editor) {
    // False means that the hands were refused. The refresh below follows in either case.
    if (!controller().assignCollections(editor.getState()->getHands())) {
        stage::logError("The edit was not applied: every hand must keep its size");
    }
    controller().refresh();
}

void ControlPanel::onDebugButtonPressed() {
    // The title is the only record of whether debugging is on. A different wording in the layout
    // or below would break the toggle, since anything but "Enable debug" counts as a request to
    // switch it off.
    const bool enabled = debugButton_->titleText() == "Enable debug";
    for (CardPlayer* player : players_) {
        // The human's node is not among players_, and a stand-by that has given up its seat is not
        // registered, so both are passed over.
        if (player->isRegistered()) {
            player->setDebugEnabled(enabled);
        }
    }
    debugButton_->setTitleText(enabled ? "Disable debug" : "Enable debug");
}

void ControlPanel::onControlButtonPressed() {
    controller().isPaused() ? controller().resume() : controller().pause();
    updateButtonState();
}

// undo() itself writes nothing. The save makes a killed program go on from the earlier position.
void ControlPanel::onUndoButtonPressed() {
    undo();
    save();
}

void ControlPanel::onRedoButtonPressed() {
    redo();
    // Where the redone move ends the deal and events are queued, save() writes nothing and leaves
    // it to the event that pays.
    save();
}

void ControlPanel::onStepButtonPressed() {
    step();
    updateButtonState();
}

void ControlPanel::onDisplayButtonPressed() {
    // Must come before the update, which takes the button's title from the subpanel's visibility.
    subpanel_->setVisible(!subpanel_->isVisible());
    updateButtonState();
}

} // namespace vesko
