#include "app/core/widgets/fit_text.h"
#include "app/features/duel/countdown_number.h"
#include "platform/time/fake_time.h"
#include "platform/ui/motion/item_motion.h"
#include "platform/ui/motion/keyed_switcher.h"

#include <QGraphicsScene>
#include <gtest/gtest.h>

using namespace zirvel;

namespace {

FitText* textIn(QGraphicsItem* root, const QString& key)
{
    if (auto* o = root->toGraphicsObject(); o && o->objectName() == key)
        return qobject_cast<FitText*>(o);
    for (QGraphicsItem* child : root->childItems())
        if (auto* found = textIn(child, key))
            return found;
    return nullptr;
}

}  // namespace

TEST(CountdownNumber, ShowsTheNumberOrGoLargeInOrangeRedOverTheReadyLine)
{
    struct Case {
        int n;
        const char* key;
        const char* text;
    };
    for (const Case c : {Case{3, "countdown-3", "3"}, Case{1, "countdown-1", "1"},
                         Case{0, "countdown-0", "Заа!"}, Case{-4, "countdown-0", "Заа!"}}) {
        SCOPED_TRACE(c.n);
        CountdownNumber number(c.n);
        number.adjustSize();
        FitText* value = textIn(&number, QString::fromUtf8(c.key));
        ASSERT_TRUE(value);
        EXPECT_EQ(value->text(), QString::fromUtf8(c.text));
        EXPECT_EQ(value->style().color, 0xFFE05A24u);
        EXPECT_DOUBLE_EQ(value->style().size, 96);
        FitText* ready = textIn(&number, QStringLiteral("countdown-ready"));
        ASSERT_TRUE(ready);
        EXPECT_EQ(ready->text(), QString::fromUtf8("Бэлэн үү?"));
        // The line stands under the number's room, 8 px below it.
        const QRectF valueBox = number.switcher()->mapRectToItem(&number, number.switcher()->rect());
        EXPECT_NEAR(ready->geometry().top() - valueBox.bottom(), 8, 0.5);
    }
    // The duel's look has no ready line and a smaller "Заа!".
    CountdownNumber duel(0, CountdownNumber::duelLook());
    EXPECT_FALSE(textIn(&duel, QStringLiteral("countdown-ready")));
    ASSERT_TRUE(textIn(&duel, QStringLiteral("duel-count-0")));
    EXPECT_DOUBLE_EQ(textIn(&duel, QStringLiteral("duel-count-0"))->style().size, 54);
}

TEST(CountdownNumber, ANewValuePopsInOverAQuarterSecondAndTheSameValueChangesNothing)
{
    platform::time::FakeTime time;
    QGraphicsScene scene;
    auto* number = new CountdownNumber(3);
    scene.addItem(number);
    number->adjustSize();
    const QSizeF size = number->size();
    platform::ui::KeyedSwitcher* switcher = number->switcher();
    QGraphicsItem* three = switcher->current();
    ASSERT_TRUE(three);
    EXPECT_EQ(three->opacity(), 1);  // the first value stands without a switch

    number->setNumber(3);
    EXPECT_EQ(switcher->current(), three);
    EXPECT_FALSE(switcher->isTransitioning());

    number->setNumber(2);
    QGraphicsItem* two = switcher->current();
    EXPECT_NE(two, three);
    EXPECT_TRUE(switcher->isTransitioning());
    EXPECT_EQ(switcher->children().size(), 2u);
    // Half way: half faded in, half way down from 1.6 times its size.
    time.advanceMs(17 + 125);
    EXPECT_NEAR(two->opacity(), 0.5, 0.05);
    EXPECT_NEAR(platform::ui::motionOf(two).scaleX, 1.3, 0.03);
    // A refresh with the same value in the middle does not start the switch again.
    number->setNumber(2);
    EXPECT_NEAR(two->opacity(), 0.5, 0.05);
    time.advanceMs(125);
    EXPECT_FALSE(switcher->isTransitioning());
    EXPECT_EQ(switcher->children(), std::vector<QGraphicsItem*>{two});  // the 3 is gone
    EXPECT_EQ(two->opacity(), 1);
    EXPECT_DOUBLE_EQ(platform::ui::motionOf(two).scaleX, 1);

    // Every value below 1 is the same "Заа!": one switch, not two.
    number->setNumber(0);
    QGraphicsItem* go = switcher->current();
    time.advanceMs(300);
    number->setNumber(-1);
    EXPECT_EQ(switcher->current(), go);
    EXPECT_FALSE(switcher->isTransitioning());
    EXPECT_EQ(number->shownKey(), QStringLiteral("0"));
    // The room is as wide as the widest value: nothing around it moves.
    number->adjustSize();
    EXPECT_EQ(number->size(), size);
}
