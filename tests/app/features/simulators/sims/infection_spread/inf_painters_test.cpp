#include "../sim_screen_host.h"
#include "app/features/simulators/sims/infection_spread/view/inf_curve_painter.h"
#include "app/features/simulators/sims/infection_spread/view/inf_map_painter.h"

#include "app/core/l10n/l10n_string.h"
#include "app/features/simulators/sims/bio_common/model/bk_shapes.h"
#include "platform/ui/paint/cache_registry.h"
#include "platform/ui/paint/part_images.h"
#include "platform/ui/paint/recording_device.h"
#include "support/ui/image_difference.h"

#include <QPainter>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

namespace zirvel::infection {
namespace {

using platform::ui::PaintRecord;
using platform::ui::RecordingDevice;

template <class P>
std::vector<PaintRecord> draw(const P& painter, QSize size)
{
    RecordingDevice device(size);
    {
        QPainter p(&device);
        painter.paint(p, QSizeF(size));
    }
    return device.records();
}

// Records drawn at the map's own coordinates (the figures are placed under a scale).
std::vector<const PaintRecord*> unplaced(const std::vector<PaintRecord>& records, PaintRecord::Kind kind)
{
    std::vector<const PaintRecord*> out;
    for (const PaintRecord& r : records) {
        if (r.kind == kind && r.transform.isIdentity())
            out.push_back(&r);
    }
    return out;
}

// A herd outbreak on the first day with both infecting and blocked links.
InfOutbreak outbreakWithLinks()
{
    InfConfig herd = InfConfig::herdDefault();
    herd.vaccinePct = 60;
    herd.r0 = 10;
    for (std::uint64_t seed = 1;; ++seed) {
        InfOutbreak o(herd, seed);
        for (int day = 0; day < 6 && !o.finished(); ++day) {
            o.step();
            int blocked = 0;
            for (const InfLink& l : o.links())
                blocked += l.infected ? 0 : 1;
            if (blocked >= 2 && int(o.links().size()) - blocked >= 2)
                return o;
        }
    }
}

TEST(InfMapPainter, LinksEndInHeadsAndBarsAndFadeOutWithThePulse)
{
    const InfOutbreak o = outbreakWithLinks();
    int infecting = 0;
    for (const InfLink& l : o.links())
        infecting += l.infected ? 1 : 0;
    const int blocked = int(o.links().size()) - infecting;

    const auto full = draw(InfMapPainter(o, 1), QSize(640, 420));
    const auto heads = unplaced(full, PaintRecord::Kind::Polygon);
    EXPECT_EQ(int(heads.size()), infecting);
    for (const PaintRecord* h : heads)
        EXPECT_EQ(h->fillColor().rgba(), kInfIll);
    int bars = 0;
    int dashes = 0;
    for (const PaintRecord* l : unplaced(full, PaintRecord::Kind::Line)) {
        if (l->strokeColor().rgba() == kInfInk && l->pen.capStyle() == Qt::FlatCap)
            ++bars;
        if (l->strokeColor().rgba() == kInfIll)
            ++dashes;
    }
    EXPECT_EQ(bars, blocked);
    EXPECT_GT(dashes, int(o.links().size())) << "each link is several dashes";

    // Fading with the day: the same lines at a lower opacity, none at 0.02.
    const auto faded = draw(InfMapPainter(o, 0.4), QSize(640, 420));
    const auto fadedHeads = unplaced(faded, PaintRecord::Kind::Polygon);
    ASSERT_EQ(int(fadedHeads.size()), infecting);
    EXPECT_NEAR(fadedHeads[0]->fillColor().alphaF(), 0.4, 0.01);
    const auto gone = draw(InfMapPainter(o, 0.02), QSize(640, 420));
    EXPECT_TRUE(unplaced(gone, PaintRecord::Kind::Polygon).empty());
    EXPECT_TRUE(unplaced(gone, PaintRecord::Kind::Line).empty());
}

TEST(InfMapPainter, TinyMapsKeepTheirLinksVisible)
{
    const InfOutbreak o = outbreakWithLinks();
    const auto records = draw(InfMapPainter(o, 1), QSize(60, 40));
    const auto lines = unplaced(records, PaintRecord::Kind::Line);
    ASSERT_FALSE(lines.empty());
    for (const PaintRecord* l : lines)
        EXPECT_GE(l->pen.widthF(), 1.2 - 1e-9) << l->describe().toStdString();
}

TEST(InfMapPainter, DashesCoverTheLineAndStopAtItsEnd)
{
    RecordingDevice device(QSize(100, 100));
    {
        QPainter p(&device);
        InfMapPainter::dashed(p, QPointF(0, 0), QPointF(10, 0), 3, 2);
        InfMapPainter::dashed(p, QPointF(5, 5), QPointF(5, 5), 3, 2);
    }
    const auto lines = device.ofKind(PaintRecord::Kind::Line);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]->line, QLineF(0, 0, 3, 0));
    EXPECT_EQ(lines[1]->line, QLineF(5, 0, 8, 0));
    // 0–3, 5–8, then 10 is the end: nothing starts there.
}

