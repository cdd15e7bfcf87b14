#include "app/features/progress/progress_badges.h"

#include <gtest/gtest.h>

namespace {

using namespace zirvel;

BadgeState state(const char* slug, int current, int target, bool earned = false,
                 BadgeCriteria criteria = BadgeCriteria::starsMilestone)
{
    BadgeState s;
    s.def.slug = QString::fromLatin1(slug);
    s.def.criteria = criteria;
    s.current = current;
    s.target = target;
    s.earned = earned;
    return s;
}

TEST(ProgressBadges, TheNextBadgeIsTheClosestUnfinishedOneFirstAmongEquals)
{
    struct Row {
        const char* name;
        std::vector<BadgeState> states;
        std::optional<std::size_t> next;
    };
    const Row rows[] = {
        {"highest ratio below one, the earlier of equals",
         {state("a", 1, 2), state("b", 4, 5), state("c", 8, 10)},
         1},
        {"earned and unknown criteria are passed over",
         {state("a", 9, 10, true), state("b", 0, 0, false, BadgeCriteria::unknown),
          state("c", 1, 5)},
         2},
        {"a complete one gives way to one still below its target",
         {state("a", 5, 5), state("b", 1, 5)},
         1},
        {"all complete: the first", {state("a", 5, 5), state("b", 7, 7)}, 0},
        {"no target counts as nothing done", {state("a", 0, 0)}, 0},
        {"only earned or unknown left",
         {state("a", 1, 1, true), state("b", 0, 0, false, BadgeCriteria::unknown)},
         std::nullopt},
    };
    for (const Row& r : rows)
        EXPECT_EQ(nextBadge(r.states), r.next) << r.name;
}

TEST(ProgressBadges, TheGridTakesFiveFourOrThreeColumnsByTheTitleSizeThatFits)
{
    struct Row {
        double width, widestWord;
        int columns;
        double size;
    };
    const Row rows[] = {
        {600, 40, 5, 12},                                  // capped at 12
        {600, 150, 4, 10.88},                              // s(5) = 8.45
        {600, 200, 3, ((600.0 - 16) / 3 - 8) * 12 / 200},  // s(4) = 8.16
        {600, 400, 3, 9},                                  // never below 9
    };
    for (const Row& r : rows) {
        const BadgeGridLayout layout = badgeGridLayout(r.width, r.widestWord);
        EXPECT_EQ(layout.columns, r.columns) << r.widestWord;
        EXPECT_NEAR(layout.titleSize, r.size, 1e-9) << r.widestWord;
    }
}

TEST(ProgressBadges, ALockedPictureIsItsLuminanceWashedIntoTheTileColour)
{
    const auto m = lockedPictureMatrix();
    // The weights and offsets as published for the locked look.
    const double expected[] = {0.0957, 0.3218, 0.0325, 0, 135.85};
    for (int row = 0; row < 3; ++row)
        for (int i = 0; i < 4; ++i)
            EXPECT_NEAR(m.m[std::size_t(row * 5 + i)], expected[i], 5e-5) << row << "," << i;
    EXPECT_NEAR(m.m[9], 132.55, 1e-9);
    EXPECT_NEAR(m.m[14], 127.6, 1e-9);
    // The same from what they stand for: 45 % of the BT.709 luminance weights, over 55 % of the
    // tile colour 0xF7F1E8, with alpha passed through untouched.
    const double weights[] = {0.2126, 0.7152, 0.0722};
    const QColor tile = QColor::fromRgb(0xF7F1E8);
    const int channels[] = {tile.red(), tile.green(), tile.blue()};
    for (int row = 0; row < 4; ++row)
        for (int i = 0; i < 5; ++i) {
            double want = 0;
            if (row < 3 && i < 3)
                want = 0.45 * weights[i];
            else if (row < 3 && i == 4)
                want = 0.55 * channels[row];
            else if (row == 3 && i == 3)
                want = 1;
            EXPECT_DOUBLE_EQ(m.m[std::size_t(row * 5 + i)], want) << row << "," << i;
        }
    // Black becomes the tile colour at 55 %; alpha is kept.
    EXPECT_EQ(m.apply(qRgba(0, 0, 0, 200)), qRgba(136, 133, 128, 200));
    EXPECT_EQ(m.apply(qRgb(255, 255, 255)), qRgb(251, 247, 242));
}

}  // namespace
