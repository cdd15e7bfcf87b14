#include "app/features/activities/content/arrow_map/arrow_map_layout.h"

#include "app/core/json/json_text.h"

#include <cmath>
#include <gtest/gtest.h>
#include <random>

namespace zirvel {
namespace {

ArrowMapDef def(const QString& content)
{
    auto o = jsonf::parseObject(content);
    EXPECT_TRUE(o) << content.toStdString();
    return ArrowMapDef::parse(o.value_or(boost::json::object{}));
}

QString nodes(int n, const QString& extra = {})
{
    QStringList list;
    for (int i = 0; i < n; ++i)
        list << QStringLiteral(R"({"id": "n%1", "label": "N%1"%2})").arg(i).arg(extra);
    return list.join(u',');
}

bool finitePoint(const QPointF& p)
{
    return std::isfinite(p.x()) && std::isfinite(p.y());
}

bool overlapsStrictly(const QRectF& a, const QRectF& b)
{
    return a.right() > b.left() && b.right() > a.left() && a.bottom() > b.top()
           && b.bottom() > a.top();
}

TEST(ArrowMapLayout, TagSizes)
{
    struct Case {
        int length;
        bool wide;
        int word;
        QSizeF size;
    };
    const Case cases[] = {
        {10, false, 5, {88, 28}},                            // one line, the text decides
        {20, false, 8, {118, 34}},                           // past the wrap width: two lines
        {10, true, 5, {110, 40}},  {2, false, 2, {52, 28}},  // never narrower than the least tag
        {30, true, 25, {190, 48}},  // a long word widens the wrap up to its cap
    };
    for (const Case& c : cases)
        EXPECT_EQ(amTagSize(c.length, c.wide, c.word), c.size) << c.length << " " << c.wide;
}

TEST(ArrowMapLayout, FigureSideLeavesALabelLineAndKeepsItsBounds)
{
    struct Case {
        const char* name;
        double height;
        bool wide;
        double textScale;
        double side;
    };
    const Case cases[] = {
        {"wide node", 60, true, 1, 60 - 18.75 - 8},
        {"narrow node", 50, false, 1, 50 - 15 - 6},
        {"larger text takes from the figure", 60, true, 1.2, 60 - 22.5 - 8},
        {"tall wide node stops at 44", 120, true, 1, 44},
        {"tall narrow node stops at 30", 120, false, 1, 30},
        {"a squeezed node still shows 12", 20, true, 1, 12},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(amFigureSide(c.height, c.wide, c.textScale), c.side) << c.name;
}

TEST(ArrowMapLayout, FlowGridFromCellsAndFromDepth)
{
    const auto placed = def(R"({"nodes": [{"id": "a", "label": "A", "at": [0, 0]},
        {"id": "b", "label": "B", "at": [2, 1]}], "edges": [["a", "b"]]})");
    const AmGeometry geo = amLayout(placed, {600, 400}, false);
    EXPECT_EQ(geo.nodeRects[0].center(), QPointF(100, 100));  // C 3, R 2
    EXPECT_EQ(geo.nodeRects[1].center(), QPointF(500, 300));

    // d has predecessors at depths 0 and 1 and goes after the deeper; b and e share a column.
    const auto deep = def(R"({"nodes": [{"id": "a", "label": "A"}, {"id": "b", "label": "B"},
        {"id": "c", "label": "C"}, {"id": "d", "label": "D"}, {"id": "e", "label": "E"}],
        "edges": [["a", "b"], ["b", "c"], ["a", "d"], ["c", "d"], ["a", "e"]]})");
    EXPECT_EQ(amFlowGrid(deep),
              (std::vector<QPointF>{{0, 0.5}, {1, 0}, {2, 0.5}, {3, 0.5}, {1, 1}}));
    // A loop of arrows still ends: no depth reaches the node count.
    const auto loop = def(R"({"nodes": [{"id": "a", "label": "A"}, {"id": "b", "label": "B"},
        {"id": "c", "label": "C"}], "edges": [["a", "b"], ["b", "c"], ["c", "a"]]})");
    for (const QPointF& g : amFlowGrid(loop))
        EXPECT_LT(g.x(), 3);
}

