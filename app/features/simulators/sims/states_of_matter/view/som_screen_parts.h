#pragma once
// Parts both states-of-matter screens show: the phase pill (the phase's name in its colour on a
// tint of it) beside the thermometer, a substance chip with its swatch, and the heat slider's look.
#include "platform/ui/input/slider.h"

#include <QColor>
#include <functional>

class QGraphicsWidget;

namespace platform::ui {
class PainterView;
class Slot;
}  // namespace platform::ui

namespace zirvel::som {

QGraphicsWidget* somPhasePill(int phase, double textSize, double tint);
// Shows `phase` on the thermometer, filled to `level` (0..1) in the phase's colour, and in the
// pill slot; the pill is built again only when the phase changes.
void showSomPhase(platform::ui::PainterView* thermometer, platform::ui::Slot* pill, double level,
                  int phase, double textSize, double tint);
// The chip of substance `index`, keyed "som-sub-<index>".
QGraphicsWidget* somSubstanceChip(int index, bool selected, const QColor& accent,
                                  double borderAlpha, std::function<void()> onTap);
// Track 6 high, orange on the active side and blue at 30 % on the other, thumb in the accent
// with radius 10 and a halo of 14.
platform::ui::SliderTheme somHeatSliderTheme(const QColor& accent);
// A continuous 0..1 slider keyed "<key>-slider".
platform::ui::Slider* somSlider(const QString& key, double value,
                                const platform::ui::SliderTheme& theme,
                                std::function<void(double)> onChanged);

}  // namespace zirvel::som
