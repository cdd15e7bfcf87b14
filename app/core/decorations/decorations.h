#pragma once
// Drawn ornaments of the hand-made look: colour blobs behind headers, paper-tape labels, the
// dotted page, faint atom orbits and a wavy underline. None takes input.
#include "platform/ui/paint/resize_settle.h"

#include <QColor>
#include <QGraphicsWidget>
#include <QImage>
#include <QPainterPath>
#include <optional>
#include <vector>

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
    // The filled outline, kept at the size and scale it is shown at.
    platform::ui::SizedPicture m_picture;
    QRgb m_pictureColor = 0;
};

class PaperTape : public Decoration {
    Q_OBJECT
public:
    PaperTape(double width, double height, quint32 color, double tilt, QString label,
              QGraphicsItem* parent = nullptr);
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;
    // The label's size before it shrinks to fit the strip (11 unless set).
    void setLabelSize(double size) { m_labelSize = size; }

private:
    quint32 m_color;
    QString m_label;
    double m_labelSize = 11;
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
    void paintDots(QPainter& painter, QSizeF canvas, const QRectF& area) const;

    quint32 m_color;
    double m_spacing;
    double m_dotRadius;
    // The dot drawn at each place within a device pixel, for the scale they were drawn at.
    mutable std::vector<QImage> m_dotImages;
    platform::ui::SizedPicture m_drift;
    mutable double m_dotScale = 0;
};

// A page's backdrop: warm paper with dots, a blob out of the top-left corner and one out of the
// bottom-right corner, each with `outside` of its size past the corner. Set it behind the content.
class CornerBlobsBackdrop : public QGraphicsWidget {
    Q_OBJECT
public:
    struct BlobLook {
        quint32 color;
        double seed;
        double size = 280;
        double opacity = 0.14;
        bool operator==(const BlobLook&) const = default;
    };
    CornerBlobsBackdrop(std::optional<BlobLook> topLeft, std::optional<BlobLook> bottomRight,
                        double outside = 0.4, QGraphicsItem* parent = nullptr);
    // Replaces a corner's blob; the same look again changes nothing.
    void setTopLeft(const BlobLook& look);
    void setBottomRight(const BlobLook& look);
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

protected:
    void resizeEvent(QGraphicsSceneResizeEvent* event) override;

private:
    void setBlob(QGraphicsWidget*& blob, std::optional<BlobLook>& shown, const BlobLook& look);
    void place();

    double m_outside;
    QGraphicsWidget* m_dots;
    QGraphicsWidget* m_topLeft = nullptr;
    QGraphicsWidget* m_bottomRight = nullptr;
    std::optional<BlobLook> m_topLeftLook;
    std::optional<BlobLook> m_bottomRightLook;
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
