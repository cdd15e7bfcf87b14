#pragma once
// The hormones' colours and marker shapes, shared by the body picture, the table icons and the
// loop and graph pictures.
#include "app/features/simulators/sims/hormones/model/hm_model.h"

#include <QPainterPath>
#include <QRgb>

namespace zirvel::hormones {

inline constexpr QRgb kHmInk = 0xFF2A1F1D;
inline constexpr QRgb kHmLabel = 0xFF4F3E38;
inline constexpr QRgb kHmTeal = 0xFF2BB3A3;
inline constexpr QRgb kHmPurple = 0xFF7E57C2;
inline constexpr QRgb kHmPink = 0xFFD9659C;
inline constexpr QRgb kHmOrange = 0xFFE9623B;
inline constexpr QRgb kHmCursor = 0xFFE05A24;
inline constexpr QRgb kHmNerveYellow = 0xFFF4C430;
inline constexpr QRgb kHmNerveAmber = 0xFF8A6A00;
inline constexpr QRgb kHmEffectLilac = 0xFF9B6BC4;

QRgb hmHormoneColor(HmHormone hormone);
// A closed marker of the shape centred on c, of size r (a circle of radius r, the others alike).
QPainterPath hmShapePath(HmShape shape, QPointF c, double r);

}  // namespace zirvel::hormones
