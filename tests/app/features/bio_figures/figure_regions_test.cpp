#include "all_figures.h"
#include "support/outside_peer.h"

#include <QFileInfo>
#include <QProcess>
#include <QSet>
#include <boost/json.hpp>
#include <cmath>
#include <gtest/gtest.h>

namespace {

namespace json = boost::json;
using namespace zirvel;
using bio_figures_test::allFigureCases;

bool finite(QPointF p)
{
    return std::isfinite(p.x()) && std::isfinite(p.y());
}

TEST(FigureRegions, EveryFigureHasUniqueFiniteRegions)
{
    for (const auto& c : allFigureCases()) {
        const Diagram d = c.figure->toDiagram({}, c.variant);
        const QSizeF size(d.aspect * 1000, 1000);
        EXPECT_FALSE(d.regions.empty()) << qPrintable(c.name());
        QSet<QString> keys;
        for (const DiagramRegion& r : d.regions) {
            EXPECT_FALSE(keys.contains(r.key)) << qPrintable(c.name() + " " + r.key);
            keys << r.key;
            EXPECT_TRUE(finite(r.pin)) << qPrintable(c.name() + " " + r.key);
            // A region without a colour takes the game's own.
            if (r.color) {
                EXPECT_TRUE(r.color->size() == 7 && r.color->startsWith(QLatin1Char('#')))
                    << qPrintable(c.name() + " " + r.key);
            }
            EXPECT_FALSE(r.icon);
            const QRectF b = r.shape->bounds(size);
            EXPECT_TRUE(finite(b.topLeft()) && finite(b.bottomRight()))
                << qPrintable(c.name() + " " + r.key);
            EXPECT_GT(r.shape->area(size), 0) << qPrintable(c.name() + " " + r.key);
        }
    }
}

TEST(FigureRegions, EveryPolygonIsValidForShapely)
{
    const QString python = QStringLiteral("/usr/bin/python3");
    ZIRVEL_REQUIRE_PEER(
        QFileInfo::exists(python)
            && QProcess::execute(python, {QStringLiteral("-c"), QStringLiteral("import shapely")})
                   == 0,
        "python3-shapely");

    json::array polygons;
    QStringList names;
    for (const auto& c : allFigureCases()) {
        const Diagram d = c.figure->toDiagram({}, c.variant);
        for (const DiagramRegion& r : d.regions) {
            const auto* poly = dynamic_cast<const PolyShape*>(r.shape.get());
            if (!poly)
                continue;
            json::array points;
            for (QPointF p : poly->points())
                points.push_back(json::array{p.x() * d.aspect * 1000, p.y() * 1000});
            polygons.push_back(std::move(points));
            names << c.name() + QLatin1Char(' ') + r.key;
        }
    }
    ASSERT_GE(names.size(), 20);

    QProcess process;
    process.start(python, {QStringLiteral("-c"), QStringLiteral(R"(
import json, sys
from shapely.geometry import LinearRing, Polygon
from shapely.validation import explain_validity
out = []
for points in json.load(sys.stdin):
    poly = Polygon(points)
    ok = poly.is_valid and LinearRing(points).is_simple and poly.area > 0
    out.append("" if ok else explain_validity(poly) or "not simple")
print(json.dumps(out))
)")});
    process.write(QByteArray::fromStdString(json::serialize(polygons)));
    process.closeWriteChannel();
    ASSERT_TRUE(process.waitForFinished(30000));
    const QByteArray output = process.readAllStandardOutput();
    ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    const json::array verdicts = json::parse(output.toStdString()).as_array();
    ASSERT_EQ(int(verdicts.size()), names.size());
    for (int i = 0; i < names.size(); ++i)
        EXPECT_EQ(verdicts[i].as_string(), "") << qPrintable(names[i]);
}

}  // namespace
