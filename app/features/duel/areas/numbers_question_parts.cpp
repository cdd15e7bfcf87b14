#include "app/features/duel/areas/numbers_question_parts.h"

#include "app/core/format/formatting.h"

namespace zirvel {

QString numbersElementLabel(const NumQuestion& q, const QHash<QString, QString>& names)
{
    const QString sym = q.sym.value_or(QString());
    QString label = sym;
    const QString name = names.value(sym);
    if (!name.isEmpty() && name != sym)
        label += QStringLiteral(" (") + name + u')';
    if (q.kind == u"neutrons" && q.a && !sym.isEmpty())
        label.replace(label.indexOf(sym), sym.size(), isotopeLabel(*q.a, sym));
    return label;
}

std::optional<MarkedEntry> numbersMarkedEntry(const NumQuestion& q)
{
    if (q.side != u"r" && q.side != u"p")
        return std::nullopt;
    const QStringList& list = q.side == u"r" ? q.reactants : q.products;
    if (q.i < 0 || q.i >= list.size())
        return std::nullopt;
    return MarkedEntry{q.side == u"r" ? 'r' : 'p', q.i};
}

}  // namespace zirvel
