#include "app/core/l10n/l10n_string.h"
#include "app/core/widgets/fit_text.h"
#include "app/features/simulators/sims/common/view/sim_fading_box.h"
#include "app/features/simulators/sims/period_group/view/period_group_screen.h"
#include "app/features/simulators/sims/sim_screen_host.h"
#include "support/run_task.h"

#include <gtest/gtest.h>

namespace zirvel {
namespace {

struct PeriodGroupHost : SimScreenOf<PeriodGroupSimulator> {
    void open(QSizeF size = {1280, 720})
    {
        SimScreenOf::open(size, [] {
            return new PeriodGroupSimulator(simTestRecord(QStringLiteral("sim-period-group"),
                                                          QStringLiteral("period_group"),
                                                          QStringLiteral("#8E5CD4")));
        });
    }
    // Every fitted text under the item, joined by "|".
    QString textsUnder(const QString& key) const
    {
        QStringList out;
        const QGraphicsItem* root = find(key);
        if (!root)
            return {};
        std::function<void(const QGraphicsItem*)> walk = [&](const QGraphicsItem* item) {
            if (auto* t = dynamic_cast<const FitText*>(item))
                out << t->text();
            for (const QGraphicsItem* c : item->childItems())
                walk(c);
        };
        walk(root);
        return out.join(u'|');
    }
    quint32 headerColour(const QString& key) const
    {
        auto* t = find<FitText>(key);
        return t ? t->style().color : 0;
    }
};

// Each element's facts as the panel reads them: the period over its shells, the group over the
// outer electrons, in Mongolian.
TEST(PeriodGroupScreen, TheFactsFollowTheChosenElement)
{
    struct Case {
        const char* cell;
        const char* period;
        const char* group;
        const char* line;
    };
    const Case cases[] = {
        {nullptr, "ҮЕ = 2|бүрхүүлийн тоо 2", "БҮЛЭГ = 1A|гадаад бүрхүүлд 1 e⁻", "Лити · бүрхүүл: 2, 1."},
        {"He", "ҮЕ = 1|бүрхүүлийн тоо 1", "БҮЛЭГ = 8A|гадаад бүрхүүлд 2 e⁻", "Гели · бүрхүүл: 2."},
        {"K", "ҮЕ = 4|бүрхүүлийн тоо 4", "БҮЛЭГ = 1A|гадаад бүрхүүлд 1 e⁻",
         "Кали · бүрхүүл: 2, 8, 8, 1."},
        {"Ar", "ҮЕ = 3|бүрхүүлийн тоо 3", "БҮЛЭГ = 8A|гадаад бүрхүүлд 8 e⁻",
         "Аргон · бүрхүүл: 2, 8, 8."},
        {"Al", "ҮЕ = 3|бүрхүүлийн тоо 3", "БҮЛЭГ = 3A|гадаад бүрхүүлд 3 e⁻",
         "Хөнгөн цагаан · бүрхүүл: 2, 8, 3."},
    };
    PeriodGroupHost host;
    host.open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell ? c.cell : "start");
        if (c.cell)
            host.tap(QStringLiteral("pg-el-") + QLatin1String(c.cell));
        EXPECT_EQ(host.textsUnder(QStringLiteral("pg-period")), QString::fromUtf8(c.period));
        EXPECT_EQ(host.textsUnder(QStringLiteral("pg-group")), QString::fromUtf8(c.group));
        const QString line = firstTextIn(host.find(QStringLiteral("pg-description")));
        EXPECT_TRUE(line.startsWith(QString::fromUtf8(c.line))) << line.toStdString();
        const QString period = QString::fromUtf8(c.period).section(u'|', 0, 0).section(u' ', 2);
        EXPECT_EQ(host.headerColour(QStringLiteral("pg-period-") + period), AppColors::readable(0xFFE05A24));
    }
    // Only the chosen element's row and column are lit.
    EXPECT_EQ(host.headerColour(QStringLiteral("pg-column-13")), AppColors::readable(0xFFE05A24));
    EXPECT_NE(host.headerColour(QStringLiteral("pg-column-18")), AppColors::readable(0xFFE05A24));
    EXPECT_NE(host.headerColour(QStringLiteral("pg-period-2")), AppColors::readable(0xFFE05A24));
}

