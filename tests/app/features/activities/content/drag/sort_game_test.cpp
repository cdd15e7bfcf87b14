#include "app/core/widgets/exam_attempt.h"
#include "app/core/widgets/fit_text.h"
#include "app/features/activities/content/drag/sort_game.h"

#include "platform/app/random.h"
#include "support/test_env.h"
#include "support/ui/pointer_scene_fixture.h"

#include <QCoreApplication>
#include <QPointer>
#include <gtest/gtest.h>

namespace zirvel {
namespace {

// l10n: source only
std::vector<SortBin> bins()
{
    return {{"metal", "Металл", "🔩", 0xFF3D84C6}, {"gas", "Хий", "💨", 0xFF0D9D88}};
}

std::vector<SortItem> items(int n)
{
    std::vector<SortItem> out;
    for (int i = 0; i < n; ++i)
        out.push_back({QStringLiteral("i%1").arg(i), QStringLiteral("Зүйл %1").arg(i), "🧪",
                       i % 2 ? "gas" : "metal"});
    return out;
}

class SortGameTest : public test_support::ui::PointerSceneTest {
protected:
    ~SortGameTest() override { delete m_root; }
    void open(int n, bool inExam = false, QSizeF size = {1280, 720})
    {
        scene.setSceneRect(0, 0, size.width(), size.height());
        view.resize(size.toSize());
        game = new SortBinsGame(QStringLiteral("Ангилах"), std::nullopt,
                                QStringLiteral("Баяр хүргэе! ✨"), bins(), items(n),
                                {false, false, [this] { ++doneCalls; }}, nullptr);
        QGraphicsWidget* root = game;
        if (inExam)
            root = new ExamAttempt(game, [this](int c, int t) -> QCoro::Task<void> {
                reports.emplace_back(c, t);
                co_return;
            });
        delete m_root;
        m_root = root;
        scene.addItem(root);
        root->setGeometry(QRectF(QPointF(), size));
        settle();
    }
    void settle(int ms = 400)
    {
        for (int i = 0; i < ms / 20; ++i) {
            time.advanceMs(20);
            QCoreApplication::processEvents();
        }
    }
    QGraphicsObject* keyed(const QString& key) const
    {
        for (QGraphicsItem* i : scene.items())
            if (auto* o = i->toGraphicsObject(); o && o->objectName() == key && o->isVisible())
                return o;
        return nullptr;
    }
    QPointF centreOf(const QString& key) const
    {
        QGraphicsObject* o = keyed(key);
        EXPECT_TRUE(o) << key.toStdString();
        return o ? o->mapToScene(o->boundingRect().center()) : QPointF();
    }
    void tap(const QString& key)
    {
        click(centreOf(key));
        settle();
    }

