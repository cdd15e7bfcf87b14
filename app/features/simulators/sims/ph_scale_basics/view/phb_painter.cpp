#include "app/features/simulators/sims/ph_scale_basics/view/phb_painter.h"

#include "app/core/format/number_text.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "app/features/simulators/sims/common/view/sim_paint_text.h"
#include "app/features/simulators/sims/ph_scale/view/ph_bar_paint.h"
#include "app/features/simulators/sims/ph_scale_basics/model/phb_model.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace zirvel::phb {

namespace ui = platform::ui;

namespace {

constexpr quint32 kH3oColor = 0xFFE0574B;
constexpr quint32 kOhColor = 0xFF4E7BD6;

QPen stroke(double width)
{
    return QPen(QColor::fromRgba(AppColors::ink), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

ph::PhBarLook barLook()
{
    return ph::PhBarLook{.stops = {QColor::fromRgba(kBaseColor), QColor::fromRgba(kNeutralColor),
                                   QColor::fromRgba(0xFFE23B2E)},
                         .radius = 10,
                         .outline = 2.6,
                         .tickLength = 7,
                         .tickWidth = 1.8,
                         .numberOffset = 18,
                         .numberSize = 11.5,
                         .pointerBase = 16,
                         .pointerHalf = 9,
                         .pointerGap = 2,
                         .valueOffset = 40,
                         .valueSize = 13,
                         .markerLine = true};
}

// A card with a hard ink shadow 4 px below.
void shadowedRoundRect(QPainter& p, const QRectF& r, double radius, const QColor& fill)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromRgba(AppColors::ink));
    p.drawRoundedRect(r.translated(0, 4), radius, radius);
    p.setBrush(fill);
    p.setPen(stroke(2.6));
    p.drawRoundedRect(r, radius, radius);
}

struct Run {
    QString text;
    double scale;
    double dy;
};

// Runs set side by side, centred as a whole on `centre`.
void composed(QPainter& p, QPointF centre, const std::vector<Run>& runs, quint32 colour, double size)
{
    double total = 0;
    std::vector<double> widths;
    for (const Run& r : runs) {
        const QFontMetricsF fm(AppText::display(r.scale * size, {.weight = 900}).font());
        widths.push_back(fm.horizontalAdvance(r.text));
        total += widths.back();
    }
    double x = centre.x() - total / 2;
    for (size_t i = 0; i < runs.size(); ++i) {
        simCentredText(p, runs[i].text, QPointF(x + widths[i] / 2, centre.y() + runs[i].dy * size),
                       AppText::display(runs[i].scale * size, {.color = colour, .weight = 900}));
        x += widths[i];
    }
}

void readout(QPainter& p, const PhbLayout& l, double ph, const QString& name, QSizeF size)
{
    shadowedRoundRect(p, l.readout, 14, phColor(ph));
    const double H = l.readout.height(), cx = l.readout.center().x();
    simCentredText(p, QStringLiteral("pH"), QPointF(cx, l.readout.top() + 0.26 * H),
                   AppText::body(std::max(0.19 * H, 11.0), {.color = 0xEBFFFFFF, .weight = 900}));
    simCentredText(p, numText(ph, 1), QPointF(cx, l.readout.top() + 0.66 * H),
                   AppText::display(std::max(0.42 * H, 15.0), {.color = AppColors::white, .weight = 900}));
    if (name.isEmpty())
        return;
    const TextStyle style = AppText::display(13, {.color = AppColors::ink, .weight = 900});
    if (!l.nameBeside) {
        simCentredText(p, name, QPointF(cx, l.readout.bottom() + 0.03 * size.height() + 8), style);
        return;
    }
    p.setFont(style.font());
    p.setPen(QColor::fromRgba(AppColors::ink));
    const double width = std::max(0.0, std::min(0.33 * size.width(), l.badge.left() - 8 - (l.readout.right() + 8)));
    const QRectF box(l.readout.right() + 8, l.readout.top() - 10, width, H + 20);
    p.drawText(box, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, tr(name));
}

void badge(QPainter& p, const PhbLayout& l, double ph)
{
    const int c = phClass(ph);
    const double b = l.badge.height();
    shadowedRoundRect(p, l.badge, b / 2, QColor::fromRgba(phClassColor(c)));
    simCentredText(p, phClassWord(c), l.badge.center(),
                   AppText::display(std::max(0.34 * b, 12.0), {.color = AppColors::white, .weight = 900}));
}

void oneBar(QPainter& p, const QRectF& bar, quint32 colour, bool h3o, double exponent)
{
    const double r = std::min(8.0, bar.height() / 2);
    QPainterPath path;
    path.moveTo(bar.left(), bar.bottom());
    path.lineTo(bar.left(), bar.top() + r);
    path.quadTo(bar.topLeft(), QPointF(bar.left() + r, bar.top()));
    path.lineTo(bar.right() - r, bar.top());
    path.quadTo(bar.topRight(), QPointF(bar.right(), bar.top() + r));
    path.lineTo(bar.right(), bar.bottom());
    path.closeSubpath();
    p.setBrush(QColor::fromRgba(colour));
    p.setPen(stroke(2.4));
    p.drawPath(path);
    const double x = bar.center().x();
    const std::vector<Run> formula =
        h3o ? std::vector<Run>{{"H", 1, 0}, {"3", 0.6, 0.28}, {"O", 1, 0}, {"+", 0.6, -0.42}}
            : std::vector<Run>{{"O", 1, 0}, {"H", 1, 0}, {QString::fromUtf16(u"–"), 0.6, -0.42}};
    composed(p, QPointF(x, bar.bottom() + 20), formula, AppColors::ink, 20);
    composed(p, QPointF(x, bar.top() - 15),
             {{"10", 1, 0}, {numText(phShownExponent(exponent), 1), 0.62, -0.42}}, colour, 18);
}

void ionBars(QPainter& p, const PhbLayout& l, double ph, QSizeF size)
{
    const double w = size.width();
    p.setPen(stroke(2.4));
    p.drawLine(QPointF(0.55 * w - 0.85 * 0.12 * w, l.baseline), QPointF(0.79 * w + 0.85 * 0.12 * w, l.baseline));
    simCentredText(p, QStringLiteral("ИОНЫ ХАРЬЦАНГУЙ ХЭМЖЭЭ"), QPointF(0.67 * w, l.ionTop - 11),
                   AppText::display(12, {.color = 0xFF7A6B63, .weight = 900}));
    oneBar(p, l.h3oBar, kH3oColor, true, -ph);
    oneBar(p, l.ohBar, kOhColor, false, -(14 - ph));
}

}  // namespace

