#pragma once
// The steppe food web run through time. Each of the twelve species keeps its amount relative to
// a balanced reference state (1), beside a soil-mineral pool (reference 2) and a litter pool
// (reference 1); every flow is an energy flow in kJ/m² per year, so an untouched web stays put
// and every change the learner makes spreads through the web over the following years. A toxin
// can enter the plants and pass up the web with what is eaten.
//
// The measures the panels show (level shares, pyramids, chain energy, curve peaks) sit beside
// the model.
#include "app/features/simulators/sims/food_web/model/food_web.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <utility>
#include <vector>

namespace zirvel::foodweb {

inline constexpr int kFwCount = 12;       // all species, decomposers last
inline constexpr int kFwMembers = 11;     // all but the decomposers
inline constexpr int kFwDecomposers = 11; // index of the decomposers
inline constexpr double kFwSubStep = 0.02;
inline constexpr double kFwSnapYears = 0.1;
inline constexpr int kFwMaxSnaps = 800;
inline constexpr double kFwMaxScale = 6;
inline constexpr double kFwAddAmount = 0.25;
inline constexpr double kFwPpmPerDot = 0.04;
inline constexpr int kFwMaxDots = 60;

enum class FwEventKind { remove, add, scale };

struct FwEvent {
    double year = 0;
    FwEventKind kind = FwEventKind::remove;
    QString id;
    double factor = 1;
};

struct FwSnap {
    double year = 0;
    std::array<double, kFwCount> amounts{};
};

enum class FwPyramidKind { numbers, biomass, energy };

struct FwLevel {
    int level = 1;  // 1-4; level 4 also holds everything above it
    double total = 0;
    std::vector<std::pair<QString, double>> parts;  // in species order
};

struct FwPyramid {
    std::vector<FwLevel> levels;  // non-empty levels, lowest first
    // Upper total over lower total for each neighbouring pair whose lower total is above 0.
    std::vector<double> transfers() const;
};

using FwShares = std::array<double, 4>;
using FwDietMap = QHash<QString, std::vector<std::pair<QString, double>>>;
using FwSeries = std::vector<std::pair<double, double>>;  // (year, value), oldest first

class FwSim {
public:
    using State = std::array<double, kFwCount + 2>;  // amounts, minerals, litter

    FwSim();
    void reset();

    void advance(double years);
    void remove(const QString& id);
    void add(const QString& id);
    void scale(const QString& id, double factor);

    // The index of a steppe id in table order, −1 for any other id.
    static int indexOf(const QString& id);
    static const QStringList& ids();
    static bool isProducer(int index) { return index == 0 || index == 1; }

    double rel(const QString& id) const;
    double conc(const QString& id) const;
    bool isAbsent(const QString& id) const;
    QSet<QString> absent() const;
    bool isPresent(const QString& id) const;

    FwSeries series(const QString& id) const;
    FwSeries seriesSince(const QString& id, double start) const;
    std::optional<FwEvent> lastEvent(const QString& id) const;  // the latest removal

    // Eater id → its prey in diet order with the current flux, for the nine consumers.
    std::vector<std::pair<QString, std::vector<std::pair<QString, double>>>> fluxes() const;
    double production(const QString& id) const;
    std::optional<QString> mainPrey(const QString& id) const;
    std::optional<QString> mainEater(const QString& id) const;
    std::optional<QString> mostToxic() const;
    int dots(const QString& id) const;
    std::vector<QStringList> chains() const;

    // ---- Levels and pyramids ----
    static QHash<QString, FwShares> shares(const FwDietMap& diet);
    QHash<QString, FwShares> levelShares() const;
    static const QHash<QString, FwShares>& referenceShares();
    static std::pair<int, int> levelRange(const QString& id);
    double count(const QString& id) const;
    FwPyramid pyramid(FwPyramidKind kind) const;

    // ---- Reference values and rates (read by tests and checks) ----
    static double refProduction(int i);
    static double refBiomass(int i);
    static double refLoss(int i);
    static const FwDietMap& referenceDiet();
    State stateVector() const;
    State deriv(const State& y) const;

    // ---- State; the screen writes toxinOn and persistent directly ----
    const FwWeb& web() const { return kFwSteppe(); }
    double year = 0;
    std::array<double, kFwCount> amounts{};
    double minerals = 2;
    double litter = 1;
    QSet<QString> removed;
    QSet<QString> diedOut;
    std::vector<FwEvent> events;
    std::vector<FwSnap> snaps;
    double sinceSnap = 0;
    bool toxinOn = false;
    bool persistent = true;
    double toxinYears = 0;
    std::array<double, kFwCount> ppm{};

    // The sub-steps the latest advance() took, in order.
    std::vector<double> lastSteps;

private:
    bool absentAt(int i) const;
    void step(double h);
    double npp(int i, const State& y) const;
    std::vector<double> consumerFlux(int i, const State& y) const;
    double toxFactor(int i) const;
    void toxinStep(double h);
    void record();
    void replaceLast();
};

std::vector<double> fwChainEnergy(int n, double start, double efficiency);
// Relative bar widths for level totals: each tenfold step down from the largest costs an equal
// share of the full width (between a third and a ninth), never less than 0.05; 0 for a value
// not above 0.
std::vector<double> fwLogWidths(const std::vector<double>& values);
std::vector<double> fwPeaks(const FwSeries& series);

}  // namespace zirvel::foodweb
