/*
 * Shows a table of the player's counters, one row each with a caption and a number. The rows are
 * thrown away and rebuilt from the store on every entry to the stage, so they are never updated in
 * place. Placing them is a separate last step, since it depends on how many there are.
 */
#include "Classes/interfaces/home-scene/layer/StatisticsDialog.hpp"

#include "Classes/common/BackgroundSprite.hpp"
#include "Classes/common/SceneOpener.hpp"
#include "Classes/components/DataIds.hpp"
#include "libraries/stage/scene/Director.hpp"

namespace vesko {
namespace {

constexpr float RowHeight = 40;
constexpr float HalfRowWidth = 150;

void styleAsCell(stage::Text* text, stage::Point anchor) {
    text->setFontName("MyriadPro-BoldCond.ttf");
    text->setFontSize(20);
    text->setShadow(stage::TextShadow{.color = stage::Color::Black, .offset = {1, -1}, .blur = 0});
    text->setOutline(stage::TextOutline{.color = stage::Color::Black, .width = 1});
    text->setAnchor(anchor);
}

} // namespace

StatisticsDialog* StatisticsDialog::openNode() {
    return SceneOpener{}
        .with<BackgroundSprite>("BackgroundSprite", FitPolicy::Cover)
        .openNode<StatisticsDialog>("home-scene/layers/StatisticsDialog");
}

StatisticsDialog::StatisticsDialog() : ClosableDialog{{.screenName = "Statistics dialog", .dimsAndCentres = false}} {}

void StatisticsDialog::onEnter() {
    ClosableDialog::onEnter();
    updateStats();
}

// The exchange empties `rows_` before the loop, so the new rows start from an empty list while the
// old nodes are taken off the dialog. Without the removal, old and new text would lie on top of
// each other.
void StatisticsDialog::updateStats() {
    for (const Row& row : std::exchange(rows_, {})) {
        row.caption->removeFromParent();
        row.value->removeFromParent();
    }
    addStats<WinCountData>("statistics_dialog_wins");
    addStats<LossCountData>("statistics_dialog_losses");
    addStats<ChoppedTwoCountData>("statistics_dialog_chopped_twos");
    addStats<InstantWinCountData>("statistics_dialog_instant_wins");
    layOutRows();
}

// The binding copies the row's two pointers, so they stay good when the vector grows. The caption
// is anchored at its left edge and the value at its right, which lets `layOutRows` align both
// columns whatever the text's length.
template <class Counter>
void StatisticsDialog::addStats(std::string captionKey) {
    const auto [caption, value] = rows_.emplace_back(Row{MultilingualLabel::create(), stage::Text::create()});
    caption->setKey(std::move(captionKey));
    value->setString(std::to_string(jw::get<Counter>()));
    styleAsCell(caption, {0, 0.5f});
    styleAsCell(value, {1, 0.5f});
    addChild(caption);
    addChild(value);
}

// The block is centred on the window's middle: four rows start 3 × 40 / 2 = 60 above it and lie at
// +60, +20, -20 and -60.
void StatisticsDialog::layOutRows() {
    const stage::Point middle = stage::Director::instance().windowSize().center();
    float y = middle.y + float(rows_.size() - 1) * RowHeight / 2;
    for (const Row& row : rows_) {
        row.caption->setPosition({middle.x - HalfRowWidth, y});
        row.value->setPosition({middle.x + HalfRowWidth, y});
        y -= RowHeight;
    }
}

} // namespace vesko
