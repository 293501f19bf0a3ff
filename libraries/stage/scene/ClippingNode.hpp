#pragma once

#include "libraries/stage/scene/Node.hpp"

namespace stage {

/// Shows its children only where its stencil lies. Without a stencil it shows none.
class ClippingNode : public Node {
public:
    static ClippingNode* create(Node* stencil = nullptr);

    explicit ClippingNode(Node* stencil) : stencil_{stencil} {}

    /// Placed like a child, but it does not run and is not shown. A picture counts where it is at least half opaque.
    Node* stencil() const { return stencil_; }
    void setStencil(Node* stencil) { stencil_ = stencil; }

protected:
    void drawTree(DrawList& list, const Transform& world) override;

private:
    Ref<Node> stencil_;
};

} // namespace stage
