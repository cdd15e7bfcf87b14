#pragma once
// Lab glassware fitted into a rectangle: six vessels described once in a unit space of their
// own (origin at the middle of the base, y downwards, rim at y = -height), and the renderer
// geometry of one vessel in one rectangle. The painting layers are in view/lab_glass_paint.h.
#include "app/features/simulators/sims/common/model/lab_look.h"

#include <QBrush>
#include <QColor>
#include <QPainterPath>
#include <QRectF>
#include <QString>
#include <QTransform>
#include <memory>
#include <optional>
#include <vector>

namespace zirvel {

enum class LabVessel { beaker, flask, testTube, gasJar, cylinder, trough };

struct LabGlassStroke {
    QPainterPath path;
    std::optional<QColor> color;  // none: the look's ink
    double opacity = 1;
    double width = 1;  // at line scale 1
};

struct LabGlassTick {
    QPainterPath path;
    double y = 0;  // of its move-to
    double width = 1;
};

struct LabGlassNumber {
    double x = 0, y = 0;  // right end of the baseline
    QString text;
};

struct LabGlassExtra {
    QPainterPath path;
    std::optional<QColor> fill;
    double width = 1;
};

struct LabGlassForm {
    double width = 0, height = 0, wall = 0, bottom = 0, rimRx = 0, rimRy = 0, shadowW = 0;
    double tintA = 0.34, roundK = 1;
    QPainterPath interior, tint, shade, outline, frontArc, backArc;
    double backArcW = 1.3, outlineW = 2.6, frontArcW = 2.4;
    std::optional<QPainterPath> mouth;
    double mouthA = 0.55;
    std::vector<LabGlassStroke> hi;
    std::vector<LabGlassTick> ticks;
    std::vector<LabGlassNumber> numbers;
    std::optional<LabGlassStroke> innerLine;
    std::vector<LabGlassExtra> extras;
    std::vector<LabGlassStroke> extraLines;
    std::vector<QPointF> profile;  // the interior flattened, every 0.5 units
    QColor tintColor, mouthColor;
    double ticksLeft = 0, clipTop = 0;
};

const LabGlassForm& labGlassForm(LabVessel vessel);

// Shared colours of the glassware and of the dropper and burette.
namespace labglass {
QColor argbAlpha(quint32 argb, double alpha);  // the colour with its alpha replaced
inline const QColor white{255, 255, 255};
QColor hi(double alpha);  // white at alpha
QColor reflect();
QColor sheen();
inline constexpr quint32 kMouth = 0xFFEAF5FA;
// The shading across the glass: colours for the stops 0, 0.18, 0.62, 1.
std::vector<QColor> roundColors(double k);
// That shading as a left-to-right gradient between two points.
QBrush roundBrush(QPointF from, QPointF to, double k);
QPainterPath roundedRect(double left, double top, double width, double height, double radius);
QPainterPath oval(double cy, double rx, double ry);
std::vector<LabGlassTick> tickList(const QString& data, double width);
std::vector<QPointF> flatten(const QPainterPath& path);
}  // namespace labglass

// The renderer geometry of one vessel in one rectangle; shared through labGlass() and never
// changed. Paths are mapped to the canvas on first use.
class LabGlass {
public:
    LabGlass(LabVessel vessel, const QRectF& rect);
    ~LabGlass();

    LabVessel vessel() const { return m_vessel; }
    const QRectF& rect() const { return m_rect; }
    const LabGlassForm& def() const { return *m_def; }
    double sx() const { return m_sx; }
    double sy() const { return m_sy; }
    double k() const { return m_k; }  // line scale
    bool empty() const { return m_empty; }
    double centerX() const { return m_rect.center().x(); }

    // Canvas height of the liquid surface for a fill fraction (0 the inner floor, 1 the rim).
    double levelY(double fraction) const;
    // Half the inner width at a canvas height, kept inside the cavity.
    double halfWidthAt(double y) const;
    QRectF rim() const;

    struct Paths {
        QPainterPath outline, interior, tint, backArc, frontArc, shade;
        std::optional<QPainterPath> mouth, inner;
        std::vector<QPainterPath> hi, ticks, extras, extraLines;
        QBrush round;
    };
    const Paths& paths() const;
    const QPainterPath& interior() const { return paths().interior; }
    const QPainterPath& outline() const { return paths().outline; }
    QTransform transform() const;

private:
    LabVessel m_vessel;
    QRectF m_rect;
    const LabGlassForm* m_def;
    double m_sx, m_sy, m_k;
    bool m_empty;
    mutable std::unique_ptr<Paths> m_paths;
};

// The renderer of that vessel in that rectangle, from a cache of the 16 most recently asked.
std::shared_ptr<const LabGlass> labGlass(LabVessel vessel, const QRectF& rect);
int labGlassCacheSize();
void clearLabGlassCache();

// The marks a vessel shows by default at a size: beakers by width; flasks by width and
// cylinders by 3.5 × width with numbers lowered to ticks; others none.
LabMarks labDefaultMarks(LabVessel vessel, const QRectF& rect);

// Every outline string the kit reads (glassware, dropper, burette), for checks.
std::vector<QString> labKitOutlines();

}  // namespace zirvel
