#pragma once
// Replays an organic molecule's drawing on a QPainter, and the scene item that shows one molecule.
#include "app/features/simulators/sims/organic/model/org_drawing.h"

#include <QGraphicsItem>
#include <memory>

class QPainter;

namespace zirvel::org {

void paintOrgMol(QPainter& painter, const QRectF& rect, const OrgMol& mol,
                 const OrgPaintOptions& options = {});

// A scene item that draws one molecule in its rectangle; it repaints only when it is given
// another molecule object or another style.
class OrgMolPainter : public QGraphicsItem {
public:
    OrgMolPainter(std::shared_ptr<const OrgMol> mol, OrgDrawMode mode, QSizeF size,
                  QGraphicsItem* parent = nullptr);

    void setMolecule(std::shared_ptr<const OrgMol> mol);
    void setMode(OrgDrawMode mode);
    void setSize(QSizeF size);
    const std::shared_ptr<const OrgMol>& molecule() const { return m_mol; }
    OrgDrawMode mode() const { return m_mode; }

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option,
               QWidget* widget = nullptr) override;

private:
    std::shared_ptr<const OrgMol> m_mol;
    OrgDrawMode m_mode;
    QSizeF m_size;
};

}  // namespace zirvel::org