    test_support::TestEnv env;
    QPointer<QGraphicsWidget> m_root;
    SortBinsGame* game = nullptr;
    int doneCalls = 0;
    std::vector<std::pair<int, int>> reports;
};

TEST_F(SortGameTest, DraggingACardOntoABinPlacesItAndBetweenBinsLeavesIt)
{
    open(3);
    const QPointF card = centreOf("sort-card/i0");
    const QPointF bin = centreOf("sort-bin/metal");
    press(card);
    moveTo(card, bin, 8);
    EXPECT_EQ(game->hoverBin(), QStringLiteral("metal"));
    release(bin);
    settle();
    EXPECT_EQ(game->board().binOf("i0"), QStringLiteral("metal"));
    EXPECT_FALSE(game->hoverBin());
    EXPECT_TRUE(keyed("sort-chip/i0"));
    EXPECT_FALSE(keyed("sort-card/i0"));

    // Released in the 12 px gap between the bins, reached straight from below so that no bin
    // is hovered (a hovered bin grows into the gap).
    const QRectF metal = keyed("sort-bin/metal")->sceneBoundingRect();
    const QPointF from = centreOf("sort-card/i1");
    const QPointF below(metal.right() + 6, from.y());
    const QPointF gap(metal.right() + 6, metal.center().y());
    press(from);
    moveTo(from, below, 6);
    moveTo(below, gap, 6);
    EXPECT_FALSE(game->hoverBin());
    release(gap);
    settle();
    EXPECT_TRUE(game->board().inTray("i1"));
}

TEST_F(SortGameTest, TapThenBinPlacesAndAChipTapReturnsIt)
{
    open(2);
    tap("sort-bin/gas");  // nothing selected: nothing happens
    EXPECT_TRUE(game->board().inTray("i1"));
    tap("sort-card/i1");
    EXPECT_EQ(game->selectedItem(), QStringLiteral("i1"));
    EXPECT_FALSE(game->holdsAnswers());  // only picked up: leaving loses nothing
    tap("sort-card/i1");
    EXPECT_FALSE(game->selectedItem());
    tap("sort-card/i0");
    tap("sort-card/i1");
    EXPECT_EQ(game->selectedItem(), QStringLiteral("i1"));
    tap("sort-bin/gas");
    EXPECT_EQ(game->board().binOf("i1"), QStringLiteral("gas"));
    EXPECT_FALSE(game->selectedItem());
    EXPECT_TRUE(game->holdsAnswers());
    game->place("i0", "metal");
    settle();
    EXPECT_TRUE(keyed("sort-tray-empty"));
    tap("sort-chip/i1");
    EXPECT_TRUE(game->board().inTray("i1"));
    EXPECT_FALSE(keyed("sort-tray-empty"));
}

TEST_F(SortGameTest, ChecksBannersAndTheHandedOverFinish)
{
    open(2);
    game->place("i0", "metal");
    game->pressDone();  // i1 still in the tray
    EXPECT_EQ(game->feedback(), FeedbackState::wrong);
    game->place("i1", "gas");
    EXPECT_EQ(game->feedback(), FeedbackState::none);
    game->pressDone();
    EXPECT_EQ(game->feedback(), FeedbackState::correct);
    game->returnToTray("i1");  // the success pause is not undone
    game->pressDone();
    EXPECT_EQ(game->feedback(), FeedbackState::correct);
    settle(3100);
    EXPECT_EQ(doneCalls, 1);

    open(2);
    game->place("i0", "metal");
    game->place("i1", "gas");
    game->pressDone();
    delete m_root;
    EXPECT_EQ(doneCalls, 2);
}

// At the small window eight cards run past the tray: the first screen of it shows whole cards
// only, each either wholly inside the row or wholly beyond its edge.
TEST_F(SortGameTest, AtTheSmallWindowTheTrayCutsNoCard)
{
    for (const QSizeF size : {QSizeF(854, 480), QSizeF(1024, 600), QSizeF(1280, 720)}) {
        SCOPED_TRACE(size.width());
        open(8, false, size);
        QGraphicsObject* tray = keyed("sort-tray");
        ASSERT_TRUE(tray);
        auto* trayWidget = static_cast<QGraphicsWidget*>(tray);
        const QRectF row =
            trayWidget->mapRectToScene(trayWidget->rect()).adjusted(12, 4, -12, -4);
        int inside = 0, beyond = 0;
        for (int i = 0; i < 8; ++i) {
            auto* card = static_cast<QGraphicsWidget*>(keyed(QStringLiteral("sort-card/i%1").arg(i)));
            ASSERT_TRUE(card) << i;
            const QRectF r = card->mapRectToScene(card->rect());
            if (r.left() >= row.right() - 0.5)
                ++beyond;
            else {
                EXPECT_LE(r.right(), row.right() + 0.5) << "card " << i << " is cut at " << r.right();
                ++inside;
            }
        }
        EXPECT_GE(inside, 2);
        if (size.width() < 1000)
            EXPECT_GT(beyond, 0);
    }
}

// The emptied tray asks for the check; after a wrong one it says how to mend the marked cards,
// and once they are moved it asks for the check again.
TEST_F(SortGameTest, TheEmptyTraySaysWhatToDoNext)
{
    open(2);
    game->place("i0", "gas");
    game->place("i1", "gas");
    settle();
    auto* line = qobject_cast<FitText*>(keyed("sort-tray-empty"));
    ASSERT_TRUE(line);
    const QString allSorted = line->text();
    EXPECT_TRUE(allSorted.contains(QString::fromUtf8("✓")));
    game->pressDone();
    settle();
    ASSERT_EQ(game->feedback(), FeedbackState::wrong);
    EXPECT_NE(line->text(), allSorted);
    EXPECT_FALSE(line->text().contains(QString::fromUtf8("✓"))) << line->text().toStdString();
    settle(3000);  // the pill goes; the line stays
    EXPECT_NE(line->text(), allSorted);
    game->place("i0", "metal");
    settle();
    EXPECT_EQ(line->text(), allSorted);
}

TEST_F(SortGameTest, InAnExamDoneReportsItemsInTheirOwnBins)
{
    open(6, true);
    for (int i = 0; i < 4; ++i)
        game->place(QStringLiteral("i%1").arg(i), i % 2 ? "gas" : "metal");
    game->pressDone();
    game->pressDone();
    settle();
    EXPECT_EQ(reports, (std::vector<std::pair<int, int>>{{4, 6}, {4, 6}}));
    EXPECT_EQ(game->feedback(), FeedbackState::none);
}

}  // namespace
}  // namespace zirvel
