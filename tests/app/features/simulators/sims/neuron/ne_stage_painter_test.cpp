#include "app/features/simulators/sims/neuron/view/ne_stage_painter.h"

#include "platform/ui/paint/recording_device.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace zirvel::neuron {
namespace {

using platform::ui::PaintRecord;
using platform::ui::RecordingDevice;

const QSizeF kSize(800, 300);

std::vector<PaintRecord> record(const NeStagePainter& painter, QSizeF size = kSize)
{
    RecordingDevice device(size.toSize());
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

int count(const std::vector<PaintRecord>& records, const std::function<bool(const PaintRecord&)>& pred)
{
    return int(std::count_if(records.begin(), records.end(), pred));
}

TEST(NeStagePainter, TheChargesSwapWhileTheInsideIsPositive)
{
    const NeStageGeom g(kSize);
    EXPECT_TRUE(record(NeStagePainter({}, 0, 10), QSizeF(39, 200)).empty());
    for (bool positive : {false, true}) {
        NeStageInputs in;
        in.insidePositive = positive;
        const auto records = record(NeStagePainter(in, 0, 10));
        // A plus sign has an upright bar: count those above and below the band.
        const auto uprightAt = [&](bool above) {
            return count(records, [&](const PaintRecord& r) {
                return r.kind == PaintRecord::Kind::Line && sameRgb(r.pen.color(), kNePlus)
                       && r.line.dx() == 0 && (r.line.y1() < g.band.top()) == above;
            });
        };
        EXPECT_EQ(uprightAt(true) > 0, !positive) << positive;
        EXPECT_EQ(uprightAt(false) > 0, positive) << positive;
    }
}

TEST(NeStagePainter, TheAtpPillAndTheSparkFollowTheStroke)
{
    struct Case {
        bool pumpOn;
        std::optional<double> progress;
        bool pill, spark;
    } cases[] = {
        {true, std::nullopt, true, false}, {false, std::nullopt, false, false}, {true, 0.2, true, false},
        {true, 0.28, true, true},          {true, 0.34, true, true},           {true, 0.35, false, true},
        {true, 0.52, false, true},         {true, 0.53, false, false},         {false, 0.4, false, true},
    };
    for (const Case& c : cases) {
        NeStageInputs in;
        in.pumpOn = c.pumpOn;
        in.pumpProgress = c.progress;
        const auto records = record(NeStagePainter(in, 0, 10));
        const bool pill = count(records, [](const PaintRecord& r) { return r.filled() && sameRgb(r.fillColor(), kNeAtp); }) > 0;
        const bool spark = count(records, [](const PaintRecord& r) { return r.filled() && sameRgb(r.fillColor(), kNeSpark); }) > 0;
        const double p = c.progress.value_or(-1);
        // At the very start of the spark window its star is too small to draw.
        EXPECT_EQ(pill, c.pill) << c.pumpOn << " " << p;
        EXPECT_EQ(spark, c.spark && p > 0.281) << c.pumpOn << " " << p;
    }
    NeStageInputs rest;
    EXPECT_EQ(neAtpRise(rest), 0.0);
    rest.pumpProgress = 0.3;
    EXPECT_EQ(neAtpRise(rest), 1.0) << "touching the band at 0.3";
}

TEST(NeStagePainter, APumpCrossingPausesInsideThePumpAndAChannelCrossingDoesNot)
{
    const NeStageGeom g(kSize);
    NeTransit t{NeSide::inside, 3, 4, kNePumpX, true, 0};
    const auto at = [&](double p) {
        t.progress = p;
        return g.transit(t);
    };
    EXPECT_EQ(at(0.45), at(0.55));
    EXPECT_NEAR(at(0.5).y(), g.band.center().y() + 0.1 * g.bandH, 1e-9);
    EXPECT_NE(at(0.43), at(0.45));
    EXPECT_EQ(at(0), g.slot(NeSide::inside, 3));
    EXPECT_EQ(at(1), g.slot(NeSide::outside, 4));
    t.pump = false;
    t.x = kNeNaChannels[0];
    EXPECT_NE(at(0.45), at(0.55));
}

TEST(NeStagePainter, LipidsKeepClearOfTheGapsAndStayCentred)
{
    for (QSizeF size : {kSize, QSizeF(120, 100)}) {
        const NeStageGeom g(size);
        const NeStagePainter painter({}, 0, 10);
        const auto gaps = painter.gaps(g);
        const double r = std::clamp(0.13 * g.bandH, 3.0, 9.0);
        const std::vector<double> xs = neLipidXs(g.band, gaps);
        for (double x : xs)
            for (const auto& gap : gaps)
                EXPECT_FALSE(gap.first < x + r && gap.second > x - r) << x;
        const std::vector<double> all = neLipidXs(g.band, {});
        ASSERT_FALSE(all.empty());
        EXPECT_NEAR(all.front() - g.band.left(), g.band.right() - all.back(), 1e-9);
    }
}

TEST(NeStagePainter, IonsRestNearTheirSlotsAndTheSpikeOpensTheChannels)
{
    NeLab lab;
    lab.stimulate();
    for (int i = 0; i < 20 && lab.sweep->spikes.empty(); ++i)
        lab.advance(1.0 / 60);
    lab.advance(1.0 / 60);
    const NeStageInputs in = neStageInputs(lab);
    EXPECT_GT(in.naOpen, 0);
    EXPECT_EQ(in.kOpen, 0);
    const NeStagePainter painter(in, 3.7, 10);
    const NeStageGeom g(kSize);
    const std::vector<QPointF> places = painter.ionPlaces(kSize);
    ASSERT_EQ(places.size(), 28u);
    int crossing = 0;
    for (std::size_t i = 0; i < places.size(); ++i) {
        const NeIon& ion = in.ions.all()[i];
        if (ion.transit) {
            ++crossing;
            continue;
        }
        EXPECT_LE(QLineF(places[i], g.slot(ion.side, ion.slot)).length(), 0.22 * g.ionR * std::sqrt(2.0) + 1e-9);
    }
    EXPECT_EQ(crossing, 3) << "the spike's three Na⁺";
    const auto records = record(painter);
    EXPECT_EQ(count(records, [](const PaintRecord& r) {
                  return r.kind == PaintRecord::Kind::Ellipse && r.filled() && (sameRgb(r.fillColor(), kNeNaIon) || sameRgb(r.fillColor(), kNeKIon));
              }),
              28);
}

}  // namespace
}  // namespace zirvel::neuron

