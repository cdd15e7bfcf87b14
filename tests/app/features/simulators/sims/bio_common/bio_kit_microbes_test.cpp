// Microbes, cell parts and the synapse against their layer lists (generated from the figure
// text), and what the microscope, the synapse view and the stoma view rely on.
#include "app/features/simulators/sims/bio_common/kit/bio_kit_cells.h"
#include "bio_kit_figure_checks.h"
#include "bio_kit_microbes_expected.h"

#include <map>

using namespace zirvel::bio;
using namespace zirvel::bio::testing;

namespace {

using Look = const BioKitLook&;
using Colours = const std::vector<QRgb>&;

FigureUnderTest plainFigure(void (*paint)(QPainter&, const BioKitLook&))
{
    return {[paint](QPainter& p, Look look, Colours) { paint(p, look); }, {}};
}

const std::map<std::string, FigureUnderTest>& microbeFigures()
{
    static const std::map<std::string, FigureUnderTest> table = {
        {"paintBcBacillus",
         {[](QPainter& p, Look look, Colours c) { paintBcBacillus(p, look, c[0]); },
          {kBcBacillus}}},
        {"paintBcChloroplast", plainFigure(paintBcChloroplast)},
        {"paintBcEuglena",
         {[](QPainter& p, Look look, Colours c) { paintBcEuglena(p, look, c[0]); }, {0xFFDCE8D2}}},
        {"paintBcParamecium",
         {[](QPainter& p, Look look, Colours c) { paintBcParamecium(p, look, c[0]); },
          {0xFFEFA9A4}}},
        {"paintBcStomaOpen", plainFigure(paintBcStomaOpen)},
        {"paintBcSpirogyraCell",
         {[](QPainter& p, Look look, Colours c) { paintBcSpirogyraCell(p, look, c[0]); },
          {kBcSpirogyra}}},
        {"paintBcAirBubble", plainFigure(paintBcAirBubble)},
        {"paintBcTransmitter", plainFigure(paintBcTransmitter)},
        {"paintBcVesicle", plainFigure(paintBcVesicle)},
        {"paintBcTokCation", plainFigure(paintBcTokCation)},
        {"paintBcSynBulb", plainFigure(paintBcSynBulb)},
        {"paintBcSynPost", plainFigure(paintBcSynPost)},
        {"paintBcAxonEnd",
         {[](QPainter& p, Look look, Colours c) { paintBcAxonEnd(p, look, c[0]); }, {0xFFF4C38A}}},
        {"paintBcEpidermis", plainFigure(paintBcEpidermis)},
    };
    return table;
}

TEST(BioKitMicrobes, EveryFigurePaintsItsLayers)
{
    EXPECT_EQ(expected::microbeFigures().size(), microbeFigures().size());
    for (const auto& table : expected::microbeFigures())
        checkLayers(table, microbeFigures().at(table.name));
}

std::vector<PaintRecord> recorded(const std::function<void(QPainter&)>& draw)
{
    RecordingDevice device;
    {
        QPainter p(&device);
        draw(p);
    }
    return device.records();
}

TEST(BioKitMicrobes, EuglenaChloroplastsSitWhereTheTableSays)
{
    const auto records = recorded([](QPainter& p) { paintBcEuglena(p, BioKitLook(), 0xFF123456); });
    std::vector<QTransform> bodies;
    for (const PaintRecord& r : records) {
        if (r.filled() && !r.stroked() && r.fillColor().rgba() == 0xFF4F9E53u)
            bodies.push_back(r.transform);
    }
    const auto& places = bcEuglenaChloroplasts();
    ASSERT_EQ(places.size(), 12u);
    ASSERT_EQ(bodies.size(), 12u);
    const double first[][3] = {{-40, -12, -10}, {-22, -14, 6}, {-56, 2, 80}};
    EXPECT_EQ(places[0].at, QPointF(first[0][0], first[0][1]));
    EXPECT_EQ(places[1].degrees, first[1][2]);
    EXPECT_EQ(places[11].at, QPointF(first[2][0], first[2][1]));
    EXPECT_EQ(places[11].degrees, first[2][2]);
    for (std::size_t i = 0; i < 12; ++i) {
        SCOPED_TRACE(i);
        QTransform t;
        t.translate(places[i].at.x(), places[i].at.y());
        t.rotate(places[i].degrees);
        t.scale(0.68, 0.68);
        EXPECT_TRUE(qFuzzyCompare(bodies[i], t));
    }
}

TEST(BioKitMicrobes, StomaIsSymmetricWithThePoreDrawnOnce)
{
    const auto records = recorded([](QPainter& p) { paintBcStomaOpen(p, BioKitLook()); });
    int pores = 0;
    for (const PaintRecord& r : records)
        pores += r.filled() && r.fillColor().rgba() == 0xFF3B4A33u;
    EXPECT_EQ(pores, 1);
    const std::size_t half = (records.size() - 1) / 2;
    ASSERT_EQ(records.size(), 2 * half + 1);
    for (std::size_t i = 1; i <= half; ++i) {
        SCOPED_TRACE(i);
        const PaintRecord& left = records[i];
        const PaintRecord& right = records[i + half];
        EXPECT_EQ(left.path, right.path);
        EXPECT_EQ(right.transform, QTransform::fromScale(-1, 1));
        EXPECT_LE(left.transform.map(left.path).boundingRect().right(), 0.0);
    }
}

TEST(BioKitMicrobes, EpidermisWallsStayInsideTheDisc)
{
    EXPECT_EQ(&bcEpiClip(), &bcEpiClip());
    EXPECT_EQ(bcEpiClip().boundingRect(), QRectF(-118, -118, 236, 236));
    const auto records = recorded([](QPainter& p) { paintBcEpidermis(p, BioKitLook()); });
    ASSERT_EQ(records.size(), 7u);
    for (std::size_t i : {2u, 3u}) {
        EXPECT_TRUE(records[i].clipped);
        EXPECT_EQ(records[i].clip.boundingRect(), QRectF(-118, -118, 236, 236));
        // The drawing itself runs beyond the disc.
        EXPECT_GT(records[i].path.boundingRect().width(), 290);
    }
    for (std::size_t i : {0u, 1u, 4u, 5u, 6u})
        EXPECT_FALSE(records[i].clipped);
    EXPECT_EQ(records[4].path.boundingRect(), QRectF(-46, -52, 92, 104));
}

// The end points of every contour of a path.
std::vector<QPointF> ends(const QPainterPath& path)
{
    std::vector<QPointF> out;
    for (int i = 0; i < path.elementCount(); ++i) {
        const bool start = path.elementAt(i).isMoveTo();
        const bool last = i + 1 == path.elementCount() || path.elementAt(i + 1).isMoveTo();
        if (start || last)
            out.push_back(path.elementAt(i));
    }
    return out;
}

TEST(BioKitMicrobes, SpirogyraCellsEightyApartContinueTheRibbon)
{
    const auto records = recorded([](QPainter& p) { paintBcSpirogyraCell(p, BioKitLook()); });
    // Back half (second layer) and front half (sixth): the ribbon meets each end wall at y 13.
    const auto back = ends(records[1].path);
    const auto front = ends(records[5].path);
    auto has = [](const std::vector<QPointF>& points, QPointF q) {
        return std::any_of(points.begin(), points.end(),
                           [&](QPointF p) { return QLineF(p, q).length() < 1e-9; });
    };
    EXPECT_TRUE(has(back, QPointF(40, 13)));
    EXPECT_TRUE(has(front, QPointF(-40, 13)));
    // The next cell's front half starts where this cell's back half leaves, 80 further on.
    EXPECT_TRUE(has(back, QPointF(-40 + 80, 13)));
    EXPECT_EQ(records[0].path.boundingRect(), QRectF(-40, -17, 80, 34));
}

TEST(BioKitMicrobes, SynapseFitPoints)
{
    const auto post = recorded([](QPainter& p) { paintBcSynPost(p, BioKitLook()); });
    std::vector<double> receptors;
    for (const PaintRecord& r : post) {
        if (r.filled() && r.fillColor().rgba() == 0xFF2A9D8Fu) {
            receptors.push_back(r.transform.dx());
            EXPECT_EQ(r.transform.dy(), 2);
            // The notch opens upwards; a plug at y 20 of a view that draws the post 26 lower
            // lies inside it.
            const QPainterPath cup = r.transform.map(r.path);
            EXPECT_FALSE(cup.contains(QPointF(r.transform.dx(), -4)));
            EXPECT_TRUE(cup.contains(QPointF(r.transform.dx(), 8)));
            EXPECT_TRUE(cup.contains(QPointF(r.transform.dx() + 7, 0)));
        }
    }
    EXPECT_EQ(receptors, (std::vector<double>{-78, -26, 26, 78}));

    const auto bulb = recorded([](QPainter& p) { paintBcSynBulb(p, BioKitLook()); });
    const QRectF body = bulb.front().path.boundingRect();
    EXPECT_EQ(body.top(), -178);
    EXPECT_EQ(body.bottom(), 0);
    for (const PaintRecord& r : bulb) {
        if (r.stroked() && r.strokeColor().rgba() == 0xFFD6E6F7u) {
            EXPECT_EQ(r.path.boundingRect().left(), -62);
            EXPECT_EQ(r.path.boundingRect().right(), 62);
        }
    }
}

}  // namespace
