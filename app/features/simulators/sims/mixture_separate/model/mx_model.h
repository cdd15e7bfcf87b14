#pragma once
// The mixing-and-separating lab's chemistry: seven everyday substances with the properties that
// decide how two of them mix, the six separation methods, and the pure functions that make a
// mixture of two picks, explain its kind and apply one method to it. A method that does not suit
// the mixture is refused with its reason and changes nothing. Every text is a Mongolian source
// text; the screen translates it when it shows it.
#include <QColor>
#include <QObject>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace zirvel::mx {
Q_NAMESPACE

enum class MxSub { water, alcohol, oil, salt, sugar, sand, iron };
Q_ENUM_NS(MxSub)
enum class MxMethod { filter, evap, distill, magnet, funnel, dissolve };
Q_ENUM_NS(MxMethod)
// ok: every pick recovered; part: nothing left but something lost; step: a mixture is left;
// bad: the method was refused.
enum class MxKind { ok, part, step, bad };
Q_ENUM_NS(MxKind)

inline constexpr MxSub kMxSubs[] = {MxSub::water, MxSub::alcohol, MxSub::oil, MxSub::salt,
                                    MxSub::sugar, MxSub::sand,    MxSub::iron};
inline constexpr MxMethod kMxMethods[] = {MxMethod::filter, MxMethod::evap,   MxMethod::distill,
                                          MxMethod::magnet, MxMethod::funnel, MxMethod::dissolve};

struct MxSubInfo {
    MxSub sub;
    QString label;   // Mongolian
    QString key;     // the name in everydayLooks()
    bool liquid;
    double density;  // g/cm³ for a liquid, 0 for a solid
    bool soluble;    // dissolves in water
    bool magnetic;
};

const MxSubInfo& mxInfo(MxSub sub);
// "Шүүх", ...
QString mxMethodLabel(MxMethod method);
// "water", "filter": the member's name, for control keys.
QString mxSubName(MxSub sub);
QString mxMethodName(MxMethod method);

struct MxMix {
    std::vector<MxSub> liquids;
    std::vector<MxSub> dissolved;
    std::vector<MxSub> undissolved;
    // Water the dissolve method poured in, which was not one of the picks.
    bool waterAdded = false;

    bool isEmpty() const { return liquids.empty() && dissolved.empty() && undissolved.empty(); }
    // Two liquids that do not mix: anything but water with alcohol.
    bool layered() const;
    // Of two liquids: the lighter one (the second one on equal densities), and the other.
    MxSub upper() const;
    MxSub lower() const;
    bool homogeneous() const { return !liquids.empty() && !layered() && undissolved.empty(); }
    bool has(MxSub sub) const;
    bool operator==(const MxMix&) const = default;
};

struct MxRec {
    MxSub sub;
    QString note;  // where it ended up, Mongolian
    bool operator==(const MxRec&) const = default;
};

struct MxView {
    std::optional<MxMethod> method;
    std::optional<MxMix> mix;
    std::optional<MxSub> filterSolid;
    std::optional<MxSub> residue;
    std::optional<MxSub> distillate;
    std::optional<MxSub> keptLiquid;
    std::optional<MxSub> upper;
    std::optional<MxSub> lower;
    std::optional<QString> boilLabel;
    bool operator==(const MxView&) const = default;
};

struct MxResult {
    MxKind kind = MxKind::bad;
    QStringList lines;
    MxMix mix;
    std::vector<MxRec> recs;
    MxView view;
};

MxMix mxMake(const std::vector<MxSub>& picks);
QString mxWhy(const MxMix& mix);
MxResult mxApply(MxMethod method, const MxMix& mix, const std::vector<MxSub>& picks,
                 const std::vector<MxRec>& recs);

inline constexpr quint32 kMxInk = 0xFF2A1F1D;
// The substance's everyday colour, and its outline: that colour taken toward ink.
QColor mxColor(MxSub sub);
QColor mxEdge(MxSub sub);

}  // namespace zirvel::mx
