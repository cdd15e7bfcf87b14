#include "app/features/activities/content/round/element_passport.h"
#include "app/features/activities/content/round/lewis_dots.h"

#include "app/core/l10n/l10n_string.h"
#include "platform/ui/paint/recording_device.h"

#include "../round_game_fixture.h"
#include "support/run_task.h"

#include <QPainter>

namespace zirvel {
namespace {

using Field = PassportRound::Field;

const char* kSodium = R"({"name":"Натри","symbol":"Na","z":11,"period":3,"group":"IA",
    "valence":1,"config":"2, 8, 1","zOptions":[10,11,12],"periodOptions":[2,3,4],
    "groupOptions":["IA","IIA"],"valenceOptions":[1,2,3]})";

TEST(PassportRound, ReadsOptionsAndDropsRoundsThatLackARequiredValue)
{
    struct Case {
        const char* name;
        const char* json;
        bool kept;
        std::array<const char*, 4> firstOptions;
    };
    const Case cases[] = {
        {"full", kSodium, true, {"10", "2", "IA", "1"}},
        {"missing lists show the right value alone",
         R"({"name":"N","symbol":"N","z":7,"period":2,"group":"VA","valence":5,"config":"2, 5"})",
         true, {"7", "2", "VA", "5"}},
        {"a list without the right value gets it in front, texts read, blanks dropped",
         R"({"name":"O","symbol":"O","z":"8","period":2,"group":"VIA","valence":6,"config":"2, 6",
             "zOptions":["9","x",10],"groupOptions":[" ","VIA",""]})",
         true, {"8", "2", "VIA", "6"}},
        {"a fraction is no whole number",
         R"({"name":"O","symbol":"O","z":8.0,"period":2,"group":"VIA","valence":6,"config":"2"})",
         false, {}},
        {"no config", R"({"name":"O","symbol":"O","z":8,"period":2,"group":"VIA","valence":6})",
         false, {}},
        {"blank group",
         R"({"name":"O","symbol":"O","z":8,"period":2,"group":"  ","valence":6,"config":"2"})",
         false, {}},
    };
    for (const Case& c : cases) {
        const auto r = PassportRound::fromMap(boost::json::parse(c.json).as_object());
        ASSERT_EQ(r.has_value(), c.kept) << c.name;
        if (!r)
            continue;
        for (size_t f = 0; f < 4; ++f)
            EXPECT_EQ(r->options[f].value(0), QString::fromUtf8(c.firstOptions[f])) << c.name;
    }
    const auto oxygen = PassportRound::fromMap(boost::json::parse(cases[2].json).as_object());
    EXPECT_EQ(oxygen->options[Field::z], QStringList({"8", "9", "10"}));
    EXPECT_EQ(oxygen->options[Field::group], QStringList({"VIA"}));
    EXPECT_EQ(oxygen->options[Field::period], QStringList({"2"}));
}

TEST(LewisDots, DealsOneASideBeforePairsAndCapsAtEight)
{
    using Sides = std::array<int, 4>;
    EXPECT_EQ(lewisSideCounts(0), Sides({0, 0, 0, 0}));
    EXPECT_EQ(lewisSideCounts(3), Sides({1, 1, 1, 0}));
    EXPECT_EQ(lewisSideCounts(5), Sides({2, 1, 1, 1}));
    EXPECT_EQ(lewisSideCounts(8), Sides({2, 2, 2, 2}));
    EXPECT_EQ(lewisSideCounts(11), Sides({2, 2, 2, 2}));
    EXPECT_EQ(lewisSideCounts(-2), Sides({0, 0, 0, 0}));
}

class ElementPassportTest : public RoundGameTest {
protected:
    ElementPassportGame* open(int rounds, bool exam = false)
    {
        std::vector<PassportRound> list;
        for (int i = 0; i < rounds; ++i)
            list.push_back(*PassportRound::fromMap(json(kSodium)));
        return game = mount(new ElementPassportGame("Паспорт", "Гайхалтай!", std::move(list),
                                                    inputs(), nullptr),
                            exam);
    }
    void fill(const char* z, const char* period, const char* group, const char* valence)
    {
        game->pick(Field::z, z);
        game->pick(Field::period, period);
        game->pick(Field::group, group);
        game->pick(Field::valence, valence);
    }
    ElementPassportGame* game = nullptr;
};

TEST_F(ElementPassportTest, OneWrongFieldTurnsRedAloneAndEmptiesAfterItsTime)
{
    open(2);
    fill("11", "3", "IA", "2");
    EXPECT_TRUE(game->isWrong(Field::valence));
    for (Field f : {Field::z, Field::period, Field::group})
        EXPECT_FALSE(game->isWrong(f));
    settle(ElementPassportGame::kWrongMs - 100);
    EXPECT_EQ(game->choice(Field::valence), QStringLiteral("2"));
    settle(200);
    EXPECT_FALSE(game->choice(Field::valence));
    EXPECT_FALSE(game->isWrong(Field::valence));
    EXPECT_EQ(game->choice(Field::z), QStringLiteral("11"));

    game->pick(Field::valence, "1");
    EXPECT_TRUE(game->currentSolved());
    game->pick(Field::z, "10");  // a solved round takes no choices
    EXPECT_EQ(game->choice(Field::z), QStringLiteral("11"));
    settle(1300);
    EXPECT_EQ(game->roundIndex(), 0);
    settle(200);
    EXPECT_EQ(game->roundIndex(), 1);
    EXPECT_FALSE(game->choice(Field::z));

    // DONE on an open round judges nothing: no red, a word to finish the round first.
    game->pressDone();
    EXPECT_EQ(game->feedback(), FeedbackState::info);
    fill("11", "3", "IA", "1");
    EXPECT_EQ(game->feedback(), FeedbackState::none);
    settle(2000);
    EXPECT_EQ(game->roundIndex(), 1);  // the last round stays
    game->pressDone();
    EXPECT_EQ(game->feedback(), FeedbackState::correct);
    settle(3100);
    EXPECT_EQ(doneCalls, 1);
}

