#include "app/features/simulators/sims/plant_growth/model/pg_table.h"

#include "../shipped_language.h"

#include <gtest/gtest.h>

namespace zirvel::plant_growth {
namespace {

QStringList strings(std::initializer_list<const char*> list)
{
    QStringList out;
    for (const char* s : list)
        out << QString::fromUtf8(s);
    return out;
}

TEST(PgTable, TheGerminationTableHasAColumnPerRepeat)
{
    ShippedLanguage mn("mn");
    PgGermLab lab;
    lab.setDay(4);
    PgTable one = pgGermTable(lab);
    EXPECT_EQ(one.header, strings({"Үрийн аяга", "1-р", "Дундаж"}));
    EXPECT_EQ(one.flex, (std::vector<double>{40, 12, 18}));
    EXPECT_EQ(one.caption, QString::fromUtf8("Соёолсон үр 10-аас, давталт бүрээр · 4 хоног"));

    lab.repeats = 3;
    lab.pair = {0, 3};
    const PgTable t = pgGermTable(lab);
    EXPECT_EQ(t.header, strings({"Үрийн аяга", "1-р", "2-р", "3-р", "Дундаж"}));
    ASSERT_EQ(t.rows.size(), 4u);
    EXPECT_EQ(t.rows[0].title, QString::fromUtf8("1 · Норгосон"));
    EXPECT_EQ(t.rows[0].subtitle, QString::fromUtf8("≈20\u00A0°C · харанхуй"));
    EXPECT_EQ(t.rows[0].cells, strings({"9", "10", "9"}));
    EXPECT_EQ(t.rows[0].mean, QStringLiteral("93%"));
    EXPECT_EQ(t.rows[3].subtitle, QString::fromUtf8("≈4\u00A0°C · харанхуй"));
    EXPECT_EQ(t.rows[1].mean, QStringLiteral("0%"));
    EXPECT_TRUE(t.rows[0].inPair);
    EXPECT_FALSE(t.rows[1].inPair);
    EXPECT_TRUE(t.rows[3].inPair);
}

TEST(PgTable, TheMineralTableListsThreePlantsAJarInTheLanguagesNumbers)
{
    PgMineralLab lab;
    lab.setDay(28);
    {
        ShippedLanguage mn("mn");
        const PgTable t = pgMineralTable(lab);
        EXPECT_EQ(t.header, strings({"Сав", "1-р", "2-р", "3-р", "Дундаж"}));
        EXPECT_EQ(t.caption, QString::fromUtf8("Ишний урт, см, сав бүрийн 3 ургамал · 4 долоо хоног"));
        ASSERT_EQ(t.rows.size(), 5u);
        EXPECT_EQ(t.rows[0].title, QString::fromUtf8("1 · Бүх эрдэстэй"));
        EXPECT_EQ(t.rows[0].cells, strings({"23,2", "24,7", "24,8"}));
        EXPECT_EQ(t.rows[0].mean, QStringLiteral("24,2"));
        EXPECT_EQ(t.rows[4].title, QString::fromUtf8("5 · Нэрмэл ус"));
    }
    ShippedLanguage en("en");
    const PgTable t = pgMineralTable(lab);
    EXPECT_EQ(t.rows[0].mean, QStringLiteral("24.2"));
    EXPECT_EQ(t.caption, QStringLiteral("Stem length, cm, 3 plants per jar · 4 weeks"));
    lab.setDay(7);
    EXPECT_TRUE(pgMineralTable(lab).caption.endsWith(QStringLiteral("· 1 week")));
    lab.setDay(8);
    EXPECT_TRUE(pgMineralTable(lab).caption.endsWith(QStringLiteral("· 8 days")));
}

}  // namespace
}  // namespace zirvel::plant_growth
