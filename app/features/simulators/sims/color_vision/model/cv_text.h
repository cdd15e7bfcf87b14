#pragma once
// The colour vision lab's one door to the translation table.
#include "app/core/l10n/l10n_string.h"

#include <QString>
#include <QStringList>

namespace zirvel::colorvision {

inline QString cvTr(const QString& source)
{
    return zirvel::tr(source);
}

inline QString cvText(const char* source)
{
    return zirvel::tr(QString::fromUtf8(source));
}

inline QString cvTextArgs(const char* source, const QStringList& args)
{
    return zirvel::trArgs(QString::fromUtf8(source), args);
}

}  // namespace zirvel::colorvision
