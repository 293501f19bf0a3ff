#pragma once

#include "Classes/common/MultilingualText.hpp"
#include "libraries/stage/widgets/Text.hpp"

namespace vesko {

/// A text widget that shows its key's text in the current language.
class MultilingualLabel : public stage::Text, public MultilingualText {
public:
    static MultilingualLabel* create() { return stage::make<MultilingualLabel>(); }

    void setText(const std::string& text) override { setString(text); }
    std::string getText() const override { return string(); }
};

} // namespace vesko