// The latent dot: a filled ink disc over the head, higher on a baby, and never smaller than
// 1.15 px across its radius.
// The map kept as two images (the ground with its people, the links blended at the pulse) looks
// as it does drawn in full, over days of a class and a neighbourhood outbreak, through the
// pulse's fade and off whole pixels; and a kept image left from the day before would show.
TEST(InfMapPainter, KeptImagesLookAsTheMapDrawnInFull)
{
    platform::ui::CacheRegistry::clearAll();
    struct Case {
        InfConfig config;
        std::uint64_t seed;
        QSizeF size;
        QPointF offset;
    };
    InfConfig herd = InfConfig::herdDefault();
    herd.vaccinePct = 40;
    herd.r0 = 10;
    const Case cases[] = {
        {InfConfig::classDefault(), 7, QSizeF(520, 380), QPointF(0, 0)},
        {herd, 11, QSizeF(700, 560), QPointF(0.35, 0.6)},
        {herd, 11, QSizeF(233.5, 181), QPointF(0.5, 0.25)},
    };
    for (const Case& c : cases) {
        InfOutbreak o(c.config, c.seed);
        for (int day = 0; day < 6 && !o.finished(); ++day) {
            const unsigned before = platform::ui::partsFromImages();
            for (const double pulse : {1.0, 0.7, 0.31, 0.05, 0.0}) {
                const InfMapPainter painter(o, pulse);
                EXPECT_LE(keptPartsDifference(painter, c.size, c.offset, infKeepMapParts, 2), 2)
                    << c.config.key().toStdString() << " " << c.size.width() << " day " << o.day() << " pulse " << pulse;
            }
            // Both frames after the first of each pulse blit the people, and those with links
            // the links too: the comparison is of images against drawing.
            EXPECT_GE(platform::ui::partsFromImages() - before, 5u) << c.config.key().toStdString() << " day " << o.day();
            o.step();
        }
    }
}

// A neighbourhood outbreak at R₀ 10 with nobody vaccinated, on its busiest day: the most links.
std::unique_ptr<InfOutbreak> peakOutbreak()
{
    InfConfig herd = InfConfig::herdDefault();
    herd.vaccinePct = 0;
    herd.r0 = 10;
    int busiest = 0;
    std::size_t most = 0;
    for (InfOutbreak o(herd, 11); !o.finished();) {
        o.step();
        if (o.links().size() > most) {
            most = o.links().size();
            busiest = o.day();
        }
    }
    auto o = std::make_unique<InfOutbreak>(herd, 11);
    while (o->day() < busiest)
        o->step();
    return o;
}

// How far a picture is from white, summed over its pixels' colour channels.
double inkOf(const QImage& image)
{
    double sum = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            sum += 765 - qRed(p) - qGreen(p) - qBlue(p);
        }
    return sum;
}

