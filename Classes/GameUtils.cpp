#include "Classes/GameUtils.hpp"

#include <array>

#include "Classes/common/LanguageSwitcher.hpp"

namespace vesko::GameUtils {
namespace {

template <class T, std::size_t Size>
T entryOr(const T (&table)[Size], int position, T otherwise) {
    return position >= 0 && std::cmp_less(position, Size) ? table[position] : otherwise;
}

} // namespace

stage::Color getColorVipText(int level) {
    static constexpr stage::Color Colors[] = {
        {255, 157, 0},   {213, 217, 217}, {255, 248, 0},   {255, 120, 219}, {0, 255, 143},   {241, 47, 88},
        {210, 210, 255}, {238, 255, 255}, {255, 242, 190}, {20, 20, 20},    {251, 226, 225}, {0, 223, 255},
        {157, 255, 0},   {141, 95, 251},  {253, 229, 79},  {255, 255, 255},
    };
    return entryOr(Colors, level, stage::Color::White);
}

std::string getNameVipText(int level) {
    struct Name {
        const char* english = "";
        const char* vietnamese = "";
    };
    static constexpr Name Names[] = {
        {"BRONZE", "ĐỒNG"},          {"SILVER", "BẠC"},     {"GOLD", "VÀNG"},          {"AMETHYST", "THẠCH ANH TÍM"},
        {"EMERALD", "NGỌC LỤC BẢO"}, {"RUBY", "HỒNG NGỌC"}, {"SAPPHIRE", "NGỌC BÍCH"}, {"DIAMOND", "KIM CƯƠNG"},
        {"PLATINUM", "BẠCH KIM"},    {"TITANIUM", "TITAN"},
    };
    const Name name = entryOr(Names, level, {});
    return LanguageSwitcher::getInstance()->getCurrentLanguage() == Language::English ? name.english : name.vietnamese;
}

std::pair<int, int> getVipInfo(int level) {
    static constexpr std::array FirstLevels{0, 3, 7, 12, 17, 22, 27, 32, 37, 42, 47};
    constexpr int LastTier = FirstLevels.size() - 1;
    for (int tier = 0; tier < LastTier; ++tier) {
        if (FirstLevels[tier] <= level && level < FirstLevels[tier + 1]) {
            return {tier, level - FirstLevels[tier]};
        }
    }
    return {LastTier, 0};
}

std::string getSpriteRankFileName(int rank) {
    return entryOr({"ToiNhat.png", "ToiNhi.png", "ToiBa.png"}, rank, "ToiBon.png");
}

int getStarsFromRank(int rank) {
    return entryOr({2, 1, 0, -1}, rank, 0);
}

} // namespace vesko::GameUtils
