#include "app/features/simulators/sims/isotopes/view/isotopes_screen.h"
#include "app/features/simulators/sims/sim_screen_host.h"

#include <gtest/gtest.h>

namespace zirvel {
namespace {

struct IsotopesHost : SimScreenOf<IsotopesSimulator> {
    void open(QSizeF size = {1280, 720})
    {
        SimScreenOf::open(size, [] {
            return new IsotopesSimulator(
                simTestRecord(QStringLiteral("sim-isotopes"), QStringLiteral("isotopes"),
                              QStringLiteral("#E86A45")));
        });
    }
    void tapTimes(const QString& key, int times)
    {
        for (int i = 0; i < times; ++i)
            tap(key);
    }
    struct Shown {
        QString title, stability, mass, notation, abundance, average, neutrons;
    };
    Shown shown() const
    {
        return {textOf(QStringLiteral("iso-title")),     textOf(QStringLiteral("iso-stability")),
                textOf(QStringLiteral("iso-mass")),      textOf(QStringLiteral("iso-notation")),
                textOf(QStringLiteral("iso-abundance")), textOf(QStringLiteral("iso-average")),
                textOf(QStringLiteral("iso-neutrons"))};
    }
};

// What the learner reads after tapping an element cell and stepping neutrons, as taps reach the
// screen: a listed stable isotope, a listed unstable trace, one that is not listed at all, and
// a trace that is stable.
TEST(IsotopesScreen, EachIsotopeReadsItsNameStabilityAbundanceAndNotation)
{
    struct Case {
        const char* cell;
        int plus, minus;
        bool atomic;
        IsotopesHost::Shown expected;
    };
    const Case cases[] = {
        {"H", 0, 0, false,
         {"Устөрөгч-1", "Тогтвортой", "1", "¹H   (Устөрөгч-1)", "99.99 %", "1.008 а.м.н.", "0"}},
        {"H", 0, 0, true,
         {"Устөрөгч-1", "Тогтвортой", "1.008", "¹H   (Устөрөгч-1)", "99.99 %", "1.008 а.м.н.", "0"}},
        {"H", 2, 0, true,
         {"Устөрөгч-3", "Тогтворгүй", "3.016", "³H   (Устөрөгч-3)", "< 0.0001 %", "1.008 а.м.н.", "2"}},
        {"H", 3, 0, true,
         {"Устөрөгч-4", "Тогтворгүй", "4.000", "⁴H   (Устөрөгч-4)", "Байхгүй (хиймэл)", "1.008 а.м.н.",
          "3"}},
        {"C", 0, 0, false,
         {"Нүүрстөрөгч-12", "Тогтвортой", "12", "¹²C   (Нүүрстөрөгч-12)", "98.93 %", "12.011 а.м.н.",
          "6"}},
        {"C", 2, 0, false,
         {"Нүүрстөрөгч-14", "Тогтворгүй", "14", "¹⁴C   (Нүүрстөрөгч-14)", "< 0.0001 %",
          "12.011 а.м.н.", "8"}},
        {"He", 0, 1, false,
         {"Гели-3", "Тогтвортой", "3", "³He   (Гели-3)", "0.000137 %", "4.003 а.м.н.", "1"}},
        {"He", 0, 0, false,
         {"Гели-4", "Тогтвортой", "4", "⁴He   (Гели-4)", "100.00 %", "4.003 а.м.н.", "2"}},
        {"O", 1, 0, true,
         {"Хүчилтөрөгч-17", "Тогтвортой", "16.999", "¹⁷O   (Хүчилтөрөгч-17)", "0.038 %",
          "15.999 а.м.н.", "9"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 +%2 −%3").arg(c.cell).arg(c.plus).arg(c.minus).toStdString());
        IsotopesHost host;
        host.open();
        host.tap(QStringLiteral("iso-el-") + QString::fromUtf8(c.cell));
        host.tapTimes(QStringLiteral("iso-neutrons-plus"), c.plus);
        host.tapTimes(QStringLiteral("iso-neutrons-minus"), c.minus);
        if (c.atomic)
            host.tap(QStringLiteral("iso-show-atomic"));
        const IsotopesHost::Shown s = host.shown();
        EXPECT_EQ(s.title, c.expected.title);
        EXPECT_EQ(s.stability, c.expected.stability);
        EXPECT_EQ(s.mass, c.expected.mass);
        EXPECT_EQ(s.notation, c.expected.notation);
        EXPECT_EQ(s.abundance, c.expected.abundance);
        EXPECT_EQ(s.average, c.expected.average);
        EXPECT_EQ(s.neutrons, c.expected.neutrons);
        const int z = host.screen->state().element().z;
        EXPECT_EQ(host.textOf(QStringLiteral("iso-protons")), QString::number(z));
        EXPECT_EQ(host.textOf(QStringLiteral("iso-electrons")), QString::number(z));
    }
}

// The stepper holds hydrogen to 0 … 6 neutrons (¹H to ⁷H, the heaviest observed) whatever is
// tapped; picking an element keeps the mass reading, the header's reset goes back to hydrogen-1
// and the mass number.
TEST(IsotopesScreen, TheStepperStaysInItsRangeAndResetReturnsToHydrogenOne)
{
    IsotopesHost host;
    host.open();
    host.tap(QStringLiteral("iso-neutrons-minus"));
    EXPECT_EQ(host.screen->state().neutrons(), 0) << "minus is disabled at 0";
    host.tapTimes(QStringLiteral("iso-neutrons-plus"), 16);
    EXPECT_EQ(host.screen->state().neutrons(), 6);
    EXPECT_EQ(host.textOf(QStringLiteral("iso-neutrons")), QStringLiteral("6"));

    host.tap(QStringLiteral("iso-show-atomic"));
    for (const auto& [cell, neutrons] : {std::pair{"Li", 4}, {"B", 6}, {"Ne", 10}}) {
        host.tap(QStringLiteral("iso-el-") + QString::fromLatin1(cell));
        EXPECT_EQ(host.screen->state().neutrons(), neutrons) << cell;
        EXPECT_TRUE(host.screen->state().showAtomicMass()) << cell;
    }
    EXPECT_EQ(host.textOf(QStringLiteral("iso-mass")), QStringLiteral("19.992"));

    host.tap(QStringLiteral("sim-reset"));
    const IsotopesHost::Shown s = host.shown();
    EXPECT_EQ(s.title, QStringLiteral("Устөрөгч-1"));
    EXPECT_EQ(s.mass, QStringLiteral("1"));
    EXPECT_FALSE(host.screen->state().showAtomicMass());
}

// In the smallest window every control is inside it and the nucleus keeps a usable size.
TEST(IsotopesScreen, EverythingFitsTheSmallestWindow)
{
    IsotopesHost host;
    host.open({854, 480});
    QCoreApplication::processEvents();
    const QRectF window(0, 0, 854, 480);
    for (const char* key : {"iso-title", "iso-nucleus", "iso-mass", "iso-show-number",
                            "iso-show-atomic", "iso-el-H", "iso-el-Ne", "iso-notation",
                            "iso-neutrons-minus", "iso-neutrons-plus", "iso-protons"}) {
        const QGraphicsWidget* w = host.find(QString::fromLatin1(key));
        ASSERT_TRUE(w) << key;
        EXPECT_TRUE(window.contains(w->mapRectToScene(w->rect()))) << key;
    }
    const QGraphicsWidget* nucleus = host.find(QStringLiteral("iso-nucleus"));
    EXPECT_GT(nucleus->size().height(), 100);
}

}  // namespace
}  // namespace zirvel
