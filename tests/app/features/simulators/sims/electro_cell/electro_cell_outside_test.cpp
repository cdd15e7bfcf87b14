// The galvanic cell against the electrochemical series and Debian's chemeq: which rod is the
// anode, which way the electrons run, that the cell's reaction balances, and that the beakers
// show the solutions' colours.
#include "../displacement_lab/electrode_potentials.h"
#include "../sim_chemeq.h"
#include "app/features/simulators/sims/chemistry/model/chem_appearance.h"
#include "app/features/simulators/sims/electro_cell/model/electro_cell_model.h"
#include "app/features/simulators/sims/electro_cell/view/electro_cell_screen.h"
#include "platform/ui/paint/recording_device.h"
#include "support/outside_peer.h"

#include <QPainter>
#include <gtest/gtest.h>

using namespace zirvel;
using namespace zirvel::ec;
namespace ui = platform::ui;

namespace {

// Where the cell writes a label: the middle of its recorded run.
std::optional<QPointF> labelAt(const ui::RecordingDevice& device, const QString& text)
{
    for (const ui::PaintRecord* r : device.ofKind(ui::PaintRecord::Kind::Text))
        if (r->text == text) return r->position + QPointF(r->textWidth / 2, 0);
    return std::nullopt;
}

TEST(ElectroCellOutside, TheLowerPotentialMetalIsTheNegativeAnodeAndElectronsLeaveIt)
{
    const std::optional<double> zinc = test::electrodePotential(QStringLiteral("Zn"));
    const std::optional<double> copper = test::electrodePotential(QStringLiteral("Cu"));
    ASSERT_TRUE(zinc && copper);
    const double cell = *copper - *zinc;
    EXPECT_NEAR(cell, 1.10, 0.01);
    ASSERT_GT(cell, 0) << "the cell gives a current, so its bulb lights";

    const QSizeF size(340, 200);
    ui::RecordingDevice device(size.toSize());
    {
        QPainter painter(&device);
        EcCellPainter(0.2, true).paint(painter, size);
    }
    const EcLayout l = ecLayout(size);
    const auto anodeLabel = labelAt(device, QStringLiteral("Zn −"));
    const auto cathodeLabel = labelAt(device, QStringLiteral("Cu +"));
    ASSERT_TRUE(anodeLabel && cathodeLabel);
    // The anode (lower E°, oxidised, the negative pole) is the zinc rod; the copper rod is the
    // positive cathode.
    EXPECT_NEAR(anodeLabel->x(), l.zincRod.center().x(), 2);
    EXPECT_NEAR(cathodeLabel->x(), l.copperRod.center().x(), 2);
    // Beside the bulb the cell states its EMF, E°(cathode) − E°(anode), to the volt's hundredth.
    const QString volts = ecVoltsText();
    ASSERT_TRUE(labelAt(device, volts)) << volts.toStdString();
    EXPECT_EQ(volts.section(u' ', 0, 0).replace(u',', u'.'), QString::number(cell, 'f', 2));
    EXPECT_EQ(volts.section(u' ', 1), QStringLiteral("В"));

    // Electrons leave the anode: along the wire a dot's distance from the zinc rod grows with t
    // until it reaches the copper rod.
    double last = -1;
    for (double t = 0; t < 0.99; t += 0.05) {
        const QPointF at = ecElectrons(l, t)[0];
        double travelled = 0;
        for (size_t i = 1; i < l.wire.size(); ++i) {
            const QLineF seg(l.wire[i - 1], l.wire[i]);
            const QLineF toDot(l.wire[i - 1], at);
            if (std::abs(seg.length() - toDot.length() - QLineF(at, l.wire[i]).length()) < 1e-6) {
                travelled += toDot.length();
                break;
            }
            travelled += seg.length();
        }
        EXPECT_GT(travelled, last) << t;
        last = travelled;
    }
}

TEST(ElectroCellOutside, TheCellReactionBalancesAndAnUnbalancedOneDoesNot)
{
    bool started = false;
    const QString says = chemeqSays(chemeqForm(QStringLiteral("Zn + Cu²⁺ → Zn²⁺ + Cu")), &started);
    ZIRVEL_REQUIRE_PEER(started, "chemeq");
    EXPECT_EQ(says, QStringLiteral("OK"));
    EXPECT_NE(chemeqSays(chemeqForm(QStringLiteral("Zn + Cu²⁺ → Zn²⁺ + 2Cu")), &started), QStringLiteral("OK"));
}

TEST(ElectroCellOutside, CopperSulfateIsBlueAndZincSulfateIsAsClearAsWater)
{
    const QSizeF size(340, 200);
    ui::RecordingDevice device(size.toSize());
    {
        QPainter painter(&device);
        EcCellPainter(0, true).paint(painter, size);
    }
    const EcLayout l = ecLayout(size);
    std::optional<QColor> left, right;
    for (const ui::PaintRecord& r : device.records()) {
        if (r.brush.style() == Qt::NoBrush) continue;
        const QRectF box = r.kind == ui::PaintRecord::Kind::Path ? r.path.boundingRect() : r.rect;
        if (box == l.zincBeaker) left = r.brush.color();
        if (box == l.copperBeaker) right = r.brush.color();
    }
    ASSERT_TRUE(left && right);
    // Hydrated copper(II) ions are blue: hue in the blue band, clearly coloured.
    const QColor copper = right->toHsv();
    EXPECT_GE(copper.hsvHue(), 180);
    EXPECT_LE(copper.hsvHue(), 240);
    EXPECT_GT(copper.hsvSaturationF(), 0.5);
    // Zinc ions give no colour: the beaker shows the kit's look for a clear solution.
    EXPECT_EQ(QColor(left->rgb()), QColor::fromRgba(chemColor(QStringLiteral("ZnSO4"))));
    EXPECT_LT(left->toHsv().hsvSaturationF(), 0.3);
}

}  // namespace
