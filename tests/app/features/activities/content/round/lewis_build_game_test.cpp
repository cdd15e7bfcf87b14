#include "app/features/activities/content/round/lewis_build_game.h"
#include "app/features/activities/content/round/lewis_dots.h"

#include "app/core/l10n/l10n_string.h"
#include "platform/ui/paint/recording_device.h"

#include "../round_game_fixture.h"
#include "support/run_task.h"

#include <QPainter>

namespace zirvel {
namespace {

TEST(LewisRound, NeedsSymbolNameAndAValenceOfOneToEight)
{
    struct Case {
        const char* json;
        bool kept;
    };
    const Case cases[] = {
        {R"({"symbol":"O","name":"Хүчилтөрөгч","valence":6,"period":2,"group":"VIA"})", true},
        {R"({"symbol":"O","name":"Хүчилтөрөгч","valence":"6"})", true},
        {R"({"symbol":"O","name":"Хүчилтөрөгч","valence":6.0})", false},
        {R"({"symbol":"O","name":"Хүчилтөрөгч","valence":9})", false},
        {R"({"symbol":"O","name":"Хүчилтөрөгч","valence":0})", false},
        {R"({"symbol":" ","name":"Хүчилтөрөгч","valence":6})", false},
        {R"({"symbol":"O","valence":6})", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LewisRound::fromMap(boost::json::parse(c.json).as_object()).has_value(), c.kept)
            << c.json;
    const auto bare = LewisRound::fromMap(
        boost::json::parse(R"({"symbol":"O","name":"X","valence":6,"period":"x"})").as_object());
    EXPECT_EQ(bare->period, 0);
    EXPECT_EQ(bare->group, QString());
}

class LewisBuildTest : public RoundGameTest {
protected:
    LewisBuildGame* open(std::vector<int> valences, bool exam = false, QSizeF size = {1280, 720})
    {
        std::vector<LewisRound> rounds;
        for (int v : valences)
            rounds.push_back({QStringLiteral("X%1").arg(v), QStringLiteral("Элемент"), v, 2, "II"});
        return game = mount(new LewisBuildGame("Льюис", "Гайхалтай!", std::move(rounds), inputs(),
                                               nullptr),
                            exam, size);
    }
    LewisBuildGame* game = nullptr;
};

TEST_F(LewisBuildTest, JudgesWhenTheDotsReachTheValence)
{
    open({2, 1});
    game->tapZone(0);
    game->tapZone(0);  // a pair for a valence of two
    EXPECT_TRUE(game->wrongFlash());
    settle(LewisBuildGame::kWrongMs + 40);
    EXPECT_FALSE(game->wrongFlash());
    EXPECT_EQ(game->zones(), (LewisBuildGame::Zones{2, 0, 0, 0}));  // dots stay

    game->tapZone(1);  // three dots: never judged
    EXPECT_FALSE(game->wrongFlash());
    game->tapZone(0);  // the pair empties: 0, 1, 2, 0
    EXPECT_EQ(game->zones()[0], 0);
    EXPECT_FALSE(game->currentSolved());
    game->tapZone(3);
    EXPECT_TRUE(game->currentSolved());
    settle(1100 + 40);
    EXPECT_EQ(game->roundIndex(), 1);
    EXPECT_EQ(game->zones(), (LewisBuildGame::Zones{0, 0, 0, 0}));

    // DONE on the new, empty element judges nothing: no red, a word to place the dots first.
    game->pressDone();
    EXPECT_EQ(game->feedback(), FeedbackState::info);
    click(centreOf("lewis-zone/2"));
    EXPECT_EQ(game->feedback(), FeedbackState::none);
    EXPECT_TRUE(game->currentSolved());
    game->pressDone();
    settle(3040);
    EXPECT_EQ(doneCalls, 1);
}

TEST_F(LewisBuildTest, DoneDuringTheHoldMovesOnAndNeverShowsRed)
{
    struct Case {
        const char* name;
        int waitMs;   // after the single dot of the first round
        int presses;  // DONE presses then
        int roundAtOnce;
        FeedbackState feedback;
    };
    const Case cases[] = {
        // Pressed straight away, the solved round's dots stay in sight for their least time.
        {"one press at once: the dots first", 0, 1, 0, FeedbackState::none},
        {"two presses at once: still the dots, no word", 0, 2, 0, FeedbackState::none},
        {"one press once they were seen: the next round", RoundGame::kLeastShowMs, 1, 1,
         FeedbackState::none},
        {"a second press then: a word, not a verdict", RoundGame::kLeastShowMs, 2, 1,
         FeedbackState::info},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open({1, 2, 3});
        game->tapZone(0);
        ASSERT_TRUE(game->currentSolved());
        if (c.waitMs)
            settle(c.waitMs);
        for (int i = 0; i < c.presses; ++i)
            game->pressDone();
        EXPECT_EQ(game->roundIndex(), c.roundAtOnce);
        EXPECT_EQ(game->feedback(), c.feedback);
        if (c.roundAtOnce == 0) {
            EXPECT_EQ(game->zones(), (LewisBuildGame::Zones{1, 0, 0, 0}));
            settle(RoundGame::kLeastShowMs + 40);  // the shortened hold, not the whole one
            EXPECT_EQ(game->roundIndex(), 1);
        }
        EXPECT_EQ(game->zones(), (LewisBuildGame::Zones{0, 0, 0, 0}));
        settle(1200);  // the cancelled hold moves nothing on
        EXPECT_EQ(game->roundIndex(), 1);
    }
}

// A wrong placing says what it did against the rule, and the word stays after the flash until
// the dots change.
TEST(LewisReason, NamesTheRuleAWrongPlacingBreaks)
{
    test_support::TestEnv env;
    const QString early = QStringLiteral("Хос болгохоос өмнө дөрвөн тал бүрт нэг цэг тавина.");
    const QString helium = QStringLiteral("Гелийн хоёр электрон нэг талд нэг хос болно.");
    struct Row {
        int valence;
        LewisBuildGame::Zones sides;
        bool helium;
        QString reason;
    };
    const Row rows[] = {
        {2, {2, 0, 0, 0}, false, early},
        {4, {2, 0, 2, 0}, false, early},
        {6, {2, 2, 2, 0}, false, early},
        {2, {1, 0, 1, 0}, true, helium},
        {2, {1, 1, 0, 0}, false, {}},
        {6, {2, 2, 1, 1}, false, {}},
        {2, {0, 0, 2, 0}, true, {}},
    };
    for (const Row& row : rows)
        EXPECT_EQ(lewisWrongReason(row.valence, row.sides, row.helium), row.reason)
            << row.valence << " " << row.sides[0] << row.sides[1] << row.sides[2] << row.sides[3];
}

TEST_F(LewisBuildTest, TheWrongPlacingsWordStaysUntilTheDotsChange)
{
    open({2});
    game->tapZone(0);
    game->tapZone(0);
    EXPECT_EQ(game->wrongReason(), QStringLiteral("Хос болгохоос өмнө дөрвөн тал бүрт нэг цэг тавина."));
    settle(LewisBuildGame::kWrongMs + 40);
    EXPECT_FALSE(game->wrongFlash());
    EXPECT_FALSE(game->wrongReason().isEmpty());
    game->tapZone(1);  // three dots: nothing judged, the word goes
    EXPECT_TRUE(game->wrongReason().isEmpty());
    click(centreOf("lewis-clear"));
    game->tapZone(1);
    game->tapZone(1);  // a pair again
    EXPECT_FALSE(game->wrongReason().isEmpty());
    click(centreOf("lewis-clear"));
    EXPECT_TRUE(game->wrongReason().isEmpty());
}

TEST_F(LewisBuildTest, ClearingEmptiesTheZonesAndHidesTheFlash)
{
    open({4});
    for (int z : {0, 0, 2, 2})
        game->tapZone(z);
    EXPECT_TRUE(game->wrongFlash());
    click(centreOf("lewis-clear"));
    EXPECT_FALSE(game->wrongFlash());
    EXPECT_EQ(game->zones(), (LewisBuildGame::Zones{0, 0, 0, 0}));
}

TEST_F(LewisBuildTest, FitsASmallWindow)
{
    open({3}, false, {854, 480});
    QGraphicsObject* card = keyed("lewis-card");
    ASSERT_TRUE(card);
    EXPECT_TRUE(QRectF(0, 0, 854, 480).contains(card->sceneBoundingRect()));
    click(centreOf("lewis-zone/1"));
    EXPECT_EQ(game->zones()[1], 1);
}

// The word naming the broken rule and the bulb's rule of thumb share the panel beside the card:
// at the small windows, in every language, no line of one runs into a line of the other, and
// all stay inside the panel above the clear button.
TEST_F(LewisBuildTest, ThePanelsTextsNeverRunIntoEachOther)
{
    for (const QSizeF size : {QSizeF(854, 480), QSizeF(854, 420), QSizeF(1024, 600)}) {
        for (const char* lang : {"mn", "en", "ru", "kk", "ky", "uz", "de", "fr", "es", "pl", "sv"}) {
            SCOPED_TRACE(testing::Message() << lang << " at " << size.width());
            test::runTask(L10n::current().load(QString::fromLatin1(lang)));
            open({2, 5, 6, 7, 1}, false, size);  // a walk of rounds, as shipped
            game->tapZone(0);
            game->tapZone(0);  // a pair before the four sides: the rule is named
            settle(LewisBuildGame::kWrongMs + 40);
            ASSERT_FALSE(game->wrongReason().isEmpty());
            QGraphicsObject* clear = keyed("lewis-clear");
            ASSERT_TRUE(clear && clear->parentItem());
            const QRectF panel = clear->parentItem()->sceneBoundingRect();
            const QRectF room(panel.left(), panel.top(), panel.width(),
                              clear->sceneBoundingRect().top() - panel.top());
            platform::ui::RecordingDevice device(size.toSize());
            {
                QPainter p(&device);
                scene.render(&p, QRectF(QPointF(), size), QRectF(QPointF(), size));
            }
            std::vector<const platform::ui::PaintRecord*> lines;
            for (const platform::ui::PaintRecord* r :
                 device.ofKind(platform::ui::PaintRecord::Kind::Text))
                if (room.contains(r->deviceBounds().center()))
                    lines.push_back(r);
            EXPECT_GE(lines.size(), 6u);
            for (size_t i = 0; i < lines.size(); ++i) {
                const QRectF a = lines[i]->deviceBounds();
                EXPECT_TRUE(room.contains(a)) << lines[i]->text.toStdString();
                for (size_t j = i + 1; j < lines.size(); ++j)
                    EXPECT_FALSE(a.adjusted(0, 1, 0, -1).intersects(
                        lines[j]->deviceBounds().adjusted(0, 1, 0, -1)))
                        << "«" << lines[i]->text.toStdString() << "» runs into «"
                        << lines[j]->text.toStdString() << "»";
            }
        }
    }
    test::runTask(L10n::current().load(QStringLiteral("mn")));
}

// The frame's exam moves, seen through the Lewis game.
TEST_F(LewisBuildTest, ExamDonePressesMoveToUntouchedRoundsOrReport)
{
    open({1, 2, 3}, true);
    EXPECT_TRUE(game->showsArrows());
    game->tapZone(0);
    EXPECT_FALSE(game->currentSolved());  // never judged in an exam
    game->examGoTo(0);                    // the current round: nothing
    game->examGoTo(3);                    // outside: nothing
    EXPECT_EQ(game->roundIndex(), 0);
    game->examGoTo(2);
    game->tapZone(1);
    game->tapZone(1);
    game->tapZone(2);
    game->pressDone();  // touched: on to the next untouched, wrapping past the last
    EXPECT_EQ(game->roundIndex(), 1);
    EXPECT_TRUE(reports.empty());
    game->pressDone();  // untouched current round: reports at once
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0], std::make_pair(1, 3));
    game->examGoTo(2);
    EXPECT_EQ(game->zones(), (LewisBuildGame::Zones{0, 2, 1, 0}));  // restored
    game->examGoTo(0);
    EXPECT_EQ(game->zones(), (LewisBuildGame::Zones{1, 0, 0, 0}));
    game->tapZone(0);
    game->tapZone(0);  // 1, 2, 0: untouched again
    game->examGoTo(1);
    game->tapZone(0);
    game->tapZone(3);
    game->pressDone();  // every other round: 0 untouched → go there
    EXPECT_EQ(game->roundIndex(), 0);
    EXPECT_EQ(game->dotColor(0), QColor::fromRgba(roundcolors::orange));
    EXPECT_EQ(game->dotColor(1), QColor::fromRgba(roundcolors::grey));
    EXPECT_EQ(game->feedback(), FeedbackState::none);

    // A tap on the left arrow goes one back; the left arrow of round 0 is dead.
    RoundProgress* row = game->progress();
    click(row->mapToScene(row->arrowBox(false).center()));
    EXPECT_EQ(game->roundIndex(), 0);
    click(row->mapToScene(row->dotBox(2).center()));
    EXPECT_EQ(game->roundIndex(), 2);
    click(row->mapToScene(row->arrowBox(false).center()));
    EXPECT_EQ(game->roundIndex(), 1);
}

TEST_F(LewisBuildTest, OneExamRoundHasNoArrowsAndReportsAtOnce)
{
    open({2}, true);
    EXPECT_FALSE(game->showsArrows());
    game->tapZone(0);
    game->tapZone(2);
    game->pressDone();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0], std::make_pair(1, 1));
    EXPECT_EQ(doneCalls, 0);
}

}  // namespace
}  // namespace zirvel
