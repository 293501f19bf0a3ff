#pragma once

#include "Classes/common/HandlerBinder.hpp"
#include "Classes/common/MemberBinder.hpp"
#include "libraries/stage/reader/Binding.hpp"

namespace vesko {

/// The second base of a node that is the root of a scene file. Such a node overrides what it needs of `bindMembers`,
/// `bindHandlers` and `onNodeLoaded`; `InfoDialog` shows how.
class SceneBinding : public stage::NodeLoadedListener, public stage::MemberAssigner, public stage::SelectorResolver {
public:
    bool assignMember(stage::Object* target, std::string_view name, stage::Node* node) override;
    stage::MenuHandler resolveMenuSelector(stage::Object* target, std::string_view name) override;

protected:
    /// Lists the fields that the file fills. They borrow nodes of the root's own tree.
    virtual void bindMembers(MemberBinder& /*members*/) {}
    /// Lists the handlers that the file's buttons may name.
    virtual void bindHandlers(HandlerBinder& /*handlers*/) {}

    bool isSelf(const stage::Object* target) const { return dynamic_cast<const SceneBinding*>(target) == this; }
};

} // namespace vesko
