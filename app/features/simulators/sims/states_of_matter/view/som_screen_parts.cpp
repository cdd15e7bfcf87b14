#include "app/features/simulators/sims/states_of_matter/view/som_screen_parts.h"

#include "app/core/theme/app_theme.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "app/features/simulators/sims/common/view/sim_controls.h"
#include "app/features/simulators/sims/common/view/thermometer.h"
#include "app/features/simulators/sims/states_of_matter/model/som_model.h"
#include "platform/ui/layout/slot.h"
#include "platform/ui/paint/colour.h"
#include "platform/ui/paint/painter_view.h"

namespace zirvel::som {

namespace ui = platform::ui;

QGraphicsWidget* somPhasePill(int phase, double textSize, double tint)
{
    const QColor colour = QColor::fromRgba(somPhaseColour(phase));
    auto* text = simText(somPhaseName(phase),
                         AppText::display(textSize, {.color = somPhaseColour(phase), .weight = 900}),
                         1, 8.0);
    text->setTextAlign(Qt::AlignCenter);
    text->setObjectName(QStringLiteral("som-phase-text"));
    auto* pill = simCard(text, simBox(ui::overWhite(colour, tint), colour, 2, 999),
                         QMarginsF(8, 4, 8, 4));
    pill->setObjectName(QStringLiteral("som-phase"));
    return pill;
}

void showSomPhase(platform::ui::PainterView* thermometer, platform::ui::Slot* pill, double level,
                  int phase, double textSize, double tint)
{
    thermometer->setPainter(
        std::make_shared<ThermometerPainter>(level, QColor::fromRgba(somPhaseColour(phase))));
    if (!pill->child() || pill->child()->property("phase").toInt() != phase) {
        auto* shown = somPhasePill(phase, textSize, tint);
        shown->setProperty("phase", phase);
        pill->setChild(shown);
    }
}

QGraphicsWidget* somSubstanceChip(int index, bool selected, const QColor& accent,
                                  double borderAlpha, std::function<void()> onTap)
{
    const Substance& s = somSubstances()[size_t(index)];
    return simChoiceChip({.key = QStringLiteral("som-sub-%1").arg(index),
                          .label = QString::fromUtf8(s.name),
                          .selected = selected,
                          .accent = accent,
                          .selectedAlpha = 0.16,
                          .borderAlpha = borderAlpha,
                          .whiteOnSelected = false,
                          .dot = QColor::fromRgba(s.atoms.front().color),
                          .textSize = 13,
                          .onTap = std::move(onTap)});
}

ui::SliderTheme somHeatSliderTheme(const QColor& accent)
{
    ui::SliderTheme theme;
    theme.trackHeight = 6;
    theme.activeTrack = QColor::fromRgba(0xFFE8863F);
    theme.inactiveTrack = ui::withAlpha(QColor::fromRgba(0xFF4A90D9), 0.3);
    theme.thumb = accent;
    theme.thumbRadius = 10;
    theme.haloRadius = 14;
    return theme;
}

ui::Slider* somSlider(const QString& key, double value, const ui::SliderTheme& theme,
                      std::function<void(double)> onChanged)
{
    auto* slider = new ui::Slider;
    slider->setObjectName(key + QStringLiteral("-slider"));
    slider->setRange(0, 1);
    slider->setValue(value);
    slider->setTheme(theme);
    slider->setOnChanged(std::move(onChanged));
    return slider;
}

}  // namespace zirvel::som
