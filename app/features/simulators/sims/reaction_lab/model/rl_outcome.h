#pragma once
// The engine's answer to "what happens": the equation as terms, the texts the labs show and the
// observations (heat, light, flame, gas, precipitate, liquid colour) the painters animate.
#include "app/features/simulators/sims/reaction_lab/model/rl_tables.h"

#include <QString>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace zirvel::rl {

inline constexpr quint32 kWaterColor = 0xFFBFE3F5;
inline constexpr quint32 kWhitePrecipitate = 0xFFF4F4F0;
inline const QString kGasTag = QStringLiteral("↑");
inline const QString kPrecipitateTag = QStringLiteral("↓");

struct RlTerm {
    qint64 coef = 1;
    QString formula;  // ASCII digits
    QString name;     // already translated
    QString tag;      // "↑", "↓" or empty
    bool operator==(const RlTerm&) const = default;
};

// A side entry of a rule: formula, translated name and (products only) a tag.
struct RlEntry {
    QString formula;
    QString name;
    QString tag;
};

struct RlOutcome {
    bool reacts = false;
    QString kind;
    std::shared_ptr<const std::vector<RlTerm>> reactantList;
    std::shared_ptr<const std::vector<RlTerm>> productList;
    QString note;
    int heat = 0;
    bool light = false;
    bool needsHeat = false;
    bool hotWater = false;
    int vigor = 0;
    // Barely goes: a coat on the solid stops it soon after it starts (lead in dilute acid).
    bool stalls = false;
    std::optional<quint32> flame;
    quint32 liquid = kWaterColor;
    std::optional<QString> precip;  // the last precipitate
    std::optional<quint32> precipColor;
    std::vector<std::pair<QString, quint32>> precipitates;  // every precipitate with its colour
    std::optional<QString> gas;  // a coloured gas when one forms (brown NO2), else the last gas

    const std::vector<RlTerm>& reactants() const;
    const std::vector<RlTerm>& products() const;

    // A copy whose note has the extra text appended (after a blank when the note is not empty).
    RlOutcome withNote(const QString& extra) const;

    QString balancedEquation() const;  // "Zn + 2HCl = ZnCl₂ + H₂↑"
    QString formulaEquation() const;   // "Zn + HCl → ZnCl₂ + H₂"
    QString wordEquation() const;      // names joined with " → "
};

struct BuildOptions {
    int heat = 0;
    bool light = false;
    bool needsHeat = false;
    bool hotWater = false;
    int vigor = 0;
    bool stalls = false;
    std::optional<quint32> flame;
};

// A reacting outcome; coefficients come from the balancer (all 1 when it finds none).
RlOutcome rlBuild(const std::vector<RlEntry>& reactants, const QString& note,
                  const std::vector<RlEntry>& products, const QString& kind,
                  const BuildOptions& options = {});
// Nothing happens between the two substances (kind "Урвал явагдахгүй").
RlOutcome rlNo(const RlSub& a, const RlSub& b, const QString& note);
// A heated substance that does not decompose (kind "Задрахгүй").
RlOutcome rlNoSingle(const RlSub& s, const QString& note);

// The side entry of the compound of two ion keys, with its translated name; no tag.
RlEntry rlCompound(const QString& cation, const QString& anion);
// "↓" when that compound is insoluble, else empty.
QString rlTagOf(const QString& cation, const QString& anion);

}  // namespace zirvel::rl
