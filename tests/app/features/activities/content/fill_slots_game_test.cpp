#include "app/core/json/json_text.h"
#include "app/features/activities/content/bio_activity_kit_frame.h"
#include "app/features/activities/content/fill_slots_game.h"

#include "platform/time/fake_time.h"
#include "support/test_env.h"

#include <QGraphicsScene>
#include <gtest/gtest.h>

namespace zirvel::biokit {
namespace {

struct Fixture {
    test_support::TestEnv env;
    platform::time::FakeTime time;
    QGraphicsScene scene;
    int done = 0;
    FillSlotsGame* game = nullptr;

    explicit Fixture(const char* json, QSizeF size = {1100, 700})
    {
        auto def = FillSlotsDef::tryParse(*jsonf::parseObject(QString::fromUtf8(json)));
        game = new FillSlotsGame("Гарчиг", "", "Баяр хүргэе! ✨", std::move(*def), false,
                                 {false, false, [this] { ++done; }});
        scene.addItem(game);
        game->setGeometry(QRectF(QPointF(), size));
        QCoreApplication::processEvents();
    }
    QGraphicsItem* find(const QString& name) const
    {
        for (auto* item : scene.items()) {
            if (auto* w = item->isWidget() ? static_cast<QGraphicsWidget*>(item) : nullptr;
                w && w->objectName() == name)
                return item;
        }
        return nullptr;
    }
    int bankIndex(const QString& label) const { return int(game->def().bank.indexOf(label)); }
};

TEST(FillSlotsGameTest, KeypadOpensForNumbersWithoutABank)
{
    Fixture f(R"({"layout":"equation","rows":[["2 + 2 =",{"num":4}," и ",{"num":5}]]})");
    ASSERT_EQ(f.game->activeSlot(), 0);
    EXPECT_FALSE(f.find("fill-keypad-close"));
    f.game->tapSlot(0);  // the active slot stays active: there are no chips to go back to
    EXPECT_EQ(f.game->activeSlot(), 0);
    f.game->tapSlot(1);
    EXPECT_EQ(f.game->activeSlot(), 1);
    f.game->key("5");
    EXPECT_EQ(f.game->values()[1], u"5");
}

TEST(FillSlotsGameTest, NumericSlotsSwapTheTrayForTheKeypad)
{
    Fixture f(R"({"rows":[["Ус ",{"answer":"шингэн"}," ",{"num":100,"unit":"°C"}]],
                  "distractors":["хий"]})");
    EXPECT_FALSE(f.game->keypadOpen());
    f.game->tapChip(f.bankIndex("хий"));
    f.game->tapSlot(1);
    EXPECT_EQ(f.game->activeSlot(), 1);
    EXPECT_FALSE(f.game->picked());  // opening the keypad drops the pick
    QCoreApplication::processEvents();
    EXPECT_TRUE(f.find("fill-keypad-close"));
    f.game->tapSlot(1);  // with chips to return to, the active slot closes the keypad
    EXPECT_FALSE(f.game->keypadOpen());
    f.game->tapSlot(1);
    f.game->tapSlot(0);  // a text slot brings the chips back as well
    EXPECT_FALSE(f.game->keypadOpen());
}

TEST(FillSlotsGameTest, ChipsMoveUnlessReused)
{
    const char* json = R"({%1"rows":[[{"answer":"a"},{"answer":"b"}]],"distractors":["c"]})";
    {
        Fixture f(QString::fromUtf8(json).arg("").toUtf8().constData());
        const int a = f.bankIndex("a");
        f.game->placeChip(a, 0);
        f.game->placeChip(a, 1);
        EXPECT_FALSE(f.game->chipIn(0));
        EXPECT_EQ(f.game->chipIn(1), a);
        f.game->tapSlot(1);  // no pick: the chip goes back
        EXPECT_FALSE(f.game->chipIn(1));
    }
    {
        Fixture f(QString::fromUtf8(json).arg(R"("reuse":true,)").toUtf8().constData());
        const int a = f.bankIndex("a");
        f.game->placeChip(a, 0);
        f.game->placeChip(a, 1);
        EXPECT_EQ(f.game->chipIn(0), a);
        EXPECT_EQ(f.game->chipIn(1), a);
    }
}

TEST(FillSlotsGameTest, DoneMarksWrongAndEmptySlotsUntilAnEdit)
{
    Fixture f(R"({"rows":[[{"answer":"a"},{"answer":"b"},{"answer":"c"}]]})");
    f.game->placeChip(f.bankIndex("a"), 0);
    f.game->placeChip(f.bankIndex("c"), 1);
    f.game->pressDone();
    EXPECT_EQ(f.game->wrongSlots(), (QSet<int>{1, 2}));
    EXPECT_EQ(f.game->flow().feedback(), FeedbackState::wrong);
    f.time.advanceMs(BioDoneFlow::kWrongMs);
    EXPECT_TRUE(f.game->wrongSlots().isEmpty());
    EXPECT_EQ(f.game->chipIn(1), f.bankIndex("c"));  // a wrong check removes nothing

    f.game->pressDone();
    EXPECT_FALSE(f.game->wrongSlots().isEmpty());
    f.game->placeChip(f.bankIndex("b"), 1);  // any edit clears the marks at once
    EXPECT_TRUE(f.game->wrongSlots().isEmpty());
    EXPECT_EQ(f.game->flow().feedback(), FeedbackState::none);

    f.game->placeChip(f.bankIndex("c"), 2);
    f.game->pressDone();
    f.game->pressDone();  // ignored while the result shows
    EXPECT_TRUE(f.game->flow().solved());
    f.time.advanceMs(BioDoneFlow::kFinishMs);
    EXPECT_EQ(f.done, 1);
}

}  // namespace
}  // namespace zirvel::biokit
