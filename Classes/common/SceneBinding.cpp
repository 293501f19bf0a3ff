/*
 * Answers the scene reader's lookups by name through a short-lived binder, which the subclass's
 * hook fills with its fields or handlers.
 */
#include "Classes/common/SceneBinding.hpp"

namespace vesko {

bool SceneBinding::assignMember(stage::Object* target, std::string_view name, stage::Node* node) {
    MemberBinder members{name, node};
    // Another target skips the hook, so its names are not matched against this root's fields.
    if (isSelf(target)) {
        bindMembers(members);
    }
    return members.taken();
}

stage::MenuHandler SceneBinding::resolveMenuSelector(stage::Object* target, std::string_view name) {
    HandlerBinder handlers{target, name};
    if (isSelf(target)) {
        bindHandlers(handlers);
    }
    return handlers.handler();
}

} // namespace vesko
