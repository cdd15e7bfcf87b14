#include "../../../core/widgets/overlay_fixture.h"

#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/sticker_button.h"
#include "app/features/eesh/common/eesh_look.h"
#include "app/features/eesh/common/eesh_ui.h"
#include "platform/http/http_error.h"
#include "platform/router/router.h"
#include "platform/ui/a11y/semantics.h"
#include "platform/ui/layout/layout_box.h"
#include "platform/ui/layout/scroll_view.h"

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
    const auto first = platform::ui::semanticsOf(window.find("s0"));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->label, "Бүгд");
    EXPECT_EQ(first->selected, true);
}

TEST(EeshUi, SegmentLabelsShrinkByTheirShareDownToEightPixels)
{
    struct Case {
        double width;
        bool shrunk;
        bool atMinimum;
    };
    for (const Case& c : {Case{400, false, false}, Case{150, true, false}, Case{40, true, true}}) {
        SCOPED_TRACE(c.width);
        kit_test::Window window;
        auto* seg = new EeshSegmented({.labels = {"Бүгд", "Зөв хариултууд", "Буруу"},
                                       .keys = {"s0", "s1", "s2"},
                                       .onChanged = [](int) {},
                                       .fontSize = 14,
                                       .segmentInset = 6});
        showOnPage(window, seg, QRectF(10, 10, c.width, 40));
        std::vector<FitText*> labels;
        for (const char* k : {"s0", "s1", "s2"}) {
            const auto kids = window.find(k)->childItems();
            ASSERT_EQ(kids.size(), 1);
            labels.push_back(dynamic_cast<FitText*>(kids.front()));
            ASSERT_TRUE(labels.back());
        }
        for (FitText* label : labels) {
            EXPECT_GE(label->fittedSize(), 8);
            EXPECT_EQ(label->fittedSize() < 14, c.shrunk);
            if (c.atMinimum)
                EXPECT_DOUBLE_EQ(label->fittedSize(), 8);
        }
        // Without room, the long label gets the larger share: 14 characters against 4 and 5.
        if (c.shrunk) {
            const double w0 = window.find("s0")->size().width();
            const double w1 = window.find("s1")->size().width();
            EXPECT_NEAR(w1 / w0, 14.0 / 4.0, 0.01);
        }
        // The segment, not its text, is what a screen reader and the finger meet.
        const auto node = platform::ui::semanticsOf(window.find("s1"));
        ASSERT_TRUE(node);
        EXPECT_EQ(node->label, "Зөв хариултууд");
        EXPECT_TRUE(node->excludeDescendants);
    }
}