namespace zirvel::neuron {
namespace {

// In a narrow picture (the lesson card's preview) the resting ions that would overlap another are
// left out, the crossing ones always drawn; the screen's stage draws every ion.
TEST(NeStagePainter, ASpacedPictureDrawsNoIonOverAnother)
{
    NeLab lab;
    lab.stimulate();
    for (int i = 0; i < 600 && (!lab.sweep || lab.sweep->spikes.empty()); ++i)
        lab.advance(1.0 / 60);
    NeStagePainter painter(neStageInputs(lab), 1.0, 10);
    painter.setSpaced(true);
    for (QSizeF size : {QSizeF(320, 450), QSizeF(850, 331)}) {
        const NeStageGeom g(size);
        const std::vector<QPointF> places = painter.ionPlaces(size);
        const std::vector<bool> drawn = painter.drawnIons(size);
        int shown = 0;
        for (std::size_t i = 0; i < places.size(); ++i) {
            if (!drawn[i])
                continue;
            ++shown;
            for (std::size_t j = 0; j < i; ++j) {
                const bool bothResting = !lab.ions.all()[i].transit && !lab.ions.all()[j].transit;
                if (drawn[j] && bothResting)
                    EXPECT_GE(QLineF(places[i], places[j]).length(), 2.3 * g.ionR - 1e-9) << i << " " << j;
            }
            if (lab.ions.all()[i].transit) {
                EXPECT_TRUE(drawn[i]) << "a crossing ion " << i;
            }
        }
        EXPECT_GE(shown, 14) << size.width();
    }
    const NeStagePainter screen(neStageInputs(lab), 1.0, 10);
    const std::vector<bool> all = screen.drawnIons(QSizeF(320, 450));
    EXPECT_EQ(std::count(all.begin(), all.end(), true), 28);
}

int largestLevelDifference(const QImage& a, const QImage& b)
{
    int worst = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            worst = std::max({worst, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                              std::abs(qBlue(p) - qBlue(q))});
        }
    }
    return worst;
}

