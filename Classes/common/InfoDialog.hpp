#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "Classes/common/ClosableDialog.hpp"

namespace jw::detail {
class ButtonEx;
}

namespace vesko {

class MultilingualDelegate;
class MultilingualLabel;

/// The message box: a localised message and up to two buttons.
///
///     InfoDialog::openNode()->setContent("info_dialog_no_ads")->addButton("info_dialog_ok", {})->show(TopLevel);
class InfoDialog : public ClosableDialog {
public:
    using Action = std::function<void()>;

    static InfoDialog* openNode();
    static InfoDialog* create() { return stage::make<InfoDialog>(); }

    /// Shows a message with an OK button.
    static void showNotice(std::string key, std::vector<std::string> arguments = {}, std::size_t level = TopLevel);

    InfoDialog* setContent(std::string key, std::vector<std::string> arguments = {});

    /// Adds the left button, then the right one; a third throws `std::out_of_range`. An empty action closes the dialog.
    /// Any other leaves it open, unless it calls `hide`.
    InfoDialog* addButton(std::string key, Action action);

    void onButtonPressed(unsigned index);

private:
    bool init() override;
    void bindMembers(MemberBinder& members) override;
    void bindHandlers(HandlerBinder& handlers) override;
    void layOutButtons();

    jw::detail::ButtonEx* leftButton_ = nullptr;
    jw::detail::ButtonEx* rightButton_ = nullptr;
    std::array<MultilingualLabel*, 2> buttonLabels_{};
    MultilingualDelegate* descriptionLabel_ = nullptr;

    unsigned buttonCount_ = 0;
    std::array<Action, 2> actions_;
};

} // namespace vesko
