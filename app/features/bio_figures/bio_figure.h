#pragma once
// A biology figure drawn in code: it paints itself at any size and names the parts of the
// picture as regions, so one figure serves as a picture, as a diagram for the labelling and
// tapping games, and as the picture under a diagram's pins. Figures are immutable constants that
// outlive every view showing them.
#include "app/data/catalogue/diagram.h"

#include <QSizeF>
#include <optional>
#include <vector>

class QPainter;

namespace zirvel {

// A point of a picture as fractions of its size.
QPointF bioNorm(QPointF point, QSizeF size);

class BioFigureBase : public BioFigure {
public:
    double aspect() const override { return 1.0; }
    QStringList variants() const override;

    // The regions, in order, of the picture painted at `size` in `variant` (the default for none
    // or one the figure does not draw). Labels are Mongolian source texts or empty.
    virtual std::vector<DiagramRegion> regions(QSizeF size,
                                               const std::optional<QString>& variant) const = 0;
    // Fills the box (0, 0, size).
    virtual void paint(QPainter& painter, QSizeF size,
                       const std::optional<QString>& variant) const = 0;

    // Whether the figure keeps its costly parts as images itself (platform::ui::paintPart): its
    // view then draws it directly, since a recorded still face would draw those parts in full.
    virtual bool keepsItsParts() const { return false; }

    // A variant the figure draws: the given one when offered, else the first.
    QString resolveVariant(const std::optional<QString>& variant) const;

    // The regions at (aspect × 1000, 1000); an override replaces a label, also by an empty one.
    Diagram toDiagram(const QHash<QString, QString>& labelOverrides,
                      const std::optional<QString>& variant) const override;
};

}  // namespace zirvel
