#include "app/features/simulators/sims/membrane_transport/view/mt_chart_painter.h"

#include "app/features/simulators/sims/common/model/lab_look.h"
#include "app/features/simulators/sims/membrane_transport/view/mt_drawings.h"
#include "app/features/simulators/sims/membrane_transport/view/mt_stage_painter.h"
#include "platform/ui/paint/pens.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace zirvel::membrane_transport {

namespace {

constexpr int kLeastWindow = 80;
constexpr QRgb kLevelColour = 0xFF7A6B63;

}  // namespace

double mtChartX(int k, int m, int window, double w)
{
    return 7 + double(window + k - m) * (w - 14) / double(window - 1);
}

double mtChartY(double v, double top, double h)
{
    return (h - 3) - 4 - v / top * ((h - 3) - 11);
}

MtChartPainter::MtChartPainter(std::vector<MtSeries> series, std::optional<double> level)
    : m_series(std::move(series))
    , m_level(level)
{
}

bool MtChartPainter::shouldRepaint(const platform::ui::Painter& old) const
{
    const auto& then = static_cast<const MtChartPainter&>(old);
    if (then.m_level != m_level || then.m_series.size() != m_series.size())
        return true;
    for (size_t i = 0; i < m_series.size(); ++i)
        if (then.m_series[i].colour != m_series[i].colour
            || then.m_series[i].counts != m_series[i].counts)
            return true;
    return false;
}

void MtChartPainter::paint(QPainter& p, QSizeF size) const
{
    const double w = size.width();
    const double h = size.height();
    QPainterPath frame;
    frame.addRoundedRect(QRectF(QPointF(3, 3), QPointF(w - 3, h - 3)), 6, 6);
    p.fillPath(frame, LabLook::fill(Qt::white));

    int longest = 0;
    int largest = 0;
    for (const MtSeries& s : m_series) {
        longest = std::max(longest, int(s.counts.size()));
        for (int v : s.counts)
            largest = std::max(largest, v);
    }
    const int n = std::max(2, longest);
    const double top = 1.15 * std::max(4, largest);
    const int window = std::max(kLeastWindow, n);

    if (m_level) {
        const double y = mtChartY(*m_level, top, h);
        QPainterPath dashes;
        for (double x = 6; x < w - 6; x += 8) {
            dashes.moveTo(x, y);
            dashes.lineTo(std::min(x + 4, w - 6), y);
        }
        QColor c = QColor::fromRgba(kLevelColour);
        c.setAlphaF(0.7f);
        p.strokePath(dashes, platform::ui::strokePen(c, 1.2));
    }

    for (const MtSeries& s : m_series) {
        const int m = int(s.counts.size());
        if (m < 2)
            continue;
        QPainterPath line;
        for (int k = 0; k < m; ++k) {
            const QPointF at(mtChartX(k, m, window, w), mtChartY(s.counts[size_t(k)], top, h));
            if (k == 0)
                line.moveTo(at);
            else
                line.lineTo(at);
        }
        p.strokePath(line, platform::ui::roundPen(QColor::fromRgba(s.colour), 2.4));
    }

    p.strokePath(frame, kLabLook.ink(1.4, 0.5));
}

void MtSpeciesIconPainter::paint(QPainter& p, QSizeF size) const
{
    mtPaintSpecies(p, QPointF(size.width() / 2, size.height() / 2), m_species,
                   0.34 * std::min(size.width(), size.height()));
}

bool MtSpeciesIconPainter::shouldRepaint(const platform::ui::Painter& old) const
{
    return static_cast<const MtSpeciesIconPainter&>(old).m_species != m_species;
}

void MtProteinIconPainter::paint(QPainter& p, QSizeF size) const
{
    const double w = size.width();
    const double h = size.height();
    if (!m_kind) {
        mtPaintMito(p, QRectF(0.05 * w, 0.25 * h, 0.9 * w, 0.5 * h));
        return;
    }
    mtPaintBilayer(p, QRectF(0, 0.3 * h, w, 0.4 * h), {{w / 2 - 0.26 * w, w / 2 + 0.26 * w}});
    mtPaintProtein(
        p, QRectF(QPointF(w / 2 - 0.234 * w, 0.08 * h), QPointF(w / 2 + 0.234 * w, 0.92 * h)),
        nullptr, *m_kind);
}

bool MtProteinIconPainter::shouldRepaint(const platform::ui::Painter& old) const
{
    return static_cast<const MtProteinIconPainter&>(old).m_kind != m_kind;
}

}  // namespace zirvel::membrane_transport
