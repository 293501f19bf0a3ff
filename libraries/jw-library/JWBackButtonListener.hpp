#pragma once

#include "libraries/stage/base/Ref.hpp"
#include "libraries/stage/scene/Listener.hpp"

namespace jw {
namespace detail {

class BackButtonListenerBase {
public:
    /// The back key was released while the node was running, not paused, and the foremost one to listen.
    virtual void onBackButtonPressed() = 0;

    /// Starts to listen with the scene-graph priority of `node`. Not before the node's own constructor has run.
    void registerListener(stage::Node* node);
    void unregisterListener();
    void onKeyReleased(stage::Node* node, stage::Key key, stage::Event& event);

protected:
    ~BackButtonListenerBase() = default;

private:
    stage::Ref<stage::KeyListener> listener_;
};

} // namespace detail

/// A second base for a dialog `T` that answers the back key. The dialog must call `registerListener(this)` once.
template <class T>
class BackButtonListener : public detail::BackButtonListenerBase {
protected:
    ~BackButtonListener() { unregisterListener(); }
};

} // namespace jw
