#include "app/features/simulators/sims/purity_curve/view/pc_chart_painter.h"
#include "app/core/l10n/l10n_string.h"
#include "platform/ui/paint/cache_registry.h"
#include "platform/ui/paint/part_images.h"
#include "platform/ui/paint/recording_device.h"
#include "support/test_env.h"
#include "support/ui/image_difference.h"

#include <gtest/gtest.h>

#include <QPainter>

#include <cmath>
#include <functional>
#include <set>

using namespace zirvel;
using namespace zirvel::pc;
using platform::ui::PaintRecord;
using platform::ui::RecordingDevice;

namespace {

const PcSub& sub(const char* id)
{
    return pcSubs()[size_t(pcIndexOf(QString::fromLatin1(id)))];
}

template <class P>
std::unique_ptr<RecordingDevice> record(const P& painter, QSizeF size)
{
    auto d = std::make_unique<RecordingDevice>(size.toSize() + QSize(2, 2));
    QPainter p(d.get());
    painter.paint(p, size);
    p.end();
    return d;
}

std::unique_ptr<RecordingDevice> chart(const PcSub& s, double v, bool started = true, QSizeF size = QSizeF(640, 320))
{
    return record(PcChartPainter(pcAxis(s.family), v, started, {&s}), size);
}

// The stroked paths of a colour and width: the curve (3.6), the glow (9), the guides (1.4).
std::vector<const PaintRecord*> strokes(const RecordingDevice& d, quint32 colour, double width)
{
    std::vector<const PaintRecord*> out;
    for (const PaintRecord& r : d.records())
        if (r.stroked() && (r.strokeColor().rgb() & 0xFFFFFF) == (colour & 0xFFFFFF)
            && std::abs(r.pen.widthF() - width) < 1e-6)
            out.push_back(&r);
    return out;
}

bool hasBand(const RecordingDevice& d)
{
    for (const PaintRecord* r : d.ofKind(PaintRecord::Kind::Rect))
        if (r->filled() && std::abs(r->fillColor().alphaF() - 0.055) < 0.01)
            return true;
    return false;
}

}  // namespace

TEST(PcChartPainter, BeforeARunShowsOnlyTheGridAxesTitlesAndHint)
{
    test_support::TestEnv env;
    const PcSub& ice = sub("ice");
    const auto d = chart(ice, 0.8, false);
    const QStringList texts = d->texts();
    for (const char* t : {"−20", "0", "20", "40", "10", "Хугацаа, мин", "«Халаах» товчийг дарж муруйг зур"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(t))) << t << " in " << texts.join(u'|').toStdString();
    // A run of text splits where another font draws a sign (°).
    EXPECT_TRUE(texts.join(QString()).contains(QStringLiteral("Температур, °C")));
    EXPECT_FALSE(texts.contains(QStringLiteral("−30")));
    EXPECT_FALSE(hasBand(*d));
    EXPECT_TRUE(strokes(*d, ice.color, 3.6).empty());
    EXPECT_TRUE(d->ofKind(PaintRecord::Kind::Ellipse).empty());
}

TEST(PcChartPainter, TheBandGuidesLabelAndBadgeAppearAsTheRunCrossesTheMeltingStage)
{
    test_support::TestEnv env;
    const PcSub& candle = sub("candle");
    struct Case {
        double v;
        bool band, label, badge;
        size_t guides;
    };
    const PcStretches at = pcStretches(candle);
    const Case cases[] = {
        {at.meltStart - 0.1, false, false, false, 0}, {at.meltStart, false, false, false, 0},
        {at.meltStart + 0.01, true, false, false, 2}, {at.meltEnd - 0.001, true, false, false, 2},
        {at.meltEnd, true, true, true, 2},            {1.0, true, true, true, 2},
    };
    const QString badge = pcBadgeText(candle);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.v);
        const auto d = chart(candle, c.v);
        EXPECT_EQ(hasBand(*d), c.band);
        EXPECT_EQ(d->texts().contains(QStringLiteral("ХАЙЛАЛТ")), c.label);
        EXPECT_EQ(d->texts().join(QString()).contains(badge), c.badge);
        // A mixture has two guide levels, dashed; each dash is one short line.
        std::set<double> levels;
        for (const PaintRecord* r : strokes(*d, candle.color, 1.4))
            levels.insert(std::round(r->line.y1()));
        EXPECT_EQ(levels.size(), c.guides);
        // The glow runs over the melting stretch only.
        EXPECT_EQ(strokes(*d, candle.color, 9).size(), c.band ? 1u : 0u);
    }
    EXPECT_EQ(badge, QStringLiteral("45…62°C · НАЛУУ"));
    EXPECT_EQ(pcBadgeText(sub("saltwater")), QStringLiteral("−6…−2°C · НАЛУУ"));
    EXPECT_EQ(pcBadgeText(sub("ice")), QStringLiteral("0°C · ХАВТГАЙ"));
}

