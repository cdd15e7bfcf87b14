#include "app/features/simulators/sims/genetic_cross/model/gc_engine.h"

#include "app/core/json/json_text.h"
#include "app/features/simulators/sims/genetic_cross/model/gc_text.h"

#include <algorithm>
#include <boost/json.hpp>
#include <numeric>

namespace zirvel {

namespace json = boost::json;

GcArgumentError::GcArgumentError(const QString& message)
    : std::invalid_argument(message.toStdString())
    , m_message(message)
{
}

namespace {

GcGene gene(const char* id, const char* trait, std::vector<std::pair<QString, QString>> alleles,
            std::vector<std::pair<QString, QString>> hets, GcLinkage linkage, GcDominance dominance,
            QStringList phenotypes, std::optional<QString> carrier, const char* note)
{
    GcGene g;
    g.id = QString::fromUtf8(id);
    g.trait = QString::fromUtf8(trait);
    for (const auto& [symbol, phenotype] : alleles)
        g.alleles << symbol;
    g.alleleTraits = std::move(alleles);
    g.heterozygotes = std::move(hets);
    g.linkage = linkage;
    g.dominance = dominance;
    g.phenotypes = std::move(phenotypes);
    g.carrier = std::move(carrier);
    g.note = QString::fromUtf8(note);
    return g;
}

QString notAnAllele(const GcGene& gene, const QString& symbol)
{
    // l10n: source only
    return QStringLiteral("«%1» аллель «%2» генд байхгүй").arg(symbol, gene.id);
}

int genotypeKey(const GcGene& gene, const GcGenotype& g)
{
    return (g.sex == GcSex::male ? 1000 : 0) + 10 * int(gene.alleles.indexOf(g.first)) +
           (g.second ? int(gene.alleles.indexOf(*g.second)) : 9);
}

}  // namespace

const std::vector<GcGene>& gcGenes()
{
    using L = GcLinkage;
    using D = GcDominance;
    static const std::vector<GcGene> genes = [] {
        std::vector<GcGene> g = {
            gene("pea-color", "Үрийн өнгө", {{"Y", "шар"}, {"y", "ногоон"}}, {}, L::autosomal,
                 D::complete, {"шар", "ногоон"}, std::nullopt,
                 "Y — шар (давамгай), y — ногоон (нуугдмал)"),
            gene("pea-shape", "Үрийн хэлбэр", {{"R", "гөлгөр"}, {"r", "үрчгэр"}}, {}, L::autosomal,
                 D::complete, {"гөлгөр", "үрчгэр"}, std::nullopt,
                 "R — гөлгөр (давамгай), r — үрчгэр (нуугдмал)"),
            gene("cattle-polled", "Эвэр", {{"M", "мухар"}, {"m", "эвэртэй"}}, {}, L::autosomal,
                 D::complete, {"мухар", "эвэртэй"}, std::nullopt,
                 "M — мухар (давамгай), m — эвэртэй (нуугдмал)"),
            gene("horse-chestnut", "Зүс", {{"E", "зээрд биш"}, {"e", "зээрд"}}, {}, L::autosomal,
                 D::complete, {"зээрд биш", "зээрд"}, std::nullopt,
                 "E — зээрд биш (давамгай), e — зээрд (нуугдмал)"),
            gene("mirabilis", "Цэцгийн өнгө", {{"CR", "улаан"}, {"CW", "цагаан"}},
                 {{"CRCW", "ягаан"}}, L::autosomal, D::incomplete, {"улаан", "ягаан", "цагаан"},
                 std::nullopt, "CR — улаан, CW — цагаан; CRCW — ягаан (бүрэн бус давамгайлал)"),
            gene("rabbit", "Зүс", {{"C", "хар саарал"}, {"ch", "гималайн"}, {"c", "цагаан"}}, {},
                 L::autosomal, D::series, {"хар саарал", "гималайн", "цагаан"}, std::nullopt,
                 "C — хар саарал > ch — гималайн > c — цагаан"),
            gene("fly-eye", "Нүдний өнгө", {{"R", "улаан"}, {"r", "цагаан"}}, {}, L::xLinked,
                 D::complete, {"улаан", "цагаан"}, std::nullopt,
                 "X дээрх ген: XR — улаан нүд (давамгай), Xr — цагаан нүд (нуугдмал). Y дээр "
                 "байхгүй."),
            gene("human-abo", "Цусны бүлэг", {{"IA", "A бүлэг"}, {"IB", "B бүлэг"}, {"i", "O бүлэг"}},
                 {{"IAIB", "AB бүлэг"}}, L::autosomal, D::codominant,
                 {"A бүлэг", "B бүлэг", "AB бүлэг", "O бүлэг"}, std::nullopt,
                 "IA ба IB нь i-г давамгайлна; IA ба IB кодоминант"),
            gene("human-colour-vision", "Өнгө ялгах", {{"B", "хэвийн"}, {"b", "гажигтай"}}, {},
                 L::xLinked, D::complete, {"хэвийн", "гажигтай"}, QStringLiteral("тээгч"),
                 "X дээрх ген: XB — хэвийн (давамгай), Xb — өнгө ялгах гажиг (нуугдмал). Y дээр "
                 "байхгүй."),
            gene("human-albinism", "Альбинизм", {{"A", "хэвийн"}, {"a", "альбинизм"}}, {},
                 L::autosomal, D::complete, {"хэвийн", "альбинизм"}, QStringLiteral("тээгч"),
                 "A — хэвийн пигмент (давамгай), a — альбинизм (нуугдмал)"),
        };
        for (size_t i = 0; i < g.size(); ++i)
            g[i].m_builtIn = int(i);
        return g;
    }();
    return genes;
}

const GcGene* gcGeneById(const QString& id)
{
    for (const GcGene& g : gcGenes()) {
        if (g.id == id)
            return &g;
    }
    return nullptr;
}

const std::vector<GcOrganism>& gcOrganisms()
{
    static const std::vector<GcOrganism> organisms = [] {
        const auto byId = [](const char* id) { return *gcGeneById(QString::fromLatin1(id)); };
        const auto o = [](const char* id, const char* name, std::vector<GcGene> genes,
                          const char* young, const char* female, const char* male) {
            return GcOrganism{QString::fromLatin1(id), QString::fromUtf8(name), std::move(genes),
                              QString::fromUtf8(young), QString::fromUtf8(female),
                              QString::fromUtf8(male)};
        };
        return std::vector<GcOrganism>{
            o("pea", "Вандуй", {byId("pea-color"), byId("pea-shape")}, "үр", "эм", "эр"),
            o("cattle", "Үхэр", {byId("cattle-polled")}, "тугал", "эм", "эр"),
            o("mirabilis", "Мирабилис", {byId("mirabilis")}, "ургамал", "эм", "эр"),
            o("rabbit", "Туулай", {byId("rabbit")}, "туулай", "эм", "эр"),
            o("fly", "Ялаа", {byId("fly-eye")}, "ялаа", "эм", "эр"),
            o("human", "Хүн",
              {byId("human-abo"), byId("human-colour-vision"), byId("human-albinism")}, "хүүхэд",
              "охин", "хүү"),
        };
    }();
    return organisms;
}

GcOrganism gcOrganismOf(const GcGene& gene)
{
    if (gene.builtInIndex() >= 0) {
        for (const GcOrganism& o : gcOrganisms()) {
            for (const GcGene& g : o.genes) {
                if (g.builtInIndex() == gene.builtInIndex())
                    return o;
            }
        }
    }
    return GcOrganism{QStringLiteral("horse"),
                      gcText(QStringLiteral("Адуу")),
                      {*gcGeneById(QStringLiteral("horse-chestnut"))},
                      gcText(QStringLiteral("унага")),
                      QStringLiteral("эм"),
                      QStringLiteral("эр")};
}

std::optional<GcGene> GcGene::fromJson(const json::value& value)
{
    const json::object* o = value.if_object();
    if (!o)
        return std::nullopt;
    const json::value* allelesValue = o->if_contains("alleles");
    const json::object* alleles = allelesValue ? allelesValue->if_object() : nullptr;
    if (!alleles || alleles->empty())
        return std::nullopt;
    GcGene g;
    for (const auto& entry : *alleles) {
        if (!entry.value().is_string())
            return std::nullopt;
        const QString symbol = jsonf::text(entry.key());
        g.alleles << symbol;
        g.alleleTraits.emplace_back(symbol, jsonf::text(entry.value().get_string()));
    }
    const auto textAt = [o](const char* key) -> std::optional<QString> {
        const json::value* v = o->if_contains(key);
        if (v && v->is_string())
            return jsonf::text(v->get_string());
        return std::nullopt;
    };
    const QString dominance = textAt("dominance").value_or(QString());
    g.dominance = dominance == u"incomplete"   ? GcDominance::incomplete
                  : dominance == u"codominant" ? GcDominance::codominant
                  : dominance == u"series" || dominance == u"multiple" ? GcDominance::series
                                                                       : GcDominance::complete;
    if (const auto het = textAt("heterozygote"); het && g.alleles.size() >= 2)
        g.heterozygotes.emplace_back(g.alleles[0] + g.alleles[1], *het);
    for (int i = 0; i < g.alleles.size(); ++i) {
        const QString& p = g.alleleTraits[size_t(i)].second;
        if (!g.phenotypes.contains(p))
            g.phenotypes << p;
        if (i == 0) {
            for (const auto& [pair, phenotype] : g.heterozygotes)
                g.phenotypes << phenotype;
        }
    }
    if (const auto id = textAt("id"))
        g.id = *id;
    else if (const auto symbol = textAt("symbol"))
        g.id = *symbol;
    else
        g.id = g.alleles.front();
    g.trait = textAt("trait").value_or(QString());
    const QString linkage = textAt("linkage").value_or(QString());
    g.linkage = linkage == u"x" || linkage == u"xLinked" || linkage == u"X" ? GcLinkage::xLinked
                                                                             : GcLinkage::autosomal;
    g.carrier = textAt("carrier");
    return g;
}

int GcGene::rankOf(const QString& symbol) const
{
    const auto i = alleles.indexOf(symbol);
    if (i < 0)
        throw GcArgumentError(notAnAllele(*this, symbol));
    return int(i);
}

QString GcGene::traitOf(const QString& allele) const
{
    for (const auto& [symbol, phenotype] : alleleTraits) {
        if (symbol == allele)
            return phenotype;
    }
    return {};
}

std::optional<QString> GcGene::heterozygoteOf(const QString& joined) const
{
    for (const auto& [pair, phenotype] : heterozygotes) {
        if (pair == joined)
            return phenotype;
    }
    return std::nullopt;
}

GcGenotype GcGenotype::pair(const GcGene& gene, const QString& x, const QString& y,
                            std::optional<GcSex> sex)
{
    const int rx = gene.rankOf(x);
    const int ry = gene.rankOf(y);
    GcGenotype g;
    g.first = ry >= rx ? x : y;
    g.second = ry >= rx ? y : x;
    if (gene.xLinked())
        g.sex = sex.value_or(GcSex::female);
    return g;
}

GcGenotype GcGenotype::male(const GcGene& gene, const QString& x)
{
    gene.rankOf(x);
    return GcGenotype{x, std::nullopt, GcSex::male};
}

QString GcGenotype::notation(const GcGene& gene) const
{
    if (!gene.xLinked())
        return first + second.value_or(QString());
    if (sex == GcSex::male)
        return QLatin1Char('X') + first + QLatin1Char('Y');
    return QLatin1Char('X') + first + QLatin1Char('X') + second.value_or(QString());
}

std::optional<GcGenotype> gcParseGenotype(const GcGene& gene, const QString& raw)
{
    const QString text = raw.trimmed();
    if (gene.xLinked()) {
        if (!text.startsWith(QLatin1Char('X')))
            return std::nullopt;
        if (text.endsWith(QLatin1Char('Y')) && text.size() >= 2) {
            const QString allele = text.mid(1, text.size() - 2);
            if (!gene.hasAllele(allele))
                return std::nullopt;
            return GcGenotype::male(gene, allele);
        }
        const QStringList parts = text.split(QLatin1Char('X'));
        if (parts.size() != 3 || !parts[0].isEmpty() || !gene.hasAllele(parts[1]) ||
            !gene.hasAllele(parts[2]))
            return std::nullopt;
        return GcGenotype::pair(gene, parts[1], parts[2], GcSex::female);
    }
    QStringList bySize = gene.alleles;
    std::stable_sort(bySize.begin(), bySize.end(),
                     [](const QString& a, const QString& b) { return a.size() > b.size(); });
    QStringList taken;
    QString rest = text;
    while (!rest.isEmpty() && taken.size() < 3) {
        const auto it = std::find_if(bySize.begin(), bySize.end(), [&rest](const QString& s) {
            return !s.isEmpty() && rest.startsWith(s);
        });
        if (it == bySize.end())
            break;
        taken << *it;
        rest = rest.mid(it->size());
    }
    if (taken.size() != 2 || !rest.isEmpty())
        return std::nullopt;
    return GcGenotype::pair(gene, taken[0], taken[1]);
}

std::vector<GcGamete> gcGametes(const GcGenotype& genotype)
{
    return {GcGamete{genotype.first}, GcGamete{genotype.second}};
}

GcGenotype gcFertilise(const GcGene& gene, const GcGamete& egg, const GcGamete& sperm)
{
    if (!gene.xLinked()) {
        if (!egg.allele || !sperm.allele)
            // l10n: source only
            throw GcArgumentError(QStringLiteral("аутосомын генд гамет аллельгүй байж болохгүй"));
        return GcGenotype::pair(gene, *egg.allele, *sperm.allele);
    }
    if (!egg.allele)
        // l10n: source only
        throw GcArgumentError(QStringLiteral("өндгөн эс Y-тэй байж болохгүй"));
    if (sperm.allele)
        return GcGenotype::pair(gene, *egg.allele, *sperm.allele, GcSex::female);
    return GcGenotype::male(gene, *egg.allele);
}

GcCross::GcCross(GcGene gene, GcGenotype mom, GcGenotype dad)
    : m_gene(std::move(gene))
    , m_mom(std::move(mom))
    , m_dad(std::move(dad))
{
    if (m_gene.xLinked() && (m_mom.sex != GcSex::female || m_dad.sex != GcSex::male))
        // l10n: source only
        throw GcArgumentError(QStringLiteral("X-тэй холбоотой генд эх XX, эцэг XY байна"));
}

std::vector<GcGamete> GcCross::eggs() const
{
    return gcGametes(m_mom);
}

std::vector<std::vector<GcGenotype>> GcCross::grid() const
{
    std::vector<std::vector<GcGenotype>> rows;
    for (const GcGamete& egg : eggs()) {
        std::vector<GcGenotype> row;
        for (const GcGamete& sperm : gcGametes(m_dad))
            row.push_back(gcFertilise(m_gene, egg, sperm));
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<GcGenotype> GcCross::cells() const
{
    std::vector<GcGenotype> out;
    for (const auto& row : grid())
        out.insert(out.end(), row.begin(), row.end());
    return out;
}

template <typename K>
static void countInto(GcCounts<K>& counts, const K& key)
{
    for (auto& [k, n] : counts) {
        if (k == key) {
            ++n;
            return;
        }
    }
    counts.emplace_back(key, 1);
}

bool gcClassLess(const GcGene& gene, const GcClass& a, const GcClass& b)
{
    const bool am = a.sex == GcSex::male;
    const bool bm = b.sex == GcSex::male;
    if (am != bm)
        return bm;
    return gene.phenotypes.indexOf(a.phenotype) < gene.phenotypes.indexOf(b.phenotype);
}

GcCounts<GcClass> GcCross::classCounts() const
{
    GcCounts<GcClass> counts;
    for (const GcGenotype& cell : cells())
        countInto(counts, gcClassOf(m_gene, cell));
    std::stable_sort(counts.begin(), counts.end(), [this](const auto& a, const auto& b) {
        return gcClassLess(m_gene, a.first, b.first);
    });
    return counts;
}

GcCounts<GcGenotype> GcCross::genotypeCounts() const
{
    GcCounts<GcGenotype> counts;
    for (const GcGenotype& cell : cells())
        countInto(counts, cell);
    std::stable_sort(counts.begin(), counts.end(), [this](const auto& a, const auto& b) {
        return genotypeKey(m_gene, a.first) < genotypeKey(m_gene, b.first);
    });
    return counts;
}

QString gcPhenotype(const GcGene& gene, const GcGenotype& genotype)
{
    if (genotype.second) {
        if (const auto het = gene.heterozygoteOf(genotype.first + *genotype.second))
            return *het;
    }
    return gene.traitOf(genotype.first);
}

GcClass gcClassOf(const GcGene& gene, const GcGenotype& genotype)
{
    return GcClass{genotype.sex, gcPhenotype(gene, genotype)};
}

bool gcIsCarrier(const GcGene& gene, const GcGenotype& genotype)
{
    return gene.carrier && genotype.heterozygous() &&
           gcPhenotype(gene, genotype) == gene.traitOf(genotype.first);
}

std::vector<int> gcReduce(const std::vector<int>& counts)
{
    int divisor = 0;
    for (int c : counts) {
        if (c > 0)
            divisor = std::gcd(divisor, c);
    }
    if (divisor == 0)
        return counts;
    std::vector<int> out;
    out.reserve(counts.size());
    for (int c : counts)
        out.push_back(c / divisor);
    return out;
}

std::vector<GcGenotype> gcGenotypeOptions(const GcGene& gene, GcSex sex)
{
    std::vector<GcGenotype> out;
    if (gene.xLinked() && sex == GcSex::male) {
        for (const QString& a : gene.alleles)
            out.push_back(GcGenotype::male(gene, a));
        return out;
    }
    for (int i = 0; i < gene.alleles.size(); ++i) {
        for (int j = i; j < gene.alleles.size(); ++j)
            out.push_back(GcGenotype::pair(gene, gene.alleles[i], gene.alleles[j],
                                           gene.xLinked() ? std::optional(GcSex::female)
                                                          : std::nullopt));
    }
    const auto index = [&gene](const GcGenotype& g) {
        const auto i = gene.phenotypes.indexOf(gcPhenotype(gene, g));
        return i < 0 ? 99 : int(i);
    };
    std::stable_sort(out.begin(), out.end(),
                     [&index](const GcGenotype& a, const GcGenotype& b) { return index(a) < index(b); });
    return out;
}

GcGenotype gcDrawOffspring(platform::app::RandomSource& random, const GcGene& gene,
                           const GcGenotype& mother, const GcGenotype& father)
{
    const GcGamete egg = gcGametes(mother)[size_t(random.nextInt(2))];
    const GcGamete sperm = gcGametes(father)[size_t(random.nextInt(2))];
    return gcFertilise(gene, egg, sperm);
}

GcBrood::GcBrood(GcCross c, std::uint64_t seed)
    : cross(std::move(c))
    , random(seed)
{
}

GcTestCross::GcTestCross(GcTestSubject s, bool het, std::uint64_t seed)
    : subject(std::move(s))
    , hiddenHet(het)
    , random(seed)
{
}

GcGenotype GcTestCross::hidden() const
{
    const GcGene& g = subject.gene;
    return GcGenotype::pair(g, g.alleles.front(), hiddenHet ? g.alleles.back() : g.alleles.front());
}

GcGenotype GcTestCross::partner() const
{
    const GcGene& g = subject.gene;
    const QString& a = partnerRecessive ? g.alleles.back() : g.alleles.front();
    return GcGenotype::pair(g, a, a);
}

}  // namespace zirvel
