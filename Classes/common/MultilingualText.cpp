/*
 * Takes the key from a scene property, then checks after loading that one arrived.
 */
#include "Classes/common/MultilingualText.hpp"

#include "Classes/common/LanguageSwitcher.hpp"
#include "libraries/stage/base/Log.hpp"
#include "libraries/stage/base/Object.hpp"
#include "libraries/stage/base/Value.hpp"

namespace vesko {

void MultilingualText::onNodeLoaded() {
    stage::check(getKey() != LanguageSwitcher::NullKey);
}

bool MultilingualText::assignCustomProperty(stage::Object* target, std::string_view name, const stage::Value& value) {
    // Ten empty strings let up to ten placeholders vanish without a report of missing arguments.
    static const std::vector<std::string> emptyArguments(10);
    // Properties of other nodes can arrive here too, so the target is compared first.
    if (dynamic_cast<MultilingualText*>(target) == this && name == "multilingual_key") {
        stage::check(value.as<std::string>() != nullptr);
        setKey(value.toString(), emptyArguments);
    }
    return false;
}

} // namespace vesko
