// What the challenge and task cards show at a given moment, and the challenge picker's modes.
#include "app/core/format/formatting.h"
#include "app/core/l10n/l10n_string.h"
#include "app/features/chat/chat_card_rules.h"

#include <boost/json/parse.hpp>

#include <gtest/gtest.h>

namespace zirvel {
namespace {

const QDateTime kNow(QDate(2026, 3, 10), QTime(12, 0), Qt::UTC);

TEST(ChallengeCountdown, MinutesAndTwoDigitSeconds)
{
    const std::pair<qint64, const char*> cases[] = {
        {125, "2:05"}, {3600, "60:00"}, {59, "0:59"}, {0, "0:00"}, {-7, "0:00"}, {600, "10:00"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(mmss(seconds), QString::fromUtf8(text)) << seconds;
}

RoomChallenge challenge(const char* status, std::optional<qint64> expiresInMs)
{
    RoomChallenge c;
    c.mode = QStringLiteral("tug");
    c.status = QString::fromUtf8(status);
    if (expiresInMs)
        c.expiresAt = kNow.addMSecs(*expiresInMs);
    return c;
}

TEST(ChallengeCard, LiveCaptionsAndActionsByAuthorAndPlayer)
{
    using A = ChallengeLook::Action;
    const RoomChallenge open = challenge("open", 125000);
    struct Case {
        bool own;
        bool mayPlay;
        const char* kicker;
        A action;
    } cases[] = {
        {true, true, "ӨРСӨЛДӨГЧ ХҮЛЭЭЖ БАЙНА", A::cancel},
        {true, false, "ӨРСӨЛДӨГЧ ХҮЛЭЭЖ БАЙНА", A::cancel},
        {false, true, "ДУЭЛД УРЬЖ БАЙНА", A::play},
        {false, false, "ДУЭЛД УРЬЖ БАЙНА", A::none},  // an age-restricted member
    };
    for (const Case& c : cases) {
        const ChallengeLook look = challengeLook(open, c.own, c.mayPlay, kNow);
        EXPECT_TRUE(look.live);
        EXPECT_FALSE(look.grey);
        EXPECT_EQ(look.kicker, QString::fromUtf8(c.kicker));
        EXPECT_EQ(look.action, c.action) << c.own << c.mayPlay;
        EXPECT_EQ(look.sideNote, QString::fromUtf8("2:05 үлдлээ"));
    }
}

TEST(ChallengeCard, OverCardsAreGreyOrShowTheirOutcome)
{
    using A = ChallengeLook::Action;
    RoomChallenge taken = challenge("taken", 60000);
    taken.takenByName = QStringLiteral("Сараа");
    RoomChallenge anonymous = challenge("taken", std::nullopt);
    RoomChallenge won = challenge("taken", std::nullopt);
    won.result = RoomChallengeResult{false, QStringLiteral("Бат"),
                                     {{QStringLiteral("Бат"), 7}, {QStringLiteral("Сараа"), 4}}};
    RoomChallenge draw = won;
    draw.result->isDraw = true;
    RoomChallenge noWinner = won;
    noWinner.result->winnerName.reset();
    noWinner.result->scores.pop_back();
    RoomChallenge resultButOpen = challenge("expired", std::nullopt);
    resultButOpen.result = won.result;  // a result counts only for a taken card
    struct Case {
        const char* name;
        RoomChallenge challenge;
        bool grey;
        const char* kicker;
        A action;
        const char* chip;
        const char* side;
    } cases[] = {
        {"run out", challenge("open", 0), true, "ДУЭЛД УРЬСАН", A::closedChip, "Хугацаа дууссан", ""},
        {"no expiry", challenge("open", std::nullopt), true, "ДУЭЛД УРЬСАН", A::closedChip,
         "Хугацаа дууссан", ""},
        {"expired", challenge("expired", 60000), true, "ДУЭЛД УРЬСАН", A::closedChip,
         "Хугацаа дууссан", ""},
        {"cancelled", challenge("cancelled", 60000), true, "ДУЭЛД УРЬСАН", A::closedChip, "Цуцалсан",
         ""},
        {"taken", taken, false, "ДУЭЛД УРЬСАН", A::takenChip, "Сараа хүлээж авсан", ""},
        {"taken by nobody named", anonymous, false, "ДУЭЛД УРЬСАН", A::takenChip, " хүлээж авсан", ""},
        {"won", won, false, "ДУЭЛЬ ДУУСЛАА", A::resultChip, "Бат яллаа", "Бат 7 : 4 Сараа"},
        {"draw", draw, false, "ДУЭЛЬ ДУУСЛАА", A::resultChip, "Тэнцлээ", "Бат 7 : 4 Сараа"},
        {"one score", noWinner, false, "ДУЭЛЬ ДУУСЛАА", A::resultChip, "Тэнцлээ", ""},
        {"result of an expired card", resultButOpen, true, "ДУЭЛД УРЬСАН", A::closedChip,
         "Хугацаа дууссан", ""},
    };
    for (const Case& c : cases) {
        const ChallengeLook look = challengeLook(c.challenge, false, true, kNow);
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(look.live);
        EXPECT_EQ(look.grey, c.grey);
        EXPECT_EQ(look.kicker, QString::fromUtf8(c.kicker));
        EXPECT_EQ(look.action, c.action);
        EXPECT_EQ(look.chipText, QString::fromUtf8(c.chip));
        EXPECT_EQ(look.sideNote, QString::fromUtf8(c.side));
    }
    // The last moment of a live card and the first of a grey one.
    EXPECT_TRUE(challengeLook(challenge("open", 1), true, true, kNow).live);
    EXPECT_EQ(challengeLook(challenge("open", 1), true, true, kNow).sideNote,
              QString::fromUtf8("0:00 үлдлээ"));
    EXPECT_TRUE(challengeLook(challenge("open", -1), true, true, kNow).grey);
}

QStringList wires(const QList<DuelMode>& modes)
{
    QStringList out;
    for (DuelMode m : modes)
        out << m.wire();
    return out;
}

TEST(ChallengePicker, EveryModeForChemistryAndTheEightBiologyModesInGroupOrder)
{
    const QStringList all = {"element_name", "quiz_blitz", "compare", "riddle", "numbers", "tug",
                             "periodic", "hotcold", "xo", "guess_who", "sort", "bubbles", "rps",
                             "puzzle", "memory", "cards", "measure", "eesh"};
    EXPECT_EQ(wires(challengePickerModes(QStringLiteral("chem"), true)), all);
    QStringList noExam = all;
    noExam.removeLast();
    EXPECT_EQ(wires(challengePickerModes(QStringLiteral("chem"), false)), noExam);
    const QStringList bio = {"quiz_blitz", "compare", "riddle", "tug", "guess_who", "sort",
                             "puzzle", "memory"};
    EXPECT_EQ(wires(challengePickerModes(QStringLiteral("bio"), true)), bio);
    EXPECT_EQ(wires(challengePickerModes(QStringLiteral("bio"), false)), bio);
}

TeacherExam exam(int done, int total, bool open)
{
    TeacherExam e;
    e.id = QStringLiteral("e1");
    e.title = QStringLiteral("Own title");
    e.doneCount = done;
    e.totalCount = total;
    e.open = open;
    return e;
}

TEST(ExamCard, StateFromTheStudentsRecordInItsOrder)
{
    RoomExamRef ref;
    ref.id = QStringLiteral("e1");
    ref.title = QStringLiteral("Shared title");
    using S = TaskCardState;
    struct Case {
        std::optional<TeacherExam> record;
        S state;
    } cases[] = {
        {exam(0, 5, true), S::toTake},      {exam(2, 5, true), S::inProgress},
        {exam(5, 5, false), S::finished},   {exam(5, 5, true), S::finished},
        {exam(2, 5, false), S::closed},     {exam(0, 0, true), S::toTake},
        {exam(3, 0, true), S::inProgress},  // no parts: never finished
        {exam(0, 0, false), S::closed},     {std::nullopt, S::toTake},
    };
    for (const Case& c : cases)
        EXPECT_EQ(examCardLook(ref, c.record, kNow).state, c.state)
            << (c.record ? c.record->doneCount : -1) << "/" << (c.record ? c.record->totalCount : -1)
            << " open " << (c.record && c.record->open);
}

TEST(ExamCard, FactsShowTheStartOnlyUntilTheRecordIsKnown)
{
    RoomExamRef ref;
    ref.id = QStringLiteral("e1");
    ref.title = QStringLiteral("Shared");
    ref.itemCount = 3;
    ref.startsAt = kNow.addDays(1);
    ref.endsAt = kNow.addDays(3);
    const TaskCardLook waiting = examCardLook(ref, std::nullopt, kNow);
    EXPECT_TRUE(waiting.notStarted);
    EXPECT_EQ(waiting.title, QStringLiteral("Shared"));
    EXPECT_EQ(waiting.facts, QString::fromUtf8("3 хэсэг · Эхлэх: ")
                                 + dateTimeShort(ref.startsAt->toLocalTime()));

    TeacherExam record = exam(0, 5, true);
    record.endsAt = kNow.addDays(5);
    const TaskCardLook known = examCardLook(ref, record, kNow);
    EXPECT_FALSE(known.notStarted);
    EXPECT_EQ(known.title, QStringLiteral("Own title"));
    EXPECT_EQ(known.facts, QString::fromUtf8("5 хэсэг · ")
                               + dateShort(record.endsAt->toLocalTime()) + QString::fromUtf8(" хүртэл"));
    record.title.clear();
    record.totalCount = 0;
    record.endsAt.reset();
    const TaskCardLook bare = examCardLook(ref, record, kNow);
    EXPECT_EQ(bare.title, QStringLiteral("Shared"));
    EXPECT_EQ(bare.facts, dateShort(ref.endsAt->toLocalTime()) + QString::fromUtf8(" хүртэл"));
}

// The card's title reads in the learner's language: the learner's own exam's title in it, else
// the room message's, and the title as written where neither came in that language.
TEST(ExamCard, TitleInTheLearnersLanguage)
{
    const boost::json::value message = boost::json::parse(
        R"({"id":"e1","title":"Атомын бүтэц","titles":{"en":"Atomic structure","ru":"Строение атома"}})");
    const auto shared = RoomExamRef::fromJson(&message);
    ASSERT_TRUE(shared);
    TeacherExam record = exam(0, 2, true);
    record.title = QString::fromUtf8("Атомын бүтэц");
    record.titles = {{QStringLiteral("en"), QStringLiteral("Atomic structure (own)")}};
    struct Case {
        const char* language;
        bool withRecord;
        const char* title;
    };
    const Case cases[] = {
        {"en", false, "Atomic structure"}, {"en", true, "Atomic structure (own)"},
        {"ru", false, "Строение атома"},   {"ru", true, "Атомын бүтэц"},
        {"de", false, "Атомын бүтэц"},     {"mn", false, "Атомын бүтэц"},
    };
    for (const Case& c : cases) {
        L10n::current().setTable(QString::fromLatin1(c.language), {});
        const TaskCardLook look =
            examCardLook(*shared, c.withRecord ? std::optional(record) : std::nullopt, kNow);
        EXPECT_EQ(look.title, QString::fromUtf8(c.title)) << c.language << " " << c.withRecord;
    }
    L10n::current().setTable(QStringLiteral("mn"), {});
}

TEST(EeshCard, FactsInOrderAndMinutesRounded)
{
    RoomEeshRef ref;
    ref.id = QStringLiteral("a1");
    ref.kind = QStringLiteral("full");
    ref.subject = QStringLiteral("bio");
    ref.year = 2023;
    ref.variant = QStringLiteral("A");
    ref.taskCount = 44;
    ref.timeLimitSec = 1200;
    ref.endsAt = kNow.addDays(2);
    const TaskCardLook look = eeshCardLook(ref, std::nullopt, kNow);
    EXPECT_EQ(look.facts, QString::fromUtf8("Биологи · Бүтэн · 44 даалгавар · 20 мин · ")
                              + dateShort(ref.endsAt->toLocalTime()) + QString::fromUtf8(" хүртэл"));
    EXPECT_EQ(look.title, QString::fromUtf8("2023 оны A хувилбар"));
    EXPECT_EQ(look.state, TaskCardState::toTake);

    const std::pair<std::optional<int>, const char*> minutes[] = {
        {90, "2 мин"}, {1200, "20 мин"}, {0, ""}, {std::nullopt, ""}};
    for (const auto& [seconds, fact] : minutes) {
        RoomEeshRef mini;
        mini.id = QStringLiteral("a2");
        mini.kind = QStringLiteral("mini");
        mini.timeLimitSec = seconds;
        EXPECT_EQ(eeshCardLook(mini, std::nullopt, kNow).facts, QString::fromUtf8(fact))
            << seconds.value_or(-1);
    }
}

TEST(EeshCard, FinishedWinsOverAPassedDeadlineWhichClosesEvenWithoutARecord)
{
    RoomEeshRef ref;
    ref.id = QStringLiteral("a1");
    ref.kind = QStringLiteral("mix");
    ref.endsAt = kNow.addSecs(-60);
    EeshAssignment done;
    done.id = ref.id;
    done.myAttempt = EeshContestMine{};
    done.myAttempt->id = QStringLiteral("t1");
    done.myAttempt->status = QStringLiteral("finished");
    EeshAssignment started = done;
    started.myAttempt->status = QStringLiteral("started");
    EeshAssignment closedByTeacher;
    closedByTeacher.id = ref.id;
    closedByTeacher.status = QStringLiteral("closed");
    RoomEeshRef future = ref;
    future.endsAt = kNow.addDays(1);
    using S = TaskCardState;
    struct Case {
        const char* name;
        const RoomEeshRef* ref;
        std::optional<EeshAssignment> record;
        S state;
    } cases[] = {
        {"no record, deadline passed", &ref, std::nullopt, S::closed},
        {"finished after the deadline", &ref, done, S::finished},
        {"started, deadline passed", &ref, started, S::closed},
        {"started", &future, started, S::inProgress},
        {"closed by the teacher", &future, closedByTeacher, S::closed},
        {"no record", &future, std::nullopt, S::toTake},
    };
    for (const Case& c : cases)
        EXPECT_EQ(eeshCardLook(*c.ref, c.record, kNow).state, c.state) << c.name;
}

}  // namespace
}  // namespace zirvel
