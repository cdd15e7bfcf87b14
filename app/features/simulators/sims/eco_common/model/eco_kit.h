#pragma once
// The look rules of the ecology puzzle kit that do not need a scene: the meter's colour, text
// and fill, the slot's colours while an item hovers or not, and how wide a chip is for its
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

// The size a chip's label is set at: it never shrinks below it, and it keeps its words whole.
inline constexpr double kEcoChipLabelSize = 9;
// The narrowest width at which the label reads at `kEcoChipLabelSize` (times `textScale`) on
// at most two lines, breaking only between words: the wider of the two halves at the best
// break, or the whole label when it is one word.
double ecoLabelRoom(const QString& shown, const platform::ui::TextStyle& style, double textScale = 1.0);
// The chip's width for its shown label: `ecoChipWidth(size)`, or wider where the label needs
// more room than that leaves it (`side` is the card's padding at each side).
double ecoChipWidthFor(double size, const QString& shown, const platform::ui::TextStyle& style,
                       double side, double textScale = 1.0);

// Whether the kit lays out compactly for a screen this wide (below 700 logical pixels).
bool ecoCompact(double screenWidth);

}  // namespace zirvel::eco
