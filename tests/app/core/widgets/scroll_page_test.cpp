#include "app/core/widgets/pill_menu.h"
#include "app/core/widgets/scroll_header_page.h"
#include "app/core/widgets/sticker_button.h"
#include "platform/time/fake_time.h"
#include "platform/ui/layout/scroll_view.h"

#include <QCoreApplication>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <gtest/gtest.h>

using namespace zirvel;

namespace {
struct Block : QGraphicsWidget {
    explicit Block(double height) { setPreferredSize(100, height), setMinimumSize(0, height); }
};

// Items below `root` in the scene tree that satisfy `match`.
int countBelow(QGraphicsItem* root, const std::function<bool(QGraphicsItem*)>& match)
{
    int n = 0;
    for (auto* child : root->childItems())
        n += (match(child) ? 1 : 0) + countBelow(child, match);
    return n;
}
bool isBadge(QGraphicsItem* item)
{
    return dynamic_cast<CountBadge*>(item) != nullptr;
}
bool isCheck(QGraphicsItem* item)
{
    auto* widget = dynamic_cast<QGraphicsWidget*>(item);
    return widget && widget->objectName() == QLatin1String("pill-check");
}

class ScrollPageTest : public ::testing::Test {
protected:
    ScrollHeaderPage* page(bool withPinned, double listHeight = 2000)
    {
        ScrollHeaderPageOptions options;
        options.onBack = [this] { ++backs; };
        options.header = new Block(200);
        if (withPinned)
            options.pinned = pinned = new Block(50);
        options.slivers = {new Block(listHeight)};
        options.topGap = 31;
        options.pinnedSelection = QStringLiteral("a");
        auto* p = new ScrollHeaderPage(options);
        scene.addItem(p);
        p->resize(800, 600);
        return p;
    }
    platform::time::FakeTime time;
    QGraphicsScene scene;
    Block* pinned = nullptr;
    int backs = 0;
};
}  // namespace

TEST_F(ScrollPageTest, PinnedRowSticksBelowTheBackButtonAndComesBack)
{
    auto* p = page(true);
    EXPECT_EQ(p->pinnedTop(), 39);
    EXPECT_EQ(p->stickOffset(), 200 - 39);
    EXPECT_FALSE(p->stuck());
    EXPECT_FALSE(p->fadeBand()->isVisible());

    p->scrollView()->jumpTo(161);
    ASSERT_TRUE(p->stuck());
    EXPECT_TRUE(p->fadeBand()->isVisible());
    EXPECT_EQ(p->fadeBand()->size().height(), 95);
    EXPECT_EQ(pinned->parentItem(), p);
    time->advanceMs(200);
    // The stuck row begins past the back button: nothing of it runs under the button.
    EXPECT_DOUBLE_EQ(p->pinnedIndent(), p->stuckIndent());
    EXPECT_GE(pinned->geometry().left(), p->backButton()->geometry().right() + 8);
    EXPECT_EQ(pinned->geometry().top(), 39);

    p->scrollView()->jumpTo(100);
    EXPECT_FALSE(p->stuck());
    EXPECT_TRUE(p->fadeBand()->isVisible()) << "still scrolled: the band stays under the back button";
    EXPECT_NE(pinned->parentItem(), p);
    EXPECT_EQ(pinned->mapToItem(p, QPointF()).y(), 200 - 100);
}

TEST_F(ScrollPageTest, WithoutPinnedRowNeverSticksAndBackButtonWorks)
{
    auto* p = page(false);
    EXPECT_FALSE(p->fadeBand()->isVisible()) << "at the top the header shows whole";
    p->scrollView()->jumpTo(1000);
    EXPECT_FALSE(p->stuck());
    // Scrolled, the list passes under a band that reaches below the back button: no card title
    // runs behind the button.
    ASSERT_TRUE(p->fadeBand()->isVisible());
    EXPECT_GE(p->fadeBand()->geometry().bottom(), p->backButton()->geometry().bottom());
    EXPECT_GT(p->fadeBand()->zValue(), 0);
    EXPECT_LT(p->fadeBand()->zValue(), p->backButton()->zValue());
    // What the band hides cannot be pressed through it.
    {
        const QPointF inBand = p->fadeBand()->mapToScene(p->fadeBand()->rect().center());
        QGraphicsSceneMouseEvent press(QEvent::GraphicsSceneMousePress);
        press.setScenePos(inBand);
        press.setButton(Qt::LeftButton);
        press.setButtons(Qt::LeftButton);
        QCoreApplication::sendEvent(&scene, &press);
        EXPECT_EQ(scene.mouseGrabberItem(), p->fadeBand());
        QGraphicsSceneMouseEvent release(QEvent::GraphicsSceneMouseRelease);
        release.setScenePos(inBand);
        release.setButton(Qt::LeftButton);
        QCoreApplication::sendEvent(&scene, &release);
    }
    p->scrollView()->jumpTo(0);
    EXPECT_FALSE(p->fadeBand()->isVisible());
    EXPECT_EQ(p->backButton()->objectName(), QStringLiteral("page-back"));
    EXPECT_EQ(p->backButton()->geometry().topLeft(), QPointF(28, 31));
}

