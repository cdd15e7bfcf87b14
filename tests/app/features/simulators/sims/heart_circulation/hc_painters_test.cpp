#include "app/features/simulators/sims/heart_circulation/view/hc_painters.h"

#include "../shipped_language.h"
#include "app/core/l10n/l10n_string.h"
#include "app/features/simulators/sims/bio_common/model/bio_arc.h"
#include "app/features/simulators/sims/bio_common/model/bk_shape.h"
#include "platform/ui/paint/recording_device.h"
#include "support/outside_peer.h"
#include "support/ui/image_difference.h"

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace zirvel;
using namespace zirvel::heartcirc;
using platform::ui::PaintRecord;
using platform::ui::RecordingDevice;

class HcPaintersTest : public ::testing::Test {
protected:
    HcPaintersTest() { L10n::current().setTable(QStringLiteral("mn"), {}); }
};

std::vector<PaintRecord> record(const platform::ui::Painter& painter, QSize size = {480, 480})
{
    RecordingDevice device(size);
    {
        QPainter p(&device);
        painter.paint(p, QSizeF(size));
    }
    return device.records();
}

TEST(HcGeometryTest, FitsCentreTheDesignWithAMargin)
{
    struct Row {
        QSizeF size;
        QRectF design;
    };
    for (const Row& row : {Row{{480, 300}, kHcHeartDesign}, Row{{300, 480}, kHcLoopDesign},
                           Row{{854, 480}, kHcHeartDesign}}) {
        const HcFit fit = HcFit::of(row.size, row.design);
        const QRectF onCanvas(fit.toCanvas(row.design.topLeft()),
                              fit.toCanvas(row.design.bottomRight()));
        EXPECT_GE(onCanvas.left(), 4 - 1e-9);
        EXPECT_GE(onCanvas.top(), 4 - 1e-9);
        EXPECT_NEAR(onCanvas.center().x(), row.size.width() / 2, 1e-9);
        EXPECT_NEAR(onCanvas.center().y(), row.size.height() / 2, 1e-9);
        const QPointF back = fit.toModel(fit.toCanvas({60, 115}));
        EXPECT_NEAR(back.x(), 60, 1e-9);
        EXPECT_NEAR(back.y(), 115, 1e-9);
    }
}

TEST(HcGeometryTest, PulseWave)
{
    struct Row {
        const char* name;
        std::deque<double> beats;
        double time, height;
    };
    const Row rows[] = {
        {"at the beat", {1}, 1, 0},
        {"0.06 s after", {1}, 1.06, 1.0707},
        {"older than 1.2 s", {1}, 2.21, 0},
        {"before the beat", {1}, 0.9, 0},
    };
    for (const Row& row : rows)
        EXPECT_NEAR(hcPulseWave(row.beats, row.time), row.height, 1e-4) << row.name;
    // Fast beats overlap but never pass 1.2.
    std::deque<double> fast;
    for (int i = 0; i < 12; ++i)
        fast.push_back(i * 0.1);
    for (double t = 0; t < 1.3; t += 0.01)
        EXPECT_LE(hcPulseWave(fast, t), 1.2);
    EXPECT_EQ(hcPulseWave(fast, 0.36), 1.2);
}

TEST(HcGeometryTest, ArcAnglesTurnIntoQtDegrees)
{
    struct Row {
        double start, sweep, degStart, degSweep;
    };
    const Row rows[] = {
        {-0.873, 1.745, 50.02, -99.98},
        {std::numbers::pi - 0.873, 1.745, -129.98, -99.98},
        {0, std::numbers::pi / 2, 0, -90},
    };
    for (const Row& row : rows) {
        const BioArcDegrees d = bioArcDegrees(row.start, row.sweep);
        EXPECT_NEAR(d.start, row.degStart, 0.01);
        EXPECT_NEAR(d.sweep, row.degSweep, 0.01);
    }
}

