#include "app/features/simulators/sims/hormones/view/hm_body_painter.h"
#include "app/features/simulators/sims/hormones/view/hm_charts.h"
#include "app/features/simulators/sims/hormones/view/hm_shapes.h"

#include "app/core/l10n/l10n_string.h"
#include "platform/ui/paint/recording_device.h"

#include <QPainter>
#include <gtest/gtest.h>

namespace zirvel::hormones {
namespace {

using platform::ui::PaintRecord;
using platform::ui::RecordingDevice;

QString u(const char* s)
{
    return QString::fromUtf8(s);
}

std::vector<PaintRecord> record(const platform::ui::Painter& painter, QSizeF size)
{
    RecordingDevice device(QSize(std::max(1, int(size.width())), std::max(1, int(size.height()))));
    {
        QPainter p(&device);
        painter.paint(p, size);
    }
    return device.records();
}

bool sameRgb(const QColor& c, QRgb rgb)
{
    return (c.rgb() & 0xFFFFFF) == (rgb & 0xFFFFFF);
}

std::vector<const PaintRecord*> filledIn(const std::vector<PaintRecord>& records, QRgb rgb)
{
    std::vector<const PaintRecord*> out;
    for (const PaintRecord& r : records) {
        if (r.kind != PaintRecord::Kind::Text && r.filled() && sameRgb(r.fillColor(), rgb))
            out.push_back(&r);
    }
    return out;
}

const PaintRecord* text(const std::vector<PaintRecord>& records, const QString& t)
{
    for (const PaintRecord& r : records) {
        if (r.kind == PaintRecord::Kind::Text && r.text == t)
            return &r;
    }
    return nullptr;
}

class HmPainters : public ::testing::Test {
protected:
    HmPainters() { L10n::current().setTable(QStringLiteral("mn"), {}); }
};

TEST_F(HmPainters, ALevelThreeArrowIsNineWideWithAnEightPointOneHead)
{
    HmLoop loop;
    loop.tsh = 3;
    const std::vector<PaintRecord> recs = record(HmLoopPainter(loop, hmLoopGeom(false)), QSizeF(300, 300));
    bool found = false;
    for (const PaintRecord* r : filledIn(recs, kHmTeal)) {
        const QRectF b = r->bounds();
        if (std::abs(b.width() - 16.2) < 1e-6) {
            found = true;
            EXPECT_NEAR(b.height(), 1.6 * 8.1, 1e-6);
        }
    }
    EXPECT_TRUE(found) << "a TSH head 8.1 wide on each side";
    bool shaft = false;
    for (const PaintRecord& r : recs) {
        if (r.stroked() && sameRgb(r.strokeColor(), kHmTeal))
            shaft = shaft || r.pen.widthF() == 9;
    }
    EXPECT_TRUE(shaft);
}

TEST_F(HmPainters, ACutFeedbackIsFaintThinAndCrossed)
{
    const auto feedbackPens = [](const HmLoop& loop) {
        std::vector<QPen> pens;
        for (const PaintRecord& r : record(HmLoopPainter(loop, hmLoopGeom(true)), QSizeF(260, 240))) {
            if (r.stroked() && sameRgb(r.strokeColor(), kHmOrange))
                pens.push_back(r.pen);
        }
        return pens;
    };
    HmLoop loop;
    loop.t4 = 3;
    for (const QPen& pen : feedbackPens(loop)) {
        EXPECT_EQ(pen.widthF(), 5);
        EXPECT_EQ(pen.color().alphaF(), 1);
    }
    loop.feedback = false;
    const std::vector<QPen> cut = feedbackPens(loop);
    ASSERT_FALSE(cut.empty());
    for (const QPen& pen : cut) {
        EXPECT_EQ(pen.widthF(), 1.4);
        EXPECT_NEAR(pen.color().alphaF(), 0.3, 0.01);
    }
    int crossLines = 0;
    for (const PaintRecord& r : record(HmLoopPainter(loop, hmLoopGeom(true)), QSizeF(260, 240)))
        crossLines += r.kind == PaintRecord::Kind::Line && sameRgb(r.strokeColor(), kHmInk) && r.pen.widthF() == 2.6;
    EXPECT_EQ(crossLines, 2);
}

TEST_F(HmPainters, AGraphWithoutARunDrawsFlatLinesAcrossTheWidth)
{
    HmLoop loop;
    loop.tsh = 2;
    loop.t4 = 5;  // above the scale: at the top
    const std::vector<PaintRecord> recs = record(HmGraphPainter::of(loop, nullptr, 10), QSizeF(300, 200));
    const HmGraphFrame f = hmGraphFrame(QSizeF(300, 200), 10);
    int dots = 0;
    for (const PaintRecord& r : recs) {
        if (r.kind == PaintRecord::Kind::Ellipse) {
            ++dots;
            EXPECT_NEAR(r.rect.center().x(), f.plot.right(), 1e-9);
            if (sameRgb(r.fillColor(), kHmPurple))
                EXPECT_NEAR(r.rect.center().y(), f.plot.top(), 1e-9);
        }
    }
    EXPECT_EQ(dots, 2);
    ASSERT_NE(text(recs, u("хэвийн")), nullptr);
    EXPECT_LT(text(recs, u("хэвийн"))->position.x() + text(recs, u("хэвийн"))->textWidth, f.plot.left());
}

// The band names never run into each other: in a short plot (the compact layout at 120 %) they
// shrink, and where even the least size is too tall the middle one is left out.
TEST_F(HmPainters, TheGraphsBandNamesKeepApartInAShortPlot)
{
    for (const double height : {200.0, 90.0, 70.0, 40.0}) {
        SCOPED_TRACE(height);
        const std::vector<PaintRecord> recs = record(HmGraphPainter::of(HmLoop(), nullptr, 12.5), QSizeF(200, height));
        std::vector<QRectF> boxes;
        for (const char* name : {"их", "хэвийн", "бага"})
            if (const PaintRecord* r = text(recs, u(name)))
                boxes.emplace_back(r->position.x(), r->position.y() - r->ascent, r->textWidth, r->ascent + r->descent);
        ASSERT_GE(boxes.size(), 2u);
        EXPECT_EQ(boxes.size() == 3, height >= 70);
        for (size_t i = 0; i + 1 < boxes.size(); ++i)
            EXPECT_LE(boxes[i].bottom(), boxes[i + 1].top() + 0.5) << i;
    }
}

TEST_F(HmPainters, TheTimelineShowsBarsAsTheRunPassesThem)
{
    const auto bars = [](double t) {
        HmSignalRun run;
        run.t = t;
        const std::vector<PaintRecord> recs = record(HmTimelinePainter(run, 10), QSizeF(400, 120));
        return std::pair(filledIn(recs, kHmNerveYellow).size(), filledIn(recs, kHmEffectLilac).size());
    };
    EXPECT_EQ(bars(0.005), std::pair(size_t(0), size_t(0))) << "only the cursor";
    EXPECT_EQ(bars(0.1), std::pair(size_t(1), size_t(0)));
    EXPECT_EQ(bars(5), std::pair(size_t(1), size_t(1)));
    HmSignalRun late;
    late.t = 0.3;
    const HmTimelineFrame f = hmTimelineFrame(QSizeF(400, 120), 10);
    const std::vector<PaintRecord> lateRecs = record(HmTimelinePainter(late, 10), QSizeF(400, 120));
    for (const PaintRecord* r : filledIn(lateRecs, kHmNerveYellow))
        EXPECT_NEAR(r->bounds().right(), f.x(kHmNerveEnd) + 0.5, 0.6) << "the nerve bar stops at 0.208 s";
}

TEST_F(HmPainters, TimelineLabelsStayOnANarrowCanvas)
{
    for (double width : {40.0, 70.0, 400.0}) {
        const std::vector<PaintRecord> recs = record(HmTimelinePainter(std::nullopt, 10), QSizeF(width, 90));
        const PaintRecord* ms = text(recs, u("1 мс"));
        ASSERT_NE(ms, nullptr) << width;
        EXPECT_GE(ms->position.x(), 58 - 4 - 1e-9) << width;
        if (width >= 58 + ms->textWidth)
            EXPECT_LE(ms->position.x() + ms->textWidth, width + 1e-9);
    }
}

TEST_F(HmPainters, ShapeIconsAreSizedByTheShorterSide)
{
    const std::vector<PaintRecord> recs = record(HmShapeIconPainter(HmHormone::insulin), QSizeF(36, 36));
    const std::vector<const PaintRecord*> star = filledIn(recs, hmHormoneColor(HmHormone::insulin));
    ASSERT_EQ(star.size(), 1u);
    EXPECT_NEAR(star[0]->bounds().height(), 1.2 * 15.12 + std::sin(0.3 * std::numbers::pi) * 1.2 * 15.12, 1e-6);
    EXPECT_FALSE(HmShapeIconPainter(HmHormone::tsh).shouldRepaint(HmShapeIconPainter(HmHormone::tsh)));
    EXPECT_TRUE(HmShapeIconPainter(HmHormone::tsh).shouldRepaint(HmShapeIconPainter(HmHormone::growth)));
}

TEST_F(HmPainters, TheHeartBeatsTwiceAsFastWhileAdrenalineIsOnIt)
{
    const double quarterFast = 1 / (4 * 2.2);
    EXPECT_DOUBLE_EQ(HmBodyPainter::heartScale(quarterFast, true), 0.94);
    EXPECT_NEAR(HmBodyPainter::heartScale(quarterFast, false), 1 - 0.06 * std::sin(std::numbers::pi / 4), 1e-12);
    EXPECT_DOUBLE_EQ(HmBodyPainter::heartScale(0.6 / 1.1, false), 1) << "no growth past rest";
    EXPECT_DOUBLE_EQ(HmBodyPainter::widthAtLeast(1.6, 2), 1.6);
    EXPECT_DOUBLE_EQ(HmBodyPainter::widthAtLeast(1.6, 0.5), 3.2);
}

TEST_F(HmPainters, AReleaseDrawsItsDotsAndGlowsOnlyAtAnsweringOrgans)
{
    HmRelease tsh{HmHormone::tsh, HmOrgan::thyroid, 3.0};
    const std::vector<PaintRecord> recs =
        record(HmBodyPainter(HmMode::targets, HmGland::pituitary, tsh, std::nullopt, 0.25), QSizeF(288, 512));
    const QRgb teal = hmHormoneColor(HmHormone::tsh);
    int dots = 0;
    for (int i = 0; i < kHmDots; ++i)
        dots += hmDotAt(HmGland::pituitary, i, 3.0).has_value();
    // Dots plus one badge at the thyroid, the only TSH target.
    EXPECT_EQ(int(filledIn(recs, teal).size()), dots + 1);
    // Glows: one per reached target point, pulsing between 18 % and 30 %.
    const auto glows = [](const std::vector<PaintRecord>& all) {
        int n = 0;
        for (const PaintRecord& r : all)
            n += r.kind == PaintRecord::Kind::Image && r.opacity >= 0.18 - 1e-9 && r.opacity <= 0.3 + 1e-9;
        return n;
    };
    EXPECT_EQ(glows(recs), 1);
    HmRelease thyroxine{HmHormone::thyroxine, std::nullopt, 3.0};
    EXPECT_EQ(glows(record(HmBodyPainter(HmMode::targets, std::nullopt, thyroxine, std::nullopt, 0.4),
                           QSizeF(288, 512))),
              12)
        << "eight organs, four of them paired";
    HmRelease glucagon{HmHormone::glucagon, std::nullopt, 0};
    const std::vector<PaintRecord> none =
        record(HmBodyPainter(HmMode::targets, std::nullopt, glucagon, std::nullopt, 0), QSizeF(288, 512));
    EXPECT_EQ(filledIn(none, hmHormoneColor(HmHormone::glucagon)).size(), 1u) << "dot 0 alone at the start";
    EXPECT_TRUE(record(HmBodyPainter(HmMode::targets, std::nullopt, std::nullopt, std::nullopt, 0), QSizeF(0, 0))
                    .empty());
}

TEST_F(HmPainters, ASignalRunLightsItsEffectsAndTheAdrenalRings)
{
    HmSignalRun run;
    run.t = 0.3;
    const auto rings = [](const std::vector<PaintRecord>& recs) {
        int n = 0;
        for (const PaintRecord& r : recs)
            n += r.kind == PaintRecord::Kind::Ellipse && sameRgb(r.strokeColor(), 0xFF5E3D80);
        return n;
    };
    EXPECT_EQ(rings(record(HmBodyPainter(HmMode::signal, std::nullopt, std::nullopt, run, 0), QSizeF(200, 300))), 2);
    // The effect marks: lilac at 14 % (the kit's brain shares the hue, not the wash).
    const auto marks = [](const std::vector<PaintRecord>& recs) {
        int n = 0;
        for (const PaintRecord* r : filledIn(recs, kHmEffectLilac))
            n += std::abs(r->fillColor().alphaF() - 0.14) < 0.01;
        return n;
    };
    run.t = 200;
    const std::vector<PaintRecord> late =
        record(HmBodyPainter(HmMode::signal, std::nullopt, std::nullopt, run, 0), QSizeF(200, 300));
    EXPECT_EQ(marks(late), 0) << "effects end at 182 s";
    run.t = 100;
    const std::vector<PaintRecord> on =
        record(HmBodyPainter(HmMode::signal, std::nullopt, std::nullopt, run, 0), QSizeF(200, 300));
    EXPECT_EQ(marks(on), 7) << "heart, two lungs, liver, muscle, gut, skin";
}

}  // namespace
}  // namespace zirvel::hormones
