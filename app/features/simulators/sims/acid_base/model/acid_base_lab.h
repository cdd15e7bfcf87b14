#pragma once
// What the acid-base screen shows: ready or own solution, its inputs, the stage's view and tool,
// and the particles of the lens. The 60 places in the lens are drawn once per screen; the
// particles are dealt onto them again only when the solution or its inputs change, so the same
// solution always lands on the same places.
#include "app/features/simulators/sims/acid_base/model/acid_base_model.h"

#include <optional>

namespace zirvel::ab {

enum class AbView { particles, graph, hide };
enum class AbTool { meter, paper, conductivity };

// A fixed place in the lens: distance from the centre as a share of the lens, angle and the
// offset of its wobble (radians).
struct LabSlot {
    double r = 0;
    double angle = 0;
    double phase = 0;
};

// One particle of the lens; `size` is its picture scale as a share of the lens radius.
struct LabParticle {
    Species species = Species::h2o;
    double r = 0;
    double angle = 0;
    double size = 0;
    double phase = 0;
};

inline constexpr int kLabSlots = 60;

// The 60 places from a generator seeded 7, spread evenly over the disc.
QVector<LabSlot> labSlots();
// Each pop's species `count` times, shuffled by a new generator seeded 99 and dealt onto the
// slots; species past the last slot are dropped.
QVector<LabParticle> labParticles(const QVector<Pop>& pops, const QVector<LabSlot>& slots);

struct AbCustomChange {
    std::optional<bool> isBase;
    std::optional<double> concSlider;
    std::optional<bool> isStrong;
    std::optional<double> strengthSlider;
};

class AbLab {
public:
    enum class Mode { preset, custom };

    AbLab();

    Mode mode() const { return m_mode; }
    AbSolution solution() const { return m_solution; }
    bool isBase() const { return m_isBase; }
    bool isStrong() const { return m_isStrong; }
    double concSlider() const { return m_concSlider; }
    double strengthSlider() const { return m_strengthSlider; }
    AbView view() const { return m_view; }
    AbTool tool() const { return m_tool; }
    const QVector<LabSlot>& slots() const { return m_slots; }
    const QVector<LabParticle>& particles() const { return m_particles; }
    // How many times the particles were dealt (tests).
    int regens() const { return m_regens; }

    // The own solution's initial concentration: 0.001 to 1 mol/L, 0.01 at the start.
    double customConc() const;
    // The ready record in preset mode, the own solution worked out in custom mode.
    AbSolutionData data() const;

    // Each returns whether anything changed.
    bool setMode(Mode mode);
    bool selectSolution(AbSolution kind);
    // Always deals the particles again, also when no value differs.
    void updateCustom(const AbCustomChange& change);
    bool selectView(AbView view);
    bool selectTool(AbTool tool);
    // The first eight inputs back to their start; the slots stay.
    void reset();

private:
    void regen();

    Mode m_mode = Mode::preset;
    AbSolution m_solution = AbSolution::water;
    bool m_isBase = false;
    bool m_isStrong = false;
    double m_concSlider = 1.0 / 3;
    double m_strengthSlider = 0.5;
    AbView m_view = AbView::particles;
    AbTool m_tool = AbTool::meter;
    QVector<LabSlot> m_slots;
    QVector<LabParticle> m_particles;
    int m_regens = 0;
};

}  // namespace zirvel::ab
