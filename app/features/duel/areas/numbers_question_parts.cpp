#include "app/features/duel/areas/numbers_question_parts.h"

#include "app/core/l10n/l10n_string.h"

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

QString numbersQuestionText(const NumQuestion& q, const QHash<QString, QString>& names)
{
    static const QHash<QString, QString> elementSentences{
        {QStringLiteral("protons"), QStringLiteral("{0} атомд хэдэн протон байдаг вэ?")},
        {QStringLiteral("electrons"), QStringLiteral("{0} атомд хэдэн электрон байдаг вэ?")},
        {QStringLiteral("period"), QStringLiteral("{0} элемент хэддүгээр үед байрладаг вэ?")},
        {QStringLiteral("valence"), QStringLiteral("{0} атомын гадна давхаргад хэдэн электрон байдаг вэ?")},
        {QStringLiteral("mass"), QStringLiteral("{0} элементийн харьцангуй атомын масс хэд вэ?")},
        {QStringLiteral("neutrons"), QStringLiteral("{0} атомд хэдэн нейтрон байдаг вэ?")},
    };
    if (const auto it = elementSentences.constFind(q.kind); it != elementSentences.constEnd())
        return trArgs(*it, {q.sym ? numbersElementLabel(q, names) : QString()});
    if (q.kind == u"molar")
        return trArgs(QStringLiteral("{0} бодисын молийн масс хэд вэ?"), {formulaSub(q.f.value_or(QString()))});
    if (q.kind == u"atoms")
        return trArgs(QStringLiteral("{0} томьёонд нийт хэдэн атом байдаг вэ?"), {formulaSub(q.f.value_or(QString()))});
    if (q.kind == u"coef")
        return trArgs(QStringLiteral("Тэгшитгэлийг тэнцүүлэхэд {0} бодисын өмнө ямар коэффициент тавих вэ?"),
                      {formulaSub(q.askedFormula().value_or(QString()))});
    return {};
}

QString numbersHint(const NumQuestion& q)
{
    return q.kind == u"mass" ? QStringLiteral("Бүхэл тоогоор") : QString();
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
