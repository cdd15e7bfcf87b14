#include "app/features/people/blocked_rules.h"

#include "app/core/l10n/l10n_string.h"

namespace zirvel {

QString unblockedText(const QString& name)
{
    const QString shown = name.trimmed().isEmpty() ? tr(QStringLiteral("Хэрэглэгч")) : name;
    return trArgs(QStringLiteral("{0}-г блокоос гаргалаа."), {shown});
}

QString unblockFailedText()
{
    return tr(QStringLiteral("Гаргаж чадсангүй. Дахин оролдоорой."));
}

}  // namespace zirvel
