#pragma once
// What the duel play areas write alike, written once: the app's colours (AppColors) under the
// names the areas give them, the signed-in player's and the opponent's among them, and the text
// style and fitted label their texts are made with. An area takes them with
// `using namespace duel_look;` in its unnamed namespace and names only colours of its own.
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/fit_text.h"

#include <QColor>

namespace zirvel::duel_look {

inline constexpr quint32 kInk = AppColors::ink;
inline constexpr quint32 kMine = AppColors::orange;  // the signed-in player, X on the board
inline constexpr quint32 kTheirs = AppColors::blue;  // the opponent, O
inline constexpr quint32 kGreen = AppColors::green;
inline constexpr quint32 kRed = AppColors::red;
inline constexpr quint32 kBlue = AppColors::blue;
inline constexpr quint32 kGrey = AppColors::muted;
inline constexpr quint32 kBrown = AppColors::inkSoft;

inline QColor c(quint32 argb)
{
    return QColor::fromRgba(argb);
}

inline TextStyle textStyle(double size, quint32 colour, int weight = 800)
{
    TextStyle s = AppText::body(size, {.weight = weight});
    s.color = colour;
    return s;
}

// A text already translated, on at most `lines` lines, shrinking to `minSize` before it wraps.
inline FitText* label(const QString& text, const TextStyle& s, double minSize, int lines = 1)
{
    auto* t = new FitText(QString(), s);
    t->setMaxLines(lines);
    t->setMinFontSize(minSize);
    t->setText(text);
    return t;
}

}  // namespace zirvel::duel_look
