#pragma once
// Drawn ornaments of the hand-made look: colour blobs behind headers, paper-tape labels, the
// dotted page, faint atom orbits and a wavy underline. None takes input.
#include <QColor>
#include <QGraphicsWidget>
#include <QPainterPath>

namespace zirvel {

// A plain view that lets every pointer event through and has a fixed size.
class Decoration : public QGraphicsWidget {
    Q_OBJECT
public:
    explicit Decoration(QSizeF size, QGraphicsItem* parent = nullptr);
};

class Blob : public Decoration {
    Q_OBJECT
public:
    Blob(double size, quint32 color, double seed, double opacity, QGraphicsItem* parent = nullptr);
    // The fill at this place: winter turns it purple (odd round(100 × seed)) or blue (even).
    QColor fillColor() const;
    // The outline in a W × H box; the same seed gives the same outline.
    static QPainterPath outline(QSizeF box, double seed);
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

private:
    quint32 m_color;
    double m_seed;
    double m_opacity;
};

class PaperTape : public Decoration {
    Q_OBJECT
public:
    PaperTape(double width, double height, quint32 color, double tilt, QString label,
              QGraphicsItem* parent = nullptr);
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

private:
    quint32 m_color;
    QString m_label;
};

// Fills what its parent gives it: an icy tint in winter, faint dots every 28 and the snow drift
// along the bottom while it snows here.
class DotPaperBackground : public QGraphicsWidget {
    Q_OBJECT
public:
    explicit DotPaperBackground(quint32 color = 0xFF2A1F1D, double spacing = 28,
                                double dotRadius = 1.4, QGraphicsItem* parent = nullptr);
    // Dot centres for a canvas of this size.
    std::vector<QPointF> dots(QSizeF canvas) const;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

private:
    quint32 m_color;
    double m_spacing;
    double m_dotRadius;
};

class AtomOrbitDecoration : public Decoration {
    Q_OBJECT
public:
    explicit AtomOrbitDecoration(double size = 420, quint32 color = 0xFF2A1F1D,
                                 double opacity = 0.12, QGraphicsItem* parent = nullptr);
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

private:
    quint32 m_color;
    double m_opacity;
};

class WavyUnderline : public Decoration {
    Q_OBJECT
public:
    WavyUnderline(double width, quint32 color, double thickness, QGraphicsItem* parent = nullptr);
    static QPainterPath wave(double width);
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

private:
    quint32 m_color;
    double m_thickness;
};

}  // namespace zirvel
