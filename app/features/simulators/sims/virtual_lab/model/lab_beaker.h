#pragma once
// One beaker in which any number of substances react with each other until nothing more
// happens: what is in it, what ran, its temperature and what the screens show of it.
#include "app/features/simulators/sims/reaction_lab/model/rl_outcome.h"
#include "app/features/simulators/sims/reaction_lab/model/rl_tables.h"
#include "app/features/simulators/sims/virtual_lab/model/vl_enthalpy.h"

#include <QSet>

#include <optional>
#include <utility>
#include <vector>

namespace zirvel::vl {

struct LabPortion {
    rl::RlSub sub;
    double mol = 0;
};

// Chlorine in the water: what dissolved of it and the part of that which reacted with the water,
// Cl₂ + H₂O ⇌ HCl + HClO, in moles.
struct LabChlorineWater {
    double dissolvedMol = 0;
    double reactedMol = 0;
};

class LabBeaker {
public:
    std::vector<LabPortion> portions;  // in order of first arrival
    std::vector<rl::RlOutcome> log;    // newest first, one per balanced equation
    double tempC = 25;
    // Millilitres the poured solutions brought; their water stays when their solute reacts.
    double solutionMl = 0;

    // `mol` of the substance in its bench form: a solution brings the volume of its bottle that
    // holds that amount.
    std::vector<rl::RlOutcome> add(const rl::RlSub& sub, double mol);
    std::vector<rl::RlOutcome> settle();
    std::vector<rl::RlOutcome> setTemp(double t);
    void clear();
    bool isEmpty() const { return portions.empty(); }
    const LabPortion* portionOf(const QString& formula) const;

    double solubilityAt(const QString& formula) const;
    double dissolvedMol(const LabPortion& portion) const;
    std::vector<std::pair<rl::RlSub, double>> solids() const;
    double volumeMl() const;
    // Moles of water in the beaker: what was poured or formed as water and the water the
    // solutions brought with their solutes.
    double waterMol() const;
    std::optional<LabChlorineWater> chlorineWater() const;
    int phClass() const;
    std::optional<quint32> soluteColor() const;
    std::optional<quint32> precipColor() const;
    // The reaction warmed the beaker by an estimated heat: one of its substances has no measured
    // heat of formation.
    bool heatEstimated(const rl::RlOutcome& outcome) const;

private:
    LabPortion* portionAt(const QString& formula);
    void put(const rl::RlSub& sub, double mol);
    bool step(std::vector<rl::RlOutcome>& collected);
    bool run(const rl::RlOutcome& outcome);
    bool hasSolution() const;
    // Heat into the liquid (joules; negative cools), as its mass and heat capacity take it.
    void warmBy(double joules);
    ChemState stateOf(const QString& formula) const;

    QSet<QString> m_estimatedHeats;  // balanced equations
};

}  // namespace zirvel::vl
