#include "app/features/simulators/sims/microscope/model/ms_drawing.h"

#include "app/core/l10n/l10n_string.h"
#include "app/features/simulators/sims/microscope/model/ms_text.h"

#include <gtest/gtest.h>

namespace zirvel::microscope {
namespace {

QString u(const char* s)
{
    return QString::fromUtf8(s);
}

TEST(MsDrawing, ZoomStepsAndPictureKeys)
{
    EXPECT_EQ(msZoomStep(0.1667), -37);
    EXPECT_EQ(msZoomStep(0.17), -36);
    EXPECT_EQ(msZoomStep(1), 0);
    EXPECT_EQ(msZoomStep(1.05), 1);
    // A field circle 300 px across under ×10.
    EXPECT_EQ(msPictureKey(MsSlide::pond, MsStain::none, msZoomStep(300 / 1800.0)), QStringLiteral("2-0--37"));
    EXPECT_EQ(msPictureKey(MsSlide::letter, MsStain::methylene, 12), QStringLiteral("4-2-12"));
    EXPECT_NEAR(msStepScale(msZoomStep(0.1667)) / 0.1667, 1, 0.025);
}

TEST(MsDrawing, PaletteMixesFromTheBase)
{
    const MsLook iodine = msLook(MsSlide::onion, MsStain::iodine);
    EXPECT_EQ(iodine.base.rgba(), 0xFFF2D38E);
    EXPECT_EQ(iodine.wall.rgba(), 0xFF7A4E1C);
    EXPECT_EQ(iodine.nucleus.rgba(), 0xFF8A5214);
    const MsLook plain = msLook(MsSlide::cheek, MsStain::none);
    EXPECT_EQ(plain.wallMix, 0.3);
    // 30 % of the way from F6EEEA to AA958C.
    EXPECT_EQ(plain.wall.rgba(), qRgba(0xDF, 0xD3, 0xCE, 0xFF));
    for (MsStain s : {MsStain::none, MsStain::iodine, MsStain::methylene}) {
        const MsLook letter = msLook(MsSlide::letter, s);
        EXPECT_EQ(letter.base.rgba(), 0xFFF6F1E4);
        EXPECT_EQ(letter.wall.rgba(), 0xFF2B2A33);
        EXPECT_EQ(letter.nucleusMix, 0);
    }
}

TEST(MsDrawing, WidthsKeepTheirPixelFloor)
{
    EXPECT_EQ(msMinWidth(8, 2, 0.064), 2 / 0.064);
    EXPECT_EQ(msMinWidth(8, 2, 1.0), 8);
}

TEST(MsDrawing, GapPixelsAndLabel)
{
    L10n::current().setTable(QStringLiteral("mn"), {});
    EXPECT_DOUBLE_EQ(msGapPx(0, 100), 1.5);
    EXPECT_DOUBLE_EQ(msGapPx(-300, 100), 1.5);
    EXPECT_NEAR(msGapPx(20000, 100), 100, 1e-9);
    EXPECT_GT(msGapPx(40000, 100), 100);
    // The last half millimetre takes a fair share of the drawing.
    EXPECT_GT(msGapPx(600, 100), 30);

    struct Row {
        double gap;
        const char* mn;
        const char* en;
    };
    const Row rows[] = {{17000, "17 мм", "17 mm"},   {7000, "7,0 мм", "7.0 mm"}, {600, "0,60 мм", "0.60 mm"},
                        {-25, "0,00 мм", "0.00 mm"}, {9995, "10,0 мм", "10.0 mm"}};
    for (const Row& r : rows)
        EXPECT_EQ(msGapLabel(r.gap), u(r.mn)) << r.gap;
    L10n::current().setTable(QStringLiteral("en"), {{u("{0} мм"), QStringLiteral("{0} mm")}});
    for (const Row& r : rows)
        EXPECT_EQ(msGapLabel(r.gap), u(r.en)) << r.gap;
    EXPECT_EQ(msFieldLabel(MsObjective::x40), QStringLiteral("0.45 mm"));
    L10n::current().setTable(QStringLiteral("mn"), {});
    EXPECT_EQ(msFieldLabel(MsObjective::x40), u("0,45 мм"));
    EXPECT_EQ(msFieldLabel(MsObjective::x4), u("4,5 мм"));
    EXPECT_EQ(msFieldLabel(MsObjective::x10), u("1,8 мм"));
}

TEST(MsDrawing, WheelRibsScrollWithTheTurn)
{
    EXPECT_DOUBLE_EQ(msWheelRibs(0, 7, 100).front().y, -7);
    EXPECT_DOUBLE_EQ(msWheelRibs(3, 7, 100).front().y, -3);
    EXPECT_DOUBLE_EQ(msWheelRibs(-3, 7, 100).front().y, -4);
    EXPECT_DOUBLE_EQ(msWheelRibs(7003, 7, 100).front().y, -3);
    // Turning by one gap looks the same; the ribs cover the wheel past both ends.
    const auto a = msWheelRibs(1.5, 4.5, 80);
    const auto b = msWheelRibs(6, 4.5, 80);
    ASSERT_EQ(a.size(), b.size());
    EXPECT_NEAR(a[3].y, b[3].y, 1e-9);
    EXPECT_LT(a.front().y, 0);
    EXPECT_GE(a.back().y + 4.5, 80);
    // Thickest in the middle.
    double mid = 0, edge = 1e9;
    for (const MsRib& r : a) {
        if (std::abs(r.y - 40) < 3)
            mid = std::max(mid, r.thickness);
        edge = std::min(edge, r.thickness);
    }
    EXPECT_GT(mid, edge);
    EXPECT_TRUE(msWheelRibs(0, 0, 80).empty());
}

TEST(MsDrawing, TheLetterHasAStemAndAnOpenBowl)
{
    const QPainterPath& letter = msLetterPath();
    EXPECT_TRUE(letter.contains(QPointF(-600, 1000)));  // the stem's foot
    EXPECT_TRUE(letter.contains(QPointF(-600, -700)));  // the stem's top
    EXPECT_TRUE(letter.contains(QPointF(450, -80)));    // the bowl's right side
    EXPECT_TRUE(letter.contains(QPointF(-160, -600)));  // the bowl's top
    EXPECT_FALSE(letter.contains(QPointF(-120, -80)));  // inside the bowl
    EXPECT_FALSE(letter.contains(QPointF(0, 1000)));    // right of the stem's foot
    EXPECT_FALSE(letter.contains(QPointF(-740, -80)));  // the bowl does not reach left of the stem
    EXPECT_EQ(&letter, &msLetterPath());
}

}  // namespace
}  // namespace zirvel::microscope
