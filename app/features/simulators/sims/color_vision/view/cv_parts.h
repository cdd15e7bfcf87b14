#pragma once
// What the colour vision lab draws with: the torch, the filter on its stand, the tapered
// beam, the paper with its spots, the eye cross-section with its rays (stage design units, light
// ink), and the photoreceptor icon and the level bars of the side panels (dark ink). Plain
// drawing functions; the three small painters wrap the icon and the bars.
#include "app/features/simulators/sims/color_vision/model/cv_stage.h"
#include "platform/ui/paint/painter_view.h"

#include <QColor>
#include <QRectF>
#include <vector>

class QPainter;

namespace zirvel::colorvision {

struct CvCellColors {
    quint32 accent;
    quint32 body;
};
CvCellColors cvCellColors(CvCell cell);

// A torch is its body and, when on, the glow at its lens over it.
void cvPaintTorchBody(QPainter& p, QPointF clamp, bool isWhite, quint32 color, double angle);
void cvPaintTorchGlow(QPainter& p, QPointF clamp, bool isWhite, quint32 color, double angle,
                      double level);
void cvPaintFilter(QPainter& p, QPointF center, quint32 color);
// A beam from start to end with half-widths a and b, in the screen blend so beams brighten each
// other; nothing when it is shorter than 1 or its opacity is not above 0.
void cvPaintBeam(QPainter& p, QPointF start, QPointF end, quint32 color, double a, double b,
                 double opacity);
// The paper on its holder, darkened as the room is; then the light's spots on it and its edge.
void cvPaintPaperSheet(QPainter& p, double darkening);
void cvPaintPaperSpots(QPainter& p, const std::vector<CvSpot>& spots);
// The eye section: the eyeball up to the cornea and iris, the rays to the retina over it, and
// the lens over the rays.
void cvPaintEyeBody(QPainter& p);
void cvPaintEyeRays(QPainter& p, const std::vector<CvEyeRay>& rays);
void cvPaintEyeLens(QPainter& p);
void cvPaintBar(QPainter& p, const QRectF& rect, quint32 color, bool off, double level);
void cvPaintHBar(QPainter& p, const QRectF& rect, quint32 color, bool off, double level);
void cvPaintCell(QPainter& p, const QRectF& rect, bool cone, quint32 accent, quint32 body,
                 double glow = 0, bool off = false);
// The glow behind a cell that answers, and the cell drawn over it.
void cvPaintCellGlow(QPainter& p, const QRectF& rect, quint32 accent, double glow);
void cvPaintCellBody(QPainter& p, const QRectF& rect, bool cone, quint32 body, bool off);

// A cell's icon beside a vertical bar of its answer.
class CvCellBarPainter : public platform::ui::Painter {
public:
    CvCellBarPainter(CvCell cell, double level, bool off)
        : m_cell(cell), m_level(level), m_off(off)
    {
    }
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const Painter& old) const override;

private:
    CvCell m_cell;
    double m_level;
    bool m_off;
};

class CvCellIconPainter : public platform::ui::Painter {
public:
    explicit CvCellIconPainter(CvCell cell) : m_cell(cell) {}
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const Painter& old) const override;

private:
    CvCell m_cell;
};

class CvHBarPainter : public platform::ui::Painter {
public:
    CvHBarPainter(double level, quint32 color, bool off)
        : m_level(level), m_color(color), m_off(off)
    {
    }
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const Painter& old) const override;

private:
    double m_level;
    quint32 m_color;
    bool m_off;
};

}  // namespace zirvel::colorvision
