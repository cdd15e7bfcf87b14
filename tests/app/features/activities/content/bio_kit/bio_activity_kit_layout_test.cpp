#include "app/core/l10n/l10n_string.h"
#include "app/features/activities/content/bio_kit/bio_activity_kit_frame_layout.h"
#include "app/features/activities/content/bio_kit/bio_activity_kit_plan.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zirvel::biokit {
namespace {

// A label is 0.5 × font wide per character and wraps by whole layout widths; it counts every
// call, so tests can see what was measured.
struct FakeMeasure {
    int calls = 0;
    ChipMeasure fn()
    {
        return [this](const QString& label, double font, double width) {
            ++calls;
            const double natural = label.size() * font * 0.5;
            const int lines = std::max(1, int(std::ceil(natural / width)));
            return ChipTextSize{std::min(natural, width), std::min(lines, 2) * font * 1.1,
                                lines > 2};
        };
    }
};

QStringList repeated(const QString& label, int n)
{
    QStringList out;
    for (int i = 0; i < n; ++i)
        out << label;
    return out;
}

TEST(BioChipPlanTest, ShortLabelsFitOneRowAtTheFirstFont)
{
    FakeMeasure m;
    const auto plan =
        BioChipPlan::compute({"аа", "бб", "вв"}, true, m.fn(), 73, 600);  // l10n: source only
    EXPECT_FALSE(plan.overflow);
    EXPECT_EQ(plan.rows, (ChipRows{{0, 1, 2}}));
    EXPECT_EQ(plan.fontSize, 15);
    EXPECT_EQ(plan.chipInset, 16);
    EXPECT_EQ(plan.rowHeight, 52);
    EXPECT_EQ(plan.trayHeight(), 73);
    // 2 chars × 7.5 + 2 × 16 + 6.
    EXPECT_EQ(plan.widthOf("аа"), 53);  // l10n: source only
    EXPECT_EQ(plan.widthOf("unknown"), 80);
}

TEST(BioChipPlanTest, PrefersFewerRowsThenLargerFont)
{
    FakeMeasure m;
    // Ten characters: 113 wide at 15, 111 at 14.5, 100 at 14 (smaller inset). Four of them
    // fit 450 only at 14; two rows at 15 would fit the height too, but one row comes first.
    const auto plan = BioChipPlan::compute(repeated("0123456789", 4), true, m.fn(), 200, 475);
    EXPECT_FALSE(plan.overflow);
    EXPECT_EQ(plan.rows.size(), 1u);
    EXPECT_EQ(plan.fontSize, 14);
    EXPECT_EQ(plan.chipInset, 12);
    EXPECT_EQ(plan.widthOf("0123456789"), 100);

    // Six do not fit one row even at 13.5 (the lowest tried on one row), so two rows at 15.
    const auto six = BioChipPlan::compute(repeated("0123456789", 6), true, m.fn(), 200, 475);
    EXPECT_EQ(six.rows, (ChipRows{{0, 1, 2}, {3, 4, 5}}));
    EXPECT_EQ(six.fontSize, 15);
}

TEST(BioChipPlanTest, EqualLabelsAreMeasuredOnce)
{
    FakeMeasure m;
    BioChipPlan::compute(repeated("xy", 5), true, m.fn(), 73, 600);
    EXPECT_EQ(m.calls, 1);
}

TEST(BioChipPlanTest, OverflowSpreadsChipsOverTheLeastUsedRows)
{
    FakeMeasure m;
    QStringList labels;
    for (int i = 0; i < 30; ++i)
        labels << QStringLiteral("chip label %1").arg(i, 2, 10, QChar(u'0'));
    const auto plan = BioChipPlan::compute(labels, true, m.fn(), 120, 600);
    EXPECT_TRUE(plan.overflow);
    EXPECT_EQ(plan.fontSize, 12);
    EXPECT_EQ(plan.chipInset, 12);
    // (120 − 21 − 6) / 2 is the most rows of at least 40.
    ASSERT_EQ(plan.rows.size(), 2u);
    EXPECT_EQ(plan.rowHeight, 46.5);
    EXPECT_EQ(plan.rows[0].front(), 0);
    EXPECT_EQ(plan.rows[1].front(), 1);
    EXPECT_EQ(plan.rows[0].size(), 15u);
    EXPECT_EQ(BioChipPlan::heightOf(plan, plan.rows), BioChipPlan::reserveHeight(true, 120));
    EXPECT_EQ(BioChipPlan::reserveHeight(true, 120), 2 * 46.5 + 6 + 21);
    EXPECT_EQ(BioChipPlan::reserveHeight(false, 60), 39 + 21);
}

TEST(BioChipPlanTest, PlacingChipsRepacksOnlyWhenRowsAreSaved)
{
    FakeMeasure m;
    const QStringList labels = repeated("0123456789", 6);
    const auto plan = BioChipPlan::compute(labels, true, m.fn(), 200, 475);
    ASSERT_EQ(plan.rows.size(), 2u);

    // Chips 0-3 gone: the rest are one row already, the plan stays.
    auto kept = plan.place(
        labels, [](int i) { return i > 3; }, m.fn());
    EXPECT_EQ(kept.rows, (ChipRows{{4, 5}}));
    EXPECT_EQ(kept.plan.fontSize, 15);

    // Chips 1 and 4 gone: the four left fit one row at 14, mapped back to tray indices.
    auto repacked = plan.place(
        labels, [](int i) { return i != 1 && i != 4; }, m.fn());
    EXPECT_EQ(repacked.rows, (ChipRows{{0, 2, 3, 5}}));
    EXPECT_EQ(repacked.plan.fontSize, 14);

    auto none = plan.place(
        labels, [](int) { return false; }, m.fn());
    EXPECT_TRUE(none.rows.empty());
    EXPECT_EQ(BioChipPlan::heightOf(none.plan, none.rows), 52 + 21);
}

TEST(BioChipPlanTest, RealMeasuringIsCachedAcrossLayouts)
{
    const QStringList labels = {"Нар", "Ус", "Хүчилтөрөгч"};  // l10n: source only
    const auto first = BioChipPlan::compute(labels, true, chipTextMeasure(1.0), 100, 700);
    const int measured = chipMeasureCount();
    const auto second = BioChipPlan::compute(labels, true, chipTextMeasure(1.0), 100, 700);
    EXPECT_EQ(chipMeasureCount(), measured);
    EXPECT_EQ(first.rows, second.rows);
    EXPECT_GT(first.widthOf("Хүчилтөрөгч"), first.widthOf("Ус"));  // l10n: source only
}

TEST(BioChipPlanTest, AKeptPlanFollowsTheLanguage)
{
    const QStringList labels = {"Ус", "Нар"};  // l10n: source only
    const auto mongolian = BioChipPlan::compute(labels, true, chipTextMeasure(1.0), 100, 700);
    L10n::current().setTable(QStringLiteral("de"), {{QStringLiteral("Ус"),  // l10n: source only
                                                     QStringLiteral("Wasserstoffperoxid")}});
    const auto german = BioChipPlan::compute(labels, true, chipTextMeasure(1.0), 100, 700);
    L10n::current().setTable(QStringLiteral("mn"), {});
    const auto again = BioChipPlan::compute(labels, true, chipTextMeasure(1.0), 100, 700);
    EXPECT_GT(german.widthOf("Ус"), mongolian.widthOf("Ус"));  // l10n: source only
    EXPECT_EQ(again.widthOf("Ус"), mongolian.widthOf("Ус"));   // l10n: source only
}

BioFrameGeometry frame(double w, double h, QString instruction = {}, bool tray = true)
{
    return layoutBioFrame({.size = {w, h}, .instruction = instruction, .trayShown = tray});
}

TEST(BioFrameLayoutTest, ChoosesWideOnlyFrom900By560)
{
    struct Row {
        double w, h;
        bool wide;
    };
    for (const Row& r : {Row{900, 560, true}, Row{899, 560, false}, Row{900, 559, false},
                         Row{1280, 720, true}, Row{854, 480, false}}) {
        const auto g = frame(r.w, r.h);
        EXPECT_EQ(g.wide, r.wide) << r.w << "×" << r.h;
        EXPECT_EQ(g.trayHeight, r.wide ? 78 : 64);
        EXPECT_FALSE(g.plan);
    }
}

TEST(BioFrameLayoutTest, WideStageIsCentredAndCapped)
{
    // Tall and wide: 1240 wide, 560 high, the block centred between 88 and H − 24.
    const auto big = frame(1400, 1000);
    EXPECT_EQ(big.stage, QRectF(80, 88 + 117, 1240, 560));
    EXPECT_EQ(big.tray, QRectF(80, 205 + 560 + 16, 1240, 78));

    // With an instruction the header grows by 22 and the band starts lower.
    const auto told = frame(1280, 720, QStringLiteral("Шалга"));  // l10n: source only
    EXPECT_EQ(told.headerExtra, 22);
    EXPECT_EQ(told.stage.left(), 60);
    EXPECT_EQ(told.stage.width(), 1160);
    EXPECT_EQ(told.stage.height(), 720 - 100 - 22 - 94 - 40);
    EXPECT_EQ(told.stage.top(), 22 + 88 + 14);
    EXPECT_EQ(told.tray.left(), 92);
    EXPECT_EQ(told.header, QRectF(80, 22, 1120, 56 + 22));

    // A blank instruction counts as none.
    EXPECT_EQ(frame(1280, 720, QStringLiteral("   ")).headerExtra, 0);
}

TEST(BioFrameLayoutTest, LowTrayMovesClearOfTheDoneSticker)
{
    const auto g = frame(1000, 600);
    EXPECT_EQ(g.stage, QRectF(60, 102, 880, 366));
    // The tray's bottom (562) is below H − 86, so it starts at 92 and keeps the right edge.
    EXPECT_EQ(g.tray, QRectF(92, 484, 848, 78));
    EXPECT_EQ(g.review, QRectF(60, 102, 880, 562 - 102));

    // Without a tray the review covers the stage alone.
    const auto bare = frame(1000, 600, {}, false);
    EXPECT_TRUE(bare.tray.isEmpty());
    EXPECT_EQ(bare.review, bare.stage);
}

TEST(BioFrameLayoutTest, CompactTraySpansTheBottom)
{
    const auto g = frame(899, 560, QStringLiteral("Шалга"));  // l10n: source only
    EXPECT_EQ(g.headerExtra, 16);
    EXPECT_EQ(g.tray, QRectF(84, 560 - 14 - 64, 899 - 20 - 84, 64));
    EXPECT_EQ(g.stage, QRectF(84, 16 + 62, 795, 560 - 14 - 64 - 10 - 78));
    EXPECT_EQ(g.header.top(), 8);
    EXPECT_EQ(g.doneBottom, 14);

    const auto bare = frame(854, 480, {}, false);
    EXPECT_EQ(bare.stage.bottom(), 480 - 14);
}

TEST(BioFrameLayoutTest, ChipsSizeTheTray)
{
    FakeMeasure m;
    BioFrameInput in{.size = {1280, 720}, .trayShown = true, .measure = m.fn()};
    in.trayChips = {"аа", "бб"};  // l10n: source only
    auto one = layoutBioFrame(in);
    ASSERT_TRUE(one.plan);
    EXPECT_EQ(one.plan->trayHeight(), 73);
    EXPECT_EQ(one.trayHeight, 78);  // never below the base

    in.trayChips = repeated("0123456789 0123456789", 14);
    auto many = layoutBioFrame(in);
    ASSERT_TRUE(many.plan);
    EXPECT_GT(many.trayHeight, 78);
    EXPECT_EQ(many.trayHeight, many.plan->trayHeight());

    // Every chip placed: one row's height, at least the base.
    in.chipVisible = [](int) { return false; };
    EXPECT_EQ(layoutBioFrame(in).trayHeight, 78);
}

}  // namespace
}  // namespace zirvel::biokit
