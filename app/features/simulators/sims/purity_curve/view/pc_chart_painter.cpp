#include "app/features/simulators/sims/purity_curve/view/pc_chart_painter.h"

#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "app/features/simulators/sims/common/model/lab_hash.h"
#include "platform/ui/paint/part_images.h"
#include "platform/ui/paint/text_sprites.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <vector>

namespace zirvel::pc {

namespace ui = platform::ui;

namespace {

constexpr double kLeft = 58;
constexpr double kTop = 16;
constexpr quint32 kInk = 0xFF2A1F1D;
constexpr quint32 kMuted = 0xFF7A6B63;

QColor alpha(quint32 c, double a)
{
    QColor q = QColor::fromRgba(c);
    q.setAlphaF(a);
    return q;
}

QPen stroke(quint32 c, double width, double a = 1)
{
    QPen pen(a < 1 ? alpha(c, a) : QColor::fromRgba(c), width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

QFont fontOf(double size, int weight, double spacing = 0)
{
    QFont f = AppText::body(size, {.height = 1.1, .weight = weight}).font();
    if (spacing != 0)
        f.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
    return f;
}

struct Plot {
    double right, bottom, min, max;
    double x(double f) const { return kLeft + std::clamp(f, 0.0, 1.0) * (right - kLeft); }
    double y(double t) const { return bottom - (t - min) / (max - min) * (bottom - kTop); }
};

// The room under the plot holds the minute labels and, below them, the axis title, each a line
// of its own so they never overlap.
constexpr double kBelowPlot = 44;

Plot plotOf(const PcAxis& axis, QSizeF size)
{
    return {size.width() - 14, size.height() - kBelowPlot, axis.min, axis.max};
}

// Text placed by its box: `anchor` is the point of the box named by `align`.
void text(QPainter& p, const QString& s, const QFont& font, quint32 colour, QPointF at, Qt::Alignment align)
{
    const QFontMetricsF fm(font);
    const double w = fm.horizontalAdvance(s), h = fm.height();
    double x = at.x(), y = at.y();
    if (align & Qt::AlignRight)
        x -= w;
    else if (align & Qt::AlignHCenter)
        x -= w / 2;
    if (align & Qt::AlignBottom)
        y -= h;
    else if (align & Qt::AlignVCenter)
        y -= h / 2;
    p.setFont(font);
    p.setPen(QColor::fromRgba(colour));
    p.drawText(QPointF(x, y + fm.ascent()), s);
}

QPainterPath curve(const PcSub& s, double from, double to, int steps, const Plot& plot)
{
    QPainterPath path;
    for (int j = 0; j <= steps; ++j) {
        const double p = from + j * (to - from) / steps;
        const QPointF at(plot.x(p), plot.y(pcTemperature(s, p)));
        if (j == 0)
            path.moveTo(at);
        else
            path.lineTo(at);
    }
    return path;
}

QFont tickFont()
{
    return fontOf(11.5, 800);
}

QFont titleFont()
{
    return fontOf(11.5, 900);
}

QFont hintFont()
{
    return fontOf(11, 900);
}

QFont bandFont()
{
    return fontOf(10.5, 900, 1.0);
}

QFont badgeFont()
{
    return fontOf(9.5, 900);
}

// What stays while a run goes on: the grid with its numbers, the axes and their titles, and the
// prompt before a run.
void paintFrame(QPainter& p, const PcAxis& axis, const Plot& plot, QSizeF size, bool started)
{
    const QFont tick = tickFont(), title = titleFont();
    const QPen grid = stroke(kInk, 1, 0.1);
    for (double t : axis.gridLines()) {
        p.setPen(grid);
        p.drawLine(QPointF(kLeft, plot.y(t)), QPointF(plot.right, plot.y(t)));
        text(p, zirvel::tr(pcFormat(t)), tick, kMuted, QPointF(51, plot.y(t)), Qt::AlignRight | Qt::AlignVCenter);
    }
    for (int i = 0; i <= 10; i += 2) {
        const double x = plot.x(i / 10.0);
        p.setPen(grid);
        p.drawLine(QPointF(x, kTop), QPointF(x, plot.bottom));
        text(p, QString::number(i), tick, kMuted, QPointF(x, plot.bottom + 5), Qt::AlignHCenter | Qt::AlignTop);
    }
    p.setPen(stroke(kInk, 1.6, 0.45));
    p.drawLine(QPointF(kLeft, plot.bottom), QPointF(plot.right, plot.bottom));
    p.drawLine(QPointF(kLeft, kTop), QPointF(kLeft, plot.bottom));

    text(p, zirvel::tr(QStringLiteral("Хугацаа, мин")), title, 0xFF4F3E38,
         QPointF((kLeft + plot.right) / 2, size.height() - 3), Qt::AlignHCenter | Qt::AlignBottom);
    {
        // Reads upwards, its top edge 6 px from the left edge.
        const QString s = zirvel::tr(QStringLiteral("Температур, °C"));
        p.save();
        p.translate(6, (kTop + plot.bottom) / 2);
        p.rotate(-90);
        text(p, s, title, 0xFF4F3E38, QPointF(0, 0), Qt::AlignHCenter | Qt::AlignTop);
        p.restore();
    }
    if (!started)
        text(p, zirvel::tr(QStringLiteral("«Халаах» товчийг дарж муруйг зур")), hintFont(), kMuted,
             QPointF((kLeft + plot.right) / 2, (kTop + plot.bottom) / 2), Qt::AlignCenter);
}

}  // namespace

QString pcBadgeText(const PcSub& s)
{
    if (s.pure)
        return trArgs(QStringLiteral("{0}°C · ХАВТГАЙ"), {zirvel::tr(pcFormat(s.meltLow))});
    return trArgs(QStringLiteral("{0}…{1}°C · НАЛУУ"), {zirvel::tr(pcFormat(s.meltLow)), zirvel::tr(pcFormat(s.meltHigh))});
}

std::vector<QRectF> pcBadgeRects(const PcAxis& axis, const std::vector<const PcSub*>& shown, QSizeF size)
{
    std::vector<QRectF> out;
    const Plot plot = plotOf(axis, size);
    const QFontMetricsF fm(badgeFont());
    for (size_t i = 0; i < shown.size(); ++i) {
        const PcSub& s = *shown[i];
        const double w = fm.horizontalAdvance(pcBadgeText(s)) + 11, h = fm.height() + 6;
        const double anchor = s.pure ? s.meltLow : (s.meltLow + s.meltHigh) / 2;
        double top = i == 0 ? plot.y(anchor) - h - 10 : plot.y(anchor) + 10;
        top = std::clamp(top, 18.0, std::max(18.0, plot.bottom - h - 2));
        const double left = std::clamp(plot.x(0.47) - w / 2, 60.0, std::max(60.0, plot.right - w - 2));
        out.emplace_back(left, top, w, h);
    }
    return out;
}

void pcChartViewSetUp(ui::PainterView* view)
{
    view->setStillFaceCached(false);
    view->setPaintOnFillThread(true);
}

PcChartPainter::PcChartPainter(const PcAxis& axis, double progress, bool started, std::vector<const PcSub*> shown)
    : m_axis(axis), m_v(started ? std::clamp(progress, 0.0, 1.0) : 0.0), m_started(started), m_shown(std::move(shown))
{
}

bool PcChartPainter::shouldRepaint(const platform::ui::Painter& old) const
{
    const auto& o = static_cast<const PcChartPainter&>(old);
    return o.m_v != m_v || o.m_started != m_started || o.m_shown != m_shown || o.m_axis.min != m_axis.min
        || o.m_axis.max != m_axis.max;
}

void PcChartPainter::paint(QPainter& p, QSizeF size) const
{
    if (size.width() < kPcChartMinWidth || size.height() < kPcChartMinHeight || !(m_axis.max > m_axis.min))
        return;
    const Plot plot = plotOf(m_axis, size);
    const double v = m_v;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);

    // The frame looks the same on every frame of a run: it is kept as an image, named by what
    // fixes it (size, axis, whether a run started, the language of its texts).
    const double frameKey[] = {size.width(), size.height(), m_axis.min, m_axis.max, m_axis.step,
                               double(m_started), double(L10n::current().generation())};
    ui::paintPart(p, frameKey, QPointF(0, 0), QRectF(QPointF(-4, -4), size + QSizeF(8, 8)),
                  [&](QPainter& q) { paintFrame(q, m_axis, plot, size, m_started); });

    // The band marks the first substance's melting; a partner in compare mode melts in its own
    // stretch, drawn on its curve.
    const PcStretches first = m_shown.empty() ? PcStretches{} : pcStretches(*m_shown.front());
    const double meltStart = first.meltStart, meltEnd = first.meltEnd;
    const auto pastMelting = [&] {
        return std::all_of(m_shown.begin(), m_shown.end(), [v](const PcSub* s) { return v >= pcStretches(*s).meltEnd; });
    };
    if (!m_shown.empty() && v > meltStart) {
        p.setPen(Qt::NoPen);
        p.setBrush(alpha(kInk, 0.055));
        p.drawRect(QRectF(QPointF(plot.x(meltStart), kTop), QPointF(plot.x(std::min(v, meltEnd)), plot.bottom)));
        if (v >= meltEnd) {
            // Shaped once and blitted from then on, its bottom 4 px above the axis.
            const QFont band = bandFont();
            const QPointF bottom((plot.x(meltStart) + plot.x(meltEnd)) / 2, plot.bottom - 4);
            ui::paintCentredText(p, bottom - QPointF(0, QFontMetricsF(band).height() / 2),
                                 zirvel::tr(QStringLiteral("ХАЙЛАЛТ")), band, QColor::fromRgba(kMuted));
        }
    }
    if (!m_started) {
        p.restore();
        return;
    }
    if (std::any_of(m_shown.begin(), m_shown.end(), [v](const PcSub* s) { return v > pcStretches(*s).meltStart; })) {
        p.setBrush(Qt::NoBrush);
        for (const PcSub* s : m_shown) {
            p.setPen(stroke(s->color, 1.4, 0.45));
            std::vector<double> levels{s->meltLow};
            if (!s->pure)
                levels.push_back(s->meltHigh);
            for (double t : levels) {
                // A dashed row is the same at every height: kept as an image by its length and
                // colour.
                const double y = plot.y(t);
                const double key[] = {plot.right - kLeft, double(s->color)};
                ui::paintPart(p, key, QPointF(kLeft, y), QRectF(kLeft - 2, y - 2, plot.right - kLeft + 4, 4),
                              [&](QPainter& q) {
                                  for (double x = kLeft; x < plot.right; x += 11)
                                      q.drawLine(QPointF(x, y), QPointF(std::min(x + 6, plot.right), y));
                              });
            }
        }
    }
    for (const PcSub* s : m_shown) {
        p.setBrush(Qt::NoBrush);
        const QPen line = stroke(s->color, 3.6);
        p.setPen(line);
        p.drawPath(curve(*s, 0, v, 150, plot));
        const PcStretches own = pcStretches(*s);
        if (v > own.meltStart) {
            const QPainterPath melt = curve(*s, own.meltStart, std::min(v, own.meltEnd), 60, plot);
            p.setPen(stroke(s->color, 9, 0.28));
            p.drawPath(melt);
            p.setPen(line);
            p.drawPath(melt);
        }
        p.setPen(stroke(kInk, 2));
        p.setBrush(QColor::fromRgba(s->color));
        p.drawEllipse(QPointF(plot.x(v), plot.y(pcTemperature(*s, v))), 5.2, 5.2);
    }
    if (pastMelting()) {
        const std::vector<QRectF> rects = pcBadgeRects(m_axis, m_shown, size);
        for (size_t i = 0; i < m_shown.size(); ++i) {
            const PcSub& s = *m_shown[i];
            const QString label = pcBadgeText(s);
            // The badge stays as it is once shown: kept as an image by its size, colour and text.
            std::vector<double> key{rects[i].width(), rects[i].height(), double(s.color)};
            for (const QChar c : label)
                key.push_back(c.unicode());
            ui::paintPart(p, key, rects[i].topLeft(), rects[i].adjusted(-2, -2, 2, 2), [&](QPainter& q) {
                q.setPen(stroke(s.color, 1.2, 0.6));
                q.setBrush(alpha(0xFFFFFFFF, 0.92));
                q.drawRoundedRect(rects[i], 6, 6);
                text(q, label, badgeFont(), s.color, rects[i].topLeft() + QPointF(5.5, 3), Qt::AlignLeft | Qt::AlignTop);
            });
        }
    }
    p.restore();
}

PcStripPainter::PcStripPainter(const PcSub& sub, double progress, bool started, double wobble)
    : m_sub(&sub), m_v(started ? std::clamp(progress, 0.0, 1.0) : 0.0), m_started(started), m_wobble(wobble)
{
}

bool PcStripPainter::shouldRepaint(const platform::ui::Painter& old) const
{
    const auto& o = static_cast<const PcStripPainter&>(old);
    return o.m_sub != m_sub || o.m_v != m_v || o.m_started != m_started || o.m_wobble != m_wobble;
}

void PcStripPainter::paint(QPainter& p, QSizeF size) const
{
    const double W = size.width(), H = size.height();
    if (W < kPcStripMinWidth || H < kPcStripMinHeight)
        return;
    const PcSub& s = *m_sub;
    const double v = m_v, frac = pcMeltFraction(s, v);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const double a = 0.6 * H * frac;
    if (a > 1.5) {
        p.setPen(Qt::NoPen);
        p.setBrush(alpha(s.color, 0.16));
        p.drawRoundedRect(QRectF(QPointF(1.5, H - a - 1.5), QPointF(W - 1.5, H - 1.5)), 5, 5);
    }
    const int n = std::max(int(std::floor(W / 13)), 5);
    const double r = std::min(0.34 * H / 4, 4.2), f = W / (n + 1);
    const double tau = 4 * M_PI * m_wobble;
    p.setPen(stroke(kInk, 1, 0.5));
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < n; ++j) {
            const int k = n * i + j;
            const double h1 = fractSinHash(k, 78.233), h2 = fractSinHash(k, 156.466);
            const double h3 = fractSinHash(k, 234.699), h4 = fractSinHash(k, 312.932);
            const QPointF solid((j + 1) * W / (n + 1), (i + 1) * H / 4);
            const QPointF liquid(h1 * (W - 1.2 * f) + 0.6 * f, (0.42 + 0.5 * h2) * H);
            double m = std::clamp((frac - 0.75 * h3) / 0.25, 0.0, 1.0);
            m = m * m * (3 - 2 * m);
            const double phi = 2 * M_PI * h4;
            const QPointF jiggle = QPointF(std::cos(tau + phi), 0.7 * std::sin(phi + 1.3 * tau)) * (0.5 + 2 * v);
            const QPointF at = solid + (liquid - solid) * m + jiggle;
            const bool impurity = !s.pure && k % 4 == 1;
            p.setBrush(QColor::fromRgba(impurity ? 0xFFF0662B : s.color));
            const double rr = impurity ? 0.78 * r : r;
            p.drawEllipse(at, rr, rr);
        }
    p.restore();
}

}  // namespace zirvel::pc
