#include "app/features/simulators/sims/organic_nomenclature/model/on_quiz.h"

#include "app/features/simulators/sims/organic_nomenclature/model/on_catalogue.h"
#include "app/features/simulators/sims/organic_nomenclature/model/on_classes.h"
#include "app/features/simulators/sims/organic_nomenclature/model/on_labels.h"
#include "app/features/simulators/sims/organic_nomenclature/model/on_text.h"
#include "platform/app/random.h"

#include <QHash>
#include <QSet>
#include <optional>

namespace zirvel::on {

namespace {

using org::OrgCompound;
using Rows = std::vector<const OrgCompound*>;

const QString kDot = QStringLiteral(" · ");
const QString kArrow = QStringLiteral(" → ");

const QHash<QString, int>& condensedCount()
{
    static const QHash<QString, int> table = [] {
        QHash<QString, int> t;
        for (const OrgCompound& c : onCompounds())
            ++t[c.condensed];
        return t;
    }();
    return table;
}

const QHash<QString, Rows>& byFormula()
{
    static const QHash<QString, Rows> table = [] {
        QHash<QString, Rows> t;
        for (const OrgCompound& c : onCompounds())
            t[c.formula].push_back(&c);
        return t;
    }();
    return table;
}

bool uniqueCondensed(const OrgCompound& c)
{
    return condensedCount().value(c.condensed) == 1 && c.condensed != c.formula;
}

QString classLabel(const OrgCompound& c)
{
    return onText(onClassLabel(c.series));
}

struct Round {
    platform::app::RandomSource& random;
    const QSet<QString>& poolIds;

    // Same class first, then other classes of the pool, then the rest; each part shuffled.
    Rows candidates(const OrgCompound& compound)
    {
        Rows same, inPool, rest;
        for (const OrgCompound& row : onCompounds()) {
            if (row.id == compound.id)
                continue;
            if (row.series == compound.series)
                same.push_back(&row);
            else if (poolIds.contains(row.id))
                inPool.push_back(&row);
            else
                rest.push_back(&row);
        }
        random.shuffle(same);
        random.shuffle(inPool);
        random.shuffle(rest);
        same.insert(same.end(), inPool.begin(), inPool.end());
        same.insert(same.end(), rest.begin(), rest.end());
        return same;
    }

    static QStringList distinct(const QStringList& texts, const QString& answer)
    {
        QStringList taken;
        for (const QString& t : texts) {
            if (taken.size() == 3)
                break;
            if (!t.isEmpty() && t != answer && !taken.contains(t))
                taken << t;
        }
        return taken;
    }

    std::optional<OnQuestion> assemble(OnQuizType kind, const QString& answer,
                                       const QStringList& distractors, QString explanation,
                                       QString prompt, QString title, QString subtitle)
    {
        if (distractors.size() < 3)
            return std::nullopt;
        std::vector<QString> options = {answer, distractors[0], distractors[1], distractors[2]};
        random.shuffle(options);
        OnQuestion q;
        q.kind = kind;
        q.prompt = std::move(prompt);
        q.title = std::move(title);
        q.subtitle = std::move(subtitle);
        q.explanation = std::move(explanation);
        for (int i = 0; i < 4; ++i) {
            q.options[size_t(i)] = options[size_t(i)];
            if (options[size_t(i)] == answer)
                q.correctIndex = i;
        }
        return q;
    }

