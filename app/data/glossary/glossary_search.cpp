#include "app/data/glossary/glossary_search.h"

#include "app/core/search/search_text.h"

#include <algorithm>
#include <cmath>

namespace zirvel::glossary {
using namespace search;

namespace {

struct Field {
    QString fold;
    QString skeleton;
    QString consonants;

    static Field of(const QString& text)
    {
        Field f;
        f.fold = searchFold(text);
        f.skeleton = searchSkeletonOfFold(f.fold);
        f.consonants = searchConsonants(f.skeleton);
        return f;
    }
};

struct Query {
    QString fold;
    QStringList skeletons;
    QStringList consonants;

    static Query of(const QString& text)
    {
        Query q;
        q.fold = searchFold(text);
        const bool hasK = text.toLower().contains(QLatin1Char('k'));
        for (const QString& s : searchSkeletonVariants(text)) {
            if (!q.skeletons.contains(s))
                q.skeletons << s;
            if (hasK) {
                QString h = s;
                h.replace(QLatin1Char('k'), QLatin1Char('h'));
                if (!q.skeletons.contains(h))
                    q.skeletons << h;
            }
        }
        for (const QString& s : q.skeletons)
            q.consonants << searchConsonants(s);
        return q;
    }
};

int roundHalfAway(double v)
{
    return int(std::lround(v));  // lround rounds halves away from zero
}

int pairScore(const Field& f, const QString& queryFold, const QString& querySkeleton)
{
    if (queryFold.isEmpty() || f.fold.isEmpty())
        return 0;
    if (f.fold == queryFold)
        return 100;
    if (f.fold.startsWith(queryFold))
        return 88;
    if (startsWordAt(f.fold, queryFold))
        return 76;
    if (querySkeleton.isEmpty() || f.skeleton.isEmpty())
        return 0;
    if (f.skeleton == querySkeleton)
        return 66;
    if (f.skeleton.startsWith(querySkeleton))
        return 60;
    if (startsWordAt(f.skeleton, querySkeleton))
        return 52;
    return 0;
}

int fieldScore(const Field& f, const Query& q)
{
    int best = 0;
    for (const QString& s : q.skeletons)
        best = std::max(best, pairScore(f, q.fold, s));
    if (best > 0)
        return best;
    for (const QString& c : q.consonants) {
        if (QString(c).remove(QLatin1Char(' ')).size() < 3)
            continue;
        if (startsWordAt(f.consonants, c))
            return 26;
    }
    int mid = 0;
    for (const QString& s : q.skeletons) {
        int m = 0;
        if (q.fold.size() < 2 || f.fold.isEmpty())
            m = 0;
        else if (f.fold.contains(q.fold))
            m = 24;
        else if (s.size() >= 3 && f.skeleton.contains(s))
            m = 20;
        mid = std::max(mid, m);
    }
    return mid;
}

}  // namespace

struct GlossarySearchIndex::Indexed {
    const GlossaryTerm* term;
    Field headword;
    std::vector<std::pair<QString, Field>> variants;
    QString defFold;
    QString defSkeleton;

    std::optional<GlossaryHit> match(const Query& q) const
    {
        const int head = fieldScore(headword, q);
        int variantScore = 0;
        const QString* variantText = nullptr;
        for (const auto& [text, field] : variants) {
            const int s = roundHalfAway(fieldScore(field, q) * 0.85);
            if (s > variantScore) {
                variantScore = s;
                variantText = &text;
            }
        }
        if (head >= 1 && head >= variantScore)
            return GlossaryHit{term, head, GlossaryMatchVia::term, {}};
        if (variantScore > 0)
            return GlossaryHit{term, variantScore, GlossaryMatchVia::variant, *variantText};
        int def = 0;
        if (q.fold.size() >= 3) {
            if (startsWordAt(defFold, q.fold)) {
                def = 12;
            } else {
                for (const QString& s : q.skeletons) {
                    if (s.size() >= 3 && startsWordAt(defSkeleton, s)) {
                        def = 10;
                        break;
                    }
                }
            }
        }
        if (def >= 1)
            return GlossaryHit{term, def, GlossaryMatchVia::definition, {}};
        return std::nullopt;
    }
};

GlossarySearchIndex::GlossarySearchIndex(std::shared_ptr<const BioGlossary> glossary)
    : m_glossary(std::move(glossary))
{
    m_items.reserve(m_glossary->terms().size());
    for (const GlossaryTerm& t : m_glossary->terms()) {
        const QString defFold = searchFold(t.definition);
        Indexed item{&t, Field::of(t.term), {}, defFold, searchSkeletonOfFold(defFold)};
        for (const QString& a : t.also)
            item.variants.emplace_back(a, Field::of(a));
        m_items.push_back(std::move(item));
    }
}

GlossarySearchIndex::~GlossarySearchIndex() = default;

std::vector<GlossaryHit>
GlossarySearchIndex::search(const QString& text,
                            const std::function<bool(const GlossaryTerm&)>& accept) const
{
    std::vector<GlossaryHit> hits;
    const Query whole = Query::of(text);
    if (whole.fold.isEmpty())
        return hits;
    std::vector<Query> words;
    for (const QString& w : whole.fold.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        words.push_back(Query::of(w));
    for (const Indexed& item : m_items) {
        if (accept && !accept(*item.term))
            continue;
        std::optional<GlossaryHit> hit = item.match(whole);
        if (!hit && words.size() >= 2) {
            std::optional<GlossaryHit> weakest;
            for (const Query& w : words) {
                const std::optional<GlossaryHit> h = item.match(w);
                if (!h) {
                    weakest.reset();
                    break;
                }
                if (!weakest || h->score < weakest->score)
                    weakest = h;
            }
            if (weakest) {
                weakest->score = roundHalfAway(weakest->score * 0.9);
                hit = weakest;
            }
        }
        if (hit)
            hits.push_back(*hit);
    }
    std::stable_sort(hits.begin(), hits.end(), [](const GlossaryHit& a, const GlossaryHit& b) {
        if (a.score != b.score)
            return a.score > b.score;
        return compareMnKeys(a.term->sortKey, b.term->sortKey) < 0;
    });
    return hits;
}

bool GlossaryFilter::hasQuery() const
{
    return !searchFold(query).isEmpty();
}

int GlossaryResult::count(GlossaryLevel level) const
{
    const auto it = byLevel.find(level);
    return it == byLevel.end() ? 0 : it->second;
}

bool glossaryTermVisible(const GlossaryTerm& term, const std::optional<MinAgeViewer>& viewer)
{
    return !hiddenByMinAge(term.minAge, viewer);
}

GlossaryResult runGlossaryFilter(const GlossarySearchIndex& index, const GlossaryFilter& filter)
{
    const auto admitted = [&filter](const GlossaryTerm& t) {
        if (!glossaryTermVisible(t, filter.viewer))
            return false;
        return !filter.group
            || std::find(t.groupNumbers.begin(), t.groupNumbers.end(), *filter.group)
                   != t.groupNumbers.end();
    };
    GlossaryResult result;
    if (filter.hasQuery()) {
        result.hits = index.search(filter.query, admitted);
    } else {
        for (const GlossaryTerm& t : index.glossary().terms()) {
            if (admitted(t))
                result.hits.push_back({&t, 0, GlossaryMatchVia::term, {}});
        }
    }
    result.total = int(result.hits.size());
    for (const GlossaryHit& h : result.hits)
        ++result.byLevel[h.term->level];
    if (filter.level) {
        std::erase_if(result.hits, [&](const GlossaryHit& h) { return h.term->level != *filter.level; });
    }
    return result;
}

}  // namespace zirvel::glossary
