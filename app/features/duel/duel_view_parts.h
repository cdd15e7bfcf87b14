#pragma once
// Small builders the duel frame's views share: texts already in the shown language, centred
// texts and the outlined pills.
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"

#include <QMarginsF>

namespace zirvel::duel_parts {

inline constexpr quint32 kDark = 0xFF4F3E38;

// A text that is already in the shown language (names, composed lines).
FitText* shown(const QString& text, const TextStyle& style, int lines = 1);
FitText* centred(FitText* text);
// An ink-outlined rounded box around `child`.
DecoratedBox* pill(QGraphicsWidget* child, quint32 fill, double radius, double border = 2.5,
                   QMarginsF padding = QMarginsF(12, 6, 12, 6));

}  // namespace zirvel::duel_parts
