#include "app/features/activities/content/drag/sort_board.h"

#include <gtest/gtest.h>
#include <limits>

namespace zirvel {
namespace {

TEST(SortLayout, StandardAndRoomyPlacesOfTheRowAndTray)
{
    struct Case {
        const char* name;
        double w, h;
        bool instruction;
        bool roomy;
        QRectF row, tray;
    };
    const Case cases[] = {
        // c 1100, m 150, e 63; the tray reaches the DONE corner but 150 ≥ 92 keeps it flush.
        {"roomy with instruction",
         1400,
         700,
         true,
         true,
         {150, 145, 1100, 340},
         {150, 503, 1100, 120}},
        // c 960, m 20, e 19; the tray moves right of the DONE control.
        {"roomy without", 1000, 600, false, true, {20, 89, 960, 340}, {92, 447, 888, 120}},
        {"roomy from 560", 1000, 560, false, true, {20, 70, 960, 340}, {92, 428, 888, 120}},
        {"standard at 559", 1000, 559, false, false, {84, 50, 898, 387}, {84, 445, 898, 100}},
        {"standard, two instruction lines",
         1000,
         445,
         true,
         false,
         {84, 76, 898, 247},
         {84, 331, 898, 100}},
        {"standard, one instruction line",
         1000,
         444,
         true,
         false,
         {84, 62, 898, 260},
         {84, 330, 898, 100}},
    };
    for (const Case& c : cases) {
        const SortLayout l = sortLayout(c.w, c.h, c.instruction);
        EXPECT_EQ(l.roomy, c.roomy) << c.name;
        EXPECT_EQ(l.row, c.row) << c.name;
        EXPECT_EQ(l.tray, c.tray) << c.name;
    }
    EXPECT_EQ(sortLayout(1000, 444, true).instructionLines, 1);
    EXPECT_EQ(sortLayout(1000, 445, true).instructionLines, 2);
}

TEST(SortLayout, HeaderAndCardForms)
{
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_TRUE(sortHeaderCompact(199, 220, false));
    EXPECT_FALSE(sortHeaderCompact(200, 220, false));
    EXPECT_FALSE(sortHeaderCompact(199, 219, false));
    EXPECT_FALSE(sortHeaderCompact(199, inf, false));
    EXPECT_TRUE(sortHeaderCompact(139, 10, true));
    EXPECT_FALSE(sortHeaderCompact(140, 10, true));

    EXPECT_EQ(sortCardForm(12, true).kind, SortCardForm::column);
    EXPECT_EQ(sortCardForm(13, true).kind, SortCardForm::row);
    EXPECT_EQ(sortCardForm(13, true).maxWidth, 196);
    EXPECT_EQ(sortCardForm(40, true).maxWidth, 196);
    EXPECT_EQ(sortCardForm(41, true).maxWidth, 256);
    EXPECT_EQ(sortCardForm(41, false).kind, SortCardForm::labelOnly);
}

TEST(SortBoard, AnItemInTheTrayOrAWrongBinFailsTheCheck)
{
    SortBoard b({{"metal", "Металл"}, {"gas", "Хий"}},
                {{"fe", "Төмөр", "", "metal"}, {"o2", "Хүчилтөрөгч", "", "gas"}}, {"o2", "fe"});
    EXPECT_FALSE(b.trayEmpty());
    b.place("fe", "metal");
    EXPECT_EQ(b.correctCount(), 1);
    EXPECT_FALSE(b.allCorrect());
    b.place("o2", "metal");
    EXPECT_TRUE(b.trayEmpty());
    EXPECT_FALSE(b.allCorrect());
    b.returnToTray("o2");
    EXPECT_TRUE(b.inTray("o2"));
    b.place("o2", "gas");
    EXPECT_TRUE(b.allCorrect());
    b.place("nothing", "gas");  // an unknown id changes nothing
    EXPECT_EQ(b.correctCount(), 2);
}

}  // namespace
}  // namespace zirvel
