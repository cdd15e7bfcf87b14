#include "app/features/eesh/contest/eesh_contest_rules.h"

#include <gtest/gtest.h>

using namespace zirvel;

namespace {

QDateTime utc(const char* iso)
{
    return QDateTime::fromString(QString::fromLatin1(iso), Qt::ISODate);
}

EeshContestMine mine(const char* status)
{
    EeshContestMine m;
    m.id = QStringLiteral("att-1");
    m.status = QString::fromLatin1(status);
    return m;
}

EeshBoardRow row(int rank, const char* name, bool me = false)
{
    EeshBoardRow r;
    r.rank = rank;
    r.name = QString::fromLatin1(name);
    r.me = me;
    return r;
}

}  // namespace

TEST(EeshContestRulesTest, ActionFirstMatchWinsAndClosesAtTheEnd)
{
    EeshContest c;
    c.endsAt = utc("2026-12-20T14:00:00Z");
    const QDateTime before = utc("2026-12-20T13:59:59Z");
    const QDateTime atEnd = *c.endsAt;
    struct Case {
        const char* what;
        std::optional<EeshContestMine> mine;
        QDateTime now;
        EeshContestAction action;
    };
    const Case cases[] = {
        {"finished, open", mine("finished"), before, EeshContestAction::results},
        {"finished, closed", mine("finished"), atEnd, EeshContestAction::results},
        {"running, open", mine("in_progress"), before, EeshContestAction::continueAttempt},
        {"running, closed at endsAt exactly", mine("in_progress"), atEnd,
         EeshContestAction::results},
        {"none, closed", std::nullopt, atEnd, EeshContestAction::results},
        {"none, open", std::nullopt, before, EeshContestAction::start},
    };
    for (const Case& k : cases)
        EXPECT_EQ(eeshContestAction(c, k.mine, k.now), k.action) << k.what;
    // Without an end the contest never closes.
    EXPECT_EQ(eeshContestAction(EeshContest{}, std::nullopt, atEnd), EeshContestAction::start);
}

TEST(EeshContestRulesTest, OwnRowFollowsAGapOnlyWhenMissing)
{
    EeshBoard b;
    b.rows = {row(1, "a"), row(1, "b"), row(3, "c")};
    b.me = row(17, "me", true);
    auto lines = eeshBoardLines(b);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_FALSE(lines[3]);
    EXPECT_EQ(lines[4]->rank, 17);
    // Tied ranks keep the reply's order.
    EXPECT_EQ(lines[0]->name, QStringLiteral("a"));
    EXPECT_EQ(lines[1]->name, QStringLiteral("b"));

    b.rows[2].me = true;
    lines = eeshBoardLines(b);
    EXPECT_EQ(lines.size(), 3u);

    EXPECT_EQ(eeshBoardRankText(7, 120), QStringLiteral("7 / 120"));
    EXPECT_EQ(eeshBoardRankText(7, 0), QStringLiteral("7"));
}

TEST(EeshContestRulesTest, ClassTabStaysOnceShown)
{
    EeshClassTab tab;
    EeshBoard withClass;
    withClass.hasClass = true;
    withClass.className = QStringLiteral("10a");
    tab.seen(EeshBoard{});
    EXPECT_FALSE(tab.shown);
    tab.seen(withClass);
    tab.seen(EeshBoard{});
    EXPECT_TRUE(tab.shown);
    EXPECT_EQ(tab.label, QStringLiteral("10a"));
}
