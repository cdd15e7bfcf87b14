// The assistant chat's list order, composer notes, refusal texts, system lines and typing dots.
#include "app/features/people/assistant_rules.h"

#include <gtest/gtest.h>
#include <cmath>
#include <numbers>

namespace zirvel {
namespace {

using K = AssistantItem::Kind;

AssistantMessage msg(const char* id, const char* role)
{
    AssistantMessage m;
    m.id = QString::fromUtf8(id);
    m.role = QString::fromUtf8(role);
    return m;
}

std::vector<K> kinds(const AssistantChatState& s)
{
    std::vector<K> out;
    for (const AssistantItem& i : assistantItems(s))
        out.push_back(i.kind);
    return out;
}

TEST(AssistantItems, TheOrderFromTheBottomUp)
{
    AssistantChatState empty;
    EXPECT_EQ(kinds(empty), (std::vector<K>{K::Chips, K::Intro, K::Disclaimer}));

    AssistantChatState humanEmpty;
    humanEmpty.status.mode = QStringLiteral("human");
    humanEmpty.status.needsHuman = true;
    humanEmpty.status.pending = true;
    EXPECT_EQ(kinds(humanEmpty), (std::vector<K>{K::WaitingNote, K::Intro, K::Disclaimer}))
        << "no chips and no typing row in human mode";

    AssistantChatState talk;
    talk.messages = {msg("m1", "user"), msg("m2", "ai")};
    talk.status.pending = true;
    const auto items = assistantItems(talk);
    ASSERT_EQ(kinds(talk), (std::vector<K>{K::Typing, K::Message, K::Message, K::Disclaimer}));
    EXPECT_EQ(items[1].messageIndex, 1) << "newest at the bottom";
    EXPECT_EQ(items[2].messageIndex, 0);

    talk.hasMore = true;
    EXPECT_EQ(kinds(talk), (std::vector<K>{K::Typing, K::Message, K::Message, K::LoadOlder}))
        << "load-older is topmost and the disclaimer goes";

    AssistantChatState answered;
    answered.status.mode = QStringLiteral("human");
    answered.status.needsHuman = true;
    answered.messages = {msg("m1", "user"), msg("m2", "staff")};
    EXPECT_EQ(kinds(answered), (std::vector<K>{K::Message, K::Message, K::Disclaimer}))
        << "no waiting note once staff answered last";
}

TEST(AssistantComposer, QuestionsLeftOnlyNearTheLimitInAiMode)
{
    struct Case {
        const char* mode;
        int used;
        const char* line;  // null: none
        bool limitBox;
    };
    const Case cases[] = {
        {"ai", 12, "Өнөөдөр 3 асуулт үлдлээ", false},
        {"ai", 14, "Өнөөдөр 1 асуулт үлдлээ", false},
        {"ai", 11, nullptr, false},
        {"ai", 15, nullptr, true},
        {"ai", 17, nullptr, true},
        {"human", 12, nullptr, false},
        {"human", 15, nullptr, false},
    };
    for (const Case& c : cases) {
        AssistantStatus st;
        st.mode = QString::fromUtf8(c.mode);
        st.limit = 15;
        st.usedToday = c.used;
        const auto line = questionsLeftText(st);
        EXPECT_EQ(line.has_value(), c.line != nullptr) << c.mode << c.used;
        if (line && c.line)
            EXPECT_EQ(*line, QString::fromUtf8(c.line));
        EXPECT_EQ(st.limitReached(), c.limitBox) << c.mode << c.used;
    }
    AssistantStatus st;
    st.limit = 15;
    // Formal, as the rest of the interface addresses the learner.
    EXPECT_EQ(dailyLimitBoxText(st),
              QString::fromUtf8("Өнөөдрийн 15 асуулт дууслаа. Маргааш дахин асууна уу. Хүнтэй ярих "
                                "бол «Хүнтэй ярих» товчийг дарна уу."));
    st.limit = 0;
    st.usedToday = 5;
    EXPECT_FALSE(questionsLeftText(st)) << "no quota, no line";
}

TEST(AssistantComposer, EveryRefusalCodeHasItsText)
{
    const std::pair<const char*, const char*> table[] = {
        {"BUSY", "Туслах өмнөх асуултад хариулж байна. Түр хүлээгээрэй."},
        {"RATE_LIMITED", "Хэт олон мессеж илгээлээ. Түр хүлээгээд дахин оролдоорой."},
        {"DAILY_LIMIT", "Өнөөдрийн асуултын хязгаар дууслаа. Маргааш дахин асууна уу."},
        {"OFF", "Туслах одоогоор ажиллахгүй байна."},
        {"AGE_RESTRICTED", "Туслах 13-аас доош насны хэрэглэгчдэд хаалттай."},
        {"INVALID", "Мессеж хоосон эсвэл хэт урт байна."},
        {"network", "Илгээж чадсангүй. Холболтоо шалгаарай."},
        {"busy", "Илгээж чадсангүй. Холболтоо шалгаарай."},
        {"", "Илгээж чадсангүй. Холболтоо шалгаарай."},
    };
    for (const auto& [code, text] : table)
        EXPECT_EQ(assistantErrorText(QString::fromUtf8(code)), QString::fromUtf8(text)) << code;
}

TEST(AssistantSystemLines, KnownKindsHaveALineAndOthersNone)
{
    EXPECT_EQ(assistantSystemLine(QStringLiteral("handoff"))->text,
              assistantSystemLine(QStringLiteral("to_human"))->text);
    EXPECT_EQ(assistantSystemLine(QStringLiteral("to_ai"))->colour, QColor(0xFF3D84C6));
    EXPECT_EQ(assistantSystemLine(QStringLiteral("error"))->colour, QColor(0xFFD94B3D));
    for (const std::optional<QString>& k :
         {std::optional<QString>{}, std::optional<QString>{QStringLiteral("joined")},
          std::optional<QString>{QString()}})
        EXPECT_FALSE(assistantSystemLine(k));
}

TEST(TypingDots, EachDotPulsesBetweenAThirdAndFullBehindTheOneBefore)
{
    const auto expected = [](double t, int i) {
        return (std::sin(2 * std::numbers::pi * t - 0.9 * i) * 0.5 + 0.5) * 0.65 + 0.35;
    };
    EXPECT_NEAR(typingDotOpacity(0.25, 0), 1.0, 1e-9);
    EXPECT_NEAR(typingDotOpacity(0.75, 0), 0.35, 1e-9);
    EXPECT_NEAR(typingDotOpacity(0.0, 0), 0.675, 1e-9);
    for (double t : {0.0, 0.1, 0.4, 0.9})
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(typingDotOpacity(t, i), expected(t, i), 1e-9) << t << " " << i;
    EXPECT_NEAR(typingDotOpacity(0.25 + 0.9 / (2 * std::numbers::pi), 1), 1.0, 1e-9)
        << "dot 1 peaks later";
}

}  // namespace
}  // namespace zirvel
