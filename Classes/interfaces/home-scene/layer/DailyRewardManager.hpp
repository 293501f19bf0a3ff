#pragma once

namespace vesko {

/// Decides whether the daily reward's dialog opens by itself.
class DailyRewardManager {
public:
    static DailyRewardManager* getInstance();

    /// True until the dialog is first opened, and from a day after each claim.
    bool canShow() const;
    /// Opens the dialog on top, if it `canShow`.
    void tryShow() const;
};

} // namespace vesko
