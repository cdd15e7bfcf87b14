#include "app/features/simulators/sims/skeleton_muscle/view/sm_body_painter.h"
#include "app/features/simulators/sims/skeleton_muscle/view/sm_bone_steps.h"
#include "app/features/simulators/sims/skeleton_muscle/view/sm_joint_painter.h"

#include "platform/ui/paint/cache_registry.h"
#include "platform/ui/engine.h"
#include "platform/ui/paint/recording_device.h"
#include "support/ui/image_difference.h"

#include <QPainter>
#include <gtest/gtest.h>

#include <algorithm>

namespace zirvel::sm {
namespace {

using platform::ui::PaintRecord;
using platform::ui::RecordingDevice;

const QSize kStage(600, 400);

template <typename P>
std::vector<PaintRecord> draw(const P& painter, QSize size = kStage)
{
    RecordingDevice device(size);
    {
        QPainter p(&device);
        painter.paint(p, QSizeF(size));
    }
    return device.records();
}

bool near(QColor c, QRgb want, int alphaSlack = 3)
{
    const QColor w = QColor::fromRgba(want);
    return c.red() == w.red() && c.green() == w.green() && c.blue() == w.blue() && std::abs(c.alpha() - w.alpha()) <= alphaSlack;
}

int countStrokes(const std::vector<PaintRecord>& records, QRgb colour, double width)
{
    return int(std::count_if(records.begin(), records.end(), [&](const PaintRecord& r) {
        const bool shape = r.kind != PaintRecord::Kind::PictureBegin && r.kind != PaintRecord::Kind::PictureEnd;
        return shape && r.stroked() && near(r.strokeColor(), colour) && std::abs(r.pen.widthF() - width) < 1e-6;
    }));
}

// The handle: the white disc of radius 9 with its dark ring.
std::optional<QPointF> handleIn(const std::vector<PaintRecord>& records)
{
    for (const PaintRecord& r : records)
        if (r.kind == PaintRecord::Kind::Ellipse && std::abs(r.rect.width() - 18) < 1e-6 && r.filled()
            && r.fillColor() == QColor(Qt::white))
            return r.transform.map(r.rect.center());
    return std::nullopt;
}

TEST(SmJointPainter, AHingeAtRestShowsItsRangeFromStraightDownTo145)
{
    const SmJointLayout l = SmJointLayout::of(QSizeF(kStage));
    EXPECT_NEAR(SmJointPainter::unit(l), 1.2567, 1e-4);
    const SmJointPainter side(SmJoint::hinge, SmView::side, 0, 0, 0, std::nullopt);
    EXPECT_NEAR(side.lowerLength(l), 116, 1e-9);
    const auto records = draw(side);
    const auto handle = handleIn(records);
    ASSERT_TRUE(handle.has_value());
    EXPECT_NEAR(handle->x(), 300, 1e-6);
    EXPECT_NEAR(handle->y(), 188 + 0.96 * 144, 1e-6);
    // The faint wedge reaches from straight below the pivot round to 145°.
    const auto wedge = std::find_if(records.begin(), records.end(),
                                    [](const PaintRecord& r) { return r.filled() && near(r.fillColor(), bio::bkA(kSmGreen, 0.1)); });
    ASSERT_NE(wedge, records.end());
    const double R = 0.78 * 144;
    EXPECT_TRUE(wedge->path.contains(QPointF(300.5, 188 + R - 2))) << "straight down";
    const QPointF at145(300 + (R - 2) * std::sin(144 * M_PI / 180), 188 + (R - 2) * std::cos(144 * M_PI / 180));
    EXPECT_TRUE(wedge->path.contains(at145));
    EXPECT_FALSE(wedge->path.contains(QPointF(300 - 20, 188 + 20))) << "no bending backwards";
    EXPECT_EQ(countStrokes(records, kSmRed, 4.5), 0);

    // From the front the hinge has no sideways move: two red marks instead, the handle below.
    const auto front = draw(SmJointPainter(SmJoint::hinge, SmView::front, 0, 0, 0, std::nullopt));
    EXPECT_EQ(countStrokes(front, kSmRed, 4.5), 2);
    EXPECT_NEAR(handleIn(front)->x(), 300, 1e-6);
}

TEST(SmJointPainter, ABoneLeaningOutOfTheViewLooksShorter)
{
    const SmJointLayout l = SmJointLayout::of(QSizeF(kStage));
    struct Case {
        SmJoint type;
        SmView view;
        double flex, side;
        double length;
    };
    const double s = SmJointPainter::unit(l);
    const Case cases[] = {
        {SmJoint::ball, SmView::side, 0, 60, std::max(54.0, 0.46 * 144 / s + 6)},
        {SmJoint::ball, SmView::side, 0, 80, std::max(54.0, 0.36 * 144 / s + 6)},  // c stays 0.4
        {SmJoint::ball, SmView::front, 85, 0, 54},
        {SmJoint::hinge, SmView::front, 145, 0, 74},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(SmJointPainter(c.type, c.view, c.flex, c.side, 0, std::nullopt).lowerLength(l), c.length, 1e-9)
            << int(c.type) << " " << c.flex << " " << c.side;
    EXPECT_NEAR(SmJointPainter(SmJoint::ball, SmView::side, 0, 60, 0, std::nullopt).lowerLength(l), 58.7, 0.05);
}

TEST(SmJointPainter, AStopShowsAsAGhostPastTheLimit)
{
    struct Case {
        SmJoint type;
        SmView view;
        std::optional<SmStop> stop;
        std::optional<double> ghost;
    };
    const Case cases[] = {
        {SmJoint::hinge, SmView::side, SmStop{SmMove::flex, false, 1}, 167},
        {SmJoint::hinge, SmView::side, SmStop{SmMove::flex, false, -1}, -22},
        {SmJoint::hinge, SmView::front, SmStop{SmMove::side, true, 1}, 22},
        {SmJoint::hinge, SmView::front, SmStop{SmMove::side, true, -1}, -22},
        {SmJoint::hinge, SmView::side, SmStop{SmMove::side, true, 1}, std::nullopt},  // not the move on view
        {SmJoint::gliding, SmView::side, SmStop{SmMove::flex, false, 1}, std::nullopt},
        {SmJoint::suture, SmView::side, SmStop{SmMove::flex, true, 1}, std::nullopt},
        {SmJoint::hinge, SmView::side, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        const SmJointPainter painter(c.type, c.view, 0, 0, 0, c.stop);
        EXPECT_EQ(painter.ghostAngle(), c.ghost) << int(c.type);
        const auto records = draw(painter);
        EXPECT_EQ(countStrokes(records, kSmRed, 2) > 0, c.ghost.has_value()) << int(c.type);
    }
}

TEST(SmJointPainter, TheTwistShowsAsAnArcFromFourDegreesAndTheSlideMovesTheBone)
{
    for (const auto& [twist, arcs] : {std::pair{2.0, 0}, std::pair{4.0, 1}, std::pair{-40.0, 1}})
        EXPECT_EQ(countStrokes(draw(SmJointPainter(SmJoint::pivot, SmView::side, 0, 0, twist, std::nullopt)), kSmGreen, 2.6), arcs)
            << twist;
    const SmJointPainter glide(SmJoint::gliding, SmView::side, 8, 0, 0, std::nullopt);
    const auto records = draw(glide);
    EXPECT_NEAR(handleIn(records)->x(), 300 + 0.14 * 144, 1e-6);
    EXPECT_NEAR(handleIn(records)->y(), 188 + 0.3 * 144, 1e-6);
    EXPECT_EQ(countStrokes(records, kSmRed, 4.5), 0) << "no marks for a sliding joint";
    EXPECT_FALSE(handleIn(draw(SmJointPainter(SmJoint::suture, SmView::front, 0, 0, 0, std::nullopt))).has_value());
    EXPECT_EQ(countStrokes(draw(SmJointPainter(SmJoint::suture, SmView::front, 0, 0, 0, std::nullopt)), kSmRed, 4.5), 2);
}

TEST(SmJointPainter, EveryTypeDrawsInBothViewsAndTheOutlineStoreStaysBounded)
{
    platform::ui::CacheRegistry::clearAll();
    for (SmJoint type : kSmJoints)
        for (SmView view : {SmView::side, SmView::front})
            for (double lean = 0; lean <= 90; lean += 3) {
                const auto records = draw(SmJointPainter(type, view, view == SmView::front ? lean : 0,
                                                         view == SmView::side ? lean : 0, 0, std::nullopt));
                ASSERT_FALSE(records.empty());
                ASSERT_LE(bone::cachedPathCount(), 161);
            }
}

TEST(SmJointPainter, RepaintsOnlyWhenWhatItShowsChanges)
{
    const SmJointPainter a(SmJoint::hinge, SmView::side, 30, 0, 0, std::nullopt);
    EXPECT_FALSE(SmJointPainter(a).shouldRepaint(a));
    EXPECT_TRUE(SmJointPainter(SmJoint::hinge, SmView::side, 31, 0, 0, std::nullopt).shouldRepaint(a));
    EXPECT_TRUE(SmJointPainter(SmJoint::hinge, SmView::front, 30, 0, 0, std::nullopt).shouldRepaint(a));
    EXPECT_TRUE(SmJointPainter(SmJoint::hinge, SmView::side, 30, 0, 0, SmStop{SmMove::flex, false, 1}).shouldRepaint(a));
}

// A turn, twist or stop of the same joint repaints only where the painter says it changed: the
// old frame renewed in those areas (as the view repaints them: whole pixels, two to spare) is the
// new frame drawn whole, and a turn leaves most of the stage alone.
// The old frame renewed where the new painter says it changed (as the view repaints those areas:
// whole pixels, two to spare), against the new frame drawn whole.
struct Renewal {
    int difference = 0;  // the largest level apart
    double share = 0;    // of the stage repainted
};

template <typename P>
Renewal renewWhereChanged(const P& before, const P& after, QSize size)
{
    const auto whole = [&](const P& painter) {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter p(&image);
        p.setRenderHints(platform::ui::kViewRenderHints);
        painter.paint(p, QSizeF(size));
        return image;
    };
    const auto areas = after.changedAreas(before, QSizeF(size));
    EXPECT_TRUE(areas);
    if (!areas)
        return {};
    QRegion repainted;
    for (const QRectF& exact : *areas)
        repainted += exact.adjusted(-2, -2, 2, 2).toAlignedRect() & QRect(QPoint(), size);
    QImage renewed = whole(before);
    {
        QPainter p(&renewed);
        p.setRenderHints(platform::ui::kViewRenderHints);
        p.setClipRegion(repainted);
        p.fillRect(QRect(QPoint(), size), Qt::white);
        after.paint(p, QSizeF(size));
    }
    long covered = 0;
    for (const QRect& r : repainted)
        covered += long(r.width()) * r.height();
    return {test_support::largestDifference(renewed, whole(after)), double(covered) / (size.width() * size.height())};
}

TEST(SmJointPainter, AFrameRenewedWhereItChangedEqualsTheFrameDrawnWhole)
{
    const SmStop over{SmMove::flex, false, 1};
    const SmStop sideways{SmMove::side, true, -1};
    const struct {
        const char* name;
        SmJointPainter before, after;
        QSize size;
        double mostShare;  // of the stage the areas may cover
    } cases[] = {
        {"a hinge bent 3° more", {SmJoint::hinge, SmView::side, 30, 0, 0, std::nullopt},
         {SmJoint::hinge, SmView::side, 33, 0, 0, std::nullopt}, kStage, 0.35},
        {"a hinge past 100°", {SmJoint::hinge, SmView::side, 99, 0, 0, std::nullopt},
         {SmJoint::hinge, SmView::side, 102, 0, 0, std::nullopt}, QSize(775, 513), 0.35},
        {"the stop rises at the limit", {SmJoint::hinge, SmView::side, 144, 0, 0, std::nullopt},
         {SmJoint::hinge, SmView::side, 145, 0, 0, over}, QSize(775, 513), 0.6},
        {"the stop goes", {SmJoint::hinge, SmView::side, 145, 0, 0, over},
         {SmJoint::hinge, SmView::side, 142, 0, 0, std::nullopt}, QSize(775, 513), 0.6},
        {"a hinge pushed sideways", {SmJoint::hinge, SmView::front, 0, 0, 0, std::nullopt},
         {SmJoint::hinge, SmView::front, 0, 0, 0, sideways}, kStage, 0.6},
        {"a ball swung and twisted", {SmJoint::ball, SmView::front, 20, 10, 0, std::nullopt},
         {SmJoint::ball, SmView::front, 20, 40, 35, std::nullopt}, kStage, 0.6},
        {"a ball leaning out of the view", {SmJoint::ball, SmView::side, 40, 0, 0, std::nullopt},
         {SmJoint::ball, SmView::side, 40, 60, 0, std::nullopt}, kStage, 0.6},
        {"a gliding joint slid", {SmJoint::gliding, SmView::side, -6, 0, 0, std::nullopt},
         {SmJoint::gliding, SmView::side, 6, 0, 0, std::nullopt}, kStage, 0.6},
        {"a disc tipped", {SmJoint::disc, SmView::side, 0, 0, 0, std::nullopt},
         {SmJoint::disc, SmView::side, 8, 0, 0, std::nullopt}, kStage, 0.6},
        {"a pivot turned under its ring", {SmJoint::pivot, SmView::side, 0, 0, 10, std::nullopt},
         {SmJoint::pivot, SmView::side, 0, 0, 50, std::nullopt}, kStage, 0.6},
        {"a saddle in front, a small stage", {SmJoint::saddle, SmView::front, 0, -10, 0, std::nullopt},
         {SmJoint::saddle, SmView::front, 0, 12, 0, std::nullopt}, QSize(301, 187), 0.7},
        {"an ellipsoid from the side", {SmJoint::ellipsoid, SmView::side, 10, 0, 0, std::nullopt},
         {SmJoint::ellipsoid, SmView::side, 40, 0, 0, std::nullopt}, kStage, 0.6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Renewal renewal = renewWhereChanged(c.before, c.after, c.size);
        // A part left out is tens of levels off; the repaint's edge through a smooth shape a few.
        EXPECT_LE(renewal.difference, 3);
        EXPECT_LT(renewal.share, c.mostShare);
    }
    // Another type or view is a new picture.
    const SmJointPainter hinge(SmJoint::hinge, SmView::side, 30, 0, 0, std::nullopt);
    EXPECT_FALSE(SmJointPainter(SmJoint::ball, SmView::side, 30, 0, 0, std::nullopt).changedAreas(hinge, QSizeF(kStage)));
    EXPECT_FALSE(SmJointPainter(SmJoint::hinge, SmView::front, 30, 0, 0, std::nullopt).changedAreas(hinge, QSizeF(kStage)));
}

TEST(SmBodyPainter, TheDotsShowGreenRedAndPickedAsTold)
{
    const SmBodyPainter painter({QStringLiteral("knee-r"), QStringLiteral("hip-l")}, QStringLiteral("hip-l"),
                                QStringLiteral("wrist"));
    const auto records = draw(painter, QSize(800, 500));
    const SmBodyLayout l = SmBodyLayout::of(QSizeF(800, 500));
    const auto discAt = [&](const char* id, double radius) -> const PaintRecord* {
        const QPointF at = l.dot(smBodyDot(QLatin1String(id)));
        for (const PaintRecord& r : records)
            if (r.kind == PaintRecord::Kind::Ellipse && std::abs(r.rect.width() - 2 * radius) < 1e-6
                && QLineF(r.transform.map(r.rect.center()), at).length() < 1e-6)
                return &r;
        return nullptr;
    };
    ASSERT_TRUE(discAt("knee-r", 7.5));
    EXPECT_TRUE(near(discAt("knee-r", 7.5)->fillColor(), kSmGreen));
    EXPECT_TRUE(near(discAt("hip-l", 7.5)->fillColor(), kSmGreen)) << "green wins over red";
    EXPECT_TRUE(near(discAt("hip-l", 7.5)->strokeColor(), bio::kBkInk));
    EXPECT_TRUE(near(discAt("neck", 7.5)->fillColor(), 0xFFFFFFFF));
    EXPECT_TRUE(near(discAt("neck", 7.5)->strokeColor(), 0xFF4A5560));
    EXPECT_TRUE(discAt("wrist", 11.5)) << "the picked ring";
    EXPECT_FALSE(discAt("neck", 11.5));
    EXPECT_EQ(countStrokes(records, 0xFFFFFFFF, 1.8), 2) << "a tick on each green dot";

    const SmBodyPainter red({}, QStringLiteral("hip-l"), std::nullopt);
    const auto redRecords = draw(red, QSize(800, 500));
    const auto redDisc = std::find_if(redRecords.begin(), redRecords.end(), [](const PaintRecord& r) {
        return r.kind == PaintRecord::Kind::Ellipse && r.filled() && near(r.fillColor(), kSmRed);
    });
    EXPECT_NE(redDisc, redRecords.end());
}

TEST(SmBodyPainter, TheSameFoundDotsInAnotherOrderDoNotRepaint)
{
    const SmBodyPainter a({QStringLiteral("hip-r"), QStringLiteral("shoulder-l")}, std::nullopt, std::nullopt);
    std::set<QString> other;
    other.insert(QStringLiteral("shoulder-l"));
    other.insert(QStringLiteral("hip-r"));
    EXPECT_FALSE(SmBodyPainter(other, std::nullopt, std::nullopt).shouldRepaint(a));
    other.insert(QStringLiteral("hip-l"));
    EXPECT_TRUE(SmBodyPainter(other, std::nullopt, std::nullopt).shouldRepaint(a));
    EXPECT_TRUE(SmBodyPainter(a.green, QStringLiteral("knee-l"), std::nullopt).shouldRepaint(a));
    EXPECT_TRUE(SmBodyPainter(a.green, std::nullopt, QStringLiteral("hip-r")).shouldRepaint(a));
}

// A tap repaints only the dots whose look it changed; the rest of the map (the kept figure, the
// inset, the other dots) is left as it is and the renewed frame is the frame drawn whole.
TEST(SmBodyPainter, ATapRenewsOnlyTheDotsItChanged)
{
    const auto ids = [](std::initializer_list<const char*> list) {
        std::set<QString> out;
        for (const char* id : list)
            out.insert(QLatin1String(id));
        return out;
    };
    const auto one = [](const char* id) { return std::optional<QString>(QLatin1String(id)); };
    const struct {
        const char* name;
        SmBodyPainter before, after;
        int areas;
    } cases[] = {
        {"a wrong dot, then another", {{}, one("knee-l"), one("knee-l")}, {{}, one("elbow-r"), one("elbow-r")}, 2},
        {"the first tap", {{}, std::nullopt, std::nullopt}, {{}, one("neck"), one("neck")}, 1},
        {"the red flash ends", {{}, one("spine"), one("spine")}, {{}, std::nullopt, one("spine")}, 1},
        {"a ball found after a wrong dot in the inset", {ids({"hip-r"}), one("thumb"), one("thumb")},
         {ids({"hip-r", "shoulder-l"}), std::nullopt, one("shoulder-l")}, 2},
        {"a found dot tapped again", {ids({"hip-r"}), std::nullopt, one("hip-l")}, {ids({"hip-r"}), std::nullopt, one("hip-r")}, 2},
    };
    for (const QSize size : {QSize(775, 513), QSize(420, 260)}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << c.name << " at " << size.width() << "x" << size.height());
            const auto areas = c.after.changedAreas(c.before, QSizeF(size));
            ASSERT_TRUE(areas);
            EXPECT_EQ(int(areas->size()), c.areas);
            const Renewal renewal = renewWhereChanged(c.before, c.after, size);
            EXPECT_LE(renewal.difference, 2);
            EXPECT_LT(renewal.share, 0.06);
        }
    }
    // Nothing shown differently, nothing repainted.
    const SmBodyPainter same(ids({"hip-r"}), one("knee-l"), one("knee-l"));
    EXPECT_EQ(SmBodyPainter(ids({"hip-r"}), one("knee-l"), one("knee-l")).changedAreas(same, QSizeF(775, 513))->size(), 0u);
}

TEST(SmBodyPainter, ANarrowStageDrawsWithoutTheInset)
{
    EXPECT_FALSE(draw(SmBodyPainter({}, std::nullopt, std::nullopt), QSize(150, 400)).empty());
}

}  // namespace
}  // namespace zirvel::sm
