#include "app/features/simulators/sims/membrane_transport/view/mt_chart_painter.h"
#include "app/features/simulators/sims/membrane_transport/view/mt_drawings.h"
#include "app/features/simulators/sims/membrane_transport/view/mt_stage_painter.h"

#include "../sim_screen_host.h"
#include "app/core/l10n/l10n_string.h"
#include "app/features/simulators/sims/membrane_transport/model/mt_tasks.h"
#include "platform/ui/paint/cache_registry.h"
#include "platform/ui/paint/part_images.h"
#include "platform/ui/paint/recording_device.h"

#include <functional>
#include <gtest/gtest.h>

namespace zirvel::membrane_transport {
namespace {

using platform::ui::PaintRecord;
using platform::ui::RecordingDevice;
using S = MtSpecies;

constexpr QSizeF kStage(480, 320);

template <class Draw> std::vector<PaintRecord> recorded(Draw draw)
{
    RecordingDevice device(QSize(1200, 900));
    {
        QPainter p(&device);
        draw(p);
    }
    return device.records();
}

std::vector<PaintRecord> recordedStage(const MtWorld& world, QStringList labels = {},
                                       QSizeF size = kStage)
{
    return recorded(
        [&](QPainter& p) { MtStagePainter(world, 0, 10.5, std::move(labels)).paint(p, size); });
}

// Copies, so a list taken from a recording made in the same line stays valid.
std::vector<PaintRecord> filledWith(const std::vector<PaintRecord>& records, QRgb rgb)
{
    std::vector<PaintRecord> out;
    for (const PaintRecord& r : records)
        if (r.filled() && r.kind != PaintRecord::Kind::Text
            && (r.fillColor().rgb() & 0xFFFFFF) == (rgb & 0xFFFFFF))
            out.push_back(r);
    return out;
}

std::vector<PaintRecord> strokedWith(const std::vector<PaintRecord>& records, QRgb rgb)
{
    std::vector<PaintRecord> out;
    for (const PaintRecord& r : records)
        if (r.stroked() && (r.strokeColor().rgb() & 0xFFFFFF) == (rgb & 0xFFFFFF))
            out.push_back(r);
    return out;
}

// The lipid heads drawn, one subpath each.
int headsOf(const std::vector<PaintRecord>& records)
{
    int n = 0;
    for (const PaintRecord& r : filledWith(records, 0xFF3D84C6))
        n += int(r.path.toSubpathPolygons().size());
    return n;
}

TEST(MtDrawings, OpeningsPoresAndHeadsFollowTheirInputs)
{
    const QRectF band(0, 100, 400, 40);
    EXPECT_GT(headsOf(recorded([&](QPainter& p) { mtPaintBilayer(p, band, {}); })), 2 * 25);
    EXPECT_TRUE(recorded([&](QPainter& p) {
                    mtPaintBilayer(p, band, {{-5, 405}});
                }).empty())
        << "a gap over the whole width leaves nothing";

    // A carrier's halves start 1 + 0.22 w (1 − pos) from the middle at the top and 1 + 0.22 w pos
    // at the bottom; its pocket sinks with pos.
    const QRectF rect(100, 50, 50, 80);
    for (double pos : {0.0, 0.5, 1.0}) {
        QPointF pocket;
        const auto records = recorded([&](QPainter& p) {
            mtPaintCarrier(
                p, rect, [&](QPointF c, double) { pocket = c; }, pos);
        });
        const auto body = filledWith(records, kMtCarrierBody);
        ASSERT_EQ(body.size(), 1u) << pos;
        double topGap = 1e9, bottomGap = 1e9;
        const QPainterPath& path = body[0].path;
        for (int i = 0; i < path.elementCount(); ++i) {
            const auto e = path.elementAt(i);
            if (std::abs(e.y - rect.top()) < 1e-9)
                topGap = std::min(topGap, 2 * std::abs(e.x - rect.center().x()));
            if (std::abs(e.y - rect.bottom()) < 1e-9)
                bottomGap = std::min(bottomGap, 2 * std::abs(e.x - rect.center().x()));
        }
        EXPECT_NEAR(topGap, 2 + 0.44 * 50 * (1 - pos), 1e-9) << pos;
        EXPECT_NEAR(bottomGap, 2 + 0.44 * 50 * pos, 1e-9) << pos;
        EXPECT_NEAR(pocket.y(), rect.top() + 80 * (0.34 + 0.32 * pos), 1e-9) << pos;
    }

    // The pump's passage leads to the top before the middle of its turn and to the bottom from it.
    for (const auto& [turn, toTop] : {std::pair{0.49, true}, std::pair{0.5, false}}) {
        const double pos = turn;
        const auto hollow = filledWith(
            recorded([&](QPainter& p) { mtPaintPump(p, rect, {}, false, pos); }), 0xFF6F58A0);
        ASSERT_EQ(hollow.size(), 1u);
        const QRectF b = hollow[0].path.boundingRect();
        EXPECT_EQ(std::abs(b.top() - rect.top()) < 1e-9, toTop) << pos;
        EXPECT_EQ(std::abs(b.bottom() - rect.bottom()) < 1e-9, !toTop) << pos;
        EXPECT_NEAR(hollow[0].fillColor().alphaF(), 0.6, 0.01);
    }
    EXPECT_EQ(
        filledWith(recorded([&](QPainter& p) { mtPaintPump(p, rect, {}, true, 0); }), 0xFFFFD166)
            .size(),
        1u)
        << "a powered pump shows its ATP coin";
    EXPECT_TRUE(
        filledWith(recorded([&](QPainter& p) { mtPaintPump(p, rect, {}, false, 0); }), 0xFFFFD166)
            .empty());

    const auto pore = filledWith(
        recorded([&](QPainter& p) { mtPaintChannel(p, rect, 0xFFF0913A, 0); }), 0xFFA9527F);
    ASSERT_EQ(pore.size(), 1u);
    EXPECT_NEAR(pore[0].fillColor().alphaF(), 0.25, 0.01) << "an unlit pore still shows";

    // An arrow shorter than a pixel has no head.
    EXPECT_EQ(recorded([&](QPainter& p) {
                  mtPaintArrow(p, {10, 10}, {10, 10.5}, 0xFFC2410C, 2, 1);
              }).size(),
              1u);
    EXPECT_EQ(recorded([&](QPainter& p) {
                  mtPaintArrow(p, {10, 10}, {10, 30}, 0xFFC2410C, 2, 1);
              }).size(),
              2u);
}

TEST(MtStagePainter, ArrowsFadeOverTheirLifeAndPointTheWayTheParticleWent)
{
    MtWorld world = MtWorld::lab();
    world.events.push_back({S::na, 0, 0.8, +1, 0.45});
    world.events.push_back({S::o2, 0, 0.4, -1, 0.0});
    const auto records = recordedStage(world);
    const double r = mtParticleRadius(kStage.width(), kStage.height());
    const double t = mtBandThickness(kStage.height());
    const double sx = kStage.width() / kMtWidth;

    const auto na = strokedWith(records, 0xFFC2410C);
    ASSERT_EQ(na.size(), 1u);
    EXPECT_NEAR(na[0].strokeColor().alphaF(), 0.5, 0.01);
    const QPolygonF line = na[0].path.toSubpathPolygons().front();
    const double y = 0.5 * kStage.height();
    EXPECT_NEAR(line.front().x(), 0.8 * sx + 2.2 * r, 0.5) << "on the nearest whole pixel";
    EXPECT_NEAR(line.front().y(), y - (0.9 * t + 2 * r), 0.5) << "downward: from above";
    EXPECT_NEAR(line.back().y() - line.front().y(), 2 * (0.9 * t + 2 * r), 1e-9);

    const auto o2 = strokedWith(records, 0xFF4F3E38);
    ASSERT_EQ(o2.size(), 1u);
    EXPECT_NEAR(o2[0].strokeColor().alphaF(), 1, 0.01);
    EXPECT_GT(o2[0].path.toSubpathPolygons().front().front().y(), y) << "upward: from below";
}

TEST(MtStagePainter, LabelsProteinsAndTissueFollowTheWorld)
{
    L10n::current().setTable(QStringLiteral("mn"), {});
    const MtWorld bare = MtWorld::lab();
    EXPECT_TRUE([&] {
        for (const PaintRecord& r : recordedStage(bare))
            if (r.kind == PaintRecord::Kind::Text)
                return false;
        return true;
    }()) << "no names, no pills";

    // Three names over one membrane: the two compartments are named, upper-cased.
    QStringList texts;
    for (const PaintRecord& r :
         recordedStage(bare, {QStringLiteral("Эсийн гадна"), QStringLiteral("Эсийн дотор"),
                              QStringLiteral("Цус")}))
        if (r.kind == PaintRecord::Kind::Text)
            texts << r.text;
    EXPECT_EQ(texts, (QStringList{QStringLiteral("ЭСИЙН ГАДНА"), QStringLiteral("ЭСИЙН ДОТОР")}));

    // A protein takes its place in the bilayer; removed, the heads close over it.
    MtWorld lab = MtWorld::lab();
    const int heads = headsOf(recordedStage(lab));
    lab.setKind(MtKind::pump, true);
    EXPECT_LT(headsOf(recordedStage(lab)), heads);
    lab.setKind(MtKind::pump, false);
    EXPECT_EQ(headsOf(recordedStage(lab)), heads);

    // The root cell's mitochondria fade at once without energy; its pump shows the coin only
    // while it carries ATP.
    MtWorld root = MtWorld::cases(MtCase::root);
    const auto mitoAlpha = [](const std::vector<PaintRecord>& records) {
        const auto fills = filledWith(records, 0xFFE8833A);
        return fills.empty() ? -1.0 : fills.front().fillColor().alphaF();
    };
    EXPECT_NEAR(mitoAlpha(recordedStage(root)), 1, 0.01);
    ASSERT_EQ(root.proteins.front().kind, MtKind::ionPump);
    root.proteins.front().powered = true;
    EXPECT_EQ(filledWith(recordedStage(root), 0xFFFFD166).size(), 1u)
        << "the one pump carrying ATP";
    root.setEnergy(false);
    for (MtProtein& protein : root.proteins)
        protein.powered = false;
    const auto off = recordedStage(root);
    EXPECT_NEAR(mitoAlpha(off), 0.4, 0.01);
    EXPECT_TRUE(filledWith(off, 0xFFFFD166).empty());
    EXPECT_FALSE(filledWith(off, 0xFFB88A4E).empty()) << "the cell wall";

    // The gut's blood cells drift right at 14 px a second and come round again.
    const MtWorld gut = MtWorld::cases(MtCase::gut);
    const auto cellsAt = [&](double time) {
        std::vector<double> xs;
        for (const PaintRecord& r :
             filledWith(recorded([&](QPainter& p) {
                            MtStagePainter(gut, time, 10.5, {}).paint(p, kStage);
                        }),
                        0xFFD9363A))
            xs.push_back(r.path.boundingRect().center().x());
        return xs;
    };
    const std::vector<double> at0 = cellsAt(0);
    const std::vector<double> at1 = cellsAt(1);
    ASSERT_EQ(at0.size(), 3u);
    ASSERT_EQ(at1.size(), 3u);
    for (size_t i = 0; i < 3; ++i)
        EXPECT_NEAR(at1[i] - at0[i], 14, 1.0) << i;
    const double g = 0.11 * (kStage.height() - 0.7 * kStage.height());
    const double round = (kStage.width() + 2 * g) / 14;
    const std::vector<double> again = cellsAt(round);
    for (size_t i = 0; i < 3; ++i)
        EXPECT_NEAR(again[i], at0[i], 1.0) << i;
}

// Kept, the stage looks as drawn in full: the particles stand on the same whole pixels and
// their pictures hold all they draw, on a large stage and a small one; the compartments' plain
// fill meets their kept corners without a seam.
// A compartment's name too long for the stage takes a second line, broken between words, and
// stays inside the stage; only a single word longer than the stage ends in an ellipsis.
TEST(MtStagePainter, ALongNameTakesTwoLinesOnANarrowStage)
{
    struct Case {
        const char* name;
        double width;
        QStringList lines;
    };
    const Case cases[] = {
        {"Cellule du poil absorbant", 480, {"CELLULE DU POIL ABSORBANT"}},
        {"Cellule du poil absorbant", 150, {"CELLULE DU POIL", "ABSORBANT"}},
        {"Wurzelhaarzellenflüssigkeit", 150, {}},
    };
    const MtWorld bare = MtWorld::lab();
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.name) + " at " + std::to_string(int(k.width)));
        QStringList drawn;
        double right = 0;
        for (const PaintRecord& r : recordedStage(bare, {QString::fromUtf8(k.name), QStringLiteral("x")},
                                                  QSizeF(k.width, 320)))
            if (r.kind == PaintRecord::Kind::Text && r.position.y() < 120) {
                drawn << r.text;
                right = std::max(right, r.position.x() + r.textWidth);
            }
        if (k.lines.isEmpty()) {
            ASSERT_EQ(drawn.size(), 1);
            EXPECT_TRUE(drawn.front().endsWith(QChar(0x2026))) << drawn.front().toStdString();
        } else {
            EXPECT_EQ(drawn, k.lines);
        }
        EXPECT_LE(right, k.width - 8);
    }
}

