#pragma once
// The city of the air puzzle: sky, sun, clouds and birds, a hill, two skylines, a street with
// cars and trees, the four sources (a house with a coal stove, a bus, gers with stove pipes, an
// open trash fire) in their status, the smoke and the smog. A fixed source shows its
// replacement and a green check badge; the latest move bursts at its source's mark.
#include "platform/ui/paint/painter_view.h"

#include <QColor>
#include <QImage>
#include <QPointF>
#include <array>
#include <optional>

namespace zirvel::eco {

struct AirCityInputs {
    double pollution = 1;              // 0 clean (AQI 50) … 1 (AQI 300), already eased
    double phase = 0;                  // scene clock, one cycle per 4 s
    std::array<int, 4> status{0, 0, 0, 0};  // 0 running, 1 stopped, 2 fixed
    int fxIndex = -1;                  // source of the latest move, or −1
    int fxKind = 0;                    // 0 stop, 1 fix
    double fxProgress = 0;             // 0…1 over 700 ms
    friend bool operator==(const AirCityInputs&, const AirCityInputs&) = default;
};

// A source's element colour in its status: itself when fixed, washed out towards grey when
// stopped, darkened towards soot while running.
QColor airTone(quint32 colour, int status);

// Where a source's smoke starts (only while it runs) and where its badge and burst are drawn.
struct AirSourcePoints {
    std::optional<QPointF> exhaust;
    QPointF mark;
};
AirSourcePoints airSourcePoints(int source, int status, QSizeF size);
// The mark's radius: 0.034 H, at least 6 px.
double airMarkRadius(QSizeF size);

class AirCityPainter final : public platform::ui::Painter {
public:
    explicit AirCityPainter(AirCityInputs inputs) : m_in(inputs) {}
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const platform::ui::Painter& old) const override;
    const AirCityInputs& inputs() const { return m_in; }

private:
    AirCityInputs m_in;
};

// The dashed outline of a stopped source's slot: a rounded rectangle (radius 16) filling its
// box, stroked 2 px with round caps in dashes of 6 with gaps of 5 along each contour.
class AirDashedFrame final : public platform::ui::Painter {
public:
    explicit AirDashedFrame(QColor colour) : m_colour(colour) {}
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const platform::ui::Painter& old) const override;

private:
    QColor m_colour;
};

}  // namespace zirvel::eco
