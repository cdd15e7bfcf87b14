#include "app/features/simulators/sims/pollination/view/po_sugar_painters.h"

#include "app/core/theme/app_theme.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_labglass.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_plants.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <array>
#include <cmath>

namespace zirvel::pollination {

using bio::BioKitLook;

namespace {

constexpr QRgb kInk = 0xFF2A1F1D;
constexpr QRgb kAmber = 0xFFE9A23B;
constexpr QRgb kDishFill = 0xFFF3EEDC;
constexpr double kDishUnits = 70;  // the kit dish's agar radius

struct Grain {
    QPointF at;  // in dish radii from the centre
    double base; // the tube's heading in radians, y down
};
constexpr std::array<Grain, 5> kGrains{{{{-0.5, -0.42}, 0.6},
                                        {{0.18, -0.55}, 0.35},
                                        {{-0.25, 0.12}, 0.75},
                                        {{0.4, 0.05}, 1.1},
                                        {{-0.55, 0.5}, 0.25}}};

QPen pen(QRgb colour, double width, Qt::PenCapStyle cap = Qt::RoundCap)
{
    return QPen(QColor::fromRgba(colour), width, Qt::SolidLine, cap, Qt::RoundJoin);
}

}  // namespace

double PoDishPainter::pxPer100(QSizeF size)
{
    return std::min(size.width(), size.height()) * 0.46 * 0.95 / 5;
}

bool PoDishPainter::shouldRepaint(const Painter& old) const
{
    const auto& o = static_cast<const PoDishPainter&>(old);
    return o.m_lengthUm != m_lengthUm || o.m_progress != m_progress;
}

void PoDishPainter::paint(QPainter& p, QSizeF size) const
{
    p.fillRect(QRectF(QPointF(), size), QColor::fromRgba(kDishFill));
    const double R = 0.46 * std::min(size.width(), size.height());
    if (!(R > 0))
        return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const double k = R / kDishUnits;
    const double pxPerUm = pxPer100(size) / 100;
    const std::optional<int> length = m_lengthUm;
    const double grown = std::clamp(m_progress, 0.0, 1.0);
    bio::bioKitPlace(
        p, BioKitLook::standard(), QPointF(size.width() / 2, size.height() / 2),
        [=](QPainter& q, const BioKitLook& look) {
            bio::paintBgPtBack(q, look);
            q.save();
            q.setClipPath(bio::bgPtClip(), Qt::IntersectClip);
            bio::paintBgPtAgar(q, look, {0xFFFBF6E4});
            for (size_t i = 0; i < kGrains.size(); ++i) {
                const QPointF at = kGrains[i].at * kDishUnits;
                if (length) {
                    const double reach = *length * kPoGrainFactors[i] * pxPerUm * grown / k;
                    QPainterPath tube(at);
                    for (int j = 1; j <= 10; ++j) {
                        const double r = reach * j / 10;
                        const double theta = kGrains[i].base + 0.25 * std::sin(5.0 * j / 10 + double(i));
                        tube.lineTo(at + QPointF(r * std::cos(theta), r * std::sin(theta)));
                    }
                    q.strokePath(tube, pen(kInk, 4.2 / k));
                    q.strokePath(tube, pen(kAmber, 2.4 / k));
                }
                bio::bioKitPlace(q, look, at, bio::paintBpPollen, 6 / k / 20.3);
            }
            q.restore();
            bio::paintBgPtFront(q, look);
        },
        k);
    const double y = size.height() - 8;
    p.setPen(pen(kInk, 3, Qt::FlatCap));
    p.drawLine(QPointF(10, y), QPointF(10 + pxPer100(size), y));
    p.restore();
}

bool PoSugarChartPainter::shouldRepaint(const Painter& old) const
{
    const auto& o = static_cast<const PoSugarChartPainter&>(old);
    return o.m_lab != m_lab || o.m_revision != m_revision || o.m_highlight != m_highlight ||
           o.m_fontSize != m_fontSize;
}

void PoSugarChartPainter::paint(QPainter& p, QSizeF size) const
{
    const double w = size.width();
    const double h = size.height();
    const double a = m_fontSize - 9.5;
    const double x0 = 28 + 2.4 * a;
    const double W = w - x0 - 8;
    const double H = h - 20 - a;
    const double y0 = 6 + H;
    if (!(W > 0) || !(H > 0))
        return;
    const auto xOf = [&](int percent) { return x0 + percent / 30.0 * W; };
    const auto yOf = [&](double um) { return 6 + (1 - um / kPoDishReachUm) * H; };

    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QFont font = AppText::body(m_fontSize, {.height = 1.0, .weight = 800}).font();
    const QFontMetricsF metrics(font);
    p.setFont(font);
    const auto label = [&](const QString& text, QPointF top, Qt::Alignment align) {
        const double tw = metrics.horizontalAdvance(text);
        const double dx = align == Qt::AlignRight ? tw : align == Qt::AlignHCenter ? tw / 2 : 0;
        p.setPen(QColor::fromRgba(0xFF4F3E38));
        p.drawText(QPointF(top.x() - dx, top.y() + metrics.ascent()), text);
    };
    for (int um = 0; um <= 500; um += 100) {
        p.setPen(pen(0xFFD8CBB8, 1));
        p.drawLine(QPointF(x0, yOf(um)), QPointF(x0 + W, yOf(um)));
        label(QString::number(um), {x0 - 3, yOf(um) - 5 - a / 2}, Qt::AlignRight);
    }
    for (int percent : kPoSugarPercents)
        label(QString::number(percent), {xOf(percent), y0 + 3}, Qt::AlignHCenter);
    p.setPen(pen(kInk, 1.6));
    p.drawLine(QPointF(x0, y0), QPointF(x0 + W, y0));
    p.drawLine(QPointF(x0, y0), QPointF(x0, 6));

    const auto& measured = m_lab->measured();  // in ascending percentage order
    if (measured.size() >= 2) {
        QPainterPath line;
        bool first = true;
        for (const auto& [percent, um] : measured) {
            const QPointF at(xOf(percent), yOf(um));
            if (first)
                line.moveTo(at);
            else
                line.lineTo(at);
            first = false;
        }
        p.strokePath(line, pen(kAmber, 2));
    }
    for (const auto& [percent, um] : measured) {
        const bool lit = m_highlight == percent;
        QPainterPath dot;
        dot.addEllipse(QPointF(xOf(percent), yOf(um)), lit ? 5 : 4, lit ? 5 : 4);
        p.fillPath(dot, QColor::fromRgba(kAmber));
        p.strokePath(dot, pen(kInk, lit ? 1.8 : 1.2));
    }
    p.restore();
}

}  // namespace zirvel::pollination
