#include "app/features/simulators/sims/nerve_reflex/view/nr_body_painter.h"
#include "app/features/simulators/sims/nerve_reflex/view/nr_scheme_painter.h"
#include "app/features/simulators/sims/nerve_reflex/view/nr_screen.h"
#include "app/features/simulators/sims/shipped_language.h"
#include "../sim_screen_host.h"

#include "app/core/l10n/l10n_string.h"
#include "app/features/simulators/sims/nerve_reflex/model/nr_panel.h"
#include "platform/ui/paint/recording_device.h"

#include <QPainter>
#include <gtest/gtest.h>
#include <set>

namespace zirvel::nerve_reflex {
namespace {

using platform::ui::PaintRecord;
using platform::ui::RecordingDevice;

struct Drawn {
    QStringList numbers;
    std::vector<double> badgeRadii;
    int crosses = 0;
    QPointF crossAt;
};

Drawn paintScheme(NrStimulus stim, std::optional<NrPart> cut, std::optional<NrArcRun> run, double textSize,
                  QSize size = QSize(260, 300))
{
    L10n::current().setTable(QStringLiteral("mn"), {});
    RecordingDevice device(size);
    {
        QPainter p(&device);
        NrSchemePainter(stim, cut, run, NrSchemePainter::brainLabel(), NrSchemePainter::stemLabel(), textSize)
            .paint(p, QSizeF(size));
    }
    std::set<QRgb> partColours;
    for (int i = 0; i < kNrParts; ++i)
        partColours.insert(nrPartColour(NrPart(i)));
    Drawn d;
    for (const PaintRecord& r : device.records()) {
        if (r.kind == PaintRecord::Kind::Text && r.text.size() == 1 && r.text.front().isDigit())
            d.numbers << r.text;
        if (r.kind != PaintRecord::Kind::Path)
            continue;
        const QRectF b = r.deviceBounds();
        if (r.filled() && partColours.count(r.fillColor().rgba()) && std::abs(b.width() - b.height()) < 0.01 &&
            b.width() >= 14 - 1e-9)
            d.badgeRadii.push_back(b.width() / 2);
        if (r.stroked() && r.strokeColor().rgba() == 0xFFD94B3D) {
            ++d.crosses;
            d.crossAt = b.center();
        }
    }
    return d;
}

TEST(NrSchemePainter, TheKneeArcHasFourNumberedBadgesAndTheOthersFive)
{
    struct Row {
        NrStimulus stim;
        QStringList numbers;
    };
    for (const Row& r : {Row{NrStimulus::knee, {"1", "2", "3", "4"}}, Row{NrStimulus::hot, {"1", "2", "3", "4", "5"}},
                         Row{NrStimulus::light, {"1", "2", "3", "4", "5"}}}) {
        const Drawn d = paintScheme(r.stim, std::nullopt, std::nullopt, 12);
        EXPECT_EQ(d.numbers, r.numbers) << int(r.stim);
        ASSERT_EQ(d.badgeRadii.size(), size_t(r.numbers.size())) << int(r.stim);
        for (double radius : d.badgeRadii)
            EXPECT_GE(radius, 10.43) << "text 12";
        EXPECT_EQ(d.crosses, 0);
    }
    // At text 9.5 on a small canvas the badges keep their least radius of 7.
    const Drawn small = paintScheme(NrStimulus::hot, std::nullopt, std::nullopt, 9.5, QSize(150, 172));
    ASSERT_EQ(small.badgeRadii.size(), 5u);
    for (double radius : small.badgeRadii)
        EXPECT_NEAR(radius, 7, 1e-6);
}

TEST(NrSchemePainter, ACutIsMarkedAndARunLightsItsLegs)
{
    NrArcRun run{NrStimulus::hot, NrPart::motor, 0};
    run.time = run.endTime();
    const Drawn d = paintScheme(NrStimulus::hot, NrPart::motor, run, 9.5);
    EXPECT_EQ(d.crosses, 1);
    const QPointF want = NrFit(QSizeF(260, 300), kNrSchemeDesign).map(NrScheme(NrStimulus::hot).cutAt(NrPart::motor));
    EXPECT_NEAR(d.crossAt.x(), want.x(), 0.5);
    EXPECT_NEAR(d.crossAt.y(), want.y(), 0.5);
    // Every stimulus paints without a run, mid-run and at the end.
    for (NrStimulus stim : {NrStimulus::knee, NrStimulus::hot, NrStimulus::light}) {
        NrArcRun r{stim, std::nullopt, 2};
        EXPECT_EQ(paintScheme(stim, std::nullopt, r, 12).numbers.size(), stim == NrStimulus::knee ? 4 : 5);
    }
}

}  // namespace
}  // namespace zirvel::nerve_reflex