TEST(ArrowMapLayout, RowsOfChainsAndCycles)
{
    const auto chain = def(QStringLiteral(R"({"layout": "chain", "nodes": [%1]})").arg(nodes(8)));
    const AmGeometry two = amLayout(chain, {600, 400}, false);
    // Four on top left to right, four below right to left: the order goes round clockwise.
    for (int i = 0; i < 3; ++i) {
        EXPECT_LT(two.nodeRects[i].center().x(), two.nodeRects[i + 1].center().x());
        EXPECT_GT(two.nodeRects[4 + i].center().x(), two.nodeRects[5 + i].center().x());
    }
    EXPECT_LT(two.nodeRects[3].center().y(), two.nodeRects[4].center().y());
    EXPECT_FALSE(two.center);

    const auto cycle = def(QStringLiteral(R"({"layout": "cycle", "nodes": [%1]})").arg(nodes(5)));
    const AmGeometry ring = amLayout(cycle, {800, 500}, false);
    EXPECT_EQ(ring.nodeRects[0].center().y(), ring.nodeRects[2].center().y());
    EXPECT_GT(ring.nodeRects[3].center().y(), ring.nodeRects[2].center().y());
    ASSERT_TRUE(ring.center);
    EXPECT_FALSE(amLayout(cycle, {800, 140}, false).center);  // rows too close

    // Nodes never shrink below 60 × 34.
    const AmGeometry tiny = amLayout(chain, {100, 40}, false);
    EXPECT_EQ(tiny.nodeRects[0].size(), QSizeF(60, 34));
}

TEST(ArrowMapLayout, CoincidentCellsGiveNoNaN)
{
    const auto same = def(R"({"nodes": [{"id": "a", "label": "A", "at": [1, 1]},
        {"id": "b", "label": "B", "at": [1, 1]}],
        "edges": [{"from": "a", "to": "b", "bend": 0.4, "ask": "dir", "label": "x"}, ["b", "a"]]})");
    const AmGeometry geo = amLayout(same, {600, 400}, false);
    for (const AmEdgeGeo& e : geo.edges) {
        EXPECT_FALSE(e.ctrl);
        EXPECT_TRUE(finitePoint(e.start) && finitePoint(e.mid) && finitePoint(e.dir));
        EXPECT_EQ(e.dir, QPointF(1, 0));
    }
}

TEST(ArrowMapLayout, BendsCurveToOppositeSides)
{
    const auto bent = def(R"({"nodes": [{"id": "a", "label": "A"}, {"id": "b", "label": "B"}],
        "edges": [{"from": "a", "to": "b", "bend": 0.3}, {"from": "a", "to": "b", "bend": -0.3}]})");
    const AmGeometry geo = amLayout(bent, {600, 300}, false);
    ASSERT_TRUE(geo.edges[0].ctrl && geo.edges[1].ctrl);
    EXPECT_GT(geo.edges[0].ctrl->y(), 150);  // a positive bend bows a left-to-right arrow down
    EXPECT_LT(geo.edges[1].ctrl->y(), 150);
}

