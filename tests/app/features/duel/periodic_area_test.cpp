// The periodic-table duel's area: what the table shows after each answer (found cells, the
// revealed right cell, the red flash of a wrong one), which taps answer, and how it is sized.
#include "app/core/widgets/fit_text.h"
#include "app/data/elements/element_data.h"
#include "app/features/duel/areas/periodic_area.h"
#include "app/core/icons/emoji_icon.h"
#include "app/features/periodic/periodic_quiz_board.h"

#include "tests/support/ui/pointer_scene_fixture.h"

#include <QCoreApplication>
#include <QFile>
#include "zirvel_source_dir.h"

namespace zirvel {
namespace {

const QuizElements& table()
{
    static const QuizElements elements = [] {
        QFile file(QStringLiteral(ZIRVEL_SOURCE_DIR "/assets/data/periodic_table.json"));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return readPeriodicTableText(QString::fromUtf8(file.readAll()), ElementReading::tolerant)
            .elements;
    }();
    return elements;
}

const QuizElement& element(int number)
{
    return table()[size_t(number - 1)];
}

// Rounds asking for oxygen, sodium, carbon and neon among the first 18 elements.
DuelState periodicState(int index, int scopeMax = 18)
{
    auto setup = std::make_shared<PeriodicDuelData>();
    setup->scopeMax = scopeMax;
    for (auto [n, name] : {std::pair{8, "Хүчилтөрөгч"}, {11, "Натри"}, {6, "Нүүрстөрөгч"}, {10, "Неон"}})
        setup->rounds.push_back(PeriodicDuelRound{n, QString::fromUtf8(name)});
    DuelState s;
    s.duelId = QStringLiteral("d1");
    s.mode = DuelMode::periodic;
    s.phase = DuelPhase::playing;
    s.index = index;
    s.periodic = setup;
    return s;
}

DuelState answered(DuelState s, int choice, int correct)
{
    s.lastAnswer = LastAnswer{s.index, choice, correct, choice == correct};
    s.index += 1;
    return s;
}

QGraphicsWidget* named(QGraphicsItem* root, const QString& name)
{
    for (QGraphicsItem* child : root->childItems()) {
        if (auto* w = child->isWidget() ? static_cast<QGraphicsWidget*>(child) : nullptr;
            w && w->objectName() == name)
            return w;
        if (QGraphicsWidget* found = named(child, name))
            return found;
    }
    return nullptr;
}

TEST(PeriodicArea, TheSceneIsAsHighAsTheRowsInScopeAndNeverStretchesPastIt)
{
    struct Case {
        int scopeMax;
        int rows;
        double height;
    };
    // 3 rows: 3 × 72 + 2 × 4 + 8; from row 8 on the gap before the f-block adds 10.
    for (const Case c : {Case{2, 1, 80}, Case{18, 3, 232}, Case{54, 5, 384}, Case{57, 8, 622},
                         Case{118, 9, 698}}) {
        const PeriodicAreaPlan plan = periodicAreaPlan(periodicState(0, c.scopeMax), table());
        EXPECT_EQ(plan.rows, c.rows) << c.scopeMax;
        EXPECT_EQ(periodicSceneSize(plan.rows), QSizeF(1256, c.height)) << c.scopeMax;
    }
    const QSizeF scene = periodicSceneSize(3);
    EXPECT_DOUBLE_EQ(periodicAreaHeight({1000, 400}, scene), 400);  // a low space is all used
    EXPECT_DOUBLE_EQ(periodicAreaHeight({1000, 150}, scene), 150);
    EXPECT_DOUBLE_EQ(periodicAreaHeight({1256, 600}, scene), 232);  // a wide one keeps the shape
    EXPECT_DOUBLE_EQ(periodicAreaHeight({628, 900}, scene), 116);
}

TEST(PeriodicArea, ThePlanFollowsTheClosedRoundsAndTheLastAnswer)
{
    EXPECT_FALSE(periodicAreaPlan(DuelState{}, table()).ready);  // no setup
    EXPECT_FALSE(periodicAreaPlan(periodicState(0), {}).ready);   // no elements

    PeriodicAreaPlan plan = periodicAreaPlan(periodicState(0), table());
    ASSERT_TRUE(plan.ready);
    EXPECT_EQ(plan.inScope.size(), 18);
    EXPECT_TRUE(plan.found.isEmpty());
    EXPECT_EQ(plan.asked, 8);
    EXPECT_FALSE(plan.reveal);
    EXPECT_FALSE(plan.verdict);

    // Oxygen asked, nitrogen tapped: oxygen is found and pops, sodium is asked next.
    const DuelState wrong = answered(periodicState(0), 7, 8);
    plan = periodicAreaPlan(wrong, table());
    EXPECT_EQ(plan.found, QSet<int>{8});
    EXPECT_EQ(plan.reveal, 8);
    EXPECT_EQ(plan.asked, 11);
    EXPECT_EQ(plan.verdict, false);

    // A failed answer keeps the round: nothing pops again, the old verdict stays.
    DuelState failed = wrong;
    failed.lastAnswer->round = 5;
    plan = periodicAreaPlan(failed, table());
    EXPECT_FALSE(plan.reveal);
    EXPECT_EQ(plan.verdict, false);

    DuelState waiting = wrong;
    waiting.awaitingAck = true;
    EXPECT_TRUE(periodicAreaPlan(waiting, table()).locked);

    const PeriodicAreaPlan done = periodicAreaPlan(periodicState(4), table());
    EXPECT_TRUE(done.finished);
    EXPECT_TRUE(done.locked);
    EXPECT_FALSE(done.asked);
    EXPECT_EQ(done.found, (QSet<int>{8, 11, 6, 10}));
}

class PeriodicAreaTest : public test_support::ui::PointerSceneTest {
protected:
    void show(const DuelState& s)
    {
        area = makePeriodicArea(table(), s, [this](int n) { answers.push_back(n); });
        scene.addItem(area);
        area->resize(400, 300);
        QCoreApplication::processEvents();
        board = static_cast<PeriodicQuizBoard*>(named(area, QStringLiteral("duel-periodic-board")));
        ASSERT_TRUE(board);
    }
    bool tap(int number)
    {
        const QuizElement& e = element(number);
        return board->tapAt(QuizGrid::cellRect(e.row, e.col).center());
    }
    QString verdict() const
    {
        auto* pill = named(area, QStringLiteral("duel-periodic-verdict"));
        if (!pill)
            return {};
        for (QGraphicsItem* c : pill->childItems())
            if (auto* t = dynamic_cast<FitText*>(c))
                return t->text();
        return QStringLiteral("?");
    }
    DuelLiveView* area = nullptr;
    PeriodicQuizBoard* board = nullptr;
    std::vector<int> answers;
};

TEST_F(PeriodicAreaTest, AWrongTapFlashesForHalfASecondWhileTheRightCellPops)
{
    DuelState s = periodicState(0);
    show(s);
    EXPECT_FALSE(board->params().wrongNumber);

    s = answered(s, 7, 8);  // nitrogen for oxygen
    area->setState(s);
    EXPECT_EQ(board->params().wrongNumber, 7);
    EXPECT_EQ(board->params().popNumber, 8);
    EXPECT_EQ(verdict(), QStringLiteral("Буруу ✗"));
    time.advanceMs(300);
    area->setState(s);  // a clock step with the same answer keeps the flash running
    time.advanceMs(199);
    EXPECT_EQ(board->params().wrongNumber, 7);
    time.advanceMs(1);
    EXPECT_FALSE(board->params().wrongNumber);
    EXPECT_EQ(board->params().popNumber, 8);  // the reveal stays until the next answer

    // A second wrong answer within the flash restarts it on its own cell.
    s = answered(s, 12, 11);
    area->setState(s);
    time.advanceMs(300);
    s = answered(s, 5, 6);
    area->setState(s);
    EXPECT_EQ(board->params().wrongNumber, 5);
    time.advanceMs(499);
    EXPECT_EQ(board->params().wrongNumber, 5);
    time.advanceMs(1);
    EXPECT_FALSE(board->params().wrongNumber);

    // A right answer flashes nothing; it closes the last round, so the closing card shows
    // without a verdict.
    s = answered(s, 10, 10);
    area->setState(s);
    EXPECT_FALSE(board->params().wrongNumber);
    EXPECT_EQ(board->params().popNumber, 10);
    EXPECT_EQ(verdict(), QString());
}

TEST_F(PeriodicAreaTest, TapsAnswerOnlyOnOpenCellsInScopeWhileNoAnswerIsAwaited)
{
    DuelState s = answered(periodicState(0), 8, 8);
    show(s);
    EXPECT_EQ(verdict(), QStringLiteral("Зөв! ✓"));
    EXPECT_FALSE(tap(8));   // found
    EXPECT_FALSE(tap(19));  // out of scope (and not drawn: row 4)
    EXPECT_TRUE(tap(11));
    s.awaitingAck = true;
    area->setState(s);
    EXPECT_FALSE(tap(12));
    s.awaitingAck = false;
    area->setState(s);
    EXPECT_TRUE(tap(12));
    EXPECT_EQ(answers, (std::vector<int>{11, 12}));
    EXPECT_TRUE(named(area, QStringLiteral("duel-periodic-prompt")));
    EXPECT_FALSE(named(area, QStringLiteral("duel-periodic-done")));

    // After the last round the closing card replaces the prompt and the table is locked.
    s.index = 4;
    area->setState(s);
    EXPECT_FALSE(named(area, QStringLiteral("duel-periodic-prompt")));
    EXPECT_TRUE(named(area, QStringLiteral("duel-periodic-done")));
    auto* firework = qobject_cast<EmojiIcon*>(named(area, QStringLiteral("duel-periodic-done-picture")));
    ASSERT_TRUE(firework);
    EXPECT_FALSE(firework->shownText().startsWith(QChar(0x26A0)));
    EXPECT_FALSE(tap(1));
    EXPECT_EQ(answers.size(), 2u);
}

}  // namespace
}  // namespace zirvel
