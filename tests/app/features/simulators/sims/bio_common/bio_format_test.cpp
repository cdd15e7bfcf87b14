#include "app/core/format/number_text.h"
#include "app/core/l10n/app_locale.h"
#include "app/core/l10n/l10n_string.h"
#include "app/features/simulators/sims/bio_common/model/bio_format.h"
#include "app/features/simulators/sims/bio_common/model/bio_standard.h"

#include <gtest/gtest.h>
#include <limits>

using namespace zirvel;

namespace {
class BioFormat : public ::testing::Test {
protected:
    void TearDown() override { L10n::current().setTable(QStringLiteral("mn"), {}); }
};
const QString minus = QString(QChar(0x2212));
}  // namespace

// Only Mongolian writes the decimal comma; the other ten languages read a point, on the lab panels
// and in the app's readouts beside them alike.
TEST_F(BioFormat, NumbersInEveryLanguage)
{
    struct Case {
        const char* name;
        QString (*format)();
        QString mn;
    } cases[] = {
        {"tiny negative", [] { return bioNum(-0.04, 1); }, "0,0"},
        {"pi", [] { return bioNum(-3.14159, 2); }, minus + "3,14"},
        {"no digits", [] { return bioNum(2, 0); }, "2"},
        {"one digit", [] { return bioNum(2, 1); }, "2,0"},
        {"tie on the decimal text", [] { return bioNum(0.125, 2); }, "0,13"},
        {"signed zero", [] { return bioSigned(1, 0.04); }, "0,0"},
        {"signed plus", [] { return bioSigned(1, 2.26); }, "+2,3"},
        {"signed minus", [] { return bioSigned(1, -2.26); }, minus + "2,3"},
        {"int half up", [] { return bioInt(2.5); }, "3"},
        {"int half down", [] { return bioInt(-2.5); }, minus + "3"},
        {"int to zero", [] { return bioInt(-0.4); }, "0"},
        {"app readout", [] { return numText(0.9, 2); }, "0,90"},
        {"app readout, signed", [] { return numTextSigned(1.29, 2); }, "+1,29"},
    };
    for (const QString& language : AppLocale::supportedCodes()) {
        L10n::current().setTable(language, {});
        for (const Case& c : cases) {
            QString expected = c.mn;
            if (language == QLatin1String("en"))
                expected.replace(u',', u'.');
            EXPECT_EQ(c.format(), expected) << language.toStdString() << " " << c.name;
        }
    }
}

TEST_F(BioFormat, NonFiniteValuesGiveTextNotUndefinedBehaviour)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (const QString& text : {bioNum(nan, 2), bioNum(inf, 1), bioNum(-inf, 1), bioSigned(1, inf),
                                bioSigned(1, nan), bioInt(nan), bioInt(-inf), bioInt(1e300)})
        EXPECT_FALSE(text.isEmpty());
    EXPECT_EQ(bioInt(-inf), minus + QString::fromUtf8("∞"));
    EXPECT_EQ(bioNum(1.5, -3), "2");
}

TEST(BioStandard, IndicatorColourScale)
{
    EXPECT_EQ(bioIndicatorColor(0).rgba(), 0xFFE4573Du);
    EXPECT_EQ(bioIndicatorColor(5).rgba(), 0xFFF2C12Eu);
    EXPECT_EQ(bioIndicatorColor(-5).rgba(), 0xFF8E5CD4u);
    EXPECT_EQ(bioIndicatorColor(0.5).rgba(), QColor(0xEB, 0x8C, 0x36).rgba());
    EXPECT_EQ(bioIndicatorColor(std::numeric_limits<double>::quiet_NaN()).rgba(), 0xFFE4573Du);
}
