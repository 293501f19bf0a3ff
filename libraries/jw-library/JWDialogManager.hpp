#pragma once

#include <cstddef>
#include <map>
#include <memory>

#include "libraries/jw-library/JWDialogTree.hpp"

namespace jw::dialog {

/// Keeps a `DialogTree` for each scene, and routes requests to that of the running one.
/// Screens do not need it: they call `Dialog::show` and `Dialog::hide`.
class DialogManager {
public:
    static DialogManager* getInstance();

    DialogManager(const DialogManager&) = delete;
    DialogManager& operator=(const DialogManager&) = delete;

    /// Makes the tree if the scene has none yet.
    DialogTree* getTree(stage::Scene* scene);
    DialogTree* getCurrentTree();

    bool pushDialog(Dialog* dialog, std::size_t level = Dialog::TopLevel) {
        return getCurrentTree()->pushDialog(dialog, level);
    }
    bool popDialog(Dialog* dialog) { return getCurrentTree()->popDialog(dialog); }
    bool popDialog() { return getCurrentTree()->popDialog(); }
    Dialog* getDialog(std::size_t level) { return getCurrentTree()->getDialog(level); }
    Dialog* getTopDialog() { return getCurrentTree()->getTopDialog(); }
    std::size_t getTopDialogLevel() { return getCurrentTree()->getLevel(); }

    /// Drops the trees of the scenes that nothing else holds. Runs in every frame.
    void updateTree();

private:
    DialogManager();
    ~DialogManager();

    void scheduleUpdate();
    void dropTrees();

    std::map<stage::Ref<stage::Scene>, std::unique_ptr<DialogTree>> trees_;
};

} // namespace jw::dialog
