#pragma once
// The fallback order for symbols the app fonts lack. Without it, fontconfig may pick the colour
// emoji font for ✓ ✕ ↺ ↔ ☐ ☑ and similar marks, which then show as coloured pictures, and a
// combining mark (the macron of x̄) may come from a font that does not place it over the letter.
// DejaVu Sans comes first (monochrome, with combining marks), the emoji font last.
#include <QFont>
#include <QStringList>

namespace platform::ui {

// "DejaVu Sans", "Noto Color Emoji".
const QStringList& symbolFallbackFamilies();

// The font with the fallback families appended to its own (without repeating any).
QFont withFallbackChain(QFont font);

// Makes every font of these families fall back through the chain, app-wide (through Qt's
// substitution table, which Qt appends to a font's families when it looks for glyphs).
// Safe to call more than once.
void installFontFallbackChain(const QStringList& appFamilies);

}  // namespace platform::ui