namespace zirvel::nerve_reflex {
namespace {

struct BodyDrawn {
    std::optional<QRectF> swingTrace;  // the dashed arc the hammer head has swept
    int legStrokes = 0;  // strokes in a leg colour
    int crosses = 0;
};

BodyDrawn paintBody(NrStimulus stim, std::optional<NrPart> cut, std::optional<NrArcRun> run, bool showArc)
{
    RecordingDevice device(QSize(300, 330));
    {
        QPainter p(&device);
        NrBodyPainter(stim, cut, run, showArc, QMarginsF(4, 16, 4, 4), 13.5).paint(p, QSizeF(300, 330));
    }
    std::set<QRgb> legs;
    for (NrPart part : {NrPart::sensory, NrPart::relay, NrPart::motor, NrPart::brain})
        legs.insert(nrPartColour(part) & 0x00FFFFFF);
    BodyDrawn d;
    for (const PaintRecord& r : device.records()) {
        if (r.kind == PaintRecord::Kind::Path && r.stroked()) {
            const QRgb c = r.strokeColor().rgba();
            d.legStrokes += legs.count(c & 0x00FFFFFF) ? 1 : 0;
            d.crosses += c == 0xFFD94B3D;
            if (c == 0x732A1F1D)
                d.swingTrace = r.deviceBounds();
        }
    }
    return d;
}

TEST(NrBodyPainter, TheHammerHasSwungFullyAfterAThirdOfASecond)
{
    const auto at = [](double t) {
        return paintBody(NrStimulus::knee, std::nullopt, NrArcRun{NrStimulus::knee, std::nullopt, t}, true)
            .swingTrace;
    };
    const std::optional<QRectF> start = at(0), mid = at(0.2), full = at(0.35), later = at(3);
    ASSERT_TRUE(start && mid && full && later);
    EXPECT_EQ(*full, *later) << "no further swing after 0.35 s";
    EXPECT_LT(mid->width() + mid->height(), full->width() + full->height());
    EXPECT_LT(start->width() + start->height(), mid->width() + mid->height());
    EXPECT_EQ(nrHammerTurnDegrees(nrHammerSwing(0.35)), 16);
    EXPECT_EQ(nrHammerTurnDegrees(0), -24);
}

TEST(NrBodyPainter, TheArcShowsWhenAskedOrRunAndACutAlwaysShowsItsCross)
{
    EXPECT_EQ(paintBody(NrStimulus::hot, std::nullopt, std::nullopt, false).legStrokes, 0);
    EXPECT_EQ(paintBody(NrStimulus::hot, std::nullopt, std::nullopt, true).legStrokes, 4) << "four faint legs";
    const BodyDrawn cut = paintBody(NrStimulus::hot, NrPart::relay, std::nullopt, false);
    EXPECT_EQ(cut.crosses, 1);
    EXPECT_EQ(cut.legStrokes, 0);
    NrArcRun run{NrStimulus::knee, std::nullopt, 3};
    EXPECT_EQ(paintBody(NrStimulus::knee, std::nullopt, run, false).legStrokes, 3 + 3)
        << "the knee's three faint legs, the lit sensory leg and the motor and brain legs under way";
    for (NrStimulus stim : {NrStimulus::light, NrStimulus::hot}) {
        NrArcRun done{stim, std::nullopt, 10};
        EXPECT_GT(paintBody(stim, std::nullopt, done, true).legStrokes, 0);
    }
}

}  // namespace
}  // namespace zirvel::nerve_reflex

