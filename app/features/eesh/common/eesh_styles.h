#pragma once
// The two text styles of the exam-prep look.
#include "app/core/theme/app_theme.h"
#include "app/features/eesh/common/eesh_look.h"

#include <optional>

namespace zirvel {

// Headings: the body face at weight 800, line height 1.15 unless given.
inline TextStyle eeshHead(double size, quint32 color = eesh_look::kInk,
                          std::optional<double> height = std::nullopt)
{
    return AppText::body(size, {.color = color, .height = height.value_or(1.15), .weight = 800});
}

// Body text: the display face, weight 700 and line height 1.3 unless given, no letter spacing.
inline TextStyle eeshText(double size, quint32 color = eesh_look::kInk,
                          std::optional<double> height = std::nullopt, int weight = 700)
{
    return AppText::display(
        size, {.color = color, .height = height.value_or(1.3), .letterSpacing = 0, .weight = weight});
}

}  // namespace zirvel
