#include "app/features/simulators/sims/organic_mechanism/model/om_quiz.h"

#include "app/features/simulators/sims/organic/model/org_text.h"

#include <algorithm>

namespace zirvel::om {

namespace {

using platform::app::RandomSource;

const QStringList& genericConditionWords()
{
    static const QStringList words = {
        QStringLiteral("t°"),
        QStringLiteral("халаана"),                // l10n: source only
        QStringLiteral("p"),
        QStringLiteral("өндөр даралт"),           // l10n: source only
        QStringLiteral("тасалгааны температур"),  // l10n: source only
        QStringLiteral("усан уусмал"),            // l10n: source only
        QStringLiteral("удаан"),                  // l10n: source only
        QStringLiteral("дөл"),                    // l10n: source only
        QStringLiteral("илүүдэл бром"),           // l10n: source only
        QStringLiteral("катализатор"),            // l10n: source only
    };
    return words;
}

const QString kNitrogen = QStringLiteral("азот");  // l10n: source only
const QString kEsterification = QStringLiteral("эфиржих");  // l10n: source only

QStringList sortedUnique(QStringList list)
{
    std::sort(list.begin(), list.end());
    list.erase(std::unique(list.begin(), list.end()), list.end());
    return list;
}

QString arrow(const OmReaction& r)
{
    return r.reversible ? QStringLiteral("  ↔  ") : QStringLiteral("  →  ");
}

QString conditionsHint(const OmReaction& r)
{
    return r.conditions.trimmed().isEmpty()
               ? QString()
               : org::orgTextArgs(QStringLiteral("Нөхцөл: {0}"), {org::orgText(r.conditions)});
}

OmQuestion question(OmQKind kind, const OmReaction& r, QString prompt, QString equation, QString hint,
                    const QStringList& options, const QString& answer)
{
    OmQuestion q;
    q.kind = kind;
    q.reaction = &r;
    q.prompt = std::move(prompt);
    q.equation = std::move(equation);
    q.hint = std::move(hint);
    q.options = options;
    q.correct = int(options.indexOf(answer));
    return q;
}

}  // namespace

OmQuizPools omQuizPools(std::span<const OmReaction> catalogue)
{
    OmQuizPools pools;
    for (const OmReaction& r : catalogue) {
        if (!r.conditions.trimmed().isEmpty())
            pools.conditions << r.conditions;
        if (!r.products.empty())
            pools.products << r.products.front().formula;
        pools.products << r.distractors;
    }
    pools.conditions = sortedUnique(pools.conditions);
    pools.products = sortedUnique(pools.products);
    return pools;
}

QString omCanonOption(const QString& text)
{
    if (text == QStringLiteral("CH₃CH₂OH"))
        return QStringLiteral("C₂H₅OH");
    if (text == QStringLiteral("CH₃CH₃"))
        return QStringLiteral("C₂H₆");
    if (text == QStringLiteral("C₆H₅NH₃Cl"))
        return QStringLiteral("C₆H₅NH₃⁺Cl⁻");
    return text;
}

OmCondParts omCondParts(const QString& text)
{
    OmCondParts parts;
    for (const QString& raw : text.split(QLatin1Char(','))) {
        const QString part = raw.trimmed();
        if (part.isEmpty())
            continue;
        if (part.contains(QStringLiteral("°C")))
            parts.temperature = part;
        else if (part.contains(QStringLiteral("атм")) || genericConditionWords().contains(part))  // l10n: source only
            continue;
        else
            parts.specific.insert(part);
    }
    return parts;
}

bool omCondAskable(const QString& text)
{
    const OmCondParts parts = omCondParts(text);
    return !parts.specific.isEmpty() || parts.temperature.has_value();
}

bool omConditionOverlaps(const QString& a, const QString& b)
{
    const OmCondParts pa = omCondParts(a);
    const OmCondParts pb = omCondParts(b);
    if (pb.specific.contains(pa.specific)) {
        if (!pa.temperature || !pb.temperature)
            return true;
        return *pa.temperature == *pb.temperature;
    }
    return pa.specific == QSet<QString>{QStringLiteral("hv (гэрэл)")} && pb.specific.isEmpty();  // l10n: source only
}

std::optional<QStringList> omCollect(const QString& answer, const QStringList& candidates,
                                     const QStringList& fallback, RandomSource& rng,
                                     const std::function<bool(const QString&)>& reject)
{
    QSet<QString> seen{omCanonOption(answer)};
    QStringList picked;
    auto take = [&](const QStringList& list) {
        for (const QString& text : list) {
            if (picked.size() >= 3)
                return;
            if (text.trimmed().isEmpty() || (reject && reject(text)))
                continue;
            const QString canon = omCanonOption(text);
            if (seen.contains(canon))
                continue;
            seen.insert(canon);
            picked << text;
        }
    };
    take(candidates);
    if (picked.size() < 3) {
        std::vector<QString> shuffled(fallback.begin(), fallback.end());
        rng.shuffle(shuffled);
        take(QStringList(shuffled.begin(), shuffled.end()));
    }
    if (picked.size() < 3)
        return std::nullopt;
    std::vector<QString> options{answer};
    options.insert(options.end(), picked.begin(), picked.end());
    rng.shuffle(options);
    return QStringList(options.begin(), options.end());
}

std::optional<OmQuestion> omProductQ(const OmReaction& r, const OmPool& pool,
                                     const OmQuizPools& pools, RandomSource& rng)
{
    if (r.products.size() != 1)
        return std::nullopt;
    const QString answer = r.products.front().formula;
    QStringList candidates = r.distractors;
    for (const OmReaction* other : pool) {
        if (other != &r && other->type == r.type && !other->products.empty())
            candidates << other->products.front().formula;
    }
    const auto options = omCollect(answer, candidates, pools.products, rng);
    if (!options)
        return std::nullopt;
    return question(OmQKind::product, r, org::orgText(QStringLiteral("Ямар бүтээгдэхүүн үүсэх вэ?")),
                    omLeftSide(r) + arrow(r) + QStringLiteral("?"), conditionsHint(r), *options, answer);
}

std::optional<OmQuestion> omTypeQ(const OmReaction& r, const OmPool& pool, RandomSource& rng)
{
    if (r.id == QStringLiteral("add-ethene-water") || r.type == kNitrogen)
        return std::nullopt;
    const bool noEster = r.id == QStringLiteral("sub-aspirin") || r.id == QStringLiteral("pol-pet");
    auto allowed = [&](const QString& type) {
        return type != r.type && type != kNitrogen && !(noEster && type == kEsterification);
    };
    std::vector<QString> candidates;
    for (const QString& type : omTypes()) {
        const bool inPool = std::ranges::any_of(pool, [&](const OmReaction* o) { return o->type == type; });
        if (inPool && allowed(type))
            candidates.push_back(omTypeLabel(type));
    }
    rng.shuffle(candidates);
    QStringList fallback;
    for (const QString& type : omTypes()) {
        if (allowed(type))
            fallback << omTypeLabel(type);
    }
    const QString answer = omTypeLabel(r.type);
    const auto options =
        omCollect(answer, QStringList(candidates.begin(), candidates.end()), fallback, rng);
    if (!options)
        return std::nullopt;
    return question(OmQKind::type, r, org::orgText(QStringLiteral("Энэ ямар төрлийн урвал вэ?")),
                    omEquation(r), conditionsHint(r), *options, answer);
}

std::optional<OmQuestion> omConditionQ(const OmReaction& r, const OmPool& pool,
                                       const OmQuizPools& pools, RandomSource& rng)
{
    const QString answer = r.conditions.trimmed();
    if (answer.isEmpty() || r.products.empty() || !omCondAskable(answer))
        return std::nullopt;
    std::vector<QString> candidates;
    for (const OmReaction* other : pool) {
        if (other != &r && !other->conditions.trimmed().isEmpty())
            candidates.push_back(other->conditions);
    }
    rng.shuffle(candidates);
    const auto options =
        omCollect(answer, QStringList(candidates.begin(), candidates.end()), pools.conditions, rng,
                  [&](const QString& text) { return omConditionOverlaps(answer, text); });
    if (!options)
        return std::nullopt;
    const OmSpecies& product = r.products.front();
    const QString hint =
        product.name.isEmpty()
            ? QString()
            : org::orgTextArgs(QStringLiteral("Бүтээгдэхүүн: {0}"), {product.localName()});
    return question(OmQKind::condition, r,
                    org::orgText(QStringLiteral("Ямар нөхцөлд энэ бүтээгдэхүүн гарах вэ?")), omEquation(r),
                    hint, *options, answer);
}

std::optional<OmQuestion> omMarkovQ(const OmReaction& r, const OmQuizPools& pools, RandomSource& rng)
{
    if (!r.markovnikov || r.products.empty())
        return std::nullopt;
    const QString answer = r.products.front().formula;
    const auto options = omCollect(answer, r.distractors, pools.products, rng);
    if (!options)
        return std::nullopt;
    return question(OmQKind::markov, r,
                    org::orgText(QStringLiteral("Марковниковын дүрмээр аль нь ГОЛ бүтээгдэхүүн вэ?")),
                    omLeftSide(r) + arrow(r) + QStringLiteral("?"),
                    org::orgText(QStringLiteral("Устөрөгч нь устөрөгч ОЛОНТОЙ нүүрстөрөгчид нэгдэнэ.")),
                    *options, answer);
}

std::vector<OmQuestion> omBuildQuiz(const OmPool& reactions, std::span<const OmReaction> catalogue,
                                    RandomSource& rng)
{
    OmPool pool = reactions;
    if (pool.empty()) {
        for (const OmReaction& r : catalogue)
            pool.push_back(&r);
    }
    std::vector<OmQuestion> quiz;
    if (pool.empty())
        return quiz;
    const OmQuizPools pools = omQuizPools(catalogue);
    OmPool shuffled = pool;
    rng.shuffle(shuffled);
    OmPool markovs;
    for (const OmReaction* r : pool) {
        if (r->markovnikov)
            markovs.push_back(r);
    }
    rng.shuffle(markovs);

    static constexpr OmQKind kPattern[] = {OmQKind::product, OmQKind::type, OmQKind::markov,
                                           OmQKind::product, OmQKind::condition};
    size_t cursor = 0;
    size_t markovTries = 0;
    auto tryInOrder = [&](const OmReaction& r, OmQKind kind) -> std::optional<OmQuestion> {
        using Builder = std::function<std::optional<OmQuestion>()>;
        const Builder product = [&] { return omProductQ(r, pool, pools, rng); };
        const Builder type = [&] { return omTypeQ(r, pool, rng); };
        const Builder condition = [&] { return omConditionQ(r, pool, pools, rng); };
        std::vector<const Builder*> order;
        switch (kind) {
        case OmQKind::type: order = {&type, &product, &condition}; break;
        case OmQKind::condition: order = {&condition, &type, &product}; break;
        case OmQKind::product:
        case OmQKind::markov: order = {&product, &type, &condition}; break;
        }
        for (const Builder* build : order) {
            if (auto q = (*build)())
                return q;
        }
        return std::nullopt;
    };
    for (int attempt = 0; attempt < 400 && int(quiz.size()) < kOmQuizLength; ++attempt) {
        const OmQKind kind = kPattern[quiz.size() % std::size(kPattern)];
        std::optional<OmQuestion> q;
        if (kind == OmQKind::markov && !markovs.empty()) {
            q = omMarkovQ(*markovs[markovTries % markovs.size()], pools, rng);
            ++markovTries;
        }
        if (!q) {
            const OmReaction& r = *shuffled[cursor % shuffled.size()];
            ++cursor;
            q = tryInOrder(r, kind);
        }
        if (q)
            quiz.push_back(std::move(*q));
    }
    for (size_t k = 1; int(quiz.size()) < kOmQuizLength && k <= 4 * pool.size(); ++k) {
        const OmReaction& r = *shuffled[k % pool.size()];
        std::optional<OmQuestion> q = omTypeQ(r, pool, rng);
        if (!q)
            q = omProductQ(r, pool, pools, rng);
        if (!q)
            q = omConditionQ(r, pool, pools, rng);
        if (q)
            quiz.push_back(std::move(*q));
    }
    return quiz;
}

}  // namespace zirvel::om
