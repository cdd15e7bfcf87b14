#include "app/features/simulators/sims/dna_protein/model/dp_code.h"

#include "app/features/simulators/sims/dna_protein/model/dp_text.h"

#include <QHash>
#include <stdexcept>

namespace zirvel {

namespace {

// The five letters; each reaches the screen through the translation table.
const QString& letterA()
{
    static const QString s = QStringLiteral("А");
    return s;
}
const QString& letterT()
{
    static const QString s = QStringLiteral("Т");
    return s;
}
const QString& letterG()
{
    static const QString s = QStringLiteral("Г");
    return s;
}
const QString& letterC()
{
    static const QString s = QStringLiteral("Ц");
    return s;
}
const QString& letterU()
{
    static const QString s = QStringLiteral("У");
    return s;
}

[[noreturn]] void fail(const char* what, const QString& text)
{
    throw std::invalid_argument(std::string(what) + text.toStdString());
}

struct AminoInfo {
    const char* key;
    QString abbr;
    QString fullName;
};

const std::array<AminoInfo, kDpAminoCount>& aminoInfo()
{
    static const std::array<AminoInfo, kDpAminoCount> info = {{
        {"ala", QStringLiteral("Ала"), QStringLiteral("аланин")},
        {"arg", QStringLiteral("Арг"), QStringLiteral("аргинин")},
        {"asn", QStringLiteral("Асн"), QStringLiteral("аспарагин")},
        {"asp", QStringLiteral("Асп"), QStringLiteral("аспарагины хүчил")},
        {"val", QStringLiteral("Вал"), QStringLiteral("валин")},
        {"his", QStringLiteral("Гис"), QStringLiteral("гистидин")},
        {"gly", QStringLiteral("Гли"), QStringLiteral("глицин")},
        {"gln", QStringLiteral("Глн"), QStringLiteral("глутамин")},
        {"glu", QStringLiteral("Глу"), QStringLiteral("глутамины хүчил")},
        {"ile", QStringLiteral("Иле"), QStringLiteral("изолейцин")},
        {"leu", QStringLiteral("Лей"), QStringLiteral("лейцин")},
        {"lys", QStringLiteral("Лиз"), QStringLiteral("лизин")},
        {"met", QStringLiteral("Мет"), QStringLiteral("метионин")},
        {"pro", QStringLiteral("Про"), QStringLiteral("пролин")},
        {"ser", QStringLiteral("Сер"), QStringLiteral("серин")},
        {"tyr", QStringLiteral("Тир"), QStringLiteral("тирозин")},
        {"thr", QStringLiteral("Тре"), QStringLiteral("треонин")},
        {"trp", QStringLiteral("Трп"), QStringLiteral("триптофан")},
        {"phe", QStringLiteral("Фен"), QStringLiteral("фенилаланин")},
        {"cys", QStringLiteral("Цис"), QStringLiteral("цистеин")},
    }};
    return info;
}

constexpr std::array<QRgb, 10> kBeadColours = {0xFFF6B9A6, 0xFFCDE7C1, 0xFFF8DFA0, 0xFFB9D7F0,
                                               0xFFE2C9F0, 0xFFF5C6D6, 0xFFC8E6E0, 0xFFF3D2B3,
                                               0xFFD9D2F3, 0xFFE6E2B8};

struct CodeTable {
    std::vector<DpCodonEntry> entries;
    QHash<QString, std::optional<DpAmino>> byCodon;
};

const CodeTable& codeTable()
{
    static const CodeTable table = [] {
        using A = DpAmino;
        const std::optional<A> stop;
        // For each first base У, Ц, А, Г: the sixteen codons second base × third base, both in
        // the order У, Ц, А, Г.
        const std::array<std::array<std::optional<A>, 16>, 4> rows = {{
            {A::phe, A::phe, A::leu, A::leu, A::ser, A::ser, A::ser, A::ser,  //
             A::tyr, A::tyr, stop, stop, A::cys, A::cys, stop, A::trp},
            {A::leu, A::leu, A::leu, A::leu, A::pro, A::pro, A::pro, A::pro,  //
             A::his, A::his, A::gln, A::gln, A::arg, A::arg, A::arg, A::arg},
            {A::ile, A::ile, A::ile, A::met, A::thr, A::thr, A::thr, A::thr,  //
             A::asn, A::asn, A::lys, A::lys, A::ser, A::ser, A::arg, A::arg},
            {A::val, A::val, A::val, A::val, A::ala, A::ala, A::ala, A::ala,  //
             A::asp, A::asp, A::glu, A::glu, A::gly, A::gly, A::gly, A::gly},
        }};
        const std::array<QString, 4> order = {letterU(), letterC(), letterA(), letterG()};
        CodeTable t;
        t.entries.reserve(64);
        for (int first = 0; first < 4; ++first)
            for (int k = 0; k < 16; ++k) {
                const QString codon = order[first] + order[k / 4] + order[k % 4];
                t.entries.push_back({codon, rows[first][k]});
                t.byCodon.insert(codon, rows[first][k]);
            }
        return t;
    }();
    return table;
}

}  // namespace

const std::array<QString, 4>& dpDnaBases()
{
    static const std::array<QString, 4> bases = {letterA(), letterT(), letterG(), letterC()};
    return bases;
}

const std::array<QString, 5>& dpPaletteBases()
{
    static const std::array<QString, 5> bases = {letterA(), letterT(), letterG(), letterC(),
                                                 letterU()};
    return bases;
}

namespace {

using BaseMap = std::vector<std::pair<QString, QString>>;

QString mapped(const BaseMap& map, const QString& base, const char* what)
{
    for (const auto& [from, to] : map)
        if (base == from)
            return to;
    fail(what, base);
}

// Each letter by its partner under `map`, same order.
QString mappedEach(const BaseMap& map, const QString& text, const char* what)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i)
        out += mapped(map, text.mid(i, 1), what);
    return out;
}

