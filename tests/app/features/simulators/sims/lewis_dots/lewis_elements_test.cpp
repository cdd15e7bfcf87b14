#include "app/features/simulators/sims/lewis_dots/model/lewis_elements.h"

#include "app/features/simulators/sims/common/model/shell_model.h"

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

namespace zirvel {
namespace {

// "+11 )2 )8 )1" → charge 11, shells {2, 8, 1}.
std::pair<int, std::vector<int>> readShells(const char* text)
{
    const QStringList parts = QString::fromUtf8(text).split(u' ');
    std::pair<int, std::vector<int>> out{parts.front().mid(1).toInt(), {}};
    for (qsizetype i = 1; i < parts.size(); ++i)
        out.second.push_back(parts[i].mid(1).toInt());
    return out;
}

int romanGroupNumber(const char* group)
{
    const QString g = QString::fromLatin1(group);
    static const char* const numerals[] = {"I", "II", "III", "IV", "V", "VI", "VII", "VIII"};
    const QString digits = g.left(g.size() - 1);
    for (int i = 0; i < 8; ++i) {
        if (digits == QLatin1String(numerals[i]))
            return i + 1;
    }
    return 0;
}

TEST(LewisElements, EveryRowAgreesWithItself)
{
    for (size_t i = 0; i < kLewisElements.size(); ++i) {
        const LewisElement& e = kLewisElements[i];
        SCOPED_TRACE(e.symbol);
        EXPECT_EQ(e.z, int(i) + 1);
        const auto [charge, shells] = readShells(e.shells);
        EXPECT_EQ(charge, e.z);
        int electrons = 0;
        for (int s : shells)
            electrons += s;
        EXPECT_EQ(electrons, e.z);
        EXPECT_EQ(int(shells.size()), e.period);
        EXPECT_EQ(shells.back(), e.valence);
        EXPECT_EQ(e.isTransition(), e.z >= 21);
        EXPECT_NE(romanGroupNumber(e.group), 0) << e.group;
        // A main-group element has as many dots as its Roman group, helium aside.
        if (!e.isTransition() && e.z != 2)
            EXPECT_EQ(romanGroupNumber(e.group), e.valence);
    }
}

TEST(LewisElements, TheFirstTwentyMatchTheSharedAtomTable)
{
    for (const BoaElement& b : kBoaElements) {
        const LewisElement& e = kLewisElements[size_t(b.z - 1)];
        SCOPED_TRACE(e.symbol);
        EXPECT_STREQ(e.symbol, b.symbol);
        EXPECT_STREQ(e.name, b.name);
        EXPECT_EQ(e.period, b.period);
        EXPECT_EQ(readShells(e.shells).second, shellCounts(b.z));
        EXPECT_EQ(e.valence, valenceElectrons(b.z));
        const int roman = romanGroupNumber(e.group);
        EXPECT_EQ(b.group, roman <= 2 ? roman : roman + 10);
    }
}

TEST(LewisElements, TransitionMetalsKeepTheirOuterElectrons)
{
    struct Case {
        const char* symbol;
        int valence;
        const char* group;
    };
    const Case cases[] = {{"Sc", 2, "IIIB"},  {"Cr", 1, "VIB"}, {"Fe", 2, "VIIIB"},
                          {"Ni", 2, "VIIIB"}, {"Cu", 1, "IB"},  {"Zn", 2, "IIB"}};
    for (const Case& c : cases) {
        const auto it =
            std::find_if(kLewisElements.begin(), kLewisElements.end(), [&](const LewisElement& e) {
                return e.symbol == std::string_view(c.symbol);
            });
        ASSERT_NE(it, kLewisElements.end()) << c.symbol;
        EXPECT_EQ(it->valence, c.valence) << c.symbol;
        EXPECT_STREQ(it->group, c.group);
    }
}

TEST(LewisElements, HeliumAloneTakesOnePair)
{
    const LewisElement& he = kLewisElements[1];
    const LewisElement& be = kLewisElements[3];
    EXPECT_TRUE(lewisElementCanonical(he, {0, 0, 2, 0}));
    EXPECT_FALSE(lewisElementCanonical(he, {1, 1, 0, 0}));
    EXPECT_FALSE(lewisElementCanonical(be, {0, 0, 2, 0}));
    EXPECT_TRUE(lewisElementCanonical(be, {1, 1, 0, 0}));
}

}  // namespace
}  // namespace zirvel
