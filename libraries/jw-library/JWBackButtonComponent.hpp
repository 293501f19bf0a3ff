#pragma once

#include <functional>

#include "libraries/stage/base/Ref.hpp"
#include "libraries/stage/scene/Component.hpp"
#include "libraries/stage/scene/Listener.hpp"

namespace jw {

/// Calls a function when the back key is released, unless its node is paused or a node in front takes the key first.
class BackButtonComponent : public stage::Component {
public:
    using Callback = std::function<void()>;

    static BackButtonComponent* create(Callback callback);
    virtual bool initWithCallback(Callback callback);

    void onAdd() override;
    void onRemove() override;
    void onKeyReleased(stage::Key key, stage::Event& event);

private:
    Callback callback_;
    stage::Ref<stage::KeyListener> listener_;
};

} // namespace jw
