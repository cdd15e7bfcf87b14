#pragma once
// The particle box of the small change and rate screens: a card 2 px in from the canvas with
// corners of 18 and a 3 px ink rim, and in it (clipped) discs filled in their colour and
// outlined in ink at half opacity, 1.5 wide. Each colour and radius is drawn once into a sprite
// and blitted per disc; a recording device gets the shapes.
#include "platform/ui/paint/colour.h"
#include "platform/ui/paint/painter_view.h"

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <vector>

class QPainter;

namespace zirvel {

struct BoxDisc {
    QPointF at;     // in canvas pixels
    double radius;  // in pixels
    QColor colour;
};

inline constexpr double kDiscBoxRadius = 18;
inline constexpr double kDiscBoxRim = 3;

// The inset from a rounded card's frame (its rim of width `rim` centred on the frame, corners of
// `corner`) that keeps a disc of `radius` with its 1.5 px outline wholly inside the rim, also in
// the rounded corners.
double discCardInset(double radius, double corner, double rim);
// Maps `p`, a point of `travel` (the fractions a box's particles keep within), onto `frame` inset
// by `inset` on every side; a frame too small for the inset maps onto its centre.
QPointF discCardPoint(QPointF p, const QRectF& travel, const QRectF& frame, double inset);
// The small boxes' card frame at a canvas size, and a disc centre on it for `p` of `travel`.
QRectF discBoxFrame(QSizeF size);
QPointF discBoxPoint(QPointF p, const QRectF& travel, QSizeF size, double radius);

// The card filled with `fill` (white at 50 % for most screens), then the discs in list order,
// later ones over earlier ones. The painter's state is left as it was.
void paintDiscBox(QPainter& painter, QSizeF size, const QColor& fill,
                  const std::vector<BoxDisc>& discs);
// The card alone, and the painter then clipped to it, for a box that draws its own contents; false
// with nothing drawn on a canvas too small for the card. The caller saves and restores.
bool paintDiscBoxCard(QPainter& painter, QSizeF size, const QColor& fill);
// Only the discs, in the painter's current clip.
void paintBoxDiscs(QPainter& painter, const std::vector<BoxDisc>& discs);

// The painter of a box on the half-white card: it keeps a copy of `box` as it was and draws the
// discs `discsOf` gives for it at the canvas size.
template <class Box, std::vector<BoxDisc> (*discsOf)(const Box&, QSizeF)>
class DiscBoxPainter final : public platform::ui::Painter {
public:
    explicit DiscBoxPainter(const Box& box)
        : m_box(box)
    {
    }
    void paint(QPainter& painter, QSizeF size) const override
    {
        paintDiscBox(painter, size, platform::ui::withAlpha(Qt::white, 0.5), discsOf(m_box, size));
    }
    bool shouldRepaint(const platform::ui::Painter&) const override { return true; }

private:
    Box m_box;
};

}  // namespace zirvel