TEST(PcChartPainter, APureCurveIsFlatAcrossMeltingAndAMixtureRises)
{
    test_support::TestEnv env;
    for (const char* id : {"stearic", "candle"}) {
        const PcSub& s = sub(id);
        SCOPED_TRACE(id);
        const auto d = chart(s, 1.0);
        const auto glow = strokes(*d, s.color, 9);
        ASSERT_EQ(glow.size(), 1u);
        const QPainterPath& melt = glow[0]->path;
        const double first = melt.elementAt(0).y, last = melt.elementAt(melt.elementCount() - 1).y;
        if (s.pure)
            EXPECT_NEAR(first, last, 1e-9);
        else
            EXPECT_LT(last, first - 20) << "the mixture warms while it melts";
    }
}

TEST(PcChartPainter, BadgesSitAboveAndBelowTheirStretchesAndStayInThePlot)
{
    test_support::TestEnv env;
    const PcSub& a = sub("naphthalene");
    const PcSub& b = sub("stearic");
    const QSizeF size(640, 320);
    const auto rects = pcBadgeRects(pcAxis(a.family), {&a, &b}, size);
    ASSERT_EQ(rects.size(), 2u);
    const double plotBottom = size.height() - 44;
    auto y = [&](double t) {
        const PcAxis axis = pcAxis(a.family);
        return plotBottom - (t - axis.min) / (axis.max - axis.min) * (plotBottom - 16);
    };
    EXPECT_LT(rects[0].bottom(), y(a.meltLow));
    EXPECT_GT(rects[1].top(), y(b.meltLow));
    // On a cramped chart they are pushed back inside.
    for (QSizeF small : {QSizeF(140, 100), QSizeF(200, 110)})
        for (const QRectF& r : pcBadgeRects(pcAxis(PcFamily::metal), {&sub("copper"), &sub("bronze")}, small)) {
            EXPECT_GE(r.top(), 18);
            EXPECT_GE(r.left(), 60);
        }
}

TEST(PcPainters, TooSmallACanvasDrawsNothing)
{
    test_support::TestEnv env;
    const PcSub& ice = sub("ice");
    for (QSizeF size : {QSizeF(131, 200), QSizeF(300, 95), QSizeF(0, 0)})
        EXPECT_TRUE(chart(ice, 0.5, true, size)->records().empty());
    for (QSizeF size : {QSizeF(23, 40), QSizeF(100, 15)})
        EXPECT_TRUE(record(PcStripPainter(ice, 0.5, true, 0.2), size)->records().empty());
    EXPECT_FALSE(chart(ice, 0.5, true, QSizeF(132, 96))->records().empty());
    EXPECT_FALSE(record(PcStripPainter(ice, 0.5, true, 0.2), QSizeF(24, 16))->records().empty());
}

