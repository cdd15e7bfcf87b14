#include "app/core/services/click_sound.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/sticker_button.h"
#include "app/core/winter/winter_theme.h"
#include "platform/time/fake_time.h"
#include "platform/ui/input/focus_order.h"
#include "platform/ui/layout/linear_box.h"
#include "support/test_env.h"

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QTest>
#include <gtest/gtest.h>

using namespace zirvel;

namespace {
class StickerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        service(clickSoundProvider).init();
        view.setScene(&scene);
        view.setFixedSize(400, 300);
        view.setSceneRect(0, 0, 400, 300);
        view.show();
    }
    QPoint at(QGraphicsItem* item, QPointF local)
    {
        return view.mapFromScene(item->mapToScene(local));
    }
    test_support::TestEnv env;
    platform::time::FakeTime time;
    QGraphicsScene scene;
    QGraphicsView view;
};
}  // namespace

TEST_F(StickerTest, PressSinksAndTapPlaysTheClickBeforeTheAction)
{
    int taps = 0;
    std::vector<size_t> soundsAtAction;
    auto* button = new StickerButton(new FitText("Go"), [&] {
        ++taps;
        soundsAtAction.push_back(service(clickSoundProvider).log().size());
    });
    button->setDepth(6);
    scene.addItem(button);
    button->adjustSize();
    button->setPos(50, 50);
    const QPointF centre = button->rect().center();
    QTest::mousePress(view.viewport(), Qt::LeftButton, {}, at(button, centre));
    time->advanceMs(200);
    EXPECT_TRUE(button->isPressed());
    EXPECT_DOUBLE_EQ(button->sink(), 4);
    EXPECT_DOUBLE_EQ(button->shadow(), 2);
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, at(button, centre));
    time->advanceMs(200);
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(soundsAtAction, std::vector<size_t>{1});  // the click sounded first
    EXPECT_DOUBLE_EQ(button->sink(), 0);

    button->setDepth(0);  // a flat button rises by 2 and shows a 2-pixel shadow only while pressed
    QTest::mousePress(view.viewport(), Qt::LeftButton, {}, at(button, centre));
    time->advanceMs(200);
    EXPECT_DOUBLE_EQ(button->sink(), -2);
    EXPECT_DOUBLE_EQ(button->shadow(), 2);
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, at(button, centre));
}

// The kit's pressable surfaces join the keyboard's order by themselves: a button and a card are
// stops that Enter presses (with the click, as a tap), a button without an action is none.
TEST_F(StickerTest, ButtonsAndCardsAreKeyboardStopsThatEnterPresses)
{
    int go = 0, card = 0;
    auto* page = new platform::ui::Column;
    page->setSpacing(10);
    auto* first = page->add(new StickerButton(new FitText("Go"), [&] { ++go; }));
    first->setObjectName("go");
    page->add(new StickerButton(new FitText("Idle")))->setObjectName("idle");
    page->add(new PaperCard(new FitText("Card"), [&] { ++card; }))->setObjectName("card");
    scene.addItem(page);
    page->setGeometry(20, 20, 200, 260);
    QCoreApplication::sendPostedEvents();

    QStringList names;
    for (const platform::ui::FocusStop& stop : platform::ui::focusOrder(page))
        names << stop.item->objectName();
    EXPECT_EQ(names, QStringList({"go", "card"}));

    platform::ui::KeyboardFocus keys(&view, [page]() -> QGraphicsItem* { return page; });
    QTest::keyClick(&view, Qt::Key_Tab);
    QTest::keyClick(&view, Qt::Key_Return);
    EXPECT_EQ(go, 1);
    EXPECT_EQ(service(clickSoundProvider).log().size(), 1u) << "the click sounds as for a tap";
    QTest::keyClick(&view, Qt::Key_Tab);
    QTest::keyClick(&view, Qt::Key_Space);
    EXPECT_EQ(card, 1);
    EXPECT_EQ(go, 1);
}

TEST_F(StickerTest, DragLeavingTheButtonCancels)
{
    int taps = 0;
    auto* button = new StickerButton(new FitText("Go"), [&] { ++taps; });
    scene.addItem(button);
    button->adjustSize();
    button->setPos(50, 50);
    const QPointF centre = button->rect().center();
    QTest::mousePress(view.viewport(), Qt::LeftButton, {}, at(button, centre));
    QTest::mouseMove(view.viewport(), at(button, centre + QPointF(0, 300 - centre.y() - 60)));
    QTest::mouseMove(view.viewport(), at(button, QPointF(button->rect().width() + 40, centre.y())));
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, at(button, QPointF(button->rect().width() + 40, centre.y())));
    time->advanceMs(200);
    EXPECT_EQ(taps, 0);
    EXPECT_TRUE(service(clickSoundProvider).log().empty());
    EXPECT_FALSE(button->isPressed());

    auto* inert = new StickerButton(new FitText("No"));
    scene.addItem(inert);
    inert->adjustSize();
    inert->setPos(50, 200);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, at(inert, inert->rect().center()));
    EXPECT_FALSE(inert->isPressed());
    EXPECT_TRUE(service(clickSoundProvider).log().empty());
}

TEST_F(StickerTest, SeedsIconButtonsAndCards)
{
    StickerButton a, b;
    EXPECT_EQ(b.snowSeed(), a.snowSeed() + 1);
    PaperCard card;
    EXPECT_EQ(card.snowSeed(), b.snowSeed() + 1);

    auto* icon = makeStickerIconButton(QStringLiteral("←"), [] {}, AppColors::white, AppColors::ink, 54);
    auto* glyph = icon->child()->findChild<FitText*>();
    if (!glyph)
        for (QGraphicsItem* c : icon->child()->childItems())
            if (auto* f = qobject_cast<FitText*>(c->toGraphicsObject()))
                glyph = f;
    ASSERT_NE(glyph, nullptr);
    EXPECT_DOUBLE_EQ(glyph->style().size, 54 * 0.45);
    EXPECT_EQ(icon->depth(), 5);
    EXPECT_TRUE(NoSnowCap::inside(icon->child()));
    delete icon;

    card.setTilt(-1);
    EXPECT_DOUBLE_EQ(card.rotation(), -1);  // one degree counter-clockwise
}

TEST(ClickSound, PoolUsedInTurnAndSilentBeforeInit)
{
    const test_support::TestEnv env;
    auto& sound = service(clickSoundProvider);
    sound.play();
    EXPECT_TRUE(sound.log().empty());
    sound.init();
    for (int i = 0; i < 6; ++i)
        sound.play();
    EXPECT_EQ(sound.log(), (std::vector<int>{0, 1, 2, 3, 4, 0}));
}

TEST(ClickSound, SynthesisedClickIsAShortWav)
{
    const QByteArray wav = ClickSound::synthesiseClick();
    EXPECT_TRUE(wav.startsWith("RIFF"));
    EXPECT_EQ(wav.mid(8, 8), QByteArray("WAVEfmt "));
    EXPECT_EQ(wav.size(), 44 + 44100 * 25 / 1000 * 2);
}
