#pragma once
// The homeostasis graphs: a regulated value against model time (the core temperature over the
// last hour, blood glucose over the last four hours) with its normal band, reference lines and
// one or two curves. Until a whole window has run the curve grows from the left edge; after that
// its newest point stays at the right edge and the curve scrolls left.
#include "app/features/simulators/sims/homeostasis/model/hs_model.h"
#include "platform/ui/paint/painter_view.h"

#include <QRgb>
#include <QString>
#include <memory>
#include <utility>
#include <vector>

namespace zirvel::homeostasis {

struct HsSeries {
    // The model's sample list, read at paint time.
    std::shared_ptr<const std::vector<HsSample>> samples;
    QRgb colour = 0xFF000000;
    double width = 2;
    bool dashed = false;
};

struct HsHLine {
    double value = 0;
    QRgb colour = 0xFF000000;
    bool dashed = false;
    double width = 1.3;
};

struct HsGraphInputs {
    double yMin = 0;
    double yMax = 1;
    double step = 1;
    double now = 0;      // model minutes
    double window = 60;  // model minutes
    std::pair<double, double> band{0, 0};
    std::vector<HsHLine> lines;
    std::vector<HsSeries> series;
    QString leftLabel;   // already in the current language
    QString rightLabel;
    double labelSize = 9;
};

class HsGraphPainter : public platform::ui::Painter {
public:
    explicit HsGraphPainter(HsGraphInputs inputs)
        : m_in(std::move(inputs))
    {
    }
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const Painter&) const override { return true; }
    const HsGraphInputs& inputs() const { return m_in; }

    // The graph of the core temperature over the last hour (the body-temperature and loop
    // modes); `preview` leaves out the time labels and keeps only the set point line.
    static HsGraphInputs temperature(const HsThermo& thermo, double labelSize, bool preview = false);
    // The blood-glucose graph over the last four hours, with the healthy reference curve when
    // another body type is chosen.
    static HsGraphInputs glucose(const HsGlucose& glucose, const HsGlucose* reference,
                                 double labelSize);

private:
    HsGraphInputs m_in;
};

inline constexpr QRgb kHsInk = 0xFF2A1F1D;
inline constexpr QRgb kHsGreen = 0xFF4CAF6A;
inline constexpr QRgb kHsBlue = 0xFF3D84C6;
inline constexpr QRgb kHsPurple = 0xFF9B6BC4;
inline constexpr QRgb kHsCoreOrange = 0xFFE9623B;
inline constexpr QRgb kHsRed = 0xFFD94B3D;
inline constexpr QRgb kHsAmber = 0xFFE9A23B;
inline constexpr QRgb kHsLabelGrey = 0xFF7A6B63;

}  // namespace zirvel::homeostasis