    std::optional<OnQuestion> build(OnQuizType kind, const OrgCompound& c)
    {
        switch (kind) {
        case OnQuizType::formulaToName: {
            if (!uniqueCondensed(c))
                return std::nullopt;
            const QString answer = c.localName();
            QStringList texts;
            for (const OrgCompound* o : candidates(c))
                texts << o->localName();
            return assemble(kind, answer, distinct(texts, answer),
                            c.condensed + kArrow + answer + u'.',
                            onText(QStringLiteral("Энэ томьёо аль нэгдлийнх вэ?")), c.condensed,
                            c.formula + kDot + classLabel(c));
        }
        case OnQuizType::nameToFormula: {
            if (!uniqueCondensed(c))
                return std::nullopt;
            const QString name = c.localName();
            QStringList texts;
            for (const OrgCompound* o : candidates(c))
                if (o->condensed != c.formula)
                    texts << o->condensed;
            return assemble(kind, c.condensed, distinct(texts, c.condensed),
                            name + kArrow + c.condensed + QStringLiteral(" (") + c.formula
                                + QStringLiteral(")."),
                            onText(QStringLiteral("Энэ нэрийн хураангуй томьёо аль нь вэ?")), name,
                            classLabel(c));
        }
        case OnQuizType::isomer: {
            Rows isomers;
            for (const OrgCompound* o : byFormula().value(c.formula))
                if (o->id != c.id && poolIds.contains(o->id))
                    isomers.push_back(o);
            if (isomers.empty())
                return std::nullopt;
            random.shuffle(isomers);
            const QString answer = isomers.front()->localName();
            QStringList texts;
            for (const OrgCompound* o : candidates(c))
                if (o->formula != c.formula)
                    texts << o->localName();
            return assemble(
                kind, answer, distinct(texts, answer),
                onTextArgs(QStringLiteral("{0} нь мөн {1} томьёотой — бүтэц нь өөр изомер."),
                           {answer, c.formula}),
                onText(QStringLiteral("Аль нь изомер вэ? (ижил молекулын томьёотой)")),
                c.localName(), c.formula + kDot + c.condensed);
        }
        case OnQuizType::generalFormula: {
            const QString answer = onGeneralFormulaOfCompound(c);
            if (answer.isEmpty())
                return std::nullopt;
            const std::set<QString> alsoTrue = onAlsoTrueGeneralFormulas(c);
            std::vector<QString> pool;
            for (const QString& f : kOnAllGeneralFormulas())
                if (!alsoTrue.count(f))
                    pool.push_back(f);
            random.shuffle(pool);
            const QStringList texts(pool.begin(), pool.end());
            return assemble(kind, answer, distinct(texts, answer),
                            onTextArgs(QStringLiteral("{0} нь {1} — ерөнхий томьёо {2}."),
                                       {c.localName(), onText(c.series), answer}),
                            onText(QStringLiteral("Энэ нэгдлийн ангийн ерөнхий томьёо аль нь вэ?")),
                            c.localName(), c.formula);
        }
        }
        return std::nullopt;
    }
};

}  // namespace

std::vector<OnQuestion> onGenerateRound(const std::vector<const OrgCompound*>& given,
                                        std::uint64_t seed)
{
    Rows pool = given;
    if (pool.empty())
        for (const OrgCompound& c : onCompounds())
            pool.push_back(&c);
    QSet<QString> ids;
    for (const OrgCompound* c : pool)
        ids.insert(c->id);
    platform::app::SeededRandom random(seed);
    Round round{random, ids};

    Rows order;
    while (order.size() < 30) {
        Rows copy = pool;
        random.shuffle(copy);
        order.insert(order.end(), copy.begin(), copy.end());
    }
    static constexpr OnQuizType kKinds[] = {OnQuizType::formulaToName, OnQuizType::nameToFormula,
                                            OnQuizType::isomer, OnQuizType::generalFormula};
    std::vector<OnQuestion> out;
    for (const OrgCompound* c : order) {
        if (out.size() >= 10)
            break;
        const OnQuizType planned = kKinds[out.size() % 4];
        std::optional<OnQuestion> q = round.build(planned, *c);
        for (OnQuizType other : kKinds) {
            if (q)
                break;
            if (other != planned)
                q = round.build(other, *c);
        }
        if (q)
            out.push_back(std::move(*q));
    }
    return out;
}

std::set<QString> onAlsoTrueGeneralFormulas(const OrgCompound& compound)
{
    std::set<QString> out;
    if (compound.series != u"арен")
        return out;
    if (const OrgMol* mol = onCatalogMol(compound)) {
        for (const QString& cls : onFunctionalClassesOfMol(*mol)) {
            const QString f = onGeneralFormulaOf(cls, QString(), nullptr);
            if (!f.isEmpty())
                out.insert(f);
            if (cls == u"амин") {
                out.insert(QStringLiteral("R₂NH"));
                out.insert(QStringLiteral("R₃N"));
            }
        }
    }
    if (onGeneralFormulaOfCompound(compound) == u"CₙH₂ₙ₋₆") {
        out.insert(QStringLiteral("C₆H₅–R"));
        out.insert(QStringLiteral("C₆H₄(R)(R′)"));
    }
    return out;
}

bool onQuizIsGreat(int score, int count)
{
    // ⌈0.8 × count⌉ in whole numbers: score ≥ 0.8 × count.
    return count > 0 && score * 5 >= count * 4;
}

QString onQuizFinishTitle(int score, int count)
{
    return onQuizIsGreat(score, count) ? onText(QStringLiteral("Гайхалтай!"))
                                       : onText(QStringLiteral("Багц дууслаа"));
}

}  // namespace zirvel::on
