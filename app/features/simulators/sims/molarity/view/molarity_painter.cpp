#include "app/features/simulators/sims/molarity/view/molarity_painter.h"

#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "app/features/simulators/sims/common/view/lab_glass_paint.h"
#include "app/features/simulators/sims/concentration/model/conc_model.h"
#include "app/features/simulators/sims/molarity/model/molarity_model.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace zirvel::molarity {

namespace ui = platform::ui;

namespace {

constexpr quint32 kRed = 0xFFD94B3D;

QPen stroke(double width, double alpha = 1)
{
    QColor c = QColor::fromRgba(AppColors::ink);
    c.setAlphaF(alpha);
    return QPen(c, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

}  // namespace

QRectF MolarityBeakerPainter::beakerRect(QSizeF size)
{
    return QRectF(QPointF(0.1 * size.width(), 0.08 * size.height()),
                  QPointF(0.9 * size.width(), 0.94 * size.height()));
}

double MolarityBeakerPainter::surfaceY(QSizeF size, double volume)
{
    const QRectF b = beakerRect(size);
    return b.bottom() - volume * b.height();
}

std::vector<QPointF> MolarityBeakerPainter::solidSquares(QSizeF size)
{
    const QRectF b = beakerRect(size);
    std::vector<QPointF> out;
    for (int i = 0; i < 10; ++i)
        out.emplace_back(b.left() + (0.1 + 0.082 * i) * b.width(), b.bottom() - 7);
    return out;
}

void MolarityBeakerPainter::paint(QPainter& p, QSizeF size) const
{
    if (size.isEmpty())
        return;
    const QRectF b = beakerRect(size);
    const double y = surfaceY(size, m_volume);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    if (y < b.bottom() - 1) {
        p.setPen(Qt::NoPen);
        p.setBrush(m_fill);
        p.drawPath(labBeakerPath(b, y, true));
        p.setPen(QPen(QColor(255, 255, 255, 77), 2));
        p.drawLine(QPointF(b.left(), y), QPointF(b.right(), y));
        if (m_saturated) {
            p.setPen(stroke(1));
            p.setBrush(m_solute);
            for (const QPointF& c : solidSquares(size))
                p.drawRect(QRectF(c.x() - 3.5, c.y() - 3.5, 7, 7));
        }
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(stroke(4));
    p.drawPath(labBeakerPath(b, b.top(), false));
    p.setPen(stroke(2, 0.6));
    for (int i = 1; i <= 5; ++i) {
        const double ty = b.bottom() - (i / 5.0) * 0.98 * b.height();
        p.drawLine(QPointF(b.left(), ty), QPointF(b.left() + 0.06 * b.width(), ty));
    }
    const QString name = tr(m_name);
    const QFont font = AppText::display(std::clamp(0.08 * b.width(), 10.0, 30.0), {.weight = 900}).font();
    const QFontMetricsF fm(font);
    const QPointF c(b.center().x(), b.top() + 0.22 * b.height());
    const double tw = std::min(fm.horizontalAdvance(name), b.width() - 24);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 209));
    p.drawRoundedRect(QRectF(c.x() - tw / 2 - 10, c.y() - fm.height() / 2 - 5, tw + 20, fm.height() + 10), 8, 8);
    p.setFont(font);
    p.setPen(QColor::fromRgba(AppColors::ink));
    p.drawText(QRectF(c.x() - tw / 2, c.y() - fm.height() / 2, tw, fm.height()), Qt::AlignCenter,
               fm.elidedText(name, Qt::ElideRight, tw + 0.5));
    p.restore();
}

bool MolarityBeakerPainter::shouldRepaint(const ui::Painter& old) const
{
    const auto* o = dynamic_cast<const MolarityBeakerPainter*>(&old);
    return !o || o->m_volume != m_volume || o->m_fill != m_fill || o->m_saturated != m_saturated
        || o->m_name != m_name;
}

void MolarityBarPainter::paint(QPainter& p, QSizeF size) const
{
    const double H = size.height();
    if (size.isEmpty())
        return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF bar(1, 1, 28, std::max(0.0, H - 2));
    QLinearGradient g(bar.bottomLeft(), bar.topLeft());
    g.setColorAt(0, QColor::fromRgba(0xFFF7F7F5));
    g.setColorAt(1, m_solute);
    p.setBrush(g);
    p.setPen(stroke(2));
    p.drawRoundedRect(bar, 6, 6);
    const double top = molarityMarkerTop(m_fraction, H);
    QPainterPath arrow;
    arrow.moveTo(32, top + 2);
    arrow.lineTo(50, top + 9);
    arrow.lineTo(32, top + 16);
    arrow.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromRgba(m_saturated ? kRed : AppColors::ink));
    p.drawPath(arrow);
    p.restore();
}

bool MolarityBarPainter::shouldRepaint(const ui::Painter& old) const
{
    const auto* o = dynamic_cast<const MolarityBarPainter*>(&old);
    return !o || o->m_fraction != m_fraction || o->m_solute != m_solute || o->m_saturated != m_saturated;
}

QGraphicsWidget* molarityPreview()
{
    const conc::Solute& drink = conc::concSolutes()[0];
    auto* view = new ui::PainterView(std::make_shared<MolarityBeakerPainter>(
        0.62, conc::solutionColor(drink, 2.4), false, QColor::fromRgba(0xFFE5342B), drink.name));
    view->setObjectName(QStringLiteral("molarity-preview"));
    return view;
}

}  // namespace zirvel::molarity
