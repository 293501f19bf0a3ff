#pragma once

#include <string>
#include <vector>

#include "Classes/common/Language.hpp"

namespace vesko {

/// The base of a localised widget: it shows its text anew whenever its key, arguments or language change.
/// It starts in the current language, with no key, and shows nothing until one of them is set.
class MultilingualDelegate {
public:
    MultilingualDelegate();
    MultilingualDelegate(const MultilingualDelegate&) = delete;
    MultilingualDelegate& operator=(const MultilingualDelegate&) = delete;
    virtual ~MultilingualDelegate();

    /// Shows the text. It must not make or destroy a localised widget.
    virtual void setText(const std::string& text) = 0;
    virtual std::string getText() const = 0;

    const std::string& getKey() const { return key_; }
    /// Replaces the arguments as well.
    void setKey(std::string key, std::vector<std::string> arguments = {});
    void setFormat(std::vector<std::string> arguments);
    void setLanguage(Language language);
    void updateText();

private:
    Language language_;
    std::string key_;
    std::vector<std::string> arguments_;
};

} // namespace vesko
