// The cell and molecule figures against their layer tables (generated from the figure text), and
// the fits other figures and simulators rely on.
#include "app/features/simulators/sims/bio_common/kit/bio_kit_cells.h"
#include "app/features/simulators/sims/bio_common/model/bk_shape.h"
#include "bio_kit_cells_expected.h"
#include "bio_kit_figure_checks.h"

#include <QPainterPathStroker>
#include <QtMath>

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

const std::map<std::string, FigureUnderTest>& cellFigures()
{
    static const std::map<std::string, FigureUnderTest> table = {
        {"paintBcNucleus", plainFigure(paintBcNucleus)},
        {"paintBcEnzyme",
         {[](QPainter& p, Look look, Colours c) { paintBcEnzyme(p, look, c[0]); }, {kBcEnzyme}}},
        {"paintBcVillus", plainFigure(paintBcVillus)},
        {"paintBcBaseShort",
         {[](QPainter& p, Look look, Colours c) { paintBcBaseShort(p, look, c[0]); }, {kBcBaseC}}},
        {"paintBcBaseLong",
         {[](QPainter& p, Look look, Colours c) { paintBcBaseLong(p, look, c[0]); }, {kBcBaseG}}},
        {"paintBcDnaHelix",
         {[](QPainter& p, Look look, Colours c) { paintBcDnaHelix(p, look, c[0], c[1]); },
          {0xFF5B7DB1, 0xFFF4A261}}},
        {"paintBcTrna", plainFigure(paintBcTrna)},
        {"paintBcAmino",
         {[](QPainter& p, Look look, Colours c) { paintBcAmino(p, look, c[0]); }, {0xFF7FB3D5}}},
        {"paintBcMrna",
         {[](QPainter& p, Look look, Colours c) { paintBcMrna(p, look, c[0], c[1], c[2]); },
          {kBcBaseA, kBcBaseU, kBcBaseG}}},
        {"paintBcRiboLarge", plainFigure(paintBcRiboLarge)},
        {"paintBcRiboSmall", plainFigure(paintBcRiboSmall)},
        {"paintBcSubstrate",
         {[](QPainter& p, Look look, Colours c) { paintBcSubstrate(p, look, c[0]); },
          {0xFFFC9D36}}},
        {"paintBcEnzymeDenat", plainFigure(paintBcEnzymeDenat)},
        {"paintBcProductA", plainFigure(paintBcProductA)},
        {"paintBcProductB", plainFigure(paintBcProductB)},
        {"paintBcRbc", plainFigure(paintBcRbc)},
        {"paintBcRbcSide", plainFigure(paintBcRbcSide)},
        {"paintBcTokGlucose", plainFigure(paintBcTokGlucose)},
    };
    return table;
}

TEST(BioKitCells, EveryFigurePaintsItsLayerTable)
{
    EXPECT_EQ(expected::cellFigures().size(), cellFigures().size());
    for (const auto& table : expected::cellFigures()) {
        const FigureUnderTest& f = cellFigures().at(table.name);
        checkAgainstTable(table, f);
        checkLooks(table, f);
        checkColourSlots(table, f);
        checkPainterKept(table, f);
    }
}

TEST(BioKitCells, QuotedStringsAreKeptAsWritten)
{
    for (const auto& q : expected::cellFiguresQuoted()) {
        const BkShapes* list = shapeListNamed(QString::fromLatin1(q.list));
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->text(q.index), QString::fromUtf8(q.text));
    }
}

TEST(BioKitCells, EnzymeWithoutAColourIsItsDefault)
{
    RecordingDevice a, b;
    {
        QPainter p(&a);
        paintBcEnzyme(p, BioKitLook());
    }
    {
        QPainter p(&b);
        paintBcEnzyme(p, BioKitLook(), 0xFF9564B0);
    }
    ASSERT_EQ(a.records().size(), b.records().size());
    EXPECT_EQ(a.records()[0].fillColor().rgba(), 0xFF9564B0u);
}

const QPainterPath& shape(const char* list, int i)
{
    return (*shapeListNamed(QString::fromLatin1(list)))[i];
}

TEST(BioKitCells, SubstrateSitsInTheSlotTouchingOnlyTheTopEdge)
{
    const QPainterPath& enzyme = shape("_bcEnzyme", 0);
    const QPainterPath& substrate = shape("_bcSubstrate", 0);
    // The filled areas share at most the line y −2.
    const QRectF common = enzyme.intersected(substrate).boundingRect();
    EXPECT_LT(common.width() * common.height(), 1e-3);
    // The key, grown by half a unit all round, still misses the enzyme's sides and bottom.
    QPainterPath key;
    key.addRect(-30, 0, 60, 30);
    key = key.intersected(substrate);
    QPainterPathStroker halfUnit;
    halfUnit.setWidth(1.0);
    EXPECT_FALSE(enzyme.intersects(halfUnit.createStroke(key).united(key)));
    EXPECT_NEAR(key.boundingRect().bottom(), 21, 1e-9);
    EXPECT_NEAR(substrate.boundingRect().bottom(), 21, 1e-9);
    EXPECT_NEAR(substrate.boundingRect().top(), -31, 1e-9);
}