TEST(MtStagePainter, AFrameShowsItsParticlesFromKeptPicturesOnWholePixels)
{
    platform::ui::CacheRegistry::clearAll();
    MtWorld world = MtWorld::lab();
    for (S species : {S::o2, S::co2, S::na, S::k, S::glucose})
        world.add(species, 0, 10);
    world.setKind(MtKind::carrier, true);
    world.setKind(MtKind::pump, true);
    world.step(0.5);
    ASSERT_FALSE(world.events.empty()) << "the arrows of crossings are shown too";
    const MtStagePainter painter(world, 0, 10.5, mtCompartmentNames(MtMode::lab, MtCase::gut));

    for (const QSizeF size : {kStage, QSizeF(180, 120)}) {
        SCOPED_TRACE(size.width());
        QImage image(size.toSize(), QImage::Format_ARGB32_Premultiplied);
        const auto frame = [&](const MtStagePainter& shown) {
            image.fill(Qt::white);
            QPainter p(&image);
            p.setRenderHint(QPainter::Antialiasing);
            p.translate(0.3, 0.6);  // a view's place between pixels
            shown.paint(p, size);
        };
        mtSetKeeping(false);
        frame(painter);
        const QImage drawn = image.copy();
        mtSetKeeping(true);
        frame(painter);
        frame(painter);
        const unsigned before = platform::ui::partsFromImages();
        frame(painter);
        EXPECT_GE(platform::ui::partsFromImages() - before, unsigned(world.particles.size()))
            << "every particle comes from a kept picture";
        EXPECT_LE(test_support::largestDifference(image, drawn), 3);

        // An empty stage: the top compartment is one colour across the seams near its corner.
        const MtWorld empty = MtWorld::lab();
        frame(MtStagePainter(empty, 0, 10.5, {}));
        const QRgb colour = image.pixel(40, 30);
        for (int line : {8, 30})
            for (int i = 8; i < 40; ++i) {
                EXPECT_EQ(image.pixel(i, line), colour) << "across " << line << ", at " << i;
                EXPECT_EQ(image.pixel(line, i), colour) << "down " << line << ", at " << i;
            }
    }
}

