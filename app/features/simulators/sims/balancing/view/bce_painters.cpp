#include "app/features/simulators/sims/balancing/view/bce_painters.h"

#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "platform/ui/paint/colour.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace zirvel {

namespace ui = platform::ui;

namespace {

const QColor kInk(0x2A, 0x1F, 0x1D);

// A translated text on one line, centred on `at`.
void centredText(QPainter& painter, const QString& source, QPointF at, double size,
                 const QColor& colour = kInk)
{
    const QFont font = AppText::display(size, {.weight = 900}).font();
    const QString text = tr(source);
    const QFontMetricsF metrics(font);
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(QPointF(at.x() - metrics.horizontalAdvance(text) / 2,
                             at.y() + (metrics.ascent() - metrics.descent()) / 2),
                     text);
}

QColor elementColour(const QString& symbol)
{
    return QColor::fromRgba(bceElementColor(symbol));
}

}  // namespace

void paintBceMolecule(QPainter& painter, QPointF centre, const BceMolecule& molecule,
                      double scale)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QPen outline(kInk, bceOutlineWidth(scale));
    for (const BceAtom& atom : molecule.atoms) {
        const double rho = atom.r * scale;
        if (rho < 0.4)
            continue;
        const QColor c = elementColour(atom.symbol);
        const QPointF p = centre + QPointF(atom.x * scale, atom.y * scale);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0, 0, 0, 26));
        painter.drawEllipse(p + QPointF(0, 0.14 * rho), rho, rho);
        QRadialGradient gradient(p + QPointF(-0.35 * rho, -0.42 * rho), 0.96 * 2 * rho);
        gradient.setColorAt(0, ui::lerpColor(c, Qt::white, 0.62));
        gradient.setColorAt(0.55, c);
        gradient.setColorAt(1, ui::lerpColor(c, Qt::black, 0.24));
        painter.setBrush(gradient);
        painter.setPen(outline);
        painter.drawEllipse(p, rho, rho);
    }
    painter.restore();
}

BceViewPainter::BceViewPainter(BceReaction reaction, std::vector<int> reactantCoefs,
                               std::vector<int> productCoefs, int view)
    : m_reaction(std::move(reaction))
    , m_rc(std::move(reactantCoefs))
    , m_pc(std::move(productCoefs))
    , m_view(view)
{
}

bool BceViewPainter::shouldRepaint(const platform::ui::Painter& old) const
{
    const auto& o = static_cast<const BceViewPainter&>(old);
    return o.m_view != m_view || o.m_rc != m_rc || o.m_pc != m_pc ||
           o.m_reaction.name != m_reaction.name;
}

void BceViewPainter::paint(QPainter& painter, QSizeF size) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    switch (m_view) {
    case molecules:
        paintMolecules(painter, size);
        break;
    case scale:
        paintScales(painter, size);
        break;
    case bars:
        paintBars(painter, size);
        break;
    default:
        break;
    }
    painter.restore();
}

void BceViewPainter::paintMolecules(QPainter& painter, QSizeF size) const
{
    const double W = size.width(), H = size.height();
    const QRectF boxes[] = {QRectF(0.03 * W, 0.1 * H, 0.41 * W, 0.78 * H),
                            QRectF(0.56 * W, 0.1 * H, 0.41 * W, 0.78 * H)};
    for (const QRectF& box : boxes) {
        painter.setPen(QPen(kInk, 2.4));
        painter.setBrush(ui::withAlpha(Qt::white, 0.92));
        painter.drawRoundedRect(box, 12, 12);
    }
    const double s = 0.045 * W;
    const QPointF a(0.5 * W, 0.49 * H);
    const QPolygonF arrow({a + QPointF(-s, -0.4 * s), a + QPointF(0.2 * s, -0.4 * s),
                           a + QPointF(0.2 * s, -0.8 * s), a + QPointF(s, 0),
                           a + QPointF(0.2 * s, 0.8 * s), a + QPointF(0.2 * s, 0.4 * s),
                           a + QPointF(-s, 0.4 * s)});
    painter.setPen(QPen(kInk, 1.8));
    painter.setBrush(QColor(0x3B, 0x6F, 0xB0));
    painter.drawPolygon(arrow);

    const auto instances = [](const std::vector<BceMolecule>& side, const std::vector<int>& coefs) {
        std::vector<const BceMolecule*> out;
        for (size_t i = 0; i < side.size() && i < coefs.size(); ++i)
            for (int k = 0; k < coefs[i]; ++k)
                out.push_back(&side[i]);
        return out;
    };
    const std::vector<const BceMolecule*> sides[] = {instances(m_reaction.reactants, m_rc),
                                                     instances(m_reaction.products, m_pc)};
    for (int b = 0; b < 2; ++b) {
        const BceGridPlacement place =
            bceGridPlacement(int(sides[b].size()), boxes[b].topLeft(), boxes[b].size());
        for (size_t i = 0; i < place.centres.size(); ++i)
            paintBceMolecule(painter, place.centres[i], *sides[b][i], place.scale);
    }
}

