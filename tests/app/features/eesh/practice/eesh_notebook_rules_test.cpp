#include "app/features/eesh/practice/eesh_notebook_rules.h"

#include <QStringList>
#include <QTimeZone>
#include <gtest/gtest.h>

using namespace zirvel;

namespace {

QDateTime utc(const char* iso)
{
    return QDateTime::fromString(QString::fromLatin1(iso), Qt::ISODate);
}

QStringList ids(const std::vector<EeshMistake>& list)
{
    QStringList out;
    for (const EeshMistake& m : list)
        out << m.taskId;
    return out;
}

}  // namespace

TEST(EeshNotebookRulesTest, ReviewStartsAtTheTappedRowAndWraps)
{
    std::vector<EeshMistake> five;
    for (const char* id : {"1", "2", "3", "4", "5"})
        five.push_back({.taskId = QString::fromLatin1(id)});
    EXPECT_EQ(ids(eeshReviewQueue(five, 2)), (QStringList{"3", "4", "5", "1", "2"}));
    EXPECT_EQ(ids(eeshReviewQueue(five, 0)), (QStringList{"1", "2", "3", "4", "5"}));
    EXPECT_TRUE(eeshReviewQueue(five, 5).empty());
    EXPECT_TRUE(eeshReviewQueue({}, 0).empty());
}

TEST(EeshNotebookRulesTest, DueChipCountsMongolianCalendarDays)
{
    // 10:00 UTC is 18:00 in Ulaanbaatar on the same day.
    const QDateTime now = utc("2026-12-19T10:00:00Z");
    struct Case {
        const char* what;
        std::optional<QDateTime> due;
        const char* bucket;
        const char* text;
        EeshDueTone tone;
    };
    const Case cases[] = {
        {"20:00 UTC is the next Mongolian day", utc("2026-12-19T20:00:00Z"), "soon", "Маргааш",
         EeshDueTone::later},
        {"later the same Mongolian day", utc("2026-12-19T15:59:00Z"), "today", "Өнөөдөр",
         EeshDueTone::today},
        {"overdue", utc("2026-12-10T08:00:00Z"), "today", "Өнөөдөр", EeshDueTone::today},
        {"no due time", std::nullopt, "soon", "Өнөөдөр", EeshDueTone::today},
        {"three days ahead", utc("2026-12-22T03:00:00Z"), "soon", "3 хоногийн дараа",
         EeshDueTone::later},
        {"learned ignores the time", utc("2026-12-25T03:00:00Z"), "learned", "Сурсан",
         EeshDueTone::learned},
    };
    for (const Case& c : cases) {
        const EeshDueChip chip = eeshDueChip(QString::fromLatin1(c.bucket), c.due, now);
        EXPECT_EQ(chip.text, QString::fromUtf8(c.text)) << c.what;
        EXPECT_EQ(chip.tone, c.tone) << c.what;
    }
    // The same instants given in another zone count the same.
    const QTimeZone ny("America/New_York");
    EXPECT_EQ(eeshDueDays(utc("2026-12-19T20:00:00Z").toTimeZone(ny), now.toTimeZone(ny)), 1);
}

TEST(EeshNotebookRulesTest, ReviewMinutesRoundUpInWholeNumbers)
{
    struct Case {
        int tasks;
        int minutes;
    };
    for (const Case c : {Case{0, 0}, Case{1, 2}, Case{5, 6}, Case{7, 9}, Case{10, 12}, Case{-3, 0}})
        EXPECT_EQ(eeshReviewMinutes(c.tasks), c.minutes) << c.tasks;
}
