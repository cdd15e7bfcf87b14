#include "app/features/simulators/sims/acid_base/model/acid_base_lab.h"

#include "platform/app/random.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace zirvel::ab {

QVector<LabSlot> labSlots()
{
    platform::app::SeededRandom rng(7);
    QVector<LabSlot> slots;
    slots.reserve(kLabSlots);
    for (int i = 0; i < kLabSlots; ++i) {
        const double u1 = rng.nextDouble();
        const double u2 = rng.nextDouble();
        const double u3 = rng.nextDouble();
        slots.push_back({std::sqrt(u1), 2 * std::numbers::pi * u2, 2 * std::numbers::pi * u3});
    }
    return slots;
}

QVector<LabParticle> labParticles(const QVector<Pop>& pops, const QVector<LabSlot>& slots)
{
    std::vector<Species> list;
    for (const Pop& pop : pops)
        for (int i = 0; i < pop.count; ++i)
            list.push_back(pop.species);
    platform::app::SeededRandom rng(99);
    rng.shuffle(list);
    QVector<LabParticle> particles;
    const int n = std::min(int(list.size()), int(slots.size()));
    particles.reserve(n);
    for (int i = 0; i < n; ++i) {
        const LabSlot& slot = slots[i];
        const Species s = list[size_t(i)];
        particles.push_back({s, slot.r, slot.angle, speciesAtoms(s).size() < 2 ? 0.062 : 0.082,
                             slot.phase});
    }
    return particles;
}

AbLab::AbLab()
    : m_slots(labSlots())
{
    regen();
}

double AbLab::customConc() const
{
    return concFromSlider(m_concSlider);
}

AbSolutionData AbLab::data() const
{
    if (m_mode == Mode::preset)
        return readySolution(m_solution);
    return buildCustom({m_isBase, customConc(), m_isStrong, m_strengthSlider});
}

bool AbLab::setMode(Mode mode)
{
    if (mode == m_mode)
        return false;
    m_mode = mode;
    regen();
    return true;
}

bool AbLab::selectSolution(AbSolution kind)
{
    if (kind == m_solution)
        return false;
    m_solution = kind;
    regen();
    return true;
}

void AbLab::updateCustom(const AbCustomChange& change)
{
    if (change.isBase)
        m_isBase = *change.isBase;
    if (change.concSlider)
        m_concSlider = *change.concSlider;
    if (change.isStrong)
        m_isStrong = *change.isStrong;
    if (change.strengthSlider)
        m_strengthSlider = *change.strengthSlider;
    regen();
}

bool AbLab::selectView(AbView view)
{
    if (view == m_view)
        return false;
    m_view = view;
    return true;
}

bool AbLab::selectTool(AbTool tool)
{
    if (tool == m_tool)
        return false;
    m_tool = tool;
    return true;
}

void AbLab::reset()
{
    m_mode = Mode::preset;
    m_solution = AbSolution::water;
    m_isBase = false;
    m_isStrong = false;
    m_concSlider = 1.0 / 3;
    m_strengthSlider = 0.5;
    m_view = AbView::particles;
    m_tool = AbTool::meter;
    regen();
}

void AbLab::regen()
{
    m_particles = labParticles(data().pops, m_slots);
    ++m_regens;
}

}  // namespace zirvel::ab
