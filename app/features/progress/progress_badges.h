#pragma once
// The badges of the progress page apart from their drawing: each badge's progress, which badge
// to earn next, how many columns the grid takes for a width, and the washed-out look of a locked
// picture.
#include "app/data/catalogue/rewards.h"
#include "platform/ui/paint/colour_matrix.h"

#include <optional>
#include <vector>

namespace zirvel {

struct BadgeState {
    BadgeDef def;
    bool earned = false;
    int current = 0;
    int target = 0;

    double ratio() const;
    // "3 / 5 од", "2 / 7 өдөр", "1 / 4 сэдэв" (translated), else "3 / 5".
    QString progressText() const;
};

// One state per definition, by `order`.
std::vector<BadgeState> badgeStates(std::vector<BadgeDef> defs, const QSet<QString>& unlocked,
                                    const RewardTally& tally);
// The unearned badge of known criteria with the highest ratio below 1, the first among equals;
// when all are complete the first of them; none when no such badge is left.
std::optional<std::size_t> nextBadge(const std::vector<BadgeState>& states);

struct BadgeGridLayout {
    int columns = 3;
    double titleSize = 12;
};
// Five columns, or four, while titles fit at 10.5 or more, else three; titles between 9 and 12.
BadgeGridLayout badgeGridLayout(double width, double widestWord);

// 45 % of the picture's luminance over 55 % of the locked tile colour.
platform::ui::ColourMatrix lockedPictureMatrix();

}  // namespace zirvel