// The kept bilayer, ions and charge rows look like the stage drawn in full: at rest and mid-spike
// (ions crossing, the charges swapped), at sizes whose band starts within a pixel, placed off
// whole pixels, and after a resize.
TEST(NeStagePainter, TheKeptPartsEqualTheDrawnOnes)
{
    NeLab lab;
    lab.stimulate();
    for (int i = 0; i < 600 && lab.v() <= 0; ++i)
        lab.advance(1.0 / 60);
    const NeStageInputs spiking = neStageInputs(lab);
    ASSERT_TRUE(spiking.insidePositive);
    const auto render = [](const NeStageInputs& in, QSizeF size, QPointF offset, bool keep) {
        neKeepBilayerPicture(keep);
        neKeepIonImages(keep);
        QImage image((size + QSizeF(2, 2)).toSize(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter p(&image);
        p.translate(offset);
        NeStagePainter(in, 2.3, 10).paint(p, size);
        p.end();
        neKeepBilayerPicture(true);
        neKeepIonImages(true);
        return image;
    };
    struct Case {
        const NeStageInputs* in;
        QSizeF size;
        QPointF offset;
    } cases[] = {
        {nullptr, {850, 331}, {0, 0}},          {&spiking, {850, 331}, {0.3, 0.6}},
        {&spiking, {600, 207}, {0.75, 0.1}},    {nullptr, {850, 331}, {0.5, 0.5}},
    };
    const NeStageInputs rest;
    for (const Case& c : cases) {
        const NeStageInputs& in = c.in ? *c.in : rest;
        const QImage kept = render(in, c.size, c.offset, true);
        const QImage drawn = render(in, c.size, c.offset, false);
        const int worst = largestLevelDifference(kept, drawn);
        EXPECT_LE(worst, 1) << c.size.width() << "×" << c.size.height() << " at " << c.offset.x() << ","
                            << c.offset.y() << (c.in ? " spiking" : " resting");
        if (worst > 1 && qEnvironmentVariableIsSet("NE_DUMP")) {
            kept.save(QStringLiteral("/tmp/neuron1/kept.png"));
            drawn.save(QStringLiteral("/tmp/neuron1/drawn.png"));
        }
    }
}

}  // namespace
}  // namespace zirvel::neuron

namespace zirvel::neuron {
namespace {

// The kept bilayer looks exactly like the bilayer drawn in full, at a size whose band starts
// within a pixel, and after a resize.
TEST(NeStagePainter, TheKeptBilayerEqualsTheDrawnOne)
{
    const auto render = [](QSizeF size, bool keep) {
        neKeepBilayerPicture(keep);
        QImage image(size.toSize(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter p(&image);
        NeStagePainter(NeStageInputs{}, 0, 10).paint(p, size);
        p.end();
        neKeepBilayerPicture(true);
        return image;
    };
    for (QSizeF size : {QSizeF(850, 331), QSizeF(600, 207), QSizeF(850, 331)}) {
        const QImage kept = render(size, true);
        const QImage drawn = render(size, false);
        int worst = 0;
        for (int y = 0; y < kept.height(); ++y) {
            for (int x = 0; x < kept.width(); ++x) {
                const QRgb a = kept.pixel(x, y), b = drawn.pixel(x, y);
                worst = std::max({worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                  std::abs(qBlue(a) - qBlue(b))});
            }
        }
        EXPECT_LE(worst, 1) << size.width() << "×" << size.height();
        if (worst > 1 && qEnvironmentVariableIsSet("NE_DUMP")) {
            kept.save(QStringLiteral("/tmp/neuron1/kept.png"));
            drawn.save(QStringLiteral("/tmp/neuron1/drawn.png"));
        }
    }
}

}  // namespace
}  // namespace zirvel::neuron