void BceViewPainter::paintBars(QPainter& painter, QSizeF size) const
{
    const double W = size.width(), H = size.height();
    const QStringList elements = bceElements(m_reaction);
    if (elements.isEmpty())
        return;
    const double f = H / elements.size();
    int m = 1;
    for (const QString& e : elements)
        m = std::max({m, bceSideCount(m_reaction.reactants, m_rc, e),
                      bceSideCount(m_reaction.products, m_pc, e)});
    const auto bar = [&](const QString& symbol, int count, double x, double y) {
        const double bw = 0.08 * W, bh = double(count) / m * 0.5 * f;
        const QColor colour = elementColour(symbol);
        if (bh > 0) {
            QPainterPath path;
            const QRectF r(x - bw / 2, y - bh, bw, bh);
            const double c = std::min({4.0, bw / 2, bh});
            path.moveTo(r.bottomLeft());
            path.lineTo(r.left(), r.top() + c);
            path.quadTo(r.topLeft(), QPointF(r.left() + c, r.top()));
            path.lineTo(r.right() - c, r.top());
            path.quadTo(r.topRight(), QPointF(r.right(), r.top() + c));
            path.lineTo(r.bottomRight());
            path.closeSubpath();
            painter.setPen(QPen(ui::withAlpha(kInk, 0.7), 2));
            painter.setBrush(colour);
            painter.drawPath(path);
        }
        centredText(painter, QString::number(count), {x, y - bh - 0.1 * f}, std::max(0.14 * f, 12.0));
        painter.setPen(QPen(kInk, 1.4));
        painter.setBrush(colour);
        painter.drawEllipse(QPointF(x - 8, y + 0.12 * f), 6, 6);
        centredText(painter, symbol, {x + 8, y + 0.12 * f}, std::max(0.13 * f, 11.0));
    };
    for (int j = 0; j < elements.size(); ++j) {
        const QString& e = elements[j];
        const int L = bceSideCount(m_reaction.reactants, m_rc, e);
        const int R = bceSideCount(m_reaction.products, m_pc, e);
        const double y = (j + 0.78) * f;
        bar(e, L, 0.34 * W, y);
        bar(e, R, 0.62 * W, y);
        centredText(painter, L == R ? QStringLiteral("=") : QStringLiteral("≠"),
                    {0.48 * W, y - 0.25 * f}, 0.26 * f,
                    L == R ? QColor(0x1A, 0x93, 0x6F) : QColor(0x3D, 0x84, 0xC6));
    }
}

void BceViewPainter::paintScales(QPainter& painter, QSizeF size) const
{
    const double W = size.width(), H = size.height();
    const QStringList elements = bceElements(m_reaction);
    if (elements.isEmpty())
        return;
    const double a = H / elements.size(), b = 0.26 * a;
    const double symbolSize = std::max(0.8 * b, 11.0), countSize = std::max(0.13 * a, 12.0);
    for (int i = 0; i < elements.size(); ++i) {
        const QString& e = elements[i];
        const int L = bceSideCount(m_reaction.reactants, m_rc, e);
        const int R = bceSideCount(m_reaction.products, m_pc, e);
        const double theta = bceTilt(L, R);
        const QPointF pivot(0.5 * W, (i + 0.62) * a);
        const double m = 0.34 * W;
        const QPointF arm(m * std::cos(theta), m * std::sin(theta));
        const QPointF leftEnd = pivot - arm, rightEnd = pivot + arm;
        painter.setPen(QPen(QColor(0xEA, 0xB3, 0x08), 7, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(leftEnd, rightEnd);
        painter.setPen(QPen(kInk, 2));
        painter.setBrush(QColor(0xCB, 0xD0, 0xD6));
        painter.drawPolygon(QPolygonF({pivot, pivot + QPointF(-0.9 * b, b), pivot + QPointF(0.9 * b, b)}));
        centredText(painter, e, pivot + QPointF(0, 0.66 * b), symbolSize);
        const QColor colour = elementColour(e);
        for (const auto& [end, count] : {std::pair{leftEnd, L}, std::pair{rightEnd, R}}) {
            painter.setPen(QPen(kInk, 1.4));
            painter.setBrush(colour);
            for (const QPointF& ball : bcePanBalls(count))
                painter.drawEllipse(end + ball, 7, 7);
        }
        for (const auto& [end, count] : {std::pair{leftEnd, L}, std::pair{rightEnd, R}})
            centredText(painter, QString::number(count),
                        {end.x(), end.y() - 0.34 * a - 14 * std::ceil(std::min(count, 6) / 3.0)},
                        countSize);
    }
}

}  // namespace zirvel