TEST(BioKitCells, ProductsAreTheSubstrateLessASlit)
{
    const QPainterPath& substrate = shape("_bcSubstrate", 0);
    const QPainterPath& a = shape("_bcProductA", 0);
    const QPainterPath& b = shape("_bcProductB", 0);
    QPainterPath slit;
    slit.addRect(-2, -40, 4, 80);
    const QPainterPath whole = a.united(b).united(slit.intersected(substrate));
    EXPECT_LT(substrate.subtracted(whole).boundingRect().width(), 1e-3);
    EXPECT_LT(whole.subtracted(substrate).boundingRect().width(), 1e-3);
    EXPECT_NEAR(a.boundingRect().right(), -2, 1e-9);
    EXPECT_NEAR(b.boundingRect().left(), 2, 1e-9);
}

std::vector<QRectF> pegBoxes(void (*draw)(QPainter&), int fills)
{
    RecordingDevice device;
    {
        QPainter p(&device);
        draw(p);
    }
    std::vector<QRectF> out;
    for (const PaintRecord& r : device.records()) {
        if (int(out.size()) < fills && r.filled() && !r.stroked())
            out.push_back(drawnBounds(r));
    }
    return out;
}

TEST(BioKitCells, TransferRnaMeetsACodonTipToTip)
{
    const auto codon = pegBoxes(
        [](QPainter& p) { paintBcMrna(p, BioKitLook(), kBcBaseA, kBcBaseU, kBcBaseG); }, 3);
    const auto trna = pegBoxes(
        [](QPainter& p) {
            p.translate(30, 0);
            paintBcTrna(p, BioKitLook());
        },
        3);
    ASSERT_EQ(codon.size(), 3u);
    ASSERT_EQ(trna.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(codon[i].center().x(), 10 + 20 * i, 1e-9);
        EXPECT_NEAR(trna[i].center().x(), codon[i].center().x(), 1e-9);
        EXPECT_NEAR(codon[i].top(), -20, 1e-9);
        EXPECT_NEAR(trna[i].bottom(), -24, 1e-9);
    }
}

TEST(BioKitCells, CodonsSixtyApartFormOneBackbone)
{
    const QPainterPath& backbone = shape("_bcMrna", 1);
    EXPECT_EQ(backbone.boundingRect(), QRectF(0, 0, 60, 0));
    EXPECT_EQ(shape("_bcMrna", 2).boundingRect().left(), 0);
    EXPECT_EQ(shape("_bcMrna", 2).boundingRect().right(), 60);
    // Butt caps: the next codon's backbone starts where this one ends, with no overlap.
    RecordingDevice device;
    {
        QPainter p(&device);
        paintBcMrna(p, BioKitLook(), kBcBaseA, kBcBaseU, kBcBaseG);
    }
    for (const PaintRecord& r : device.records()) {
        if (r.path == backbone) {
            EXPECT_EQ(r.pen.capStyle(), Qt::FlatCap);
        }
    }
}

TEST(BioKitCells, NucleusPoresAndMembranes)
{
    for (int k = 0; k < 10; ++k) {
        SCOPED_TRACE(k);
        const QRectF pore = shape("_bcNucleus", 6 + k).boundingRect();
        const double angle = qDegreesToRadians(18.0 + 36 * k);
        EXPECT_NEAR(pore.center().x(), 86.5 * std::cos(angle), 0.01);
        EXPECT_NEAR(pore.center().y(), 86.5 * std::sin(angle), 0.01);
        // 7 across and 12 along the radius.
        const double area = std::abs(pore.width() * pore.height());
        EXPECT_GT(area, 7 * 12 * 0.99);
    }
    EXPECT_NEAR(shape("_bcNucleus", 0).boundingRect().width(), 180, 1e-9);
    // Ten dashes on each membrane, the start point's gap split by the half-gap turn.
    for (int i : {16, 17}) {
        int starts = 0;
        const QPainterPath& membrane = shape("_bcNucleus", i);
        for (int e = 0; e < membrane.elementCount(); ++e)
            starts += membrane.elementAt(e).isMoveTo();
        EXPECT_GE(starts, 10);
        EXPECT_LE(starts, 11);
    }
}

TEST(BioKitCells, RibosomeLeavesAChannelAndHelixRungsAreEvenlySpaced)
{
    EXPECT_NEAR(shape("_bcRiboLarge", 0).boundingRect().bottom(), -8, 1e-9);
    EXPECT_NEAR(shape("_bcRiboSmall", 0).boundingRect().top(), 8, 1e-9);
    for (int k = 0; k < 10; ++k) {
        const QRectF rung = shape("_bcDnaHelix", 2 + 3 * k).boundingRect();
        EXPECT_NEAR(rung.left(), 5 + 10 * k, 1e-9);
        EXPECT_NEAR(rung.right(), 5 + 10 * k, 1e-9);
    }
    EXPECT_NEAR(shape("_bcAmino", 0).boundingRect().width(), 22, 1e-9);
}

}  // namespace