TEST(EeshUi, MessagesAndTheConfirmDialogScrollWhenTooTall)
{
    // A message in a low space scrolls to its retry pill; in a high one it sits centred.
    {
        kit_test::Window window;
        int retries = 0;
        auto* low = eeshMessage("Алга", EeshIcon::info, [&] { ++retries; });
        showOnPage(window, low, QRectF(0, 0, 400, 60));
        auto* scroll = dynamic_cast<platform::ui::ScrollView*>(window.find("eesh-message"));
        ASSERT_TRUE(scroll);
        EXPECT_GT(scroll->maxOffset(), 40);
        scroll->setOffset(scroll->maxOffset());
        window.settle();
        window.tap("eesh-retry");
        EXPECT_EQ(retries, 1);
        delete low;
        auto* high = eeshMessage("Алга", EeshIcon::info, [] {});
        showOnPage(window, high, QRectF(0, 0, 400, 400));
        scroll = dynamic_cast<platform::ui::ScrollView*>(window.find("eesh-message"));
        ASSERT_TRUE(scroll);
        EXPECT_DOUBLE_EQ(scroll->maxOffset(), 0);
        // As much room above the icon as below the pill.
        auto* pill = window.find("eesh-retry");
        const QRectF icon = window.find("eesh-message-column")->childItems().front()->sceneBoundingRect();
        const QRectF frame = scroll->mapRectToScene(scroll->rect());
        EXPECT_GT(icon.top() - frame.top(), 100);
        EXPECT_NEAR(icon.top() - frame.top(), frame.bottom() - pill->mapRectToScene(pill->rect()).bottom(), 2);
    }
    // A dialog with a long body on a low window keeps its frame inside the window and
    // scrolls its content to the pills, which still answer.
    {
        kit_test::Window window(QSize(360, 260));
        QString body;
        for (int i = 0; i < 30; ++i)
            body += "Хариултууд илгээгдэнэ. ";
        std::optional<bool> got;
        capture(eeshConfirm(window.page, "Шалгалт дуусгах уу?", body, "Дуусгах"), &got);
        window.settle();
        auto* card = window.find("eesh-confirm");
        ASSERT_TRUE(card);
        const QRectF frame = card->mapRectToScene(card->rect());
        EXPECT_GE(frame.top(), 16 - 0.5);
        EXPECT_LE(frame.bottom(), 260 - 16 + 0.5);
        auto* scroll = dynamic_cast<platform::ui::ScrollView*>(window.find("eesh-confirm-scroll"));
        ASSERT_TRUE(scroll);
        EXPECT_GT(scroll->maxOffset(), 100);
        scroll->setOffset(scroll->maxOffset());
        window.settle();
        auto* ok = window.find("eesh-confirm-ok");
        EXPECT_LE(ok->mapRectToScene(ok->rect()).bottom(), frame.bottom());
        window.tap("eesh-confirm-ok");
        window.settle();
        ASSERT_TRUE(got);
        EXPECT_TRUE(*got);
        window.settle(500);
    }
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

TEST(EeshUi, RowCardsDropTheIconBelow190AndChipsKeepTheirHeight)
{
    kit_test::Window window;
    int taps = 0;
    auto* wide = new EeshRowCard(EeshIcon::trophy, kGreen, kWhite, "Сорил", "7 хоног", [&] { ++taps; });
    auto* narrow = new EeshRowCard(EeshIcon::trophy, kGreen, kWhite, "Сорил", "7 хоног", {});
    showOnPage(window, wide, QRectF(10, 10, 260, 64));
    showOnPage(window, narrow, QRectF(10, 90, 200, 64));
    EXPECT_TRUE(wide->iconShown());
    EXPECT_FALSE(narrow->iconShown());
    window.click(wide->mapToScene(wide->rect().center()));
    window.settle();
    EXPECT_EQ(taps, 1);

    auto* chip = eeshChip("Холбоо", kYellow, EeshIcon::info);
    chip->setParentItem(window.page);
    EXPECT_GE(platform::ui::LayoutBox::measure(chip).height(), 34);
    auto* forecast = eeshForecastPill("Таамаг", true);
    forecast->setParentItem(window.page);
    EXPECT_DOUBLE_EQ(platform::ui::LayoutBox::measure(forecast).height(), 24);
}

TEST(EeshUi, BackPopsOrGoesToTheFallback)
{
    using namespace platform::router;
    auto route = [](const QString& pattern) {
        RouteDef def;
        def.pattern = pattern;
        def.builder = [](const RouteMatch&) { return new QGraphicsWidget; };
        return def;
    };
    RouterConfig config;
    config.routes = {route("/"), route("/eesh"), route("/eesh/result/:id")};
    config.initialLocation = "/eesh/result/7";
    Router router(config);
    router.start();
    // Opened directly: nothing to pop, so the fallback.
    eeshGoBack({}, "/eesh", &router);
    ASSERT_EQ(router.pages().size(), 1u);
    EXPECT_EQ(router.pages().front().location().format(), "/eesh");
    router.push("/eesh/result/8");
    eeshGoBack({}, "/", &router);
    EXPECT_EQ(router.pages().back().location().format(), "/eesh");
    int taps = 0;
    eeshGoBack([&] { ++taps; }, "/", &router);
    EXPECT_EQ(taps, 1);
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
