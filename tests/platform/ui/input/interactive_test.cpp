#include "platform/ui/input/gesture_area.h"
#include "platform/ui/input/interactive.h"
#include "platform/ui/input/pointer_area.h"
#include "platform/ui/input/slider.h"
#include "platform/ui/motion/drag_drop.h"

#include <QGraphicsWidget>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using namespace platform::ui;

TEST(Interactive, ItemsThatTakePointerInputCarryTheMark)
{
    const std::pair<const char*, std::function<QGraphicsItem*()>> makers[] = {
        {"gesture area", [] { return new GestureArea; }},
        {"pointer area", [] { return new PointerArea; }},
        {"slider", [] { return new Slider; }},
        {"range slider", [] { return new RangeSlider; }},
        {"drag source", [] { return new DragSource; }},
    };
    for (const auto& [name, make] : makers) {
        std::unique_ptr<QGraphicsItem> item(make());
        EXPECT_TRUE(isMarkedInteractive(item.get())) << name;
    }
    QGraphicsWidget plain;
    EXPECT_FALSE(isMarkedInteractive(&plain));
}

TEST(Interactive, InsideLooksAtAncestors)
{
    QGraphicsWidget root;
    auto* middle = new QGraphicsWidget(&root);
    auto* leaf = new QGraphicsWidget(middle);
    EXPECT_FALSE(isInsideInteractive(leaf));
    markInteractive(middle);
    EXPECT_TRUE(isInsideInteractive(leaf));
    EXPECT_FALSE(isMarkedInteractive(leaf));
    markInteractive(middle, false);
    EXPECT_FALSE(isInsideInteractive(leaf));
    EXPECT_FALSE(isInsideInteractive(nullptr));
}
