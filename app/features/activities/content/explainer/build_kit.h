#pragma once
// What the smaller concept builds share: a painter that is one pure function of the loop phase,
// the entrance and the step, the fixed per-index randomness, a shaded ball, centred text and the
// turning ring of stars of a finished build.
#include "app/features/activities/content/explainer/explainer_frame.h"

#include <QColor>
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <array>
#include <memory>
#include <vector>

class QPainter;

namespace zirvel::explainer {

using PaintFn = void (*)(QPainter& painter, QSizeF size, double t, double e, int step);

// A picture that is one pure function of the loop phase `m_t`, the entrance `m_e` and the step:
// it repaints whenever one of them differs.
class StepPicture : public platform::ui::Painter {
public:
    StepPicture(double t, double e, int step)
        : m_t(t)
        , m_e(e)
        , m_step(step)
    {
    }
    bool shouldRepaint(const Painter& old) const override
    {
        const auto& o = static_cast<const StepPicture&>(old);
        return o.m_t != m_t || o.m_e != m_e || o.m_step != m_step;
    }

protected:
    double m_t;
    double m_e;
    int m_step;
};

// Repaints whenever the loop phase, the entrance or the step differ. A picture that stays within
// `reach` · min(w, h) of its box is painted on a picture layer over that area; one whose parts
// fly further (reach < 0) is painted directly. `far` draws the few parts that fly far past the
// box, directly and after the rest, so the rest can still use a small layer.
platform::ui::PainterPtr pictureOf(PaintFn paint, double t, double e, int step,
                                   double reach = 0.1, PaintFn far = nullptr);

// Where a quantity that stands at `level(k)` after step k is during the entrance `e` of `step`:
// 0 up to step 1, then eased from the step before's level to this step's.
double easedLevel(double (*level)(int), int step, double e);

// The fractional part of sin(127.1 n + 311.7) · 43758.5453: the same value at every run.
double fixedRandom(double n);

QColor withOpacity(quint32 argb, double opacity);

struct BallLook {
    double outline = 2.6;
    double highlight = 0.42;  // white opacity, times the ball's
    QPointF highlightAt{-0.3, -0.33};  // in radii from the centre
    double highlightRadius = 0.22;
};
// A disc with an ink outline and a white highlight; nothing at opacity 0.01 or below.
void ball(QPainter& painter, QPointF centre, double radius, quint32 colour, double opacity,
          const BallLook& look = {});

// Text centred on a point, in the display face at the pixel size, heavy.
void centredText(QPainter& painter, QPointF centre, double size, const QString& text,
                 const QColor& colour, int weight = 900);

struct StarRing {
    QPointF centre;
    double theta = 0;
    int count = 7;
    double distance = 0;     // D_j = distance · (base + swing · sin(2θ + j))
    double base = 1, swing = 0.12;
    double squash = 0.7;     // of the vertical offset
    std::array<quint32, 3> colours{};
    double size = 0;         // star radius · (1.2 + 0.5 · sin(1.7 j + 3θ))
};
void starRing(QPainter& painter, const StarRing& ring);

// An explainer kind: its names, the hint of an early DONE, the loop and step times, the steps it
// walks through (`data/build_steps.h`) and its picture.
struct BuildKind {
    const char* kind;
    const char* key;
    QString hint;
    int loopMs;
    int stepMs;
    const std::vector<ExplainerStep>& (*steps)();
    platform::ui::PainterPtr (*painter)(double t, double e, int step);
    double overflow = 0.1;  // how far past its box the picture reaches (stars, glows)
};
// Registers an explainer kind.
void registerBuildKind(const BuildKind& kind);

}  // namespace zirvel::explainer
