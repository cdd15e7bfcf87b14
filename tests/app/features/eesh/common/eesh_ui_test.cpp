#include "../../../core/widgets/overlay_fixture.h"

#include "app/core/widgets/sticker_button.h"
#include "app/features/eesh/common/eesh_look.h"
#include "app/features/eesh/common/eesh_ui.h"
#include "platform/http/http_error.h"
#include "platform/ui/layout/layout_box.h"

#include <QUrl>
#include <gtest/gtest.h>

using namespace zirvel;
using namespace zirvel::eesh_look;
using kit_test::capture;

namespace {

void showOnPage(kit_test::Window& window, QGraphicsWidget* item, QRectF r)
{
    item->setParentItem(window.page);
    item->setGeometry(r);
    window.settle();
}

TEST(EeshUi, PillsWithoutActionAreCreamFlatAndIgnoreTaps)
{
    kit_test::Window window;
    int taps = 0;
    auto* live = eeshPill({.label = "Эхлэх", .onTap = [&] { ++taps; }, .primary = true, .key = "live"});
    auto* dead = eeshPill({.label = "Эхлэх", .primary = true, .key = "dead"});
    showOnPage(window, live, QRectF(10, 10, 160, 48));
    showOnPage(window, dead, QRectF(10, 80, 160, 48));
    EXPECT_EQ(dead->depth(), 0);
    EXPECT_EQ(dead->foreground(), kDisabled);
    EXPECT_FALSE(dead->isEnabled());
    EXPECT_EQ(live->depth(), 4);
    window.tap("dead");
    window.tap("live");
    EXPECT_EQ(taps, 1);

    // Without a label the pill is a square of its height.
    auto* square = eeshPill({.icon = EeshIcon::close, .onTap = [] {}, .height = 44, .key = "sq"});
    square->setParentItem(window.page);
    const QSizeF size = platform::ui::LayoutBox::measure(square);
    EXPECT_EQ(size, QSizeF(44, 44));
}

TEST(EeshUi, SegmentedIgnoresTheSelectedAndDisabledSegments)
{
    kit_test::Window window;
    QList<int> changes;
    auto* seg = new EeshSegmented({.labels = {"Бүгд", "Зөв", "Буруу"},
                                   .semanticLabels = {"Бүгд", "Зөв", "Буруу"},
                                   .keys = {"s0", "s1", "s2"},
                                   .enabled = QList<bool>{true, true, false},
                                   .selected = 0,
                                   .onChanged = [&](int i) { changes << i; }});
    showOnPage(window, seg, QRectF(10, 10, 300, 40));
    window.tap("s0");
    window.tap("s2");
    window.tap("s1");
    EXPECT_EQ(changes, QList<int>{1});
}

TEST(EeshUi, ErrorMessagesAndTheRetryPill)
{
    kit_test::Window window;
    int retries = 0;
    const QUrl url("https://api.example/api/eesh");
    auto* offline = eeshErrorMessage(
        std::make_exception_ptr(platform::http::HttpError(platform::http::HttpErrorKind::connectTimeout, "GET", url)),
        [&] { ++retries; });
    showOnPage(window, offline, QRectF(0, 0, 400, 300));
    window.tap("eesh-retry");
    EXPECT_EQ(retries, 1);
    delete offline;
    auto* plain = eeshMessage("Алга", EeshIcon::info);
    showOnPage(window, plain, QRectF(0, 0, 400, 300));
    EXPECT_FALSE(window.find("eesh-retry"));
}

TEST(EeshUi, ConfirmIsTrueOnlyFromTheConfirmPill)
{
    kit_test::Window window;
    struct Case {
        const char* how;
        bool result;
    };
    for (const Case& c : {Case{"outside", false}, Case{"eesh-confirm-cancel", false},
                          Case{"eesh-confirm-ok", true}, Case{"escape", false}}) {
        SCOPED_TRACE(c.how);
        std::optional<bool> got;
        capture(eeshConfirm(window.page, "Шалгалт дуусгах уу?", "Хариултууд илгээгдэнэ.",
                            "Дуусгах", QString("Үргэлжлүүлэх")),
                &got);
        window.settle();
        ASSERT_TRUE(window.find("eesh-confirm"));
        const std::string how = c.how;
        if (how == "outside")
            window.click(QPointF(4, 4));
        else if (how == "escape")
            QTest::keyClick(window.engine.view(), Qt::Key_Escape);
        else
            window.tap(QString::fromStdString(how));
        window.settle();
        ASSERT_TRUE(got);
        EXPECT_EQ(*got, c.result);
        window.settle(500);
    }
}

TEST(EeshUi, BarsFillByBand)
{
    EeshBar bar(49);
    EXPECT_EQ(bar.fillColor(), kRed);
    bar.setPercent(50);
    EXPECT_EQ(bar.fillColor(), kYellow);
    bar.setPercent(74);
    EXPECT_EQ(bar.fillColor(), kYellow);
    bar.setPercent(75);
    EXPECT_EQ(bar.fillColor(), kGreen);
    EXPECT_EQ(EeshBar(10, 12, 0xFF123456).fillColor(), 0xFF123456u);
}

}  // namespace
