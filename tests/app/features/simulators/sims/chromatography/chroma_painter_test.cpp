#include "app/features/simulators/sims/chromatography/model/chroma_geometry.h"
#include "app/features/simulators/sims/chromatography/view/chroma_painter.h"
#include "platform/time/curves.h"
#include "platform/ui/paint/recording_device.h"

#include "support/test_env.h"

#include <QPainter>
#include <cmath>
#include <gtest/gtest.h>

using namespace zirvel;
using namespace zirvel::chroma;
using platform::ui::PaintRecord;
using platform::ui::RecordingDevice;

namespace {

const QSizeF kStage(460, 520);

std::unique_ptr<RecordingDevice> record(QSizeF size, double p, const ChromaSample* sample,
                                        ChromaPhase phase, int spot = 0)
{
    auto device = std::make_unique<RecordingDevice>(size.toSize());
    QPainter painter(device.get());
    ChromaPainter(p, sample, phase, spot).paint(painter, size);
    return device;
}

// The filled ellipses of the spot cores: opaque enough and no bigger than a spot at the end.
std::vector<const PaintRecord*> cores(const RecordingDevice& d)
{
    std::vector<const PaintRecord*> out;
    for (const PaintRecord* r : d.ofKind(PaintRecord::Kind::Ellipse))
        if (r->filled() && !r->stroked() && r->rect.width() <= 2 * 6.8 + 1e-9 && r->rect.width() > 1)
            out.push_back(r);
    return out;
}

// The vertical strokes drawn at x in the given colour (the arrow shafts).
std::vector<QLineF> shaftsAt(const RecordingDevice& d, double x)
{
    std::vector<QLineF> out;
    for (const PaintRecord* r : d.ofKind(PaintRecord::Kind::Line))
        if (std::abs(r->line.x1() - x) < 1e-9 && std::abs(r->line.x2() - x) < 1e-9
            && r->line.y1() != r->line.y2())
            out.push_back(r->line);
    return out;
}

const ChromaSample& byId(const QString& id)
{
    for (const ChromaSample& s : chromaSamples())
        if (s.id == id)
            return s;
    return chromaSamples().front();
}

}  // namespace

TEST(ChromaPainter, SmallStagesStayEmptyAndTheTravelNeverFallsBelowTwelve)
{
    test_support::TestEnv env;
    for (const QSizeF size : {QSizeF(79, 400), QSizeF(400, 79), QSizeF(0, 0)}) {
        EXPECT_TRUE(record(size, 1, &chromaSamples()[4], ChromaPhase::done)->records().empty())
            << size.width() << "x" << size.height();
        EXPECT_FALSE(chromaGeometry(size, ChromaPhase::done, 1));
    }
    EXPECT_FALSE(record(QSizeF(80, 80), 1, &chromaSamples()[4], ChromaPhase::done)->records().empty());
    // The travel is 0.589 H - 18, so from the smallest drawn stage on it stays above the floor.
    for (const double h : {80.0, 81.0, 120.0, 700.0})
        EXPECT_NEAR(chromaGeometry(QSizeF(300, h), ChromaPhase::done, 1)->travel, 0.589 * h - 18, 1e-9)
            << h;
    EXPECT_GE(chromaGeometry(QSizeF(300, 80), ChromaPhase::done, 1)->travel, 12);
    const auto tall = chromaGeometry(kStage, ChromaPhase::done, 1);
    EXPECT_NEAR(tall->travel, tall->start - (tall->jar.top() + 18), 1e-9);
}

