#pragma once

#include "Classes/common/MultilingualText.hpp"
#include "libraries/jw-library/JWButton.hpp"

namespace vesko {

/// A button whose title is its key's text in the current language.
class MultilingualButton : public jw::detail::ButtonEx, public MultilingualText {
public:
    static MultilingualButton* create() { return stage::make<MultilingualButton>(); }

    /// Boxes the title in by the size that the button has now, so that a long translation shrinks to fit.
    void onNodeLoaded() override;

    void setText(const std::string& text) override { setTitleText(text); }
    std::string getText() const override { return titleText(); }
};

} // namespace vesko
