// The line under each ion: the electrons it lost or gained, in the form of their number.
#include "app/features/simulators/sims/ionic_bond/view/ionic_bond_screen.h"

#include "../shipped_language.h"

#include <gtest/gtest.h>

namespace zirvel::ib {
namespace {

TEST(IonRowLine, TheElectronsTakeTheFormOfTheirNumber)
{
    struct Case {
        const char* language;
        int electrons;
        bool positive;
        int atoms;
        const char* line;
    };
    const Case cases[] = {
        {"en", 1, true, 1, "lost 1 electron"},
        {"en", 2, false, 1, "gained 2 electrons"},
        {"en", 1, true, 2, "each atom lost 1 electron"},
        {"ru", 2, true, 1, "отдал 2 электрона"},
        {"ru", 1, false, 2, "каждый атом принял 1 электрон"},
        {"pl", 3, false, 1, "przyjął 3 elektrony"},
    };
    for (const Case& c : cases) {
        const ShippedLanguage language(c.language);
        EXPECT_EQ(ionRowLine(c.electrons, c.positive, c.atoms), QString::fromUtf8(c.line)) << c.language;
    }
}

}  // namespace
}  // namespace zirvel::ib
