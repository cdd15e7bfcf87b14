#include "app/core/widgets/fit_text.h"
#include "app/features/simulators/sims/functional_group/model/functional_group.h"
#include "app/features/simulators/sims/functional_group/view/functional_group_screen.h"
#include "platform/ui/motion/find_item.h"
#include "support/test_env.h"
#include "support/ui/pointer_scene_fixture.h"

#include <gtest/gtest.h>

using namespace zirvel;
using namespace zirvel::fg;

TEST(FunctionalGroup, PictureGrowsOnlyAboveItsBaseHeight)
{
    const struct {
        double height, scale;
    } rows[] = {{100, 1}, {190, 1}, {380, 2}};
    for (const auto& row : rows) {
        const GroupPicture p = groupPicture(QSizeF(2.1 * row.height, row.height));
        EXPECT_DOUBLE_EQ(p.scale, row.scale) << row.height;
        EXPECT_DOUBLE_EQ(p.groupRadius, 30 * row.scale) << row.height;
        EXPECT_DOUBLE_EQ(p.carbon1.y(), row.height / 2);
        // The discs never overlap along the chain.
        EXPECT_GT(p.carbon2.x() - p.carbon1.x(), 2 * p.carbonRadius) << row.height;
        EXPECT_GT(p.group.x() - p.carbon2.x(), p.carbonRadius + p.groupRadius) << row.height;
    }
}

class FunctionalGroupScreen : public test_support::ui::PointerSceneTest {
protected:
    QString text(const char* key) const
    {
        auto* t = dynamic_cast<FitText*>(platform::ui::findByKey(screen, key));
        return t ? t->shownText() : QString();
    }
    void tap(const char* key)
    {
        QGraphicsItem* chip = platform::ui::findByKey(screen, key);
        ASSERT_TRUE(chip) << key;
        click(chip->mapToScene(chip->boundingRect().center()));
        QCoreApplication::processEvents();
    }

    test_support::TestEnv env;
    FunctionalGroupSimulator* screen = nullptr;
};

TEST_F(FunctionalGroupScreen, OpensOnAlcoholAndTheChipsChooseTheGroup)
{
    screen = new FunctionalGroupSimulator;
    scene.addItem(screen);
    screen->resize(800, 500);
    QCoreApplication::processEvents();
    EXPECT_EQ(text("fg-heading"), QStringLiteral("Спирт   ( −OH )"));
    EXPECT_EQ(text("fg-example"), QStringLiteral("🧪 Жишээ: Этанол C₂H₅OH"));
    tap("fg-group-0");
    EXPECT_EQ(screen->selected(), 0);
    tap("fg-group-3");
    EXPECT_EQ(screen->selected(), 3);
    EXPECT_EQ(text("fg-heading"), QStringLiteral("Галоген нэгдэл   ( −Cl )"));
    EXPECT_EQ(text("fg-example"), QStringLiteral("🧪 Жишээ: Хлорметан CH₃Cl"));
}

TEST_F(FunctionalGroupScreen, ChipsWrapInANarrowWindow)
{
    screen = new FunctionalGroupSimulator;
    scene.addItem(screen);
    screen->resize(260, 500);
    QCoreApplication::processEvents();
    const QRectF first = platform::ui::findByKey(screen, "fg-group-0")->sceneBoundingRect();
    const QRectF last = platform::ui::findByKey(screen, "fg-group-3")->sceneBoundingRect();
    EXPECT_GT(last.center().y(), first.center().y() + 20);
    EXPECT_LE(last.right(), 260);
}
