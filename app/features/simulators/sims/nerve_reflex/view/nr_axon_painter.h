#pragma once
// One lane of the speed race: a stimulating electrode, one metre of axon (thick or thin, with
// myelin sheaths and their nodes or bare), its branched terminal, lit once the impulse arrives,
// and the impulses on their way: a myelinated axon's jump from node to node with a fading trail,
// a bare axon's continuous wave. The still part is kept as one picture per lane size and kind.
#include "app/features/simulators/sims/nerve_reflex/model/nr_model.h"
#include "platform/ui/paint/painter_view.h"

#include <QSizeF>
#include <QVarLengthArray>
#include <initializer_list>

namespace zirvel::nerve_reflex {

// Where a lane w × h puts things; the axis runs along y = h / 2.
struct NrAxonGeom {
    NrAxonGeom(QSizeF size, const NrAxon& axon);
    double cy;     // the axis
    double a;      // axon stroke width
    double H;      // sheath height
    double k;      // electrode scale
    double x0;     // where the axon starts
    double e;      // terminal scale
    double x1;     // where the terminal starts
    double pitch;  // node pitch: nodes at x0 + n pitch, n = 0..9
    double node(int n) const { return x0 + n * pitch; }
    double head(double u) const { return x0 + u * (x1 - x0); }
};

class NrAxonPainter : public platform::ui::Painter {
public:
    using Positions = QVarLengthArray<double, 4>;
    // `positions`: share of the metre each impulse on its way has covered, in firing order.
    NrAxonPainter(NrAxon axon, Positions positions, bool arrived);
    NrAxonPainter(NrAxon axon, std::initializer_list<double> positions, bool arrived);
    // Lane `lane` of the race as it stands.
    static NrAxonPainter ofRace(const NrRace& race, int lane);
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const Painter&) const override { return true; }

    // The node a myelinated axon's impulse at share u stands on: ⌊9u⌋ clamped to 0..9.
    static int headNode(double u);
    // The still picture's cache key for a lane size.
    QString pictureKey(QSizeF size) const;

    const NrAxon& axon() const { return m_axon; }
    const Positions& positions() const { return m_positions; }
    bool arrived() const { return m_arrived; }

private:
    void paintStill(QPainter& p, QSizeF size) const;

    NrAxon m_axon;
    Positions m_positions;
    bool m_arrived;
};

}  // namespace zirvel::nerve_reflex
