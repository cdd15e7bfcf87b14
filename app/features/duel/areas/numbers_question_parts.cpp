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

QString numbersUnit(const NumQuestion& q)
{
    return q.kind == u"molar" ? QStringLiteral("г/моль") : QString();
}

NumberFace numbersDisplayFace(const NumbersExt& n)
{
    using Look = NumberFace::Look;
    if (n.resolved())
        return {Look::answer, QString::number(n.result->answer)};
    if (n.correct)
        return {Look::right, n.input};
    if (!n.input.isEmpty())
        return {Look::typed, n.input};
    if (n.lastWrong)
        return {Look::wrong, QString::number(*n.lastWrong)};
    return {Look::empty, QStringLiteral("?")};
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

QList<EquationToken> numbersEquationTokens(const NumQuestion& q, const std::optional<int>& answer)
{
    using Kind = EquationToken::Kind;
    QList<EquationToken> out;
    const std::optional<MarkedEntry> marked = numbersMarkedEntry(q);
    const auto side = [&](const QStringList& list, char name) {
        for (int i = 0; i < list.size(); ++i) {
            if (i > 0)
                out.append({Kind::joiner, QStringLiteral(" + ")});
            const bool asked = marked && marked->side == name && marked->index == i;
            if (asked)
                out.append({Kind::box, answer ? QString::number(*answer) : QStringLiteral("?"), answer.has_value()});
            out.append({Kind::formula, formulaSub(list[i]), asked});
        }
    };
    side(q.reactants, 'r');
    out.append({Kind::joiner, QStringLiteral(" → ")});
    side(q.products, 'p');
    return out;
}

QList<StatusSegment> numbersStatus(const NumbersExt& n, bool locked)
{
    constexpr quint32 green = 0xFF1A936F, red = 0xFFD94B3D, blue = 0xFF3D84C6, grey = 0xFF7A6B63,
                      brown = 0xFF4F3E38, ink = 0xFF2A1F1D;
    QList<StatusSegment> out;
    if (n.resolved()) {
        const QString& w = n.result->winner;
        if (w == u"you")
            out.append({tr(QStringLiteral("Та түрүүллээ! +1")), green});
        else if (w == u"opp")
            out.append({tr(QStringLiteral("Өрсөлдөгч түрүүллээ")), red});
        else if (w == u"both")
            out.append({tr(QStringLiteral("Хоёулаа зөв!")), blue});
        else
            out.append({tr(QStringLiteral("Хэн ч зөв бичсэнгүй")), grey});
        out.append({trArgs(QStringLiteral("Зөв хариулт: {0}"), {QString::number(n.result->answer)}), ink});
        return out;
    }
    if (n.correct) {
        out.append({tr(QStringLiteral("Зөв! Өрсөлдөгчийг хүлээж байна…")), green});
    } else if (n.triesLeft() > 0) {
        if (n.lastWrong)
            out.append({tr(QStringLiteral("Буруу! Дахин оролдоорой")), red});
        if (locked)
            out.append({tr(QStringLiteral("Түр хүлээ…")), grey});
        else
            out.append({trArgs(QStringLiteral("Оролдлого: {0}"), {QString::number(n.triesLeft())}), brown});
    } else {
        out.append({tr(QStringLiteral("Оролдлого дууслаа")), red});
    }
    if (n.oppWrong)
        out.append({tr(QStringLiteral("Өрсөлдөгч буруу бичлээ")), blue});
    return out;
}

}  // namespace zirvel