// The links' halos and dashes written straight into the layer's pixels look as the painter's
// strokes of them, under a move off whole pixels and at twice the pixel ratio, at full strength
// and faded.
TEST(InfMapPainter, LinesWrittenIntoPixelsLookAsThePainterStrokesThem)
{
    platform::ui::CacheRegistry::clearAll();
    const auto peak = peakOutbreak();
    const InfOutbreak& o = *peak;
    ASSERT_GE(o.links().size(), 40u);
    const auto picture = [&](double pulse, double scale, QPointF offset, bool write) {
        // Drawn afresh each time: a kept layer would be the first picture again.
        infKeepMapParts(false);
        infWriteLinePixels(write);
        const QSizeF size(700, 560);
        QImage image((size * scale + QSizeF(2, 2)).toSize(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter p(&image);
        p.setRenderHints(platform::ui::kViewRenderHints);
        p.translate(offset);
        p.scale(scale, scale);
        InfMapPainter(o, pulse).paint(p, size);
        p.end();
        infWriteLinePixels(true);
        infKeepMapParts(true);
        return image;
    };
    struct Case {
        double pulse, scale;
        QPointF offset;
    };
    for (const Case c : {Case{1, 1, {}}, Case{0.55, 1, {0.35, 0.6}}, Case{1, 2, {0.5, 0}}}) {
        const QImage written = picture(c.pulse, c.scale, c.offset, true);
        const QImage stroked = picture(c.pulse, c.scale, c.offset, false);
        const test_support::ImageDifference d = test_support::imageDifference(written, stroked);
        // Only the lines' edges differ, and by little, most at the round ends the painter
        // flattens; over the map the lines lay as much ink, within a few hundredths (the
        // painter's flattened ends cover a little less).
        EXPECT_LE(d.worst, 40) << "pulse " << c.pulse << " scale " << c.scale;
        const double ground = inkOf(picture(0, c.scale, c.offset, false));
        const double ink = inkOf(stroked) - ground;
        EXPECT_NEAR(inkOf(written) - ground, ink, 0.05 * std::abs(ink)) << "pulse " << c.pulse << " scale " << c.scale;
    }
}

// The next day's people and links are drawn into their kept images over the paints of the day
// before, a 12th of the people a paint and then a 12th of the links, so the paint that turns
// the day draws none of its own, and the day looks as drawn at once. At 30 Hz a day has 12
// paints: the paint that turns it draws what is left.
TEST(InfMapPainter, TheNextDayIsBuiltOverTheDayBefore)
{
    const auto peak = peakOutbreak();
    const int busiest = peak->day();
    const auto atDay = [&](int day) {
        auto o = std::make_unique<InfOutbreak>(peak->config(), peak->seed());
        while (o->day() < day)
            o->step();
        return o;
    };
    const auto before = atDay(busiest - 1), after = atDay(busiest + 1);
    const InfOutbreak& at = *peak;
    const int n = int(at.links().size());
    ASSERT_GE(n, 40);
    const int slice = InfMapPainter::piecesPerPaint(n);
    const QSizeF size(700, 560);
    const QPointF offset(0.35, 0.6);
    const auto paint = [&](const InfMapPainter& painter) {
        return paintedWithKeeping(painter, size, offset, infKeepMapParts, true);
    };
    const auto drawnBy = [](const std::function<QImage()>& paintOnce, int* drawn) {
        const unsigned from = infLinksDrawn();
        const QImage image = paintOnce();
        *drawn = int(infLinksDrawn() - from);
        return image;
    };
    for (const int paints : {24, 12, 58}) {
        SCOPED_TRACE(paints);
        platform::ui::CacheRegistry::clearAll();
        int drawn = 0;
        drawnBy([&] { return paint(InfMapPainter(*before, 1, &at)); }, &drawn);
        EXPECT_EQ(drawn, int(before->links().size())) << "the first paint draws its own day; the people come first";
        int ahead = 0;
        for (int i = 1; i < paints; ++i) {
            drawnBy([&] { return paint(InfMapPainter(*before, std::max(0.35, 1 - 0.6 * i / 24), &at)); }, &drawn);
            EXPECT_LE(drawn, slice) << "paint " << i;
            ahead += drawn;
        }
        if (paints >= 24)
            EXPECT_EQ(ahead, n);
        else
            EXPECT_LT(ahead, n);
        const unsigned people = infPeopleDrawn();
        const QImage turned = drawnBy([&] { return paint(InfMapPainter(at, 1, after.get())); }, &drawn);
        EXPECT_EQ(drawn, n - ahead) << "the day turned";
        EXPECT_EQ(int(infPeopleDrawn() - people), InfMapPainter::piecesPerPaint(1 + at.size()) - 1)
            << "the day's people were ready; only the next day's first slice is drawn (the ground and people)";
        // The same day kept at once, and drawn with nothing kept.
        platform::ui::CacheRegistry::clearAll();
        paint(InfMapPainter(at, 1));
        EXPECT_EQ(SimScreenHost::largestDifference(turned, paint(InfMapPainter(at, 1))), 0);
        EXPECT_LE(SimScreenHost::largestDifference(
                      turned, paintedWithKeeping(InfMapPainter(at, 1), size, offset, infKeepMapParts, false)),
                  2);
    }
}

TEST(InfMapPainter, ADaysOldImageWouldBeSeen)
{
    platform::ui::CacheRegistry::clearAll();
    InfOutbreak o(InfConfig::classDefault(), 7);
    for (int day = 0; day < 3; ++day)
        o.step();
    const QSizeF size(520, 380);
    const QImage before = paintedWithKeeping(InfMapPainter(o, 1), size, {}, infKeepMapParts, true);
    o.step();
    ASSERT_FALSE(o.links().empty());
    const QImage after = paintedWithKeeping(InfMapPainter(o, 1), size, {}, infKeepMapParts, false);
    EXPECT_GT(SimScreenHost::largestDifference(before, after), 40);
    // And the kept pictures follow the new day.
    EXPECT_LE(keptPartsDifference(InfMapPainter(o, 1), size, {}, infKeepMapParts, 2), 2);
}

TEST(InfPersonFigure, TheLatentDotSitsOverTheHead)
{
    struct Case {
        bool inClass;
        bool baby;
        double scale;
        double dotY;  // kit units above the floor
    };
    for (const Case& c : {Case{true, false, 1.0, -82}, Case{false, false, 1.0, -82}, Case{false, true, 1.0, -86},
                          Case{false, true, 0.1, -86}}) {
        InfPerson person;
        person.baby = c.baby;
        person.state = InfState::latent;
        RecordingDevice device(QSize(400, 400));
        {
            QPainter p(&device);
            infPaintPerson(p, QPointF(200, 300), person, c.inClass, c.scale);
        }
        const PaintRecord* dot = nullptr;
        for (const PaintRecord& r : device.records()) {
            if (r.filled() && r.fillColor().rgba() == kInfInk)
                dot = &r;
        }
        ASSERT_NE(dot, nullptr);
        const QRectF box = dot->deviceBounds();
        EXPECT_NEAR(box.center().x(), 200, 1e-6);
        EXPECT_NEAR(box.center().y(), 300 + c.dotY * c.scale, 1e-6);
        EXPECT_GE(box.width() / 2, std::max(1.15, 3.4 * c.scale) - 1e-6);
    }
    // No dot once ill.
    InfPerson ill;
    ill.state = InfState::ill;
    RecordingDevice device(QSize(400, 400));
    {
        QPainter p(&device);
        infPaintPerson(p, QPointF(200, 300), ill, true, 1);
    }
    for (const PaintRecord& r : device.records())
        EXPECT_FALSE(r.filled() && r.fillColor().rgba() == kInfInk && r.kind == PaintRecord::Kind::Path
                     && r.deviceBounds().width() < 8);
}

TEST(InfPersonFigure, OutlinesStayAboutOnePixelAtAnyScale)
{
    const bio::BkShapes& shapes = infShapes();
    ASSERT_EQ(shapes.length(), 7);
    for (int i = 0; i < shapes.length(); ++i)
        EXPECT_FALSE(shapes[i].isEmpty()) << shapes.text(i).toStdString();
    EXPECT_NEAR(shapes[5].boundingRect().center().y(), -86, 1e-9) << "the baby's head, under its dot";
    struct Case {
        double px, factor;
    };
    for (const Case& c : {Case{10, 0.75}, Case{17, 0.75}, Case{26, 1.1}, Case{40, 1.1}, Case{21.5, 0.925}})
        EXPECT_NEAR(infInkPx(c.px), c.factor, 1e-12) << c.px;
}

class InfCurvePainterTest : public ::testing::Test {
protected:
    void SetUp() override { L10n::current().setTable(QStringLiteral("mn"), {}); }
};

std::vector<const PaintRecord*> polylines(const std::vector<PaintRecord>& records, QRgb colour)
{
    std::vector<const PaintRecord*> out;
    for (const PaintRecord& r : records) {
        if (r.kind == PaintRecord::Kind::Polygon && r.stroked() && r.strokeColor().rgba() == colour)
            out.push_back(&r);
        if (r.kind == PaintRecord::Kind::Path && r.stroked() && !r.filled() && r.strokeColor().rgba() == colour)
            out.push_back(&r);
    }
    return out;
}

TEST_F(InfCurvePainterTest, DayZeroIsADotAtTheOrigin)
{
    const InfCurvePainter painter({0}, {}, 10, 9.5);
    const QSize size(300, 200);
    const auto records = draw(painter, size);
    EXPECT_TRUE(polylines(records, kInfCurveRed).empty());
    const QRectF plot = painter.plotRect(QSizeF(size));
    int dots = 0;
    for (const PaintRecord& r : records) {
        if (r.kind == PaintRecord::Kind::Ellipse && r.fillColor().rgba() == kInfCurveRed) {
            ++dots;
            EXPECT_NEAR(r.rect.center().x(), plot.left(), 1e-9);
            EXPECT_NEAR(r.rect.center().y(), plot.bottom(), 1e-9);
            EXPECT_DOUBLE_EQ(r.rect.width(), 6);
        }
    }
    EXPECT_EQ(dots, 1);
    EXPECT_EQ(painter.maxX(), 20);
}

TEST_F(InfCurvePainterTest, CurvesShareTheAxesAndHighValuesSitOnTheTop)
{
    const std::vector<int> now{0, 1, 3, 14, 6};
    std::vector<int> long25(26, 2);
    const InfCurvePainter painter(now, {long25, {5}, {0, 4, 2}}, 10, 12.5);
    EXPECT_EQ(painter.maxX(), 30);
    const QSize size(320, 220);
    const auto records = draw(painter, size);
    const QRectF plot = painter.plotRect(QSizeF(size));
    const auto red = polylines(records, kInfCurveRed);
    ASSERT_EQ(red.size(), 1u);
    const QPolygonF points = red[0]->kind == PaintRecord::Kind::Polygon ? red[0]->points
                                                                        : red[0]->path.toFillPolygon();
    ASSERT_GE(points.size(), 5);
    EXPECT_NEAR(points[3].y(), plot.top(), 1e-9) << "14 above a top of 10";
    EXPECT_NEAR(points[4].x(), plot.left() + plot.width() * 4 / 30, 1e-9);
    EXPECT_EQ(polylines(records, kInfPastCurve).size(), 2u) << "a past curve of one point is left out";
    const QStringList texts = [&] {
        QStringList t;
        for (const PaintRecord& r : records) {
            if (r.kind == PaintRecord::Kind::Text)
                t << r.text;
        }
        return t;
    }();
    EXPECT_EQ(texts, (QStringList{QStringLiteral("0"), QStringLiteral("5"), QStringLiteral("10"), QStringLiteral("0"),
                                  QStringLiteral("30"), QString::fromUtf8("өдөр")}));
}

}  // namespace
}  // namespace zirvel::infection