// Random maps the validator accepts, on random stages: every place is a number, and a knob that
// had to move never lands on a node.
TEST(ArrowMapLayout, RandomMapsKeepFinitePlacesAndClearKnobs)
{
    std::mt19937 rng(20261218);
    const char* layouts[] = {"flow", "chain", "cycle"};
    int checked = 0;
    for (int round = 0; round < 400; ++round) {
        const int n = 2 + int(rng() % 7);
        const QString layout = QString::fromLatin1(layouts[rng() % 3]);
        const bool cells = layout == u"flow" && rng() % 2;
        QStringList ns, es;
        for (int i = 0; i < n; ++i) {
            QString at;
            if (cells)
                at = QStringLiteral(R"(, "at": [%1, %2])").arg(rng() % 5).arg(rng() % 4);
            ns << QStringLiteral(R"({"id": "n%1", "label": "Node %1", "ask": %2%3})")
                      .arg(i)
                      .arg(i == 0 ? "true" : "false")
                      .arg(at);
        }
        for (int i = 0; i + 1 < n; ++i) {
            const char* asks[] = {"", "dir", "sign", "label"};
            const int ask = int(rng() % 4);
            QString body = QStringLiteral(R"({"from": "n%1", "to": "n%2", "ask": "%3")")
                               .arg(i)
                               .arg(i + 1)
                               .arg(asks[ask]);
            if (ask == 2)
                body += QStringLiteral(R"(, "sign": "+")");
            if (ask == 3 || rng() % 3 == 0)
                body += QStringLiteral(R"(, "label": "word %1")").arg(i);
            if (ask == 2 && body.contains(u"label"))
                body.replace(QStringLiteral(R"(, "label": "word %1")").arg(i), QString());
            if (rng() % 4 == 0)
                body += QStringLiteral(R"(, "bend": %1)").arg((int(rng() % 11) - 5) / 10.0);
            es << body + u'}';
        }
        const QString content =
            QStringLiteral(
                R"({"kind": "arrow_map", "title": "T", "layout": "%1", "nodes": [%2], "edges": [%3]})")
                .arg(layout, ns.join(u','), es.join(u','));
        const auto parsed = jsonf::parseObject(content);
        ASSERT_TRUE(parsed);
        const auto map = ArrowMapDef::tryParse(*parsed);
        if (!map)
            continue;  // e.g. two nodes drawn on one cell
        ++checked;
        const QSizeF stage(300 + rng() % 900, 200 + rng() % 500);
        const bool wide = rng() % 2;
        const AmGeometry geo = amLayout(*map, stage, wide);
        for (size_t i = 0; i < geo.edges.size(); ++i) {
            const AmEdgeGeo& e = geo.edges[i];
            ASSERT_TRUE(finitePoint(e.start) && finitePoint(e.end) && finitePoint(e.mid)
                        && finitePoint(e.dir))
                << content.toStdString();
            if (!amIsKnob(map->edges[i]) || e.ctrl || e.mid == (e.start + e.end) / 2)
                continue;
            const double side = 2 * (geo.knobRadius + 2);
            const QRectF knob(e.mid.x() - side / 2, e.mid.y() - side / 2, side, side);
            for (const QRectF& node : geo.nodeRects)
                EXPECT_FALSE(overlapsStrictly(node, knob)) << content.toStdString();
        }
        for (const auto& [i, tag] : geo.tagRects)
            EXPECT_TRUE(tag.isValid()) << i;
    }
    EXPECT_GT(checked, 200);
}

TEST(ArrowMapLayout, BlockedKnobMovesOutward)
{
    // Two wide nodes close together: the middle of the short arrow sits between them and its knob
    // box touches both, so it moves to the first clear ring point.
    const auto close = def(R"({"nodes": [{"id": "a", "label": "A", "at": [0, 0]},
        {"id": "b", "label": "B", "at": [1, 0]}],
        "edges": [{"from": "a", "to": "b", "ask": "dir"}]})");
    const AmGeometry geo = amLayout(close, {180, 300}, false);
    const QPointF mid = geo.edges[0].mid;
    const QPointF plain = (geo.edges[0].start + geo.edges[0].end) / 2;
    const QPointF moved = mid - plain;
    EXPECT_NE(mid, plain);
    const double r = std::hypot(moved.x(), moved.y());
    EXPECT_NEAR(r, 48, 1e-9);  // the first ring whose point clears the nodes' height
    const double side = 2 * (geo.knobRadius + 2);
    const QRectF knob(mid.x() - side / 2, mid.y() - side / 2, side, side);
    for (const QRectF& node : geo.nodeRects)
        EXPECT_FALSE(overlapsStrictly(node, knob));
}

// A tag cannot sit on its arrow's knob: it steps off the arrow 6 px at a time, trying the side
// away from the stage centre first at each distance, and lands on the first clear step.
TEST(ArrowMapLayout, TagStepsOffItsKnobAwayFromTheCentreFirst)
{
    struct Case {
        const char* name;
        int row;
        QPointF tagCentre;
    };
    const Case cases[] = {
        {"an arrow above the centre puts its tag above", 0, {300, 100 - 36}},
        {"an arrow below the centre puts its tag below", 1, {300, 300 + 36}},
    };
    for (const Case& c : cases) {
        const auto map = def(QStringLiteral(R"({"nodes": [{"id": "a", "label": "A", "at": [0, %1]},
            {"id": "b", "label": "B", "at": [2, %1]}, {"id": "c", "label": "C", "at": [1, %2]}],
            "edges": [{"from": "a", "to": "b", "ask": "dir", "label": "x"}]})")
                                 .arg(c.row)
                                 .arg(1 - c.row));
        const AmGeometry geo = amLayout(map, {600, 400}, false);
        ASSERT_EQ(geo.edges[0].mid, QPointF(300, 100 + 200 * c.row)) << c.name;
        // The knob box reaches 19 from the knob and the tag is 28 high: 33 clears, 36 is the step.
        EXPECT_EQ(geo.tagRects.at(0).center(), c.tagCentre) << c.name;
    }
}

}  // namespace
}  // namespace zirvel
