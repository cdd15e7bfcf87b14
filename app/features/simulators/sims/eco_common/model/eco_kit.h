#pragma once
// The look rules of the ecology puzzle kit that do not need a scene: the meter's colour, text
// and fill, the slot's colours while an item hovers or not, and how a compact chip fits its
// label. The kit's items (eco_common/view) paint from these.
#include "platform/ui/text/text_box.h"

#include <QColor>
#include <QString>
#include <optional>

namespace zirvel::eco {

inline constexpr quint32 kEcoInk = 0xFF2A1F1D;
inline constexpr quint32 kEcoGreen = 0xFF1A936F;
inline constexpr quint32 kEcoRed = 0xFFD94B3D;

// The meter's colour: green at 0 (best), red at 1 (worst), blended linearly between.
QColor ecoMeterColour(double value);
// The meter's value text when the caller gives none: the value in per cent, rounded half away
// from zero ("13%" at 0.125).
QString ecoMeterPercent(double value);
// The share of the bar the fill covers: the value clamped to 0.02…1, so 0 still shows a sliver.
double ecoMeterFill(double value);

// A slot's background and frame: the accent at 30 % over white and a 3 px accent frame while an
// accepted item hovers, else the accent at 14 % and a 2 px ink frame.
struct EcoSlotLook {
    QColor background;
    QColor frame;
    double frameWidth = 2;
    friend bool operator==(const EcoSlotLook&, const EcoSlotLook&) = default;
};
EcoSlotLook ecoSlotLook(const QColor& accent, bool hovered);

// A chip is this much wider than its icon scale.
inline constexpr double kEcoChipExtraWidth = 26;
inline double ecoChipWidth(double size) { return size + kEcoChipExtraWidth; }
inline double ecoChipEmojiBox(double size, std::optional<double> emojiSize = {})
{
    return emojiSize.value_or(0.62 * size);
}

// How a chip label is fitted: at most two lines, shrinking from the style's size down to
// `minSize`, centred; `wholeWords` keeps every word unbroken.
struct EcoLabelFit {
    double minSize = 7;
    bool wholeWords = false;
    friend bool operator==(const EcoLabelFit&, const EcoLabelFit&) = default;
};
// The compact label rule. `shown` is the translated label; `style` the chip label style (its
// size is replaced by 9); `textScale` the screen's text scaling. When every word fits the width
// alone at size 9 and the whole text fits two lines there, the label stays at 9 with whole
// words; otherwise (or when the width is unbounded) it may shrink to 7 and break words.
EcoLabelFit ecoCompactLabelFit(const QString& shown, const platform::ui::TextStyle& style,
                               double width, double textScale = 1.0);
// The label fit of a chip on a wide screen: two lines shrinking down to 7, keeping words whole
// when each fits the width alone at 7 (else a word too long for the chip may break).
EcoLabelFit ecoWideLabelFit(const QString& shown, const platform::ui::TextStyle& style,
                            double width, double textScale = 1.0);

// Whether the kit lays out compactly for a screen this wide (below 700 logical pixels).
bool ecoCompact(double screenWidth);

}  // namespace zirvel::eco
