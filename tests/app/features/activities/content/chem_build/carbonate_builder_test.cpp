#include "app/core/widgets/exam_attempt.h"
#include "app/features/activities/content/builtin_activities.h"
#include "app/features/activities/content/chem_build/carbonate_builder.h"
#include "app/features/activities/content/chem_build/element_tray.h"

#include "platform/app/random.h"
#include "support/test_env.h"
#include "support/ui/painted_bounds.h"
#include "support/ui/pointer_scene_fixture.h"

#include <QCoreApplication>
#include <QPointer>
#include <gtest/gtest.h>

#include <cmath>

namespace zirvel {
namespace {

void expectNear(QPointF actual, QPointF expected, double tolerance = 0.05)
{
    EXPECT_NEAR(actual.x(), expected.x(), tolerance);
    EXPECT_NEAR(actual.y(), expected.y(), tolerance);
}

TEST(CarbonateBoardTest, TheStructureIsCentredAndAtMost460Wide)
{
    const QSizeF wide(900, 400);
    const QSizeF box = CarbonateBoard::structureSize(wide);
    EXPECT_NEAR(box.width(), 460, 1e-9);
    EXPECT_NEAR(box.height(), 255.6, 0.05);
    expectNear(CarbonateBoard::slotCenter(0, wide) - QPointF(0.15 * 460, 0.5 * box.height()),
               {220, 72.2});
    expectNear(CarbonateBoard::slotCenter(0, wide), {289, 200});
    expectNear(CarbonateBoard::slotCenter(4, wide), {620.2, 200});

    const QSizeF narrow = CarbonateBoard::structureSize({300, 400});
    EXPECT_NEAR(narrow.width(), 300, 1e-9);
    EXPECT_NEAR(narrow.height(), 166.7, 0.05);
    // A low zone limits the width through the ratio.
    EXPECT_NEAR(CarbonateBoard::structureSize({900, 100}).width(), 180, 1e-9);
}

TEST(CarbonateBoardTest, DropsReachOnlyInsideTheHitDistanceAndReplace)
{
    const QSizeF zone(900, 400);
    CarbonateBoard board;
    const QPointF slot3 = CarbonateBoard::slotCenter(3, zone);
    EXPECT_FALSE(board.drop("C", slot3 + QPointF(0, 42), zone));
    EXPECT_TRUE(board.slot(3).isEmpty());
    EXPECT_TRUE(board.drop("N", slot3 + QPointF(0, 41.9), zone));
    EXPECT_EQ(board.slot(3), QStringLiteral("N"));
    EXPECT_TRUE(board.drop("C", slot3, zone));
    EXPECT_EQ(board.slot(3), QStringLiteral("C"));
    EXPECT_TRUE(board.clear(3));
    EXPECT_FALSE(board.clear(3));
}

TEST(CarbonateBoardTest, BondsStartInsideTheSlotsEvenWhenEmpty)
{
    const QSizeF zone(900, 400);
    CarbonateBoard board;
    const auto placements = board.placements(zone);
    for (const Bond& bond : CarbonateBoard::structureBonds()) {
        const auto& a = placements[size_t(bond.first)];
        const auto& b = placements[size_t(bond.second)];
        const auto segment = bondSegment(a, b);
        ASSERT_TRUE(segment);
        EXPECT_NEAR(std::hypot(segment->first.x() - a.position.x(),
                               segment->first.y() - a.position.y()),
                    15.6, 1e-9);
        EXPECT_NEAR(std::hypot(segment->second.x() - b.position.x(),
                               segment->second.y() - b.position.y()),
                    15.6, 1e-9);
    }
    EXPECT_TRUE(CarbonateBoard::structureBonds().back().isDouble);
    EXPECT_EQ(placements[0].color, QColor::fromRgba(0xFF2A1F1D));
}

TEST(CarbonateBoardTest, TheTrayIsShuffledOnceFromTheUnseededSource)
{
    platform::app::setUnseededRandom(std::make_shared<platform::app::ScriptedRandom>(
        std::vector<double>{0.0, 0.0, 0.0, 0.0, 0.0}));
    CarbonateBoard board;
    platform::app::setUnseededRandom(nullptr);
    QStringList sorted = board.trayOrder();
    sorted.sort();
    EXPECT_EQ(sorted, (QStringList{"Au", "C", "Ca", "H", "N", "O"}));
    EXPECT_NE(board.trayOrder(), (QStringList{"H", "N", "Au", "Ca", "O", "C"}));
}

class CarbonateBuilderTest : public test_support::ui::PointerSceneTest {
protected:
    ~CarbonateBuilderTest() override { delete m_root; }
    void open(bool inExam = false)
    {
        scene.setSceneRect(0, 0, 1280, 720);
        view.resize(1280, 720);
        game = new CarbonateBuilder({false, false, [this] { ++doneCalls; }}, nullptr);
        QGraphicsWidget* root = game;
        if (inExam)
            root = new ExamAttempt(game, [this](int c, int t) -> QCoro::Task<void> {
                reports.emplace_back(c, t);
                co_return;
            });
        delete m_root;
        m_root = root;
        scene.addItem(root);
        root->setGeometry(QRectF(0, 0, 1280, 720));
        settle();
    }
    void settle(int ms = 300)
    {
        for (int i = 0; i < ms / 20; ++i) {
            time.advanceMs(20);
            QCoreApplication::processEvents();
        }
    }
    QPointF slot(int i) const
    {
        return game->zone()->mapToScene(CarbonateBoard::slotCenter(i, game->zone()->size()));
    }
    QPointF chip(const QString& symbol) const
    {
        for (ElementChip* c : game->tray()->chips())
            if (c->symbol() == symbol)
                return c->mapToScene(c->rect().center());
        return {};
    }
    void fill(const char* symbols)
    {
        const QStringList list = QString::fromLatin1(symbols).split(' ');
        for (int i = 0; i < int(list.size()); ++i)
            if (list[i] != QLatin1String("-"))
                game->dropChip(list[i], CarbonateBoard::slotCenter(i, game->zone()->size()));
    }

