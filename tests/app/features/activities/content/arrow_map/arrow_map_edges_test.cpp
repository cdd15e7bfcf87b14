#include "app/features/activities/content/arrow_map/arrow_map_edges.h"

#include "platform/ui/paint/recording_device.h"

#include <QImage>
#include <QPainter>
#include <functional>
#include <gtest/gtest.h>

namespace zirvel {
namespace {

using platform::ui::PaintRecord;
using platform::ui::RecordingDevice;

int contours(const QPainterPath& path)
{
    int n = 0;
    for (int i = 0; i < path.elementCount(); ++i)
        n += path.elementAt(i).isMoveTo() ? 1 : 0;
    return n;
}

// Strokes and fills of one paint, split into the line, its round ends, the optional leader and
// the head of each arrow (every arrow here draws its line first and its ends right after).
struct Drawn {
    QColor lineColour;
    int lineContours = 0;
    double lineWidth = 0;
    QPainterPath line;
    int endDots = 0;
    std::optional<QPolygonF> headTriangle;
    bool leader = false;
};

std::vector<Drawn> paint(const ArrowMapDef& def, const AmGeometry& geo,
                         const std::map<int, std::optional<QString>>& dirs, QSet<AmItem> wrong = {},
                         bool solved = false)
{
    RecordingDevice device(QSize(400, 300));
    {
        QPainter p(&device);
        paintArrowMapEdges(p, AmEdgeLook{def, geo, dirs, std::move(wrong), solved});
    }
    std::vector<Drawn> out;
    bool endsNext = false;
    for (const PaintRecord& r : device.records()) {
        if (r.kind == PaintRecord::Kind::Line) {
            out.back().leader = true;
        } else if (r.kind == PaintRecord::Kind::Path && r.filled() && endsNext) {
            out.back().endDots = contours(r.path);
        } else if (r.kind == PaintRecord::Kind::Path && r.filled()) {
            out.back().headTriangle = r.path.toFillPolygon();
        } else if (r.kind == PaintRecord::Kind::Path) {
            Drawn d;
            d.lineColour = r.strokeColor();
            d.lineWidth = r.pen.widthF();
            d.line = r.path;
            d.lineContours = contours(r.path);
            out.push_back(d);
        }
        endsNext = r.kind == PaintRecord::Kind::Path && !r.filled();
    }
    return out;
}

AmEdge edge(AmAsk ask, bool dash = false)
{
    AmEdge e{QStringLiteral("a"), QStringLiteral("b")};
    e.ask = ask;
    e.dash = dash;
    if (ask == AmAsk::sign)
        e.sign = QStringLiteral("+");
    return e;
}

class ArrowMapEdges : public ::testing::Test {
protected:
    void SetUp() override
    {
        def.nodes = {{QStringLiteral("a"), QStringLiteral("A")},
                      {QStringLiteral("b"), QStringLiteral("B")}};
        // Four arrows from left to right, 100 px long, at heights 50, 100, 150, 200.
        def.edges = {edge(AmAsk::dir), edge(AmAsk::dir), edge(AmAsk::none, true),
                      edge(AmAsk::sign)};
        for (int i = 0; i < 4; ++i) {
            AmEdgeGeo g;
            g.start = {100, 50.0 + 50 * i};
            g.end = {200, 50.0 + 50 * i};
            g.mid = {150, 50.0 + 50 * i};
            g.dir = {1, 0};
            geo.edges.push_back(g);
        }
    }
    ArrowMapDef def;
    AmGeometry geo;
};

TEST_F(ArrowMapEdges, ColourDashAndHeadFollowTheAnswer)
{
    const std::map<int, std::optional<QString>> dirs{{0, std::nullopt}, {1, QStringLiteral("a")}};
    const auto drawn = paint(def, geo, dirs, {AmItem{false, 3}});
    ASSERT_EQ(drawn.size(), 4u);
    // Unset: grey, dashed 8 / 6 over 100 px, no head.
    EXPECT_EQ(drawn[0].lineColour.rgba(), amcolour::kUnset);
    EXPECT_EQ(drawn[0].lineContours, 8);
    EXPECT_EQ(drawn[0].endDots, 16) << "both ends of every dash are round";
    EXPECT_FALSE(drawn[0].headTriangle);
    // Pointing back: the head sits at start, and only that end is pulled back (0.8 × 14).
    EXPECT_EQ(drawn[1].lineColour.rgba(), amcolour::kInk);
    ASSERT_TRUE(drawn[1].headTriangle);
    EXPECT_TRUE(drawn[1].headTriangle->contains(QPointF(100, 100)));
    EXPECT_EQ(drawn[1].line.pointAtPercent(0), QPointF(100 + 0.8 * 14, 100));
    EXPECT_EQ(drawn[1].line.pointAtPercent(1), QPointF(200, 100));
    EXPECT_EQ(drawn[1].lineContours, 1);
    // A dashed arrow stays dashed with its head at end.
    EXPECT_GT(drawn[2].lineContours, 1);
    ASSERT_TRUE(drawn[2].headTriangle);
    EXPECT_TRUE(drawn[2].headTriangle->contains(QPointF(200, 150)));
    // Wrong wins over everything.
    EXPECT_EQ(drawn[3].lineColour.rgba(), amcolour::kWrong);
    EXPECT_DOUBLE_EQ(drawn[3].lineWidth, 3.0);

    // The solved look greens what is neither wrong nor unset; wrong and unset stay red.
    const auto solved = paint(def, geo, dirs, {AmItem{false, 0}}, true);
    EXPECT_EQ(solved[0].lineColour.rgba(), amcolour::kWrong);
    EXPECT_FALSE(solved[0].headTriangle);
    EXPECT_EQ(solved[1].lineColour.rgba(), amcolour::kSolved);
    EXPECT_EQ(solved[2].lineColour.rgba(), amcolour::kSolved);
}

TEST_F(ArrowMapEdges, CurvedHeadPointsFromTheControlPoint)
{
    geo.headSize = 18;
    geo.edges[2].ctrl = QPointF(150, 250);
    const auto drawn = paint(def, geo, {{0, QStringLiteral("b")}, {1, QStringLiteral("b")}});
    EXPECT_DOUBLE_EQ(drawn[2].lineWidth, 3.5);
    ASSERT_TRUE(drawn[2].headTriangle);
    // The tip is (200, 150); along ctrl → tip the base centre lies 18 back on that line, so
    // the triangle holds a point just inside it there and not the chord's back point.
    const QPointF u = QPointF(50, -100) / std::hypot(50.0, 100.0);
    EXPECT_TRUE(drawn[2].headTriangle->containsPoint(QPointF(200, 150) - u * 12, Qt::OddEvenFill));
    EXPECT_FALSE(drawn[2].headTriangle->containsPoint(QPointF(188, 150), Qt::OddEvenFill));
}

TEST_F(ArrowMapEdges, LeaderOnlyForATagAwayFromTheKnob)
{
    geo.tagRects[0] = QRectF(130, 38, 40, 11);   // knob (150, 50) 1 below its bottom edge
    geo.tagRects[3] = QRectF(130, 230, 40, 20);  // well below the knob at (150, 200)
    const auto drawn = paint(def, geo, {});
    EXPECT_FALSE(drawn[0].leader);
    EXPECT_TRUE(drawn[3].leader);
    EXPECT_EQ(amExitRect({150, 200}, geo.tagRects[3]), QPointF(150, 230));
}

QImage onWhite(const QTransform& transform, const std::function<void(QPainter&)>& draw)
{
    QImage image(420, 640, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setTransform(transform);
    draw(p);
    return image;
}

// Every dash has round ends: ink half a line width beyond its ends, none in the middle of a gap.
TEST_F(ArrowMapEdges, DashesHaveRoundEnds)
{
    const QImage image = onWhite({}, [&](QPainter& p) {
        paintArrowMapEdges(p, AmEdgeLook{def, geo, {}, {}, false});
    });
    // The unset arrow at height 50 runs from x 100 with dashes of 8 and gaps of 6, 3 wide.
    auto inked = [&](int x) { return qGray(image.pixel(x, 49)) < 200; };
    EXPECT_FALSE(inked(97));
    EXPECT_TRUE(inked(99)) << "the round start reaches back before the line";
    EXPECT_TRUE(inked(108)) << "the round end of the first dash";
    EXPECT_FALSE(inked(110));
    EXPECT_FALSE(inked(111));
    EXPECT_TRUE(inked(113)) << "the round start of the second dash";
}

// The cached arrows must look as if drawn directly, wherever and at whatever scale they land.
TEST_F(ArrowMapEdges, CachedArrowsMatchTheDirectDrawing)
{
    geo.edges[2].ctrl = QPointF(150, 230);
    geo.tagRects[3] = QRectF(130, 230, 40, 20);
    const std::map<int, std::optional<QString>> dirs{{1, QStringLiteral("b")}};
    struct Case {
        const char* name;
        QTransform transform;
    };
    const Case cases[] = {
        {"whole pixels", QTransform::fromTranslate(7, 3)},
        {"between pixels", QTransform::fromTranslate(7.3, 3.6)},
        {"twice the size", QTransform::fromScale(2, 2)},
        {"a zoom between pixels", QTransform(1.5, 0, 0, 1.5, 0.25, 0.7)},
    };
    for (const Case& c : cases) {
        const AmEdgeLook look{def, geo, dirs, {}, false};
        const QImage direct =
            onWhite(c.transform, [&](QPainter& p) { paintArrowMapEdges(p, look); });
        AmEdgeCache cache;
        const QImage cached = onWhite(c.transform, [&](QPainter& p) { cache.paint(p, look); });
        int inked = 0, off = 0;
        for (int y = 0; y < direct.height(); ++y)
            for (int x = 0; x < direct.width(); ++x) {
                const QRgb a = direct.pixel(x, y), b = cached.pixel(x, y);
                inked += a != 0xFFFFFFFF;
                off += std::abs(qRed(a) - qRed(b)) > 2 || std::abs(qGreen(a) - qGreen(b)) > 2
                       || std::abs(qBlue(a) - qBlue(b)) > 2;
            }
        EXPECT_GT(inked, 1000) << c.name;
        EXPECT_EQ(off, 0) << c.name;
    }
}

TEST_F(ArrowMapEdges, TheCacheDrawsAfreshOnlyWhenTheArrowsChange)
{
    AmEdgeCache cache;
    std::map<int, std::optional<QString>> dirs;
    auto paintAt = [&](const QTransform& transform, bool solved = false) {
        onWhite(transform, [&](QPainter& p) { cache.paint(p, AmEdgeLook{def, geo, dirs, {}, solved}); });
    };
    paintAt({});
    paintAt({});
    EXPECT_EQ(cache.renders(), 1) << "the same arrows again";
    paintAt(QTransform::fromTranslate(12, 5));
    EXPECT_EQ(cache.renders(), 1) << "moved by whole pixels";
    paintAt(QTransform::fromTranslate(12.5, 5));
    EXPECT_EQ(cache.renders(), 2) << "moved between pixels";
    dirs[0] = QStringLiteral("b");
    paintAt({});
    EXPECT_EQ(cache.renders(), 3) << "an answer";
    paintAt({}, true);
    EXPECT_EQ(cache.renders(), 4) << "the solved look";
    geo.edges[1].end.rx() += 1;
    paintAt({}, true);
    EXPECT_EQ(cache.renders(), 5) << "another layout";

    // A recording or a turned painter draws directly.
    RecordingDevice device(QSize(400, 300));
    {
        QPainter p(&device);
        cache.paint(p, AmEdgeLook{def, geo, dirs, {}, true});
    }
    EXPECT_FALSE(device.records().empty());
    QTransform turned;
    turned.rotate(10);
    paintAt(turned, true);
    EXPECT_EQ(cache.renders(), 5);
}

}  // namespace
}  // namespace zirvel