// A particle in a corner stays inside the stage's rounded corner, as the compartments do: it
// stands whole just inside the rounding, from its kept picture like every other particle, on a
// large stage (particles larger than the rounding) and a small one alike.
TEST(MtStagePainter, ParticlesInACornerStayInsideItsRounding)
{
    const auto placed = [](double x0, double y0, double x1, double y1) {
        MtWorld world = MtWorld::lab();
        world.add(S::o2, 0, 1);
        world.add(S::na, 1, 1);
        world.particles[0].x = x0;
        world.particles[0].y = y0;
        world.particles[1].x = x1;
        world.particles[1].y = y1;
        return world;
    };
    const MtWorld inCorners = placed(0.01, 0.005, 1.595, 0.995);
    const MtWorld inMiddle = placed(0.4, 0.2, 1.2, 0.8);
    for (const QSizeF size : {kStage, QSizeF(180, 120)}) {
        SCOPED_TRACE(size.width());
        QImage image(size.toSize(), QImage::Format_ARGB32_Premultiplied);
        const auto paint = [&](const MtWorld& world) {
            image.fill(Qt::transparent);
            QPainter p(&image);
            p.setRenderHint(QPainter::Antialiasing);
            MtStagePainter(world, 0, 10.5, {}).paint(p, size);
        };
        const auto fromImages = [&](const MtWorld& world) {
            paint(world);
            const unsigned before = platform::ui::partsFromImages();
            paint(world);
            return platform::ui::partsFromImages() - before;
        };
        paint(MtWorld::lab());
        const QImage empty = image.copy();
        const unsigned middle = fromImages(inMiddle);
        EXPECT_EQ(fromImages(inCorners), middle) << "both corner particles are kept pictures";
        const auto shownNear = [&](QPoint corner) {
            const QRect square(corner - QPoint(15, 15), QSize(30, 30));
            for (int y = square.top(); y <= square.bottom(); ++y)
                for (int x = square.left(); x <= square.right(); ++x)
                    if (image.rect().contains(x, y) && image.pixel(x, y) != empty.pixel(x, y))
                        return true;
            return false;
        };
        EXPECT_TRUE(shownNear(QPoint(0, 0)));
        EXPECT_TRUE(shownNear(QPoint(image.width(), image.height())));
        const int w = image.width() - 1;
        const int h = image.height() - 1;
        for (const QPoint& corner : {QPoint(1, 1), QPoint(w - 1, h - 1)})
            EXPECT_EQ(qAlpha(image.pixel(corner)), 0) << corner.x() << "," << corner.y();
        EXPECT_GT(qAlpha(image.pixel(12, 12)), 0);
    }
}

