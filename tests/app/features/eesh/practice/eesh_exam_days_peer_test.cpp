// Due days and week ranges against the time-zone database's Asia/Ulaanbaatar, on a device whose
// own zone is America/New_York (with its summer time), for random instants.
#include "../../zone_scope.h"

#include "app/features/eesh/plan/eesh_plan_rules.h"
#include "app/features/eesh/practice/eesh_notebook_rules.h"
#include "support/outside_peer.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QTimeZone>
#include <gtest/gtest.h>

namespace zirvel {
namespace {

TEST(EeshExamDaysPeerTest, DueDaysAndWeekRangesAgreeWithTheZoneDatabase)
{
    test::ZoneScope zone{"America/New_York"};
    QRandomGenerator rng(20261219);
    const qint64 from = QDateTime(QDate(2018, 1, 1), QTime(0, 0), Qt::UTC).toSecsSinceEpoch();
    const qint64 span = 15LL * 365 * 86400;
    // Week lengths around the 168-hour edge, in seconds.
    const qint64 weeks[] = {168 * 3600, 168 * 3600 - 1, 167 * 3600, 169 * 3600, 100 * 3600};
    struct Row {
        qint64 now, due, start, end;
    };
    std::vector<Row> rows;
    for (int i = 0; i < 300; ++i) {
        const qint64 now = from + qint64(rng.bounded(quint64(span)));
        const qint64 due = now + qint64(rng.bounded(quint64(12 * 86400))) - 3 * 86400;
        const qint64 start = from + qint64(rng.bounded(quint64(span)));
        rows.push_back({now, due, start, start + weeks[i % 5]});
    }
    QStringList args{"-c",
                     "import sys, datetime, zoneinfo\n"
                     "z = zoneinfo.ZoneInfo('Asia/Ulaanbaatar')\n"
                     "f = lambda t: datetime.datetime.fromtimestamp(t, z)\n"
                     "v = list(map(int, sys.argv[1:]))\n"
                     "for i in range(0, len(v), 4):\n"
                     "    now, due, s, e = v[i:i+4]\n"
                     "    d = (f(due).date() - f(now).date()).days\n"
                     "    last = e - 60 if e - s >= 168 * 3600 else e\n"
                     "    print(d, f(s).strftime('%m/%d') + '\\u2013' + f(last).strftime('%m/%d'))\n"};
    for (const Row& r : rows)
        args << QString::number(r.now) << QString::number(r.due) << QString::number(r.start)
             << QString::number(r.end);
    QProcess python;
    python.start("/usr/bin/python3", args);
    ZIRVEL_REQUIRE_PEER(python.waitForStarted(5000) && python.waitForFinished(20000)
                            && python.exitCode() == 0,
                        "tzdata");
    const QStringList lines =
        QString::fromUtf8(python.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), qsizetype(rows.size()));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Row& r = rows[i];
        const auto at = [](qint64 t) { return QDateTime::fromSecsSinceEpoch(t, Qt::UTC).toLocalTime(); };
        const QString mine = QString::number(eeshDueDays(at(r.due), at(r.now))) + u' '
                             + eeshWeekRange(at(r.start), at(r.end));
        EXPECT_EQ(mine, lines[qsizetype(i)]) << r.now << ' ' << r.due << ' ' << r.start << ' ' << r.end;
    }
}

}  // namespace
}  // namespace zirvel