const BaseMap& dnaPairs()
{
    static const BaseMap map = {{letterA(), letterT()},
                                {letterT(), letterA()},
                                {letterG(), letterC()},
                                {letterC(), letterG()}};
    return map;
}

const BaseMap& rnaOfDnaPairs()
{
    static const BaseMap map = {{letterA(), letterU()},
                                {letterT(), letterA()},
                                {letterG(), letterC()},
                                {letterC(), letterG()}};
    return map;
}

const BaseMap& rnaPairs()
{
    static const BaseMap map = {{letterA(), letterU()},
                                {letterU(), letterA()},
                                {letterG(), letterC()},
                                {letterC(), letterG()}};
    return map;
}

const BaseMap& baseKeys()
{
    static const BaseMap map = {{letterA(), QStringLiteral("a")},
                                {letterT(), QStringLiteral("t")},
                                {letterG(), QStringLiteral("g")},
                                {letterC(), QStringLiteral("c")},
                                {letterU(), QStringLiteral("u")}};
    return map;
}

constexpr const char* kNotDna = "not a DNA base: ";
constexpr const char* kNotRna = "not an RNA base: ";

}  // namespace

QString dpDnaPartner(const QString& base)
{
    return mapped(dnaPairs(), base, kNotDna);
}

QString dpRnaPartnerOfDna(const QString& base)
{
    return mapped(rnaOfDnaPairs(), base, kNotDna);
}

QString dpComplement(const QString& strand)
{
    return mappedEach(dnaPairs(), strand, kNotDna);
}

QString dpRnaPartner(const QString& base)
{
    return mapped(rnaPairs(), base, kNotRna);
}

QString dpAnticodon(const QString& codon)
{
    return mappedEach(rnaPairs(), codon, kNotRna);
}

QString dpBaseKey(const QString& base)
{
    return mapped(baseKeys(), base, "not a base: ");
}

QString dpMrnaFromCoding(const QString& coding)
{
    QString out = coding;
    out.replace(letterT(), letterU());
    return out;
}

bool dpIsPurine(const QString& base)
{
    return base == letterA() || base == letterG();
}

QRgb dpBaseColor(const QString& base)
{
    if (base == letterA())
        return 0xFF4CAF6A;
    if (base == letterT())
        return 0xFFE9623B;
    if (base == letterG())
        return 0xFFF4C430;
    if (base == letterC())
        return 0xFF3D84C6;
    if (base == letterU())
        return 0xFF8E5CD4;
    return kDpGrey;
}

QRgb dpBaseInk(const QString& base)
{
    return base == letterC() || base == letterU() ? 0xFFFFFFFF : kDpInk;
}

int dpBaseLen(const QString& base)
{
    return dpIsPurine(base) ? 36 : 24;
}

int dpBondsOf(const QString& base)
{
    return base == letterG() || base == letterC() ? 3 : 2;
}

const std::array<DpAmino, kDpAminoCount>& dpAminos()
{
    static const std::array<DpAmino, kDpAminoCount> all = [] {
        std::array<DpAmino, kDpAminoCount> a{};
        for (int i = 0; i < kDpAminoCount; ++i)
            a[size_t(i)] = DpAmino(i);
        return a;
    }();
    return all;
}

