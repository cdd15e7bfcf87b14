// A periodic quiz game under fake time and a scripted random source.
#include "app/features/periodic/periodic_quiz_game.h"
#include "platform/app/random.h"
#include "platform/time/fake_time.h"

#include <QFile>
#include <gtest/gtest.h>
#include "zirvel_source_dir.h"

using namespace zirvel;

namespace {

QuizElements shippedElements()
{
    QFile f(QStringLiteral(ZIRVEL_SOURCE_DIR "/assets/data/periodic_table.json"));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return readPeriodicTableText(QString::fromUtf8(f.readAll()), ElementReading::strict).elements;
}

struct Logged {
    QString event;
    QVariantMap props;
};

class QuizGameTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::app::setUnseededRandom(
            std::make_shared<platform::app::ScriptedRandom>(std::vector<double>{0.3, 0.7, 0.1, 0.9, 0.5}));
    }
    void TearDown() override { platform::app::setUnseededRandom(nullptr); }

    std::unique_ptr<PeriodicQuizGame> make(const char* type, const char* scope)
    {
        auto game = std::make_unique<PeriodicQuizGame>(
            PeriodicQuizType::fromId(QString::fromLatin1(type)), QString::fromLatin1(scope),
            [this](const QString& e, const QVariantMap& p) { log.push_back({e, p}); });
        game->open();
        game->setElements(shippedElements());
        return game;
    }
    // A cell of the game that is not the current question.
    static int wrongCell(const PeriodicQuizGame& g)
    {
        for (int n : g.inScope())
            if (n != g.prompt()->number && !g.found().contains(n))
                return n;
        return -1;
    }

    platform::time::FakeTime time;
    std::vector<Logged> log;
};

}  // namespace

TEST_F(QuizGameTest, ScopesAndTypesPickTheQuestions)
{
    struct Case {
        const char* type;
        const char* scope;
        std::size_t questions;
        int maxNumber;
    };
    const Case cases[] = {
        {"symbol", "10", 10, 10},  {"number", "abc", 18, 18}, {"mass", "118", 116, 117},
        {"number", "r20", 20, 118}, {"mass", "r20", 20, 117},  {"foo", "90", 90, 90},
    };
    for (const Case& c : cases) {
        auto g = make(c.type, c.scope);
        EXPECT_EQ(g->order().size(), c.questions) << c.type << c.scope;
        EXPECT_EQ(std::size_t(g->inScope().size()), c.questions);
        for (const QuizElement& e : g->order())
            EXPECT_LE(e.number, c.maxNumber);
        if (QString::fromLatin1(c.type) == "mass") {
            EXPECT_FALSE(g->inScope().contains(97));
            EXPECT_FALSE(g->inScope().contains(118));
        }
    }
    auto foo = make("foo", "abc");
    EXPECT_EQ(log.back().props.value("type"), "number");
    EXPECT_EQ(log.back().props.value("scope"), "abc");
}

TEST_F(QuizGameTest, AWrongTapFlashesThenFliesWithTheBoardLocked)
{
    auto g = make("number", "10");
    const QuizElement asked = *g->prompt();
    const int wrong = wrongCell(*g);
    ASSERT_TRUE(g->tap(wrong));
    EXPECT_EQ(g->wrong(), 1);
    EXPECT_EQ(g->wrongNumber(), wrong);
    ASSERT_TRUE(g->flight());
    EXPECT_EQ(g->flight()->from, QRectF(QPointF(574, 25), QPointF(682, 125)));
    EXPECT_EQ(g->flight()->to, QuizGrid::cellRect(asked.row, asked.col));
    EXPECT_TRUE(g->locked());
    // In flight nothing counts, not even the right cell.
    EXPECT_FALSE(g->tap(asked.number));
    EXPECT_FALSE(g->tap(wrongCell(*g)));
    time.advanceMs(449);
    EXPECT_EQ(g->wrongNumber(), wrong);
    time.advanceMs(1);
    EXPECT_FALSE(g->wrongNumber());
    EXPECT_TRUE(g->flight());
    time.advanceMs(249);
    EXPECT_TRUE(g->flight());
    EXPECT_EQ(g->index(), 0);
    time.advanceMs(1);
    EXPECT_FALSE(g->flight());
    EXPECT_TRUE(g->found().contains(asked.number));
    EXPECT_EQ(g->lastRight(), asked.number);
    EXPECT_EQ(g->index(), 1);
    EXPECT_EQ(g->correct(), 0);
    EXPECT_EQ(g->wrong(), 1);
}

