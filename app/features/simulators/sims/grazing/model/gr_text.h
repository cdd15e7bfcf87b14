#pragma once
// The grazing lab's one door to the translation table.
#include "app/core/l10n/l10n_string.h"

#include <QString>
#include <QStringList>

namespace zirvel::grazing {

inline QString grText(const char* source)
{
    return tr(QString::fromUtf8(source));
}

inline QString grTextArgs(const char* source, const QStringList& args)
{
    return trArgs(QString::fromUtf8(source), args);
}

}  // namespace zirvel::grazing
