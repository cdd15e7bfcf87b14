#include "app/features/simulators/sims/plant_growth/model/pg_table.h"

#include "app/features/simulators/sims/bio_common/model/bio_text.h"

#include <algorithm>

namespace zirvel::plant_growth {

namespace {

constexpr double kFirstFlex = 40;
constexpr double kRepeatFlex = 12;
constexpr double kMeanFlex = 18;

PgTable frame(const QString& caption, const QString& first, int columns)
{
    PgTable t;
    t.caption = caption;
    t.header << first;
    t.flex.push_back(kFirstFlex);
    for (int i = 1; i <= columns; ++i) {
        t.header << bioSayArgs("{0}-р", {QString::number(i)});
        t.flex.push_back(kRepeatFlex);
    }
    t.header << bioSay("Дундаж");
    t.flex.push_back(kMeanFlex);
    return t;
}

bool inPair(const std::vector<int>& pair, int k)
{
    return std::find(pair.begin(), pair.end(), k) != pair.end();
}

QString numbered(int k, const QString& name)
{
    return QString::number(k + 1) + QStringLiteral(" · ") + name;
}

}  // namespace

PgTable pgGermTable(const PgGermLab& lab)
{
    PgTable t = frame(bioSay("Соёолсон үр 10-аас, давталт бүрээр") + QStringLiteral(" · ") + pgDayText(lab.day()),
                      bioSay("Үрийн аяга"), lab.repeats);
    for (int k = 0; k < kPgCups; ++k) {
        const PgCup& cup = lab.cups[std::size_t(k)];
        PgTableRow row{numbered(k, pgWaterName(cup.water)), pgCupCaption(cup), {}, pgPercent(lab.meanPercent(k)),
                       inPair(lab.pair, k)};
        for (int c : lab.counts(k))
            row.cells << QString::number(c);
        t.rows.push_back(std::move(row));
    }
    return t;
}

PgTable pgMineralTable(const PgMineralLab& lab)
{
    PgTable t = frame(bioSay("Ишний урт, см, сав бүрийн 3 ургамал") + QStringLiteral(" · ") + pgWeekText(lab.day()),
                      bioSay("Сав"), kPgPlantsPerJar);
    for (int k = 0; k < kPgJars; ++k) {
        PgTableRow row{numbered(k, pgSolutionName(lab.jars[std::size_t(k)])), {}, {}, pgNum(lab.stemMean(k)),
                       inPair(lab.pair, k)};
        for (double s : lab.stems(k))
            row.cells << pgNum(s);
        t.rows.push_back(std::move(row));
    }
    return t;
}

}  // namespace zirvel::plant_growth
