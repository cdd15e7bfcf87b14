#include "app/features/simulators/sims/dna_protein/model/dp_ribosome.h"

#include "app/features/simulators/sims/dna_protein/model/dp_text.h"

#include <algorithm>

namespace zirvel {

namespace {

QString finished()
{
    return dpText(QStringLiteral("Трансляц дууссан."));
}

// The codon a tRNA with this anticodon pairs with.
QString pairedCodon(const QString& anticodon)
{
    QString out;
    for (const QChar c : anticodon)
        out += dpRnaPartner(QString(c));
    return out;
}

const std::array<QString, 4>& rnaLetters()
{
    // l10n: source only
    static const std::array<QString, 4> letters = {QStringLiteral("А"), QStringLiteral("У"),
                                                   QStringLiteral("Г"), QStringLiteral("Ц")};
    return letters;
}

}  // namespace

DpRibosomeRun::DpRibosomeRun(QString mrna)
    : m_mrna(std::move(mrna))
    // l10n: source only
    , m_start(int(m_mrna.indexOf(QStringLiteral("АУГ"))))
{
    if (m_start < 0)
        return;
    for (qsizetype i = m_start; i + 3 <= m_mrna.size(); i += 3) {
        const QString c = m_mrna.mid(i, 3);
        m_codons.push_back(c);
        if (dpIsStop(c))
            break;
    }
}

QString DpRibosomeRun::codon() const
{
    if (m_done || m_step >= m_codons.size())
        return {};
    return m_codons[m_step];
}

void DpRibosomeRun::accept(const QString& codon)
{
    m_aminos.push_back(*dpAminoOf(codon));
    m_anticodons.push_back(dpAnticodon(codon));
    ++m_step;
}

DpPlace DpRibosomeRun::pickAnticodon(const QString& anticodon)
{
    const QString c = codon();
    if (c.isEmpty())
        return DpPlace::refused(finished());
    if (dpIsStop(c))
        return DpPlace::refused(dpTextArgs(
            QStringLiteral("{0} — зогсох кодон: антикодон нь таарах зРНХ байхгүй. «Зогсох» дар."),
            {dpLetters(c)}));
    const QString right = dpAnticodon(c);
    if (anticodon == right) {
        accept(c);
        return DpPlace::accepted();
    }
    int p = 0;
    while (p < 2 && p < anticodon.size() && anticodon[p] == right[p])
        ++p;
    return DpPlace::refused(
        dpTextArgs(QStringLiteral("Антикодон {0} — кодон {1}: {2}-гийн эсрэг {3} байх ёстой."),
                   {dpLetters(anticodon), dpLetters(c), dpText(c.mid(p, 1)), dpText(right.mid(p, 1))}));
}

DpPlace DpRibosomeRun::pickAmino(DpAmino amino)
{
    const QString c = codon();
    if (c.isEmpty())
        return DpPlace::refused(finished());
    const std::optional<DpAmino> right = dpAminoOf(c);
    if (!right)
        return DpPlace::refused(dpTextArgs(
            QStringLiteral("{0} — зогсох кодон: амин хүчил кодлохгүй. «Зогсох» дар."), {dpLetters(c)}));
    if (amino == *right) {
        accept(c);
        return DpPlace::accepted();
    }
    return DpPlace::refused(dpTextArgs(
        QStringLiteral("{0} нь {1} биш. Кодын хүснэгтэд мөр {2}, багана {3}, 3-р суурь {4}."),
        {dpLetters(c), dpText(dpAminoAbbr(amino)), dpText(c.mid(0, 1)), dpText(c.mid(1, 1)),
         dpText(c.mid(2, 1))}));
}

DpPlace DpRibosomeRun::pickStop()
{
    const QString c = codon();
    if (c.isEmpty())
        return DpPlace::refused(finished());
    if (dpIsStop(c)) {
        m_done = true;
        return DpPlace::accepted();
    }
    return DpPlace::refused(dpTextArgs(
        QStringLiteral("{0} зогсох кодон биш — амин хүчил кодлоно. Зогсох кодон: УАА, УАГ, УГА."),
        {dpLetters(c)}));
}

QStringList dpAnticodonOptions(const QString& codon, int seed)
{
    if (codon.size() != 3)
        return {};
    const QString right = dpAnticodon(codon);
    std::vector<QString> list;
    if (!dpIsStop(codon))
        list.push_back(right);
    constexpr int kPlaces[3] = {2, 0, 1};
    for (int i = 0; i < 24 && list.size() < 4; ++i) {
        const int p = kPlaces[i % 3];
        const QString& letter = rnaLetters()[size_t(((seed + i) % 4 + 4) % 4)];
        if (right.mid(p, 1) == letter)
            continue;
        QString candidate = right;
        candidate.replace(p, 1, letter);
        if (std::find(list.begin(), list.end(), candidate) != list.end()
            || dpIsStop(pairedCodon(candidate)))
            continue;
        list.push_back(candidate);
    }
    const std::vector<QString> turned = dpRotate(list, seed);
    return QStringList(turned.begin(), turned.end());
}

std::vector<DpAmino> dpAminoOptions(const QString& codon, int seed)
{
    if (codon.size() != 3)
        return {};
    std::vector<DpAmino> list;
    if (const auto right = dpAminoOf(codon))
        list.push_back(*right);
    // l10n: source only
    static const std::array<QString, 4> order = {QStringLiteral("У"), QStringLiteral("Ц"),
                                                 QStringLiteral("А"), QStringLiteral("Г")};
    for (int p = 2; p >= 0 && list.size() < 4; --p) {
        for (const QString& letter : order) {
            if (list.size() >= 4)
                break;
            QString candidate = codon;
            candidate.replace(p, 1, letter);
            const auto amino = dpAminoOf(candidate);
            if (amino && std::find(list.begin(), list.end(), *amino) == list.end())
                list.push_back(*amino);
        }
    }
    return dpRotate(list, seed);
}

DpTranslationGeom::DpTranslationGeom(QSizeF s, int pieces)
    : size(s)
    , cols(std::max(1, pieces))
{
}

DpTranscriptionGeom::DpTranscriptionGeom(QSizeF size, int letters)
    : w(size.width())
    , h(size.height())
    , n(std::max(1, letters))
{
}

}  // namespace zirvel
