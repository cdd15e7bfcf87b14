#include "app/features/simulators/sims/reaction_time/model/rt_cards.h"

#include "app/features/simulators/sims/bio_common/model/bio_text.h"

#include <algorithm>

namespace zirvel::reaction_time {

namespace {

const QString kDash = QStringLiteral("—");

bool inList(const std::vector<int>& list, int i)
{
    return std::find(list.begin(), list.end(), i) != list.end();
}

}  // namespace

QString rtDataCardTitle(const RtController& lab)
{
    if (lab.mode() == kRtQuickMode)
        return lab.quickAnalysis() ? bioSay("ХЭМЖИЛТ · ГАЖИГ УТГЫГ ДАРЖ ЗУРААСЛА") : bioSay("ХЭМЖИЛТ");
    if (lab.fairStep() == 3 && !lab.fairMeansOk())
        return bioSay("ЗАЙ, см · ГАЖИГ УТГЫГ ДАРЖ ЗУРААСЛА");
    return bioSay("ЗАЙ, см · 1-Р ↔ 2-Р НӨХЦӨЛ");
}

QString rtChartTitle(const RtController& lab)
{
    if (lab.mode() == kRtFairMode && lab.fairMeansOk())
        return bioSay("ДУНДАЖ ХУГАЦАА, с · ЗУРААС — МУЖ");
    return bioSay("ХУГАЦАА, с");
}

std::array<QString, 3> rtQuickHeader()
{
    return {QStringLiteral("№"), bioSay("Зай, см"), bioSay("Хугацаа, с")};
}

std::vector<RtQuickRow> rtQuickRows(const RtController& lab)
{
    const auto& trials = lab.quickTrials();
    const auto& strikes = lab.strikes(RtMeanOf::quick);
    // The newest row is lit while the stage shows its catch.
    const bool showing = lab.mode() == kRtQuickMode && lab.phase() == RtPhase::shown && lab.caught()
        && lab.lastTrial() && !trials.empty() && trials.size() <= std::size_t(kRtTriesPerSet);
    std::vector<RtQuickRow> rows;
    for (int i = 0; i < kRtTriesPerSet; ++i) {
        RtQuickRow row;
        row.number = QString::number(i + 1);
        row.hasTrial = std::size_t(i) < trials.size();
        if (row.hasTrial) {
            const RtTrial& t = trials[std::size_t(i)];
            row.cm = QString::number(t.cm);
            row.sec = rtSecText(rtTimeForCm(t.cm));
            row.tooFast = t.flag() == RtFlag::tooFast;
        } else {
            row.cm = row.sec = kDash;
        }
        row.struck = inList(strikes, i);
        row.tappable = lab.canStrike(RtMeanOf::quick, i);
        if (row.struck)
            row.ground = RtGround::struck;
        else if (showing && std::size_t(i) == trials.size() - 1)
            row.ground = RtGround::newest;
        else if (row.tappable)
            row.ground = RtGround::tappable;
        rows.push_back(row);
    }
    return rows;
}

std::vector<RtFairRow> rtFairRows(const RtController& lab)
{
    std::vector<RtFairRow> rows;
    for (int i = 0; i < kRtTriesPerSet; ++i) {
        RtFairRow row;
        row.number = QString::number(i + 1);
        for (int c = 0; c < 2; ++c) {
            const RtMeanOf of = c == 0 ? RtMeanOf::first : RtMeanOf::second;
            const auto& trials = lab.trials(c);
            RtFairCell& cell = row.cells[std::size_t(c)];
            cell.exists = std::size_t(i) < trials.size();
            if (cell.exists) {
                const RtTrial& t = trials[std::size_t(i)];
                cell.text = QString::number(t.cm) + (t.flag() == RtFlag::tooFast ? QStringLiteral(" !") : QString());
            } else {
                cell.text = kDash;
            }
            cell.struck = inList(lab.strikes(of), i);
            cell.tappable = lab.canStrike(of, i);
        }
        rows.push_back(row);
    }
    return rows;
}

std::array<QString, 2> rtFairMeanRow(const RtController& lab)
{
    std::array<QString, 2> out;
    for (int c = 0; c < 2; ++c) {
        const auto& check = lab.check(c == 0 ? RtMeanOf::first : RtMeanOf::second);
        if (check && check->kind == RtCheckKind::ok)
            out[std::size_t(c)] = bioSayArgs("{0} см", {rtCmText(check->mean)});
    }
    return out;
}

double rtDataRowHeight(double innerHeight, bool fair)
{
    const double rest = innerHeight - 2 * 13 - 2 * 4 - 90;
    return std::clamp(rest / (fair ? 7 : 6), 15.0, 26.0);
}

std::vector<RtTableRow> rtTableRows(std::optional<int> lastCm)
{
    std::pair<int, int> near{-1, -1};
    if (lastCm)
        near = rtTableNeighbours(*lastCm, rtDisplayTable());
    std::vector<RtTableRow> rows;
    for (const auto& [cm, sec] : rtDisplayTable()) {
        const QString secText = rtSecText(sec);
        rows.push_back({cm, bioSayArgs("{0} см — {1} с", {QString::number(cm), secText}), secText, cm <= 30,
                        cm == near.first || cm == near.second});
    }
    return rows;
}

}  // namespace zirvel::reaction_time
