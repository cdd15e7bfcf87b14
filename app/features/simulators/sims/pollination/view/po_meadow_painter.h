#pragma once
// The pollinate mode's meadow: the steppe, the learner's flower, ten flowers of its design and two
// of other species, the bee on its route or the pollen in the wind, and a green ring on each
// flower the carrier has reached. The steppe and the flowers are kept as pictures; a frame of a
// run draws only the marks, the carrier and the wind streaks afresh.
#include "app/features/simulators/sims/pollination/model/po_run.h"
#include "platform/ui/paint/painter_view.h"

#include <QPointF>
#include <QRgb>
#include <memory>

class QPainter;

namespace zirvel::pollination {

inline constexpr QRgb kPoInk = 0xFF2A1F1D;
inline constexpr QRgb kPoMarkGreen = 0xFF4CAF6A;

// A flower of the design with its base at `base`, `size` high; the learner's own flower also
// shows its loose pollen.
void poPaintFlower(QPainter& p, QPointF base, PoFlower flower, double size, bool pollenCloud = true);
// The ring and grain on the stigma of a flower that received pollen.
void poPaintPollinatedMark(QPainter& p, QPointF base, PoFlower flower, double size);
// The bee, facing left unless mirrored, with pollen on its body and legs when it carries some.
void poPaintBee(QPainter& p, QPointF at, bool mirror, bool pollen, double scale, double wingPhase);

class PoMeadowPainter : public platform::ui::Painter {
public:
    PoMeadowPainter(PoFlower flower, PoAgent agent, std::shared_ptr<const PoRun> run, double progress, double phase)
        : m_flower(flower)
        , m_agent(agent)
        , m_run(std::move(run))
        , m_progress(progress)
        , m_phase(phase)
    {
    }
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const Painter& old) const override;

private:
    void paintBee(QPainter& p, QSizeF size) const;
    void paintWindPollen(QPainter& p, QSizeF size) const;

    PoFlower m_flower;
    PoAgent m_agent;
    std::shared_ptr<const PoRun> m_run;
    double m_progress;
    double m_phase;
};

}  // namespace zirvel::pollination
