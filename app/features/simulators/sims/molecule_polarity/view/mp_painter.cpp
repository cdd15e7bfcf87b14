#include "app/features/simulators/sims/molecule_polarity/view/mp_painter.h"

#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "app/features/simulators/sims/common/view/sim_paint_text.h"
#include "app/features/simulators/sims/molecule_polarity/model/bond_polarity.h"
#include "platform/ui/paint/blur_cache.h"
#include "platform/ui/paint/colour.h"
#include "platform/ui/paint/recording_device.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

namespace zirvel::mp {

namespace ui = platform::ui;

namespace {

const QColor kInk = QColor::fromRgba(0xFF2A1F1D);
const QColor kAtomA = QColor::fromRgba(0xFFF2E04C);
const QColor kAtomB = QColor::fromRgba(0xFF46D24A);
constexpr quint32 kPositive = 0xFF2E5BE0;
constexpr quint32 kNegative = 0xFFE23B2E;

void drawHalo(QPainter& painter, QPointF at, const QColor& colour, double radius)
{
    QRadialGradient g(at, radius);
    g.setColorAt(0, colour);
    g.setColorAt(1, ui::withAlpha(colour, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(g);
    painter.drawEllipse(at, radius, radius);
}

// A large radial gradient costs more than the rest of the frame: it is rendered once per colour
// and size (through the blur cache, at a blur too small to see) and blitted after that.
void halo(QPainter& painter, QPointF at, const QColor& colour, double radius)
{
    if (ui::isRecording(&painter)) {
        drawHalo(painter, at, colour, radius);
        return;
    }
    painter.save();
    painter.translate(at);
    ui::paintBlurred(
        &painter, QStringLiteral("mp-halo-%1-%2").arg(colour.rgba()).arg(std::lround(radius * 4)),
        QRectF(-radius, -radius, 2 * radius, 2 * radius), 0.5, [colour, radius](QPainter& p) {
            p.setRenderHint(QPainter::Antialiasing);
            drawHalo(p, QPointF(), colour, radius);
        });
    painter.restore();
}

void atom(QPainter& painter, QPointF at, const QColor& colour, const QString& letter, double r)
{
    painter.setPen(QPen(kInk, 3));
    painter.setBrush(colour);
    painter.drawEllipse(at, r, r);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ui::withAlpha(Qt::white, 0.5));
    painter.drawEllipse(at - QPointF(0.32 * r, 0.32 * r), 0.28 * r, 0.28 * r);
    simCentredText(painter, letter, at,
                   AppText::display(0.8 * r, {.color = kInk.rgba(), .weight = 900}));
}

void arrow(QPainter& painter, QPointF s, QPointF e, QPointF v, QPointF n)
{
    painter.setPen(QPen(kInk, 4, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(s, e);
    const QPointF o = s - 3 * v;
    painter.drawLine(o + 5 * n, o - 5 * n);
    painter.drawLine(o + 5 * v, o - 5 * v);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kInk);
    painter.drawPolygon(QPolygonF({e, e - 12 * v + 7.2 * n, e - 12 * v - 7.2 * n}));
}

}  // namespace

void MpPainter::paintField(QPainter& painter, QSizeF size) const
{
    const double w = size.width();
    const double h = size.height();
    painter.setPen(QPen(QColor::fromRgba(0xFFB9BCC0), 8, Qt::SolidLine, Qt::RoundCap));
    for (double x : {0.05 * w, 0.95 * w})
        painter.drawLine(QPointF(x, 0.1 * h), QPointF(x, 0.74 * h));
    const TextStyle sign = AppText::display(22, {.color = kInk.rgba(), .weight = 900});
    const QFontMetricsF metrics(sign.font());
    const double half = (metrics.ascent() + metrics.descent()) / 2;
    simCentredText(painter, QStringLiteral("+"), QPointF(0.05 * w, 0.1 * h - 4 - half), sign);
    simCentredText(painter, QStringLiteral("−"), QPointF(0.95 * w, 0.1 * h - 4 - half), sign);
    painter.setPen(QPen(ui::withAlpha(kInk, 0.14), 2));
    for (int i = 1; i <= 3; ++i) {
        const double y = 0.1 * h + i * (0.64 * h) / 4;
        painter.drawLine(QPointF(0.05 * w + 20, y), QPointF(0.95 * w - 20, y));
    }
}

void MpPainter::paintDelta(QPainter& painter, QSizeF size, QPointF at, double q) const
{
    const QString text = q >= 0 ? QStringLiteral("δ+") : QStringLiteral("δ−");
    const TextStyle style =
        AppText::display(18, {.color = q >= 0 ? kPositive : kNegative, .weight = 900});
    const QFontMetricsF metrics(style.font());
    const QSizeF box(metrics.horizontalAdvance(tr(text)), metrics.height());
    const QPointF c = labelCentre(size, at, box);
    QPainterPath plate;
    plate.addRoundedRect(QRectF(c.x() - box.width() / 2 - 3, c.y() - box.height() / 2 - 1,
                                box.width() + 6, box.height() + 2),
                         6, 6);
    painter.fillPath(plate, ui::withAlpha(Qt::white, 0.82));
    simCentredText(painter, text, c, style);
}

void MpPainter::paint(QPainter& painter, QSizeF size) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const MpGeometry g = mpGeometry(size, m_enA, m_enB, m_angle);
    if (m_look.field)
        paintField(painter, size);
    if (m_look.surface) {
        halo(painter, g.a, QColor::fromRgba(potentialColor(g.qA)), 1.9 * g.radius);
        halo(painter, g.b, QColor::fromRgba(potentialColor(g.qB)), 1.9 * g.radius);
    }
    painter.setPen(
        QPen(QColor::fromRgba(0xFF9AA0A6), 0.42 * g.radius, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(g.a, g.b);
    atom(painter, g.a, kAtomA, QStringLiteral("A"), g.radius);
    atom(painter, g.b, kAtomB, QStringLiteral("B"), g.radius);
    if (m_look.dipole && g.polar)
        arrow(painter, g.arrowStart, g.arrowEnd, g.arrowDir, g.arrowNormal);
    if (m_look.charges && g.polar) {
        paintDelta(painter, size, g.labelA, g.qA);
        paintDelta(painter, size, g.labelB, g.qB);
    }
    painter.restore();
}

ui::PainterPtr moleculePolarityPreviewPainter()
{
    return std::make_shared<MpPainter>(2, 3.4, 0, MpLook{true, true, false, false});
}

}  // namespace zirvel::mp
