#include "app/features/simulators/sims/period_group/model/period_group_table.h"

#include "app/features/simulators/sims/common/model/shell_model.h"

#include <gtest/gtest.h>

namespace zirvel {
namespace {

TEST(PeriodGroupTable, PeriodIsShellsAndMainGroupIsOuterElectrons)
{
    for (const BoaElement& e : kBoaElements) {
        SCOPED_TRACE(e.symbol);
        const std::vector<int> shells = shellCounts(e.z);
        EXPECT_EQ(int(shells.size()), e.period);
        const int outer = e.group <= 2 ? e.group : e.group == 18 && e.z != 2 ? 8 : e.group - 10;
        EXPECT_EQ(shells.back(), e.z == 2 ? 2 : outer);
        EXPECT_NE(pgColumnOf(e.group), 0);
        EXPECT_GE(pgNeutrons(e.z), 0);
    }
    EXPECT_EQ(pgNeutrons(3), 4);
    EXPECT_EQ(pgNeutrons(18), 22);
    EXPECT_EQ(pgNeutrons(19), 20);
    EXPECT_EQ(pgNeutrons(21), 0);
}

TEST(PeriodGroupTable, GroupLabelsInMongolianAndElsewhere)
{
    struct Case {
        int group;
        const char* mn;
        const char* en;
        const char* header;
    };
    const Case cases[] = {
        {1, "1A", "1 (IA)", "1"},       {2, "2A", "2 (IIA)", "2"},
        {13, "3A", "13 (IIIA)", "13"},  {17, "7A", "17 (VIIA)", "17"},
        {18, "8A", "18 (VIIIA)", "18"}, {8, "8B", "8", "8"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(groupWithRoman(c.group, u"mn"), QString::fromLatin1(c.mn));
        EXPECT_EQ(groupWithRoman(c.group, u"en"), QString::fromLatin1(c.en));
        EXPECT_EQ(pgColumnHeader(c.group, u"mn"), QString::fromLatin1(c.mn));
        EXPECT_EQ(pgColumnHeader(c.group, u"de"), QString::fromLatin1(c.header));
    }
}

TEST(PeriodGroupTable, FamilyColours)
{
    const std::pair<int, quint32> cases[] = {{1, 0xFFE9B44C},  {3, 0xFFE95A8F}, {12, 0xFFE97A2B},
                                             {9, 0xFF3D84C6},  {2, 0xFF0D9D88}, {18, 0xFF0D9D88},
                                             {14, 0xFFB9AEDC}};
    for (auto [z, colour] : cases)
        EXPECT_EQ(pgFamilyColor(z, boaElement(z)->group), colour) << z;
}

TEST(PeriodGroupTable, CellsStayNoTallerThanAQuarterOverTheirWidthAndTheBoxIsCentred)
{
    struct Case {
        QSizeF space;
        bool capped;
    };
    const Case cases[] = {{{300, 900}, true}, {{900, 200}, false}, {{480, 330}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.space.width());
        const PgTableLayout l = pgTableLayout(c.space);
        EXPECT_NEAR(l.cellWidth, (c.space.width() - 19.2) / 9, 1e-9);
        EXPECT_LE(l.cellHeight, 1.25 * l.cellWidth + 1e-9);
        EXPECT_EQ(l.cellHeight == 1.25 * l.cellWidth, c.capped);
        EXPECT_NEAR(l.box.top(), c.space.height() - l.box.bottom(), 1e-9) << "centred";
        EXPECT_EQ(l.band > 0, c.capped);
        for (int z = 1; z <= 20; ++z) {
            const QRectF cell = l.cell(z);
            EXPECT_TRUE(l.box.contains(cell)) << z;
            for (int other = 1; other < z; ++other)
                EXPECT_FALSE(cell.intersects(l.cell(other))) << z << " and " << other;
        }
        // Helium in the last column of the first row, potassium first in the fourth.
        EXPECT_GT(l.cell(2).left(), l.cell(9).left());
        EXPECT_EQ(l.cell(19).left(), l.cell(1).left());
        EXPECT_GT(l.cell(19).top(), l.cell(11).top());
    }
}

TEST(PeriodGroupTable, TheAtomClockKeepsTrueTimeAfterTwoStillTicks)
{
    PgClock clock;
    EXPECT_EQ(clock.tick(0), 0);
    EXPECT_EQ(clock.tick(16667), 0);
    EXPECT_DOUBLE_EQ(clock.tick(33334), 0.016667);
    EXPECT_DOUBLE_EQ(clock.tick(533334), 0.5) << "a late tick is not clamped";
    EXPECT_DOUBLE_EQ(clock.seconds(), 0.516667);
}

}  // namespace
}  // namespace zirvel
