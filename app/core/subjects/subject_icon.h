#pragma once
// A subject's icon: the one way any screen draws the picture that stands for a subject (its
// tile, its pill, its heading in a list), so biology never shows chemistry's.
#include "app/core/subjects/subject.h"

#include <QGraphicsWidget>

namespace zirvel {

// The subject's picture, or its emoji while the picture is not on the device; `fallbackSize`
// is the emoji's (0.8 of the side when none is given). Keyed "subject-icon-<id>".
QGraphicsWidget* subjectIcon(const Subject& subject, double size, double fallbackSize = 0);

}  // namespace zirvel
