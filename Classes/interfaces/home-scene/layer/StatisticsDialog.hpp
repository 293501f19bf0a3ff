#pragma once

#include <string>
#include <vector>

#include "Classes/common/ClosableDialog.hpp"
#include "Classes/common/MultilingualLabel.hpp"

namespace vesko {

/// Lists the player's counters, as they stand when it comes on the stage.
class StatisticsDialog : public ClosableDialog {
public:
    static StatisticsDialog* openNode();
    static StatisticsDialog* create() { return stage::make<StatisticsDialog>(); }
    StatisticsDialog();

    /// Makes the rows anew.
    void updateStats();

    void onEnter() override;

private:
    struct Row {
        MultilingualLabel* caption;
        stage::Text* value;
    };

    template <class Counter>
    void addStats(std::string captionKey);
    void layOutRows();

    std::vector<Row> rows_;
};

} // namespace vesko
