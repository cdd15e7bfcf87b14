#include "app/core/widgets/fit_text.h"
#include "app/features/simulators/sims/balancing/view/balancing_screen.h"
#include "app/features/simulators/sims/balancing/view/bce_painters.h"
#include "platform/ui/motion/find_item.h"
#include "platform/ui/paint/painter_view.h"
#include "support/test_env.h"
#include "support/ui/pointer_scene_fixture.h"

#include <gtest/gtest.h>

using namespace zirvel;

namespace {

class BalancingScreen : public test_support::ui::PointerSceneTest {
protected:
    void SetUp() override
    {
        scene.setSceneRect(0, 0, 1000, 600);
        view.resize(1000, 600);
        screen = new BalancingEquationsSimulator(Simulator::fromJson(
            {{"_id", "sim-balance"}, {"title", "Тэгшитгэл тэнцүүлэх"}, {"subject", "ХИМИ"}},
            QStringLiteral("chem")));
        scene.addItem(screen);
        screen->resize(1000, 600);
        settle();
    }
    void settle()
    {
        QCoreApplication::processEvents();
        screen->resize(screen->size());
        QCoreApplication::processEvents();
    }
    QString text(const QString& key)
    {
        auto* t = dynamic_cast<FitText*>(platform::ui::findByKey(screen, key));
        return t ? t->shownText() : QStringLiteral("<none>");
    }
    void tap(const QString& key, int times = 1)
    {
        for (int i = 0; i < times; ++i) {
            QGraphicsItem* item = platform::ui::findByKey(screen, key);
            ASSERT_TRUE(item) << key.toStdString();
            click(item->mapToScene(item->boundingRect().center()));
            settle();
        }
    }
    QStringList coefficients()
    {
        return {text("bce-r0"), text("bce-r1"), text("bce-p0")};
    }
    const BceViewPainter& stagePainter()
    {
        return static_cast<const BceViewPainter&>(*screen->stage()->painter());
    }

    test_support::TestEnv env;
    BalancingEquationsSimulator* screen = nullptr;
};

}  // namespace

TEST_F(BalancingScreen, ArrowsBalanceAmmonia)
{
    EXPECT_EQ(kBceReactions[size_t(screen->reaction())].name, QStringLiteral("Аммиак"));
    EXPECT_EQ(coefficients(), (QStringList{"1", "1", "1"}));
    EXPECT_EQ(text("bce-chip"), QStringLiteral("Тэнцүүлээрэй"));
    tap("bce-r1-up", 2);
    tap("bce-p0-up");
    EXPECT_EQ(coefficients(), (QStringList{"1", "3", "2"}));
    EXPECT_EQ(text("bce-chip"), QStringLiteral("Тэнцсэн!"));
    tap("bce-r0-up");
    tap("bce-r1-up", 3);
    tap("bce-p0-up", 2);
    EXPECT_EQ(coefficients(), (QStringList{"2", "6", "4"}));
    EXPECT_EQ(text("bce-chip"), QStringLiteral("Тэнцсэн!"));
}

TEST_F(BalancingScreen, CoefficientsStayWithinZeroToEight)
{
    tap("bce-r0-up", 9);
    EXPECT_EQ(text("bce-r0"), QStringLiteral("8"));
    tap("bce-p0-down", 2);
    EXPECT_EQ(text("bce-p0"), QStringLiteral("0"));
    // At 0 the molecule leaves its box but its term stays in the equation.
    EXPECT_EQ(stagePainter().productCoefs(), std::vector<int>{0});
    EXPECT_TRUE(platform::ui::findByKey(screen, "bce-p0-up"));
    tap("bce-r0-down", 8);
    tap("bce-r1-down");
    EXPECT_EQ(coefficients(), (QStringList{"0", "0", "0"}));
    EXPECT_EQ(text("bce-chip"), QStringLiteral("Тэнцүүлээрэй"));
}

TEST_F(BalancingScreen, AnotherReactionKeepsTheViewAndResetGoesBackToTheStart)
{
    screen->selectView(2);
    tap("bce-r0-up");
    screen->selectReaction(16);
    settle();
    EXPECT_EQ(screen->view(), 2);
    EXPECT_EQ(stagePainter().view(), 2);
    EXPECT_EQ(screen->reactantCoefs(), (std::vector<int>{1, 1}));
    EXPECT_EQ(screen->productCoefs(), (std::vector<int>{1, 1}));
    // Ethane needs 2, 7 → 4, 6, which the arrows reach.
    tap("bce-r0-up");
    tap("bce-r1-up", 6);
    tap("bce-p0-up", 3);
    tap("bce-p1-up", 5);
    EXPECT_EQ(text("bce-chip"), QStringLiteral("Тэнцсэн!"));

    screen->reset();
    settle();
    EXPECT_EQ(screen->reaction(), 0);
    EXPECT_EQ(screen->view(), 0);
    EXPECT_EQ(coefficients(), (QStringList{"1", "1", "1"}));
}
