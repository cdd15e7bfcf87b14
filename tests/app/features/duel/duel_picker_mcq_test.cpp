#include "app/features/duel/duel_mcq_layout.h"
#include "app/features/duel/duel_picker_order.h"

#include <gtest/gtest.h>

using namespace zirvel;

TEST(DuelPickerOrder, OnlineFirstThenCodeUnitOrder)
{
    QList<DuelPickPerson> people{{"1", "bat", {}, false, {}},
                                 {"2", "Zaya", {}, true, {}},
                                 {"3", "Anar", {}, false, {}},
                                 {"4", "anu", {}, true, {}}};
    duelSortByOnline(people);
    QStringList names;
    for (const auto& p : people)
        names << p.name;
    // Upper case sorts before lower case in code-unit order.
    EXPECT_EQ(names, (QStringList{"Zaya", "anu", "Anar", "bat"}));
}

TEST(DuelPickerOrder, BusyStaysBusyAndOneInvitationAtATime)
{
    DuelPickState s;
    EXPECT_TRUE(s.begin("a"));
    EXPECT_FALSE(s.canInvite("b"));
    EXPECT_FALSE(s.begin("b"));
    s.finish("a", QStringLiteral("TARGET_BUSY"), QStringLiteral("busy"));
    EXPECT_EQ(s.error, QStringLiteral("busy"));
    EXPECT_FALSE(s.canInvite("a"));
    EXPECT_TRUE(s.canInvite("b"));
    EXPECT_TRUE(s.begin("b"));
    EXPECT_FALSE(s.error);
    s.finish("b", QStringLiteral("OFFLINE"), QStringLiteral("offline"));
    EXPECT_TRUE(s.canInvite("b"));
    EXPECT_FALSE(s.canInvite("a"));
}

TEST(DuelMcqLayout, SlotsHeightsAndPill)
{
    const DuelMcqSlots three = duelMcqSlots(3);
    EXPECT_FALSE(three.oneRow);
    EXPECT_EQ(three.slots[2], 2);
    EXPECT_FALSE(three.slots[3]);
    const DuelMcqSlots six = duelMcqSlots(6);
    EXPECT_EQ(six.slots[3], 3);
    EXPECT_TRUE(duelMcqSlots(2).oneRow);

    const std::tuple<double, int, double, double> rows[] = {
        {600, 2, 376, 64}, {600, 4, 450, 138}, {300, 4, 300, 128}, {300, 2, 300, 128},
    };
    for (const auto& [offered, n, area, options] : rows) {
        const DuelMcqHeights h = duelMcqHeights(offered, n);
        EXPECT_DOUBLE_EQ(h.area, area) << offered << " " << n;
        EXPECT_DOUBLE_EQ(h.options, options) << offered << " " << n;
        EXPECT_DOUBLE_EQ(h.card, area - 12 - options);
    }

    DuelState s;
    s.rounds = {DuelRound{}, DuelRound{}};
    EXPECT_EQ(duelMcqView(s), DuelMcqView::question);
    EXPECT_FALSE(duelMcqPill(s));
    s.lastAnswer = LastAnswer{0, 1, 1, true};
    EXPECT_EQ(duelMcqPill(s)->text, QString::fromUtf8("Зөв! ✓"));
    s.lastAnswer->isCorrect = false;
    EXPECT_EQ(duelMcqPill(s)->color, 0xFFD94B3Du);
    // A wrong answer names the right option of its question, which is no longer on screen;
    // without it the pill only says wrong.
    EXPECT_EQ(duelMcqPill(s)->text, QString::fromUtf8("Буруу ✗"));
    s.rounds[0].options = {QStringLiteral("H₂O"), QStringLiteral("CO₂")};
    EXPECT_EQ(duelMcqPill(s)->text, QString::fromUtf8("Буруу ✗ · зөв нь CO₂"));
    s.index = 2;
    EXPECT_EQ(duelMcqView(s), DuelMcqView::finished);
    EXPECT_EQ(duelMcqView(DuelState{}), DuelMcqView::nothing);
    EXPECT_EQ(duelOptionLetter(3), QStringLiteral("D"));
    EXPECT_EQ(duelOptionColor(1), 0xFFE95A8Fu);
}

TEST(DuelPickerOrder, AfterThePickerClosesTheLobbyOpensTheDuelOrWithdrawsTheInvitation)
{
    struct Row {
        const char* name;
        std::optional<bool> sent;
        bool idle, inviteSent, ended;
        DuelAfterPicker after;
    };
    const Row rows[] = {
        {"sent and waiting", true, false, true, false, DuelAfterPicker::openPlay},
        {"sent but refused meanwhile", true, true, false, false, DuelAfterPicker::stay},
        {"closed while sending", false, false, true, false, DuelAfterPicker::cancelInvitation},
        {"dismissed while sending", std::nullopt, false, true, false,
         DuelAfterPicker::cancelInvitation},
        {"closed with nothing sent", false, true, false, false, DuelAfterPicker::stay},
        {"closed after an earlier duel ended", false, false, false, true, DuelAfterPicker::stay},
        {"closed while another flow runs", false, false, false, false, DuelAfterPicker::openPlay},
    };
    for (const Row& r : rows)
        EXPECT_EQ(duelAfterPicker(r.sent, r.idle, r.inviteSent, r.ended), r.after) << r.name;
}
