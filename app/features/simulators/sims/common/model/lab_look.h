#pragma once
// The drawing vocabulary every lab picture shares: cached ink strokes and fills, the soft-dot
// shader that glows, haze and shadows are made of, and the choice and colour of scale marks.
#include <QBrush>
#include <QColor>
#include <QPen>
#include <optional>

namespace zirvel {

enum class LabMarks { none, ticks, numbers };

// An immutable look: the colour of every ink stroke, and whether it is meant for a dark stage
// (stage painters read that to pick their own bench and line colours).
struct LabLook {
    quint32 inkColor = 0xFF2A1F1D;
    bool dark = false;

    // A round-capped, round-joined stroke in the ink colour. Widths are kept to hundredths and
    // opacities to whole percent, so near-equal requests share one cached pen. A width that is
    // not positive and finite gives an invisible pen.
    QPen ink(double width, double opacity = 1) const;
    // A solid fill of any colour; the look plays no part.
    static QBrush fill(const QColor& color);
};

inline constexpr LabLook kLabLook{0xFF2A1F1D, false};
inline constexpr LabLook kLabLookDark{0xFFE6EDF3, true};

// The soft dot's radial gradient (centre (0, 0), radius 1, the colour fading to transparent).
// Painters scale it to the dot's semi-axes.
QBrush labDotShader(const QColor& color);

// Colour of scale marks over a liquid: the dark ink or white, whichever contrasts more (WCAG
// 2.0); the look's ink with no liquid.
quint32 labMarksColor(const LabLook& look, std::optional<quint32> liquid);
// The marks a vessel of this height shows: none below 60, ticks below 125, numbers from 125.
LabMarks labMarksFor(double height);

// Cache contents, for tests and the cache registry.
int labInkCacheSize();
int labFillCacheSize();
int labDotShaderCacheSize();
bool labDotShaderCached(quint32 argb);
void clearLabLookCaches();

}  // namespace zirvel
