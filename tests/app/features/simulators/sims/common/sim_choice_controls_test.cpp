#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "app/features/simulators/sims/common/view/sim_controls.h"
#include "platform/ui/input/slider.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/scroll_view.h"
#include "platform/ui/motion/find_item.h"
#include "platform/ui/paint/colour.h"
#include "support/test_env.h"
#include "support/ui/pointer_scene_fixture.h"

#include <QWheelEvent>
#include <gtest/gtest.h>

using namespace zirvel;
namespace ui = platform::ui;

namespace {

class SimChoiceControls : public test_support::ui::PointerSceneTest {
protected:
    QGraphicsWidget* show(QGraphicsWidget* widget, QSizeF size = {400, 60})
    {
        scene.addItem(widget);
        widget->resize(size);
        QCoreApplication::processEvents();
        return widget;
    }
    QPointF scenePoint(QGraphicsItem* item, QPointF fraction)
    {
        const QRectF r = item->boundingRect();
        return item->mapToScene(r.topLeft() + QPointF(r.width() * fraction.x(),
                                                      r.height() * fraction.y()));
    }
    test_support::TestEnv env;
};

}  // namespace

TEST_F(SimChoiceControls, SliderRowMovesOnlyWithAHandlerAndShowsItsValueClamped)
{
    std::vector<double> seen;
    auto* live = show(simSliderRow({.key = "live", .label = "Дулаан", .value = 3, .min = 0,
                                    .max = 1, .onChanged = [&](double v) { seen.push_back(v); }}));
    auto* slider = ui::findByKey<ui::Slider>(live, "live-slider");
    ASSERT_TRUE(slider);
    EXPECT_DOUBLE_EQ(slider->value(), 1);
    EXPECT_EQ(slider->theme().thumbRadius, 7);
    EXPECT_EQ(slider->theme().trackHeight, 4);
    click(slider->thumbCentre(0) - QPointF(slider->trackRect().width() / 2, 0));
    ASSERT_FALSE(seen.empty());
    EXPECT_NEAR(seen.back(), 0.5, 0.05);
    delete live;

    // Held: no handler, drawn faded or in the grey look, and a tap changes nothing.
    for (const auto look : {SimSliderRowDef::Disabled::faded, SimSliderRowDef::Disabled::grey}) {
        auto* held = show(simSliderRow({.key = "held", .value = 0.2, .large = true,
                                        .disabledLook = look}));
        auto* s = ui::findByKey<ui::Slider>(held, "held-slider");
        ASSERT_TRUE(s);
        EXPECT_FALSE(s->isEnabled());
        EXPECT_EQ(s->theme().thumbRadius, 9);
        EXPECT_EQ(s->theme().haloRadius, 16);
        if (look == SimSliderRowDef::Disabled::faded) {
            EXPECT_DOUBLE_EQ(s->opacity(), 0.4);
            EXPECT_EQ(s->theme().disabledThumb, s->theme().thumb);
        } else {
            EXPECT_DOUBLE_EQ(s->opacity(), 1);
            EXPECT_EQ(s->theme().disabledThumb, QColor::fromRgba(AppColors::muted));
        }
        click(scenePoint(s, {0.9, 0.5}));
        EXPECT_DOUBLE_EQ(s->value(), 0.2);
        delete held;
    }
}

TEST_F(SimChoiceControls, SliderRowLayoutsPlaceTheLabelColumnOrTheNameAbove)
{
    auto* column = show(simSliderRow({.key = "c", .label = "Эзлэхүүн", .valueLine = "дунд",
                                      .labelWidth = 200}));
    auto* slider = ui::findByKey<ui::Slider>(column, "c-slider");
    EXPECT_NEAR(slider->mapToScene(QPointF()).x(), 200, 1);
    EXPECT_TRUE(ui::findByKey(column, "c-value"));

    auto* above = show(simSliderRow({.key = "a", .label = "Эзлэхүүн", .valueLine = "дунд",
                                     .layout = SimSliderRowDef::Layout::nameAbove}));
    auto* label = ui::findByKey(above, "a-label");
    auto* s = ui::findByKey(above, "a-slider");
    EXPECT_LT(label->sceneBoundingRect().bottom(), s->sceneBoundingRect().center().y());
    EXPECT_NEAR(s->mapToScene(QPointF()).x(), above->mapToScene(QPointF()).x(), 1);
}

