// The rate model, the comparison of conditions and the lab's number texts.
#include "app/core/l10n/l10n_string.h"
#include "app/features/simulators/sims/bio_common/model/bio_format.h"
#include "app/features/simulators/sims/enzyme_lab/model/el_cond.h"
#include "el_test_support.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using namespace zirvel;
using namespace zirvel::eltest;

class ElRate : public ::testing::Test {
protected:
    void TearDown() override { L10n::current().setTable(QStringLiteral("mn"), {}); }
};

TEST_F(ElRate, InitialRatesAndNativeShares)
{
    const ElCond boiled = pretreatedAt(ElPretreat::boiled);
    const ElCond chilled = pretreatedAt(ElPretreat::chilled);
    const ElCond competitive = inhibitedAt(ElInhibitor::competitive);
    const ElCond noncompetitive = inhibitedAt(ElInhibitor::noncompetitive);
    const struct {
        const char* name;
        ElCond cond;
        double rate, native;
    } cases[] = {
        {"amylase 20 °C", amylaseAt(20), 2.425, 1},
        {"amylase 37 °C", amylaseAt(37), 6.0625, 1},
        {"amylase 0 °C", amylaseAt(0), 0.485, 1},
        // The native share follows the formula (0.3173 would not give the rate 4.365).
        {"amylase 45 °C", amylaseAt(45), 4.365, 0.41353},
        {"chilled acts like fresh", chilled, 6.0625, 1},
        {"0.5 % no inhibitor", amylaseAt(37, 7, 0.5), 4.4091, 1},
        {"0.5 % competitive", competitive, 1.6724, 1},
        {"0.5 % non-competitive", noncompetitive, 2.2045, 1},
        {"pepsin at pH 7", enzymeAt(ElEnzyme::pepsin, 37, 7), 0, std::exp(-2.5)},
        {"no substrate", amylaseAt(37, 7, 0), 0, 1},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(elInitialRate(c.cond), c.rate, 5e-5) << c.name;
        EXPECT_NEAR(elNativeAfterPre(c.cond), c.native, 5e-6) << c.name;
    }
    EXPECT_NEAR(elNativeAfterPre(boiled) / 1e-32, 1.0, 0.05);
    EXPECT_LT(elInitialRate(boiled), 1e-30);
}

TEST_F(ElRate, CurvesHoldTheirEndsAndJoinAt37)
{
    EXPECT_DOUBLE_EQ(elPhFactor(ElEnzyme::pepsin, 0.2), 0.6);   // pepsin keeps 0.6 below pH 1
    EXPECT_DOUBLE_EQ(elPhFactor(ElEnzyme::amylase, 12), 0);
    EXPECT_DOUBLE_EQ(elPhFactor(ElEnzyme::amylase, 6.4), 0.9);  // between two points
    EXPECT_DOUBLE_EQ(elTempStandard(-5), 0.08);
    EXPECT_DOUBLE_EQ(elTempStandard(80), 0);
    EXPECT_DOUBLE_EQ(elKinetic(37), 1);
    EXPECT_NEAR(elKinetic(37.0001), 1, 1e-4);
    EXPECT_DOUBLE_EQ(elKinetic(47), 2);
    EXPECT_DOUBLE_EQ(elDenatureRate(37), 0);
    EXPECT_NEAR(elDenatureRate(70), 1.8420681, 1e-7);
    EXPECT_NEAR(elDenatureRate(100), 14.7365, 1e-4);
    // Five minutes of pre-incubation leave the rate on the standard curve.
    for (double t : {40.0, 50.0, 55.0, 60.0})
        EXPECT_NEAR(elInitialRate(amylaseAt(t)), 10 * elTempStandard(t) * 0.97 / 1.6, 1e-9) << t;
}