TEST(ChromaPainter, SpotsAppearOnlyOnceSpottedAndStartSmallOnTheLine)
{
    test_support::TestEnv env;
    const ChromaSample& ink = byId(QStringLiteral("ink"));
    EXPECT_TRUE(cores(*record(kStage, 0.7, &ink, ChromaPhase::pick)).empty())
        << "a clean paper even with a sample chosen";
    const auto g = *chromaGeometry(kStage, ChromaPhase::spotted, 0.7);
    EXPECT_EQ(g.p, 0) << "the progress counts only while running or done";
    const auto spotted = record(kStage, 0.7, &ink, ChromaPhase::spotted);
    const auto spots = cores(*spotted);
    ASSERT_EQ(spots.size(), ink.spots.size() + 1) << "four dyes and the mixture's own spot on top";
    for (const PaintRecord* r : spots) {
        EXPECT_NEAR(r->rect.width(), 2 * 4.2, 1e-9);
        EXPECT_NEAR(r->rect.height(), 1.5 * 4.2, 1e-9);
        EXPECT_NEAR(r->rect.center().y(), g.start, 1e-9);
        EXPECT_NEAR(r->rect.center().x(), kStage.width() / 2, 1e-9);
    }
    EXPECT_EQ(spots.back()->fillColor().rgb(), QColor::fromRgba(ink.color).rgb());
    EXPECT_NEAR(spots.back()->fillColor().alphaF(), 0.95, 0.01);
    // A pure sample shows its own dye alone.
    EXPECT_EQ(cores(*record(kStage, 0, &byId(QStringLiteral("red")), ChromaPhase::spotted)).size(), 1u);
}

TEST(ChromaPainter, TheFrontReachesTheStartLineAfterAboutAFifthOfASecond)
{
    const auto at = [](double p) { return *chromaGeometry(kStage, ChromaPhase::running, p); };
    EXPECT_NEAR(at(0).front, at(0).surface, 1e-9);
    EXPECT_NEAR(at(0.18).front, at(0.18).start, 1e-9);
    EXPECT_EQ(at(0.18).t, 0);
    EXPECT_NEAR(at(0.09).front, (at(0.09).surface + at(0.09).start) / 2, 1e-9);
    EXPECT_NEAR(at(1).t, at(1).travel, 1e-9);
    // The eased 3-s run passes p = 0.18 at about 0.19 s and p = 0.108 at about 0.11 s.
    const auto secondsTo = [](double p) {
        double lo = 0, hi = 1;
        for (int i = 0; i < 60; ++i) {
            const double mid = (lo + hi) / 2;
            (platform::time::curves::easeOutCubic(mid) < p ? lo : hi) = mid;
        }
        return 3 * lo;
    };
    EXPECT_NEAR(secondsTo(0.18), 0.19, 0.01);
    EXPECT_NEAR(secondsTo(0.108), 0.11, 0.01);
}

TEST(ChromaPainter, TheFrontLineAndItsLabelShowFromTheirThresholds)
{
    test_support::TestEnv env;
    const ChromaSample& red = byId(QStringLiteral("red"));
    const auto hasText = [&](double p, const QString& text) {
        return record(kStage, p, &red, ChromaPhase::running)->texts().contains(text);
    };
    EXPECT_FALSE(hasText(0.1, QStringLiteral("фронт")));
    EXPECT_TRUE(hasText(0.11, QStringLiteral("фронт")));
    EXPECT_TRUE(hasText(0, QStringLiteral("эхлэл")));
    EXPECT_TRUE(hasText(0, QStringLiteral("уусгагч")));
    const auto blueDashes = [&](double p) {
        int n = 0;
        const auto d = record(kStage, p, &red, ChromaPhase::running);
        for (const PaintRecord* r : d->ofKind(PaintRecord::Kind::Line))
            n += r->strokeColor().rgba() == 0xFF3D84C6 && r->line.dy() == 0;
        return n;
    };
    EXPECT_EQ(blueDashes(0.01), 0);
    EXPECT_GT(blueDashes(0.02), 5);
}

// Rf is a ÷ b as the learner measures it on the paper: the two arrows drawn after the run,
// read back from the recording, give each dye's own value.
TEST(ChromaPainter, TheDrawnArrowsGiveEveryDyesRf)
{
    test_support::TestEnv env;
    for (const ChromaSample& sample : chromaSamples()) {
        for (int i = 0; i < int(sample.spots.size()); ++i) {
            const auto d = record(kStage, 1, &sample, ChromaPhase::done, i);
            const auto g = *chromaGeometry(kStage, ChromaPhase::done, 1);
            const auto m = *chromaMeasure(g, kStage, ChromaPhase::done, &sample, i);
            const auto a = shaftsAt(*d, m.a.x), b = shaftsAt(*d, m.b.x);
            ASSERT_EQ(a.size(), 1u) << sample.id.toStdString() << " " << i;
            ASSERT_EQ(b.size(), 1u) << sample.id.toStdString() << " " << i;
            EXPECT_NEAR(std::abs(a[0].dy()) / std::abs(b[0].dy()), sample.spots[size_t(i)].rf, 1e-9)
                << sample.id.toStdString() << " " << i;
            // The shaft ends on the dye's drawn core.
            bool onCore = false;
            for (const PaintRecord* r : cores(*d))
                onCore = onCore || std::abs(r->rect.center().y() - a[0].y2()) < 1e-9;
            EXPECT_TRUE(onCore) << sample.id.toStdString() << " " << i;
        }
    }
}

