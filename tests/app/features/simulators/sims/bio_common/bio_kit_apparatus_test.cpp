// The apparatus figures against their layer tables (generated from the figure text), the
// properties every figure keeps, and what their users rely on: the ruler's graduations and
// numerals, the penlight's two states and its beam, the clips of the dialyser and the oven, the
// objectives' common thread.
#include "app/features/simulators/sims/bio_common/kit/bio_kit_apparatus.h"
#include "bio_kit_apparatus_expected.h"
#include "bk_figure_check.h"

#include <QFontInfo>

using namespace zirvel::bio;
using namespace zirvel::bio::figure_check;

namespace {

const std::map<std::string, Paint>& paints()
{
    static const std::map<std::string, Paint> table = {
        {"paintBtEyepieceRing", paintBtEyepieceRing},
        {"paintBtTurret", paintBtTurret},
        {"paintBtObj4", paintBtObj4},
        {"paintBtObj10", paintBtObj10},
        {"paintBtObj40", paintBtObj40},
        {"paintBtScopeStageSide", paintBtScopeStageSide},
        {"paintBtScopeSlideEdge",
         [](QPainter& p, const BioKitLook& l) { paintBtScopeSlideEdge(p, l, 0xFF8844AA); }},
        {"paintBtScopeClipsTop", paintBtScopeClipsTop},
        {"paintBtScopeStageTop",
         [](QPainter& p, const BioKitLook& l) { paintBtScopeStageTop(p, l, 0xFFFFE9A6); }},
        {"paintBtDialyserBack", paintBtDialyserBack},
        {"paintBtDialyserFibres", paintBtDialyserFibres},
        {"paintBtDialyserFront", paintBtDialyserFront},
        {"paintBtReflexHammer", paintBtReflexHammer},
        {"paintBtPenlightOff", [](QPainter& p, const BioKitLook& l) { paintBtPenlightOff(p, l); }},
        {"paintBtPenlightOn", [](QPainter& p, const BioKitLook& l) { paintBtPenlightOn(p, l); }},
        {"paintBtPenBeam", [](QPainter& p, const BioKitLook&) { paintBtPenBeam(p); }},
        {"paintBtPan", paintBtPan},
        {"paintBtLensConvex", paintBtLensConvex},
        {"paintBtLensConcave", paintBtLensConcave},
        {"paintBtDividersHead", paintBtDividersHead},
        {"paintBtRuler30", paintBtRuler30},
        {"paintBtLampStand", paintBtLampStand},
        {"paintBtFanStand", paintBtFanStand},
        {"paintBtFanBlades", paintBtFanBlades},
        {"paintBtFanGrille", paintBtFanGrille},
        {"paintBtBook", paintBtBook},
        {"paintBtOvenBack", paintBtOvenBack},
        {"paintBtOvenGlow", paintBtOvenGlow},
        {"paintBtOvenFront", [](QPainter& p, const BioKitLook& l) { paintBtOvenFront(p, l); }},
        {"paintBtVsupport", paintBtVsupport},
        {"paintBtPitfallTop", paintBtPitfallTop},
        {"paintBtFencePost", paintBtFencePost},
        {"paintBtBoatRipple", paintBtBoatRipple},
        {"paintBtBoat", paintBtBoat},
    };
    return table;
}

class ApparatusFigure : public testing::TestWithParam<figure_table::Figure> {
protected:
    const Paint& paint() const { return paints().at(GetParam().name); }
};

TEST_P(ApparatusFigure, PaintsItsLayerTable)
{
    expectLayerTable(GetParam(), paint(), figure_table::apparatusGradients());
}

TEST_P(ApparatusFigure, ALookReachesOnlyItsOwnLayers)
{
    if (std::string(GetParam().name) != "paintBtPenBeam") {
        expectLookReachesOnlyItsLayers(GetParam(), paint());
        return;
    }
    // The beam takes no look: a faded, tinted or thicker one changes nothing of it.
    const auto plain = recordFigure(paint(), BioKitLook());
    for (const BioKitLook& look :
         {BioKitLook().faded(0.5), BioKitLook().tinted(0xFF0000FF), BioKitLook().withInkScale(2)}) {
        const auto other = recordFigure(paint(), look);
        ASSERT_EQ(other.size(), plain.size());
        for (std::size_t i = 0; i < plain.size(); ++i) {
            EXPECT_EQ(other[i].pen, plain[i].pen);
            EXPECT_EQ(other[i].brush, plain[i].brush);
            EXPECT_EQ(other[i].opacity, plain[i].opacity);
        }
    }
}

TEST_P(ApparatusFigure, StaysInsideItsFrameAndLeavesThePainterAsFound)
{
    expectInsideExtent(GetParam(), paint(), false);
    expectPainterLeftAsFoundAndParsedOnce(paint());
}

INSTANTIATE_TEST_SUITE_P(Every, ApparatusFigure,
                         testing::ValuesIn(figure_table::apparatusFigures()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BioKitApparatus, EveryFigureHasItsTableAndEveryTableItsFigure)
{
    EXPECT_EQ(paints().size(), figure_table::apparatusFigures().size());
    for (const figure_table::Figure& f : figure_table::apparatusFigures())
        EXPECT_EQ(paints().count(f.name), 1u) << f.name;
}

TEST(BioKitApparatus, ClipsAreTheGivenShapesAndFitTheirVessels)
{
    for (const figure_table::Shape& s : figure_table::apparatusShapes()) {
        const BkShapes* list = listNamed(QString::fromUtf8(s.list));
        ASSERT_NE(list, nullptr) << s.list;
        EXPECT_EQ(list->length(), 1);
        EXPECT_EQ(list->text(0), QString::fromUtf8(s.text));
    }
    EXPECT_EQ(&btDialyserClip(), &btDialyserClip());
    EXPECT_EQ(&btOvenClip(), &btOvenClip());
    EXPECT_EQ(btOvenClip(), bkShape(QStringLiteral("R-92 -178 128 120 4 4")));

    // The dialyser's contents stay 3 inside the casing's ends and 4 inside its top and bottom.
    const auto back = recordFigure(paintBtDialyserBack, BioKitLook());
    const QRectF casing = back.front().path.boundingRect();
    const QRectF inside = btDialyserClip().boundingRect();
    EXPECT_DOUBLE_EQ(inside.left() - casing.left(), 3);
    EXPECT_DOUBLE_EQ(casing.right() - inside.right(), 3);
    EXPECT_DOUBLE_EQ(inside.top() - casing.top(), 4);
    EXPECT_DOUBLE_EQ(casing.bottom() - inside.bottom(), 4);

    // What is clipped to the oven's window fills exactly the glass of its front.
    const auto front =
        recordFigure([](QPainter& p, const BioKitLook& l) { paintBtOvenFront(p, l); }, {});
    EXPECT_EQ(front.front().path, btOvenClip());
}

TEST(BioKitApparatus, OvenLampChangesOnlyTheLamp)
{
    const auto plain =
        recordFigure([](QPainter& p, const BioKitLook& l) { paintBtOvenFront(p, l); }, {});
    const auto heating = recordFigure(
        [](QPainter& p, const BioKitLook& l) { paintBtOvenFront(p, l, 0xFFF0662B); }, {});
    ASSERT_EQ(plain.size(), heating.size());
    int changed = 0;
    for (std::size_t i = 0; i < plain.size(); ++i) {
        if (plain[i].brush == heating[i].brush && plain[i].pen == heating[i].pen)
            continue;
        ++changed;
        EXPECT_EQ(plain[i].fillColor().rgba(), 0xFF59626Au);
        EXPECT_EQ(heating[i].fillColor().rgba(), 0xFFF0662Bu);
    }
    EXPECT_EQ(changed, 1);
}

TEST(BioKitApparatus, PenlightStatesDifferOnlyInGlowAndLens)
{
    for (QRgb body : {QRgb(0xFF4F7AA6), QRgb(0xFF2E8B57)}) {
        const auto off = recordFigure(
            [&](QPainter& p, const BioKitLook& l) { paintBtPenlightOff(p, l, body); }, {});
        const auto on = recordFigure(
            [&](QPainter& p, const BioKitLook& l) { paintBtPenlightOn(p, l, body); }, {});
        ASSERT_EQ(on.size(), off.size() + 1);
        // The glow follows the ground shadow.
        const PaintRecord& glow = on[1];
        EXPECT_EQ(glow.kind, PaintRecord::Kind::Ellipse);
        EXPECT_EQ(glow.gradientStops().at(0).second.rgb(), QColor::fromRgba(0xFFFFE08A).rgb());
        EXPECT_EQ(glow.transform, QTransform(16 + 8, 0, 0, 16 + 8, 3, 0));
        EXPECT_EQ(off[1].fillColor().rgba(), body);
        for (std::size_t i = 0; i < off.size(); ++i) {
            SCOPED_TRACE(i);
            const std::size_t j = i == 0 ? 0 : i + 1;
            EXPECT_EQ(on[j].path, off[i].path);
            EXPECT_EQ(on[j].pen, off[i].pen);
            const bool lens = i + 2 == off.size();
            if (lens) {
                EXPECT_EQ(off[i].fillColor().rgba(), 0xFFEAF5FAu);
                EXPECT_EQ(on[j].fillColor().rgba(), 0xFFFFF8DCu);
            } else {
                EXPECT_EQ(on[j].brush, off[i].brush);
            }
        }
    }
}

TEST(BioKitApparatus, BeamKeepsItsAlphasInAFadedScene)
{
    const auto plain = recordFigure([](QPainter& p, const BioKitLook&) { paintBtPenBeam(p); }, {});
    const figure_table::Figure& table = *std::find_if(
        figure_table::apparatusFigures().begin(), figure_table::apparatusFigures().end(),
        [](const auto& f) { return std::string(f.name) == "paintBtPenBeam"; });
    const auto steps = spans(plain, table);
    ASSERT_EQ(steps.size(), 3u);
    const double alphas[] = {0.3, 0.38, 0.5};
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_NEAR(innerCoverage(plain, steps[i]), alphas[i], 0.01) << i;
}

TEST(BioKitApparatus, RulerGraduationsAndNumerals)
{
    struct Row {
        double scale;
        bool numerals;
    };
    for (const Row row :
         {Row{1, false}, Row{1.19, false}, Row{25.0 / 21 + 1e-9, true}, Row{2, true}}) {
        SCOPED_TRACE(row.scale);
        for (const BioKitLook& look : {BioKitLook(), BioKitLook().tinted(0xFF1040C0)}) {
            RecordingDevice device;
            {
                QPainter p(&device);
                p.scale(row.scale, row.scale);
                paintBtRuler30(p, look);
            }
            // 240 millimetre, 30 half-centimetre and 31 centimetre ticks, 5, 8 and 11 long.
            std::vector<std::pair<int, double>> ticks;
            for (const PaintRecord& r : device.records()) {
                if (!r.stroked() || r.pen.capStyle() != Qt::FlatCap)
                    continue;
                int count = 0;
                double length = 0;
                for (int e = 0; e < r.path.elementCount(); e += 2) {
                    ++count;
                    length = r.path.elementAt(e + 1).y - r.path.elementAt(e).y;
                }
                ticks.emplace_back(count, length);
            }
            const std::vector<std::pair<int, double>> expected = {{240, 5}, {30, 8}, {31, 11}};
            EXPECT_EQ(ticks, expected);

            const auto texts = device.ofKind(PaintRecord::Kind::Text);
            if (!row.numerals) {
                EXPECT_TRUE(texts.empty());
                continue;
            }
            ASSERT_EQ(texts.size(), 31u);
            for (int k = 0; k <= 30; ++k) {
                const PaintRecord& r = *texts[std::size_t(k)];
                EXPECT_EQ(r.text, QString::number(k));
                EXPECT_EQ(r.fillColor().rgba(), look.ink());
                EXPECT_NEAR(r.transform.map(r.position).x() + r.textWidth / 2, 10 * k * row.scale,
                            0.5);
            }
        }
    }
}

TEST(BioKitApparatus, ObjectivesShareTheirThread)
{
    struct Row {
        void (*paint)(QPainter&, const BioKitLook&);
        double barrel;
    };
    for (const Row row : {Row{paintBtObj4, 44}, Row{paintBtObj10, 56}, Row{paintBtObj40, 70}}) {
        SCOPED_TRACE(row.barrel);
        const QPainterPath barrel = recordFigure(row.paint, {}).front().path;
        EXPECT_EQ(barrel.boundingRect().bottom(), row.barrel);
        EXPECT_EQ(barrel.boundingRect().top(), 0);
        // Hanging from y 0 on a thread 22 wide.
        EXPECT_TRUE(barrel.contains(QPointF(-10.9, 0.5)));
        EXPECT_TRUE(barrel.contains(QPointF(10.9, 0.5)));
        EXPECT_FALSE(barrel.contains(QPointF(11.2, 0.5)));
        EXPECT_FALSE(barrel.contains(QPointF(-11.2, 0.5)));
    }
}

}  // namespace