TEST(MtChartPainter, LinesFillTheWindowFromTheRightAndTheLevelIsDashed)
{
    const QSizeF size(300, 120);
    const auto chart = [&](std::vector<MtSeries> series, std::optional<double> level) {
        return recorded(
            [&](QPainter& p) { MtChartPainter(std::move(series), level).paint(p, size); });
    };
    EXPECT_EQ(chart({}, std::nullopt).size(), 2u) << "the frame's fill and outline only";
    EXPECT_EQ(chart({{{5}, 0xFF3D84C6}}, std::nullopt).size(), 2u) << "one sample draws no line";
    const auto levelled = chart({}, 2.5);
    ASSERT_EQ(levelled.size(), 3u);
    const auto dashes = levelled[1].path.toSubpathPolygons();
    EXPECT_NEAR(dashes.front().front().x(), 6, 1e-9);
    EXPECT_LE(dashes.back().back().x(), size.width() - 6 + 1e-9);
    EXPECT_NEAR(dashes.front().front().y(), mtChartY(2.5, 4.6, size.height()), 1e-9)
        << "top 1.15 × 4";

    // Zero counts: the top stays 4.6, so 0 sits 7 px above the bottom.
    const auto zeros = chart({{{0, 0, 0}, 0xFF3D84C6}}, std::nullopt);
    const QPolygonF flat = strokedWith(zeros, 0xFF3D84C6).front().path.toSubpathPolygons().front();
    EXPECT_NEAR(flat.back().y(), size.height() - 7, 1e-9);
    EXPECT_NEAR(flat.back().x(), size.width() - 7, 1e-9) << "the newest sample at the right";
    EXPECT_NEAR(flat.front().x(), mtChartX(0, 3, 80, size.width()), 1e-9);
    EXPECT_GT(flat.front().x(), size.width() / 2) << "a short history fills the right part";

    // A full history of 240 samples spans the whole chart.
    std::deque<int> full(240, 3);
    const auto long_ = chart({{full, 0xFFF0662B}}, std::nullopt);
    const QPolygonF all = strokedWith(long_, 0xFFF0662B).front().path.toSubpathPolygons().front();
    EXPECT_NEAR(all.front().x(), 7, 1e-9);
    EXPECT_NEAR(all.back().x(), size.width() - 7, 1e-9);
}

