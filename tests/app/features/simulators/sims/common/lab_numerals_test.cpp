#include "app/features/simulators/sims/common/model/lab_numerals.h"

#include <QGuiApplication>
#include <gtest/gtest.h>
#include <limits>

using namespace zirvel;

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

class LabNumeralsTest : public ::testing::Test {
protected:
    void SetUp() override { dropLabNumerals(); }
};

}  // namespace

TEST_F(LabNumeralsTest, SizeRule)
{
    struct Row {
        double want, size;
    };
    for (const Row& r : {Row{0, 0}, Row{-3, 0}, Row{kInf, 0}, Row{kNaN, 0}, Row{5, 12.5},
                         Row{12.5, 12.5}, Row{13.6, 13.6}})
        EXPECT_EQ(labNumeralSize(r.want), r.size) << r.want;
}

TEST_F(LabNumeralsTest, KeyedByTextColourAndHundredthsOfSize)
{
    const LabNumeral a = labNumeral(QStringLiteral("50"), 0xFF2A1F1D, 12.504);
    const LabNumeral b = labNumeral(QStringLiteral("50"), 0xFF2A1F1D, 12.496);
    EXPECT_EQ(a, b);
    EXPECT_EQ(a->box.size(), labNumeral(QStringLiteral("50"), 0xFF2A1F1D, 12.5)->box.size());
    EXPECT_NE(a, labNumeral(QStringLiteral("50"), 0xFFFFFFFF, 12.5));
    EXPECT_EQ(labNumeral(QStringLiteral("50"), 0xFFFFFFFF, 12.5)->color.rgba(), 0xFFFFFFFFu);
    EXPECT_EQ(labNumeralCacheSize(), 2);
}

TEST_F(LabNumeralsTest, LeastRecentlyRequestedLeavesAndHoldersKeepTheirLayout)
{
    const LabNumeral first = labNumeral(QStringLiteral("0"), 0xFF2A1F1D, 13);
    for (int i = 1; i < 48; ++i)
        labNumeral(QString::number(i), 0xFF2A1F1D, 13);
    labNumeral(QStringLiteral("1"), 0xFF2A1F1D, 13);  // asked again: now the newest
    labNumeral(QStringLiteral("new"), 0xFF2A1F1D, 13);
    EXPECT_EQ(labNumeralCacheSize(), 48);
    EXPECT_NE(labNumeral(QStringLiteral("0"), 0xFF2A1F1D, 13), first);  // "0" had left
    // "1" survived both evictions ("0", then "2"); "2" had to go for "0" to come back.
    const LabNumeral one = labNumeral(QStringLiteral("1"), 0xFF2A1F1D, 13);
    EXPECT_EQ(one, labNumeral(QStringLiteral("1"), 0xFF2A1F1D, 13));
    // The layout dropped from the cache is still whole for the caller holding it.
    EXPECT_GT(first->box.size().width(), 0);
    EXPECT_GT(first->box.firstBaseline(), 0);
}

TEST_F(LabNumeralsTest, FontChangeGivesNewLayouts)
{
    const LabNumeral before = labNumeral(QStringLiteral("250"), 0xFF2A1F1D, 12.5);
    Q_EMIT qGuiApp->fontDatabaseChanged();
    EXPECT_EQ(labNumeralCacheSize(), 0);
    EXPECT_NE(labNumeral(QStringLiteral("250"), 0xFF2A1F1D, 12.5), before);
}

TEST_F(LabNumeralsTest, BoxesAlignAndPlaceByBaselineOrCentre)
{
    const LabNumeral n = labNumeral(QStringLiteral("150"), 0xFF2A1F1D, 12.5);
    const QRectF end = labNumeralBox(QStringLiteral("150"), 0xFF2A1F1D, 12.5, 100, true, 40.0);
    EXPECT_DOUBLE_EQ(end.right(), 100);
    EXPECT_DOUBLE_EQ(end.width(), n->box.size().width());
    EXPECT_DOUBLE_EQ(end.top(), 40 - n->box.firstBaseline());
    const QRectF mid =
        labNumeralBox(QStringLiteral("150"), 0xFF2A1F1D, 12.5, 10, false, std::nullopt, 50.0);
    EXPECT_DOUBLE_EQ(mid.left(), 10);
    EXPECT_DOUBLE_EQ(mid.center().y(), 50);
    const QRectF none = labNumeralBox(QStringLiteral("150"), 0xFF2A1F1D, 0, 10, false, 40.0);
    EXPECT_EQ(none, QRectF(0, 0, 0, 0));
    EXPECT_FALSE(labNumeralsFit({end, none}, -kInf, kInf));
}

TEST(LabNumeralsFit, Rules)
{
    const QRectF a(0, 0, 10, 10);
    struct Row {
        const char* name;
        std::vector<QRectF> boxes;
        double left, right;
        bool fits;
    };
    const std::vector<Row> rows = {
        {"empty list", {}, 0, 0, true},
        {"shared edge", {a, a.translated(10, 0), a.translated(0, 10)}, 0, 20, true},
        {"tiny overlap", {a, a.translated(9.999, 0)}, 0, 100, false},
        {"overlap checked against later boxes",
         {a, a.translated(30, 0), a.translated(5, 5)},
         0,
         100,
         false},
        {"bounds touched", {a}, 0, 10, true},
        {"crosses left", {a}, 0.5, 100, false},
        {"crosses right", {a}, 0, 9.5, false},
        {"no right limit", {a.translated(1e6, 0)}, 0, kInf, true},
        {"empty box", {QRectF(5, 5, 0, 10)}, 0, 100, false},
    };
    for (const Row& r : rows)
        EXPECT_EQ(labNumeralsFit(r.boxes, r.left, r.right), r.fits) << r.name;
}