TEST(HcGeometryTest, ChevronsMoveWithTimeAndKeepClearOfEndsAndNames)
{
    const std::vector<QPointF> outflowLeft = {{150, 182}, {132, 140}, {128, 112}, {128, 20}};
    // The preview's still instant: (0.2 × 80) mod 15 = 1 unit from the start.
    const auto still = hcChevrons(outflowLeft, 0.2, 15, 80);
    ASSERT_FALSE(still.empty());
    const QPointF d = still.front().at - outflowLeft.front();
    EXPECT_NEAR(std::hypot(d.x(), d.y()), 1, 1e-6);
    EXPECT_EQ(hcChevrons(outflowLeft, 0.2, 15, 80).size(), still.size());
    const QRectF lvNames(QPointF(152 - 23 - 6, 158 - 11 - 6), QSizeF(46 + 12, 22 + 12));
    for (const HcChevron& c : still) {
        EXPECT_FALSE(lvNames.contains(c.at));
        EXPECT_GT(c.at.y(), 20 + 2 - 1e-9) << "not within 2 units of the track's end";
        EXPECT_NEAR(std::hypot(c.direction.x(), c.direction.y()), 1, 1e-9);
    }
    const auto later = hcChevrons(outflowLeft, 0.25, 15, 80);
    EXPECT_NE(later.front().at, still.front().at);
}

TEST(HcGeometryTest, BloodColourRunsFromPoorBlueToRichRed)
{
    struct Row {
        double o2, bpm;
        QRgb colour;
    };
    const Row rows[] = {
        {98, 75, 0xFFD9363A},  {98, 170, 0xFFD9363A}, {75, 75, 0xFF3F74BC},
        {30, 160, 0xFF3F74BC}, {20, 75, 0xFF3F74BC},  {64, 160, qRgb(0x8C, 0x55, 0x7B)},
    };
    for (const Row& row : rows)
        EXPECT_EQ(QColor(hcBloodColor(row.o2, row.bpm)).name(), QColor(row.colour).name())
            << row.o2 << " at " << row.bpm;
    EXPECT_DOUBLE_EQ(hcCompactNameSize(2), 8.5);
    EXPECT_DOUBLE_EQ(hcCompactNameSize(0.5), 17);
    EXPECT_DOUBLE_EQ(hcCompactNameSize(1), 12.6);
    EXPECT_EQ(hcLoopPoint(10), hcLoopPoint(0));
}

TEST(HcGeometryTest, PathTextsHaveTheBoundsQtSvgGivesThem)
{
    ZIRVEL_REQUIRE_PEER(
        QSvgRenderer(QByteArray("<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 1 1\"/>"))
            .isValid(),
        "Qt Svg");
    for (const QString& text : hcPathLiterals()) {
        SCOPED_TRACE(text.toStdString());
        const QString svg =
            QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" "
                           "viewBox=\"-500 -500 1000 1000\"><path id=\"p\" d=\"%1\"/>"
                           "</svg>")
                .arg(text);
        QSvgRenderer renderer(svg.toUtf8());
        ASSERT_TRUE(renderer.isValid());
        const QRectF theirs = renderer.boundsOnElement(QStringLiteral("p"));
        const QRectF ours = bio::bkParsePath(text).boundingRect();
        EXPECT_NEAR(ours.left(), theirs.left(), 1e-3);
        EXPECT_NEAR(ours.top(), theirs.top(), 1e-3);
        EXPECT_NEAR(ours.right(), theirs.right(), 1e-3);
        EXPECT_NEAR(ours.bottom(), theirs.bottom(), 1e-3);
    }
}

// The mapped bounds of the fills in one colour, widest first.
std::vector<QRectF> fillsOf(const std::vector<PaintRecord>& records, QRgb colour)
{
    std::vector<QRectF> out;
    for (const PaintRecord& r : records) {
        if (r.kind == PaintRecord::Kind::Path && r.filled() && r.fillColor().rgba() == colour)
            out.push_back(r.transform.mapRect(r.path.boundingRect()));
    }
    std::sort(out.begin(), out.end(),
              [](const QRectF& a, const QRectF& b) { return a.width() > b.width(); });
    return out;
}

TEST_F(HcPaintersTest, TheVentriclesShrinkToFourFifthsAtFullSqueeze)
{
    HcHeartPainter relaxed;
    HcHeartPainter squeezed;
    squeezed.snap.ventricleSqueeze = 1;
    squeezed.snap.avOpenNow = false;
    // The left ventricle's cavity (the sixth path text), found by its own bounds.
    const QRectF lv = bio::bkParsePath(hcPathLiterals()[5]).boundingRect();
    const auto lvHeight = [&](const HcHeartPainter& painter) {
        for (const PaintRecord& r : record(painter)) {
            if (r.kind == PaintRecord::Kind::Path && r.filled() && r.path.boundingRect() == lv)
                return r.transform.mapRect(lv).height();
        }
        return 0.0;
    };
    ASSERT_GT(lvHeight(relaxed), 0);
    EXPECT_NEAR(lvHeight(squeezed) / lvHeight(relaxed), 0.8, 1e-6);
    // The muscle: 95 % about (118, 112).
    const auto muscleA = fillsOf(record(relaxed), 0xFFC4473D);
    const auto muscleB = fillsOf(record(squeezed), 0xFFC4473D);
    ASSERT_FALSE(muscleA.empty());
    EXPECT_NEAR(muscleB.front().width() / muscleA.front().width(), 0.95, 0.002);
}

