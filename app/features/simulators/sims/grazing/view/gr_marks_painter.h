#pragma once
// The small marks of the grazing screen: the legend's swatches under the twenty-year chart (each
// drawn as the chart draws its line, bar or dot) and the feed bar of the one-year tiles.
#include "platform/ui/paint/painter_view.h"

#include <optional>

namespace zirvel::grazing {

enum class GrSwatch { coverLine, herdDashes, zudBar, droughtDot };

class GrSwatchPainter : public platform::ui::Painter {
public:
    explicit GrSwatchPainter(GrSwatch swatch) : m_swatch(swatch) {}
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const Painter& old) const override;

private:
    GrSwatch m_swatch;
};

// The grass on offer per head against a full ration: a 9-high bar filled from the left by
// `fill` (0..1 of its width; none before the summer), green once the ration is full, amber
// below, and a dark tick at a full ration (two thirds of the width) standing 3 above the bar.
class GrFeedBarPainter : public platform::ui::Painter {
public:
    GrFeedBarPainter(std::optional<double> fill, bool full) : m_fill(fill), m_full(full) {}
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const Painter& old) const override;
    std::optional<double> fill() const { return m_fill; }
    bool full() const { return m_full; }
    static constexpr double kHeight = 14;

private:
    std::optional<double> m_fill;
    bool m_full = false;
};

}  // namespace zirvel::grazing