// The chart draws anew only when what it shows changes: a new sample, a line of another colour
// (another species' chart) or another level; the frames between samples repaint nothing.
TEST(MtChartPainter, RepaintsOnlyForANewSampleColourOrLevel)
{
    const std::vector<MtSeries> series{{{3, 4, 5}, 0xFF3D84C6}, {{7, 6, 5}, 0xFFF0662B}};
    const MtChartPainter shown(series, 5.0);
    const auto with = [&](auto change) {
        std::vector<MtSeries> s = series;
        std::optional<double> level = 5.0;
        change(s, level);
        return MtChartPainter(std::move(s), level);
    };
    using Change = std::function<void(std::vector<MtSeries>&, std::optional<double>&)>;
    const std::pair<const char*, Change> cases[] = {
        {"a new sample", [](auto& s, auto&) { s[1].counts.push_back(4); }},
        {"the oldest sample dropped", [](auto& s, auto&) { s[0].counts.pop_front(); }},
        {"a count changed", [](auto& s, auto&) { s[0].counts[1] = 9; }},
        {"another colour", [](auto& s, auto&) { s[1].colour = 0xFFE9A23B; }},
        {"a third line", [](auto& s, auto&) { s.push_back({{1, 2}, 0xFFD94B3D}); }},
        {"another level", [](auto&, auto& level) { level = 6.0; }},
        {"no level", [](auto&, auto& level) { level.reset(); }},
    };
    for (const auto& [what, change] : cases)
        EXPECT_TRUE(with(change).shouldRepaint(shown)) << what;
    EXPECT_FALSE(MtChartPainter(series, 5.0).shouldRepaint(shown)) << "the same samples again";
}