TEST_F(HcPaintersTest, ALeakingValveWearsAnOrangeRing)
{
    struct Row {
        HcValve valve;
        double radius;
    };
    for (const Row& row : {Row{HcValve::mitral, 15}, Row{HcValve::tricuspid, 15},
                           Row{HcValve::aortic, 10}, Row{HcValve::pulmonary, 10}}) {
        HcHeartPainter painter;
        painter.faulty = row.valve;
        const auto records = record(painter);
        const HcFit fit = HcHeartPainter::fit({480, 480});
        int rings = 0;
        for (const PaintRecord& r : records) {
            if (r.kind == PaintRecord::Kind::Ellipse && r.stroked()
                && r.strokeColor().rgba() == 0xFFF0A02B) {
                ++rings;
                const QRectF mapped = r.transform.mapRect(r.rect);
                EXPECT_NEAR(mapped.width(), 2 * row.radius * fit.scale, 1e-6);
                EXPECT_NEAR(mapped.center().x(), fit.toCanvas(hcValveCenter(row.valve)).x(), 1e-6);
            }
        }
        EXPECT_EQ(rings, 1) << int(row.valve);
    }
}

TEST_F(HcPaintersTest, NamesAndMarks)
{
    HcHeartPainter full;
    const auto textsOf = [](const HcHeartPainter& painter) {
        RecordingDevice device({480, 480});
        {
            QPainter p(&device);
            painter.paint(p, QSizeF(480, 480));
        }
        return device.texts().join(u' ');
    };
    // The vessel names stand on halos (drawn as outlines); the chamber pills hold plain text.
    HcHeartPainter preview;
    preview.vesselNames = false;
    EXPECT_GT(record(full).size(), record(preview).size());
    const QString chambersOnly = textsOf(preview);
    for (const char* word : {"Баруун", "Зүүн", "тосгуур", "ховдол"})
        EXPECT_TRUE(chambersOnly.contains(QString::fromUtf8(word))) << word;

    for (bool ok : {true, false}) {
        HcHeartPainter marked;
        marked.mark = HcChamber::leftVentricle;
        marked.markOk = ok;
        int outlines = 0;
        for (const PaintRecord& r : record(marked)) {
            const bool drawn = r.kind != PaintRecord::Kind::PictureBegin
                               && r.kind != PaintRecord::Kind::PictureEnd;
            if (drawn && r.stroked() && r.strokeColor().rgba() == (ok ? 0xFF1A936F : 0xFFF0A02B)
                && r.pen.widthF() == 3)
                ++outlines;
        }
        EXPECT_EQ(outlines, 1) << ok;
    }
}

// Long words (ky «Өпкө артериясы» beside «Башкы артерия», de «Lungen-arterie» by the sound)
// must not lie on each other or run out of the picture, in the compact style at every name size
// (from the largest names at a small scale to the smallest) and in the normal style.
TEST_F(HcPaintersTest, NoTwoNamesOverlapInAnyLanguage)
{
    const std::pair<bool, double> styles[] = {{true, 0.6},  {true, 0.8}, {true, 1.0}, {true, 1.2},
                                              {true, 1.5},  {true, 2.0}, {false, 1.0}};
    for (const char* code : kShippedLanguageCodes) {
        ShippedLanguage language(code);
        for (const auto& [compact, scale] : styles) {
            for (bool vessels : {true, false}) {
                const std::vector<HcNameBox> names = hcHeartNames(compact, scale, vessels);
                ASSERT_EQ(names.size(), vessels ? 9u : 5u);
                for (size_t i = 0; i < names.size(); ++i) {
                    SCOPED_TRACE(QStringLiteral("%1 compact=%2 scale=%3 «%4»")
                                     .arg(QLatin1String(code))
                                     .arg(compact)
                                     .arg(scale)
                                     .arg(names[i].text)
                                     .toStdString());
                    EXPECT_FALSE(names[i].text.isEmpty());
                    EXPECT_TRUE(kHcHeartDesign.contains(names[i].box));
                    for (size_t j = i + 1; j < names.size(); ++j)
                        EXPECT_FALSE(names[i].box.intersects(names[j].box))
                            << "«" << names[j].text.toStdString() << "»";
                }
            }
        }
    }
}

