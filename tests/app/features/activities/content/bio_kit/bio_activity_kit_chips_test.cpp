#include "app/features/activities/content/bio_kit/bio_activity_kit_chips.h"

#include "platform/time/fake_time.h"

#include <QGraphicsScene>
#include <QPainterPath>
#include <gtest/gtest.h>

#include <cmath>

namespace zirvel::biokit {
namespace {

ChipMeasure halfFont()
{
    return [](const QString& label, double font, double width) {
        const double natural = label.size() * font * 0.5;
        const int lines = std::max(1, int(std::ceil(natural / width)));
        return ChipTextSize{std::min(natural, width), std::min(lines, 2) * font * 1.1, lines > 2};
    };
}

bool holds(QGraphicsItem* root, const QString& name)
{
    for (QGraphicsItem* child : root->childItems()) {
        if (child->isWidget() && static_cast<QGraphicsWidget*>(child)->objectName() == name)
            return true;
        if (holds(child, name))
            return true;
    }
    return false;
}

class BioChipTrayTest : public ::testing::Test {
protected:
    QGraphicsScene scene;
    const QStringList labels = QStringList(6, QStringLiteral("0123456789"));

    BioChipTray* tray(std::function<bool(int)> visible, bool repack, double height = 200)
    {
        BioChipTray::Inputs in;
        in.plan = BioChipPlan::compute(labels, true, halfFont(), height, 475);
        in.chips = labels;
        in.chipVisible = std::move(visible);
        in.repack = repack;
        in.measure = halfFont();
        in.emptyText =
            QStringLiteral("Бүгдийг байрлууллаа — DONE дарж шалга!");  // l10n: source only
        auto* t = new BioChipTray(std::move(in));
        scene.addItem(t);
        t->setGeometry(QRectF(0, 0, 450, height - 21));
        return t;
    }
};

TEST_F(BioChipTrayTest, RepackingTrayShrinksWhileAFixedTrayKeepsGaps)
{
    const auto hidden = [](int i) { return i != 1 && i != 4; };
    auto* repacked = tray(hidden, true);
    EXPECT_EQ(repacked->rowsInUse(), (ChipRows{{0, 2, 3, 5}}));
    EXPECT_EQ(repacked->chipView(1), nullptr);

    auto* fixed = tray(hidden, false);
    EXPECT_EQ(fixed->rowsInUse(), (ChipRows{{0, 2}, {3, 5}}));
    // Chip 2 keeps the place it had next to the gap of chip 1.
    EXPECT_GT(fixed->chipView(2)->geometry().left(), fixed->chipView(0)->geometry().right());
    EXPECT_EQ(fixed->chipView(2)->geometry().width(), fixed->planInUse().widthOf(labels[2]));
}

TEST_F(BioChipTrayTest, EmptyTrayShowsItsTextAndOverflowScrolls)
{
    auto* empty = tray([](int) { return false; }, true);
    EXPECT_TRUE(empty->rowsInUse().empty());
    EXPECT_TRUE(holds(empty, QStringLiteral("bio-tray-empty")));

    auto* cramped = tray({}, false, 60);
    EXPECT_TRUE(cramped->planInUse().overflow);
    EXPECT_TRUE(holds(cramped, QStringLiteral("bio-tray-scroll")));
}

TEST(BioSlotTest, ShowsValueWithUnitOrAFittingPlaceholder)
{
    QGraphicsScene scene;
    BioSlot::Inputs in;
    in.placeholder = "?";
    in.minWidth = 60;
    auto* slot = new BioSlot(in);
    scene.addItem(slot);
    slot->setGeometry(QRectF(0, 0, 60, 44));
    EXPECT_EQ(slot->shownText(), "?");

    in.placeholder = QStringLiteral("энд тавь энд тавь энд тавь");  // l10n: source only
    slot->setInputs(in);
    slot->setGeometry(QRectF(0, 0, 60, 44));
    EXPECT_EQ(slot->shownText(), "");

    in.value = "5";
    in.unit = "см";  // l10n: source only
    slot->setInputs(in);
    EXPECT_EQ(slot->shownText(), "5 см");
    in.unit.clear();
    slot->setInputs(in);
    EXPECT_EQ(slot->shownText(), "5");
}

TEST(BioChipTest, SelectionGrowsTheChipOverItsAnimation)
{
    platform::time::FakeTime time;
    QGraphicsScene scene;
    auto* chip = new BioChip(QStringLiteral("Цөм"), false, true);  // l10n: source only
    scene.addItem(chip);
    chip->setGeometry(QRectF(0, 0, 100, 50));
    chip->setSelected(true);
    EXPECT_EQ(chip->scale(), 1.0);
    time.advanceMs(200);
    EXPECT_DOUBLE_EQ(chip->scale(), 1.06);
    EXPECT_EQ(chip->transformOriginPoint(), QPointF(50, 25));
    chip->setSelected(false);
    time.advanceMs(200);
    EXPECT_DOUBLE_EQ(chip->scale(), 1.0);
}

TEST(BioDashTest, DashesRestartOnEachContour)
{
    QPainterPath path;
    path.moveTo(0, 0);
    path.lineTo(30, 0);  // dashes at 0, 12, 24 (the last cut at 30)
    path.moveTo(0, 10);
    path.lineTo(10, 10);  // one dash of 7
    const QPainterPath dashed = dashedOutline(path);
    int moves = 0;
    for (int i = 0; i < dashed.elementCount(); ++i)
        moves += dashed.elementAt(i).isMoveTo() ? 1 : 0;
    EXPECT_EQ(moves, 4);
    EXPECT_EQ(dashed.elementAt(dashed.elementCount() - 1).x, 7);
}

}  // namespace
}  // namespace zirvel::biokit
