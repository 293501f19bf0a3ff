// What a node holds: its children and its components.

#include <algorithm>

#include "libraries/stage/base/Log.hpp"
#include "libraries/stage/scene/Component.hpp"
#include "libraries/stage/scene/Node.hpp"

namespace stage {
namespace {

template <class T, class Key, class Projection>
T* findBy(const std::vector<Ref<T>>& objects, const Key& key, Projection projection) {
    const auto found = std::ranges::find_if(objects, [&](T* object) { return std::invoke(projection, object) == key; });
    return found == objects.end() ? nullptr : found->get();
}

} // namespace

Node* Node::childByName(std::string_view name) const {
    return findBy(children(), name, &Node::name);
}

Node* Node::childByTag(int tag) const {
    return findBy(children(), tag, &Node::tag);
}

void Node::addChild(Node* child) {
    // Keeps the z-order that the child already has.
    addChild(child, child ? child->zOrder_ : 0);
}

void Node::addChild(Node* child, int zOrder) {
    holder().adopt(child, zOrder, false);
}

void Node::addChild(Node* child, int zOrder, int tag) {
    if (child) {
        child->setTag(tag);
    }
    addChild(child, zOrder);
}

void Node::addChild(Node* child, int zOrder, std::string_view name) {
    if (child) {
        child->setName(name);
    }
    addChild(child, zOrder);
}

void Node::addProtectedChild(Node* child, int zOrder) {
    adopt(child, zOrder, true);
}

void Node::adopt(Node* child, int zOrder, bool asProtected) {
    if (!check(child && child != this && !child->parent_ && !child->running_)) {
        return;
    }
    // Keeps the child alive to the end of the call, even if a hook takes it off the list again.
    const Ref<Node> held = child;
    child->parent_ = this;
    child->protected_ = asProtected;
    child->zOrder_ = zOrder;
    // The child is listed and placed before it enters, so its hooks already see its siblings and
    // its final position.
    child->takePlaceAmongSiblings();
    child->onParentResized();
    if (running_) {
        child->onEnter();
    }
    // Entering may have taken the child elsewhere, and may have been the end of this node.
    if (child->running_ && child->phase_ == Phase::FadingIn && child->parent_->phase_ == Phase::Shown) {
        // The parent has been told already that its fade is over and will not pass it on again, so
        // a late child is told here.
        child->onEnterTransitionFinished();
    }
}

void Node::takePlaceAmongSiblings() {
    Children& list = siblings();
    // Goes behind equals: a node of z-order 1 joining 0, 1, 1, 2 lands just before the 2.
    list.emplace(std::ranges::upper_bound(list, zOrder_, {}, &Node::zOrder_), this);
}

void Node::setZOrder(int zOrder) {
    // The new value is stored in any case; without a change or a parent there is no list to
    // reorder.
    if (std::exchange(zOrder_, zOrder) == zOrder || !parent_) {
        return;
    }
    // The list may hold the last reference, and erasing would then free the node before it is put
    // back.
    const Ref<Node> held = this;
    // Nothing is erased while `removeFromParent` is running the exit hooks, and the node must not
    // return to the list then.
    if (std::erase(siblings(), this) != 0) {
        takePlaceAmongSiblings();
    }
}

void Node::removeChild(Node* child, bool cleanUp) {
    // Protected children have this node as parent, ordinary ones the holder, so either is
    // accepted.
    if (child && (child->parent_ == this || child->parent_ == &holder())) {
        child->removeFromParent(cleanUp);
    }
}

void Node::removeChildByName(std::string_view name, bool cleanUp) {
    removeChild(childByName(name), cleanUp);
}

void Node::removeAllChildren(bool cleanUp) {
    // Loops over a copy, since each removal changes the list and its hooks may change it further.
    for (Node* child : Children{children()}) {
        removeChild(child, cleanUp);
    }
}

void Node::removeFromParent(bool cleanUp) {
    if (!parent_) {
        return;
    }
    const Ref<Node> held = this;
    const Ref<Node> parent = running_ ? parent_ : nullptr;
    // Off the list before the hooks run, so that one which removes the node again finds nothing to do.
    if (std::erase(siblings(), this) == 0) {
        return;
    }
    // A node whose scene is already fading out has been told so and is not told twice.
    if (running_ && phase_ != Phase::FadingOut) {
        onExitTransitionStarted();
    }
    if (running_) {
        onExit();
    }
    // Cleared only after the exit hooks, which can therefore still reach the parent.
    parent_ = nullptr;
    if (cleanUp) {
        this->cleanUp();
    }
}

void Node::forEachChild(const std::function<void(Node&)>& action) {
    // The copy keeps each child alive and the loop valid while `action` changes the lists.
    // Children that an earlier call has removed no longer name this node as parent and are
    // skipped.
    Children all = protectedChildren_;
    all.insert(all.begin(), children_.begin(), children_.end());
    for (Node* child : all) {
        if (child->parent_ == this) {
            action(*child);
        }
    }
}

void Node::addComponent(Component* added) {
    if (check(added && !added->owner_ && (added->name().empty() || !component(added->name())))) {
        components_.emplace_back(added);
        added->owner_ = this;
        added->onAdd();
    }
}

Component* Node::component(std::string_view name) const {
    return findBy(components_, name, &Component::name);
}

void Node::removeComponent(Component* removed) {
    // Keeps the component alive through `onRemove`, during which its owner is still set.
    const Ref<Component> held = removed;
    if (std::erase(components_, removed) != 0) {
        removed->onRemove();
        removed->owner_ = nullptr;
    }
}

} // namespace stage
