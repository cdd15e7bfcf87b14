#pragma once
// What the isotopes lab says through the translation table: the atomic mass unit as the learner's
// language's school books shorten it (а.м.н., а. е. м., amu, u).
#include "app/core/l10n/l10n_string.h"

#include <QString>

namespace zirvel::iso {

inline QString massInUnits(const QString& number)
{
    return zirvel::trArgs(QStringLiteral("{0} а.м.н."), {number});
}

}  // namespace zirvel::iso