    test_support::TestEnv env;
    QPointer<QGraphicsWidget> m_root;
    CarbonateBuilder* game = nullptr;
    int doneCalls = 0;
    std::vector<std::pair<int, int>> reports;
};

TEST_F(CarbonateBuilderTest, DraggingAChipHoversAndFillsASlot)
{
    open();
    // Under the title and the band kept for the check's pill.
    EXPECT_EQ(game->zone()->size(), QSizeF(1232, 521));
    press(chip("Ca"));
    moveTo(chip("Ca"), slot(0) + QPointF(5, 5), 6);
    EXPECT_EQ(game->hoverSlot(), 0);
    release(slot(0) + QPointF(5, 5));
    settle();
    EXPECT_EQ(game->board().slot(0), QStringLiteral("Ca"));
    EXPECT_FALSE(game->hoverSlot());
    // A tap empties it again.
    click(slot(0));
    settle();
    EXPECT_TRUE(game->board().slot(0).isEmpty());
}

// A chip held over a filled slot lights it; the tray, the slots and the held ball paint inside
// their bounds, or the view leaves pale patches where a shadow or a glow was.
TEST_F(CarbonateBuilderTest, EveryItemPaintsInsideItsBoundsThroughADrag)
{
    auto outside = [this] {
        return test_support::ui::itemsPaintingOutsideBounds(scene).join("\n").toStdString();
    };
    open();
    fill("Ca");
    press(chip("O"));
    moveTo(chip("O"), slot(0) + QPointF(5, 5), 6);
    ASSERT_EQ(game->hoverSlot(), 0);
    EXPECT_EQ(outside(), "") << "held over a filled slot";
    release(slot(0) + QPointF(5, 5));
    settle();
    EXPECT_EQ(outside(), "") << "let go";
}

TEST_F(CarbonateBuilderTest, DoneJudgesEverySlot)
{
    open();
    fill("Ca O O C O");
    game->pressDone();
    EXPECT_EQ(game->feedback(), FeedbackState::correct);
    time.advanceMs(3000);
    EXPECT_EQ(doneCalls, 1);

    struct Row {
        const char* name;
        const char* slots;
    };
    for (const Row& row : {Row{"an empty slot", "Ca O - C O"}, Row{"a distractor", "Ca O O N O"},
                           Row{"right element, wrong slot", "O O O C Ca"}}) {
        SCOPED_TRACE(row.name);
        open();
        fill(row.slots);
        game->pressDone();
        EXPECT_EQ(game->feedback(), FeedbackState::wrong);
        // Filling or emptying a slot clears the red pill at once.
        game->tapSlot(1);
        EXPECT_EQ(game->feedback(), FeedbackState::none);
    }
}

TEST_F(CarbonateBuilderTest, InAnExamTheRightSlotsAreReported)
{
    open(true);
    game->pressDone();
    fill("Ca O O N O");
    game->pressDone();
    EXPECT_EQ(reports, (std::vector<std::pair<int, int>>{{0, 5}, {4, 5}}));
    EXPECT_EQ(game->feedback(), FeedbackState::none);
}

TEST(CarbonateBuiltInTest, TheChalkIdBuildsTheGame)
{
    test_support::TestEnv env;
    registerActivityKits();
    const QString id = QStringLiteral("ea2d3137-2442-4590-8bea-98331b132c43");
    EXPECT_FALSE(waitingBuiltInActivityIds().contains(id));
    std::unique_ptr<ActivityGame> game((*builtInContentFor(id))({}, {}));
    EXPECT_TRUE(qobject_cast<CarbonateBuilder*>(game.get()));
}

}  // namespace
}  // namespace zirvel
