#include "app/features/simulators/sims/organic_nomenclature/view/on_bp_chart_painter.h"

#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "platform/ui/paint/colour.h"
#include "platform/ui/text/text_box.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

namespace zirvel::on {

namespace {

namespace ui = platform::ui;

const QColor kInk = QColor::fromRgba(0xFF2A1F1D);
const QColor kMuted = QColor::fromRgba(0xFF7A6B63);
constexpr double kTop = 12;     // room for the value labels
constexpr double kBottom = 11;  // room for the carbon labels

// Labels are laid out once per text and size and kept between paints.
const ui::TextBox& labelBox(const QString& text, double size)
{
    static std::map<std::pair<QString, double>, std::unique_ptr<ui::TextBox>> cache;
    const auto key = std::make_pair(text, size);
    auto it = cache.find(key);
    if (it == cache.end()) {
        if (cache.size() > 256)
            cache.clear();
        const TextStyle style = AppText::body(size, {.height = 1.0, .weight = 800});
        it = cache.emplace(key, std::make_unique<ui::TextBox>(text, style.toUi(Qt::AlignLeft))).first;
    }
    return *it->second;
}

// Centred on x; its top at y, or its bottom at y when it stands above.
void label(QPainter& p, const QString& text, double x, double y, const QColor& colour, double size,
           bool above)
{
    const ui::TextBox& box = labelBox(tr(text), size);
    const QSizeF s = box.size();
    box.paint(&p, QPointF(x - s.width() / 2, above ? y - s.height() : y), colour);
}

}  // namespace

QString onBpLabel(double bp)
{
    return QString::number(std::llround(bp));  // llround: halves away from zero
}

bool OnBpChartPainter::shouldRepaint(const ui::Painter& old) const
{
    const auto& o = static_cast<const OnBpChartPainter&>(old);
    return o.m_colour != m_colour || o.m_points != m_points;
}

void OnBpChartPainter::paint(QPainter& p, QSizeF size) const
{
    const double w = size.width();
    const double h = size.height();
    const double plot = h - kTop - kBottom;
    if (m_points.empty() || w <= 8 || h <= 20 || plot <= 4)
        return;
    const auto [lo, hi] = std::minmax_element(m_points.begin(), m_points.end(),
                                              [](const OnBpPoint& a, const OnBpPoint& b) { return a.bp < b.bp; });
    const double low = lo->bp;
    const double range = std::abs(hi->bp - low) < 1 ? 1.0 : hi->bp - low;
    const double slot = w / double(m_points.size());
    const double bw = std::min(slot * 0.62, 30.0);
    const double y0 = kTop + plot;

    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(ui::withAlpha(kInk, 0.25), 1.2));
    p.drawLine(QPointF(0, y0), QPointF(w, y0));
    for (size_t j = 0; j < m_points.size(); ++j) {
        const OnBpPoint& pt = m_points[j];
        const double x = slot * (double(j) + 0.5);
        const double f = std::clamp((pt.bp - low) / range, 0.0, 1.0);
        const double bh = f * (plot - 4) + 4;
        // Rounded top corners, square bottom.
        const QRectF bar(x - bw / 2, y0 - bh, bw, bh);
        const double r = std::min({4.0, bw / 2, bh});
        QPainterPath path;
        path.moveTo(bar.bottomLeft());
        path.lineTo(bar.left(), bar.top() + r);
        path.quadTo(bar.topLeft(), QPointF(bar.left() + r, bar.top()));
        path.lineTo(bar.right() - r, bar.top());
        path.quadTo(bar.topRight(), QPointF(bar.right(), bar.top() + r));
        path.lineTo(bar.bottomRight());
        path.closeSubpath();
        p.setBrush(pt.current ? m_colour : ui::overWhite(m_colour, 0.35));
        p.setPen(pt.current ? QPen(kInk, 2) : QPen(ui::withAlpha(kInk, 0.4), 1.1));
        p.drawPath(path);
    }
    for (size_t j = 0; j < m_points.size(); ++j) {
        const OnBpPoint& pt = m_points[j];
        const double x = slot * (double(j) + 0.5);
        label(p, onBpLabel(pt.bp), x, 10.5, pt.current ? kInk : kMuted, pt.current ? 9.5 : 9, true);
        label(p, QStringLiteral("C") + QString::number(pt.carbons), x, y0 + 1, pt.current ? kInk : kMuted, 9,
              false);
    }
    p.restore();
}

}  // namespace zirvel::on
