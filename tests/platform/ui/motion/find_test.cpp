#include "key_enums.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/scroll_view.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/motion/find_item.h"
#include "scene_fixture.h"

using namespace platform::ui;
using namespace std::chrono_literals;
using key_enums::ClStage;
using key_enums::SmType;
using motion_test::SceneTest;

TEST(EnumKeys, MemberNamesAndTheirEnumForm)
{
    EXPECT_EQ(enumName(ClStage::g1), "g1");
    EXPECT_EQ(enumText(ClStage::g1), "ClStage.g1");
    EXPECT_EQ("sm-type-" + enumName(SmType::gliding), "sm-type-gliding");
    EXPECT_EQ(enumName(SmType::newImpulse), "newImpulse");
    EXPECT_EQ(enumName(SmType(3)), ""); // no such member

    EXPECT_EQ(enumFromName<ClStage>("g3"), ClStage::g3);
    EXPECT_EQ(enumFromName<ClStage>("ClStage.g2"), ClStage::g2);
    EXPECT_EQ(enumFromName<SmType>("newImpulse"), SmType::newImpulse);
    EXPECT_EQ(enumFromName<ClStage>("SmType.g2"), std::nullopt);
    EXPECT_EQ(enumFromName<ClStage>("g4"), std::nullopt);
}

namespace {

// A list of 30 rows 50 high in a 200-high vertical scroll view, each row keyed "row-<i>"; row 20
// holds a sideways strip of 10 chips 80 wide in a 200-wide view, keyed "chip-<j>".
class RevealTest : public SceneTest {
protected:
    RevealTest()
    {
        auto* column = new Column;
        column->setCrossAlign(CrossAlign::Stretch);
        for (int i = 0; i < 30; ++i) {
            QGraphicsWidget* row = nullptr;
            if (i == 20) {
                auto* chips = new ScrollView(Qt::Horizontal);
                auto* strip = new Row;
                for (int j = 0; j < 10; ++j) {
                    auto* chip = new SizedBox({80, 50});
                    chip->setObjectName(QString("chip-%1").arg(j));
                    strip->add(chip);
                }
                chips->setContent(strip);
                chips->setPreferredSize(200, 50);
                row = chips;
                strips = chips;
            } else {
                row = new SizedBox({200, 50});
            }
            row->setObjectName(QString("row-%1").arg(i));
            column->add(row);
        }
        list->setContent(column);
        scene.addItem(list);
        list->setGeometry(0, 0, 200, 200);
    }

    ScrollView* list = new ScrollView;
    ScrollView* strips = nullptr;
};

} // namespace

TEST_F(RevealTest, FoundItemsAreScrolledIntoView)
{
    // Nearest edge when no alignment is asked for; no move when already shown.
    bringIntoView(findByKey(list, "row-6"));
    EXPECT_EQ(list->offset(), 150); // its bottom at the viewport's bottom
    bringIntoView(findByKey(list, "row-5"));
    EXPECT_EQ(list->offset(), 150);
    bringIntoView(findByKey(list, "row-1"));
    EXPECT_EQ(list->offset(), 50);

    // Aligned: 0 at the top, 0.5 in the middle; clamped at the ends.
    bringIntoView(findByKey(list, "row-10"), {.alignment = 0.5});
    EXPECT_EQ(list->offset(), 425);
    bringIntoView(findByKey(list, "row-29"), {.alignment = 0});
    EXPECT_EQ(list->offset(), list->maxOffset());

    // Nested scrollers both move: the strip sideways, the list down to its row.
    EXPECT_TRUE(bringKeyIntoView(list, "chip-7", {.alignment = 0}));
    EXPECT_EQ(strips->offset(), 560);
    EXPECT_EQ(list->offset(), 1000);

    // Animated.
    bringIntoView(findByKey(list, "row-0"), {.alignment = 0, .duration = 200ms});
    EXPECT_EQ(list->offset(), 1000);
    time.advanceMs(17 + 200);
    EXPECT_EQ(list->offset(), 0);
}

TEST_F(RevealTest, AKeyNotBuiltYetIsTriedAgainAfterTheNextFrames)
{
    EXPECT_FALSE(bringKeyIntoView(list, "late", {.alignment = 0}));
    time.advanceMs(17);
    auto* late = findByKey(list, "row-25");
    late->toGraphicsObject()->setObjectName("late");
    time.advanceMs(17);
    EXPECT_EQ(list->offset(), 1250);

    EXPECT_FALSE(bringKeyIntoView(list, "never", {}, 2));
    time.advanceMs(200); // gives up quietly
    delete list;
    EXPECT_FALSE(bringKeyIntoView(nullptr, "row-1"));
}
