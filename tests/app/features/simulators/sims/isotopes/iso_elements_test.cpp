#include "app/features/simulators/sims/isotopes/model/iso_elements.h"

#include "app/core/l10n/l10n_string.h"

#include <gtest/gtest.h>

namespace zirvel {
namespace {

TEST(IsoElements, DefaultsAndAveragesOfTheTenElements)
{
    struct Row {
        const char* symbol;
        int neutrons;
        const char* average;
    };
    const Row rows[] = {
        {"H", 0, "1.008 а.м.н."},  {"He", 2, "4.003 а.м.н."}, {"Li", 4, "6.940 а.м.н."},
        {"Be", 5, "9.012 а.м.н."}, {"B", 6, "10.811 а.м.н."}, {"C", 6, "12.011 а.м.н."},
        {"N", 7, "14.007 а.м.н."}, {"O", 8, "15.999 а.м.н."}, {"F", 10, "18.998 а.м.н."},
        {"Ne", 10, "20.180 а.м.н."},
    };
    ASSERT_EQ(isoElements().size(), std::size(rows));
    int isotopes = 0;
    for (size_t i = 0; i < std::size(rows); ++i) {
        const IsoElement& e = isoElements()[i];
        SCOPED_TRACE(e.symbol);
        EXPECT_STREQ(e.symbol, rows[i].symbol);
        EXPECT_EQ(e.z, int(i) + 1);
        IsotopeState s;
        s.selectElement(int(i));
        EXPECT_EQ(s.neutrons(), rows[i].neutrons);
        EXPECT_EQ(s.averageText(), QString::fromUtf8(rows[i].average));
        for (size_t k = 1; k < e.isotopes.size(); ++k)
            EXPECT_LT(e.isotopes[k - 1].massNumber, e.isotopes[k].massNumber);
        isotopes += int(e.isotopes.size());
    }
    // The unit is the language's own, never the English "amu" in Russian, and the decimal its comma.
    L10n::current().setTable(QStringLiteral("ru"), {{QString::fromUtf8("{0} а.м.н."), QString::fromUtf8("{0} а. е. м.")}});
    IsotopeState carbon;
    carbon.selectElement(5);
    EXPECT_EQ(carbon.averageText(), QString::fromUtf8("12,011 а. е. м."));
    L10n::current().setTable(QStringLiteral("mn"), {});
    EXPECT_EQ(isotopes, 22);
}

TEST(IsoElements, TheFirstOfEqualAbundancesWinsAndNoAbundanceMeansNoAverage)
{
    constexpr Isotope even[] = {{5, 50, 5.0, true}, {6, 50, 6.0, true}};
    constexpr Isotope none[] = {{5, 0, 5.0, false}};
    EXPECT_EQ((IsoElement{2, "X", "X", even}.defaultNeutrons()), 3);
    EXPECT_EQ((IsoElement{2, "X", "X", none}.averageMass()), 0);
}

TEST(IsoElements, WhatTheLearnerReadsForEachIsotope)
{
    struct Case {
        int element;
        int neutrons;
        bool stable;
        const char* massNumberBox;
        const char* atomicMassBox;
        const char* abundance;  // null: not found in nature
        const char* notation;
    };
    const Case cases[] = {
        {0, 0, true, "1", "1.008", "99.99 %", "¹H   (N-1)"},
        {0, 2, false, "3", "3.016", "< 0.0001 %", "³H   (N-3)"},
        {0, 3, false, "4", "4.000", nullptr, "⁴H   (N-4)"},
        {1, 1, true, "3", "3.016", "0.000137 %", "³He   (N-3)"},
        {1, 2, true, "4", "4.003", "100.00 %", "⁴He   (N-4)"},
        {5, 6, true, "12", "12.000", "98.93 %", "¹²C   (N-12)"},
        {5, 8, false, "14", "14.003", "< 0.0001 %", "¹⁴C   (N-14)"},
        {6, 8, true, "15", "15.000", "0.364 %", "¹⁵N   (N-15)"},
        {7, 9, true, "17", "16.999", "0.038 %", "¹⁷O   (N-17)"},
        {9, 14, false, "24", "24.000", nullptr, "²⁴Ne   (N-24)"},
    };
    for (const Case& c : cases) {
        IsotopeState s;
        s.selectElement(c.element);
        s.stepNeutrons(c.neutrons - s.neutrons());
        SCOPED_TRACE(c.notation);
        ASSERT_EQ(s.neutrons(), c.neutrons);
        EXPECT_EQ(s.stable(), c.stable);
        EXPECT_EQ(s.massBoxText(), QString::fromUtf8(c.massNumberBox));
        s.setShowAtomicMass(true);
        EXPECT_EQ(s.massBoxText(), QString::fromUtf8(c.atomicMassBox));
        EXPECT_EQ(s.abundanceText(),
                  c.abundance ? std::optional(QString::fromUtf8(c.abundance)) : std::nullopt);
        EXPECT_EQ(s.notation(QStringLiteral("N")), QString::fromUtf8(c.notation));
    }
}

TEST(IsoElements, TheNeutronStepperStaysWithinItsRangeAndResetReturnsToHydrogenOne)
{
    // The stepper stops at the lightest and heaviest nuclides observed (⁷H is the heaviest
    // hydrogen, ²He is unknown), and at 14 neutrons where heavier ones exist.
    struct Range {
        int element;
        int fewest;
        int most;
    };
    for (const Range r : {Range{0, 0, 6}, Range{1, 1, 8}, Range{2, 0, 9}, Range{5, 2, 14}, Range{9, 6, 14}}) {
        IsotopeState e;
        e.selectElement(r.element);
        SCOPED_TRACE(e.element().symbol);
        for (int i = 0; i < 30; ++i)
            e.stepNeutrons(-1);
        EXPECT_EQ(e.neutrons(), r.fewest);
        EXPECT_FALSE(e.canRemoveNeutron());
        for (int i = 0; i < 30; ++i)
            e.stepNeutrons(+1);
        EXPECT_EQ(e.neutrons(), r.most);
        EXPECT_FALSE(e.canAddNeutron());
        EXPECT_TRUE(e.canRemoveNeutron());
    }

    IsotopeState s;
    EXPECT_FALSE(s.canRemoveNeutron());

    s.setShowAtomicMass(true);
    s.selectElement(2);
    EXPECT_EQ(s.neutrons(), 4);
    EXPECT_TRUE(s.showAtomicMass()) << "picking an element keeps the mass display";
    s.selectElement(10);
    EXPECT_EQ(s.elementIndex(), 2) << "a row outside the table changes nothing";
    s.reset();
    EXPECT_EQ(s.elementIndex(), 0);
    EXPECT_EQ(s.massNumber(), 1);
    EXPECT_FALSE(s.showAtomicMass());
}

TEST(IsoElements, AbundanceDecimalsAndSuperscripts)
{
    const std::pair<double, const char*> abundances[] = {
        {99.9885, "99.99 %"}, {1, "1.00 %"},         {0.999, "0.999 %"},
        {0.001, "0.001 %"},   {0.00099, "0.000990 %"}, {0.000137, "0.000137 %"}, {0.0001, "0.000100 %"},
        {0.00009, "< 0.0001 %"}, {0, "< 0.0001 %"},
    };
    for (auto [x, text] : abundances)
        EXPECT_EQ(isoAbundanceText(x), QString::fromUtf8(text)) << x;
    EXPECT_EQ(isoSuperscript(QStringLiteral("1234567890")), QString::fromUtf8("¹²³⁴⁵⁶⁷⁸⁹⁰"));
    EXPECT_EQ(isoSuperscript(QStringLiteral("C-14")), QString::fromUtf8("C-¹⁴"));
}

}  // namespace
}  // namespace zirvel
