#pragma once
// The digestion simulator's bookkeeping: a meal is a handful of nutrient units (starch chains of
// glucose, protein chains of amino acids, fat drops and water) that travel through seven stations
// of the tract. Each station's enzymes cut what they can reach, the villi take up the small
// molecules, the large intestine takes back some water and the rest leaves. One trip is computed
// in one pass and then only read: by the screen, the table, the narration and the drawings.
//
// The what-if experiment switches one factor off (bile, pancreatic juice, stomach acid or
// chewing) and compares the trip with the full one; the peristalsis experiment squeezes the
// rings of the oesophagus one at a time.
#include <QList>
#include <QString>

#include <array>
#include <optional>

namespace zirvel {

enum class DgMode { journey, missing, peristalsis };
enum class DgMeal { bread, meat, butter, tsuivan };
enum class DgStation { mouth, oesophagus, stomach, small, villi, large, out };
enum class DgOff { bile, pancreas, acid, chewing };
enum class DgGuess { starch, protein, fat, all };
enum class DgEnzyme { salivaryAmylase, pepsin, amylase, trypsin, lipase, maltase, peptidase };
enum class DgPose { upright, lying, headDown };
enum class DgPeriOutcome { start, pushed, onBolus, ahead, behind, arrived };
enum class DgTask { starchGlucose, proteinStomach, fatSmall, noBile, lying };

inline constexpr int kDgStationCount = 7;
inline constexpr int kDgEnzymeCount = 7;
inline constexpr int kDgTaskCount = 5;
inline constexpr std::array<DgStation, kDgStationCount> kDgStations = {
    DgStation::mouth, DgStation::oesophagus, DgStation::stomach, DgStation::small, DgStation::villi, DgStation::large, DgStation::out};
inline constexpr std::array<DgEnzyme, kDgEnzymeCount> kDgEnzymes = {
    DgEnzyme::salivaryAmylase, DgEnzyme::pepsin,  DgEnzyme::amylase,  DgEnzyme::trypsin,
    DgEnzyme::lipase,          DgEnzyme::maltase, DgEnzyme::peptidase};
inline constexpr std::array<DgMeal, 4> kDgMeals = {DgMeal::bread, DgMeal::meat, DgMeal::butter,
                                                   DgMeal::tsuivan};
inline constexpr std::array<DgOff, 4> kDgOffs = {DgOff::bile, DgOff::pancreas, DgOff::acid,
                                                 DgOff::chewing};

// Member names as keys and traces use them: "salivaryAmylase", "tsuivan".
QString dgMember(DgStation station);
QString dgMember(DgEnzyme enzyme);
QString dgMember(DgMeal meal);
QString dgMember(DgOff off);
QString dgMember(DgGuess guess);

// The nutrient an enzyme works on.
DgGuess dgEnzymeNutrient(DgEnzyme enzyme);

struct DgFood {
    int starchChains = 0;
    int proteinChains = 0;
    int fatDrops = 0;
};
const DgFood& dgFood(DgMeal meal);

// Counts of what is in the tract at one moment. Chains are listed one entry a chain, by length.
struct DgContents {
    QList<qint64> starch;  // glucose units a chain
    qint64 maltose = 0;    // two glucose units each
    qint64 glucose = 0;
    QList<qint64> protein;  // amino-acid units a chain
    qint64 polypeptide = 0;  // four amino-acid units each
    qint64 peptide = 0;      // two amino-acid units each
    qint64 amino = 0;
    qint64 fatBig = 0;    // not emulsified
    qint64 fatSmall = 0;  // emulsified by bile
    qint64 glycerol = 0;
    qint64 fattyAcid = 0;
    qint64 water = 0;

    static DgContents meal(DgMeal meal);

    qint64 starchUnits() const;
    qint64 proteinUnits() const;
    qint64 glucoseUnits() const;
    qint64 aminoUnits() const;

