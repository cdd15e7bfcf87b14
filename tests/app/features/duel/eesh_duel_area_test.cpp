// The exam-task duel: its play area (letters, lock, the note on the previous answer, one
// prefetch per duel) and its end view (table, summary, the solution link).
#include "app/data/eesh/eesh_image_cache.h"
#include "app/features/duel/areas/eesh_duel_area.h"
#include "older_area_fixture.h"
#include "support/ui/underlined_link.h"

#include <QCoroTask>
#include <boost/json/parse.hpp>

namespace zirvel::test {
namespace {

using namespace std::chrono_literals;

class CountingLoader final : public EeshImageLoader {
public:
    QCoro::Task<QByteArray> load(QString) override { co_return QByteArray(); }
    void prefetch(const QStringList& names) override { prefetched.append(names); }
    QList<QStringList> prefetched;
};

DuelRound task(QString id, QStringList options, QStringList urls = {})
{
    DuelRound r;
    r.taskId = std::move(id);
    r.options = std::move(options);
    for (const QString& url : urls) {
        EeshImage image;
        image.url = url;
        r.imgs.push_back(image);
    }
    return r;
}

class EeshDuelAreaTest : public DuelAreaSceneTest {
protected:
    static DuelState exam()
    {
        DuelState s;
        s.phase = DuelPhase::playing;
        s.mode = DuelMode::eesh;
        s.duelId = QStringLiteral("e1");
        s.remaining = 200s;
        s.duration = 240s;
        s.rounds = {task(QStringLiteral("2021-A-17"), {}, {QStringLiteral("a.png"), QStringLiteral("b.png")}),
                    task(QStringLiteral("2020-B-3"), {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")},
                         {QStringLiteral("c.png")})};
        return s;
    }
    void open(const DuelState& s)
    {
        EeshDuelActions a;
        a.answer = [this](int k) { answers.append(k); };
        a.images = [this] { return loader; };
        show(makeEeshDuelArea(s, std::move(a)), {900, 520});
    }
    std::shared_ptr<CountingLoader> loader = std::make_shared<CountingLoader>();
    QList<int> answers;
};

TEST_F(EeshDuelAreaTest, ARoundWithoutOptionsOffersAToEAndTimeUpDisablesThem)
{
    DuelState s = exam();
    open(s);
    for (const char* letter : {"A", "B", "C", "D", "E"})
        EXPECT_TRUE(part(QStringLiteral("eesh-duel-opt-") + QLatin1String(letter))) << letter;
    EXPECT_TRUE(shows(QStringLiteral("1-р даалгавар · 2021 A №17 · 1 оноо")));
    tap(QStringLiteral("eesh-duel-opt-D"));
    EXPECT_EQ(answers, QList<int>{3});
    // The letters' column is a fifth of the width, held to 110…200 (900 wide: 180).
    EXPECT_NEAR(box(QStringLiteral("eesh-duel-opt-A")).width(), 180, 6);

    s.remaining = 0ms;
    update(s);
    EXPECT_FALSE(part(QStringLiteral("eesh-duel-opt-D"))->isEnabled());
    tap(QStringLiteral("eesh-duel-opt-A"));
    EXPECT_EQ(answers.size(), 1);
}

// A task written as text (as the server deals the sample papers' tasks) shows its question and
// its lettered answers, not a note that its picture is missing.
TEST_F(EeshDuelAreaTest, ATaskDealtAsTextShowsItsQuestionAndAnswers)
{
    DuelState s = exam();
    s.rounds = {DuelRound::fromJson(boost::json::parse(R"({"taskId":"chem-2025-A-1","options":["A","B","C","D","E"],
        "text":{"blocks":[{"t":"p","s":"Натрийн атомын цөмд хэдэн протон байх вэ?"}],
                "options":[{"k":"A","s":"1"},{"k":"B","s":"11"},{"k":"C","s":"12"},{"k":"D","s":"23"},{"k":"E","s":"22"}]}})")
                                       .as_object())};
    open(s);
    EXPECT_FALSE(part(QStringLiteral("eesh-no-images")));
    EXPECT_TRUE(part(QStringLiteral("eesh-task-text")));
    EXPECT_TRUE(part(QStringLiteral("eesh-duel-opt-E")));
    // The id's subject is no part of the task's name.
    EXPECT_TRUE(shows(QStringLiteral("1-р даалгавар · 2025 A №1 · 1 оноо"))) << texts().join(u'|').toStdString();
}

TEST_F(EeshDuelAreaTest, TheNoteOnThePreviousAnswerAndOnePrefetchPerDuel)
{
    DuelState s = exam();
    open(s);
    EXPECT_FALSE(part(QStringLiteral("eesh-duel-last")));
    s.index = 1;
    s.lastAnswer = LastAnswer{0, 1, 2, false};
    update(s);
    EXPECT_TRUE(shows(QStringLiteral("Өмнөх: буруу, −1 · зөв нь C")));
    EXPECT_TRUE(part(QStringLiteral("eesh-duel-opt-C")));
    EXPECT_FALSE(part(QStringLiteral("eesh-duel-opt-D"))) << "the round's own letters";
    s.lastAnswer = LastAnswer{0, 1, 9, false};
    update(s);
    EXPECT_TRUE(shows(QStringLiteral("Өмнөх: буруу, −1 · зөв нь ?")));

    ASSERT_EQ(loader->prefetched.size(), 1) << "rebuilds fetch nothing more";
    EXPECT_EQ(loader->prefetched[0],
              (QStringList{QStringLiteral("a.png"), QStringLiteral("b.png"), QStringLiteral("c.png")}));
    s.duelId = QStringLiteral("e2");  // a rematch
    update(s);
    EXPECT_EQ(loader->prefetched.size(), 2);
}

TEST_F(EeshDuelAreaTest, TheResultTableTheSummaryAndTheSolutionLink)
{
    DuelState s = exam();
    s.phase = DuelPhase::ended;
    s.result = QStringLiteral("win");
    s.myScore = 1;
    s.oppScore = -1;
    s.opponent = DuelOpponent{QStringLiteral("Болд"), std::nullopt, false};
    s.eeshReview = {EeshDuelRow{QStringLiteral("2021-A-17"), QStringLiteral("B"), QStringLiteral("A"),
                                QStringLiteral("B")},
                    EeshDuelRow{QStringLiteral("X/1"), QStringLiteral("C"), std::nullopt, QStringLiteral("A")}};
    QStringList opened;
    int rematches = 0;
    EeshDuelResultActions a;
    a.open = [&](QString location) { opened.append(location); };
    a.rematch = [&] { ++rematches; };
    show(makeEeshDuelResult(s, std::move(a)), {1000, 560});
    EXPECT_TRUE(shows(QStringLiteral("Та яллаа!")));
    EXPECT_TRUE(shows(QStringLiteral("1 : -1")));
    EXPECT_TRUE(shows(QStringLiteral("Өрсөлдөгч: Болд · ЭЕШ дуэль · 4 мин")));
    EXPECT_TRUE(shows(QStringLiteral("2 даалгавар бодсон, 1 нь зөв")));
    EXPECT_TRUE(shows(QStringLiteral("1. 2021 A №17")));
    EXPECT_TRUE(shows(QStringLiteral("2. X/1")));
    // Each task's solution is a text button that reads as a link.
    EXPECT_EQ(test_support::underlinedLinkLabel(area, QStringLiteral("eesh-duel-solution-0")), QStringLiteral("Бодолт"));
    tap(QStringLiteral("eesh-duel-solution-1"));
    EXPECT_EQ(opened, QStringList{QStringLiteral("/eesh/task/X%2F1")});
    tap(QStringLiteral("eesh-duel-rematch"));
    EXPECT_EQ(rematches, 1);

    // No review and a short duel: the own log, no minutes, and the asked rematch is disabled.
    DuelState own = exam();
    own.phase = DuelPhase::ended;
    own.duration = 20s;
    own.rematchMine = true;
    own.answerLog = {LastAnswer{0, 0, 0, true}};
    delete area;
    show(makeEeshDuelResult(own, std::move(a)), {1000, 560});
    EXPECT_TRUE(shows(QStringLiteral("Өрсөлдөгч: Өрсөлдөгч · ЭЕШ дуэль")));
    EXPECT_TRUE(shows(QStringLiteral("Хүлээж байна…")));
    EXPECT_TRUE(shows(QStringLiteral("1 даалгавар бодсон, 1 нь зөв")));
    tap(QStringLiteral("eesh-duel-rematch"));
    EXPECT_EQ(rematches, 1);

    // After a leave no rematch is offered: the one who left reads that they lost for leaving,
    // the one who stayed that the opponent left; after a whole match the opponent who goes on
    // from its result has not left, and will not play again.
    for (const auto& [reason, text] : {std::pair{"left", "Та дуэлээс гарсан тул хожигдлоо"},
                                       std::pair{"forfeit", "Өрсөлдөгч гарлаа"},
                                       std::pair{"complete", "Өрсөлдөгч дахин тоглохгүй"}}) {
        DuelState gone = exam();
        gone.phase = DuelPhase::ended;
        gone.endReason = QString::fromUtf8(reason);
        gone.rematchDead = true;
        delete area;
        show(makeEeshDuelResult(gone, std::move(a)), {1000, 560});
        EXPECT_TRUE(shows(QString::fromUtf8(text))) << reason;
        EXPECT_EQ(shows(QString::fromUtf8("Өрсөлдөгч гарлаа")), std::string(reason) == "forfeit") << reason;
        tap(QStringLiteral("eesh-duel-rematch"));
        EXPECT_EQ(rematches, 1) << reason;
    }

    // The opponent asks first: their name says so, and the rematch can still be taken.
    DuelState asked = exam();
    asked.phase = DuelPhase::ended;
    asked.endReason = QStringLiteral("complete");
    asked.opponent = DuelOpponent{QStringLiteral("Болд"), std::nullopt, false};
    asked.rematchTheirs = true;
    EeshDuelResultActions answer;
    answer.rematch = [&] { ++rematches; };
    delete area;
    show(makeEeshDuelResult(asked, std::move(answer)), {1000, 560});
    EXPECT_TRUE(shows(QStringLiteral("Болд дахин тоглохыг хүсэж байна!")));
    tap(QStringLiteral("eesh-duel-rematch"));
    EXPECT_EQ(rematches, 2);
}

// The result's left column takes a third of the width, held to 220…300; the table the rest.
TEST_F(EeshDuelAreaTest, TheResultColumnIsAThirdOfTheWidthHeldTo220To300)
{
    DuelState s = exam();
    s.phase = DuelPhase::ended;
    s.result = QStringLiteral("loss");
    for (const auto& [width, column] : {std::pair{1200.0, 300.0}, std::pair{800.0, 264.0}, std::pair{600.0, 220.0}}) {
        delete area;
        area = nullptr;
        show(makeEeshDuelResult(s, {}), {width, 520});
        QGraphicsWidget* left = part(QStringLiteral("eesh-duel-result-left"));
        QGraphicsWidget* table = part(QStringLiteral("eesh-duel-table"));
        ASSERT_TRUE(left && table) << width;
        EXPECT_NEAR(left->size().width(), column, 0.5) << width;
        EXPECT_GT(table->sceneBoundingRect().left(), left->sceneBoundingRect().right()) << width;
    }
}

}  // namespace
}  // namespace zirvel::test
