#pragma once
// The names the biology simulators' files all write alike, written once: `src`, a source text
// written in the code (what `bioText` and the parts that translate their texts take), and the
// app's colours (AppColors) under the names the lab screens give them. A file takes them with
// `using namespace bio_names;` in its unnamed namespace and names only its own colours itself.
#include "app/core/theme/app_theme.h"

#include <QString>

namespace zirvel::bio_names {

inline QString src(const char* text)
{
    return QString::fromUtf8(text);
}

inline constexpr quint32 kCream = AppColors::cream;
inline constexpr quint32 kMuted = AppColors::muted;
inline constexpr quint32 kNote = AppColors::inkSoft;
inline constexpr quint32 kBrown = AppColors::inkSoft;
inline constexpr quint32 kHint = AppColors::orangeDeep;
inline constexpr quint32 kGreen = AppColors::green;
inline constexpr quint32 kBlue = AppColors::blue;
inline constexpr quint32 kRed = AppColors::red;
inline constexpr quint32 kYellow = AppColors::yellow;
inline constexpr quint32 kPurple = AppColors::purple;

}  // namespace zirvel::bio_names
