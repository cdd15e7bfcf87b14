#include "app/features/simulators/sims/field_sampling/model/fs_format.h"

#include "app/core/l10n/l10n_string.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace zirvel;
using namespace zirvel::fieldsampling;

QString s(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

class FsFormatTest : public ::testing::Test {
protected:
    ~FsFormatTest() override { L10n::current().setTable(QStringLiteral("mn"), {}); }
    void language(const char* code) { L10n::current().setTable(QString::fromLatin1(code), {}); }
};

TEST_F(FsFormatTest, NumbersReadAsTheFieldPanelsWriteThem)
{
    struct Row {
        const char* name;
        const char* lang;
        QString got;
        QString want;
    };
    language("mn");
    const Row mn[] = {
        {"int negative half away from zero", "mn", fsInt(-1234.5), s("−1 235")},
        {"int thousand groups with a plain space", "mn", fsInt(1000), s("1 000")},
        {"int two groups", "mn", fsInt(1234567), s("1 234 567")},
        {"int three digits stay whole", "mn", fsInt(999), s("999")},
        {"int small negative is zero without sign", "mn", fsInt(-0.4), s("0")},
        {"int half up", "mn", fsInt(2.5), s("3")},
        {"dec rounds to a whole value", "mn", fsDec(2.96), s("3")},
        {"dec comma in Mongolian", "mn", fsDec(0.25, 2), s("0,25")},
        {"dec one decimal", "mn", fsDec(2.5), s("2,5")},
        {"dec whole value is grouped", "mn", fsDec(1500.0), s("1 500")},
        {"dec small negative is zero", "mn", fsDec(-0.04), s("0")},
        {"dec with decimals is never grouped", "mn", fsDec(1234.56, 1), s("1234,6")},
        {"dec exact half goes up", "mn", fsDec(0.125, 2), s("0,13")},
        {"dec trailing zero dropped", "mn", fsDec(2.5, 2), s("2,5")},
        {"dec negative keeps the true minus", "mn", fsDec(-1.25, 2), s("−1,25")},
        // The double nearest 1.005 lies below it: the exact value rounds down, unlike the
        // shortest decimal text.
        {"dec rounds the exact double", "mn", fsDec(1.005, 2), s("1")},
        {"percent", "mn", fsPct(1234), s("1 234%")},
        {"signed above zero", "mn", fsSignedPct(10), s("+10%")},
        {"signed below zero rounds away", "mn", fsSignedPct(-3.5), s("−4%")},
        {"signed near zero", "mn", fsSignedPct(0.4), s("0%")},
        {"signed is never grouped", "mn", fsSignedPct(1234), s("+1234%")},
    };
    for (const Row& r : mn)
        EXPECT_EQ(r.got, r.want) << r.name;
    language("en");
    EXPECT_EQ(fsDec(0.25, 2), s("0.25")) << "a point in English";
    EXPECT_EQ(fsDec(1234.56, 1), s("1234.6"));
    EXPECT_EQ(fsInt(-1234.5), s("−1 235")) << "whole numbers read the same in every language";
    language("ru");
    EXPECT_EQ(fsDec(2.5), s("2,5")) << "a point in English only";
}

TEST_F(FsFormatTest, ValuesOutsideTheNumbersGiveTextNotACrash)
{
    EXPECT_EQ(fsInt(std::nan("")), s("0"));
    EXPECT_EQ(fsDec(INFINITY), s("0"));
    EXPECT_EQ(fsInt(1e30), s("9 000 000 000 000 000 000"));
}

TEST(FsHash, IsTheSineHashWithTheSaltTimesTheOffset)
{
    for (int n : {0, 1, 17, 4096}) {
        for (int k : {1, 2, 41, 53}) {
            const double v = std::sin(12.9898 * n + 78.233 * k) * 43758.5453;
            EXPECT_DOUBLE_EQ(fsHash(n, k), v - std::floor(v)) << n << " " << k;
            EXPECT_GE(fsHash(n, k), 0.0);
            EXPECT_LT(fsHash(n, k), 1.0);
        }
    }
}

}  // namespace
