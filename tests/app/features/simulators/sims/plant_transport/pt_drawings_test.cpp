#include "../sim_screen_host.h"
#include "app/features/simulators/sims/plant_transport/view/pt_drawings.h"
#include "app/core/theme/app_theme.h"
#include "pt_recording.h"

#include "platform/ui/paint/recording_device.h"

#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QPainter>

namespace zirvel::plant {
namespace {

using platform::ui::PaintRecord;
using platform::ui::RecordingDevice;

std::vector<QString> textsOf(const RecordingDevice& d)
{
    std::vector<QString> texts;
    for (const PaintRecord* r : d.ofKind(PaintRecord::Kind::Text))
        texts.push_back(r->text);
    return texts;
}

bool has(const std::vector<QString>& texts, const char* text)
{
    return std::find(texts.begin(), texts.end(), QString::fromUtf8(text)) != texts.end();
}

PtRow row(PtCond cond, std::vector<int> readings)
{
    return PtRow{cond, std::move(readings)};
}

TEST(PtDrawings, VapourRisesWithTheRateAndNoneInTheDark)
{
    struct Case {
        PtCond cond;
        int dots;
    };
    const Case cases[] = {
        {PtCond::room(), 2},
        {PtCond{PtLight::bright, true, false, 20}, 8},
        {PtCond{PtLight::dim, true, false, 20}, 5},  // 4.5 rounds up
        {PtCond{PtLight::dark, false, false, 20}, 0},
        {PtCond{PtLight::bright, true, false, 30}, 9},  // at most nine
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ptVapourCount(c.cond), c.dots) << c.cond.key().toStdString();
        const auto d = ptRecord(PtPotometerPainter(c.cond, 0, 0.2, false), QSize(560, 300));
        EXPECT_EQ(ptFillCount(*d, 0x9CC9E4), c.dots) << c.cond.key().toStdString();
    }
    // With the fan and no bag the vapour drifts away from the fan; in a bag it only wavers.
    EXPECT_NEAR(ptVapourDot(0, 2, 0.5, true).at.x() - ptVapourDot(0, 2, 0.5, false).at.x(),
                90 * 0.3 - 7 * std::sin(6 * 0.3), 1e-9);
    EXPECT_NEAR(ptVapourDot(1, 2, 0, false).alpha, 0.45, 1e-9) << "half-way up, half faded";
}

TEST(PtDrawings, TheConditionShowsItsApparatus)
{
    const QSize size(560, 300);
    const auto room = ptRecord(PtPotometerPainter(PtCond::room(), 0, 0.2, false), size);
    const auto dark = ptRecord(PtPotometerPainter(PtCond::room().withLight(PtLight::dark), 0, 0.2, false), size);
    const auto baggedFan =
        ptRecord(PtPotometerPainter(PtCond::room().withFan(true).withBag(true), 0, 0.2, false), size);
    const auto windy = ptRecord(PtPotometerPainter(PtCond::room().withFan(true), 0, 0.2, false), size);
    EXPECT_EQ(ptFillCount(*room, 0x1E1816), 0);
    EXPECT_EQ(ptFillCount(*dark, 0x1E1816), 1) << "the dark box over the shoot";
    const auto streaks = [](const RecordingDevice& d) {
        int n = 0;
        for (const PaintRecord& r : d.records())
            n += r.stroked() && (r.strokeColor().rgb() & 0xFFFFFF) == 0x3D84C6 && r.pen.widthF() == 5;
        return n;
    };
    EXPECT_EQ(streaks(*windy), 3);
    EXPECT_EQ(streaks(*baggedFan), 0) << "the bag keeps the wind off the leaves";
    EXPECT_GT(baggedFan->records().size(), room->records().size()) << "the fan and the bag";
    // Every ruler number, 200 at the shoot's end.
    const std::vector<QString> texts = textsOf(*room);
    for (const char* n : {"0", "50", "100", "150", "200"})
        EXPECT_TRUE(has(texts, n)) << n;
}

TEST(PtDrawings, TheBubbleStaysOnTheScale)
{
    EXPECT_DOUBLE_EQ(ptBubbleX(0), 200 * 75.0 / 29);
    EXPECT_DOUBLE_EQ(ptBubbleX(-20), ptBubbleX(0));
    EXPECT_DOUBLE_EQ(ptBubbleX(200), 0);
    EXPECT_DOUBLE_EQ(ptBubbleX(260), 0);
    EXPECT_DOUBLE_EQ(ptBubbleX(100), 100 * 75.0 / 29);

    const PtPotometerPainter a(PtCond::room(), 12, 1, false);
    EXPECT_FALSE(a.shouldRepaint(PtPotometerPainter(PtCond::room(), 12, 1, false)));
    EXPECT_TRUE(a.shouldRepaint(PtPotometerPainter(PtCond::room(), 13, 1, false)));
    EXPECT_TRUE(a.shouldRepaint(PtPotometerPainter(PtCond::room().withTemp(25), 12, 1, false)));
    EXPECT_TRUE(a.shouldRepaint(PtPotometerPainter(PtCond::room(), 12, 1, true)));
}

TEST(PtDrawings, TheBenchSpansTheViewAndGoesWhenThereIsNoRoom)
{
    const PtFit fit = ptFitOf(QSizeF(600, 150), 280, 150);
    EXPECT_DOUBLE_EQ(fit.scale, 1);
    EXPECT_DOUBLE_EQ(fit.dx, 160);
    EXPECT_DOUBLE_EQ(fit.dy, 0);
    const PtFit tall = ptFitOf(QSizeF(280, 450), 280, 150);
    EXPECT_DOUBLE_EQ(tall.dy, 150);

    const auto benchRecords = [](QSize size) {
        RecordingDevice d(size);
        QPainter p(&d);
        ptBench(p, bio::BioKitLook::standard(), QSizeF(size), 280, 127.46);
        p.end();
        QRectF all;
        for (const PaintRecord& r : d.records())
            all |= r.deviceBounds();
        return std::pair{int(d.records().size()), all};
    };
    const auto [n, bounds] = benchRecords(QSize(600, 150));
    ASSERT_GT(n, 0);
    EXPECT_LE(bounds.left(), 0.5);
    EXPECT_GE(bounds.right(), 599.5);
    EXPECT_NEAR(bounds.top(), 127.46, 1);
    EXPECT_EQ(benchRecords(QSize(280, 5)).first, 0) << "its top would be on the last row";
}

TEST(PtDrawings, TheBarAxisEndsOnANiceNumber)
{
    struct Case {
        double v, max;
    };
    const Case cases[] = {{0, 10}, {10, 10}, {10.5, 20}, {30, 30}, {30.5, 50}, {81, 100}, {150, 150}, {200, 150}};
    for (const Case& c : cases)
        EXPECT_EQ(PtBarsPainter::niceMax(c.v), c.max) << c.v;
    EXPECT_EQ(PtBarsPainter::axisMax({}), 30);
    EXPECT_EQ(PtBarsPainter::axisMax({row(PtCond::room(), {})}), 30);
    EXPECT_EQ(PtBarsPainter::axisMax({row(PtCond::room(), {12, 31})}), 50) << "the largest reading";

    const auto empty = ptRecord(PtBarsPainter({}, {}, std::nullopt, 1), QSize(200, 120));
    EXPECT_EQ(textsOf(*empty), (std::vector<QString>{"0", "15", "30"}));
}

TEST(PtDrawings, BarsShowHowFarARowHasGot)
{
    const PtCond fan = PtCond::room().withFan(true);
    const PtBarsPainter bars({row(PtCond::room(), {11, 13}), row(fan, {26, 27, 28})},
                             {QStringLiteral("A"), QStringLiteral("B")}, 1, 1);
    const QSize size(220, 140);
    const auto d = ptRecord(bars, size);
    std::vector<const PaintRecord*> barRects = d->ofKind(PaintRecord::Kind::Rect);
    ASSERT_EQ(barRects.size(), 2u);
    EXPECT_EQ(barRects[0]->fillColor().alpha(), 128) << "two readings: half strength";
    EXPECT_EQ(barRects[1]->fillColor().alpha(), 255);
    EXPECT_DOUBLE_EQ(barRects[0]->pen.widthF(), 1.1);
    EXPECT_DOUBLE_EQ(barRects[1]->pen.widthF(), 2) << "the selected row";
    // The mean's height on an axis to 30, and a spread line from 11 to 13 mm.
    const double yb = 140 - 22, e = yb - 12;
    EXPECT_NEAR(barRects[0]->rect.top(), yb - 12.0 / 30 * e, 1e-9);
    EXPECT_NEAR(barRects[1]->rect.top(), yb - 27.0 / 30 * e, 1e-9);
    bool spread = false;
    for (const PaintRecord* l : d->ofKind(PaintRecord::Kind::Line)) {
        spread |= std::abs(l->line.y1() - (yb - 11.0 / 30 * e)) < 1e-9
                  && std::abs(l->line.y2() - (yb - 13.0 / 30 * e)) < 1e-9;
    }
    EXPECT_TRUE(spread);
    // The chart repaints only when what it shows changed.
    EXPECT_FALSE(bars.shouldRepaint(PtBarsPainter(bars.rows, bars.labels, 1, 1)));
    EXPECT_TRUE(bars.shouldRepaint(PtBarsPainter(bars.rows, bars.labels, 0, 1)));
    std::vector<PtRow> more = bars.rows;
    more[0].readings.push_back(12);
    EXPECT_TRUE(bars.shouldRepaint(PtBarsPainter(more, bars.labels, 1, 1)));
    const std::vector<QString> texts = textsOf(*d);
    for (const char* t : {"12", "27", "A", "B"})
        EXPECT_TRUE(has(texts, t)) << t;
}

TEST(PtDrawings, LabelsThatDoNotFitTheirSlotBecomeRowNumbers)
{
    const QString label = QString::fromUtf8("Хурц · сэнстэй · уутанд · 30 °C");
    std::vector<PtRow> rows;
    QStringList labels;
    for (int i = 0; i < 6; ++i) {
        rows.push_back(row(PtCond::room().withTemp(10 + i), {10}));
        labels.append(label);
    }
    EXPECT_FALSE(PtBarsPainter::labelFits(label, 30, 1));
    EXPECT_TRUE(PtBarsPainter::labelFits(QStringLiteral("A"), 30, 1));
    const auto narrow = ptRecord(PtBarsPainter(rows, labels, std::nullopt, 1), QSize(200, 140));
    const std::vector<QString> texts = textsOf(*narrow);
    for (const char* n : {"1", "2", "3", "4", "5", "6"})
        EXPECT_TRUE(has(texts, n)) << n;
    EXPECT_FALSE(has(texts, "Хурц"));

    // A short label in a wide slot (a third of the chart) is drawn.
    const QString two = QString::fromUtf8("Бүдэг сэнстэй");
    const auto wide = ptRecord(PtBarsPainter({row(PtCond::room(), {10})}, {two}, std::nullopt, 1), QSize(300, 140));
    const std::vector<QString> lines = textsOf(*wide);
    EXPECT_TRUE(has(lines, "Бүдэг") || has(lines, "Бүдэг сэнстэй")) << "the label, not its number";
    EXPECT_FALSE(has(lines, "1"));
}

// A label that wraps to two lines reads whole inside the chart, the lines one under the other at
// the label's own size, at the sizes of the large and the compact window.
TEST(PtDrawings, ATwoLineLabelStaysInsideTheChart)
{
    struct Case {
        QSize size;
        double scale;
    } cases[] = {{{300, 190}, 1.0}, {{200, 130}, 24.0 / 17}, {{140, 100}, 24.0 / 17}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.size.width()) + " at " + std::to_string(c.scale));
        // The shortest label of two words that does not fit the slot in one line.
        const QFont font = AppText::body(8.5 * c.scale, {.height = 1.0, .weight = 800}).font();
        const QFontMetricsF fm(font);
        const double w = (c.size.width() - 8 - 20 * c.scale) / 3;
        QString label = QString::fromUtf8("Ж Ж");
        while (fm.horizontalAdvance(label) <= w - 2)
            label.insert(0, u'Ж');
        ASSERT_TRUE(PtBarsPainter::labelFits(label, w, c.scale)) << label.toStdString();
        const auto chart = ptRecord(PtBarsPainter({row(PtCond::room(), {10})}, {label}, std::nullopt,
                                                  c.scale),
                                    c.size);
        std::vector<const platform::ui::PaintRecord*> lines;
        for (const platform::ui::PaintRecord& r : chart->records())
            if (r.kind == platform::ui::PaintRecord::Kind::Text && r.text.contains(u'Ж'))
                lines.push_back(&r);
        ASSERT_EQ(lines.size(), 2u);
        const double yb = c.size.height() - 22 * c.scale;
        EXPECT_GT(lines[0]->position.y(), yb + 3 + 4 * c.scale) << "under the axis";
        EXPECT_NEAR(lines[1]->position.y() - lines[0]->position.y(), 8.5 * c.scale, 0.5)
            << "a line height of the label's size";
        EXPECT_LE(lines[1]->position.y() + lines[1]->descent, c.size.height()) << "inside the chart";
    }
}