    bool operator==(const DgContents&) const = default;
};

struct DgCut {
    DgEnzyme enzyme;
    qint64 count;  // chains or molecules the enzyme worked on, > 0
    bool operator==(const DgCut&) const = default;
};

struct DgAbsorbed {
    qint64 glucose = 0;  // to the blood
    qint64 amino = 0;    // to the blood
    qint64 glycerol = 0;   // to the lymph
    qint64 fattyAcid = 0;  // to the lymph
    qint64 waterSmall = 0;  // at the villi
    qint64 waterLarge = 0;  // in the large intestine

    DgAbsorbed& operator+=(const DgAbsorbed& other);
    bool operator==(const DgAbsorbed&) const = default;
};

struct DgStop {
    DgStation station = DgStation::mouth;
    DgContents before;  // on arrival
    DgContents after;   // on leaving
    DgAbsorbed absorbedSoFar;  // up to and including this station
    DgAbsorbed absorbedHere;
    QList<DgCut> cuts;  // in the order they happened
    bool emulsified = false;  // bile turned big fat drops into small ones here

    qint64 cutsBy(DgEnzyme enzyme) const;
};

struct DgNutrientResult {
    qint64 absorbed = 0;
    qint64 undigested = 0;
    qint64 eaten = 0;
    bool operator==(const DgNutrientResult&) const = default;
};

class DgTrip {
public:
    static DgTrip run(DgMeal meal, std::optional<DgOff> off = std::nullopt);

    DgMeal meal() const { return m_meal; }
    std::optional<DgOff> off() const { return m_off; }
    const DgContents& start() const { return m_start; }
    const QList<DgStop>& stops() const { return m_stops; }
    const DgStop& stop(DgStation station) const { return m_stops[int(station)]; }
    const DgContents& leaving() const { return m_stops.back().after; }
    const DgAbsorbed& absorbed() const { return m_stops.back().absorbedSoFar; }

    // For starch, protein or fat. Asking it for all three at once is a programming error and
    // throws std::invalid_argument("all").
    DgNutrientResult result(DgGuess guess) const;
    // The nutrients whose digestion this trip changed against the same meal with nothing off,
    // in the order starch, protein, fat as first found. The full trip is run again on each call.
    QList<DgGuess> changed() const;
    bool guessRight(DgGuess guess) const;

private:
    DgMeal m_meal = DgMeal::bread;
    std::optional<DgOff> m_off;
    DgContents m_start;
    QList<DgStop> m_stops;
};

// The oesophagus as seven rings, 0 at the mouth end; the bolus sits in ring 1 at the start and
// has reached the stomach at 7.
inline constexpr int kDgPeriSegments = 7;
struct DgPeri {
    int bolus = 1;
    DgPose pose = DgPose::upright;
    DgPeriOutcome outcome = DgPeriOutcome::start;
    std::optional<int> lastSqueeze;
    int squeezes = 0;

    static DgPeri fresh(DgPose pose)
    {
        DgPeri peri;
        peri.pose = pose;
        return peri;
    }
    bool arrived() const { return bolus > 6; }
    // Contracts ring `segment`. Only the ring just behind the bolus moves it on; the pose plays
    // no part.
    DgPeriOutcome squeeze(int segment);
};

struct DgCheck {
    bool ok = false;
    QString hint;  // translated; empty when ok
};

DgMode dgTaskMode(DgTask task);
QString dgTaskText(DgTask task);
QString dgTaskSuccess(DgTask task);
// `station` is the furthest station the journey has reached, `meal` the journey's meal; `ran`
// says the what-if trip has played to its end.
DgCheck dgCheckTask(DgTask task, std::optional<DgStation> station, DgMeal meal,
                    std::optional<DgGuess> guess, std::optional<DgOff> off, bool ran,
                    const DgPeri& peri);
DgMode dgModeForSlug(const QString& slug);

}  // namespace zirvel
