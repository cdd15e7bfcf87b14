#pragma once
// Where the leaf-colours stage stands on its card: a 440 × 306 design plane, scaled by one factor
// and centred, so it is never distorted. The zones the learner's finger works in, the hint
// points and the pigment labels' places are worked out here from the model.
#include "app/features/labs/bio_leaf_colors/model/bio_leaf_colors_model.h"

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <optional>
#include <vector>

namespace zirvel::labs::leaf {

struct LeafGeo {
    static constexpr double kW = 440, kH = 306;

    LeafGeo() = default;
    explicit LeafGeo(QSizeF size);

    QSizeF size;
    double scale = 1, offsetX = 0, offsetY = 0;

    QPointF p(double x, double y) const { return {offsetX + x * scale, offsetY + y * scale}; }
    QRectF r(double x, double y, double w, double h) const { return {p(x, y), QSizeF(w * scale, h * scale)}; }

    // Paper strip i (0 or 1); `lower` 0 hangs it above the solvent, 1 stands it in.
    QRectF strip(int i, double lower) const { return r(i == 0 ? 35 : 155, 40 + 24 * lower, 56, 206); }
    QRectF jar(int i) const { return r(i == 0 ? 8 : 128, 64, 110, 226); }
    double solventTop() const { return p(0, 256).y(); }
    double floorY() const { return p(0, 290).y(); }
    double frontTopY(int i, double lower) const { return strip(i, lower).top() + 16 * scale; }
    double spotY(int i, double lower) const { return strip(i, lower).bottom() - 30 * scale; }
    double frontY(int i, double lower, double f) const
    {
        return spotY(i, lower) - f * (spotY(i, lower) - frontTopY(i, lower));
    }
    // The middle of a pigment's band on strip i, standing, at front f.
    double bandY(int i, double f, LeafPigment pigment) const
    {
        return spotY(i, 1) - leafPigmentInfo(pigment).rf * f * (spotY(i, 1) - frontTopY(i, 1));
    }
    QPointF sideLeafCenter() const { return p(186, 172); }
    QPointF rubLeafCenter() const { return p(220, 200); }
    double tableLineY() const { return p(0, 200).y(); }
    QRectF tableStrip() const { return r(190, 14, 60, 278); }
    double rubLeafLength() const { return 330 * scale; }
    QRectF rubZone() const;
    QRectF rubMoveZone() const;
    QRectF dipZone() const;
    // How far down (pixels) a drag from the dip zone must go to dip the strip.
    double dipDrag() const;
    QPointF tagCenter(int i) const { return p(i == 0 ? 63 : 183, 13); }
    // The left edge of the pigment labels and of the hint pills' column.
    double labelLeft() const { return offsetX + 250 * scale; }
    // The band of the stage, its whole height, in which things move with the clock during a
    // step (the strip that runs, the leaf that fades, the links and the leaders up to the
    // labels); empty in the rub step, where nothing moves on its own.
    QRectF movingBand(LeafStep step) const;
};

// Where the stage's dashed hint ring goes: on the leaf while the spot is weak, on the strip
// before it is dipped; none otherwise.
std::optional<QPointF> leafHintFor(const LeafColorsLab& lab, const LeafGeo& geo);

// One pigment label on the stage: which strip its band is on, the band's middle (the leader's
// start) and the label's top (the pill is 24 high, its leader ends at top + 12).
struct LeafLabel {
    LeafPigment pigment;
    int strip = 0;
    QPointF anchor;
    double top = 0;
};
// The labels shown at `now`, in pigment order, their tops at least 27 apart and the last no lower
// than the stage's height − 28 (pushed up again from there when it would be).
std::vector<LeafLabel> leafLabels(const LeafColorsLab& lab, const LeafGeo& geo, double now);
inline constexpr double kLeafLabelGap = 27;

}  // namespace zirvel::labs::leaf