TEST_F(ScrollPageTest, NewSelectionWhileStuckRealignsAfterTheNextFrame)
{
    auto* p = page(true);
    p->scrollView()->jumpTo(900);
    ASSERT_TRUE(p->stuck());
    p->setPinnedSelection(QStringLiteral("b"));
    EXPECT_EQ(p->scrollView()->offset(), 900);
    time->advanceMs(20);
    EXPECT_EQ(p->scrollView()->offset(), 161);
}

TEST_F(ScrollPageTest, RealignOnAShortListGoesOnlyAsFarAsItScrolls)
{
    auto* p = page(true, 500);  // content 200 + 50 + 500 in a 600 viewport: max offset 150
    p->scrollView()->jumpTo(150);
    EXPECT_FALSE(p->stuck());  // 150 < 161: it never sticks, nothing to re-align
    p->setPinnedSelection(QStringLiteral("b"));
    time->advanceMs(20);
    EXPECT_EQ(p->scrollView()->offset(), 150);
}

TEST(SliverCentredWidth, PadsTheExcessOver980)
{
    EXPECT_EQ(SliverCenteredWidth::sidePadding(1200), 138);
    EXPECT_EQ(SliverCenteredWidth::sidePadding(600), 28);
}

TEST(CountBadges, CapAt99)
{
    EXPECT_EQ(CountBadge(99).text(), QStringLiteral("99"));
    EXPECT_EQ(CountBadge(100).text(), QStringLiteral("99+"));
}

TEST(PillMenus, CurrentOptionBadgeTotalAndRows)
{
    platform::time::FakeTime time;
    std::vector<PillMenuOption> options{
        {QStringLiteral("all"), QStringLiteral("All"), {}, 5},
        {QStringLiteral("class"), QStringLiteral("Class"), {}, 3},
        {QStringLiteral("school"), QStringLiteral("School"), {}, 0}};
    QString picked;
    PillMenu menu(
        options, QStringLiteral("all"), [&](const QString& v) { picked = v; },
        QStringLiteral("lb-scope-menu"), QStringLiteral("lb-scope-"));
    EXPECT_EQ(menu.current().value, QStringLiteral("all"));
    EXPECT_EQ(menu.badgeTotal(), 3);
    ASSERT_NE(menu.badge(), nullptr);
    EXPECT_EQ(menu.trigger()->objectName(), QStringLiteral("lb-scope-menu"));
    const auto rows = menu.rows();
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0]->objectName(), QStringLiteral("lb-scope-all"));
    // The current row shows the check, not its own count; another shows its count.
    EXPECT_EQ(countBelow(rows[0], isCheck), 1);
    EXPECT_EQ(countBelow(rows[0], isBadge), 0);
    EXPECT_EQ(countBelow(rows[1], isBadge), 1);
    EXPECT_EQ(countBelow(rows[1], isCheck), 0);
    EXPECT_EQ(countBelow(rows[2], isBadge), 0);

    menu.setOpen(true);
    menu.choose(QStringLiteral("class"));
    EXPECT_EQ(picked, QStringLiteral("class"));
    EXPECT_FALSE(menu.isOpen());

    PillMenu unmatched(options, QStringLiteral("nope"), {}, QStringLiteral("m"),
                       QStringLiteral("m-"));
    EXPECT_EQ(unmatched.current().value, QStringLiteral("all"));
    PillMenu fallback(options, std::nullopt, {}, QStringLiteral("m"), QStringLiteral("m-"),
                      PillMenuOption{QStringLiteral("x"), QStringLiteral("X"), {}, 0});
    EXPECT_EQ(fallback.current().value, QStringLiteral("x"));
    EXPECT_EQ(fallback.badgeTotal(), 8);
}