TEST_F(ElRate, CatalaseUnitsFollowTheSample)
{
    ElCond c = enzymeAt(ElEnzyme::catalase, 20, 7);
    const struct {
        ElSource source;
        double units;
        const char* label;
    } cases[] = {{ElSource::liver, 1.0, "Каталаза (элэг)"},
                 {ElSource::potato, 0.395, "Каталаза (төмс)"},
                 {ElSource::yeast, 0.573, "Каталаза (хөрөнгө)"}};
    for (const auto& k : cases) {
        c.source = k.source;
        EXPECT_DOUBLE_EQ(elEnzymeUnits(c), k.units);
        EXPECT_EQ(c.enzymeLabel(), QString::fromUtf8(k.label));
    }
    ElCond a = amylaseAt(20);
    a.source = ElSource::potato;  // without effect for the other enzymes
    EXPECT_DOUBLE_EQ(elEnzymeUnits(a), 1.0);
    EXPECT_EQ(a.enzymeLabel(), QString::fromUtf8("Амилаза"));
}

TEST_F(ElRate, DiffsNameWhatChanged)
{
    const ElCond a = amylaseAt(20);
    ElCond liver = enzymeAt(ElEnzyme::catalase, 20, 7);
    ElCond potato = liver;
    potato.source = ElSource::potato;
    ElCond boiled = a;
    boiled.pretreat = ElPretreat::boiled;
    const auto u = [](const char* s) { return QString::fromUtf8(s); };
    EXPECT_EQ(elDiffs(a, a.with(ElVar::temp, 37)), QStringList{u("температур")});
    EXPECT_TRUE(elDiffs(a, a.with(ElVar::temp, 37), {ElVar::temp}).isEmpty());
    EXPECT_TRUE(elDiffs(a, a.with(ElVar::temp, 20.0000005)).isEmpty());
    EXPECT_EQ(elDiffs(liver, potato), QStringList{u("дээж")});
    EXPECT_TRUE(elDiffs(liver, potato, {}, true).isEmpty());
    EXPECT_EQ(elDiffs(a, liver), QStringList{u("энзим")});
    EXPECT_EQ(elDiffs(a, boiled.with(ElVar::ph, 6).with(ElVar::amount, 2)),
              (QStringList{u("урьдчилсан боловсруулалт"), u("pH"), u("энзимийн хэмжээ")}));

    EXPECT_EQ(elSingleDiff(a, a.with(ElVar::ph, 6)), ElVar::ph);
    EXPECT_EQ(elSingleDiff(a, a.with(ElVar::temp, 37).with(ElVar::ph, 6)), std::nullopt);
    EXPECT_EQ(elSingleDiff(a, a), std::nullopt);
    EXPECT_EQ(elSingleDiff(a, boiled.with(ElVar::temp, 37)), std::nullopt);
}

TEST_F(ElRate, NumberTextsPerLanguage)
{
    const struct {
        const char* language;
        const char* small, *negative, *amylase15, *catalase1;
    } cases[] = {
        {"mn", "0,0", "−2,3", "1,5 см³", "1 г"},
        {"en", "0.0", "−2.3", "1.5 см³", "1 г"},  // the unit before translation
        {"ru", "0,0", "−2,3", "1,5 см³", "1 г"},  // a point in English only
    };
    for (const auto& c : cases) {
        L10n::current().setTable(QString::fromLatin1(c.language), {});
        EXPECT_EQ(elNum(1, -0.04), QString::fromUtf8(c.small)) << c.language;
        EXPECT_EQ(elNum(1, -2.25), QString::fromUtf8(c.negative)) << c.language;
        ElCond a = amylaseAt(37);
        a.amount = 1.5;
        EXPECT_EQ(a.amountText(), QString::fromUtf8(c.amylase15)) << c.language;
        ElCond k = enzymeAt(ElEnzyme::catalase, 20, 7);
        EXPECT_EQ(k.amountText(), QString::fromUtf8(c.catalase1)) << c.language;
    }
}

}  // namespace
