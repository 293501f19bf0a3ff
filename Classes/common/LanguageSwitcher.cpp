/*
 * Keeps the texts by key and then by language, beside a set of the living widgets that is walked
 * when the language changes. The current language itself is kept in LanguageData, not here.
 * Dictionaries have to be loaded before a widget asks for its text, or it reads "{null}".
 */
#include "Classes/common/LanguageSwitcher.hpp"

#include "Classes/common/MultilingualDelegate.hpp"
#include "Classes/components/DataIds.hpp"
#include "libraries/stage/base/Log.hpp"
#include "libraries/stage/files/PropertyList.hpp"

namespace vesko {

const std::string LanguageSwitcher::NullKey = "_______this_is_a_null_key___";

LanguageSwitcher* LanguageSwitcher::getInstance() {
    // Never destroyed: a widget inside a static object may unregister at any point of the exit.
    static auto* instance = new LanguageSwitcher;
    return instance;
}

void LanguageSwitcher::loadDictionary() {
    loadDictionary(Language::English, "en");
    loadDictionary(Language::Vietnamese, "vi");
}

void LanguageSwitcher::loadDictionary(Language language, const std::string& name) {
    // A list that cannot be read adds nothing and leaves earlier texts in place.
    if (const auto texts = stage::readPropertyList("configs/" + name + ".lproj/strings.plist")) {
        for (const auto& [key, text] : *texts) {
            dictionary_[key][language] = text.toString();
        }
    }
}

Language LanguageSwitcher::getCurrentLanguage() const {
    return jw::get<LanguageData>();
}

void LanguageSwitcher::changeLanguage(Language language) {
    jw::set<LanguageData>(language);
    // The loop runs over the live set, so a widget that registered or left during its update could
    // invalidate the iterator.
    for (auto* delegate : delegates_) {
        delegate->setLanguage(language);
    }
}

std::string LanguageSwitcher::getText(Language language, const std::string& key) const {
    if (key == NullKey) {
        return "null";
    }
    const auto texts = dictionary_.find(key);
    if (!stage::check(texts != dictionary_.end() && texts->second.contains(language))) {
        return "{null}";
    }
    return texts->second.at(language);
}

std::string LanguageSwitcher::getText(Language language, const std::string& key,
                                      const std::vector<std::string>& arguments) const {
    // With the argument "5", "Win % at 50%%" becomes "Win 5 at 50%". A "%" at the very end counts
    // as a lone one, because indexing at size() yields a null character. A placeholder without an
    // argument is reported and dropped; surplus arguments are ignored.
    const std::string pattern = getText(language, key);
    std::string text;
    auto argument = arguments.begin();
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] != '%') {
            text += pattern[i];
        } else if (pattern[i + 1] == '%') {
            text += pattern[++i];
        } else if (stage::check(argument != arguments.end())) {
            text += *argument++;
        }
    }
    return text;
}

} // namespace vesko
