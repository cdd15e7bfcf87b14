#include "app/features/progress/progress_badges.h"

#include "app/core/l10n/l10n_count.h"
#include "app/core/l10n/l10n_string.h"

#include <algorithm>

namespace zirvel {

double BadgeState::ratio() const
{
    if (target < 1)
        return 0;
    return std::clamp(double(current) / target, 0.0, 1.0);
}

QString BadgeState::progressText() const
{
    const QString shown = QString::number(std::min(current, target));
    const QString of = QString::number(target);
    switch (def.criteria) {
    case BadgeCriteria::firstStar:
    case BadgeCriteria::starsMilestone:
        return zirvel::trCount(QStringLiteral("{0} / {1} од"), target, {shown, of});
    case BadgeCriteria::streakMilestone:
        return zirvel::trCount(QStringLiteral("{0} / {1} өдөр"), target, {shown, of});
    case BadgeCriteria::topicsMilestone:
    case BadgeCriteria::allTopics:
        return zirvel::trCount(QStringLiteral("{0} / {1} сэдэв"), target, {shown, of});
    case BadgeCriteria::activityMilestone:
    case BadgeCriteria::unknown:
        break;
    }
    return shown + QStringLiteral(" / ") + of;
}

std::vector<BadgeState> badgeStates(std::vector<BadgeDef> defs, const QSet<QString>& unlocked,
                                    const RewardTally& tally)
{
    std::stable_sort(defs.begin(), defs.end(),
                     [](const BadgeDef& a, const BadgeDef& b) { return a.order < b.order; });
    std::vector<BadgeState> out;
    out.reserve(defs.size());
    for (BadgeDef& def : defs) {
        const auto [current, target] = def.progressFor(tally);
        const bool earned = unlocked.contains(def.slug);
        out.push_back({std::move(def), earned, current, target});
    }
    return out;
}

std::optional<std::size_t> nextBadge(const std::vector<BadgeState>& states)
{
    std::optional<std::size_t> choice;
    for (std::size_t i = 0; i < states.size(); ++i) {
        const BadgeState& s = states[i];
        if (s.earned || s.def.criteria == BadgeCriteria::unknown)
            continue;
        if (!choice) {
            choice = i;
            continue;
        }
        const double mine = s.ratio();
        const double chosen = states[*choice].ratio();
        if (chosen >= 1 && mine < 1)
            choice = i;
        else if ((chosen < 1) != (mine < 1))
            continue;
        else if (mine > chosen)
            choice = i;
    }
    return choice;
}

BadgeGridLayout badgeGridLayout(double width, double widestWord)
{
    const double w = std::max(1.0, widestWord);
    const auto sizeFor = [&](int n) {
        return std::min(12.0, ((width - (n - 1) * 8) / n - 8) * 12 / w);
    };
    int columns = 3;
    for (int n : {5, 4}) {
        if (sizeFor(n) >= 10.5) {
            columns = n;
            break;
        }
    }
    return {columns, std::clamp(sizeFor(columns), 9.0, 12.0)};
}

platform::ui::ColourMatrix lockedPictureMatrix()
{
    // Rec. 709 luminance weights, kept at 45 %; the rest is the tile colour 0xF7F1E8.
    const double r = 0.45 * 0.2126, g = 0.45 * 0.7152, b = 0.45 * 0.0722;
    const double tile[3] = {0xF7 * 0.55, 0xF1 * 0.55, 0xE8 * 0.55};
    platform::ui::ColourMatrix m;
    m.m = {r, g, b, 0, tile[0],  //
           r, g, b, 0, tile[1],  //
           r, g, b, 0, tile[2],  //
           0, 0, 0, 1, 0};
    return m;
}

}  // namespace zirvel