TEST(ChromaPainter, MeasurementNeedsADoneRunAValidSpotAndFourPixels)
{
    test_support::TestEnv env;
    const ChromaSample& ink = byId(QStringLiteral("ink"));
    const auto g = *chromaGeometry(kStage, ChromaPhase::done, 1);
    EXPECT_FALSE(chromaMeasure(g, kStage, ChromaPhase::done, &ink, 4));
    EXPECT_FALSE(chromaMeasure(g, kStage, ChromaPhase::running, &ink, 0));
    EXPECT_FALSE(chromaMeasure(g, kStage, ChromaPhase::done, nullptr, 0));
    const auto beyond = record(kStage, 1, &ink, ChromaPhase::done, 4);
    EXPECT_FALSE(beyond->texts().contains(QStringLiteral("a")));
    // A dye that barely moves: its arrow is under 4 px and left out, b stays.
    const ChromaSample still{QStringLiteral("still"), QStringLiteral("x"), 0xFF000000, {},
                             {{QStringLiteral("x"), 0xFFD94B3D, 3.9 / g.travel}}};
    const auto m = *chromaMeasure(g, kStage, ChromaPhase::done, &still, 0);
    EXPECT_FALSE(m.a.drawn());
    const auto d = record(kStage, 1, &still, ChromaPhase::done, 0);
    EXPECT_TRUE(shaftsAt(*d, m.a.x).empty());
    EXPECT_EQ(shaftsAt(*d, m.b.x).size(), 1u);
    EXPECT_FALSE(d->texts().contains(QStringLiteral("a")));
    EXPECT_TRUE(d->texts().contains(QStringLiteral("b")));
    // Short arrows put their letter beside them.
    EXPECT_EQ((ChromaArrow{100, 200, 180}.bubble()), QPointF(111, 190));
    EXPECT_EQ((ChromaArrow{100, 200, 170}.bubble()), QPointF(100, 185));
}

TEST(ChromaPainter, AMixturesOwnSpotFadesOverTheFirstTwentySixPixels)
{
    test_support::TestEnv env;
    const ChromaSample& leaf = byId(QStringLiteral("leaf"));
    const ChromaGeometry g0 = *chromaGeometry(kStage, ChromaPhase::running, 0.18);
    for (const double t : {0.0, 6.5, 13.0, 25.0, 26.0, 40.0}) {
        const double p = 0.18 + 0.82 * t / g0.travel;
        const auto g = *chromaGeometry(kStage, ChromaPhase::running, p);
        EXPECT_NEAR(g.fade, std::clamp(1 - t / 26, 0.0, 1.0), 1e-9) << t;
        const auto device = record(kStage, p, &leaf, ChromaPhase::running);
        const auto spots = cores(*device);
        const bool shown = g.fade > 0.02;
        ASSERT_EQ(spots.size(), leaf.spots.size() + (shown ? 1 : 0)) << t;
        if (shown) {
            EXPECT_NEAR(spots.back()->fillColor().alphaF(), 0.95 * g.fade, 0.01) << t;
        }
    }
    EXPECT_DOUBLE_EQ(chromaGeometry(kStage, ChromaPhase::done, 1)->spotSize, 6.8);
}

TEST(ChromaPainter, HaloSizesComeInQuarterSteps)
{
    EXPECT_DOUBLE_EQ(ChromaPainter::haloSize(4.2), 4.25);
    EXPECT_DOUBLE_EQ(ChromaPainter::haloSize(6.8), 6.75);
    QSet<double> sizes;
    for (int i = 0; i <= 300; ++i)
        sizes.insert(ChromaPainter::haloSize(4.2 + 2.6 * i / 300.0));
    EXPECT_LE(sizes.size(), 12) << "a run reuses a dozen glow sprites per colour";
}
