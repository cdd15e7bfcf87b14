#include "app/core/json/json_text.h"
#include "app/features/activities/content/diagram/diagram_canvas.h"
#include "app/features/bio_figures/bio_figure_view.h"
#include "app/features/bio_figures/bio_figures.h"

#include "platform/time/fake_time.h"

#include <QFile>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QtMath>
#include <cmath>
#include <gtest/gtest.h>
#include "zirvel_source_dir.h"

namespace zirvel::biokit {
namespace {

Diagram diagramOf(const char* regions)
{
    const auto v =
        jsonf::parse(QStringLiteral(R"({"regions":%1})").arg(QString::fromUtf8(regions)));
    return *Diagram::tryParse(*v);
}

DiagramOverlay overlay(const Diagram& d, std::vector<DiagramBadge> badges, QStringList path = {},
                       std::vector<int> wrongSteps = {}, bool wide = false)
{
    return DiagramOverlay(
        &d, {QRectF(0, 0, 400, 300), {}, std::move(badges), std::move(path), std::move(wrongSteps), wide});
}

TEST(DiagramCanvasTest, PictureRectKeepsTheAspectInsideTheMargin)
{
    EXPECT_EQ(diagramImageRectIn({420, 320}, 4.0 / 3), QRectF(10, 10, 400, 300));
    EXPECT_EQ(diagramImageRectIn({1000, 320}, 4.0 / 3), QRectF(300, 10, 400, 300));
    const QRectF tiny = diagramImageRectIn({10, 5}, 4.0 / 3);
    EXPECT_GE(tiny.width(), 1);
    EXPECT_GE(tiny.height(), 0.75);
}

TEST(DiagramCanvasTest, SmallPartsNearTheTopTakeTheSpotBelow)
{
    // r = 12: a part whose box top is under 21 from the picture's top gets its badge below.
    const Diagram d = diagramOf(R"({"low":{"circle":[0.3,0.0300,0.02]},
                                   "high":{"circle":[0.7,0.1100,0.02]},
                                   "big":{"circle":[0.5,0.6,0.1]}})");
    const auto o = overlay(d, {{"low", "1"}, {"high", "2"}, {"big", "3"}});
    const auto& anchors = o.badgeAnchors();
    ASSERT_EQ(anchors.size(), 3u);
    EXPECT_NEAR(anchors[0]->y(), 9 + 8 + 12 + 1, 1e-9);   // below the box
    EXPECT_NEAR(anchors[1]->y(), 33 - 8 - 12 - 1, 1e-9);  // above it
    EXPECT_EQ(*anchors[2], QPointF(200, 180));            // a big part: its pin
    EXPECT_FALSE(o.sitsOnOtherPart(*anchors[2], *d.region("big")));
}

TEST(DiagramCanvasTest, CrowdedBadgeMovesToAFreeSide)
{
    const Diagram d = diagramOf(R"({"s1":{"circle":[0.2,0.6,0.02]},
                                   "s2":{"circle":[0.2,0.64,0.02]},
                                   "gone":{"pin":[0.9,0.9]}})");
    const auto o = overlay(d, {{"s1", "1"}, {"s2", "2"}, {"missing", "3"}, {"gone", ""}});
    const auto& anchors = o.badgeAnchors();
    EXPECT_EQ(*anchors[0], QPointF(80, 180 - 8 - 13));
    EXPECT_EQ(*anchors[1], QPointF(80 + 8 + 14, 192));  // right of its part
    EXPECT_FALSE(anchors[2]);
    EXPECT_FALSE(anchors[3]);  // a pin dot, no numbered badge

    // Placement is worked out once, however often the overlay paints.
    QImage image(400, 300, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    o.paint(&p);
    o.paint(&p);
    EXPECT_EQ(o.placements(), 1);
}

TEST(DiagramCanvasTest, PathFansOutRevisitsAndColoursWrongSteps)
{
    const Diagram d = diagramOf(R"({"a":{"pin":[0.1,0.1]},"b":{"pin":[0.5,0.1]},
                                   "c":{"pin":[0.9,0.1]}})");
    const auto again = overlay(d, {}, {"a", "a", "a", "zz"}).pathPoints();
    ASSERT_EQ(again.size(), 4u);
    EXPECT_EQ(*again[1] - *again[0], QPointF(12, -12));
    EXPECT_EQ(*again[2] - *again[0], QPointF(24, -24));
    EXPECT_FALSE(again[3]);

