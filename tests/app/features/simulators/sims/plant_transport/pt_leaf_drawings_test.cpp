#include "../sim_screen_host.h"
#include "app/features/simulators/sims/plant_transport/model/pt_leaf_labs.h"
#include "app/features/simulators/sims/plant_transport/view/pt_leaf_drawings.h"
#include "pt_recording.h"

#include "platform/ui/paint/recording_device.h"

#include <gtest/gtest.h>

#include <QPainter>

namespace zirvel::plant {
namespace {

using platform::ui::PaintRecord;
using platform::ui::RecordingDevice;

// The leaf drawings' words are the Mongolian sources.
std::unique_ptr<RecordingDevice> record(const platform::ui::Painter& painter, QSize size)
{
    L10n::current().setTable(QStringLiteral("mn"), {});
    return ptRecord(painter, size);
}

QStringList textsOf(const RecordingDevice& d)
{
    return d.texts();
}

// The vertical centre of a drawn line of text, in device units.
double textCentre(const RecordingDevice& d, const QString& text)
{
    for (const PaintRecord* r : d.ofKind(PaintRecord::Kind::Text))
        if (r->text == text)
            return r->transform.map(QPointF(0, r->position.y() + (r->descent - r->ascent) / 2)).y();
    return -1;
}

std::vector<PtLeaf> defaults()
{
    const auto a = ptDefaultLeaves();
    return {a.begin(), a.end()};
}

TEST(PtLeafDrawings, ALeafWiltsNarrowerShorterAndOliveAsItLosesWater)
{
    const PtWilt fresh = ptWilt(0);
    EXPECT_EQ(fresh.across, 1);
    EXPECT_EQ(fresh.colour, 0xFF4F9E53u);
    const PtWilt wilted = ptWilt(0.3);
    EXPECT_NEAR(wilted.across, 0.73, 1e-12);
    EXPECT_NEAR(wilted.along, 0.895, 1e-12);
    EXPECT_EQ(wilted.colour, 0xFFA8B86Au) << "wholly olive";
    const PtWilt more = ptWilt(0.5);
    EXPECT_EQ(more.colour, wilted.colour);
    EXPECT_LT(more.across, wilted.across);

    // The leaves hang from the rod with their letters; the fraction of an hour being waited
    // already wilts them.
    const auto stage = record(PtLeavesPainter(defaults(), 0, 12), QSize(280, 140));
    EXPECT_EQ(textsOf(*stage), (QStringList{"А", "Б", "В", "Г"}));
    EXPECT_EQ(ptFillCount(*stage, 0xFFD84D), 4 + 2 + 2)
        << "four pins, the rims under А and Б, the films over А and В";
    const PtLeavesPainter half(defaults(), 4.5, 12);
    EXPECT_TRUE(half.shouldRepaint(PtLeavesPainter(defaults(), 4, 12)));
    EXPECT_FALSE(half.shouldRepaint(PtLeavesPainter(defaults(), 4.5, 12)));
    const auto none = record(PtLeavesPainter({}, 0, 12), QSize(280, 140));
    EXPECT_TRUE(textsOf(*none).isEmpty()) << "only the rod";
    EXPECT_EQ(ptFillCount(*none, 0x59626A), 2);
}

TEST(PtLeafDrawings, TheLossGraphScalesToTheLargestLoss)
{
    // Losses at five hours with the default leaves: 0, 5, 25 and 28 %.
    const std::vector<PtLeaf> leaves = defaults();
    EXPECT_EQ(PtLossGraphPainter::scaleTop(leaves, 0), 10);
    EXPECT_EQ(PtLossGraphPainter::scaleTop(leaves, 1), 10);
    EXPECT_EQ(PtLossGraphPainter::scaleTop({leaves[2]}, 2), 20);
    EXPECT_EQ(PtLossGraphPainter::scaleTop(leaves, 5), 30);
    EXPECT_EQ(PtLossGraphPainter::scaleTop({PtLeaf{PtCoat::none, 2.38, 1.3}}, 5), 40) << "33 %";

    const auto empty = record(PtLossGraphPainter({}, 0, 1), QSize(200, 120));
    EXPECT_EQ(textsOf(*empty), (QStringList{"0", "5", "10", "1", "2", "3", "4", "5"}));
    const auto start = record(PtLossGraphPainter(leaves, 0, 1), QSize(200, 120));
    EXPECT_EQ(textsOf(*start).size(), 8) << "a dot at the origin and no letter";
    EXPECT_EQ(ptFillCount(*start, 0x1A936F), 1);
    const auto five = record(PtLossGraphPainter(leaves, 5, 1), QSize(200, 120));
    EXPECT_EQ(textsOf(*five).mid(0, 3), (QStringList{"0", "15", "30"}));
    EXPECT_EQ(textsOf(*five).mid(8), (QStringList{"А", "Б", "В", "Г"}));
    EXPECT_EQ(ptFillCount(*five, 0x1A936F), 6) << "hours 0 to 5";
}

TEST(PtLeafDrawings, CobaltPapersTurnFromBlueToPinkAndTheControlLabelMovesForLargeText)
{
    EXPECT_EQ(PtCobaltPainter::paper(-0.5), 0xFF5AC2EEu);
    EXPECT_EQ(PtCobaltPainter::paper(0), 0xFF5AC2EEu);
    EXPECT_EQ(PtCobaltPainter::paper(2), 0xFFF090B0u);
    const PtCobaltTrial trial;
    const auto start = record(PtCobaltPainter(trial, 0, 0, 10), QSize(280, 150));
    EXPECT_EQ(ptFillCount(*start, 0x5AC2EE), 3) << "three blue papers";
    const auto done = record(PtCobaltPainter(trial, 40, 0, 10), QSize(280, 150));
    EXPECT_EQ(ptFillCount(*done, 0xF090B0), 2) << "both leaf papers pink";
    EXPECT_EQ(ptFillCount(*done, PtCobaltPainter::paper(0.08)), 1) << "the control only tinted";
    EXPECT_EQ(textsOf(*done), (QStringList{"дээд тал", "доод тал", "хяналт", "навч"}));
    EXPECT_NEAR(textCentre(*done, QStringLiteral("хяналт")), 98, 1);
    const auto large = record(PtCobaltPainter(trial, 40, 0, 16), QSize(280, 150));
    EXPECT_NEAR(textCentre(*large, QStringLiteral("хяналт")), 120, 1);
}

TEST(PtLeafDrawings, GuardCellsOpenThePoreAndCarryMoreIonsWhenOpen)
{
    struct Case {
        double openness;
        int ionsEach;
        double poreHalfWidth;
    };
    for (const Case c : {Case{-0.2, 2, 1.5}, Case{0, 2, 1.5}, Case{0.5, 6, 6.25}, Case{1, 10, 11},
                         Case{1.3, 10, 11}}) {
        SCOPED_TRACE(c.openness);
        const auto d = record(PtStomaPainter(c.openness, 0, 0), QSize(280, 150));
        EXPECT_EQ(ptFillCount(*d, 0x8E5CD4), 2 * c.ionsEach);
        EXPECT_NEAR(ptGuard(c.openness)[2].boundingRect().width(), 2 * c.poreHalfWidth, 1e-6);
        EXPECT_TRUE(ptStrokesOf(*d, 0x3D84C6).empty()) << "no arrows while steady";
    }
    // The ions sit between the inner and the outer wall.
    for (const double o : {0.0, 1.0}) {
        const int n = ptStomaIons(o);
        for (int j = 0; j < n; ++j) {
            const QPointF at = ptStomaIon(j, n, o);
            EXPECT_TRUE(ptGuard(o)[0].contains(at)) << o << " ion " << j;
        }
    }
}

TEST(PtLeafDrawings, OpeningsSharingAFiftiethShareOnePathSet)
{
    EXPECT_EQ(ptGuardKey(0.01), 1) << "halves up";
    EXPECT_EQ(ptGuardKey(0.0099), 0);
    EXPECT_EQ(ptGuardKey(-1), 0);
    EXPECT_EQ(ptGuardKey(2), 50);
    const PtGuardPaths& a = ptGuard(0.411);
    const std::uint64_t builds = ptGuardBuilds();
    EXPECT_EQ(&ptGuard(0.418), &a);
    // A repaint of the same opening builds nothing.
    record(PtStomaPainter(0.415, 1, 0.3), QSize(280, 150));
    record(PtStomaPainter(0.415, 1, 0.6), QSize(280, 150));
    EXPECT_EQ(ptGuardBuilds(), builds);
    EXPECT_NE(&ptGuard(0.43), &a);
    EXPECT_EQ(ptGuardBuilds(), builds + 1);
}

TEST(PtLeafDrawings, WaterArrowsPointInWhileOpeningAndOutWhileClosing)
{
    const auto leftHead = [](const RecordingDevice& d) {
        // The shaft runs 65–105; the left head is the stroke left of the middle that is not it.
        for (const PaintRecord* r : ptStrokesOf(d, 0x3D84C6)) {
            const QRectF box = r->transform.map(r->path).boundingRect();
            if (box.right() < 140 && box.width() < 10)
                return box;
        }
        return QRectF();
    };
    const auto in = record(PtStomaPainter(0.5, 1, 0), QSize(280, 150));
    const auto out = record(PtStomaPainter(0.5, -1, 0), QSize(280, 150));
    EXPECT_NEAR(leftHead(*in).right(), 105, 0.5) << "the tip at the guard cells";
    EXPECT_NEAR(leftHead(*out).left(), 65, 0.5) << "the tip away from them";
    EXPECT_EQ(ptFillCount(*in, 0x3D84C6), 2) << "one drop each side";

    // The drops run towards the stoma while it takes water up, away from it while it loses it,
    // and start again every 1/1.2 s.
    EXPECT_DOUBLE_EQ(ptStomaDropX(1, 0), 65);
    EXPECT_GT(ptStomaDropX(1, 0.4), ptStomaDropX(1, 0.2));
    EXPECT_DOUBLE_EQ(ptStomaDropX(-1, 0), 105);
    EXPECT_LT(ptStomaDropX(-1, 0.4), ptStomaDropX(-1, 0.2));
    EXPECT_NEAR(ptStomaDropX(1, 1 / 1.2 + 0.25), ptStomaDropX(1, 0.25), 1e-9);
    // Which way the water goes follows where the pore is heading.
    EXPECT_EQ(ptPoreFlow(0.5, ptPoreTarget(true, true)), 1);
    EXPECT_EQ(ptPoreFlow(0.5, ptPoreTarget(false, true)), -1);
    EXPECT_EQ(ptPoreFlow(0.99, ptPoreTarget(true, true)), 0);
}

}  // namespace
}  // namespace zirvel::plant