TEST_F(QuizGameTest, TapsOnAnsweredOrPaleCellsCountNothing)
{
    auto g = make("symbol", "10");
    const int first = g->prompt()->number;
    ASSERT_TRUE(g->tap(first));
    EXPECT_EQ(g->correct(), 1);
    EXPECT_FALSE(g->tap(first));   // answered
    EXPECT_FALSE(g->tap(26));      // outside the game
    EXPECT_FALSE(g->tap(0));
    EXPECT_EQ(g->correct() + g->wrong(), 1);
    EXPECT_EQ(g->index(), 1);
}

TEST_F(QuizGameTest, AFinishedGameLogsItsCountsAndWholeSeconds)
{
    auto g = make("number", "r20");
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].event, "periodic_quiz_start");
    int taps = 0;
    while (!g->done()) {
        time.advanceMs(3295);  // 20 × 3.295 s = 65.9 s
        if (taps++ % 3 == 0) {
            g->tap(wrongCell(*g));
            // The flight's 700 ms are play time too.
            time.advanceMs(700);
        } else {
            g->tap(g->prompt()->number);
        }
        ASSERT_LT(taps, 40);
    }
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[1].event, "periodic_quiz_done");
    EXPECT_EQ(log[1].props.value("correct").toInt() + log[1].props.value("wrong").toInt(), 20);
    const int seconds = log[1].props.value("seconds").toInt();
    EXPECT_EQ(qint64(seconds), g->elapsedMs() / 1000);
    const qint64 frozen = g->elapsedMs();
    time.advanceMs(5000);
    EXPECT_EQ(g->elapsedMs(), frozen);
    EXPECT_FALSE(g->tap(1));
}

TEST_F(QuizGameTest, RestartStartsAFreshGameWithoutASecondStart)
{
    auto g = make("number", "18");
    g->tap(wrongCell(*g));
    time.advanceMs(300);
    g->restart();  // during the flight
    EXPECT_FALSE(g->flight());
    EXPECT_EQ(g->wrong(), 0);
    EXPECT_EQ(g->elapsedMs(), 0);
    time.advanceMs(1000);  // the dropped flight's end changes nothing
    EXPECT_EQ(g->index(), 0);
    EXPECT_TRUE(g->found().isEmpty());
    EXPECT_EQ(log.size(), 1u);
}

TEST(QuizFigures, ShareAndClock)
{
    EXPECT_EQ(quizSharePercent(7, 3), 70);
    EXPECT_EQ(quizSharePercent(2, 1), 67);
    EXPECT_EQ(quizSharePercent(1, 7), 13);
    EXPECT_EQ(quizSharePercent(0, 0), 0);
    EXPECT_EQ(quizClockLabel(65900), "1:05");
    EXPECT_EQ(quizClockLabel(7000), "0:07");
    EXPECT_EQ(quizClockLabel(750000), "12:30");
    EXPECT_EQ(quizClockLabel(0), "0:00");
}

TEST_F(QuizGameTest, PlayTimeIsLoggedInWholeSecondsCutDown)
{
    auto g = make("number", "10");
    time.advanceMs(65900);
    EXPECT_EQ(quizClockLabel(g->elapsedMs()), "1:05");
    while (!g->done())
        g->tap(g->prompt()->number);
    ASSERT_EQ(log.back().event, "periodic_quiz_done");
    EXPECT_EQ(log.back().props.value("seconds").toInt(), 65);
    EXPECT_EQ(log.back().props.value("correct").toInt(), 10);
    EXPECT_EQ(log.back().props.value("wrong").toInt(), 0);
}