// The sound shows in its kept place only while it sounds (its halo text is drawn as outlines),
// and the names do not move when it does.
TEST_F(HcPaintersTest, TheHeartSoundShowsOnlyWhileItSounds)
{
    const auto recordOf = [](HcSound sound) {
        HcHeartPainter painter;
        painter.compact = true;
        painter.sound = sound;
        return record(painter, {300, 260});
    };
    const std::vector<PaintRecord> silent = recordOf(HcSound::none);
    for (HcSound sound : {HcSound::lub, HcSound::dub}) {
        const std::vector<PaintRecord> sounding = recordOf(sound);
        ASSERT_GT(sounding.size(), silent.size());
        for (size_t i = 0; i < silent.size(); ++i)
            EXPECT_EQ(sounding[i].deviceBounds(), silent[i].deviceBounds()) << i;
    }
}

TEST_F(HcPaintersTest, TheTraceIsFlatWhileRunningAndShowsTheBeatsOtherwise)
{
    HcPulse pulse(1);
    for (int i = 0; i < 6 * 60; ++i)
        pulse.advance(1.0 / 60);
    struct Row {
        bool compact;
        double baseline;
    };
    for (const Row& row : {Row{false, 214}, Row{true, 216}}) {
        const QPolygonF trace = hcPulseTrace(pulse, row.compact);
        ASSERT_EQ(trace.size(), 121);
        EXPECT_DOUBLE_EQ(trace.front().x(), 14);
        EXPECT_DOUBLE_EQ(trace.back().x(), 226);
        double top = 1e9, bottom = -1e9;
        for (const QPointF& q : trace) {
            top = std::min(top, q.y());
            bottom = std::max(bottom, q.y());
        }
        EXPECT_NEAR(bottom, row.baseline, 0.5);
        EXPECT_LT(top, row.baseline - 20) << "a beat in the last three seconds";
    }
    pulse.run();
    pulse.advance(0.1);
    for (const QPointF& q : hcPulseTrace(pulse, false))
        EXPECT_DOUBLE_EQ(q.y(), 214);
}

TEST_F(HcPaintersTest, EveryPictureDrawsAtSmallAndLargeSizesAndKeepsItsStillLayers)
{
    HcLoop loop;
    loop.advance(3, 75);
    HcLoopPainter loopPainter;
    loopPainter.loop = loop;
    const HcPulse pulse(2);
    const HcWristPainter wrist(pulse, true);
    HcHeartPainter heart;
    heart.compact = true;
    for (QSize size : {QSize(120, 90), QSize(640, 480)}) {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        for (const platform::ui::Painter* painter :
             std::initializer_list<const platform::ui::Painter*>{&heart, &loopPainter, &wrist}) {
            image.fill(Qt::transparent);
            QPainter p(&image);
            painter->paint(p, QSizeF(size));
        }
    }
    EXPECT_TRUE(HcHeartPainter().shouldRepaint(heart));
    EXPECT_FALSE(heart.shouldRepaint(heart));
}

TEST(HcGeometryTest, BeatBarBandsCursorAndPressureShares)
{
    // At 75 bpm the bands take 0.1, 0.3 and 0.4 of the 0.8 s beat.
    const auto records = record(HcCyclePainter(75, 0.4), {160, 12});
    std::vector<double> widths;
    for (const PaintRecord& r : records) {
        if (r.kind == PaintRecord::Kind::Rect && r.filled() && r.rect.height() == 12)
            widths.push_back(r.rect.width());
    }
    ASSERT_EQ(widths.size(), 3u);
    EXPECT_NEAR(widths[0], 20, 1e-9);
    EXPECT_NEAR(widths[1], 60, 1e-9);
    EXPECT_NEAR(widths[2], 80, 1e-9);
    struct Row {
        double bpm, t, x;
    };
    for (const Row& row : {Row{75, 0.4, 80}, Row{75, 0.7999, 159.98}, Row{75, 2, 160},
                           Row{75, -1, 0}, Row{150, 0.2, 80}})
        EXPECT_NEAR(HcCyclePainter(row.bpm, row.t).cursorX(160), row.x, 0.01) << row.t;
    EXPECT_EQ(hcPressureShare(0), 0);
    EXPECT_EQ(hcPressureShare(65), 0.5);
    EXPECT_EQ(hcPressureShare(200), 1);
}