// A DONE pressed the moment the last choice solves a round keeps the configuration in sight for
// its least time before the next element opens.
TEST_F(ElementPassportTest, DoneRightAfterSolvingStillShowsTheConfiguration)
{
    open(3);
    fill("11", "3", "IA", "1");
    ASSERT_TRUE(game->currentSolved());
    game->pressDone();
    EXPECT_EQ(game->roundIndex(), 0);
    settle(RoundGame::kLeastShowMs / 2);
    EXPECT_EQ(game->roundIndex(), 0);
    EXPECT_GT(game->revealShown(), 0.5);
    settle(RoundGame::kLeastShowMs / 2 + 40);
    EXPECT_EQ(game->roundIndex(), 1);
    EXPECT_EQ(game->feedback(), FeedbackState::none);
}

TEST_F(ElementPassportTest, DoneOnASolvedRoundOpensTheNextOneLockedAtOnce)
{
    open(3);
    fill("11", "3", "IA", "1");
    ASSERT_TRUE(game->currentSolved());
    settle(RoundGame::kLeastShowMs);
    EXPECT_GT(game->revealShown(), 0.9);
    game->pressDone();
    // No red over the solved round, and the next element's picture never shows over the lock.
    EXPECT_EQ(game->feedback(), FeedbackState::none);
    EXPECT_EQ(game->roundIndex(), 1);
    EXPECT_EQ(game->revealShown(), 0);
    EXPECT_TRUE(game->isSolved(0));
    EXPECT_FALSE(game->currentSolved());

    // The hold's own move on: the reveal is locked from the first frame of the next round too.
    fill("11", "3", "IA", "1");
    settle(1400);
    EXPECT_EQ(game->roundIndex(), 2);
    EXPECT_EQ(game->revealShown(), 0);
    EXPECT_EQ(doneCalls, 0);
}

TEST_F(ElementPassportTest, AnExamCountsRightFieldsAndMovesOnAfterTheFourthChoice)
{
    open(2, true);
    EXPECT_FALSE(keyed("passport-reveal"));
    game->pick(Field::z, "11");
    game->pick(Field::period, "2");
    game->pick(Field::group, "IA");
    settle(2000);
    EXPECT_EQ(game->roundIndex(), 0);  // three choices: it waits
    game->pick(Field::valence, "1");
    EXPECT_FALSE(game->currentSolved());  // nothing is judged
    settle(ElementPassportGame::kExamAdvanceMs - 100);
    EXPECT_EQ(game->roundIndex(), 0);
    settle(200);
    EXPECT_EQ(game->roundIndex(), 1);
    EXPECT_EQ(game->examScore(), 3);
    game->pick(Field::z, "11");
    game->pressDone();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0], std::make_pair(4, 8));
    EXPECT_EQ(game->dotColor(0), QColor::fromRgba(roundcolors::yellow));
    EXPECT_FALSE(game->showsArrows());
}

TEST_F(ElementPassportTest, ChipsChooseByTap)
{
    open(1);
    click(centreOf("passport-chip/0/11"));
    settle();
    EXPECT_EQ(game->choice(Field::z), QStringLiteral("11"));
    EXPECT_TRUE(keyed("passport-reveal"));
}

// Once a round is solved the panel beside the passport shows the configuration under its
// heading: at the smallest window, in every language, each of its lines keeps inside the panel's
// margin of 12, clear of its rounded border.
TEST_F(ElementPassportTest, TheConfigurationPanelHoldsItsTextsInEveryLanguage)
{
    for (const char* lang : {"mn", "en", "ru", "kk", "ky", "uz", "de", "fr", "es", "pl", "sv"}) {
        test::runTask(L10n::current().load(QString::fromLatin1(lang)));
        std::vector<PassportRound> list{*PassportRound::fromMap(json(kSodium)),
                                        *PassportRound::fromMap(json(kSodium))};
        game = mount(new ElementPassportGame("Паспорт", "Гайхалтай!", std::move(list), inputs(),
                                             nullptr),
                     false, {854, 480});
        fill("11", "3", "IA", "1");
        settle(400);
        ASSERT_GT(game->revealShown(), 0.99) << lang;
        QGraphicsObject* panel = keyed("passport-reveal");
        ASSERT_TRUE(panel);
        const QRectF box = panel->sceneBoundingRect().adjusted(12, 0, -12, 0);
        platform::ui::RecordingDevice device(QSize(854, 480));
        {
            QPainter p(&device);
            scene.render(&p, QRectF(0, 0, 854, 480), QRectF(0, 0, 854, 480));
        }
        int inside = 0;
        for (const platform::ui::PaintRecord* r :
             device.ofKind(platform::ui::PaintRecord::Kind::Text)) {
            const QRectF text = r->deviceBounds();
            if (!box.contains(text.center()))
                continue;
            ++inside;
            EXPECT_GE(text.left(), box.left()) << lang << ": " << r->text.toStdString();
            EXPECT_LE(text.right(), box.right()) << lang << ": " << r->text.toStdString();
        }
        EXPECT_GE(inside, 3) << lang;
    }
    test::runTask(L10n::current().load(QStringLiteral("mn")));
}

}  // namespace
}  // namespace zirvel
