/*
 * Registers each widget for language changes from construction to destruction, and passes every
 * change of key, arguments or language through updateText.
 */
#include "Classes/common/MultilingualDelegate.hpp"

#include "Classes/common/LanguageSwitcher.hpp"

namespace vesko {

MultilingualDelegate::MultilingualDelegate()
    : language_{LanguageSwitcher::getInstance()->getCurrentLanguage()}, key_{LanguageSwitcher::NullKey} {
    // No text is set here, as setText is still pure virtual during this constructor.
    LanguageSwitcher::getInstance()->addDelegate(this);
}

MultilingualDelegate::~MultilingualDelegate() {
    // Without this, the next change of language would call a destroyed widget.
    LanguageSwitcher::getInstance()->removeDelegate(this);
}

void MultilingualDelegate::setKey(std::string key, std::vector<std::string> arguments) {
    key_ = std::move(key);
    setFormat(std::move(arguments));
}

void MultilingualDelegate::setFormat(std::vector<std::string> arguments) {
    arguments_ = std::move(arguments);
    updateText();
}

void MultilingualDelegate::setLanguage(Language language) {
    language_ = language;
    updateText();
}

void MultilingualDelegate::updateText() {
    setText(LanguageSwitcher::getInstance()->getText(language_, key_, arguments_));
}

} // namespace vesko