TEST_F(HcPaintersTest, ThePreviewIsOneStillInstantOfEjection)
{
    const HcHeartPainter& heart = HcPreviewPainter::heart();
    EXPECT_EQ(heart.snap.phase, HcPhase::ventricularSystole);
    EXPECT_FALSE(heart.snap.avOpenNow);
    EXPECT_TRUE(heart.snap.slOpenNow);
    EXPECT_NEAR(heart.snap.ventricleSqueeze, 0.975, 0.001);
    EXPECT_FALSE(heart.vesselNames);
    EXPECT_NEAR(HcPreviewPainter::loop().loop.pos(), 3.45, 1e-12);
    EXPECT_EQ(hcSegAt(HcPreviewPainter::loop().loop.pos()), HcSeg::lungCap);
    // Two cards draw the same picture.
    const auto a = record(HcPreviewPainter(), {320, 160});
    const auto b = record(HcPreviewPainter(), {320, 160});
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i)
        EXPECT_EQ(a[i].deviceBounds(), b[i].deviceBounds()) << i;
}

QImage painted(const platform::ui::Painter& painter, QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(0xFF, 0xFD, 0xF8));
    QPainter p(&image);
    painter.paint(p, QSizeF(size));
    return image;
}

// The kept still layers and the names look exactly like the frame drawn in full.
TEST_F(HcPaintersTest, KeptLayersLookLikeTheFullFrame)
{
    struct Row {
        const char* name;
        double t;
        std::optional<HcValve> leak;
        bool compact;
        QSize size;
    };
    const Row rows[] = {
        {"filling, at rest", 0.6, std::nullopt, false, {480, 480}},
        {"atrial systole", 0.05, HcValve::mitral, false, {440, 540}},
        {"ejection", 0.25, HcValve::aortic, true, {301, 377}},
        {"filling, compact, leaking tricuspid", 0.7, HcValve::tricuspid, true, {640, 360}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        HcHeart heart;
        heart.setFaulty(row.leak);
        heart.advance(row.t);
        const HcHeartPainter painter =
            HcHeartPainter::of(heart, row.compact, std::nullopt, false, row.t);
        hcSetKeepStillLayers(true);
        const QImage kept = painted(painter, row.size);
        const QImage keptAgain = painted(painter, row.size);
        hcSetKeepStillLayers(false);
        const QImage full = painted(painter, row.size);
        hcSetKeepStillLayers(true);
        EXPECT_LE(largestDifference(kept, full, test_support::Alpha::compared), 1);
        EXPECT_EQ(kept, keptAgain);
    }
}

// A beating heart drawn from its kept squeeze images looks like the heart drawn in full at every
// frame of a beat, leaking valve or not; its shapes repeat from beat to beat, so a second beat
// draws no new image.
TEST_F(HcPaintersTest, AKeptBeatLooksLikeTheBeatDrawnInFull)
{
    for (const std::optional<HcValve> leak : {std::optional<HcValve>(), std::optional(HcValve::mitral)}) {
        SCOPED_TRACE(leak ? "leaking mitral valve" : "sound valves");
        HcHeart heart;
        heart.setFaulty(leak);
        const QSize size(440, 540);
        const int frames = 48;  // a beat at 75 a minute and 60 frames a second
        std::vector<HcHeartPainter> beat;
        for (int i = 0; i < 2 * frames; ++i) {
            beat.push_back(HcHeartPainter::of(heart, false, std::nullopt, false, i / 60.0));
            heart.advance(1.0 / 60);
        }
        for (int i = 0; i < frames; ++i)
            painted(beat[size_t(i)], size);
        const int drawn = hcSqueezeShapesDrawn();
        int squeezing = 0;
        for (int i = frames; i < 2 * frames; ++i) {
            SCOPED_TRACE(i);
            const HcHeartPainter& painter = beat[size_t(i)];
            squeezing += painter.snap.ventricleSqueeze > 0 || painter.snap.atrialSqueeze > 0;
            const QImage kept = painted(painter, size);
            hcSetKeepStillLayers(false);
            const QImage full = painted(painter, size);
            hcSetKeepStillLayers(true);
            ASSERT_LE(largestDifference(kept, full, test_support::Alpha::compared), 1);
        }
        EXPECT_GT(squeezing, frames / 2);
        EXPECT_EQ(hcSqueezeShapesDrawn(), drawn);
    }
}

}  // namespace
