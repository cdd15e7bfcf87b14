#include "../common/reading_fixture.h"
#include "app/features/labs/lab_new_badge.h"
#include "app/features/simulators/sims/virtual_lab/view/virtual_lab_simulator.h"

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
        tapItem(key);
        flush();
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
    tap("vl-amount-plus");
    tap("vl-temp-minus");
    EXPECT_EQ(lab->state().amount, 0.2);
    EXPECT_EQ(lab->state().beaker.tempC, 20);
    tap("vl-row-H2O");
    tap("vl-tab-1");
    tap("vl-empty");
    EXPECT_TRUE(lab->state().beaker.isEmpty());
    EXPECT_EQ(lab->state().beaker.tempC, 25);
    EXPECT_EQ(lab->state().amount, 0.2);
    EXPECT_EQ(lab->state().infoTab, 1);
}

}  // namespace
