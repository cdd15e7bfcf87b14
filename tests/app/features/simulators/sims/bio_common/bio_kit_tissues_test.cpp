// The tissue and organ figures against their layer tables (generated from the figure text), the
// properties every figure keeps, and what their users rely on: the skin block's computed borders
// and fat cells, the capillary loop, the bone's outline and the break that splits it.
#include "app/features/simulators/sims/bio_common/kit/bio_kit_tissues.h"
#include "bio_kit_tissues_expected.h"
#include "bk_figure_check.h"
#include "support/outside_peer.h"

#include <QProcess>

using namespace zirvel::bio;
using namespace zirvel::bio::figure_check;

namespace {

const std::map<std::string, Paint>& paints()
{
    static const std::map<std::string, Paint> table = {
        {"paintBoSkinBlock", paintBoSkinBlock},
        {"paintBoSkinHairFlat", paintBoSkinHairFlat},
        {"paintBoSkinHairUp", paintBoSkinHairUp},
        {"paintBoSkinCapNarrow", paintBoSkinCapNarrow},
        {"paintBoSkinCapWide", paintBoSkinCapWide},
        {"paintBoHeart", paintBoHeart},
        {"paintBoThyroid", paintBoThyroid},
        {"paintBoAdrenal", paintBoAdrenal},
        {"paintBoBronchi", paintBoBronchi},
        {"paintBoCordSection", paintBoCordSection},
        {"paintBoChickenBone",
         [](QPainter& p, const BioKitLook& l) { paintBoChickenBone(p, l, 0xFFF2EBCE); }},
    };
    return table;
}

class TissueFigure : public testing::TestWithParam<figure_table::Figure> {
protected:
    const Paint& paint() const { return paints().at(GetParam().name); }
};

TEST_P(TissueFigure, PaintsItsLayerTable)
{
    expectShapeList(GetParam(), figure_table::tissuesShapes());
    expectLayerTable(GetParam(), paint(), figure_table::tissuesGradients());
}

TEST_P(TissueFigure, ALookReachesOnlyItsOwnLayers)
{
    expectLookReachesOnlyItsLayers(GetParam(), paint());
}

TEST_P(TissueFigure, StaysInsideItsFrameAndLeavesThePainterAsFound)
{
    expectInsideExtent(GetParam(), paint(), false);
    expectPainterLeftAsFoundAndParsedOnce(paint());
}

INSTANTIATE_TEST_SUITE_P(Every, TissueFigure, testing::ValuesIn(figure_table::tissuesFigures()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BioKitTissues, EveryFigureHasItsTableAndEveryTableItsFigure)
{
    EXPECT_EQ(paints().size(), figure_table::tissuesFigures().size());
    for (const figure_table::Figure& f : figure_table::tissuesFigures())
        EXPECT_EQ(paints().count(f.name), 1u) << f.name;
}

TEST(BioKitTissues, GettersHandOutOneParsedPath)
{
    for (auto* getter : {&boSkinFatClip, &boCboneClip, &boCboneTopClip, &boCboneBotClip}) {
        EXPECT_EQ(&getter(), &getter());
        EXPECT_FALSE(getter().isEmpty());
    }
    for (const figure_table::Shape& s : figure_table::tissuesShapes()) {
        const BkShapes* list = listNamed(QString::fromUtf8(s.list));
        ASSERT_NE(list, nullptr) << s.list;
        EXPECT_EQ(list->text(s.index), QString::fromUtf8(s.text)) << s.list;
    }
    // The bone's clip is the outline the figure fills.
    const auto bone = recordFigure(paints().at("paintBoChickenBone"), {});
    EXPECT_EQ(bone.front().path, boCboneClip());
    const QRectF bounds = boCboneClip().boundingRect();
    EXPECT_NEAR(bounds.left(), -20.363, 1e-9);
    EXPECT_NEAR(bounds.top(), -81.1343, 1e-9);
    EXPECT_NEAR(bounds.right(), 24.2219, 1e-9);
    EXPECT_NEAR(bounds.bottom(), 78.2516, 1e-9);
}

TEST(BioKitTissues, SkinBordersAreSampledEveryFiveUnits)
{
    // The fat layer: its border from (−110, 35.1) to (110, 32.9), then down and back.
    const QPainterPath& fat = boSkinFatClip();
    ASSERT_EQ(fat.elementCount(), 45 + 3);
    EXPECT_EQ(QPointF(fat.elementAt(0)), QPointF(-110, 35.1));
    EXPECT_EQ(QPointF(fat.elementAt(44)), QPointF(110, 32.9));
    for (int i = 0; i <= 44; ++i) {
        const double x = -110 + 5 * i;
        const double y = 34 - 2.5 * std::sin(2 * M_PI * (x + 105) / 70);
        EXPECT_EQ(fat.elementAt(i).x, x);
        EXPECT_NEAR(fat.elementAt(i).y, y, 0.05 + 1e-12) << x;
        EXPECT_NEAR(fat.elementAt(i).y * 10, std::round(fat.elementAt(i).y * 10), 1e-9);
    }
    // The epidermis's lower border, read from the block's outline of it.
    const BkShapes* block = listNamed(QStringLiteral("_boSkinBlock"));
    const QPainterPath border = (*block)[39];
    ASSERT_EQ(border.elementCount(), 45);
    EXPECT_EQ(QPointF(border.elementAt(0)), QPointF(-110, -57));
    EXPECT_EQ(QPointF(border.elementAt(2)), QPointF(-100, -62));
    EXPECT_EQ(QPointF(border.elementAt(44)), QPointF(110, -67));
}

TEST(BioKitTissues, SkinBlockCountsAndFatCells)
{
    const auto records = recordFigure(paintBoSkinBlock, {});
    int fills = 0, strokes = 0;
    for (const PaintRecord& r : records)
        (r.filled() ? fills : strokes) += 1;
    EXPECT_EQ(records.size(), 199u);
    EXPECT_EQ(fills, 88);
    EXPECT_EQ(strokes, 95 + 16);

    // Seventy cells clipped to the fat layer; those centred at x 124 and 133 lie wholly outside.
    int cells = 0, hidden = 0;
    const QPainterPath& fat = boSkinFatClip();
    for (const PaintRecord& r : records) {
        if (!r.filled() || r.fillColor().rgba() != 0xFFFFF4BF)
            continue;
        ++cells;
        ASSERT_TRUE(r.clipped);
        EXPECT_EQ(r.clip, r.transform.map(fat));
        const double x = r.path.boundingRect().center().x();
        const bool outside = x > 110 + 9;
        hidden += outside;
        EXPECT_EQ(fat.intersects(r.path), !outside) << x;
    }
    EXPECT_EQ(cells, 70);
    EXPECT_EQ(hidden, 5);  // x 124 in three rows, x 133 in two
}

TEST(BioKitTissues, CapillaryPairStrokeOneLoop)
{
    const auto narrow = recordFigure(paintBoSkinCapNarrow, {});
    const auto wide = recordFigure(paintBoSkinCapWide, {});
    ASSERT_EQ(narrow.size(), 3u);
    ASSERT_EQ(wide.size(), 3u);
    EXPECT_EQ(narrow[1].path, wide[1].path);
    // Both stay in the dermis, between the epidermis (y −57 at its lowest) and the fat (y 100).
    for (const auto* r : {&narrow[1], &wide[1]}) {
        const QRectF box = r->path.boundingRect();
        EXPECT_GT(box.top(), -66);
        EXPECT_LT(box.bottom(), 100);
    }
}

TEST(BioKitTissues, BreakClipsTileTheBone)
{
    // Areas by Debian's python3-shapely: the outline met with each clip, the pieces together, and
    // where they overlap (only along the zigzag).
    QProcess probe;
    probe.start(QStringLiteral("/usr/bin/python3"),
                {QStringLiteral("-c"), QStringLiteral("import shapely")});
    const bool present = probe.waitForFinished(20000) && probe.exitCode() == 0;
    ZIRVEL_REQUIRE_PEER(present, "python3-shapely");

    auto wkt = [](const QPainterPath& path) {
        QStringList rings;
        for (const QPolygonF& polygon : path.toFillPolygons()) {
            QStringList points;
            for (const QPointF& p : polygon)
                points << QStringLiteral("%1 %2").arg(p.x(), 0, 'g', 17).arg(p.y(), 0, 'g', 17);
            rings << QStringLiteral("((%1))").arg(points.join(u','));
        }
        return QStringLiteral("MULTIPOLYGON(%1)").arg(rings.join(u','));
    };
    const QString script = QStringLiteral(
        "import sys\n"
        "from shapely import wkt\n"
        "from shapely.validation import make_valid\n"
        "bone, top, bot = (make_valid(wkt.loads(l)) for l in sys.stdin.read().split('\\n')[:3])\n"
        "a, b = bone.intersection(top), bone.intersection(bot)\n"
        "print(bone.area, a.area, b.area, a.intersection(b).area, a.union(b).area)\n");
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), script});
    python.write(
        (wkt(boCboneClip()) + u'\n' + wkt(boCboneTopClip()) + u'\n' + wkt(boCboneBotClip()) + u'\n')
            .toUtf8());
    python.closeWriteChannel();
    ASSERT_TRUE(python.waitForFinished(30000));
    ASSERT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    const QStringList areas = QString::fromUtf8(python.readAllStandardOutput()).split(u' ');
    ASSERT_EQ(areas.size(), 5);
    const double bone = areas[0].toDouble(), top = areas[1].toDouble(),
                 bottom = areas[2].toDouble(), overlap = areas[3].toDouble(),
                 together = areas[4].toDouble();
    EXPECT_GT(top, 0.3 * bone);
    EXPECT_GT(bottom, 0.3 * bone);
    EXPECT_NEAR(top + bottom, bone, 1e-6 * bone);
    EXPECT_NEAR(together, bone, 1e-6 * bone);
    EXPECT_LT(overlap, 1e-9 * bone);
}

}  // namespace