// The still parts come from kept pictures with the moving ones drawn between them in their
// places: the stage looks as when drawn in full, in every condition, at stage sizes of the
// large and the smallest window and off whole pixels; and what moves still moves. Up to three
// kept stretches lie over one another, each within a level of rounding, so a few edge pixels
// (a leaf swaying over the stand) may be up to 4 levels from the picture drawn in full.
TEST(PtPotometerPainter, KeptStillPartsLookAsDrawnInFull)
{
    struct Case {
        PtCond cond;
        bool resetting;
        QSizeF size;
        QPointF offset;
    } cases[] = {
        {PtCond::room(), false, {560, 300}, {0, 0}},
        {PtCond::room().withLight(PtLight::bright).withFan(true), false, {560, 300}, {0.4, 0.7}},
        {PtCond::room().withLight(PtLight::dark).withFan(true), false, {331, 177}, {0.7, 0.3}},
        {PtCond::room().withBag(true).withFan(true), true, {331, 177}, {0.5, 0.25}},
    };
    for (const Case& c : cases) {
        const PtPotometerPainter painter(c.cond, 80, 1.37, c.resetting);
        EXPECT_LE(keptPartsDifference(painter, c.size, c.offset, ptKeepStillParts, 2), 4)
            << c.cond.key().toStdString() << " at " << c.size.width() << " moved " << c.offset.x();
        const QImage later = paintedWithKeeping(PtPotometerPainter(c.cond, 140, 2.11, c.resetting), c.size,
                                                c.offset, ptKeepStillParts, true);
        EXPECT_GT(SimScreenHost::largestDifference(
                      paintedWithKeeping(painter, c.size, c.offset, ptKeepStillParts, true), later),
                  60)
            << "the bubble moved along the kept capillary";
    }
}

}  // namespace
}  // namespace zirvel::plant
