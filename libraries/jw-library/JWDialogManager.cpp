#include "libraries/jw-library/JWDialogManager.hpp"

#include "libraries/stage/base/Log.hpp"
#include "libraries/stage/scene/Director.hpp"

namespace jw::dialog {
namespace {

constexpr std::string_view UpdateKey = "___update";

stage::Director& director() {
    return stage::Director::instance();
}

} // namespace

DialogManager* DialogManager::getInstance() {
    static DialogManager manager;
    return &manager;
}

DialogManager::DialogManager() {
    scheduleUpdate();
    director().atShutDown([this] { dropTrees(); });
}

DialogManager::~DialogManager() {
    director().scheduler().unschedule(this, UpdateKey);
    dropTrees();
}

void DialogManager::scheduleUpdate() {
    director().scheduler().schedule({
        .owner = this,
        .key = std::string{UpdateKey},
        .callback = [this](float) { updateTree(); },
        .keepsAwake = false,
    });
}

DialogTree* DialogManager::getTree(stage::Scene* scene) {
    stage::check(scene);
    auto& tree = trees_[scene];
    if (!tree) {
        tree = std::make_unique<DialogTree>(scene);
        // Anew, since a shut-down ends all schedules.
        scheduleUpdate();
    }
    return tree.get();
}

DialogTree* DialogManager::getCurrentTree() {
    return getTree(director().runningScene());
}

// A dialog's destructor may come back to the manager, so below a tree always leaves the map before it is destroyed.

void DialogManager::updateTree() {
    for (auto entry = trees_.begin(); entry != trees_.end();) {
        if (const stage::Scene* scene = entry->first; !scene || scene->referenceCount() == 1) {
            trees_.extract(entry++);
        } else {
            ++entry;
        }
    }
}

void DialogManager::dropTrees() {
    while (!trees_.empty()) {
        trees_.extract(trees_.begin());
    }
}

} // namespace jw::dialog
