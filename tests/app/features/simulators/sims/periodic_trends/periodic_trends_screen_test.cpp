#include "app/core/widgets/fit_text.h"
#include "app/features/simulators/sims/common/view/sim_fading_box.h"
#include "app/features/simulators/sims/periodic_trends/view/periodic_trends_screen.h"
#include "app/features/simulators/sims/sim_screen_host.h"

#include <QGraphicsScene>
#include <gtest/gtest.h>

namespace zirvel {
namespace {

struct TrendsHost : SimScreenOf<PeriodicTrendsSimulator> {
    void open(QSizeF size = {1280, 720})
    {
        SimScreenOf::open(size, [] {
            return new PeriodicTrendsSimulator(simTestRecord(QStringLiteral("sim-periodic-trends"),
                                                             QStringLiteral("periodic_trends"),
                                                             QStringLiteral("#3D84C6")));
        });
    }
    void tapTrend(Trend t) { tap(QStringLiteral("pt-trend-%1").arg(int(t))); }
    quint32 symbolColour(const char* symbol) const
    {
        return find<FitText>(QStringLiteral("pt-symbol-") + QLatin1String(symbol))->style().color;
    }
    bool anyTextReads(const QString& text) const
    {
        for (QGraphicsItem* item : scene.items())
            if (auto* t = dynamic_cast<FitText*>(item); t && t->isVisible() && t->text() == text)
                return true;
        return false;
    }
};

// Opening: the radius of fluorine, its line and value, the fluorine tile outlined, and the
// chemistry caption of a record without a subject.
TEST(PeriodicTrendsScreen, OpensOnTheRadiusOfFluorine)
{
    TrendsHost host;
    host.open();
    EXPECT_EQ(host.screen->trend(), Trend::Radius);
    EXPECT_EQ(host.textOf(QStringLiteral("pt-title")), QStringLiteral("ТООЦООЛСОН АТОМЫН РАДИУС"));
    EXPECT_EQ(host.textOf(QStringLiteral("pt-line")), QStringLiteral("Z=9 · үе 2 · бүлэг 7A"));
    EXPECT_EQ(host.textOf(QStringLiteral("pt-value")), QStringLiteral("0.042 нм"));
    EXPECT_DOUBLE_EQ(host.screen->cell(9)->boxStyle().borderWidth, 3.0);
    EXPECT_DOUBLE_EQ(host.screen->cell(8)->boxStyle().borderWidth, 1.4);
    EXPECT_TRUE(host.anyTextReads(QStringLiteral("ХИМИ")));
}

// What the panel reads for an element under each trend, tapped as a learner would.
TEST(PeriodicTrendsScreen, ThePanelReadsEachTrendsValue)
{
    struct Case {
        Trend trend;
        const char* cell;
        const char* value;
    };
    const Case cases[] = {
        {Trend::Radius, "K", "0.243 нм"},
        {Trend::Ionization, "H", "1312 кЖ/моль"},
        {Trend::Ionization, "K", "419 кЖ/моль"},
        {Trend::Electroneg, "F", "3.98"},
        {Trend::Electroneg, "Ar", "тодорхойлогдоогүй"},
        {Trend::Electroneg, "Ca", "1.00"},
        {Trend::Metal, "Al", "металл"},
        {Trend::Metal, "Si", "хагас металл"},
        {Trend::Metal, "S", "металл бус"},
    };
    TrendsHost host;
    host.open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell);
        host.tapTrend(c.trend);
        host.tap(QStringLiteral("pt-el-") + QLatin1String(c.cell));
        EXPECT_EQ(host.textOf(QStringLiteral("pt-value")), QString::fromUtf8(c.value));
    }
}

// A new trend keeps the element and fades every tile to its new fill in 200 ms; the symbol is
// ink on a light tile and white on a dark one.
TEST(PeriodicTrendsScreen, TilesFadeToTheNewTrendAndKeepTheirSymbolsReadable)
{
    TrendsHost host;
    host.open();
    host.run(300);
    EXPECT_EQ(host.symbolColour("He"), AppColors::ink) << "helium is nearly white for radius";
    EXPECT_EQ(host.symbolColour("K"), 0xFFFFFFFFu) << "potassium is the deepest blue";

    const QColor before = host.screen->cell(2)->boxStyle().fill;
    host.tapTrend(Trend::Ionization);
    EXPECT_EQ(host.screen->selectedZ(), 9);
    const QColor target = trendFill(Trend::Ionization, 2);
    host.run(100);
    const QColor mid = host.screen->cell(2)->boxStyle().fill;
    EXPECT_NE(mid, before);
    EXPECT_NE(mid, target);
    host.run(150);
    EXPECT_EQ(host.screen->cell(2)->boxStyle().fill, target);
    EXPECT_EQ(host.symbolColour("He"), 0xFFFFFFFFu) << "helium is the deepest for ionisation";
    EXPECT_EQ(host.symbolColour("K"), AppColors::ink);
    EXPECT_DOUBLE_EQ(host.screen->cell(9)->boxStyle().borderWidth, 3.0);
}

// In the smallest window the chips, the table and the panel are inside it.
TEST(PeriodicTrendsScreen, EverythingFitsTheSmallestWindow)
{
    TrendsHost host;
    host.open({854, 480});
    QCoreApplication::processEvents();
    const QRectF window(0, 0, 854, 480);
    for (const char* key : {"pt-trend-0", "pt-trend-3", "pt-table", "pt-el-H", "pt-el-Ca",
                            "pt-title", "pt-value"}) {
        const QGraphicsWidget* w = host.find(QString::fromLatin1(key));
        ASSERT_TRUE(w) << key;
        EXPECT_TRUE(window.contains(w->mapRectToScene(w->rect()))) << key;
    }
    EXPECT_GT(host.find(QStringLiteral("pt-el-Na"))->size().height(), 40);
}

}  // namespace
}  // namespace zirvel
