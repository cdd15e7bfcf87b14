#include "app/features/activities/content/genetics/genetics_cross_checks.h"

#include "app/core/l10n/l10n_count.h"
#include "app/core/l10n/l10n_string.h"
#include "app/features/activities/content/bio_kit/bio_activity_kit_numbers.h"

#include <algorithm>
#include <cmath>

namespace zirvel::biokit {

namespace {

bool filled(const std::optional<QString>& slot)
{
    return slot && !slot->isEmpty();
}

GxStepResult result(bool complete, std::set<int> wrong)
{
    return {complete, complete && wrong.empty(), std::move(wrong)};
}

// A given slot that is empty, or a text the expected list no longer holds, is wrong; each
// expected text is used once.
void notIn(QStringList expected, const GxSlots& given, int offset, std::set<int>& wrong)
{
    for (int i = 0; i < int(given.size()); ++i) {
        const auto& slot = given[size_t(i)];
        const auto at = filled(slot) ? expected.indexOf(*slot) : -1;
        if (at < 0)
            wrong.insert(i + offset);
        else
            expected.removeAt(at);
    }
}

bool sameSide(QStringList expected, QStringList given)
{
    expected.sort();
    given.sort();
    return expected.join(QLatin1Char('|')) == given.join(QLatin1Char('|'));
}

}  // namespace

GxStepResult gxCheckParents(const GxCrossDef& cross, const GxSlots& given)
{
    const QStringList expected = {cross.mother.notation(cross.gene.gene),
                                  cross.father.notation(cross.gene.gene)};
    bool complete = given.size() == 2;
    std::set<int> wrong;
    for (int i = 0; i < int(expected.size()); ++i) {
        const auto slot = i < int(given.size()) ? given[size_t(i)] : std::nullopt;
        complete = complete && filled(slot);
        if (slot != expected[i])
            wrong.insert(i);
    }
    return result(complete, std::move(wrong));
}

GxStepResult gxCheckGametes(const GxCrossDef& cross, const GxSlots& given)
{
    const bool complete =
        given.size() == 4 && std::all_of(given.begin(), given.end(), [](const auto& s) {
            return filled(s);
        });
    GxSlots slots = given;
    slots.resize(4);
    std::set<int> wrong;
    const auto side = [&](const QStringList& expected, int offset) {
        const GxSlots part(slots.begin() + offset, slots.begin() + offset + 2);
        QStringList texts;
        for (const auto& s : part)
            texts << s.value_or(QString());
        if (!sameSide(expected, texts))
            notIn(expected, part, offset, wrong);
    };
    side(cross.eggLabels(), 0);
    side(cross.spermLabels(), 2);
    return result(complete, std::move(wrong));
}

std::optional<GcGamete> gxGameteOf(const GcGene& gene, const QString& text)
{
    QString allele = text;
    if (gene.xLinked()) {
        if (text == u"Y")
            return GcGamete{};
        if (!text.startsWith(QLatin1Char('X')))
            return std::nullopt;
        allele = text.mid(1);
    }
    if (!gene.hasAllele(allele))
        return std::nullopt;
    return GcGamete{allele};
}

std::optional<QString> gxCellNotation(const GcGene& gene, const QString& egg, const QString& sperm)
{
    if (egg.isEmpty() || sperm.isEmpty())
        return std::nullopt;
    const auto e = gxGameteOf(gene, egg);
    const auto s = gxGameteOf(gene, sperm);
    if (!e || !s || !e->allele)
        return std::nullopt;
    try {
        return gcFertilise(gene, *e, *s).notation(gene);
    } catch (const GcArgumentError&) {
        return std::nullopt;
    }
}

GxStepResult gxCheckGrid(const GcGene& gene, const QStringList& rows, const QStringList& columns,
                         const GxSlots& cells)
{
    const bool complete =
        cells.size() == 4 && std::all_of(cells.begin(), cells.end(), [](const auto& s) {
            return filled(s);
        });
    std::set<int> wrong;
    for (int i = 0; i < 4; ++i) {
        const QString row = rows.value(i / 2);
        const QString column = columns.value(i % 2);
        const auto expected = gxCellNotation(gene, row, column);
        const auto cell = i < int(cells.size()) ? cells[size_t(i)] : std::nullopt;
        if (!expected || cell != *expected)
            wrong.insert(i);
    }
    return result(complete, std::move(wrong));
}

std::optional<double> gxParseNum(const std::optional<QString>& text)
{
    if (!text)
        return std::nullopt;
    return parseEntry(*text);
}

bool gxProportional(const std::vector<int>& counts, const std::vector<std::optional<double>>& entries)
{
    if (counts.size() != entries.size())
        return false;
    int anchor = -1;
    for (size_t j = 0; j < counts.size(); ++j) {
        if (!entries[j] || *entries[j] < 0)
            return false;
        if ((counts[j] == 0) != (*entries[j] == 0))
            return false;
        if (counts[j] > 0 && anchor < 0)
            anchor = int(j);
    }
    if (anchor < 0)
        return false;
    const double ca = counts[size_t(anchor)];
    const double ea = *entries[size_t(anchor)];
    for (size_t j = 0; j < counts.size(); ++j) {
        if (std::abs(*entries[j] * ca - counts[j] * ea) > 1e-6)
            return false;
    }
    return true;
}

GxStepResult gxCheckRatios(const GxCrossDef& cross, const std::vector<GxRatioRow>& rows,
                           const GxSlots& given)
{
    std::vector<std::optional<double>> numbers;
    for (const auto& g : given)
        numbers.push_back(gxParseNum(g));
    const bool complete = std::all_of(numbers.begin(), numbers.end(),
                                      [](const auto& n) { return n.has_value(); });
    const auto at = [&numbers](int i) {
        return i < int(numbers.size()) ? numbers[size_t(i)] : std::nullopt;
    };
    std::set<int> wrong;
    int slot = 0;
    for (const GxRatioRow& row : rows) {
        if (row.share) {
            const auto value = cross.shareValue(*row.share);
            const auto entry = at(slot);
            if (!value || !entry || std::abs(*entry - *value) > 0.05 + 1e-9)
                wrong.insert(slot);
            ++slot;
            continue;
        }
        std::vector<int> counts;
        std::vector<std::optional<double>> entries;
        for (int k = 0; k < int(row.classes.size()); ++k) {
            counts.push_back(row.classes[size_t(k)].count);
            entries.push_back(at(slot + k));
        }
        if (!gxProportional(counts, entries)) {
            for (int k = 0; k < int(row.classes.size()); ++k)
                wrong.insert(slot + k);
        }
        slot += int(row.classes.size());
    }
    return result(complete, std::move(wrong));
}

GxStepResult gxCheckCount(const std::vector<int>& then, const GxSlots& given)
{
    bool complete = given.size() == then.size();
    std::set<int> wrong;
    for (int i = 0; i < int(then.size()); ++i) {
        const auto n = i < int(given.size()) ? gxParseNum(given[size_t(i)]) : std::nullopt;
        complete = complete && n.has_value();
        if (!n || *n != std::ldexp(1.0, then[size_t(i)]))
            wrong.insert(i);
    }
    return result(complete, std::move(wrong));
}

GxBuildCheck gxCheckBuild(const std::vector<std::vector<GxChrom>>& gametes, int pairs)
{
    GxBuildCheck out;
    QStringList keys;
    for (int i = 0; i < int(gametes.size()); ++i) {
        const auto& gamete = gametes[size_t(i)];
        bool valid = int(gamete.size()) == pairs;
        for (int p = 0; valid && p < pairs; ++p) {
            valid = std::count_if(gamete.begin(), gamete.end(),
                                  [p](const GxChrom& c) { return c.pair == p; }) == 1;
        }
        QStringList ids;
        for (const GxChrom& c : gamete)
            ids << c.id();
        ids.sort();
        const QString key = ids.join(QLatin1Char(','));
        if (!valid || keys.contains(key))
            out.wrong.insert(i);
        keys << key;
    }
    out.ok = out.wrong.empty() && int(gametes.size()) == (1 << pairs);
    return out;
}

QString gxRatioText(const std::vector<GxRatioClass>& classes)
{
    if (classes.size() == 1)
        return trArgs(QStringLiteral("бүгд {0}"), {classes.front().label});
    std::vector<int> counts;
    for (const GxRatioClass& c : classes)
        counts.push_back(c.count);
    const std::vector<int> reduced = gcReduce(counts);
    QStringList parts;
    for (size_t i = 0; i < classes.size(); ++i)
        parts << QString::number(reduced[i]) + QLatin1Char(' ') + classes[i].label;
    return parts.join(QStringLiteral(" : "));
}

QString gxStepName(GxStepKind kind, bool sexOnly)
{
    switch (kind) {
    case GxStepKind::parents:
        return tr(QStringLiteral("Эцэг эх"));
    case GxStepKind::gametes:
        return sexOnly ? tr(QStringLiteral("Бэлгийн эс")) : tr(QStringLiteral("Гамет"));
    case GxStepKind::grid:
        return tr(QStringLiteral("Тор"));
    case GxStepKind::ratios:
        return tr(QStringLiteral("Харьцаа"));
    case GxStepKind::choice:
        return tr(QStringLiteral("Дүгнэлт"));
    case GxStepKind::build:
        return tr(QStringLiteral("Бэлгийн эс"));
    case GxStepKind::count:
        return tr(QStringLiteral("Тоолох"));
    }
    return {};
}

QString gxStepInstruction(GxStepKind kind, bool sexOnly)
{
    switch (kind) {
    case GxStepKind::parents:
        return tr(QStringLiteral("Нөхцөлийг уншаад эх, эцгийн генотипийг тавиарай."));
    case GxStepKind::gametes:
        return sexOnly ? tr(QStringLiteral("Эцгийн бэлгийн эсийг дээр, эхийнхийг зүүн талд тавиарай."))
                       : tr(QStringLiteral("Эцгийн гаметыг дээр, эхийнхийг зүүн талд тавиарай."));
    case GxStepKind::grid:
        return sexOnly
                   ? tr(QStringLiteral("Нүд бүрт хоёр бэлгийн эсийг нийлүүлсэн хромосомыг тавиарай."))
                   : tr(QStringLiteral("Нүд бүрт хоёр гаметыг нийлүүлсэн генотипийг тавиарай."));
    case GxStepKind::ratios:
        return tr(QStringLiteral("Тороос тоолоод бичээрэй."));
    case GxStepKind::choice:
        return {};
    case GxStepKind::build:
        return tr(QStringLiteral("Хромосомуудыг дарж сонгоод «Бэлгийн эс нэмэх» дараарай."));
    case GxStepKind::count:
        return tr(QStringLiteral("Хэдэн янзын бэлгийн эс үүсэхийг бичээрэй."));
    }
    return {};
}

QString gxStepHint(GxStepKind kind, bool xLinked, bool sexOnly, int hybridParents,
                   const GcGene* gene)
{
    // The genotypes in the cross's own letters (Yy, YY, yy); Aa for a gene of fewer alleles.
    QString hybrid = QStringLiteral("Aa"), dominant = QStringLiteral("AA"),
            recessive = QStringLiteral("aa");
    if (gene && gene->alleles.size() >= 2) {
        const QString& a = gene->alleles[0];
        const QString& b = gene->alleles[1];
        hybrid = GcGenotype::pair(*gene, a, b, GcSex::female).notation(*gene);
        dominant = GcGenotype::pair(*gene, a, a, GcSex::female).notation(*gene);
        recessive = GcGenotype::pair(*gene, b, b, GcSex::female).notation(*gene);
    }
    switch (kind) {
    case GxStepKind::parents:
        if (hybridParents >= 2)
            return trArgs(QStringLiteral("«Эрлийз» — гетерозигот: хос аллелийн нэг нь давамгай, "
                                         "нөгөө нь нуугдмал ({0})."),
                          {hybrid});
        if (hybridParents == 1)
            return trArgs(QStringLiteral("«Эрлийз» — гетерозигот ({0}), «цэвэр удам» — гомозигот "
                                         "({1} эсвэл {2})."),
                          {hybrid, dominant, recessive});
        return tr(QStringLiteral(
            "«Цэвэр удам» — гомозигот. Нуугдмал шинжтэй бодгаль нуугдмал гомозигот."));
    case GxStepKind::gametes:
        if (sexOnly)
            return tr(QStringLiteral("Өндгөн эс бүр X-тэй. Эр бэлгийн эсийн тал нь X, тал нь Y-тэй."));
        if (xLinked)
            return tr(QStringLiteral("Гамет бүр нэг X эсвэл нэг Y-тэй. Эх X-тэй гамет л өгнө."));
        return tr(QStringLiteral(
            "Гамет бүр генийн нэг л аллельтай: хос аллель салж, тус бүр нэг гаметад орно."));
    case GxStepKind::grid:
        return sexOnly ? tr(QStringLiteral(
                             "Нүдэнд мөрийн (эхийн) ба баганын (эцгийн) бэлгийн эсийг нийлүүл."))
                       : tr(QStringLiteral("Нүдэнд мөрийн (эхийн) ба баганын (эцгийн) гаметыг "
                                           "нийлүүл. Давамгайг эхэнд бичнэ."));
    case GxStepKind::ratios:
        return tr(QStringLiteral("Нүд бүр 1/4 = 25%. Ижил нүдийг тоолоорой."));
    case GxStepKind::choice:
        return {};
    case GxStepKind::build:
        return tr(QStringLiteral(
            "Бэлгийн эс хос бүрээс яг нэг хромосом авна. Ижил бэлгийн эс давхар бүү нэм."));
    case GxStepKind::count:
        return tr(QStringLiteral("Хос бүр 2 сонголттой: 2 хос — 2 × 2, 3 хос — 2 × 2 × 2."));
    }
    return {};
}

QString gxCountLabel(int pairs)
{
    return trCount(QStringLiteral("{0} хос хромосомтой бол"), pairs);
}

QString gxCellLabel(int pairs)
{
    return trArgs(QStringLiteral("ЭХ ЭС · 2n = {0}"), {QString::number(2 * pairs)});
}

}  // namespace zirvel::biokit
