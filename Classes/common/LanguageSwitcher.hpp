#pragma once

#include <map>
#include <string>
#include <unordered_set>
#include <vector>

#include "Classes/common/Language.hpp"

namespace vesko {

class MultilingualDelegate;

/// Holds the texts of both languages, and keeps every localised widget in the current one.
class LanguageSwitcher {
public:
    /// The key of a widget that has not been given one. It reads "null".
    static const std::string NullKey;

    static LanguageSwitcher* getInstance();

    void initialize() { loadDictionary(); }
    /// Loads both languages.
    void loadDictionary();
    /// Adds the texts of "configs/<name>.lproj/strings.plist", in place of earlier ones of the same keys.
    void loadDictionary(Language language, const std::string& name);
    /// Forgets the texts, as the end of the program does.
    void reset() { dictionary_.clear(); }

    Language getCurrentLanguage() const;
    /// Stores the choice, then has every widget show its text anew.
    void changeLanguage(Language language);

    /// The text as the dictionary has it. A missing one is reported and reads "{null}".
    std::string getText(Language language, const std::string& key) const;
    /// The text with the next argument in place of each lone "%", and "%" in place of each "%%".
    std::string getText(Language language, const std::string& key, const std::vector<std::string>& arguments) const;

    void addDelegate(MultilingualDelegate* delegate) { delegates_.insert(delegate); }
    void removeDelegate(MultilingualDelegate* delegate) { delegates_.erase(delegate); }

private:
    LanguageSwitcher() = default;

    std::map<std::string, std::map<Language, std::string>> dictionary_;
    std::unordered_set<MultilingualDelegate*> delegates_;
};

} // namespace vesko
