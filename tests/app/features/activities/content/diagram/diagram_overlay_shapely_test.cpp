// The overlay's geometry against shapely: which part a point lies in (polygons, ellipses and
// circles at the picture size) and the grown outlines it draws around polygons.
#include "app/core/json/json_text.h"
#include "app/features/activities/content/diagram/diagram_canvas_overlay.h"

#include "support/outside_peer.h"

#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <boost/json.hpp>
#include <gtest/gtest.h>

#include <cmath>

namespace zirvel::biokit {
namespace {

namespace json = boost::json;

const char* kScript = R"(
import json, sys
from shapely.geometry import Point, Polygon
from shapely import affinity
out = []
for c in json.load(sys.stdin):
    if c["kind"] == "poly":
        shape = Polygon(c["points"])
        minx, miny, maxx, maxy = shape.bounds
        w, h = maxx - minx, maxy - miny
        grown = affinity.scale(shape, (w + 14) / max(w, 1), (h + 14) / max(h, 1), origin=((minx + maxx) / 2, (miny + maxy) / 2))
        out.append([[shape.contains(Point(p)) for p in c["probes"]], grown.area, list(grown.bounds)])
    else:
        cx, cy, rx, ry = c["ellipse"]
        shape = affinity.scale(Point(cx, cy).buffer(1, 512), rx, ry)
        out.append([[shape.contains(Point(p)) for p in c["probes"]], 0, []])
print(json.dumps(out))
)";

double shoelace(const QPainterPath& path)
{
    double a = 0;
    const int n = path.elementCount();
    for (int i = 0; i < n; ++i) {
        const auto p = path.elementAt(i);
        const auto q = path.elementAt((i + 1) % n);
        a += p.x * q.y - q.x * p.y;
    }
    return std::fabs(a) / 2;
}

TEST(DiagramOverlayShapely, InsideAndGrownOutlinesMatchShapely)
{
    const QString python = QStringLiteral("/usr/bin/python3");
    ZIRVEL_REQUIRE_PEER(
        QFileInfo::exists(python)
            && QProcess::execute(python, {QStringLiteral("-c"), QStringLiteral("import shapely")})
                   == 0,
        "python3-shapely");

    QRandomGenerator rng(20261218);
    const QRectF image(30, 20, 640, 480);
    std::vector<Diagram> diagrams;
    json::array cases;
    std::vector<std::vector<QPointF>> probes;
    for (int k = 0; k < 24; ++k) {
        json::object region;
        json::object c;
        if (k % 2 == 0) {
            std::vector<double> angles;
            const int n = 3 + int(rng.bounded(7));
            for (int i = 0; i < n; ++i)
                angles.push_back(rng.generateDouble() * 2 * M_PI);
            std::sort(angles.begin(), angles.end());
            json::array pts, scaled;
            for (double a : angles) {
                const double r = 0.1 + rng.generateDouble() * 0.35;
                const double x = 0.5 + r * std::cos(a), y = 0.5 + r * std::sin(a);
                pts.push_back(json::array{x, y});
                scaled.push_back(json::array{image.left() + x * image.width(),
                                             image.top() + y * image.height()});
            }
            region["poly"] = pts;
            c["kind"] = "poly";
            c["points"] = scaled;
        } else {
            const double cx = 0.3 + rng.generateDouble() * 0.4,
                         cy = 0.3 + rng.generateDouble() * 0.4;
            const double rx = 0.05 + rng.generateDouble() * 0.2,
                         ry = 0.05 + rng.generateDouble() * 0.2;
            region["ellipse"] = json::array{cx, cy, rx, ry};
            c["kind"] = "ellipse";
            c["ellipse"] =
                json::array{image.left() + cx * image.width(), image.top() + cy * image.height(),
                            rx * image.width(), ry * image.height()};
        }
        auto d = Diagram::tryParse(json::object{{"regions", json::object{{"r", region}}}});
        ASSERT_TRUE(d) << k;
        diagrams.push_back(std::move(*d));
        json::array ps;
        std::vector<QPointF> mine;
        for (int i = 0; i < 80; ++i) {
            const QPointF p(image.left() + rng.generateDouble() * image.width(),
                            image.top() + rng.generateDouble() * image.height());
            ps.push_back(json::array{p.x(), p.y()});
            mine.push_back(p);
        }
        c["probes"] = ps;
        cases.push_back(c);
        probes.push_back(mine);
    }

    QProcess process;
    process.start(python, {QStringLiteral("-c"), QString::fromUtf8(kScript)});
    process.write(QByteArray::fromStdString(json::serialize(cases)));
    process.closeWriteChannel();
    ASSERT_TRUE(process.waitForFinished(60000));
    const json::array theirs =
        json::parse(process.readAllStandardOutput().toStdString()).as_array();
    ASSERT_EQ(theirs.size(), diagrams.size());
    for (size_t k = 0; k < diagrams.size(); ++k) {
        const DiagramOverlay o(&diagrams[k], {image});
        const DiagramRegion& region = diagrams[k].regions.front();
        const auto& t = theirs[k].as_array();
        const auto& inside = t[0].as_array();
        int disagreements = 0;
        for (size_t i = 0; i < probes[k].size(); ++i)
            disagreements += o.inside(region, probes[k][i]) != inside[i].as_bool() ? 1 : 0;
        // The shapely ellipse is a 2048-gon: a point right on the rim may fall either side.
        EXPECT_LE(disagreements, k % 2 == 0 ? 0 : 1) << k;
        if (k % 2 == 0) {
            const QPainterPath grown = o.outline(region);
            EXPECT_NEAR(shoelace(grown), t[1].to_number<double>(), 1e-6) << k;
            const auto& b = t[2].as_array();
            const QRectF bounds = grown.boundingRect();
            EXPECT_NEAR(bounds.left(), b[0].to_number<double>(), 1e-6);
            EXPECT_NEAR(bounds.top(), b[1].to_number<double>(), 1e-6);
            EXPECT_NEAR(bounds.right(), b[2].to_number<double>(), 1e-6);
            EXPECT_NEAR(bounds.bottom(), b[3].to_number<double>(), 1e-6);
            const QRectF box = *o.box(region);
            EXPECT_NEAR(bounds.width(), box.width() + 14, 1e-6);
        }
    }
}

}  // namespace
}  // namespace zirvel::biokit
