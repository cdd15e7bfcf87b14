// The room chat's choices apart from its view: the room shown, what replaces the composer, the
// locked rooms, the room controls' figures, a message's body and the failure texts.
#include "app/features/chat/room_chat_rules.h"

#include "app/core/l10n/l10n_string.h"
#include "platform/time/clock.h"

#include <QDateTime>
#include <gtest/gtest.h>

namespace zirvel {
namespace {

RoomInfo room(const char* id, const char* kind, int unread = 0, std::optional<int> online = {},
              bool restricted = false)
{
    RoomInfo r;
    r.room = QString::fromUtf8(id);
    r.kind = QString::fromUtf8(kind);
    r.name = r.room;
    r.unread = unread;
    r.online = online;
    r.restricted = restricted;
    return r;
}

std::optional<QString> id(const char* text)
{
    return text ? std::optional<QString>(QString::fromUtf8(text)) : std::nullopt;
}

TEST(RoomPick, MenuChoiceThenQueryThenFirstClassRoomThenFirstRoom)
{
    const std::vector<RoomInfo> rooms = {room("g", "global"), room("c1", "class"),
                                         room("c2", "class"), room("l", "local")};
    const std::vector<RoomInfo> noClass = {room("g", "global"), room("l", "local")};
    struct Case {
        const std::vector<RoomInfo>* rooms;
        const char* chosen;
        const char* query;
        const char* expected;
    } cases[] = {
        {&rooms, "l", "c2", "l"},         // the menu wins over the query
        {&rooms, "gone", "c2", "c2"},     // a chosen room that left the list
        {&rooms, nullptr, "c2", "c2"},
        {&rooms, nullptr, "nowhere", "c1"},
        {&rooms, nullptr, nullptr, "c1"},
        {&noClass, nullptr, "nowhere", "g"},
        {&noClass, "c1", nullptr, "g"},
    };
    for (const Case& c : cases) {
        const std::optional<RoomInfo> picked = pickRoom(*c.rooms, id(c.chosen), id(c.query));
        ASSERT_TRUE(picked);
        EXPECT_EQ(picked->room, QString::fromUtf8(c.expected))
            << (c.chosen ? c.chosen : "-") << " / " << (c.query ? c.query : "-");
    }
    EXPECT_FALSE(pickRoom({}, id("c1"), id("c1")));
}

TEST(RoomComposer, MuteThenAllowedThenAgeNoticeAndLockedPublicRooms)
{
    ChatMute active;
    active.until = QDateTime::currentDateTimeUtc().addSecs(3600);
    ChatMute over;
    over.until = QDateTime::currentDateTimeUtc().addSecs(-3600);
    using K = RoomComposerKind;
    struct Case {
        RoomInfo room;
        std::optional<ChatMute> mute;
        bool ageRestricted;
        K composer;
        bool locked;
    } cases[] = {
        {room("c", "class"), active, true, K::muteBanner, false},
        {room("g", "global", 0, {}, true), active, false, K::muteBanner, true},
        {room("g", "global"), over, false, K::composer, false},
        {room("g", "global"), std::nullopt, true, K::ageNotice, true},
        {room("l", "local"), std::nullopt, true, K::ageNotice, true},
        {room("c", "class"), std::nullopt, true, K::composer, false},
        {room("t", "teachers"), std::nullopt, true, K::composer, false},
        // A restricted room takes no text whatever its kind.
        {room("c", "class", 0, {}, true), std::nullopt, false, K::ageNotice, false},
        {room("g", "global", 0, {}, true), std::nullopt, false, K::ageNotice, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.room.kind.toStdString() + (c.room.restricted ? " restricted" : "")
                     + (c.ageRestricted ? " age" : ""));
        EXPECT_EQ(roomComposerKind(c.room, c.mute, c.ageRestricted), c.composer);
        EXPECT_EQ(roomLocked(c.room, c.ageRestricted), c.locked);
    }
}

TEST(RoomControls, PillSumsOtherRoomsAndOnlineChipOnlyOutsideClassRoomsAboveOne)
{
    const std::vector<RoomInfo> rooms = {room("c", "class", 3), room("g", "global", 5),
                                         room("l", "local", 2)};
    EXPECT_EQ(otherRoomsUnread(rooms, QStringLiteral("g")), 5);
    EXPECT_EQ(otherRoomsUnread(rooms, QStringLiteral("c")), 7);
    EXPECT_EQ(otherRoomsUnread({room("c", "class", 4)}, QStringLiteral("c")), 0);

    struct Case {
        RoomInfo room;
        bool shown;
    } cases[] = {
        {room("c", "class", 0, 9), false},  {room("g", "global", 0, {}), false},
        {room("g", "global", 0, 0), false}, {room("g", "global", 0, 1), false},
        {room("g", "global", 0, 2), true},  {room("t", "teachers", 0, 3), true},
        {room("l", "local", 0, 40), true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(roomOnlineChipShown(c.room), c.shown)
            << c.room.kind.toStdString() << " " << c.room.online.value_or(-1);
    EXPECT_EQ(kRoomOnlineRefreshMs, 30000);
}

TEST(RoomMessageBody, FirstRuleThatHoldsWithSharesOutsideClassRoomsAsText)
{
    RoomChallenge challenge;
    challenge.mode = QStringLiteral("tug");
    challenge.status = QStringLiteral("open");
    RoomChallenge unknown = challenge;
    unknown.mode = QStringLiteral("chess");
    RoomRiddle question;
    question.kind = QStringLiteral("question");
    RoomRiddle answer;
    answer.kind = QStringLiteral("answer");
    RoomExamRef exam;
    exam.id = QStringLiteral("e1");
    RoomEeshRef eesh;
    eesh.id = QStringLiteral("a1");
    RoomEeshRef bioEesh = eesh;
    bioEesh.subject = QStringLiteral("bio");
    const ChatReward reward{QStringLiteral("badge"), QStringLiteral("first")};

    auto message = [](auto&& fill) {
        RoomMessage m;
        m.id = QStringLiteral("m");
        m.text = QStringLiteral("plain");
        fill(m);
        return m;
    };
    std::vector<QString> asked;
    const auto onlyChem = [&asked](const QString& subject) {
        asked.push_back(subject);
        return subject == QLatin1String("chem");
    };
    const RoomBodyContext student{true, false, onlyChem};
    const RoomBodyContext teacher{true, true, onlyChem};
    const RoomBodyContext publicRoom{false, true, onlyChem};
    using B = RoomBodyKind;
    struct Case {
        const char* name;
        RoomMessage message;
        RoomBodyContext context;
        B expected;
    } cases[] = {
        {"challenge before all", message([&](RoomMessage& m) {
             m.challenge = challenge;
             m.riddle = question;
             m.reward = reward;
         }), student, B::challenge},
        {"unknown mode", message([&](RoomMessage& m) { m.challenge = unknown; }), student, B::text},
        {"riddle question", message([&](RoomMessage& m) {
             m.riddle = question;
             m.exam = exam;
         }), student, B::riddle},
        {"riddle answer", message([&](RoomMessage& m) { m.riddle = answer; }), student, B::text},
        {"exam in class", message([&](RoomMessage& m) { m.exam = exam; }), student, B::exam},
        {"exam in public", message([&](RoomMessage& m) { m.exam = exam; }), publicRoom, B::text},
        {"eesh chem student", message([&](RoomMessage& m) { m.eesh = eesh; }), student, B::eesh},
        {"eesh bio student", message([&](RoomMessage& m) { m.eesh = bioEesh; }), student, B::text},
        {"eesh bio teacher", message([&](RoomMessage& m) { m.eesh = bioEesh; }), teacher, B::eesh},
        {"eesh in public", message([&](RoomMessage& m) { m.eesh = eesh; }), publicRoom, B::text},
        {"reward", message([&](RoomMessage& m) { m.reward = reward; }), publicRoom, B::reward},
        {"eesh refused then reward", message([&](RoomMessage& m) {
             m.eesh = bioEesh;
             m.reward = reward;
         }), student, B::reward},
        {"text", message([](RoomMessage&) {}), student, B::text},
    };
    for (const Case& c : cases)
        EXPECT_EQ(roomBodyKind(c.message, c.context), c.expected) << c.name;
    // A share that names no subject asks for chemistry.
    EXPECT_NE(std::find(asked.begin(), asked.end(), QStringLiteral("chem")), asked.end());
}

TEST(RoomFailures, OwnTextsForSwearingAndMembershipAndTheCallersTextOtherwise)
{
    const QString other = QStringLiteral("other");
    struct Case {
        AckResult result;
        const char* text;
        bool reload;
        bool keepsText;
    } cases[] = {
        {{false, QStringLiteral("PROFANITY"), QStringLiteral("Муу үг")}, "Муу үг", false, false},
        {{false, QStringLiteral("PROFANITY"), std::nullopt}, "Хараалын үг хориотой.", false, false},
        // The caller words a mute (a send's or a challenge's), and the reloaded list brings its
        // banner; never the swear notice.
        {{false, QStringLiteral("MUTED"), QStringLiteral("  ")}, "other", true, false},
        {{false, QStringLiteral("MUTED"), QString::fromUtf8("Та түр хугацаанд чатлах эрхгүй байна")}, "other",
         true, false},
        {{false, QStringLiteral("NOT_MEMBER"), std::nullopt}, "Та энэ чатын гишүүн биш байна.",
         true, true},
        {{false, QStringLiteral("NOT_MEMBER"), QStringLiteral("Гарсан")}, "Гарсан", true, true},
        {{false, QStringLiteral("RATE_LIMITED"), QStringLiteral("slow")}, "other", false, true},
        {{false, std::nullopt, std::nullopt}, "other", false, true},
    };
    for (const Case& c : cases) {
        const RoomFailure failure = roomSendFailure(c.result, other);
        EXPECT_EQ(failure.text, QString::fromUtf8(c.text)) << c.result.code.value_or("-").toStdString();
        EXPECT_EQ(failure.reloadRooms, c.reload);
        EXPECT_EQ(roomSendKeepsText(c.result), c.keepsText);
    }
    EXPECT_FALSE(roomSendKeepsText({true, std::nullopt, std::nullopt}));
}

TEST(RoomFailures, ChallengeTextsTheServersFirstThenByCode)
{
    struct Case {
        std::optional<QString> code;
        std::optional<QString> message;
        const char* text;
    } cases[] = {
        {QStringLiteral("ALREADY_IN_DUEL"), QStringLiteral("Сервер"), "Сервер"},
        {QStringLiteral("ALREADY_IN_DUEL"), std::nullopt, "Та дуэлд орчихсон байна."},
        {QStringLiteral("ALREADY_IN_RACE"), QStringLiteral(""), "Та шоо уралдаанд байна."},
        {QStringLiteral("CHALLENGE_CLOSED"), std::nullopt, "Энэ урилга хаагдсан байна."},
        {QStringLiteral("WHATEVER"), std::nullopt, "Илгээж чадсангүй. Холболтоо шалгаарай."},
        {std::nullopt, std::nullopt, "Илгээж чадсангүй. Холболтоо шалгаарай."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(challengeFailureText({false, c.code, c.message}), QString::fromUtf8(c.text))
            << c.code.value_or("-").toStdString();
}

// A muted learner's challenge is refused with the mute's own notice, in the learner's language
// and with the time left of a mute the app knows, whatever the server wrote.
TEST(RoomFailures, AMuteRefusesAChallengeWithItsTimeLeftInTheLearnersLanguage)
{
    const QString server = QString::fromUtf8("Та түр хугацаанд чатлах эрхгүй байна");
    const ChatMute tenMinutes{platform::time::now().addSecs(10 * 60 - 5), false};
    const ChatMute over{platform::time::now().addSecs(-60), false};
    const ChatMute forever{platform::time::now().addDays(3650), true};
    struct Case {
        const char* language;
        std::optional<ChatMute> mute;
        const char* text;
    } cases[] = {
        {"mn", tenMinutes, "Чатын эрх тань хаагдсан үед чатаар дуэль тоглох боломжгүй. Эрх 10 минутын дараа нээгдэнэ."},
        {"mn", std::nullopt, "Чатын эрх тань хаагдсан үед чатаар дуэль тоглох боломжгүй."},
        {"mn", over, "Чатын эрх тань хаагдсан үед чатаар дуэль тоглох боломжгүй."},
        {"mn", forever, "Чатын эрх тань хаагдсан үед чатаар дуэль тоглох боломжгүй."},
        {"en", tenMinutes, "While your chat is blocked, you can't play duels from the chat. It opens again in 10 min."},
        {"en", std::nullopt, "While your chat is blocked, you can't play duels from the chat."},
    };
    for (const Case& c : cases) {
        if (QLatin1String(c.language) == QLatin1String("en"))
            L10n::current().setTable(
                QStringLiteral("en"),
                {{QString::fromUtf8("Чатын эрх тань хаагдсан үед чатаар дуэль тоглох боломжгүй. Эрх {0} нээгдэнэ."),
                  QStringLiteral("While your chat is blocked, you can't play duels from the chat. It opens again {0}.")},
                 {QString::fromUtf8("Чатын эрх тань хаагдсан үед чатаар дуэль тоглох боломжгүй."),
                  QStringLiteral("While your chat is blocked, you can't play duels from the chat.")},
                 {QString::fromUtf8("{0} минутын дараа"), QStringLiteral("in {0} min")}});
        else
            L10n::current().setTable(QStringLiteral("mn"), {});
        EXPECT_EQ(challengeFailureText({false, QStringLiteral("MUTED"), server}, c.mute), QString::fromUtf8(c.text))
            << c.language;
    }
    L10n::current().setTable(QStringLiteral("mn"), {});
}

// The server words its refusals in Mongolian: a learner of another language reads the app's
// own text, never the server's words.
TEST(RoomFailures, OutsideMongolianTheServersTextIsNeverShown)
{
    L10n::current().setTable(
        QStringLiteral("en"),
        {{QString::fromUtf8("Хараалын үг хориотой."), QStringLiteral("Swear words are not allowed.")},
         {QString::fromUtf8("Та дуэлд орчихсон байна."), QStringLiteral("You are in a duel already.")},
         {QString::fromUtf8("Илгээж чадсангүй. Холболтоо шалгаарай."), QStringLiteral("Could not send.")}});
    const QString swearing = QString::fromUtf8("Зохисгүй үг агуулсан байна");
    EXPECT_EQ(roomSendFailure({false, QStringLiteral("PROFANITY"), swearing}, QStringLiteral("other")).text,
              "Swear words are not allowed.");
    EXPECT_EQ(challengeFailureText({false, QStringLiteral("ALREADY_IN_DUEL"), QString::fromUtf8("Та дуэль тоглож байна")}),
              "You are in a duel already.");
    EXPECT_EQ(challengeFailureText({false, QStringLiteral("WHATEVER"), QString::fromUtf8("Шинэ шалтгаан")}),
              "Could not send.");
    L10n::current().setTable(QStringLiteral("mn"), {});
    EXPECT_EQ(roomSendFailure({false, QStringLiteral("PROFANITY"), swearing}, QStringLiteral("other")).text,
              swearing);
}

}  // namespace
}  // namespace zirvel
