#include "app/features/activities/content/genetics/genetics_cross_model.h"

#include "app/core/json/json_text.h"
#include "app/core/l10n/l10n_string.h"
#include "app/features/activities/content/bio_kit/bio_activity_kit_numbers.h"
#include "app/features/simulators/sims/chromosome_lab/model/cl_division.h"

#include <QHashFunctions>
#include <algorithm>
#include <boost/json.hpp>
#include <cmath>

namespace zirvel::biokit {

namespace json = boost::json;

namespace {

constexpr int kMaxInstruction = 110;
constexpr int kMaxHint = 110;
constexpr int kMaxStory = 160;
constexpr int kMaxQuestion = 160;
constexpr int kMaxCrossLabel = 27;
constexpr int kMaxShareLabel = 27;
constexpr int kMaxClassLabel = 27;
constexpr int kMaxOption = 40;
constexpr int kMaxRatioSlots = 6;

const json::value* field(const json::object& o, std::string_view key)
{
    return o.if_contains(key);
}

std::optional<QString> textAt(const json::value* v)
{
    if (v && v->is_string())
        return jsonf::text(v->get_string());
    return std::nullopt;
}

std::optional<QString> textAt(const json::object& o, std::string_view key)
{
    return textAt(field(o, key));
}

// A JSON number written without fraction or exponent.
std::optional<std::int64_t> integerOf(const json::value* v)
{
    if (!v)
        return std::nullopt;
    if (v->is_int64())
        return v->get_int64();
    if (v->is_uint64() && v->get_uint64() <= std::uint64_t(INT64_MAX))
        return std::int64_t(v->get_uint64());
    return std::nullopt;
}

bool blank(const std::optional<QString>& text)
{
    return !text || text->trimmed().isEmpty();
}

// Author messages: the content's own words in Mongolian, never shown in the app.
QString msg(const char* source, const QStringList& args = {})
{
    QString out = QString::fromUtf8(source);
    for (int i = 0; i < args.size(); ++i)
        out.replace(QStringLiteral("{%1}").arg(i), args[i]);
    return out;
}

QString shown(const std::optional<QString>& value)
{
    return value ? *value : QStringLiteral("null");
}

const QStringList& stepNames()
{
    static const QStringList names = {"parents", "gametes", "grid", "ratios",
                                      "choice",  "build",   "count"};
    return names;
}

GxGene sexGene()
{
    GcGene g = *GcGene::fromJson(json::parse(R"({"alleles": {"": ""}, "linkage": "x"})"));
    g.id = QStringLiteral("sex");
    g.trait = QStringLiteral("Хүйс");
    return GxGene{g, tr(QStringLiteral("XX — охин, XY — хүү")), tr(QStringLiteral("охин")),
                  tr(QStringLiteral("хүү"))};
}

QString writtenAllele(const GcGene& gene, const QString& allele)
{
    return gene.xLinked() ? QLatin1Char('X') + allele : allele;
}

}  // namespace

QString gxStepKindName(GxStepKind kind)
{
    return stepNames()[int(kind)];
}

std::optional<GxStepKind> gxStepKindOf(const QString& name)
{
    const auto i = stepNames().indexOf(name);
    if (i < 0)
        return std::nullopt;
    return GxStepKind(i);
}

QString gxAutoRule(const GcGene& gene)
{
    const auto entry = [&gene](const std::pair<QString, QString>& a) -> QString {
        return writtenAllele(gene, a.first) + QStringLiteral(" — ") + a.second;
    };
    QStringList entries;
    for (const auto& a : gene.alleleTraits)
        entries << entry(a);
    switch (gene.dominance) {
    case GcDominance::complete:
        if (gene.alleleTraits.size() == 2) {
            return trArgs(QStringLiteral("{0} — {1} (давамгай), {2} — {3} (нуугдмал)"),
                          {writtenAllele(gene, gene.alleleTraits[0].first),
                           gene.alleleTraits[0].second,
                           writtenAllele(gene, gene.alleleTraits[1].first),
                           gene.alleleTraits[1].second});
        }
        return entries.join(QStringLiteral(" > "));
    case GcDominance::series:
        return entries.join(QStringLiteral(" > "));
    case GcDominance::incomplete:
    case GcDominance::codominant:
        break;
    }
    QString out = entries.join(QStringLiteral(", "));
    if (!gene.heterozygotes.empty()) {
        QStringList hets;
        for (const auto& [pair, phenotype] : gene.heterozygotes)
            hets << pair + QStringLiteral(" — ") + phenotype;
        out += QStringLiteral("; ") + hets.join(QStringLiteral(", "));
    }
    return out;
}

std::optional<GxGene> gxGeneFrom(const json::value* value)
{
    if (!value)
        return std::nullopt;
    if (const auto id = textAt(value)) {
        if (*id == u"sex")
            return sexGene();
        const GcGene* g = gcGeneById(*id);
        if (!g)
            return std::nullopt;
        const GcOrganism organism = gcOrganismOf(*g);
        return GxGene{*g, g->note, organism.femaleWord, organism.maleWord};
    }
    const json::object* o = value->if_object();
    if (!o)
        return std::nullopt;
    const json::value* allelesValue = field(*o, "alleles");
    const json::object* alleles = allelesValue ? allelesValue->if_object() : nullptr;
    if (!alleles || alleles->size() < 2)
        return std::nullopt;
    for (const auto& entry : *alleles) {
        if (jsonf::text(entry.key()).trimmed().isEmpty() || blank(textAt(&entry.value())))
            return std::nullopt;
    }
    const auto gene = GcGene::fromJson(*value);
    if (!gene)
        return std::nullopt;
    const auto rule = textAt(*o, "rule");
    return GxGene{*gene, blank(rule) ? gxAutoRule(*gene) : rule->trimmed(),
                  textAt(*o, "female").value_or(tr(QStringLiteral("эм"))),
                  textAt(*o, "male").value_or(tr(QStringLiteral("эр")))};
}

std::optional<GxMatch> GxMatch::tryParse(const json::value* value)
{
    const json::object* o = value ? value->if_object() : nullptr;
    if (!o || o->empty())
        return std::nullopt;
    GxMatch m;
    for (const auto& entry : *o) {
        const std::string_view key = entry.key();
        const json::value& v = entry.value();
        if (key == "sex") {
            if (v.is_null())
                continue;
            const auto sex = textAt(&v);
            if (sex == u"female")
                m.sex = GcSex::female;
            else if (sex == u"male")
                m.sex = GcSex::male;
            else
                return std::nullopt;
        } else if (key == "phenotype" || key == "genotype") {
            if (v.is_null())
                continue;
            if (!v.is_string())
                return std::nullopt;
            (key == "phenotype" ? m.phenotype : m.genotype) = jsonf::text(v.get_string());
        } else {
            return std::nullopt;
        }
    }
    return m;
}

bool GxMatch::test(const GcGene& gene, const GcGenotype& g) const
{
    return (!phenotype || *phenotype == gcPhenotype(gene, g)) &&
           (!genotype || *genotype == g.notation(gene)) && (!sex || sex == g.sex);
}

QString GxChrom::id() const
{
    return QStringLiteral("p%1%2").arg(pair).arg(paternal ? QLatin1Char('P') : QLatin1Char('M'));
}

double GxChrom::length() const
{
    return clPairLength(pair);
}

double GxChrom::centromere() const
{
    return clPairCentromere(pair);
}

size_t qHash(const GxChrom& chrom, size_t seed)
{
    return qHashMulti(seed, chrom.pair, chrom.paternal);
}

QString gxGameteText(const GcGene& gene, const GcGamete& gamete)
{
    if (!gamete.allele)
        return QStringLiteral("Y");
    return writtenAllele(gene, *gamete.allele);
}

QStringList GxCrossDef::alleles() const
{
    QStringList out;
    for (const QString& a : gene.gene.alleles) {
        if (mother.first == a || mother.second == a || father.first == a || father.second == a)
            out << a;
    }
    return out;
}

QStringList GxCrossDef::parentChips() const
{
    QStringList out;
    for (const GcGenotype& g : gcGenotypeOptions(gene.gene, GcSex::female))
        out << g.notation(gene.gene);
    if (gene.gene.xLinked()) {
        for (const GcGenotype& g : gcGenotypeOptions(gene.gene, GcSex::male))
            out << g.notation(gene.gene);
    }
    return out;
}

QStringList GxCrossDef::gridChips() const
{
    const QStringList present = alleles();
    QStringList out;
    const auto add = [&](const std::vector<GcGenotype>& options) {
        for (const GcGenotype& g : options) {
            if (present.contains(g.first) && (!g.second || present.contains(*g.second)))
                out << g.notation(gene.gene);
        }
    };
    add(gcGenotypeOptions(gene.gene, GcSex::female));
    if (gene.gene.xLinked())
        add(gcGenotypeOptions(gene.gene, GcSex::male));
    return out;
}

QStringList GxCrossDef::gameteChips() const
{
    QStringList out;
    for (const QString& a : alleles())
        out << writtenAllele(gene.gene, a);
    if (gene.gene.xLinked())
        out << QStringLiteral("Y");
    const QString whole = (gene.gene.xLinked() ? father : mother).notation(gene.gene);
    if (!out.contains(whole))
        out << whole;
    return out;
}

QStringList GxCrossDef::eggLabels() const
{
    QStringList out;
    for (const GcGamete& g : gcGametes(mother))
        out << gxGameteText(gene.gene, g);
    return out;
}

QStringList GxCrossDef::spermLabels() const
{
    QStringList out;
    for (const GcGamete& g : gcGametes(father))
        out << gxGameteText(gene.gene, g);
    return out;
}

QString GxCrossDef::pLine() const
{
    return trArgs(QStringLiteral("P: эх {0} × эцэг {1}"),
                  {mother.notation(gene.gene), father.notation(gene.gene)});
}

std::vector<GxRatioClass> GxCrossDef::genotypeClasses() const
{
    std::vector<GxRatioClass> out;
    for (const auto& [g, n] : cross().genotypeCounts())
        out.push_back({g.notation(gene.gene), n});
    return out;
}

std::vector<GxRatioClass> GxCrossDef::phenotypeClasses() const
{
    std::vector<GxRatioClass> out;
    if (gene.gene.xLinked()) {
        for (const auto& [c, n] : cross().classCounts())
            out.push_back({classLabel(c), n});
        return out;
    }
    std::vector<std::pair<QString, int>> sums;
    for (const auto& [c, n] : cross().classCounts()) {
        const QString& phenotype = c.phenotype;
        auto it = std::find_if(sums.begin(), sums.end(),
                               [&phenotype](const auto& s) { return s.first == phenotype; });
        if (it == sums.end())
            sums.emplace_back(c.phenotype, n);
        else
            it->second += n;
    }
    for (const auto& [phenotype, n] : sums)
        out.push_back({tr(phenotype), n});
    return out;
}

QString GxCrossDef::classLabel(const GcClass& c) const
{
    if (!c.sex)
        return tr(c.phenotype);
    if (c.phenotype.isEmpty())
        return sexWord(*c.sex);
    return sexWord(*c.sex) + QStringLiteral(", ") + tr(c.phenotype);
}

QString GxCrossDef::sexWord(GcSex sex) const
{
    return tr(sex == GcSex::female ? gene.female : gene.male);
}

std::optional<double> GxCrossDef::shareValue(const GxShare& share) const
{
    int base = 0;
    int matching = 0;
    for (const GcGenotype& cell : cells()) {
        if (share.of && !share.of->test(gene.gene, cell))
            continue;
        ++base;
        matching += share.match.test(gene.gene, cell);
    }
    if (base == 0)
        return std::nullopt;
    if (!share.percent)
        return double(matching);
    return matching * 100.0 / base;
}

std::optional<GxDef> GxDef::tryParse(const json::object& content)
{
    if (!validateGeneticsCrossContent(content).isEmpty())
        return std::nullopt;
    return parse(content);
}

GxDef GxDef::parse(const json::object& content)
{
    GxDef def;
    if (const json::value* h = field(content, "hints"); h && h->is_object()) {
        for (const auto& entry : h->get_object()) {
            const auto kind = gxStepKindOf(jsonf::text(entry.key()));
            const auto text = textAt(&entry.value());
            if (kind && text)
                def.hints[*kind] = text->trimmed();
        }
    }
    def.explain = textAt(content, "explain").value_or(QString()).trimmed();
    if (textAt(content, "mode") == u"gametes") {
        def.mode = GxMode::gametes;
        def.pairs = int(integerOf(field(content, "pairs")).value_or(1));
        if (const json::value* t = field(content, "then"); t && t->is_array()) {
            for (const json::value& n : t->get_array())
                def.then.push_back(int(integerOf(&n).value_or(0)));
        }
        def.askGametes = true;
        return def;
    }
    const GxGene gene = *gxGeneFrom(field(content, "gene"));
    std::vector<const json::object*> crossObjects;
    if (const json::value* c = field(content, "crosses"); c && c->is_array()) {
        for (const json::value& item : c->get_array())
            crossObjects.push_back(&item.get_object());
    } else {
        crossObjects.push_back(&content);
    }
    for (const json::object* o : crossObjects) {
        def.crosses.push_back(
            {gene, *gcParseGenotype(gene.gene, textAt(*o, "mother").value_or(QString())),
             *gcParseGenotype(gene.gene, textAt(*o, "father").value_or(QString())),
             textAt(*o, "label").value_or(QString()).trimmed()});
    }
    json::array defaults = {"gametes", "grid"};
    const json::value* askValue = field(content, "ask");
    const json::array& asks = askValue ? askValue->get_array() : defaults;
    for (const json::value& item : asks) {
        if (const auto word = textAt(&item)) {
            if (*word == u"genotypeRatio")
                def.asks.push_back({GxAskKind::genotypeRatio, std::nullopt});
            else if (*word == u"phenotypeRatio")
                def.asks.push_back({GxAskKind::phenotypeRatio, std::nullopt});
            else if (*word == u"parents")
                def.askParents = true;
            else if (*word == u"gametes")
                def.askGametes = true;
            continue;
        }
        const json::object& o = item.get_object();
        GxShare share;
        share.percent = o.contains("percent");
        share.match = *GxMatch::tryParse(field(o, share.percent ? "percent" : "count"));
        if (const json::value* of = field(o, "of"))
            share.of = GxMatch::tryParse(of);
        share.label = textAt(o, "label").value_or(QString()).trimmed();
        def.asks.push_back({GxAskKind::share, share});
    }
    if (const json::value* c = field(content, "choice"); c && c->is_object()) {
        const json::object& o = c->get_object();
        GxChoice choice;
        choice.q = textAt(o, "q").value_or(QString()).trimmed();
        for (const json::value& option : o.at("options").get_array())
            choice.options << textAt(&option).value_or(QString()).trimmed();
        choice.answer = int(integerOf(field(o, "answer")).value_or(0));
        def.choice = choice;
    }
    def.story = textAt(content, "story").value_or(QString()).trimmed();
    return def;
}

std::vector<GxStep> GxDef::steps() const
{
    std::vector<GxStep> out;
    if (mode == GxMode::gametes) {
        out.push_back({GxStepKind::build, 0});
        if (!then.empty())
            out.push_back({GxStepKind::count, 0});
        return out;
    }
    for (int i = 0; i < int(crosses.size()); ++i) {
        if (askParents)
            out.push_back({GxStepKind::parents, i});
        if (askGametes)
            out.push_back({GxStepKind::gametes, i});
        out.push_back({GxStepKind::grid, i});
        if (!asks.empty())
            out.push_back({GxStepKind::ratios, i});
    }
    if (choice)
        out.push_back({GxStepKind::choice, 0});
    return out;
}

std::vector<GxRatioRow> GxDef::ratioRows(int crossIndex) const
{
    std::vector<GxRatioRow> out;
    if (crossIndex < 0 || crossIndex >= int(crosses.size()))
        return out;
    const GxCrossDef& cross = crosses[size_t(crossIndex)];
    for (const GxAsk& ask : asks) {
        switch (ask.kind) {
        case GxAskKind::genotypeRatio:
            out.push_back({tr(QStringLiteral("Генотип")), cross.genotypeClasses(), std::nullopt});
            break;
        case GxAskKind::phenotypeRatio:
            out.push_back({cross.gene.sexOnly() ? tr(QStringLiteral("Хүйс"))
                                                : tr(QStringLiteral("Фенотип")),
                           cross.phenotypeClasses(), std::nullopt});
            break;
        case GxAskKind::share:
            out.push_back({ask.share->label, {}, ask.share});
            break;
        }
    }
    return out;
}

QStringList validateGeneticsCrossContent(const json::object& c)
{
    // l10n: source only (the whole validator: its messages are for content authors)
    QStringList out;
    if (textAt(c, "kind") != u"genetics_cross")
        out << msg("kind нь «genetics_cross» биш");  // l10n: source only
    if (blank(textAt(c, "title")))
        out << msg("title хоосон");  // l10n: source only
    if (const json::value* v = field(c, "successLabel"); v && blank(textAt(v)))
        out << msg("successLabel хоосон");  // l10n: source only
    if (const json::value* v = field(c, "instruction")) {
        if (!v->is_string())
            out << msg("instruction мөр биш");  // l10n: source only
        else if (const int n = int(textAt(v)->trimmed().size()); n > kMaxInstruction)
            out << msg("instruction урт ({0} > {1})",  // l10n: source only
                       {QString::number(n), QString::number(kMaxInstruction)});
    }
    static const QStringList known = {"kind",   "title", "instruction", "successLabel",
                                      "mode",   "gene",  "mother",      "father",
                                      "crosses", "ask",  "story",       "choice",
                                      "hints",  "pairs", "then",        "explain"};
    for (const auto& entry : c) {
        const QString key = jsonf::text(entry.key());
        if (!known.contains(key))
            out << msg("танихгүй талбар «{0}»", {key});  // l10n: source only
    }
    if (const json::value* v = field(c, "explain"); v && !v->is_string())
        out << msg("explain мөр биш");  // l10n: source only
    if (const json::value* v = field(c, "hints")) {
        if (!v->is_object()) {
            out << msg("hints объект биш");  // l10n: source only
        } else {
            for (const auto& entry : v->get_object()) {
                const QString key = jsonf::text(entry.key());
                if (!stepNames().contains(key))
                    out << msg("hints: танихгүй алхам «{0}»", {key});  // l10n: source only
                const auto text = textAt(&entry.value());
                if (blank(text))
                    out << msg("hints.{0} хоосон", {key});  // l10n: source only
                if (text && text->size() > kMaxHint)
                    out << msg("hints.{0} урт", {key});  // l10n: source only
            }
        }
    }

    const auto mode = textAt(c, "mode");
    if (mode == u"gametes") {
        const auto pairs = integerOf(field(c, "pairs"));
        if (!pairs || *pairs < 1 || *pairs > 3)
            out << msg("pairs 1–3 бүхэл тоо байх ёстой");  // l10n: source only
        if (const json::value* t = field(c, "then")) {
            if (!t->is_array() || t->get_array().empty() || t->get_array().size() > 3) {
                out << msg("then 1–3 тоотой жагсаалт байх ёстой");  // l10n: source only
            } else {
                for (const json::value& item : t->get_array()) {
                    const auto n = integerOf(&item);
                    if (!n || *n < 1 || *n > 20)
                        out << msg("then: хосын тоо 1–20 бүхэл тоо байх ёстой ({0})",  // l10n: source only
                                   {item.is_number() ? bioStr(&item) : jsonf::textForm(item)});
                    else if (pairs && *n == *pairs)
                        out << msg("then: {0} хос — даалгаврын хостой ижил",  // l10n: source only
                                   {QString::number(*n)});
                }
            }
        }
        for (const char* key : {"gene", "mother", "father", "crosses", "ask", "story", "choice"}) {
            if (field(c, key))
                out << msg("gametes горимд «{0}» хэрэггүй",  // l10n: source only
                           {QString::fromLatin1(key)});
        }
        return out;
    }
    if (mode != u"punnett") {
        out << msg("mode нь «punnett» эсвэл «gametes» биш");  // l10n: source only
        return out;
    }
    for (const char* key : {"pairs", "then"}) {
        if (field(c, key))
            out << msg("punnett горимд «{0}» хэрэггүй", {QString::fromLatin1(key)});  // l10n: source only
    }
    const json::value* geneValue = field(c, "gene");
    const auto gene = gxGeneFrom(geneValue);
    if (!gene) {
        // l10n: source only
        out << msg("gene танигдсангүй (engine-ийн id, «sex» эсвэл alleles-тэй объект)");
        return out;
    }
    const GcGene& g = gene->gene;
    if (const json::object* go = geneValue->if_object()) {
        static const QStringList dominances = {"complete", "incomplete", "codominant", "series",
                                               "multiple"};
        static const QStringList linkages = {"autosomal", "x", "X", "xLinked"};
        if (const json::value* d = field(*go, "dominance");
            d && !d->is_null() && !dominances.contains(textAt(d).value_or(QString())))
            out << msg("gene.dominance танигдсангүй");  // l10n: source only
        if (const json::value* l = field(*go, "linkage");
            l && !l->is_null() && !linkages.contains(textAt(l).value_or(QString())))
            out << msg("gene.linkage танигдсангүй");  // l10n: source only
        if (!g.xLinked()) {
            for (const QString& a : g.alleles) {
                for (const QString& b : g.alleles) {
                    if (b != a && b.size() > a.size() && b.startsWith(a))
                        out << msg("gene.alleles: «{0}» нь «{1}»-ийн угтвар", {a, b});  // l10n: source only
                }
            }
        }
    }

    std::vector<std::pair<std::optional<QString>, std::optional<QString>>> pairs;
    if (const json::value* crosses = field(c, "crosses")) {
        if (field(c, "mother") || field(c, "father"))
            out << msg("crosses ба mother/father зэрэг байж болохгүй");  // l10n: source only
        if (!crosses->is_array() || crosses->get_array().empty() ||
            crosses->get_array().size() > 2) {
            out << msg("crosses 1–2 эрлийзжүүлэгтэй жагсаалт байх ёстой");  // l10n: source only
        } else {
            for (const json::value& item : crosses->get_array()) {
                if (!item.is_object()) {
                    out << msg("crosses-ийн мөр объект биш");  // l10n: source only
                    continue;
                }
                const json::object& o = item.get_object();
                pairs.emplace_back(textAt(o, "mother"), textAt(o, "father"));
                if (const json::value* label = field(o, "label"); label && !label->is_null()) {
                    if (!label->is_string() || textAt(label)->size() > kMaxCrossLabel)
                        out << msg("crosses.label мөр биш эсвэл урт");  // l10n: source only
                }
            }
        }
    } else {
        pairs.emplace_back(textAt(c, "mother"), textAt(c, "father"));
    }
    std::vector<GxCrossDef> valid;
    for (const auto& [motherText, fatherText] : pairs) {
        const auto mother = motherText ? gcParseGenotype(g, *motherText) : std::nullopt;
        const auto father = fatherText ? gcParseGenotype(g, *fatherText) : std::nullopt;
        if (!mother)
            out << msg("mother «{0}» генотип биш", {shown(motherText)});  // l10n: source only
        if (!father)
            out << msg("father «{0}» генотип биш", {shown(fatherText)});  // l10n: source only
        if (!mother || !father)
            continue;
        if (mother->notation(g) != motherText->trimmed())
            out << msg("mother «{0}» → «{1}» гэж бичнэ", {*motherText, mother->notation(g)});  // l10n: source only
        if (father->notation(g) != fatherText->trimmed())
            out << msg("father «{0}» → «{1}» гэж бичнэ", {*fatherText, father->notation(g)});  // l10n: source only
        if (g.xLinked() && (mother->sex != GcSex::female || father->sex != GcSex::male)) {
            out << msg("X-тэй холбоотой: эх XX, эцэг XY байна");  // l10n: source only
            continue;
        }
        valid.push_back({*gene, *mother, *father, {}});
    }

    json::array defaults = {"gametes", "grid"};
    const json::value* askValue = field(c, "ask");
    const json::value defaultValue(defaults);
    const json::value& asks = askValue ? *askValue : defaultValue;
    std::vector<int> slots(valid.size(), 0);
    if (!asks.is_array() || asks.get_array().empty()) {
        out << msg("ask хоосон жагсаалт");  // l10n: source only
    } else {
        const json::array& list = asks.get_array();
        if (std::none_of(list.begin(), list.end(), [](const json::value& v) {
                return v.is_string() && v.get_string() == "grid";
            }))
            out << msg("ask-д «grid» заавал");  // l10n: source only
        static const QStringList words = {"parents", "gametes", "grid", "genotypeRatio",
                                          "phenotypeRatio"};
        QStringList seen;
        for (const json::value& item : list) {
            if (const auto word = textAt(&item)) {
                if (!words.contains(*word))
                    out << msg("ask: танихгүй «{0}»", {*word});  // l10n: source only
                else if (seen.contains(*word))
                    out << msg("ask: «{0}» давхар", {*word});  // l10n: source only
                seen << *word;
                for (size_t i = 0; i < valid.size(); ++i) {
                    if (*word == u"genotypeRatio")
                        slots[i] += int(valid[i].genotypeClasses().size());
                    else if (*word == u"phenotypeRatio")
                        slots[i] += int(valid[i].phenotypeClasses().size());
                }
                continue;
            }
            if (!item.is_object()) {
                out << msg("ask: мөр эсвэл объект биш");  // l10n: source only
                continue;
            }
            const json::object& o = item.get_object();
            if (o.contains("percent") == o.contains("count")) {
                out << msg("ask: объект нэг «percent» эсвэл «count»-тэй байна");  // l10n: source only
                continue;
            }
            for (const auto& entry : o) {
                const std::string_view key = entry.key();
                if (key != "percent" && key != "count" && key != "of" && key != "label")
                    out << msg("ask: танихгүй талбар «{0}»", {jsonf::text(key)});  // l10n: source only
            }
            const bool percent = o.contains("percent");
            const auto match = GxMatch::tryParse(field(o, percent ? "percent" : "count"));
            if (!match)
                out << msg("ask: нөхцөл буруу (phenotype / genotype / sex)");  // l10n: source only
            const json::value* ofValue = field(o, "of");
            const auto of = ofValue && !ofValue->is_null() ? GxMatch::tryParse(ofValue)
                                                           : std::nullopt;
            if (ofValue && !ofValue->is_null() && !of)
                out << msg("ask.of нөхцөл буруу");  // l10n: source only
            const QString label = textAt(o, "label").value_or(QString()).trimmed();
            if (label.isEmpty())
                out << msg("ask.label хоосон");  // l10n: source only
            else if (label.size() > kMaxShareLabel)
                out << msg("ask.label урт ({0} > {1}): «{2}»",  // l10n: source only
                           {QString::number(label.size()), QString::number(kMaxShareLabel), label});
            if (!match)
                continue;
            for (const std::optional<GxMatch>& m : {std::optional(*match), of}) {
                if (!m)
                    continue;
                if (m->phenotype && !g.phenotypes.contains(*m->phenotype))
                    out << msg("ask: фенотип «{0}» генд байхгүй", {*m->phenotype});  // l10n: source only
                if (m->genotype) {
                    const auto parsed = gcParseGenotype(g, *m->genotype);
                    if (!parsed || parsed->notation(g) != *m->genotype)
                        out << msg("ask: генотип «{0}» буруу бичигдсэн", {*m->genotype});  // l10n: source only
                }
                if (m->sex && !g.xLinked())
                    out << msg("ask: sex зөвхөн X-тэй холбоотой генд");  // l10n: source only
            }
            const GxShare share{percent, *match, of, label};
            for (size_t i = 0; i < valid.size(); ++i) {
                slots[i] += 1;
                const auto value = valid[i].shareValue(share);
                if (!value)
                    out << msg("ask «{0}»: хуваарь 0 нүд", {label});  // l10n: source only
                else if (!std::isfinite(*value) || *value != std::floor(*value))
                    out << msg("ask «{0}»: хариу бүхэл биш ({1})",  // l10n: source only
                               {label, std::isnan(*value) ? QStringLiteral("NaN")
                                                          : QString::number(*value, 'f', 2)});
            }
        }
        for (size_t i = 0; i < valid.size(); ++i) {
            if (slots[i] > kMaxRatioSlots)
                out << msg("харьцааны нүд олон ({0} > {1})",  // l10n: source only
                           {QString::number(slots[i]), QString::number(kMaxRatioSlots)});
            auto classes = valid[i].genotypeClasses();
            const auto phenotypes = valid[i].phenotypeClasses();
            classes.insert(classes.end(), phenotypes.begin(), phenotypes.end());
            for (const GxRatioClass& rc : classes) {
                if (rc.label.size() > kMaxClassLabel)
                    out << msg("ангиллын шошго урт: «{0}»", {rc.label});  // l10n: source only
            }
        }
    }

    if (const json::value* s = field(c, "story")) {
        const auto story = textAt(s);
        if (blank(story))
            out << msg("story хоосон");  // l10n: source only
        else if (const int n = int(story->trimmed().size()); n > kMaxStory)
            out << msg("story урт ({0} > {1})", {QString::number(n), QString::number(kMaxStory)});  // l10n: source only
    }
    if (asks.is_array()) {
        const json::array& list = asks.get_array();
        const bool parents = std::any_of(list.begin(), list.end(), [](const json::value& v) {
            return v.is_string() && v.get_string() == "parents";
        });
        if (parents && blank(textAt(c, "story")))
            out << msg("«parents» алхамд story (нөхцөл) заавал");  // l10n: source only
    }

    const json::value* choiceValue = field(c, "choice");
    if (!choiceValue)
        return out;
    if (!choiceValue->is_object()) {
        out << msg("choice объект биш");  // l10n: source only
        return out;
    }
    const json::object& choice = choiceValue->get_object();
    const QString q = textAt(choice, "q").value_or(QString()).trimmed();
    if (q.isEmpty())
        out << msg("choice.q хоосон");  // l10n: source only
    else if (q.size() > kMaxQuestion)
        out << msg("choice.q урт");  // l10n: source only
    const json::value* options = field(choice, "options");
    if (!options || !options->is_array() || options->get_array().size() < 2 ||
        options->get_array().size() > 4) {
        out << msg("choice.options 2–4 сонголт");  // l10n: source only
        return out;
    }
    QStringList seen;
    for (const json::value& option : options->get_array()) {
        const auto text = textAt(&option);
        if (blank(text)) {
            out << msg("choice.options хоосон сонголт");  // l10n: source only
            continue;
        }
        if (text->size() > kMaxOption)
            out << msg("choice.options урт: «{0}»", {*text});  // l10n: source only
        if (seen.contains(text->trimmed()))
            out << msg("choice.options давхар: «{0}»", {*text});  // l10n: source only
        seen << text->trimmed();
    }
    const auto answer = integerOf(field(choice, "answer"));
    if (!answer || *answer < 0 || *answer >= std::int64_t(options->get_array().size()))
        out << msg("choice.answer индекс буруу");  // l10n: source only
    return out;
}

}  // namespace zirvel::biokit
