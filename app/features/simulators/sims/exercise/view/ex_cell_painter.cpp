#include "app/features/simulators/sims/exercise/view/ex_cell_painter.h"

#include "app/features/simulators/sims/bio_common/kit/bio_kit.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_cells.h"
#include "app/features/simulators/sims/bio_common/model/bk_shape.h"
#include "app/features/simulators/sims/exercise/model/ex_cell_geometry.h"
#include "app/features/simulators/sims/exercise/model/ex_text.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace zirvel::exercise {

using bio::BioKitLook;
namespace bks = bio::bk_style;

namespace {

constexpr QRgb kInk = 0xFF2A1F1D;
constexpr QRgb kOxygen = 0xFF3D84C6;

QColor rgba(QRgb c, double alpha = 1)
{
    QColor q = QColor::fromRgba(c);
    q.setAlphaF(q.alphaF() * alpha);
    return q;
}

QPainterPath roundedRect(QPointF a, QPointF b, double r)
{
    QPainterPath p;
    p.addRoundedRect(QRectF(a, b), r, r);
    return p;
}

QPainterPath oval(QPointF centre, double w, double h)
{
    QPainterPath p;
    p.addEllipse(centre, w / 2, h / 2);
    return p;
}

struct Board {
    QPainterPath capWall = roundedRect({18, 27.8}, {512, 48.6}, 10.4);
    QPainterPath capLumen = roundedRect({22, 31.3}, {508, 45.1}, 7);
    QPainterPath fibre = roundedRect({25.8, 64.2}, {504.2, 248.8}, 57);
    QPainterPath nuclei = [] {
        QPainterPath p;
        p.addPath(oval({128, 71}, 44, 10.4));
        p.addPath(oval({318, 72}, 40, 10.4));
        p.addPath(oval({232, 242}, 44, 10.4));
        return p;
    }();
    QPainterPath fibreShine =
        bio::bkParsePath(QStringLiteral("M85.8,76.2 C165.8,70.2 364.2,70.2 444.2,76.2"));
    QPainterPath mitoOuter = oval({0, 0}, 86, 42);
    QPainterPath mitoInner = oval({0, 0}, 74, 31);
    QPainterPath cristae = bio::bkParsePath(QStringLiteral(
        "M-30,-9 C-28,4 -24,4 -22,-12 M-16,-15 C-14,2 -10,2 -8,-15 M-2,-15 C0,2 4,2 6,-15 M12,-15 "
        "C14,2 18,2 20,-14 M-23,12 C-21,-2 -17,-2 -15,14 M-9,15 C-7,-2 -3,-2 -1,15 M5,15 C7,-2 "
        "11,-2 13,15 M19,14 C21,1 25,1 27,11"));
    QPainterPath mitoShine = bio::bkParsePath(QStringLiteral("M-26,-16 C-12,-20 10,-20 24,-16"));
};

const Board& board()
{
    static const Board b;
    return b;
}

const bio::BkGradient& fibreGradient()
{
    static const bio::BkGradient g{false,      0, 0, 0, 1, {0xFFEDA49B, 0xFFE58F86, 0xFFD2766D},
                                   {0, 0.5, 1}};
    return g;
}

const bio::BkGradient& mitoGradient()
{
    static const bio::BkGradient g{false, 0, 0, 0, 1, {0xFFF9D6B2, 0xFFECB27C}, {0, 1}};
    return g;
}

void dot(QPainter& p, const BioKitLook& look, QPointF at, QRgb fill, QRgb outline, double radius,
         double width)
{
    p.setPen(QPen(rgba(outline, look.alpha()), width));
    p.setBrush(rgba(fill, look.alpha()));
    p.drawEllipse(at, radius, radius);
}

void mito(QPainter& p, const BioKitLook& look)
{
    const Board& b = board();
    bio::bkGradFill(p, look, b.mitoOuter, mitoGradient(), QRectF(-43, -21, 86, 42));
    bio::bkFill(p, look, b.mitoInner, 0xFFF7E3C8);
    bio::bkStroke(p, look, b.cristae, 0xFFB8763E, 2.2, bks::roundCap);
    bio::bkStroke(p, look, b.mitoInner, 0xFFB8763E, 1.4, 0);
    bio::bkStroke(p, look, b.mitoShine, bio::bkA(0xFFFFFFFF, 0.6), 2, bks::roundCap);
    bio::bkInk(p, look, b.mitoOuter, 2.2);
}

struct Label {
    QPointF at;
    QString text;
    double alpha;
};

// The board in its own units; design points go through exToBoard.
void paintBoard(QPainter& p, const BioKitLook& look, const ExCell& cell, std::vector<Label>& labels)
{
    const Board& b = board();
    const double t = cell.time;
    bio::bkFill(p, look, b.capWall, 0xFFF3B9B5);
    bio::bkFill(p, look, b.capLumen, 0xFFFBE0DC);
    p.setPen(QPen(rgba(0xFFFFFFFF, 0.6 * look.alpha()), 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(32, 30.8), QPointF(498, 30.8));

    p.save();
    p.setClipPath(b.capWall, Qt::IntersectClip);
    for (const ExRedCell& r : exRedCells(t))
        bio::bioKitPlace(p, look, exToBoard(r.at), bio::paintBcRbcSide, 0.62, false,
                         qDegreesToRadians(r.tiltDegrees));
    for (const QPointF& o : exCapillaryOxygen(cell))
        dot(p, look, exToBoard(o), 0xFFFFFFFF, kOxygen, 5.4, 1.5);
    p.restore();
    bio::bkInk(p, look, b.capWall, 2.2);

    bio::bkGradFill(p, look, b.fibre, fibreGradient(), b.fibre.boundingRect());
    p.save();
    p.setClipPath(b.fibre, Qt::IntersectClip);
    const double shift = exSarcomereShift(cell) * 1.3;
    p.setPen(Qt::NoPen);
    p.setBrush(rgba(0x38B5463F, look.alpha()));
    for (int i = 0; i < 14; ++i)
        p.drawRect(QRectF(64 + 28.6 * i + shift, 64.2, 12, 248.8 - 64.2));
    p.setPen(QPen(rgba(0x598E2E2A, look.alpha()), 1.3));
    for (int i = 0; i < 14; ++i) {
        const double x = 84.3 + 28.6 * i + shift;
        p.drawLine(QPointF(x, 64.2), QPointF(x, 248.8));
    }
    p.setPen(QPen(rgba(0x59FBE9E5, look.alpha()), 1.6));
    for (const double y : {100.0, 135.0, 170.0, 205.0})
        p.drawLine(QPointF(25.8, y), QPointF(504.2, y));
    p.setOpacity(p.opacity() * 0.45);
    bio::bkGradRect(p, look, b.fibre.boundingRect(), bio::bkSheen());
    p.restore();
    bio::bkFill(p, look, b.nuclei, 0xFF8E6AA8);
    bio::bkInk(p, look, b.nuclei, 1.3);
    bio::bkStroke(p, look, b.fibreShine, bio::bkA(0xFFFFFFFF, 0.45), 3, bks::roundCap);
    bio::bkInk(p, look, b.fibre, 2.4);

    for (const QPointF& o : exFibreOxygen(cell))
        dot(p, look, exToBoard(o), 0xFFFFFFFF, kOxygen, 4.7, 1.5);
    for (const QPointF& m : {kExMito0, kExMito1})
        bio::bioKitPlace(p, look, exToBoard(m), mito, 1.0);
    for (const QPointF& l : exLacticDots(cell))
        dot(p, look, exToBoard(l), 0xFFE9A23B, 0xFF9A6418, 6.5, 1.5);

    const ExCellEvents events = exCellEvents(cell);
    for (const ExGlucoseToken& g : events.tokens)
        bio::bioKitPlace(p, look, exToBoard(g.at), bio::paintBcTokGlucose, 1.15);
    for (const ExProductDot& d : events.products)
        dot(p, look.faded(d.alpha), exToBoard(d.at), 0xFFB9C2CA, 0xFF6E7780, 4.7, 1.2);
    for (const ExAtpLabel& l : events.labels)
        labels.push_back({l.at, l.aerobic ? QStringLiteral("+32") : QStringLiteral("+2"), l.alpha});
}

}  // namespace

double ExCellPainter::labelSize(double scale) const
{
    const double base = m_style.size > 0 ? m_style.size : 11;
    if (m_minLabel && scale > 0)
        return std::max(base, *m_minLabel / scale);
    return base;
}

void ExCellPainter::paint(QPainter& p, QSizeF size) const
{
    const double s = std::min(size.width() / 400, size.height() / 200);
    if (!(s > 0))
        return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate((size.width() - 400 * s) / 2, (size.height() - 200 * s) / 2);
    p.scale(s, s);
    std::vector<Label> labels;
    bio::bioKitPlace(
        p, BioKitLook::standard(), {-5 / 1.3, -20 / 1.3},
        [&](QPainter& q, const BioKitLook& look) { paintBoard(q, look, m_cell, labels); }, 1 / 1.3);

    const double size11 = labelSize(s);
    const double k = size11 / (m_style.size > 0 ? m_style.size : 11);
    platform::ui::TextStyle style = m_style.withSize(size11);
    style.font.setWeight(QFont::Black);
    // The canvas in design units: a label grown on a small board, or a long word, is moved
    // inside it rather than drawn past the picture's edge.
    const QRectF canvas(-(size.width() - 400 * s) / 2 / s, -(size.height() - 200 * s) / 2 / s,
                        size.width() / s, size.height() / s);
    for (const Label& l : labels) {
        if (l.alpha <= 0.02)
            continue;
        const QString text = exTextArgs("{0} ГФА", {l.text});
        const platform::ui::TextBox box = platform::ui::cachedTextBox(text, style, {});
        const QSizeF t = box.size();
        const double w = std::max(46 * k, t.width() + 10 * k);
        const double edge = 1.8 / 1.3;
        QPointF at = l.at;
        at.setX(std::clamp(at.x(), canvas.left() + w / 2 + edge, std::max(canvas.left() + w / 2 + edge,
                                                                            canvas.right() - w / 2 - edge)));
        at.setY(std::clamp(at.y(), canvas.top() + 9 * k + edge, std::max(canvas.top() + 9 * k + edge,
                                                                           canvas.bottom() - 9 * k - edge)));
        const QRectF pill(at - QPointF(w / 2, 9 * k), QSizeF(w, 18 * k));
        p.setPen(QPen(rgba(kInk, l.alpha), edge));
        p.setBrush(rgba(0xFFEAB308, l.alpha));
        p.drawRoundedRect(pill, 9 * k, 9 * k);
        box.paint(&p, at - QPointF(t.width() / 2, t.height() / 2), rgba(kInk, l.alpha));
    }
    p.restore();
}

}  // namespace zirvel::exercise
