#pragma once

#include "Classes/common/MultilingualDelegate.hpp"
#include "libraries/stage/reader/Binding.hpp"

namespace vesko {

/// The base of a localised widget that takes its key from the scene file: `multilingual_key="info_dialog_ok"`.
/// The text's placeholders are empty until `setFormat` fills them.
class MultilingualText : public MultilingualDelegate, public stage::NodeLoadedListener, public stage::MemberAssigner {
public:
    /// Reports a widget to which the file gave no key.
    void onNodeLoaded() override;
    /// Never consumes the property, so the root of the file sees it too.
    bool assignCustomProperty(stage::Object* target, std::string_view name, const stage::Value& value) override;
};

} // namespace vesko
