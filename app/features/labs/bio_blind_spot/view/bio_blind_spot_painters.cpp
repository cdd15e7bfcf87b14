#include "app/features/labs/bio_blind_spot/view/bio_blind_spot_painters.h"

#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace zirvel::labs::bio_blind_spot {

namespace {

constexpr quint32 kDark = 0xFF1B1716;  // near-black ink of every drawing
constexpr quint32 kLineBlue = 0xFF3D84C6;
constexpr quint32 kIris = 0xFF3D84C6;
constexpr quint32 kSpotRed = 0xFFBE3527;
constexpr quint32 kGrey = 0xFF8A8480;

QColor c(quint32 argb)
{
    return QColor::fromRgba(argb);
}

QPen roundPen(quint32 colour, double width)
{
    QPen pen(c(colour), width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

}  // namespace

void BsCrossPainter::paint(QPainter& p, QSizeF size) const
{
    const double side = std::min(size.width(), size.height());
    const double w = std::max(0.17 * side, 3.0);
    const double cx = size.width() / 2, cy = size.height() / 2;
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(roundPen(kDark, w));
    p.drawLine(QPointF(cx, w / 2), QPointF(cx, size.height() - w / 2));
    p.drawLine(QPointF(w / 2, cy), QPointF(size.width() - w / 2, cy));
}

void BsDotPainter::paint(QPainter& p, QSizeF size) const
{
    const double r = std::min(size.width(), size.height()) / 2;
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(c(kDark));
    p.drawEllipse(QPointF(size.width() / 2, size.height() / 2), r, r);
}

QRectF BsLinePainter::bar() const
{
    const double a = std::min(m_startX, m_endX), b = std::max(m_startX, m_endX);
    return QRectF(a, m_centerY - m_thickness / 2, b - a, m_thickness);
}

void BsLinePainter::paint(QPainter& p, QSizeF) const
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(c(kLineBlue));
    p.drawRoundedRect(bar(), m_thickness / 2, m_thickness / 2);
}

bool BsLinePainter::shouldRepaint(const Painter& old) const
{
    const auto& o = static_cast<const BsLinePainter&>(old);
    return o.m_startX != m_startX || o.m_endX != m_endX || o.m_centerY != m_centerY
           || o.m_thickness != m_thickness;
}

void BsEyeGlyphPainter::paint(QPainter& p, QSizeF size) const
{
    const double w = size.width(), h = size.height();
    const auto at = [w, h](double x, double y) { return QPointF(x * w, y * h); };
    const double stroke = std::max(0.12 * h, 2.0);
    p.setRenderHint(QPainter::Antialiasing);
    if (m_open) {
        QPainterPath almond(at(0.06, 0.5));
        almond.quadTo(at(0.5, -0.02), at(0.94, 0.5));
        almond.quadTo(at(0.5, 1.02), at(0.06, 0.5));
        almond.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawPath(almond);
        const QPointF centre = at(0.5, 0.5);
        p.setBrush(c(kIris));
        p.drawEllipse(centre, 0.23 * h, 0.23 * h);
        p.setBrush(Qt::NoBrush);
        p.setPen(roundPen(kDark, std::max(0.08 * h, 1.5)));
        p.drawEllipse(centre, 0.23 * h, 0.23 * h);
        p.setPen(Qt::NoPen);
        p.setBrush(c(kDark));
        p.drawEllipse(centre, 0.1 * h, 0.1 * h);
        p.setBrush(Qt::NoBrush);
        p.setPen(roundPen(kDark, stroke));
        p.drawPath(almond);
        return;
    }
    QPainterPath lid(at(0.08, 0.38));
    lid.quadTo(at(0.5, 0.95), at(0.92, 0.38));
    p.setBrush(Qt::NoBrush);
    p.setPen(roundPen(kDark, stroke));
    p.drawPath(lid);
    p.setPen(roundPen(kDark, std::max(0.1 * h, 1.6)));
    p.drawLine(at(0.27, 0.62), at(0.21, 0.86));
    p.drawLine(at(0.5, 0.68), at(0.5, 0.94));
    p.drawLine(at(0.73, 0.62), at(0.79, 0.86));
}

bool BsEyeGlyphPainter::shouldRepaint(const Painter& old) const
{
    return static_cast<const BsEyeGlyphPainter&>(old).m_open != m_open;
}

double BsEyeSectionPainter::labelSize(double k)
{
    return std::clamp(11.5 * k, 11.0, 15.0);
}

bool BsEyeSectionPainter::shouldRepaint(const Painter& old) const
{
    return !(static_cast<const BsEyeSectionPainter&>(old).m_labels == m_labels);
}

void BsEyeSectionPainter::paint(QPainter& p, QSizeF size) const
{
    const double k = std::min(size.width() / 260.0, size.height() / 150.0);
    if (!(k > 0))
        return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate((size.width() - 260 * k) / 2, (size.height() - 150 * k) / 2);
    const auto pt = [k](double x, double y) { return QPointF(x * k, y * k); };
    const auto oval = [&](double cx, double cy, double w, double h) {
        return QRectF(pt(cx - w / 2, cy - h / 2), QSizeF(w * k, h * k));
    };
    const double theta = 38.0 * M_PI / 180.0;
    const QPointF disc(128 + 52 * std::cos(theta), 75 + 48 * std::sin(theta));  // box units
    const QPointF nerveEnd(128 + 92 * std::cos(theta), 75 + 80 * std::sin(theta));

    // The optic nerve leaves the eye at the optic disc.
    QPen nerve(c(kGrey), 19 * k);
    nerve.setCapStyle(Qt::FlatCap);
    p.setPen(nerve);
    p.drawLine(pt(disc.x(), disc.y()), pt(nerveEnd.x(), nerveEnd.y()));
    nerve.setColor(c(0xFFF6E7A6));
    nerve.setWidthF(15 * k);
    p.setPen(nerve);
    p.drawLine(pt(disc.x(), disc.y()), pt(nerveEnd.x(), nerveEnd.y()));

    // The eyeball: the white, the choroid, the retina and the inside.
    p.setPen(QPen(c(kGrey), 2.5 * k));
    p.setBrush(c(0xFFEDEBE8));
    p.drawEllipse(oval(128, 75, 124, 116));
    p.setPen(Qt::NoPen);
    p.setBrush(c(0xFF9C6A4E));
    p.drawEllipse(oval(128, 75, 112, 104));
    p.setBrush(c(0xFFF2A7A7));
    p.drawEllipse(oval(128, 75, 104, 96));
    p.setBrush(c(0xFFFCFAF7));
    p.drawEllipse(oval(128, 75, 96, 88));

    // The cornea and the lens.
    QPainterPath cornea(pt(71, 50));
    cornea.quadTo(pt(52, 75), pt(71, 100));
    cornea.closeSubpath();
    p.setPen(QPen(c(kGrey), 2 * k));
    p.setBrush(c(0xFFD5ECF8));
    p.drawPath(cornea);
    p.setBrush(c(0xFFD8F0C8));
    p.drawEllipse(oval(86, 75, 18, 38));

    // The fovea.
    p.setPen(Qt::NoPen);
    p.setBrush(c(0xFFF2C94C));
    p.drawEllipse(pt(178, 75), 3.6 * k, 3.6 * k);

    // The rays from the cross (to the fovea) and from the dot (to the optic disc).
    p.setBrush(Qt::NoBrush);
    p.setPen(roundPen(kLineBlue, 2.2 * k));
    p.drawLine(pt(24, 75), pt(174, 75));
    p.drawLine(pt(24, 51.5), pt(disc.x() - 3, disc.y() - 1.1));

    // The blind spot on the optic disc.
    p.setPen(QPen(c(kSpotRed), 2.4 * k));
    p.setBrush(c(0xFFFCD9D6));
    p.drawEllipse(pt(disc.x(), disc.y()), 6.5 * k, 6.5 * k);

    // The two marks the eye looks at.
    p.setPen(roundPen(kDark, 3 * k));
    p.drawLine(pt(14, 69), pt(14, 81));
    p.drawLine(pt(8, 75), pt(20, 75));
    p.setPen(Qt::NoPen);
    p.setBrush(c(kDark));
    p.drawEllipse(pt(16, 50), 5.5 * k, 5.5 * k);

    // The labels, each with a leader line to what it names.
    QFont font = AppText::display(labelSize(k), {.weight = 900}).font();
    font.setPixelSize(int(std::round(labelSize(k))));
    const QFontMetricsF fm(font);
    p.setFont(font);
    const auto label = [&](const QString& source, quint32 colour, QPointF centre, QPointF target) {
        const QStringList lines = source.split(u'\n');
        const double lineH = 1.1 * labelSize(k);
        double textW = 0;
        for (const QString& l : lines)
            textW = std::max(textW, fm.horizontalAdvance(l));
        const QRectF box(pt(centre.x(), centre.y()) - QPointF(textW / 2, lineH * lines.size() / 2),
                         QSizeF(textW, lineH * lines.size()));
        const QPointF to = pt(target.x(), target.y());
        const QPointF from = to.y() >= box.top() ? QPointF(box.center().x(), box.bottom())
                                                 : QPointF(box.center().x(), box.top());
        p.setPen(roundPen(colour, 1.5 * k));
        p.drawLine(from, to);
        p.setPen(c(colour));
        for (int i = 0; i < lines.size(); ++i)
            p.drawText(QRectF(box.left() - 2, box.top() + i * lineH, textW + 4, lineH), Qt::AlignCenter,
                       lines[i]);
    };
    label(zirvel::tr(m_labels.retina), kDark, {170, 18}, {158, 37});
    label(zirvel::tr(m_labels.blindSpot), kSpotRed, {110, 143}, {disc.x() - 4, disc.y() + 6});
    QString nerveText = zirvel::tr(m_labels.opticNerve);
    if (const qsizetype space = nerveText.indexOf(u' '); space >= 0)
        nerveText[space] = u'\n';
    label(nerveText, kDark, {228, 92}, {196, 116});
    p.restore();
}

}  // namespace zirvel::labs::bio_blind_spot