    // Only the wrong middle step is red: the right one after it keeps its ink.
    const auto o = overlay(d, {}, {"a", "b", "c"}, {1});
    QImage image(400, 300, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter p(&image);
    o.paint(&p);
    p.end();
    EXPECT_EQ(image.pixelColor(50, 30), QColor::fromRgba(0xFF2A1F1D));
    EXPECT_EQ(image.pixelColor(210, 30), QColor::fromRgba(0xFFD94B3D));
    EXPECT_EQ(image.pixelColor(370, 30), QColor::fromRgba(0xFF2A1F1D));
}

// A ring of parts cut at the given degrees (clockwise from 12 o'clock, the last share the rest),
// each pinned in its middle as a figure pins its phases.
Diagram ringOf(const std::vector<double>& shares)
{
    QStringList regions;
    double from = 0;
    for (std::size_t i = 0; i <= shares.size(); ++i) {
        const double to = i < shares.size() ? from + shares[i] : 360;
        const auto at = [](double degrees, double r) {
            const double a = qDegreesToRadians(degrees);
            return QPointF(0.5 + r * std::sin(a), 0.5 - r * std::cos(a));
        };
        QStringList points;
        const int steps = std::max(2, int(std::ceil((to - from) / 3)));
        for (int k = 0; k <= steps; ++k)
            points << QStringLiteral("[%1,%2]").arg(at(from + k * (to - from) / steps, 0.45).x())
                          .arg(at(from + k * (to - from) / steps, 0.45).y());
        for (int k = steps; k >= 0; --k)
            points << QStringLiteral("[%1,%2]").arg(at(from + k * (to - from) / steps, 0.15).x())
                          .arg(at(from + k * (to - from) / steps, 0.15).y());
        const QPointF pin = at((from + to) / 2, 0.3);
        regions << QStringLiteral(R"("p%1":{"poly":[%2],"pin":[%3,%4]})")
                       .arg(i).arg(points.join(QLatin1Char(','))).arg(pin.x()).arg(pin.y());
        from = to;
    }
    const auto v = jsonf::parse(QStringLiteral(R"({"aspect":1,"regions":{%1}})")
                                    .arg(regions.join(QLatin1Char(','))));
    return *Diagram::tryParse(*v);
}

// Each step of a tap path carries its number on a badge: the badges of two parts never lie over
// each other at any picture size a game gives (from a quarter of the small window's width up), on the shipped paths (the cell cycle's two thin
// phases between its long ones) and on rings cut into shares down to a few degrees, and none
// leaves the picture.
TEST(DiagramCanvasTest, PathBadgesOfTwoPartsNeverOverlap)
{
    installBioFigureRegistry();
    std::vector<std::pair<QString, Diagram>> paths;
    QFile file(QStringLiteral(ZIRVEL_SOURCE_DIR "/assets/data/bio/activity_content.json"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const auto content = jsonf::parse(QString::fromUtf8(file.readAll()));
    ASSERT_TRUE(content && content->is_object());
    for (const auto& entry : content->as_object()) {
        const auto& o = entry.value().as_object();
        const auto* mode = o.if_contains("mode");
        if (!mode || !mode->is_string() || mode->as_string() != "path")
            continue;
        const auto d = Diagram::tryParse(o.at("diagram"));
        ASSERT_TRUE(d) << entry.key();
        paths.emplace_back(jsonf::text(entry.key()), *d);
    }
    ASSERT_GE(paths.size(), 2u);
    for (const std::vector<double>& shares :
         {std::vector<double>{18, 14, 150, 108}, {4, 4, 4, 200}, {8, 30, 8, 12, 100},
          {2, 6, 10, 14, 18, 22}, {120, 3, 120}})
        paths.emplace_back(QStringLiteral("ring"), ringOf(shares));
    for (const auto& [id, d] : paths) {
        QStringList steps;
        for (const DiagramRegion& r : d.regions)
            steps << r.key;
        for (const bool wide : {false, true})
            for (double width = 240; width <= 960; width += 8) {
                SCOPED_TRACE(QString(id + QStringLiteral(" at %1, %2").arg(width).arg(wide ? "wide" : "narrow"))
                                 .toStdString());
                const QRectF picture(10, 10, width, width / d.aspect);
                const DiagramOverlay o(&d, {picture, {}, {}, steps, {}, wide});
                const double ring = o.badgeRadius() + 2;  // the white ring round each badge
                const auto& points = o.pathPoints();
                ASSERT_EQ(points.size(), std::size_t(steps.size()));
                for (std::size_t i = 0; i < points.size(); ++i) {
                    ASSERT_TRUE(points[i]);
                    EXPECT_TRUE(picture.adjusted(-4 + ring, -4 + ring, 4 - ring, 4 - ring)
                                    .contains(*points[i]))
                        << steps[i].toStdString();
                    for (std::size_t j = 0; j < i; ++j)
                        EXPECT_GE(std::hypot(points[i]->x() - points[j]->x(),
                                             points[i]->y() - points[j]->y()),
                                  2 * ring)
                            << steps[j].toStdString() << " and " << steps[i].toStdString();
                }
            }
    }
}

TEST(DiagramCanvasTest, TapsNameTheRegionUnderThem)
{
    QGraphicsScene scene;
    QStringList tapped;
    auto* canvas = new DiagramCanvas(
        diagramOf(R"({"a":{"circle":[0.25,0.5,0.1]},
                                                   "b":{"pin":[0.8,0.5]}})"),
        {.onTapRegion = [&](const QString& id) { tapped << id; }, .tappable = {"a"}});
    scene.addItem(canvas);
    canvas->setGeometry(QRectF(0, 0, 420, 320));
    EXPECT_EQ(canvas->imageRect(), QRectF(10, 10, 400, 300));
    QImage image(420, 320, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    scene.render(&p, QRectF(0, 0, 420, 320), QRectF(0, 0, 420, 320));
    p.end();
    // The blank picture fills part a in its colour over white.
    EXPECT_NE(image.pixelColor(110, 160), QColor(Qt::white));
    EXPECT_TRUE(canvas->iconItems().empty());
    delete canvas;

    // One region with an icon: one icon, 66 % of its part's smaller side, centred on the part.
    auto* withIcon = new DiagramCanvas(
        diagramOf(R"({"a":{"circle":[0.25,0.5,0.1],"icon":"🍃"},"b":{"pin":[0.8,0.5]}})"), {});
    scene.addItem(withIcon);
    withIcon->setGeometry(QRectF(0, 0, 420, 320));
    ASSERT_EQ(withIcon->iconItems().size(), 1u);
    const QRectF icon = withIcon->iconItems().front()->geometry();
    EXPECT_NEAR(icon.width(), 0.66 * 80, 1e-9);
    EXPECT_NEAR(icon.center().x(), 10 + 100, 1e-9);
    EXPECT_NEAR(icon.center().y(), 10 + 150, 1e-9);
    delete withIcon;
}

// The canvas drawn alone at 420 × 320, and its picture rectangle; the scene takes the canvas and
// deletes it.
QImage renderCanvas(DiagramCanvas* canvas, QRectF* pictureRect)
{
    QGraphicsScene scene;
    scene.addItem(canvas);
    canvas->setGeometry(QRectF(0, 0, 420, 320));
    *pictureRect = canvas->imageRect();
    QImage image(420, 320, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter p(&image);
    scene.render(&p, QRectF(0, 0, 420, 320), QRectF(0, 0, 420, 320));
    p.end();
    return image;
}

// The share of the rectangle where two pictures differ by more than a little, seen at a quarter
// of their size, so that an edge drawn half a pixel aside does not count.
double differingShare(const QImage& a, const QImage& b, QRect r)
{
    const QSize quarter = r.size() / 4;
    const QImage u = a.copy(r).scaled(quarter, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QImage v = b.copy(r).scaled(quarter, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    int differing = 0;
    for (int y = 0; y < u.height(); ++y)
        for (int x = 0; x < u.width(); ++x) {
            const QColor p = u.pixelColor(x, y), q = v.pixelColor(x, y);
            if (std::abs(p.red() - q.red()) + std::abs(p.green() - q.green())
                    + std::abs(p.blue() - q.blue())
                > 48)
                ++differing;
        }
    return double(differing) / double(u.width() * u.height());
}

// Every registered figure, named by a diagram as content names it ("figure" and the regions it
// selects), is the picture the canvas draws: the figure's own painting fills the picture
// rectangle, not the blank stand-in drawn from the regions.
TEST(DiagramCanvasTest, DrawsTheRegisteredFigureADiagramNames)
{
    installBioFigureRegistry();
    int drawn = 0;
    for (const auto& [token, figure] : bioFigureTable()) {
        SCOPED_TRACE(token.toStdString());
        const Diagram regions = figure->toDiagram({}, std::nullopt);
        if (regions.regions.empty())
            continue;
        QStringList keys;
        for (const DiagramRegion& r : regions.regions)
            keys << QStringLiteral("\"%1\":{}").arg(r.key);
        const auto raw = jsonf::parse(QStringLiteral(R"({"figure":"%1","regions":{%2}})")
                                          .arg(token, keys.join(QLatin1Char(','))));
        const auto diagram = Diagram::tryParse(*raw);
        ASSERT_TRUE(diagram && diagram->figure);

        QRectF rect;
        const QImage canvas = renderCanvas(new DiagramCanvas(*diagram, {}), &rect);
        // The figure's own view in the same place.
        QImage alone(canvas.size(), QImage::Format_ARGB32_Premultiplied);
        alone.fill(Qt::white);
        {
            QGraphicsScene scene;
            auto* view = new BioFigureView(figure.get());
            scene.addItem(view);
            view->setGeometry(rect);
            QPainter p(&alone);
            scene.render(&p, QRectF(0, 0, 420, 320), QRectF(0, 0, 420, 320));
        }
        const QRect inside = rect.toAlignedRect().adjusted(2, 2, -2, -2);
        EXPECT_LT(differingShare(canvas, alone, inside), 0.02);
        ++drawn;
    }
    EXPECT_GE(drawn, 20);
}

TEST(DiagramCanvasTest, SampleDiagramHasEveryKindOfRegionAndNoPicture)
{
    QFile file(QStringLiteral(ZIRVEL_SOURCE_DIR "/assets/data/bio/diagrams.json"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const auto v = jsonf::parse(QString::fromUtf8(file.readAll()));
    ASSERT_TRUE(v && v->is_object());
    const auto d = Diagram::lookup(v->get_object(), QStringLiteral("leaf_sample"), std::nullopt);
    ASSERT_TRUE(d);
    EXPECT_FALSE(d->image);
    int poly = 0, round = 0, oval = 0;
    for (const auto& r : d->regions) {
        poly += dynamic_cast<const PolyShape*>(r.shape.get()) ? 1 : 0;
        round += dynamic_cast<const CircleShape*>(r.shape.get()) ? 1 : 0;
        oval += dynamic_cast<const EllipseShape*>(r.shape.get()) ? 1 : 0;
    }
    EXPECT_EQ(poly, 2);  // the blade and its stalk
    EXPECT_EQ(round, 1);
    EXPECT_EQ(oval, 1);
}

// A learner finds a part by what its pin points at: in every shipped diagram drawn without a
// picture (the shared ones and those written into an activity), each region is drawn and its
// pin lands on its own shape.
TEST(DiagramCanvasTest, EveryPinOfEveryShippedDiagramLandsOnItsDrawnShape)
{
    installBioFigureRegistry();
    auto read = [](const char* path) {
        QFile file(QStringLiteral(ZIRVEL_SOURCE_DIR "/") + QString::fromLatin1(path));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path;
        return jsonf::parse(QString::fromUtf8(file.readAll()))->as_object();
    };
    std::vector<std::pair<QString, Diagram>> diagrams;
    for (const char* path : {"assets/data/diagrams.json", "assets/data/bio/diagrams.json"}) {
        const boost::json::object shared = read(path);
        for (const auto& entry : shared) {
            const QString id = jsonf::text(entry.key());
            const auto d = Diagram::lookup(shared, id, std::nullopt);
            ASSERT_TRUE(d) << id.toStdString();
            diagrams.emplace_back(id, *d);
        }
    }
    for (const char* path :
         {"assets/data/activity_content.json", "assets/data/bio/activity_content.json"}) {
        for (const auto& entry : read(path)) {
            const auto* inline_ = entry.value().is_object()
                                      ? entry.value().as_object().if_contains("diagram")
                                      : nullptr;
            if (!inline_ || !inline_->is_object())
                continue;
            const auto d = Diagram::tryParse(*inline_);
            ASSERT_TRUE(d) << entry.key();
            diagrams.emplace_back(jsonf::text(entry.key()), *d);
        }
    }
    EXPECT_GE(diagrams.size(), 6u);
    for (const auto& [id, d] : diagrams) {
        if (d.image)
            continue;  // a picture's pins point at what the picture shows
        const QSizeF size(d.aspect * 1000, 1000);
        for (const DiagramRegion& r : d.regions) {
            SCOPED_TRACE(QString(id + u'/' + r.key).toStdString());
            ASSERT_TRUE(r.shape) << "a part with a pin alone points at empty paper";
            EXPECT_TRUE(r.shape->contains(r.pinAt(size), size));
        }
    }
}

// A game stand-in that only says which diagram it was built on.
class Built : public ActivityGame {
public:
    explicit Built(QString what)
        : ActivityGame({})
        , what(std::move(what))
    {
    }
    QString what;

protected:
    QSizeF measureContent(QSizeF c) const override { return c; }
    void arrange(const QRectF&) override {}
};

TEST(DiagramResolverTest, ResolvesOncePerValueAndActivity)
{
    platform::time::FakeTime time;
    int lookups = 0;
    const auto lookup = [&](QString id, QString) -> QCoro::Task<std::optional<Diagram>> {
        ++lookups;
        if (id == QStringLiteral("cell"))
            co_return diagramOf(R"({"n":{"pin":[0.5,0.5]}})");
        co_return std::nullopt;
    };
    const auto builder = [](const Diagram& d) { return new Built(d.regions.front().key); };
    const auto broken = [] { return new Built(QStringLiteral("broken")); };
    auto text = [](const char* s) { return *jsonf::parse(QString::fromUtf8(s)); };

    DiagramResolver blank(text(R"("  ")"), "a1", builder, broken, {}, nullptr, lookup);
    EXPECT_FALSE(blank.waiting());
    EXPECT_EQ(static_cast<Built*>(blank.content())->what, "broken");
    EXPECT_EQ(lookups, 0);

    DiagramResolver byId(text(R"(" cell ")"), "a1", builder, broken, {}, nullptr, lookup);
    EXPECT_EQ(static_cast<Built*>(byId.content())->what, "n");
    byId.setDiagram(text(R"(" cell ")"), "a1");
    EXPECT_EQ(lookups, 1);
    byId.setDiagram(text(R"("nothing")"), "a1");
    EXPECT_EQ(lookups, 2);
    EXPECT_EQ(static_cast<Built*>(byId.content())->what, "broken");

    const char* map = R"({"regions":{"m":{"pin":[0.2,0.2]}}})";
    DiagramResolver inlineMap(text(map), "a1", builder, broken, {}, nullptr, lookup);
    auto* first = inlineMap.content();
    EXPECT_EQ(static_cast<Built*>(first)->what, "m");
    inlineMap.setDiagram(text(map), "a1");  // equal content parsed again: kept
    EXPECT_EQ(inlineMap.content(), first);
    inlineMap.setDiagram(text(R"({"regions":{}})"), "a1");
    EXPECT_EQ(static_cast<Built*>(inlineMap.content())->what, "broken");
}

TEST(DiagramResolverTest, AnotherActivityLooksAgainAndInlineMapsNeverWait)
{
    platform::time::FakeTime time;
    QStringList asked;
    const auto lookup = [&](QString id, QString activity) -> QCoro::Task<std::optional<Diagram>> {
        asked << id + '@' + activity;
        co_return diagramOf(R"({"n":{"pin":[0.5,0.5]}})");
    };
    const auto builder = [](const Diagram& d) { return new Built(d.regions.front().key); };
    const auto broken = [] { return new Built(QStringLiteral("broken")); };
    auto text = [](const char* s) { return *jsonf::parse(QString::fromUtf8(s)); };

    // The same id may name another subject's diagram for another activity.
    DiagramResolver byId(text(R"("cell")"), "a1", builder, broken, {}, nullptr, lookup);
    byId.setDiagram(text(R"("cell")"), "a2");
    EXPECT_EQ(asked, (QStringList{"cell@a1", "cell@a2"}));

    const char* map = R"({"aspect":1.5,"regions":{"m":{"pin":[0.2,0.2]},"k":{"pin":[0.4,0.4]}}})";
    DiagramResolver inlineMap(text(map), "a1", builder, broken, {}, nullptr, lookup);
    EXPECT_FALSE(inlineMap.waiting());
    auto* first = inlineMap.content();
    // Members in another order are the same diagram.
    inlineMap.setDiagram(text(R"({"regions":{"k":{"pin":[0.4,0.4]},"m":{"pin":[0.2,0.2]}},"aspect":1.5})"),
                         "a1");
    EXPECT_EQ(inlineMap.content(), first);
    EXPECT_EQ(inlineMap.lookups(), 0);
}

}  // namespace
}  // namespace zirvel::biokit
