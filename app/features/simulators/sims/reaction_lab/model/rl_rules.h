#pragma once
// Shared helpers of the reaction rules (internal to the engine).
#include "app/features/simulators/sims/reaction_lab/model/rl_medium.h"
#include "app/features/simulators/sims/reaction_lab/model/rl_model.h"
#include "app/features/simulators/sims/reaction_lab/model/rl_outcome.h"
#include "app/features/simulators/sims/reaction_lab/model/rl_text.h"

#include <QStringList>

namespace zirvel::rl::rules {

using S = QString;
inline const QStringList kHalogens{"F2", "Cl2", "Br2", "I2"};
inline const QStringList kHalides{"F", "Cl", "Br", "I"};
inline const QStringList kVeryActive{"Fr", "Cs", "Rb", "K", "Na", "Li", "Ra", "Ba", "Sr", "Ca"};

inline S t(const char16_t* text)
{
    return rlText(S::fromUtf16(text));
}

inline S ta(const char16_t* text, const QStringList& args)
{
    return rlTextArgs(S::fromUtf16(text), args);
}

inline S nameOf(const RlSub& s)
{
    return rlText(s.name);
}

inline RlEntry entryOf(const RlSub& s)
{
    return {s.formula, nameOf(s), S()};
}

inline RlEntry entry(const char16_t* formula, const char16_t* name, const QString& tag = S())
{
    return {S::fromUtf16(formula), t(name), tag};
}

inline RlEntry tagged(RlEntry e, const QString& tag)
{
    e.tag = tag;
    return e;
}

// The symbol of a cation key ("Fe2" and "Fe3" give "Fe").
inline S sym(const std::optional<QString>& cationKey)
{
    if (!cationKey)
        return {};
    const RlIon* ion = cationOf(*cationKey);
    return ion ? ion->symbol : *cationKey;
}

inline S halideOf(const QString& halogen)
{
    const auto i = kHalogens.indexOf(halogen);
    return i < 0 ? S() : kHalides[i];
}

inline S anionName(const QString& key)
{
    const RlIon* ion = anionOf(key);
    return rlText(ion ? ion->name : key);
}

inline RlOutcome no(const RlSub& a, const RlSub& b, const QString& note)
{
    return rlNo(a, b, note);
}

RlOutcome nonmetalOxygen(const RlSub& a, const RlSub& b);
RlOutcome methaneOxygen(const RlSub& a, const RlSub& b);
RlOutcome ethanolOxygen(const RlSub& a, const RlSub& b);
RlOutcome hydrogenNonmetal(const RlSub& a, const RlSub& b);
std::optional<RlOutcome> nonMetalRules(const RlSub& a, const RlSub& b);

}  // namespace zirvel::rl::rules