// Outside Mongolian the columns are numbered 1, 2, 13 … 18 and the group fact carries its Roman
// A-group.
TEST(PeriodGroupScreen, OtherLanguagesNumberTheGroups)
{
    test_support::TestEnv env;
    test::runTask(L10n::current().load(QStringLiteral("en")));
    {
        PeriodGroupHost host;
        host.open();
        QStringList headers;
        for (int g : kPgColumns)
            headers << host.textOf(QStringLiteral("pg-column-%1").arg(g));
        EXPECT_EQ(headers.join(u' '), QStringLiteral("1 2 13 14 15 16 17 18"));
        EXPECT_EQ(host.textsUnder(QStringLiteral("pg-group")),
                  QStringLiteral("GROUP = 1 (IA)|1 e⁻ in the outer shell"));
        host.tap(QStringLiteral("pg-el-He"));
        EXPECT_EQ(host.textsUnder(QStringLiteral("pg-group")),
                  QStringLiteral("GROUP = 18 (VIIIA)|2 e⁻ in the outer shell"));
    }
    test::runTask(L10n::current().load(QStringLiteral("mn")));
}

// The atom's clock takes the true time between frames from the second frame on; a newly chosen
// cell reaches its chosen look 160 ms later and the old one its plain look.
TEST(PeriodGroupScreen, TheAtomTurnsOnTheFrameClockAndCellsRestyleOverTheirTime)
{
    PeriodGroupHost host;
    host.open();
    host.run(1000);
    // Counted from the first of the 60 Hz frames, which adds nothing.
    EXPECT_NEAR(host.screen->atomTime(), 1.0 - 2.0 / 60, 0.005);

    const auto border = [&](const char* symbol) {
        return host.find<SimFadingBox>(QStringLiteral("pg-cell-") + QLatin1String(symbol))
            ->boxStyle()
            .borderWidth;
    };
    EXPECT_DOUBLE_EQ(border("Li"), 2.6);
    EXPECT_DOUBLE_EQ(border("Na"), 1.4);
    host.tap(QStringLiteral("pg-el-Na"));
    EXPECT_EQ(host.screen->z(), 11);
    host.run(80);
    EXPECT_GT(border("Na"), 1.5);
    EXPECT_LT(border("Na"), 2.5);
    EXPECT_GT(border("Li"), 1.5);
    host.run(150);
    EXPECT_DOUBLE_EQ(border("Na"), 2.6);
    EXPECT_DOUBLE_EQ(border("Li"), 1.4);
    host.tap(QStringLiteral("pg-el-Na"));
    EXPECT_EQ(host.screen->z(), 11) << "tapping the chosen cell again changes nothing";
}

// In a tall, narrow table the cells stay at most 1.25 times as tall as wide and the box sits
// centred; in a wide, low one the cells fill the height.
TEST(PeriodGroupScreen, TheTableKeepsItsCellsInShape)
{
    for (const QSizeF size : {QSizeF(300, 700), QSizeF(900, 300)}) {
        const PgTableLayout l = pgTableLayout(size);
        EXPECT_LE(l.cellHeight, 1.25 * l.cellWidth + 1e-9);
        EXPECT_NEAR(l.box.top(), size.height() - l.box.bottom(), 1e-9);
        EXPECT_GE(l.band, 0);
    }
    EXPECT_EQ(pgTableLayout({900, 300}).band, 0);
    PeriodGroupHost host;
    host.open({854, 480});
    QCoreApplication::processEvents();
    const QRectF window(0, 0, 854, 480);
    for (const char* key : {"pg-el-H", "pg-el-He", "pg-el-Ca", "pg-atom", "pg-period", "pg-group",
                            "pg-description", "pg-column-18", "pg-period-4"}) {
        const QGraphicsWidget* w = host.find(QString::fromLatin1(key));
        ASSERT_TRUE(w) << key;
        EXPECT_TRUE(window.contains(w->mapRectToScene(w->rect()))) << key;
    }
    EXPECT_GT(host.find(QStringLiteral("pg-atom"))->size().height(), 120);
}

}  // namespace
}  // namespace zirvel
