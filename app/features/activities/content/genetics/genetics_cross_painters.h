#pragma once
// The genetics-cross drawings: one chromosome coloured by the parent it came from, with its
// centromere, and the column host that shrinks a fixed-width column into less room.
#include "app/features/activities/content/genetics/genetics_cross_model.h"
#include "platform/ui/paint/painter_view.h"
#include "platform/ui/scene/scaled_host.h"

#include <QColor>
#include <functional>

namespace zirvel::biokit {

inline constexpr QRgb kGxPaternal = 0xFF3E82BD;
inline constexpr QRgb kGxMaternal = 0xFFD45A55;
inline constexpr QRgb kGxOutline = 0xFF2A1F1D;
inline constexpr QRgb kGxCentromere = 0xFFF9C744;

// Where one chromosome is drawn in a box: the bar from top to top + length on the centre line.
struct GxChromGeometry {
    double length = 0;
    double thickness = 0;
    double top = 0;
    double margin = 0;  // outline beyond the body on each side
    double centromereY = 0;
    double radius = 0;
    double ringWidth = 0;
};
GxChromGeometry gxChromGeometry(const GxChrom& chrom, double height, double thickness, QSizeF box);

class GxChromosomePainter : public platform::ui::Painter {
public:
    GxChromosomePainter(GxChrom chrom, double height, double thickness);
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const platform::ui::Painter& old) const override;

private:
    GxChrom m_chrom;
    double m_height;
    double m_thickness;
};

QGraphicsWidget* gxChromosome(const GxChrom& chrom, double height, double thickness);

// The column is laid out at min(room, width) wide; its natural size there is scaled down (never
// up) to fit the room, from the top-left corner.
platform::ui::ScaledHost::Fit gxShrinkFit(QSizeF natural, QSizeF room);
QGraphicsWidget* gxShrinkToFitTop(std::function<QGraphicsWidget*(double width)> column,
                                  double width);

}  // namespace zirvel::biokit
