#include "../common/reading_fixture.h"
#include "app/features/labs/lab_new_badge.h"
#include "app/features/simulators/sims/virtual_lab/view/virtual_lab_simulator.h"

#include "platform/ui/layout/scrollable.h"

#include <QCoreApplication>

using namespace zirvel;
using namespace zirvel::vl;

namespace {

class VirtualLabScreen : public reading_test::ReadingScene {
protected:
    VirtualLabScreen()
    {
        lab = new VirtualLabSimulator;
        scene.addItem(lab);
        lab->resize(800, 600);
        flush();
    }
    ~VirtualLabScreen() override { delete lab; }

    void flush()
    {
        time.advanceMs(16);
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    void tap(const QString& key)
    {
        reveal(item(key));
        tapItem(key);
        flush();
    }
    // Scrolls the list holding the item until the item is in sight, as a learner would.
    static void reveal(QGraphicsItem* target)
    {
        if (!target)
            return;
        for (QGraphicsItem* p = target->parentItem(); p; p = p->parentItem()) {
            auto* list = qobject_cast<platform::ui::Scrollable*>(p->toGraphicsObject());
            if (!list || list->orientation() != Qt::Vertical)
                continue;
            const QRectF r = target->mapRectToItem(list, target->boundingRect());
            if (r.top() < 0 || r.bottom() > list->size().height())
                list->jumpTo(list->offset() + r.top());
        }
    }
    bool badgeIn(const QString& key)
    {
        QGraphicsItem* row = item(key);
        if (!row)
            return false;
        for (QGraphicsItem* child : row->childItems())
            if (hasBadge(child))
                return true;
        return false;
    }
    static bool hasBadge(QGraphicsItem* item)
    {
        if (qobject_cast<LabNewBadge*>(item->toGraphicsObject()))
            return true;
        for (QGraphicsItem* child : item->childItems())
            if (hasBadge(child))
                return true;
        return false;
    }

    test_support::TestEnv env;
    VirtualLabSimulator* lab = nullptr;
};

// Rows the learner filled keep no mark; the products of the reaction carry it.
TEST_F(VirtualLabScreen, NewBadgeMarksOnlyFormedRows)
{
    tap("vl-row-H2O");
    tap(QStringLiteral("vl-group-Давс"));
    tap("vl-row-AgNO3");
    ASSERT_NE(item("vl-content-AgNO3"), nullptr);
    EXPECT_FALSE(badgeIn("vl-content-AgNO3"));
    tap("vl-row-NaCl");
    ASSERT_NE(item("vl-content-AgCl"), nullptr);
    EXPECT_TRUE(badgeIn("vl-content-AgCl"));
    EXPECT_FALSE(badgeIn("vl-content-H2O"));
    // The used-up reactants have no rows any more.
    EXPECT_EQ(item("vl-content-AgNO3"), nullptr);
}

// The indicator bar takes no tap before the beaker holds liquid; afterwards a second tap on
// the chosen indicator takes it away again.
TEST_F(VirtualLabScreen, IndicatorWaitsForLiquid)
{
    const QString key = QStringLiteral("ind-") + vlIndicators().front().id;
    tap(key);
    EXPECT_FALSE(lab->state().indicator);
    tap("vl-row-H2O");
    tap(key);
    ASSERT_TRUE(lab->state().indicator);
    EXPECT_EQ(lab->state().indicator->id, vlIndicators().front().id);
    tap(key);
    EXPECT_FALSE(lab->state().indicator);
}

// The steppers and the emptying pill act on the model; emptying keeps the learner's choices.
TEST_F(VirtualLabScreen, SteppersAndEmptying)
{
    tap(QStringLiteral("vl-group-Хүчил"));
    tap("vl-amount-plus");
    tap("vl-temp-minus");
    EXPECT_EQ(lab->state().amount, 0.2);
    EXPECT_EQ(lab->state().beaker.tempC, 20);
    tap(QStringLiteral("vl-group-Ус"));
    tap("vl-row-H2O");
    tap("vl-tab-1");
    tap("vl-empty");
    EXPECT_TRUE(lab->state().beaker.isEmpty());
    EXPECT_EQ(lab->state().beaker.tempC, 25);
    EXPECT_EQ(lab->state().amount, 0.2);
    EXPECT_EQ(lab->state().infoTab, 1);
}

// The volume is what was poured, and the water row holds all of its water: the glass of water
// (the amount set for it), the water the 1 mol/L bottles brought with their solutes and the water
// the neutralisation formed. Each bottle names its strength.
TEST_F(VirtualLabScreen, TheWaterRowHoldsTheWaterOfWhatWasPoured)
{
    tap("vl-amount-minus");  // 50 mL
    EXPECT_EQ(textOf("vl-amount-value"), QString::fromUtf8("50 мл"));
    tap("vl-row-H2O");
    EXPECT_NEAR(lab->state().beaker.volumeMl(), 50, 1e-9);
    tap(QStringLiteral("vl-group-Хүчил"));
    // The strength holds its number and unit together (a no-break space): a narrow row wraps
    // before the number, never between it and «моль/л».
    EXPECT_TRUE(textOf("vl-name-HCl").endsWith(QString::fromUtf8(" · 1\u00A0моль/л")))
        << textOf("vl-name-HCl").toStdString();
    for (int i = 0; i < 3; ++i)
        tap("vl-amount-plus");  // 0.1 → 1 mol
    EXPECT_EQ(lab->state().amount, 1.0);
    tap("vl-row-HCl");
    tap(QStringLiteral("vl-group-Суурь"));
    tap("vl-row-NaOH");
    const LabBeaker& beaker = lab->state().beaker;
    const double formedMl = 18.015 / 0.997;
    EXPECT_NEAR(beaker.volumeMl(), 50 + 1000 + 1000 + formedMl, 0.5);
    const double waterMol = textOf("vl-content-mol-H2O").replace(u',', u'.').toDouble();
    const double waterMl = waterMol * 18.015 / 0.997;
    EXPECT_NEAR(waterMl, beaker.volumeMl(), 1.0);

    // Solutions alone: the water row is there, holding the bottle's water.
    tap("vl-empty");
    tap(QStringLiteral("vl-group-Хүчил"));
    tap("vl-row-HCl");
    ASSERT_NE(item("vl-content-H2O"), nullptr);
    EXPECT_NEAR(textOf("vl-content-mol-H2O").replace(u',', u'.').toDouble(), 1000 * 0.997 / 18.015,
                0.01);
}

// Chlorine poured into water is listed as dissolved, with the acids its reaction with the water
// made, and the note says which reaction that is.
TEST_F(VirtualLabScreen, ChlorineWaterListsWhatDissolvedAndWhatItMade)
{
    tap("vl-row-H2O");
    tap(QStringLiteral("vl-group-Металл бус"));
    tap("vl-row-Cl2");
    ASSERT_NE(item("vl-content-Cl2"), nullptr);
    EXPECT_NE(item("vl-content-HCl"), nullptr);
    EXPECT_NE(item("vl-content-HClO"), nullptr);
    EXPECT_TRUE(badgeIn("vl-content-HClO"));
    ASSERT_TRUE(lab->state().tableHint());
    EXPECT_TRUE(lab->state().tableHint()->contains(QString::fromUtf8("Cl₂ + H₂O ⇌ HCl + HClO")));
}

// A reaction whose heat rests on an estimate says so on its card; a measured one does not.
TEST_F(VirtualLabScreen, AnEstimatedHeatSaysSo)
{
    tap("vl-row-H2O");
    tap(QStringLiteral("vl-group-Металл"));
    tap("vl-row-Fr");
    tap("vl-tab-1");
    EXPECT_NE(item("vl-heat-estimated"), nullptr);
    tap("vl-empty");
    tap(QStringLiteral("vl-group-Ус"));
    tap("vl-row-H2O");
    tap(QStringLiteral("vl-group-Металл"));
    tap("vl-row-Cs");
    ASSERT_FALSE(lab->state().beaker.log.empty());
    EXPECT_EQ(item("vl-heat-estimated"), nullptr);
}

}  // namespace
