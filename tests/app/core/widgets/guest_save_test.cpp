#include "app/core/widgets/guest_save_sheet.h"
#include "overlay_fixture.h"

#include <gtest/gtest.h>

using namespace zirvel;
using kit_test::capture;

TEST(GuestSaveSheet, RegisterLaterAndDismissal)
{
    kit_test::Window window;
    const std::pair<const char*, std::optional<bool>> cases[] = {
        {"guest-save-register", true},
        {"guest-save-later", false},
        {"", std::nullopt},  // a tap above the sheet
    };
    for (const auto& [key, expected] : cases) {
        std::optional<std::optional<bool>> got;
        capture(showGuestSaveSheet(window.page), &got);
        window.settle(400);
        auto* card = window.find("guest-save-card");
        ASSERT_TRUE(card);
        EXPECT_EQ(card->size().width(), 520);
        if (*key)
            window.tap(QString::fromLatin1(key));
        else
            window.click(QPointF(400, 20));
        ASSERT_TRUE(got) << key;
        EXPECT_EQ(*got, expected) << key;
        window.settle(400);
    }
}
