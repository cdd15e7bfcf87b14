#include "app/features/simulators/sims/organic/view/org_paint.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace zirvel::org {

namespace {

void strokeDashed(QPainter& p, QPointF a, QPointF b, double dash)
{
    const double L = std::hypot(b.x() - a.x(), b.y() - a.y());
    if (L <= 0 || dash <= 0)
        return;
    const QPointF d = (b - a) / L;
    for (double s = 0; s < L;) {
        const double e = std::min(s + dash, L);
        p.drawLine(a + d * s, a + d * e);
        s = e + 0.8 * dash;
    }
}

}  // namespace

void paintOrgMol(QPainter& painter, const QRectF& rect, const OrgMol& mol,
                 const OrgPaintOptions& options)
{
    const OrgDrawing drawing = orgDrawingOf(rect, mol, options);
    if (drawing.ops.empty())
        return;
    // Restores the painter also when drawing stops part way.
    struct Saved {
        QPainter& p;
        explicit Saved(QPainter& painter)
            : p(painter)
        {
            p.save();
        }
        ~Saved() { p.restore(); }
    } saved(painter);
    painter.setClipRect(rect, Qt::IntersectClip);
    painter.setRenderHint(QPainter::Antialiasing);
    for (const OrgDrawOp& op : drawing.ops) {
        switch (op.kind) {
        case OrgDrawOp::Kind::line:
            painter.setPen(QPen(op.color, op.width, Qt::SolidLine, Qt::RoundCap));
            if (op.dashed)
                strokeDashed(painter, op.a, op.b, op.dash);
            else
                painter.drawLine(op.a, op.b);
            break;
        case OrgDrawOp::Kind::ringCircle:
            painter.setPen(QPen(op.color, op.width));
            painter.setBrush(Qt::NoBrush);
            painter.drawEllipse(op.a, op.size, op.size);
            break;
        case OrgDrawOp::Kind::labelBox:
            painter.setOpacity(op.opacity);
            painter.fillRect(QRectF(op.a, op.box), op.color);
            painter.setOpacity(1);
            break;
        case OrgDrawOp::Kind::text:
            painter.setFont(orgLabelFont(op.size));
            painter.setPen(op.color);
            painter.drawText(QRectF(op.a, op.box), Qt::AlignCenter | Qt::TextDontClip, op.text);
            break;
        case OrgDrawOp::Kind::badgeDisc:
            painter.setPen(Qt::NoPen);
            painter.setBrush(op.color);
            painter.drawEllipse(op.a, op.size, op.size);
            break;
        case OrgDrawOp::Kind::arrowCurve: {
            QPainterPath path(op.a);
            path.quadTo(op.c, op.b);
            painter.setPen(QPen(op.color, op.width, Qt::SolidLine, Qt::RoundCap));
            painter.setBrush(Qt::NoBrush);
            painter.drawPath(path);
            break;
        }
        case OrgDrawOp::Kind::arrowHead: {
            const QPointF corners[3] = {op.a, op.b, op.c};
            painter.setPen(Qt::NoPen);
            painter.setBrush(op.color);
            painter.drawPolygon(corners, 3);
            break;
        }
        }
    }
}

OrgMolPainter::OrgMolPainter(std::shared_ptr<const OrgMol> mol, OrgDrawMode mode, QSizeF size,
                             QGraphicsItem* parent)
    : QGraphicsItem(parent)
    , m_mol(std::move(mol))
    , m_mode(mode)
    , m_size(size)
{
}

void OrgMolPainter::setMolecule(std::shared_ptr<const OrgMol> mol)
{
    if (mol == m_mol)
        return;
    m_mol = std::move(mol);
    update();
}

void OrgMolPainter::setMode(OrgDrawMode mode)
{
    if (mode == m_mode)
        return;
    m_mode = mode;
    update();
}

void OrgMolPainter::setSize(QSizeF size)
{
    if (size == m_size)
        return;
    prepareGeometryChange();
    m_size = size;
}

QRectF OrgMolPainter::boundingRect() const
{
    return QRectF(QPointF(0, 0), m_size);
}

void OrgMolPainter::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    if (m_mol) {
        OrgPaintOptions options;
        options.mode = m_mode;
        paintOrgMol(*painter, boundingRect(), *m_mol, options);
    }
}

}  // namespace zirvel::org