TEST(PcStripPainter, ANarrowStripKeepsFiveParticlesARowAndOnlyMixturesHaveImpurities)
{
    test_support::TestEnv env;
    auto discs = [](const RecordingDevice& d, quint32 colour) {
        int n = 0;
        for (const PaintRecord* r : d.ofKind(PaintRecord::Kind::Ellipse))
            n += r->filled() && (r->fillColor().rgb() & 0xFFFFFF) == (colour & 0xFFFFFF);
        return n;
    };
    const PcSub& ice = sub("ice");
    const PcSub& salt = sub("saltwater");
    const auto narrow = record(PcStripPainter(ice, 0, true, 0), QSizeF(50, 40));
    EXPECT_EQ(narrow->ofKind(PaintRecord::Kind::Ellipse).size(), 15u);
    EXPECT_EQ(discs(*narrow, 0xFFF0662B), 0);
    const auto wide = record(PcStripPainter(salt, 0.5, true, 0.3), QSizeF(130, 40));
    const int n = 10;  // 130 / 13 a row
    EXPECT_EQ(wide->ofKind(PaintRecord::Kind::Ellipse).size(), size_t(3 * n));
    int impurities = 0;
    for (int k = 0; k < 3 * n; ++k)
        impurities += k % 4 == 1;
    EXPECT_EQ(discs(*wide, 0xFFF0662B), impurities);
    // The pool rises as it melts: none while solid, 60 % of the height when all has melted.
    auto poolHeight = [](const RecordingDevice& d) {
        for (const PaintRecord& r : d.records())
            if (r.filled() && std::abs(r.fillColor().alphaF() - 0.16) < 0.01)
                return r.bounds().height();
        return 0.0;
    };
    const PcStretches saltAt = pcStretches(salt);
    EXPECT_EQ(poolHeight(*record(PcStripPainter(salt, saltAt.meltStart, true, 0), QSizeF(130, 40))), 0);
    const double halfway = (saltAt.meltStart + saltAt.meltEnd) / 2;
    EXPECT_NEAR(poolHeight(*record(PcStripPainter(salt, halfway, true, 0), QSizeF(130, 40))),
                pcMeltFraction(salt, halfway) * 0.6 * 40, 0.6);
    EXPECT_NEAR(poolHeight(*record(PcStripPainter(salt, 1.0, true, 0), QSizeF(130, 40))), 0.6 * 40, 0.6);
}

// The chart keeps its grid and labels as an image between frames. A chart that differs in what
// they show, drawn where an earlier chart's were kept, must show what the same chart drawn from
// nothing shows.
TEST(PcChartPainter, KeptPartsFollowWhatTheyShow)
{
    test_support::TestEnv env;
    const PcSub& ice = sub("ice");
    const PcSub& candle = sub("candle");
    ASSERT_NE(pcAxis(ice.family).max, pcAxis(candle.family).max);
    const QSizeF size(640, 320);
    // As the app's view paints: a premultiplied image, at half a pixel.
    const auto shown = [&](const PcChartPainter& chart) {
        QImage image(size.toSize() + QSize(2, 2), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter p(&image);
        p.translate(0.5, 0.5);
        chart.paint(p, size);
        return image;
    };
    const auto english = [] {
        L10n::current().setTable(QStringLiteral("en"),
                                 {{QStringLiteral("Хугацаа, мин"), QStringLiteral("Time, min")},
                                  {QStringLiteral("Температур, °C"), QStringLiteral("Temperature, °C")},
                                  {QStringLiteral("{0}°C · ХАВТГАЙ"), QStringLiteral("{0}°C · FLAT")}});
    };
    struct Case {
        const char* what;
        PcChartPainter before, after;
        std::function<void()> between;
    };
    const Case cases[] = {
        {"another language", PcChartPainter(pcAxis(ice.family), 0.8, true, {&ice}),
         PcChartPainter(pcAxis(ice.family), 0.8, true, {&ice}), english},
        {"another axis", PcChartPainter(pcAxis(ice.family), 0.8, true, {&ice}),
         PcChartPainter(pcAxis(candle.family), 0.8, true, {&candle}), {}},
        {"a run started", PcChartPainter(pcAxis(ice.family), 0, false, {&ice}),
         PcChartPainter(pcAxis(ice.family), 0.2, true, {&ice}), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        L10n::current().setTable(QStringLiteral("mn"), {});
        platform::ui::CacheRegistry::clearAll();
        QImage before;
        for (int i = 0; i < 3; ++i)  // seen, kept, then drawn from what was kept
            before = shown(c.before);
        const unsigned blits = platform::ui::partsFromImages();
        if (c.between)
            c.between();
        shown(c.after);
        const QImage kept = shown(c.after);
        EXPECT_GT(platform::ui::partsFromImages(), blits) << "the chart drew from kept parts";
        platform::ui::CacheRegistry::clearAll();
        const QImage fresh = shown(c.after);
        EXPECT_GT(test_support::imageDifference(before, fresh, 8).over, 50) << "the case changes the picture";
        const test_support::ImageDifference d = test_support::imageDifference(kept, fresh, 2);
        EXPECT_EQ(d.over, 0) << "worst " << d.worst;
    }
    L10n::current().setTable(QStringLiteral("mn"), {});
}
