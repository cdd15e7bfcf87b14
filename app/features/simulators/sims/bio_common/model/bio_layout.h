#pragma once
// The geometry of the biology simulator frame and the scale rules its controls read: the frame
// lays its content out at no less than 588 × 342, shrinks it as a whole in small windows and
// grows it moderately (up to ×1.9) in large ones; controls in a shrunk frame raise their
// smallest text sizes.
#include <QRectF>
#include <QSizeF>

namespace zirvel {

inline constexpr QSizeF kBioDesignSize{588, 342};
inline constexpr double kBioInsetLeft = 76, kBioInsetTop = 10, kBioInsetRight = 76,
                        kBioInsetBottom = 8;
inline constexpr QRectF kBioBackButton{12, 12, 50, 50};
inline constexpr double kBioTitleRowHeight = 34;

// The upscale of a layout size: 1 up to r = min(W / 692, H / 400) = 1.15 (and for an unbounded
// or NaN side), else r capped at 1.9.
double bioUpscale(QSizeF layoutSize);

// Compact below a scale of 0.95 (NaN is not compact).
bool bioCompactAt(double scale);
// The smallest text size in a frame at this scale: 0 when not compact, else
// min(9.1 / scale, 12.2).
double bioFloorAt(double scale);
// The mode pills' text size: max(12, floor).
double bioPillSizeAt(double scale);

// The chromosome lab's own compact rule for a screen of w × h: min((w − 152) / 588,
// (h − 18) / 342) < 0.82; false for NaN.
bool ccCompactFor(double width, double height);

struct BioFrameLayout {
    double scale = 1;    // shrink of the content inside the insets
    QSizeF layoutSize;   // the content's design size (never below 588 × 342)
    double upscale = 1;  // growth of the column inside the layout size
    QSizeF columnSize;   // the column's own size
    bool headerOwnLine = false;
    double bodyCap = 310;  // the body's height cap in column units
};

// The frame in a space of `outer` (its whole area, insets included; a side that is unbounded
// or not above 0 counts as the design size).
BioFrameLayout bioFrameLayout(QSizeF outer, bool hasHeader);

}  // namespace zirvel