PhbLayout phbLayout(QSizeF size, double ph, bool barOnly)
{
    const double w = size.width(), h = size.height();
    PhbLayout l;
    if (barOnly) {
        l.bar = QRectF(0.4 * w, 0.16 * h, 0.14 * w, 0.68 * h);
        return l;
    }
    const double top = std::max(0.28 * h, 48.0);
    l.bar = QRectF(0.12 * w, top, 0.06 * w, std::max(0.88 * h - top, 10.0));
    l.compact = 0.17 * h < 34;
    l.readout = l.compact ? QRectF(QPointF(0.02 * w, 2), QPointF(0.15 * w, 36))
                          : QRectF(0.15 * w - 0.13 * w, 0.13 * h - 0.085 * h, 0.26 * w, 0.17 * h);
    const double b = std::max(0.15 * h, 26.0);
    l.badge = QRectF(0.665 * w - 0.17 * w, std::max(0.13 * h, b / 2 + 2) - b / 2, 0.34 * w, b);
    // The name goes under the card only where it clears the bar's top number.
    l.nameBeside = l.compact || l.readout.bottom() + 0.03 * h + 8 + 10 > l.bar.top() - 10;
    l.baseline = std::max(0.84 * h, h - 34);
    l.ionTop = std::max(0.32 * h, 60.0);
    // A full bar's power of ten stands 15 px over it, so the bars stop 26 px under the title.
    const double full = std::max(l.baseline - l.ionTop - 26, 4.0);
    l.ionFull = full;
    const double cap = std::max(l.baseline, 2.0);
    l.h3oHeight = std::clamp(ionBarFraction(h3oConcentration(ph)) * full, 2.0, cap);
    l.ohHeight = std::clamp(ionBarFraction(ohConcentration(ph)) * full, 2.0, cap);
    const double bw = 0.12 * w;
    l.h3oBar = QRectF(0.55 * w - bw / 2, l.baseline - l.h3oHeight, bw, l.h3oHeight);
    l.ohBar = QRectF(0.79 * w - bw / 2, l.baseline - l.ohHeight, bw, l.ohHeight);
    return l;
}

void PhScaleBasicsPainter::paint(QPainter& painter, QSizeF size) const
{
    if (size.isEmpty())
        return;
    const PhbLayout l = phbLayout(size, m_ph, m_barOnly);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const ph::PhBarLook look = barLook();
    if (!m_barOnly)
        readout(painter, l, m_ph, m_name, size);
    ph::paintPhBar(painter, l.bar, look);
    ph::paintPhPointer(painter, l.bar, m_ph, look);
    if (!m_barOnly) {
        badge(painter, l, m_ph);
        ionBars(painter, l, m_ph, size);
    }
    painter.restore();
}

bool PhScaleBasicsPainter::shouldRepaint(const ui::Painter& old) const
{
    const auto* before = dynamic_cast<const PhScaleBasicsPainter*>(&old);
    return !before || before->m_ph != m_ph || before->m_name != m_name || before->m_barOnly != m_barOnly;
}

QGraphicsWidget* phScaleBasicsPreview()
{
    auto* view = new ui::PainterView(std::make_shared<PhScaleBasicsPainter>(6.5, QString(), true));
    view->setObjectName(QStringLiteral("ph-scale-basics-preview"));
    return view;
}

}  // namespace zirvel::phb
