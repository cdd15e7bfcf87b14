#include "app/features/activities/content/bio_kit/bio_activity_kit_chips.h"

#include "app/core/l10n/app_locale.h"
#include "platform/time/fake_time.h"
#include "tests/support/run_task.h"
#include "tests/support/test_env.h"

#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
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
            QStringLiteral("Бүгдийг байрлууллаа — ✓ товчийг дарж шалгаарай!");  // l10n: source only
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

TEST_F(BioChipTrayTest, NewInputsKeepTheChipsStillShownWhereTheyWere)
{
    auto* t = tray({}, true);
    const auto inputs = [&](std::function<bool(int)> visible, bool refreshes, int* refreshed) {
        BioChipTray::Inputs in;
        in.plan = t->planInUse();
        in.chips = labels;
        in.chipVisible = std::move(visible);
        in.repack = true;
        in.measure = halfFont();
        if (refreshes)
            in.chipRefresh = [refreshed](int, QGraphicsWidget*) { ++*refreshed; };
        return in;
    };
    const auto layOutAgain = [&] { t->setGeometry(QRectF(0, 0, 450, 179)); };
    std::vector<QGraphicsWidget*> before;
    std::vector<QPointF> at;
    for (int i = 0; i < 6; ++i) {
        before.push_back(t->chipView(i));
        at.push_back(before.back()->scenePos());
    }

    // Placed again at its size, as a frame does on any layout: nothing moves.
    t->updateGeometry();
    layOutAgain();
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(t->chipView(i)->scenePos(), at[size_t(i)]) << i;

    // Chip 4 goes to a slot: the others are the same items, those before it in their places.
    int refreshed = 0;
    t->setInputs(inputs([](int i) { return i != 4; }, true, &refreshed));
    layOutAgain();
    EXPECT_EQ(t->chipView(4), nullptr);
    EXPECT_FALSE(before[4]->isVisible());
    EXPECT_EQ(refreshed, 5);
    for (int i : {0, 1, 2, 3, 5})
        EXPECT_EQ(t->chipView(i), before[size_t(i)]) << i;
    for (int i : {0, 1, 2, 3})
        EXPECT_EQ(t->chipView(i)->scenePos(), at[size_t(i)]) << i;

    // It comes back: a new chip where it was.
    t->setInputs(inputs({}, true, &refreshed));
    layOutAgain();
    ASSERT_NE(t->chipView(4), nullptr);
    EXPECT_NE(t->chipView(4), before[4]);
    EXPECT_EQ(t->chipView(4)->scenePos(), at[4]);
    EXPECT_EQ(t->chipView(5), before[5]);

    // Without a way to bring a chip up to date, every chip is built again.
    t->setInputs(inputs({}, false, nullptr));
    layOutAgain();
    EXPECT_NE(t->chipView(0), before[0]);
    EXPECT_EQ(t->chipView(0)->scenePos(), at[0]);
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

// Content writes a slot's unit as "ml", "mL" or "мл"; the slot shows the one form of the shown
// language, as the texts around it do, never a Mongolian unit on an English screen.
TEST(BioSlotTest, ItsUnitIsWrittenAsTheLanguageWritesIt)
{
    test_support::TestEnv env;
    struct Case {
        const char* language;
        const char* unit;
        const char* shown;
    };
    const Case cases[] = {
        {"en", "ml", "25 ml"}, {"en", "mL", "25 ml"}, {"en", "мл", "25 ml"}, {"en", "г", "25 g"},
        {"mn", "ml", "25 мл"}, {"mn", "mL", "25 мл"}, {"mn", "g", "25 г"},  {"de", "mL", "25 ml"},
    };
    QGraphicsScene scene;
    BioSlot::Inputs in;
    in.value = "25";
    in.minWidth = 60;
    auto* slot = new BioSlot(in);
    scene.addItem(slot);
    for (const Case& c : cases) {
        test::runTask(service(appLocaleProvider).set(QString::fromLatin1(c.language)));
        in.unit = QString::fromUtf8(c.unit);
        slot->setInputs(in);
        slot->setGeometry(QRectF(0, 0, 160, 44));
        EXPECT_EQ(slot->shownText(), QString::fromUtf8(c.shown)) << c.language << " " << c.unit;
    }
    test::runTask(service(appLocaleProvider).set(QStringLiteral("mn")));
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

// What a chip paints (its sticker shadow below it included) lies inside its box and the margins
// it declares: a tray repaints that much where a chip moved or left, so anything outside would
// stay behind on screen. One built selected grows about its centre, as one selected later does.
TEST(BioChipTest, ItsPaintMarginsHoldEverythingItPaints)
{
    QGraphicsScene scene;
    for (const bool selected : {false, true}) {
        SCOPED_TRACE(selected);
        auto* chip = new BioChip(QStringLiteral("Цөм"), selected, true);  // l10n: source only
        scene.addItem(chip);
        chip->setGeometry(QRectF(40, 40, 100, 50));
        EXPECT_EQ(chip->transformOriginPoint(), QPointF(50, 25));
        QImage image(220, 160, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.translate(40, 40);
        chip->paint(&painter, nullptr, nullptr);
        painter.end();
        QRect painted;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qAlpha(image.pixel(x, y)) > 0)
                    painted |= QRect(x, y, 1, 1);
        EXPECT_GT(painted.bottom(), 90);  // the shadow reaches below the chip
        const QRectF bounds = chip->rect().marginsAdded(BioChip::paintMargins()).translated(40, 40);
        EXPECT_TRUE(bounds.contains(QRectF(painted))) << painted.x() << "," << painted.y() << " "
                                                      << painted.width() << "x" << painted.height();
        delete chip;
    }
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