namespace zirvel::nerve_reflex {
namespace {

// The still parts kept as images look as drawn in full, on the frame that makes the images and
// on the next ones, at whole and fractional offsets.
TEST(NrPainters, TheKeptStillPartsEqualTheDrawnOnes)
{
    L10n::current().setTable(QStringLiteral("mn"), {});
    struct Case {
        NrStimulus stim;
        std::optional<NrPart> cut;
        double time;
        QSizeF size;
        QPointF offset;
    } cases[] = {
        {NrStimulus::hot, std::nullopt, 0.35, {560, 420}, {0, 0}},
        // A smaller panel at the same offset must not show the larger one's image.
        {NrStimulus::hot, std::nullopt, 0.35, {380, 300}, {0, 0}},
        {NrStimulus::hot, std::nullopt, 1.2, {380, 300}, {0.3, 0.6}},
        {NrStimulus::knee, NrPart::motor, 0.25, {560, 420}, {0.5, 0.5}},
        {NrStimulus::light, std::nullopt, 0.6, {420, 330}, {0.75, 0.1}},
        // Mid-movement the turned arm or shin and the nerves along it come from a kept pose; at
        // the end the feeling's glow is over the brain.
        {NrStimulus::hot, std::nullopt, nrMovementTime(NrStimulus::hot) + 0.27, {560, 420}, {0.4, 0.2}},
        {NrStimulus::knee, std::nullopt, nrMovementTime(NrStimulus::knee) + 0.3, {380, 300}, {0, 0}},
        {NrStimulus::hot, std::nullopt, 4.9, {560, 420}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.stim));
        const NrArcRun run{c.stim, c.cut, c.time};
        const NrBodyPainter body(c.stim, c.cut, run, true, QMarginsF(4, 16, 4, 4), 13.5);
        const NrSchemePainter scheme(c.stim, c.cut, run, NrSchemePainter::brainLabel(), NrSchemePainter::stemLabel(),
                                     12);
        for (const platform::ui::Painter* painter : {static_cast<const platform::ui::Painter*>(&body),
                                                     static_cast<const platform::ui::Painter*>(&scheme)}) {
            EXPECT_LE(keptPartsDifference(*painter, c.size, c.offset, nrKeepStillParts, 2), 2);
        }
    }
}

TEST(NrPainters, TheMovementsPosesAreDrawnWhileTheImpulseTravels)
{
    // The frames of the movement show poses drawn ahead of need, and look as the poses drawn then.
    L10n::current().setTable(QStringLiteral("mn"), {});
    for (NrStimulus stim : {NrStimulus::hot, NrStimulus::knee}) {
        SCOPED_TRACE(int(stim));
        const QSizeF size(520, 400);
        QImage image(size.toSize(), QImage::Format_ARGB32_Premultiplied);
        const auto paint = [&](double time, bool keep) {
            nrKeepStillParts(keep);
            image.fill(Qt::white);
            QPainter p(&image);
            p.translate(0.25, 0.5);
            NrBodyPainter(stim, std::nullopt, NrArcRun{stim, std::nullopt, time}, true, QMarginsF(4, 16, 4, 4), 13.5)
                .paint(p, size);
            p.end();
            nrKeepStillParts(true);
            return image.copy();
        };
        const double start = nrMovementTime(stim);
        for (double t = 0; t < start; t += 1.0 / 60)
            paint(t, true);
        const int drawn = nrPoseImagesDrawn();
        for (double t = start; t <= start + kNrEffectTime; t += 1.0 / 60)
            EXPECT_LE(largestDifference(paint(t, true), paint(t, false)), 2) << t;
        EXPECT_EQ(nrPoseImagesDrawn(), drawn) << "a pose drawn during the movement";
    }
}

// The labels (their boxes) and the numbered badges (their discs) a painter drew, in canvas pixels.
struct Marks {
    std::vector<std::pair<QString, QRectF>> labels;
    std::vector<std::pair<QPointF, double>> badges;
};

Marks marksOf(const platform::ui::Painter& painter, QSizeF size)
{
    RecordingDevice device(size.toSize() + QSize(1, 1));
    {
        QPainter p(&device);
        painter.paint(p, size);
    }
    std::set<QRgb> partColours;
    for (int i = 0; i < kNrParts; ++i)
        partColours.insert(nrPartColour(NrPart(i)));
    Marks m;
    for (const PaintRecord& r : device.records()) {
        if (r.kind == PaintRecord::Kind::Text && !(r.text.size() == 1 && r.text.front().isDigit())) {
            const QRectF box(r.position.x(), r.position.y() - r.ascent, r.textWidth, r.ascent + r.descent);
            m.labels.emplace_back(r.text, r.transform.mapRect(box));
        }
        const QRectF b = r.deviceBounds();
        if (r.kind == PaintRecord::Kind::Path && r.filled() && partColours.count(r.fillColor().rgba()) &&
            std::abs(b.width() - b.height()) < 0.01 && b.width() >= 14 - 1e-9)
            m.badges.emplace_back(b.center(), b.width() / 2);
    }
    return m;
}

TEST(NrSchemePainter, NoLabelLiesOverABadge)
{
    // The catalogue card's picture at the card's sizes (tall on a wide window, low on a narrow
    // one), and the arc screen's diagram wide and compact; the longest label words.
    const std::shared_ptr<platform::ui::Painter> preview = nrPreviewPainter();
    for (const char* code : {"mn", "en", "ru", "de", "ky"}) {
        ShippedLanguage language(code);
        std::vector<std::pair<const platform::ui::Painter*, QSizeF>> shown;
        for (QSizeF size : {QSizeF(403, 628), QSizeF(300, 470), QSizeF(560, 300), QSizeF(250, 190)})
            shown.emplace_back(preview.get(), size);
        std::vector<std::unique_ptr<NrSchemePainter>> schemes;
        for (NrStimulus stim : {NrStimulus::knee, NrStimulus::hot, NrStimulus::light})
            for (const auto& [size, text] : {std::pair{QSizeF(250, 290), 9.5}, std::pair{QSizeF(170, 200), 12.0}}) {
                schemes.push_back(std::make_unique<NrSchemePainter>(stim, std::nullopt, std::nullopt,
                                                                    NrSchemePainter::brainLabel(),
                                                                    NrSchemePainter::stemLabel(), text));
                shown.emplace_back(schemes.back().get(), size);
            }
        for (const auto& [painter, size] : shown) {
            SCOPED_TRACE(std::string(code) + " " + std::to_string(int(size.width())) + "x" +
                         std::to_string(int(size.height())));
            const Marks m = marksOf(*painter, size);
            ASSERT_GE(m.badges.size(), 4u);
            ASSERT_FALSE(m.labels.empty());
            for (const auto& [label, box] : m.labels) {
                EXPECT_TRUE(QRectF(QPointF(0, 0), size).adjusted(-0.5, -0.5, 0.5, 0.5).contains(box))
                    << label.toStdString();
                for (const auto& [centre, r] : m.badges) {
                    const double x = std::clamp(centre.x(), box.left(), box.right());
                    const double y = std::clamp(centre.y(), box.top(), box.bottom());
                    EXPECT_GE(std::hypot(centre.x() - x, centre.y() - y), r)
                        << label.toStdString() << " over the badge at " << centre.x() << "," << centre.y();
                }
            }
        }
    }
}

TEST(NrBodyPainter, TheCardsPictureHasNoBlockOfBenchBelowTheDrawing)
{
    // On a tall card the bench ends a little below the figure's feet; the rest stays the card's.
    const QSizeF size(403, 628);
    QImage image(size.toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        nrPreviewPainter()->paint(p, size);
    }
    const QRectF body = nrPreviewBoxes(size).first;
    const NrFit fit(body.size(), kNrBodyDesign);
    const int below = int(std::ceil(body.top() + fit.map({0, kNrBodyDesign.height()}).y() + 8 * fit.scale));
    int painted = 0;
    for (int y = below; y < int(body.bottom()); ++y)
        for (int x = 0; x < image.width(); ++x)
            painted += qAlpha(image.pixel(x, y)) > 0;
    EXPECT_EQ(painted, 0);
    EXPECT_GT(fit.scale, 1.2) << "the body picture is drawn large on a tall card";
}

}  // namespace
}  // namespace zirvel::nerve_reflex