TEST(MtIconPainters, RepaintOnlyForAnotherSpeciesOrKind)
{
    EXPECT_FALSE(MtSpeciesIconPainter(S::na).shouldRepaint(MtSpeciesIconPainter(S::na)));
    EXPECT_TRUE(MtSpeciesIconPainter(S::na).shouldRepaint(MtSpeciesIconPainter(S::k)));
    EXPECT_FALSE(
        MtProteinIconPainter(MtKind::pump).shouldRepaint(MtProteinIconPainter(MtKind::pump)));
    EXPECT_TRUE(
        MtProteinIconPainter(MtKind::pump).shouldRepaint(MtProteinIconPainter(std::nullopt)));

    // The pump icon is open to the bottom and holds nothing; no kind draws a mitochondrion.
    const auto pump =
        recorded([](QPainter& p) { MtProteinIconPainter(MtKind::pump).paint(p, QSizeF(24, 20)); });
    const auto hollow = filledWith(pump, 0xFF6F58A0);
    ASSERT_EQ(hollow.size(), 1u);
    EXPECT_GT(hollow[0].path.boundingRect().bottom(), 0.92 * 20)
        << "its pocket pokes out of the bottom";
    EXPECT_GT(hollow[0].path.boundingRect().top(), 10);
    EXPECT_TRUE(filledWith(pump, 0xFFF0913A).empty());
    const auto mito =
        recorded([](QPainter& p) { MtProteinIconPainter(std::nullopt).paint(p, QSizeF(24, 18)); });
    EXPECT_FALSE(filledWith(mito, 0xFFE8833A).empty());
    EXPECT_TRUE(filledWith(mito, 0xFF3D84C6).empty());
}

}  // namespace
}  // namespace zirvel::membrane_transport
