#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "app/features/simulators/sims/bond_assembler/view/bond_assembler_screen.h"
#include "platform/ui/input/gesture_area.h"
#include "platform/ui/motion/find_item.h"
#include "support/test_env.h"
#include "support/ui/pointer_scene_fixture.h"

#include <QLineF>
#include <gtest/gtest.h>

using namespace zirvel;
using namespace zirvel::ba;

class BondAssemblerScreen : public test_support::ui::PointerSceneTest {
protected:
    void open(const char* slug)
    {
        Simulator record;
        record.title = QStringLiteral("Холбоо угсрах");
        record.slug = QString::fromLatin1(slug);
        screen = new BondAssemblerSimulator(record);
        scene.addItem(screen);
        screen->resize(900, 600);
        view.resize(940, 640);
        view.setSceneRect(0, 0, 900, 600);
        QCoreApplication::processEvents();
    }
    QString caption() const
    {
        auto* t = dynamic_cast<FitText*>(platform::ui::findByKey(screen, "ba-caption"));
        return t ? t->shownText() : QString();
    }
    QPointF canvasPoint(QPointF local) const
    {
        return platform::ui::findByKey(screen, "ba-canvas")->mapToScene(local);
    }
    QSizeF canvasSize() const
    {
        return platform::ui::findByKey(screen, "ba-canvas")->boundingRect().size();
    }

    test_support::TestEnv env;
    BondAssemblerSimulator* screen = nullptr;
};

TEST_F(BondAssemblerScreen, ADragOntoTheAnchorBondsAndTheCaptionSaysWhatFormed)
{
    open("bond-assembler");
    EXPECT_EQ(caption(), QStringLiteral("H атомыг чирж H дээр ойртуул! Ижил атомууд хос "
                                        "электроноо ТЭГШ хуваалцана."));
    const QSizeF size = canvasSize();
    const QPointF target = screen->state().targetFor(0, size);
    drag(canvasPoint(screen->state().satCenterPx(0, size)),
         canvasPoint({target.x() * size.width(), target.y() * size.height()}));
    QCoreApplication::processEvents();
    ASSERT_TRUE(screen->state().snapIndex());
    screen->tick(screen->state().time() + 0.8);
    EXPECT_TRUE(screen->state().done());
    EXPECT_EQ(caption(), QStringLiteral("H–H: 1 хос (2 электрон) яг голдоо — туйлгүй дан холбоо!"));
    // The pill turns green over a quarter of a second, and back on a reset.
    const auto fill = [&] {
        auto* pill = dynamic_cast<DecoratedBox*>(platform::ui::findByKey(screen, "ba-caption-pill"));
        return pill ? pill->boxStyle().fill : QColor();
    };
    EXPECT_NE(fill(), QColor(0x1A, 0x93, 0x6F));
    time.advanceMs(300);
    EXPECT_EQ(fill(), QColor(0x1A, 0x93, 0x6F));
    screen->resetScene();
    time.advanceMs(300);
    EXPECT_EQ(fill().alphaF(), QColor(255, 255, 255, 140).alphaF());
}

TEST_F(BondAssemblerScreen, TheMetallicSectionHasNoPresetsAndTapsFreeCopper)
{
    open("metallic-bond");
    EXPECT_FALSE(platform::ui::findByKey(screen, "ba-preset-0"));
    const QSizeF size = canvasSize();
    for (int i = 0; i < kCopperAtoms; ++i) {
        click(canvasPoint(BondScene::copperHome(i, size)));
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(screen->state().freed().size(), kCopperAtoms);
    EXPECT_EQ(caption(), QStringLiteral("Электрон далай үүслээ! Чөлөөт электронууд бүх Cu⁺ ионыг "
                                        "барьж холбоно."));
}

// A drag the system cancels (a window switch, a lost grab) drops the atom where it stands, as a
// release there would: free far from its place, snapping when it is near.
TEST_F(BondAssemblerScreen, ACancelledDragDropsTheAtomWhereItStands)
{
    open("bond-assembler");
    auto* area = dynamic_cast<platform::ui::GestureArea*>(platform::ui::findByKey(screen, "ba-area"));
    ASSERT_TRUE(area);
    const QSizeF size = canvasSize();
    const QPointF start = screen->state().satCenterPx(0, size);
    const QPointF away = start + QPointF(60, 80);
    drag(canvasPoint(start), canvasPoint(away), false);
    ASSERT_EQ(screen->state().dragIndex(), 0);
    area->cancel();
    EXPECT_FALSE(screen->state().dragIndex());
    EXPECT_FALSE(screen->state().snapIndex());
    EXPECT_LT(QLineF(screen->state().satCenterPx(0, size), away).length(), 1);
    release(canvasPoint(away));

    // Picked again from there and cancelled next to its place, it snaps and bonds.
    const QPointF target = screen->state().targetFor(0, size);
    const QPointF near(target.x() * size.width() - 20, target.y() * size.height());
    drag(canvasPoint(screen->state().satCenterPx(0, size)), canvasPoint(near), false);
    ASSERT_EQ(screen->state().dragIndex(), 0);
    area->cancel();
    EXPECT_EQ(screen->state().snapIndex(), 0);
    release(canvasPoint(near));
    screen->tick(screen->state().time() + 0.8);
    EXPECT_TRUE(screen->state().bonded(0));
}
