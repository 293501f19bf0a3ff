#pragma once

#include "libraries/stage/scene/Node.hpp"

namespace stage {

/// The root of one screen, as large as the window.
class Scene : public Node {
public:
    static Scene* create();

protected:
    bool init() override;
};

} // namespace stage
