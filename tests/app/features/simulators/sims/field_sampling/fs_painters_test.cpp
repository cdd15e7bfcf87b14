#include "app/features/simulators/sims/field_sampling/view/fs_painters.h"

#include "app/core/l10n/l10n_string.h"
#include "app/features/simulators/sims/field_sampling/model/fs_format.h"
#include "platform/ui/paint/recording_device.h"
#include "../shipped_language.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace zirvel::fieldsampling {
namespace {

using platform::ui::PaintRecord;
using platform::ui::RecordingDevice;

QString s(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

std::vector<PaintRecord> record(const platform::ui::Painter& painter, QSizeF size)
{
    RecordingDevice device(size.toSize());
    {
        QPainter p(&device);
        painter.paint(p, size);
    }
    return device.records();
}

QStringList textsOf(const std::vector<PaintRecord>& records)
{
    QStringList out;
    for (const PaintRecord& r : records)
        if (r.kind == PaintRecord::Kind::Text)
            out << r.text;
    return out;
}

int picturesNamed(const std::vector<PaintRecord>& records, const QString& prefix)
{
    int n = 0;
    for (const PaintRecord& r : records)
        if (r.kind == PaintRecord::Kind::PictureBegin && r.text.startsWith(prefix))
            ++n;
    return n;
}

bool sameRgb(const QColor& c, QRgb rgb)
{
    return (c.rgb() & 0xFFFFFF) == (rgb & 0xFFFFFF);
}

class FsPaintersTest : public ::testing::Test {
protected:
    FsPaintersTest() { L10n::current().setTable(QStringLiteral("mn"), {}); }
    ~FsPaintersTest() override { L10n::current().setTable(QStringLiteral("mn"), {}); }
};

TEST_F(FsPaintersTest, PicturesPlaceTheirSquaresAndSizes)
{
    struct Row {
        const char* name;
        QRectF got;
        QRectF want;
    };
    const Row rows[] = {
        {"field, normal", fsFieldRect(QSizeF(200, 150)), QRectF(18, 2, 135, 135)},
        {"field, compact", fsFieldRect(QSizeF(200, 150), true), QRectF(22, 2, 132, 132)},
        {"field, smaller than its margins", fsFieldRect(QSizeF(12, 9)), QRectF(18, 2, 10, 10)},
        {"beetles' plot", fsAreaRect(QSizeF(400, 300)), QRectF(53, 3, 294, 294)},
    };
    for (const Row& r : rows)
        EXPECT_EQ(r.got, r.want) << r.name;
    const QRectF square = fsFieldRect(QSizeF(200, 150));
    EXPECT_EQ(fsFieldToPx(square, 0, 0), square.bottomLeft());
    EXPECT_EQ(fsFieldToPx(square, 20, 20), square.topRight());
    EXPECT_DOUBLE_EQ(bushRadiusPx(FsQuadSize::small, 300), 30);
    EXPECT_DOUBLE_EQ(bushRadiusPx(FsQuadSize::large, 300), 15);
    EXPECT_DOUBLE_EQ(bushRadiusPx(FsQuadSize::large, 130), 7) << "never under 7 pixels";
}

TEST_F(FsPaintersTest, FieldDrawsItsQuadratsAndRepaintsOnlyWhenTheyChange)
{
    auto field = std::make_shared<const FsField>(
        FsField::fromPlants(5, {{1.2, 1.3}, {4, 4}}, {{2, 2, 0.05}, {3, 3, 0.09}}));
    FsQuadrat small;
    small.x = 4;
    small.y = 4;
    FsQuadrat large = small;
    large.size = FsQuadSize::large;
    large.x = 10;
    // A 135-pixel square: a small quadrat is 3.4 px wide, drawn as a 6 × 6 box round its centre.
    const QRectF square = fsFieldRect(QSizeF(200, 150));
    const QRectF box = FsFieldPainter::quadratBox(square, small);
    EXPECT_DOUBLE_EQ(box.width(), 6);
    EXPECT_DOUBLE_EQ(box.height(), 6);
    EXPECT_NEAR(box.center().x(), fsFieldToPx(square, 4.25, 4.25).x(), 1e-9);
    EXPECT_NEAR(FsFieldPainter::quadratBox(square, large).width(), 6.75, 1e-9);

    const FsFieldPainter painter(field, {small, large}, std::nullopt, true, false);
    const auto records = record(painter, QSizeF(200, 150));
    EXPECT_EQ(picturesNamed(records, QStringLiteral("fs-plot")), 1);
    int halos = 0, orange = 0;
    for (const PaintRecord& r : records) {
        if (r.filled() && r.fillColor().rgba() == 0x47F0662B)
            ++halos;
        if (r.stroked() && sameRgb(r.strokeColor(), 0xFFF0662B))
            ++orange;
    }
    EXPECT_EQ(halos, 1) << "only the last quadrat is highlighted";
    EXPECT_EQ(orange, 2);
    const QStringList texts = textsOf(records);
    // The scale's number and unit drawn as one, with a no-break space between them.
    EXPECT_TRUE(texts.contains(s("20\u00A0м"))) << texts.join(u'|').toStdString();
    EXPECT_EQ(texts.count(QStringLiteral("15")), 2) << "west and south edges";
    const QStringList compact =
        textsOf(record(FsFieldPainter(field, {}, std::nullopt, true, true), QSizeF(200, 150)));
    EXPECT_EQ(compact.count(QStringLiteral("5")), 1) << "the compact south edge reads 0, 10, 20 m";
    EXPECT_EQ(compact.count(QStringLiteral("10")), 2);
    EXPECT_TRUE(compact.contains(s("20\u00A0м")));

    const FsFieldPainter same(field, {small, large}, std::nullopt, false, false);
    EXPECT_FALSE(same.shouldRepaint(painter)) << "the axes flag takes no part";
    EXPECT_TRUE(FsFieldPainter(field, {small}, std::nullopt, true, false).shouldRepaint(painter));
    EXPECT_TRUE(FsFieldPainter(field, {small, large}, std::make_pair(1, 2), true, false)
                    .shouldRepaint(painter));
    auto copy = std::make_shared<const FsField>(*field);
    EXPECT_TRUE(FsFieldPainter(copy, {small, large}, std::nullopt, true, false).shouldRepaint(painter))
        << "another field object";
}

TEST_F(FsPaintersTest, MeanChartScalesToItsMeans)
{
    struct Row {
        const char* name;
        std::vector<double> means;
        std::optional<double> truth;
        double top;
        QString right;
    };
    const Row rows[] = {
        {"nothing yet", {}, std::nullopt, 1, QStringLiteral("10")},
        {"one mean of 3.4", {3.4}, std::nullopt, 4, QStringLiteral("10")},
        {"small means keep 1", {0.8, 0.5}, std::nullopt, 1, QStringLiteral("10")},
        {"the true mean raises the top", {4, 4.1}, 5.0, 7, QStringLiteral("10")},
        {"twelve means", std::vector<double>(12, 2.0), std::nullopt, 3, QStringLiteral("12")},
    };
    for (const Row& r : rows) {
        const FsMeanChartPainter chart(r.means, r.truth, false);
        EXPECT_EQ(chart.topValue(), r.top) << r.name;
        const auto records = record(chart, QSizeF(300, 120));
        const QStringList texts = textsOf(records);
        EXPECT_EQ(texts, (QStringList{QStringLiteral("0"), fsDec(r.top), QStringLiteral("1"), r.right}))
            << r.name;
        int dots = 0, dashes = 0;
        const QRectF a = chart.area(QSizeF(300, 120));
        for (const PaintRecord& rec : records) {
            if (rec.kind == PaintRecord::Kind::Ellipse)
                ++dots;
            if (rec.kind == PaintRecord::Kind::Line && sameRgb(rec.strokeColor(), 0xFF1A936F)) {
                ++dashes;
                if (r.truth)
                    EXPECT_NEAR(rec.line.y1(), a.bottom() - *r.truth / r.top * a.height(), 1e-9);
            }
        }
        EXPECT_EQ(dots, int(r.means.size())) << r.name;
        EXPECT_EQ(dashes > 0, r.truth.has_value()) << r.name;
    }
    // The twelfth point lies on the right edge.
    const FsMeanChartPainter twelve(std::vector<double>(12, 2.0), std::nullopt, false);
    double rightmost = 0;
    for (const PaintRecord& rec : record(twelve, QSizeF(300, 120)))
        if (rec.kind == PaintRecord::Kind::Ellipse)
            rightmost = std::max(rightmost, rec.rect.center().x());
    EXPECT_DOUBLE_EQ(rightmost, twelve.area(QSizeF(300, 120)).right());
}

TEST_F(FsPaintersTest, DashesAndLabelsSitWhereTheyAreAnchored)
{
    // A chart 20 px wide: the true mean's dashes run 0–5, 9–14 and 18–20 from its left edge.
    const FsMeanChartPainter chart({}, 0.5, false);
    const QSizeF size(18 + 20 + 6, 100);
    const QRectF a = chart.area(size);
    std::vector<std::pair<double, double>> dashes;
    QStringList texts;
    for (const PaintRecord& r : record(chart, size)) {
        if (r.kind == PaintRecord::Kind::Line && sameRgb(r.strokeColor(), 0xFF1A936F))
            dashes.emplace_back(r.line.x1() - a.left(), r.line.x2() - a.left());
        if (r.kind == PaintRecord::Kind::Text && r.text == QStringLiteral("0")) {
            // Right-aligned at (left − 4, bottom): the label's right edge lies on the anchor, within
            // the pixel its box's whole width rounds up to.
            EXPECT_NEAR(r.transform.map(r.position).x() + r.textWidth, a.left() - 4, 1.0);
        }
    }
    ASSERT_EQ(dashes.size(), 3U);
    EXPECT_NEAR(dashes[0].first, 0, 1e-9);
    EXPECT_NEAR(dashes[0].second, 5, 1e-9);
    EXPECT_NEAR(dashes[1].first, 9, 1e-9);
    EXPECT_NEAR(dashes[2].first, 18, 1e-9);
    EXPECT_NEAR(dashes[2].second, 20, 1e-9) << "the last dash is cut at the end";
    // A chart under 1 px wide draws no dash at all.
    int none = 0;
    for (const PaintRecord& r : record(FsMeanChartPainter({}, 0.5, false), QSizeF(24.5, 100)))
        none += r.kind == PaintRecord::Kind::Line && sameRgb(r.strokeColor(), 0xFF1A936F) ? 1 : 0;
    EXPECT_EQ(none, 0);
}

TEST_F(FsPaintersTest, CloseUpShowsWhatReachesIntoTheQuadrat)
{
    // A 1 m quadrat at (5, 5): a tussock centred outside whose disc reaches in, one that stays
    // just outside, and one inside; two bushes of the quadrat.
    auto field = std::make_shared<const FsField>(FsField::fromPlants(
        1, {{5.2, 5.2}, {5.8, 5.6}, {7, 7}},
        {{4.95, 5.5, 0.08}, {4.85, 5.5, 0.08}, {5.5, 5.5, 0.05}, {6.05, 6.02, 0.06}}));
    FsQuadrat q;
    q.x = 5;
    q.y = 5;
    q.size = FsQuadSize::large;
    q.bushIdx = field->bushesIn(5, 5, 1);
    ASSERT_EQ(q.bushIdx, (std::vector<int>{0, 1}));
    q.cells[0] = true;
    const FsZoomPainter count(field, q, {0}, false, {0, 1});
    EXPECT_EQ(count.tussocksShown(), (std::vector<int>{0, 2, 3}));
    const auto counted = record(count, QSizeF(300, 300));
    int images = 0;
    for (const PaintRecord& r : counted)
        images += r.kind == PaintRecord::Kind::Image ? 1 : 0;
    EXPECT_EQ(images, 1) << "the plants are one kept image per quadrat";
    int ticks = 0, cellMarks = 0;
    for (const PaintRecord& r : counted) {
        if (r.kind == PaintRecord::Kind::Ellipse && r.filled() && sameRgb(r.fillColor(), 0xFF1A936F))
            ++ticks;
        if (r.stroked() && (sameRgb(r.strokeColor(), 0xFFD94B3D) || sameRgb(r.strokeColor(), 0xFFF0662B)))
            ++cellMarks;
    }
    EXPECT_EQ(ticks, 1) << "one counted bush";
    EXPECT_EQ(cellMarks, 0) << "count mode draws no cells";

    const auto cover = record(FsZoomPainter(field, q, {0}, true, {0, 1}), QSizeF(300, 300));
    int red = 0, right = 0, greens = 0;
    for (const PaintRecord& r : cover) {
        if (r.stroked() && sameRgb(r.strokeColor(), 0xFFD94B3D))
            ++red;
        if (r.stroked() && sameRgb(r.strokeColor(), 0xFFF0662B))
            ++right;
        if (r.filled() && sameRgb(r.fillColor(), 0xFF1A936F))
            ++greens;
    }
    EXPECT_EQ(red, 1) << "cell 1 is marked but not covered";
    EXPECT_EQ(right, 1) << "cell 0 is marked and covered";
    EXPECT_EQ(greens, 0) << "cover mode draws no ticks";
    EXPECT_DOUBLE_EQ(FsZoomPainter::bushRadiusPx(q, QSizeF(300, 300)), 15);
}

TEST_F(FsPaintersTest, CloseUpPlantsFromTheirKeptImageMatchThemDrawnInFull)
{
    FsQuadratSim sim;
    sim.setSize(FsQuadSize::large);
    const FsQuadrat q = sim.prepareChosen(9.5, 9.5);
    const FsZoomPainter zoom(sim.field(), q, {}, false, {});
    ASSERT_GT(zoom.tussocksShown().size(), 5U);
    const QSize size(240, 240);
    QImage full(size, QImage::Format_ARGB32_Premultiplied);
    QImage kept(size, QImage::Format_ARGB32_Premultiplied);
    full.fill(Qt::transparent);
    kept.fill(Qt::transparent);
    {
        QPainter p(&full);
        zoom.plants(p, QSizeF(size));
    }
    for (int pass = 0; pass < 2; ++pass) {  // made, then replayed from the store
        kept.fill(Qt::transparent);
        QPainter p(&kept);
        zoom.keptPlants(p, QSizeF(size));
    }
    int worst = 0;
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            const QRgb a = full.pixel(x, y), b = kept.pixel(x, y);
            worst = std::max({worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                              std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
        }
    EXPECT_LE(worst, 1);
}

// Each tussock and bush of the close-up is blitted from a kept image: it must show the figure
// drawn in full on the same pixel, whole (nothing cut off at the image's edge) and at the screen's
// pixel ratio, for the smallest and largest plants of both quadrat sizes.
TEST_F(FsPaintersTest, CloseUpFiguresFromTheirKeptImagesMatchThemDrawnInFull)
{
    struct Case {
        bool bush;
        double size;  // tussock radius or bush radius, in pixels
        double turn;  // tussock: fraction of a turn; bush: its place in the list
        double ratio;
    };
    const Case cases[] = {
        {false, 24, 0.0, 1}, {false, 60, 0.37, 1}, {false, 120, 0.93, 1}, {false, 40, 0.5, 2},
        {true, 18, 0, 1},    {true, 36, 5, 1},     {true, 18, 3, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.bush ? "bush " : "tussock ") << c.size << " turn "
                                        << c.turn << " ratio " << c.ratio);
        const QSize size(360, 360);
        const auto draw = [&](bool kept) {
            QImage image(size * c.ratio, QImage::Format_ARGB32_Premultiplied);
            image.setDevicePixelRatio(c.ratio);
            image.fill(Qt::transparent);
            QPainter p(&image);
            p.setRenderHint(QPainter::Antialiasing);
            const QPointF centre(180.3, 179.6);
            if (c.bush)
                FsZoomPainter::paintBush(p, c.size, int(c.turn), centre, kept);
            else
                FsZoomPainter::paintTussock(p, c.size, c.turn, centre, kept);
            p.end();
            return image;
        };
        const QImage full = draw(false);
        const QImage kept = draw(true);
        int worst = 0;
        int painted = 0;
        for (int y = 0; y < full.height(); ++y)
            for (int x = 0; x < full.width(); ++x) {
                const QRgb a = full.pixel(x, y), b = kept.pixel(x, y);
                painted += qAlpha(a) > 0;
                worst = std::max({worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                  std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
            }
        EXPECT_GT(painted, int(c.size * c.size * c.ratio * c.ratio));
        EXPECT_LE(worst, 1);
    }
}

TEST_F(FsPaintersTest, RecapturePlotShowsTheStep)
{
    auto run = std::make_shared<FsRecaptureSim>();
    const auto draw = [&](double hours, double progress) {
        return record(FsRecapturePainter(run, hours, progress, 0, false), QSizeF(400, 300));
    };
    const auto start = draw(0, 1);
    EXPECT_EQ(picturesNamed(start, QStringLiteral("fs-mr-ground")), 1);
    EXPECT_EQ(picturesNamed(start, QStringLiteral("fs-mr-traps")), 1);
    int beetles = 0;
    for (const PaintRecord& r : start)
        beetles += r.kind == PaintRecord::Kind::Image ? 1 : 0;
    EXPECT_EQ(beetles, run->trueN()) << "every beetle from its kept image";
    EXPECT_TRUE(textsOf(start).isEmpty()) << "no counts before a catch";

    run->catch1();
    const FsRecapturePainter caught(run, 0, 1, 0, false);
    const auto held = caught.heldByTrap();
    int inTraps = 0;
    QStringList counts;
    for (const auto& trap : held) {
        inTraps += int(trap.size());
        counts << QString::number(trap.size());
    }
    EXPECT_EQ(inTraps, run->n1());
    EXPECT_EQ(textsOf(draw(0, 1)), counts) << "a count at every trap, 0 for an empty one";

    run->markAndRelease();
    const FsRecapturePainter released(run, 0, 1, 0, false);
    for (const FsBeetle& b : run->beetles())
        if (b.marked) {
            EXPECT_EQ(released.freePosition(b), QPointF(b.relX, b.relY));
        }
    int marks = 0;
    for (const PaintRecord& r : record(released, QSizeF(400, 300)))
        if (r.kind == PaintRecord::Kind::Ellipse && r.filled() && r.fillColor() == Qt::white)
            ++marks;
    EXPECT_EQ(marks, run->n1()) << "every marked beetle carries its mark";
    EXPECT_TRUE(textsOf(record(released, QSizeF(400, 300))).isEmpty());
}

// Every free beetle is drawn inside the fence, whole, wherever it walks and at each plot size:
// its picture's box lies within the plot's wire, so none is drawn across the field's border.
TEST_F(FsPaintersTest, FreeBeetlesStayInsideTheFence)
{
    auto run = std::make_shared<FsRecaptureSim>();
    for (const QSizeF size : {QSizeF(400, 300), QSizeF(900, 600), QSizeF(200, 160)}) {
        const QRectF plot = fsAreaRect(size);
        int beetles = 0;
        // The wobble swings each beetle through its whole reach over the seconds.
        for (const double time : {0.0, 1.3, 2.9, 4.4}) {
            for (const PaintRecord& r : record(FsRecapturePainter(run, 0, 1, time, false), size)) {
                if (r.kind != PaintRecord::Kind::Image)
                    continue;
                ++beetles;
                EXPECT_TRUE(plot.contains(r.rect)) << size.width() << " at " << time << ": " << r.rect.x() << ", "
                                                   << r.rect.y() << " out of the plot";
            }
        }
        EXPECT_EQ(beetles, 4 * run->trueN());
    }
}

TEST_F(FsPaintersTest, NewcomersShowFromTheirArrival)
{
    auto run = std::make_shared<FsRecaptureSim>();
    run->setHours(72);
    run->catch1();
    run->markAndRelease();
    run->finishMixing();
    ASSERT_GT(run->newcomers(), 0);
    double firstArrival = 72;
    for (const FsBeetle& b : run->beetles())
        if (b.newcomer)
            firstArrival = std::min(firstArrival, b.arrive);
    const auto shown = [&](double hours) {
        const FsRecapturePainter painter(run, hours, 1, 0, false);
        int n = 0;
        for (const FsBeetle& b : run->beetles())
            n += b.newcomer && painter.shows(b) ? 1 : 0;
        return n;
    };
    EXPECT_EQ(shown(firstArrival - 0.01), 0);
    EXPECT_EQ(shown(firstArrival), 1);
    EXPECT_EQ(shown(72), run->newcomers());
}

TEST_F(FsPaintersTest, TransectShowsReadingsKitesAndTheNextStation)
{
    const QSizeF size(600, 400);
    const FsTransectLayout L(size, false);
    const auto frames = [](const std::vector<PaintRecord>& records) {
        std::vector<QRectF> out;
        for (const PaintRecord& r : records)
            if (r.stroked() && sameRgb(r.strokeColor(), 0xFFF0662B) && r.kind == PaintRecord::Kind::Path)
                out.push_back(r.bounds());
        return out;
    };
    const auto dashes = [](const std::vector<PaintRecord>& records) {
        int n = 0;
        for (const PaintRecord& r : records)
            n += r.kind == PaintRecord::Kind::Line && sameRgb(r.strokeColor(), 0xFFF0662B) ? 1 : 0;
        return n;
    };
    FsTransectSim sim;
    const auto empty = record(FsTransectPainter(sim, std::nullopt, false), size);
    ASSERT_EQ(frames(empty).size(), 1U);
    EXPECT_NEAR(frames(empty)[0].center().x(), L.xFor(0), 1.5) << "the next station is 0 m";
    EXPECT_EQ(dashes(empty), 0);
    EXPECT_EQ(picturesNamed(empty, QStringLiteral("fs-land")), 1);
    const QStringList labels = textsOf(empty);
    for (const char* label : {"Нуур", "Улалж", "Үетэн өвс", "Шарилж", "Чийг, %", "Эргээс", "зай, м"})
        EXPECT_TRUE(labels.contains(s(label))) << label;

    sim.step();
    const auto one = record(FsTransectPainter(sim, 0, false), size);
    int polygons = 0;
    for (const PaintRecord& r : one)
        if (r.kind == PaintRecord::Kind::Polygon && r.filled()) {
            ++polygons;
            EXPECT_NEAR(r.points.boundingRect().width(), 0, 1e-9) << "one reading: a vertical segment";
        }
    EXPECT_EQ(polygons, 3);
    EXPECT_GT(dashes(one), 0);
    EXPECT_EQ(dashes(record(FsTransectPainter(sim, 1, false), size)), 0)
        << "a selection past the readings draws no line";

    sim.measureAll();
    const auto full = record(FsTransectPainter(sim, 6, false), size);
    EXPECT_TRUE(frames(full).empty()) << "no next station once complete";
    for (const PaintRecord& r : full)
        if (r.kind == PaintRecord::Kind::Polygon && r.filled() && sameRgb(r.fillColor(), 0xFF2E7D32)) {
            // The sedge kite at the shore reaches its cover / 100 × 0.47 row heights.
            const double yc = L.rowCenter[0];
            const double want = sim.readings()[0].coverOf(FsSpecies::sedge) / 100.0 * 0.47 * L.rowH;
            EXPECT_NEAR(r.points.first().y(), yc - want, 1e-9);
        }
    const QStringList compact = textsOf(record(FsTransectPainter(sim, 6, true), size));
    EXPECT_TRUE(compact.contains(s("Эргээс")) && compact.contains(s("зай, м")))
        << "the compact axis title breaks after its first word";
}


// The transect's axis title stands apart from the 0 m tick in every language (it once ended a
// pixel before it on the same line, reading «From shore, m0»), and every text of the transect,
// of the field's axes and of the mean chart is drawn at a size read at the small window
// (9 px there, the scene shown 480/450 times larger).
TEST_F(FsPaintersTest, AxisTitlesReadApartFromTheirTicksAtAReadableSize)
{
    const double least = 9.0 / (480 / 450.0);
    const auto px = [](const PaintRecord& r) {
        const double dpi = QImage(1, 1, QImage::Format_ARGB32_Premultiplied).logicalDpiY();
        const double size = r.font.pixelSize() > 0 ? r.font.pixelSize() : r.font.pointSizeF() * dpi / 72;
        return size * std::hypot(r.transform.m21(), r.transform.m22());
    };
    for (const char* code : {"mn", "en", "ru", "kk", "ky", "es", "de"}) {
        SCOPED_TRACE(code);
        ShippedLanguage language(code);
        const QSizeF size(520, 300);
        const FsTransectLayout L(size, false);
        FsTransectSim sim;
        sim.measureAll();
        const auto records = record(FsTransectPainter(sim, std::nullopt, false), size);
        const QStringList title = zirvel::tr(s("Эргээс\nзай, м")).split(u'\n');
        std::optional<QRectF> zero;
        std::vector<QRectF> titleRuns;
        for (const PaintRecord& r : records) {
            if (r.kind != PaintRecord::Kind::Text)
                continue;
            EXPECT_GE(px(r), least - 0.01) << r.text.toStdString();
            const QPointF at = r.transform.map(r.position);
            const QRectF box(at.x(), at.y() - r.ascent, r.textWidth, r.ascent + r.descent);
            if (r.text == QStringLiteral("0") && at.y() > L.axisY)
                zero = box;
            if (title.contains(r.text.trimmed()))
                titleRuns.push_back(box);
        }
        ASSERT_TRUE(zero);
        ASSERT_EQ(titleRuns.size(), size_t(title.size()));
        for (const QRectF& run : titleRuns) {
            EXPECT_GE(run.left(), 0) << "the title stays inside the picture";
            const bool sameLine = run.top() < zero->bottom() && run.bottom() > zero->top();
            if (sameLine)
                EXPECT_LE(run.right(), zero->left() - 4.5) << "the title ends well before the 0 m tick";
        }
        for (const auto& chart : {record(FsMeanChartPainter({1.0, 2.0}, 1.5, false), QSizeF(300, 120)),
                                  record(FsFieldPainter(std::make_shared<const FsField>(FsField::fromPlants(1, {}, {})), {},
                                                        std::nullopt, true, false),
                                         QSizeF(300, 220))})
            for (const PaintRecord& r : chart)
                if (r.kind == PaintRecord::Kind::Text)
                    EXPECT_GE(px(r), least - 0.01) << r.text.toStdString();
    }
}

}  // namespace
}  // namespace zirvel::fieldsampling

namespace {

// At pixel ratio 2 the close-ups of a dozen small quadrats on the real field (about 120 figure
// images) keep every figure they make: a store sized for ratio 1 empties itself after about 50.
TEST(FsZoomSprites, SmallQuadratsAtRatioTwoFitTheStore)
{
    using namespace zirvel::fieldsampling;
    FsQuadratSim sim;
    const zirvel::fieldsampling::FsSpriteCounts before = fsFigureSprites(2);
    for (int i = 0; i < 12; ++i) {
        const FsQuadrat q = sim.prepareRandom();
        QImage image(1200, 1200, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(2);
        image.fill(Qt::white);
        QPainter p(&image);
        FsZoomPainter(sim.field(), q, {}, false, {}).paint(p, QSizeF(600, 600));
    }
    const zirvel::fieldsampling::FsSpriteCounts after = fsFigureSprites(2);
    EXPECT_GT(after.rendered, before.rendered);
    EXPECT_EQ(after.kept, after.rendered) << "the store emptied itself";
}

}  // namespace
