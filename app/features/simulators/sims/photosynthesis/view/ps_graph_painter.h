#pragma once
// The bubble lab's results graph (mean counts with their spread against the chosen quantity) and
// the indicator's colour scale with its marker.
#include "app/features/simulators/sims/photosynthesis/model/ps_table.h"
#include "platform/ui/paint/painter_view.h"

#include <QRgb>
#include <vector>

namespace zirvel::photosynthesis {

// The colours of series known by their place alone, in order.
inline constexpr QRgb kPsSeriesColours[] = {0xFF4F9E53, 0xFF3D84C6, 0xFFE9A23B, 0xFFD94B3D};
QRgb psSeriesColour(int index);
// White light's series: a neutral grey, as white would not show on the card.
inline constexpr QRgb kPsWhiteLightSeries = 0xFF7A6B63;
// The colour each series is drawn in: a series known by its filter in that filter's colour
// (white light in grey), any other by its place.
std::vector<QRgb> psSeriesColours(const std::vector<PsSeries>& series);

// An x axis value as its label: 1/d² to four decimals without trailing zeros, the soda to one
// decimal, the water to a whole degree; the colours have none.
QString psAxisLabel(PsVar xVar, double value);

class PsGraphPainter : public platform::ui::Painter {
public:
    // `scale` is 4/3 in the compact layout.
    PsGraphPainter(std::vector<PsSeries> series, PsVar xVar, double scale = 1);
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const Painter&) const override { return true; }

    std::vector<PsSeries> series;
    PsVar xVar;
    double scale;
};

// Yellow at the left (shift +1), the starting orange-red in the middle, purple at the right.
class PsIndicatorScalePainter : public platform::ui::Painter {
public:
    explicit PsIndicatorScalePainter(double shift) : shift(shift) {}
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const Painter& old) const override;
    static double markerX(double shift, double width);

    double shift;
};

}  // namespace zirvel::photosynthesis
