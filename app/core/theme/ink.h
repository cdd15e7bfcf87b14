#pragma once
// The app's ink colour at an opacity, as the simulators and games draw their outlines and text.
#include "app/core/theme/app_theme.h"
#include "platform/ui/paint/colour.h"

#include <QColor>

namespace zirvel {

inline QColor ink(double alpha = 1)
{
    return platform::ui::withAlpha(QColor::fromRgba(AppColors::ink), alpha);
}

}  // namespace zirvel
