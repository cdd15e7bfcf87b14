#pragma once
// The atom build: an empty glowing centre, the nucleus, protons and neutrons flying in,
// electrons on three tilted orbits, and the finished atom celebrated. A lithium-7 atom: three
// protons, four neutrons, three electrons.
#include "app/features/activities/content/explainer/build_kit.h"
#include "app/features/activities/content/explainer/explainer_frame.h"

#include <QPointF>
#include <QSizeF>
#include <vector>

namespace zirvel::explainer {

// Everything the picture holds at one moment, worked out without painting.
struct AtomScene {
    struct Ball {
        QPointF centre;
        double radius = 0;
        double opacity = 0;
    };
    QPointF centre;
    double unit = 0;  // R
    int rings = 0;    // the violet rings of the empty centre
    int glows = 0;    // the soft discs behind (empty centre, nucleus)
    double glowRadius = 0;
    bool nucleusDisc = false;  // the plain nucleus before its particles arrive
    double nucleusRadius = 0;
    bool highlight = false;
    std::vector<Ball> protons;
    std::vector<Ball> neutrons;
    int orbits = 0;
    double orbitOpacity = 0;
    std::vector<Ball> electrons;
    int stars = 0;
};

inline constexpr int kAtomProtonSlots[] = {1, 3, 5};
inline constexpr int kAtomNeutronSlots[] = {0, 2, 4, 6};
inline constexpr int kAtomElectrons = 3;

// The picture of step `step` in a box of `size` at loop phase t and entrance value e.
AtomScene atomScene(QSizeF size, double t, double e, int step);
// Where a nucleon slot lies from the centre (slot 0 is the centre itself).
QPointF atomSlotOffset(int slot, double unit);
// Electron i's offset from the centre on its orbit at loop phase t, before it comes in.
QPointF atomElectronOffset(int i, double unit, double t);

platform::ui::PainterPtr atomPainter(double t, double e, int step);

}  // namespace zirvel::explainer
