#pragma once
// Shaded atom balls and the molecule pictures drawn from a list of atom kinds in one of ten
// styles. The ball is shared with the builders and the element match game.
#include "app/features/activities/content/chem_build/molecule_layout.h"
#include "platform/ui/paint/painter_view.h"
#include "platform/ui/paint/shadow.h"

#include <QGraphicsWidget>
#include <QMap>

namespace zirvel {

// Paints one ball with its symbol into the square `box`.
void paintAtomSphere(QPainter& painter, const QRectF& box, const QString& symbol,
                     const QColor& color);
// What that ball covers, its soft shadow included: an item that paints one keeps it inside its
// bounding rectangle, or the shadow's rim is left behind when something moves over it.
QRectF atomSphereArea(const QRectF& box);
// The glow round a ball that a held atom would land on, and what the ball covers with it.
platform::ui::BoxShadow atomGlow(const QColor& colour);
QRectF glowingAtomSphereArea(const QRectF& box);

// A ball filling the (square) box its parent gives it.
class AtomSphere : public QGraphicsWidget {
    Q_OBJECT
public:
    AtomSphere(QString symbol, QColor color, QGraphicsItem* parent = nullptr);
    // Its larger bounds leave the scene's index while it is still itself.
    ~AtomSphere() override;
    const QString& symbol() const { return m_symbol; }
    const QColor& color() const { return m_color; }
    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

private:
    QRectF ballBox() const;

    QString m_symbol;
    QColor m_color;
};

// The whole picture of a style over a list of kinds in a width × height area.
class MoleculePainter : public platform::ui::Painter {
public:
    MoleculePainter(QString style, std::vector<MoleculeAtom> atoms);
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const platform::ui::Painter& old) const override;

private:
    QString m_style;
    std::vector<MoleculeAtom> m_atoms;
};

// A display item of exactly width × height.
class MoleculeView : public platform::ui::PainterView {
    Q_OBJECT
public:
    MoleculeView(const QString& style, std::vector<MoleculeAtom> atoms, double width, double height,
                 QGraphicsItem* parent = nullptr);
};

// The Mongolian name of an element of the legend, by symbol.
struct AtomLegendInfo {
    QString name;
};
extern const QMap<QString, AtomLegendInfo> kAtomLegend;

}  // namespace zirvel