int dpAminoIndex(DpAmino amino)
{
    return int(amino);
}

QString dpAminoAbbr(DpAmino amino)
{
    return aminoInfo()[size_t(amino)].abbr;
}

QString dpAminoFullName(DpAmino amino)
{
    return aminoInfo()[size_t(amino)].fullName;
}

QRgb dpAminoColor(DpAmino amino)
{
    return kBeadColours[size_t(dpAminoIndex(amino) % 10)];
}

QString dpAminoKey(DpAmino amino)
{
    return QString::fromLatin1(aminoInfo()[size_t(amino)].key);
}

const std::vector<DpCodonEntry>& dpCodonTable()
{
    return codeTable().entries;
}

std::optional<DpAmino> dpAminoOf(const QString& codon)
{
    const auto& map = codeTable().byCodon;
    const auto it = map.constFind(codon);
    return it == map.constEnd() ? std::nullopt : *it;
}

bool dpIsStop(const QString& codon)
{
    const auto& map = codeTable().byCodon;
    const auto it = map.constFind(codon);
    return it != map.constEnd() && !it->has_value();
}

QStringList dpCodons(const QString& sequence, int start)
{
    QStringList out;
    for (qsizetype i = std::max(start, 0); i < sequence.size(); i += 3)
        out.push_back(sequence.mid(i, 3));
    return out;
}

DpTranslation dpTranslate(const QString& mrna)
{
    DpTranslation t;
    const qsizetype start = mrna.indexOf(letterA() + letterU() + letterG());
    if (start < 0)
        return t;
    for (qsizetype i = start; i + 3 <= mrna.size(); i += 3) {
        ++t.codonsRead;
        const std::optional<DpAmino> amino = dpAminoOf(mrna.mid(i, 3));
        if (!amino) {
            t.stopped = true;
            break;
        }
        t.aminos.push_back(*amino);
    }
    return t;
}

QString dpChainText(const std::vector<DpAmino>& aminos)
{
    QStringList parts;
    for (const DpAmino a : aminos)
        parts.push_back(dpText(dpAminoAbbr(a)));
    return parts.join(QChar(0x2013));
}

DpTranslation DpGene::protein() const
{
    return dpTranslate(mrna());
}

QString DpGene::templateStrand() const
{
    return dpComplement(coding);
}

const std::array<DpGene, 3>& dpGenes()
{
    // The coding strands and the lesson references are data, never shown through the table.
    static const std::array<DpGene, 3> genes = [] {
        std::array<DpGene, 3> g;
        g[0].id = QStringLiteral("example");
        g[0].name = QStringLiteral("Жишээ");
        // l10n: source only
        g[0].coding = QStringLiteral("АТГГЦТГАААЦГТАА");
        // l10n: source only
        g[0].refs = QStringLiteral("17-7-04 «Жишээ», 17-7-05, 17-7-06");

        g[1].id = QStringLiteral("hemoglobin");
        g[1].name = QStringLiteral("Гемоглобин");
        // l10n: source only
        g[1].coding = QStringLiteral("АТГАЦТЦЦТГАГГАГААГТАА");
        g[1].labels = {QStringLiteral("эхлэх"), QStringLiteral("4"), QStringLiteral("5"),
                       QStringLiteral("6"),     QStringLiteral("7"), QStringLiteral("8"),
                       QStringLiteral("зогсох")};
        // l10n: source only
        g[1].refs = QStringLiteral("17-7-08 «Хадуур эст цус багадалт», 18-6-10");

        g[2].id = QStringLiteral("three");
        g[2].name = QStringLiteral("Ген 3");
        // l10n: source only
        g[2].coding = QStringLiteral("АТГТТТГГЦАААТАГЦЦ");
        // l10n: source only
        g[2].refs = QStringLiteral("17-7-07 «Эхлэх кодоныг ол»");
        return g;
    }();
    return genes;
}

QString dpCodonName(const DpGene& gene, int codonIndex)
{
    if (codonIndex >= 0 && codonIndex < gene.labels.size()) {
        bool whole = false;
        gene.labels[codonIndex].toInt(&whole);
        if (whole)
            return dpTextArgs(QStringLiteral("{0} дахь кодон"), {gene.labels[codonIndex]});
    }
    if (codonIndex == 0)
        return dpText(QStringLiteral("эхлэх кодон"));
    return dpTextArgs(QStringLiteral("{0}-р кодон"), {QString::number(codonIndex + 1)});
}

const DpPlace& DpPlace::accepted()
{
    static const DpPlace ok;
    return ok;
}

}  // namespace zirvel
