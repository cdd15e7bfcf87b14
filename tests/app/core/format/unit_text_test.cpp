#include "app/core/format/unit_text.h"
#include "app/core/l10n/app_locale.h"
#include "tests/support/run_task.h"
#include "tests/support/test_env.h"

#include <gtest/gtest.h>

using namespace zirvel;
using zirvel::test::runTask;

namespace {

class UnitText : public ::testing::Test {
protected:
    void TearDown() override { runTask(service(appLocaleProvider).set(QStringLiteral("mn"))); }
    void language(const char* code)
    {
        runTask(service(appLocaleProvider).set(QString::fromLatin1(code)));
    }
    test_support::TestEnv env;
};

// Every way content writes a unit shows as the one form of the language; a Mongolian unit never
// stays Mongolian on an English or German screen. What is no unit it knows keeps its letters.
TEST_F(UnitText, EverySpellingOfAUnitShowsInTheOneFormOfTheLanguage)
{
    struct Case {
        const char* unit;
        const char* mn;
        const char* en;
        const char* de;
        const char* ru;
    };
    const Case cases[] = {
        {"ml", "мл", "ml", "ml", "мл"},
        {"mL", "мл", "ml", "ml", "мл"},
        {"ML", "мл", "ml", "ml", "мл"},
        {" мл ", "мл", "ml", "ml", "мл"},
        {"l", "л", "L", "l", "л"},
        {"L", "л", "L", "l", "л"},
        {"g", "г", "g", "g", "г"},
        {"г", "г", "g", "g", "г"},
        {"mol", "моль", "mol", "mol", "моль"},
        {"s", "с", "s", "s", "с"},
        {"min", "мин", "min", "min", "мин"},
        {"см", "см", "cm", "cm", "см"},
        // Not one unit spelt another way: as written.
        {"°C", "°C", "°C", "°C", "°C"},
        {"S", "S", "S", "S", "S"},
        {"mg", "mg", "mg", "mg", "mg"},
    };
    for (const char* code : {"mn", "en", "de", "ru"}) {
        language(code);
        for (const Case& c : cases) {
            const QString want = QString::fromUtf8(code == std::string("mn")   ? c.mn
                                                   : code == std::string("en") ? c.en
                                                   : code == std::string("de") ? c.de
                                                                               : c.ru);
            EXPECT_EQ(unitText(QString::fromUtf8(c.unit)), want) << code << " " << c.unit;
        }
    }
}

// A number and its unit are one piece a line never breaks: the number as the language writes it,
// a no-break space, the unit as the language spells it.
TEST_F(UnitText, AQuantityHoldsItsNumberAndUnitTogether)
{
    struct Case {
        const char* code;
        double value;
        int decimals;
        const char* unit;
        const char* shown;
    };
    const Case cases[] = {
        {"en", 25, 0, "°C", "25\u00A0°C"},
        {"ru", 0.5, 1, "mol", "0,5\u00A0моль"},
        {"en", 0.5, 1, "моль", "0.5\u00A0mol"},
        {"de", 12.26, 1, "ml", "12,3\u00A0ml"},
    };
    for (const Case& c : cases) {
        language(c.code);
        EXPECT_EQ(quantityText(c.value, c.decimals, QString::fromUtf8(c.unit)), QString::fromUtf8(c.shown))
            << c.code << " " << c.value;
    }
}

}  // namespace
