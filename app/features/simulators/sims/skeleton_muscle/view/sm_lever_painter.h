#pragma once
// The lever scene: the forearm held level as a lever about the elbow, the biceps pulling up close
// to it and a stack of books lying on the skin further out; a centimetre ruler under the forearm,
// the muscle's force as a red arrow and the books' weight as a blue one, each with its newtons.
#include "app/features/simulators/sims/skeleton_muscle/model/sm_arm.h"
#include "platform/ui/paint/painter_view.h"

namespace zirvel::sm {

// Whether the lever picture keeps its still parts (the arm, the ruler) and the books as images of
// their pixels (on by default; off draws everything in full, to compare).
void smKeepLeverParts(bool keep);

class SmLeverPainter : public platform::ui::Painter {
public:
    SmLeverPainter(int massKg, int insertionCm, double loadCm, double force, double textSize);
    static SmLeverPainter of(const SmLever& lever, bool compact);

    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const Painter& old) const override;

    // The height of the forearm's upper skin edge above its axis at the whole centimetre nearest
    // `cm` from the elbow, in cm (negative: above); −2 where the forearm has no skin on its axis.
    // Worked out once per whole centimetre.
    static double skinEdgeCm(double cm);
    // How many edges have been worked out so far.
    static int skinEdgeComputations();

    // Text sizes: the ruler's numbers, the force and the load.
    double rulerTextSize() const;
    double forceTextSize() const;
    double loadTextSize() const;

    int massKg;
    int insertionCm;
    double loadCm;
    double force;
    double textSize;  // 12.5 in the compact layout, else 0
};

}  // namespace zirvel::sm
