#include "app/features/simulators/sims/dna_protein/model/dp_mutation.h"

#include "app/features/simulators/sims/dna_protein/model/dp_text.h"

#include <stdexcept>

namespace zirvel {

QString dpMutTypeKey(DpMutType type)
{
    switch (type) {
    case DpMutType::sub:
        return QStringLiteral("sub");
    case DpMutType::del:
        return QStringLiteral("del");
    case DpMutType::ins:
        return QStringLiteral("ins");
    }
    return {};
}

QString dpMutTypeLabel(DpMutType type)
{
    switch (type) {
    case DpMutType::sub:
        return QStringLiteral("Орлох");
    case DpMutType::del:
        return QStringLiteral("Устах");
    case DpMutType::ins:
        return QStringLiteral("Нэмэгдэх");
    }
    return {};
}

QString dpEffectKey(DpEffect effect)
{
    switch (effect) {
    case DpEffect::same:
        return QStringLiteral("same");
    case DpEffect::missense:
        return QStringLiteral("missense");
    case DpEffect::nonsense:
        return QStringLiteral("nonsense");
    case DpEffect::frameshift:
        return QStringLiteral("frameshift");
    }
    return {};
}

QString dpEffectName(DpEffect effect)
{
    switch (effect) {
    case DpEffect::same:
        return dpText(QStringLiteral("Хэвээр"));
    case DpEffect::missense:
        return dpText(QStringLiteral("Нэг амин хүчил солигдоно"));
    case DpEffect::nonsense:
        return dpText(QStringLiteral("Дутуу тасарна"));
    case DpEffect::frameshift:
        return dpText(QStringLiteral("Уншилтын хүрээ шилжинэ"));
    }
    return {};
}

QString DpMutation::apply(const QString& coding) const
{
    QString out = coding;
    switch (type) {
    case DpMutType::sub:
        out.replace(pos, 1, base);
        break;
    case DpMutType::del:
        out.remove(pos, 1);
        break;
    case DpMutType::ins:
        out.insert(pos + 1, base);
        break;
    }
    return out;
}

QString DpMutation::debugText() const
{
    return dpMutTypeKey(type) + QLatin1Char('@') + QString::number(pos) + base;
}

bool dpEditable(const DpGene& gene, int pos)
{
    return pos >= 3 && pos < 3 * (gene.protein().codonsRead - 1);
}

DpMutationResult::DpMutationResult(DpGene gene, DpMutation mutation)
    : m_gene(std::move(gene))
    , m_mutation(std::move(mutation))
{
    if (!dpEditable(m_gene, m_mutation.pos))
        throw std::logic_error("locked position " + std::to_string(m_mutation.pos));
    if (m_mutation.type == DpMutType::sub && m_mutation.base == m_gene.coding.mid(m_mutation.pos, 1))
        throw std::logic_error("same base");
    m_mutated = m_mutation.apply(m_gene.coding);
    m_before = dpTranslate(m_gene.mrna());
    m_after = dpTranslate(dpMrnaFromCoding(m_mutated));
    if (m_mutation.type != DpMutType::sub) {
        m_effect = DpEffect::frameshift;
    } else {
        const auto oldAmino = dpAminoOf(oldCodon());
        const auto newAmino = dpAminoOf(newCodon());
        if (!newAmino)
            m_effect = DpEffect::nonsense;
        else if (oldAmino == newAmino)
            m_effect = DpEffect::same;
        else
            m_effect = DpEffect::missense;
    }
}

QString DpMutationResult::oldCodon() const
{
    return m_gene.mrna().mid(3 * codonIndex(), 3);
}

QString DpMutationResult::newCodon() const
{
    return dpMrnaFromCoding(m_mutated).mid(3 * codonIndex(), 3);
}

bool DpMutationResult::isSickle() const
{
    return m_gene.id == QStringLiteral("hemoglobin") && m_effect == DpEffect::missense
           && codonIndex() == 3 && m_after.aminos.size() > 3 && m_after.aminos[3] == DpAmino::val;
}

bool DpMutationResult::changedAt(int i) const
{
    if (m_effect == DpEffect::frameshift)
        return i >= codonIndex();
    if (i < 0 || i >= int(m_after.aminos.size()))
        return false;
    if (i >= int(m_before.aminos.size()))
        return true;
    return m_before.aminos[size_t(i)] != m_after.aminos[size_t(i)];
}

QString DpMutationResult::explanation() const
{
    const QString from = dpLetters(oldCodon());
    const QString to = dpLetters(newCodon());
    const auto abbr = [](const std::optional<DpAmino>& a) {
        return a ? dpText(dpAminoAbbr(*a)) : QString();
    };
    switch (m_effect) {
    case DpEffect::same:
        return dpTextArgs(
            QStringLiteral("{0} → {1}: хоёулаа {2} кодлоно — уураг хэвээр (кодын илүүдэл)."),
            {from, to, abbr(dpAminoOf(oldCodon()))});
    case DpEffect::missense: {
        const QString line =
            dpTextArgs(QStringLiteral("{0} → {1}: {2} → {3}. Нэг амин хүчил солигдлоо."),
                       {from, to, abbr(dpAminoOf(oldCodon())), abbr(dpAminoOf(newCodon()))});
        if (!isSickle())
            return line;
        return dpTextArgs(QStringLiteral("{0} Ийм гемоглобин хадуур эст цус багадалт үүсгэнэ."),
                          {line});
    }
    case DpEffect::nonsense:
        return dpTextArgs(
            QStringLiteral("{0} → {1}: {2} → зогсох кодон. Уураг дутуу тасарлаа."),
            {from, to, abbr(dpAminoOf(oldCodon()))});
    case DpEffect::frameshift:
        return dpTextArgs(
            QStringLiteral("Нэг суурь {0}: түүнээс хойших бүх кодоны хуваалт шилжиж, амин хүчлүүд "
                           "өөрчлөгдлөө.{1}"),
            {m_mutation.type == DpMutType::del ? dpText(QStringLiteral("устлаа"))
                                               : dpText(QStringLiteral("нэмэгдлээ")),
             m_after.stopped
                 ? QString()
                 : dpText(QStringLiteral(" Шинэ хүрээнд энэ хэсэгт зогсох кодон алга."))});
    }
    return {};
}

QString DpMutationResult::verdict(DpEffect predicted) const
{
    if (predicted == m_effect)
        return dpTextArgs(QStringLiteral("{0} — таамаг зөв!"), {dpEffectName(m_effect)});
    return dpTextArgs(QStringLiteral("Таамаг зөрлөө: {0}."), {dpEffectName(m_effect).toLower()});
}

QString dpMutationText(const DpGene& gene, const DpMutation& m)
{
    const int k = m.pos % 3 + 1;
    const QString codon = dpCodonName(gene, m.pos / 3);
    const QString old = dpText(gene.coding.mid(m.pos, 1));
    switch (m.type) {
    case DpMutType::sub:
        return dpTextArgs(QStringLiteral("Орлох: {0}, {1}-р суурь {2} → {3}"),
                          {codon, QString::number(k), old, dpText(m.base)});
    case DpMutType::del:
        return dpTextArgs(QStringLiteral("Устах: {0}, {1}-р суурь {2}"),
                          {codon, QString::number(k), old});
    case DpMutType::ins:
        return dpTextArgs(QStringLiteral("Нэмэгдэх: {0}, {1}-р суурийн ард {2}"),
                          {codon, QString::number(k), dpText(m.base)});
    }
    return {};
}

}  // namespace zirvel