TEST_F(SimChoiceControls, ChipIsTappedAnywhereOnThePillAndFillsWithTheAccentWhenChosen)
{
    const QColor accent = QColor::fromRgba(0xFF8E5CD4);
    int taps = 0;
    auto* chip = show(simChoiceChip({.key = "chip", .label = "Хүнд", .selected = true,
                                     .accent = accent, .dot = QColor(Qt::red),
                                     .onTap = [&] { ++taps; }}),
                      {160, 36});
    for (const QPointF f : {QPointF(0.08, 0.5), QPointF(0.5, 0.15), QPointF(0.92, 0.8)})
        click(scenePoint(chip, f));
    EXPECT_EQ(taps, 3);
    auto pill = [](QGraphicsWidget* root) {
        DecoratedBox* found = nullptr;
        std::function<void(QGraphicsItem*)> walk = [&](QGraphicsItem* i) {
            if (auto* b = dynamic_cast<DecoratedBox*>(i); b && !found)
                found = b;
            for (QGraphicsItem* c : i->childItems())
                walk(c);
        };
        walk(root);
        return found;
    };
    DecoratedBox* selected = pill(chip);
    ASSERT_TRUE(selected);
    EXPECT_EQ(selected->boxStyle().fill, ui::overWhite(accent, 0.9));
    EXPECT_EQ(selected->boxStyle().borderColor, accent);
    EXPECT_EQ(ui::findByKey<FitText>(chip, "chip-text")->style().color, AppColors::white);

    auto* plain = show(simChoiceChip({.key = "plain", .label = "Хүнд", .accent = accent,
                                      .borderAlpha = 0.25}),
                       {160, 36});
    EXPECT_EQ(pill(plain)->boxStyle().fill, QColor(Qt::white));
    EXPECT_EQ(pill(plain)->boxStyle().borderColor,
              ui::withAlpha(QColor::fromRgba(AppColors::ink), 0.25));
    EXPECT_EQ(ui::findByKey<FitText>(plain, "plain-text")->style().color, AppColors::ink);
}

TEST_F(SimChoiceControls, ReadoutChipIsAWhitePillWithBoldColouredText)
{
    auto* chip = show(simReadoutChip("12.0 atm", QColor::fromRgba(0xFF2FA84F), "r"), {120, 30});
    auto* box = dynamic_cast<DecoratedBox*>(chip);
    ASSERT_TRUE(box);
    EXPECT_EQ(box->boxStyle().fill, ui::withAlpha(Qt::white, 0.92));
    EXPECT_EQ(box->boxStyle().borderWidth, 2);
    auto* text = ui::findByKey<FitText>(chip, "r-text");
    EXPECT_EQ(text->style().size, 13);
    EXPECT_EQ(text->style().weight, 900);
    EXPECT_EQ(text->style().color, AppColors::readable(0xFF2FA84F));
}

// A row of chips wider than its strip shows the bar that says it goes on, below the chips, and
// the up-and-down wheel brings the last chip into view.
TEST_F(SimChoiceControls, AChipStripThatRunsPastItsEdgeShowsItsBarAndScrollsByTheWheel)
{
    auto* row = new ui::Row;
    for (int i = 0; i < 8; ++i)
        row->add(simChoiceChip({.key = QStringLiteral("chip-%1").arg(i),
                                .label = QStringLiteral("Калийн перманганат")}));
    auto* strip = simChipStrip(row);
    show(strip, {400, 60});
    strip->resize(400, strip->effectiveSizeHint(Qt::PreferredSize, {400, -1}).height());
    QCoreApplication::processEvents();
    QGraphicsWidget* bar = strip->scrollBar();
    ASSERT_TRUE(bar);
    EXPECT_TRUE(bar->isVisible());
    auto* first = ui::findByKey<QGraphicsWidget>(strip, "chip-0");
    auto* last = ui::findByKey<QGraphicsWidget>(strip, "chip-7");
    ASSERT_TRUE(first && last);
    const QRectF chip = first->mapRectToScene(first->rect());
    EXPECT_GE(bar->mapRectToScene(bar->rect()).top(), chip.bottom() - 0.5);
    const auto lastRight = [&] { return last->mapRectToScene(last->rect()).right(); };
    EXPECT_GT(lastRight(), 400);
    for (int turn = 0; turn < 40 && lastRight() > 400.5; ++turn) {
        const QPointF over = at(QPointF(200, chip.center().y()));
        QWheelEvent wheel(over, view.viewport()->mapToGlobal(over), {}, {0, -120}, Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(view.viewport(), &wheel);
        QCoreApplication::processEvents();
    }
    EXPECT_LE(lastRight(), 400.5);
}
