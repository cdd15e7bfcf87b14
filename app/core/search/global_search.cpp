#include "app/core/search/global_search.h"

#include "app/core/search/search_text.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <atomic>
#include <cmath>

namespace zirvel::search {
namespace {

int roundHalfAway(double v)
{
    return int(std::lround(v));
}

int pairScore(const SearchForms& f, const QString& q, const QString& s, bool strict)
{
    const QStringView fold = f.fold();
    if (q.isEmpty() || fold.isEmpty())
        return 0;
    if (fold == q)
        return 100;
    if (fold.startsWith(q))
        return 88;
    if (startsWordAt(fold, q))
        return 76;
    if (!strict && fold.contains(q))
        return 58;
    const QStringView skeleton = f.skeleton();
    if (s.isEmpty() || skeleton.isEmpty())
        return 0;
    if (skeleton == s)
        return 66;
    if (skeleton.startsWith(s))
        return 60;
    if (startsWordAt(skeleton, s))
        return 52;
    if (!strict && s.size() >= 3 && skeleton.contains(s))
        return 36;
    return 0;
}

int fieldScore(const SearchForms& f, const QueryForms& q, bool strict)
{
    int best = 0;
    for (const QString& s : q.skeletons)
        best = std::max(best, pairScore(f, q.fold, s, strict));
    if (best > 0)
        return best;
    for (const QString& c : q.consonants) {
        if (c.size() - c.count(QLatin1Char(' ')) < 3)
            continue;
        if (startsWordAt(f.consonants(), c))
            return 26;
    }
    return 0;
}

int entryScore(const SearchEntry& e, const QueryForms& q, bool strict)
{
    return std::max(fieldScore(e.titleForms, q, strict),
                    roundHalfAway(fieldScore(e.extraForms, q, strict) * 0.6));
}

}  // namespace

QString searchKindTitle(SearchKind kind)
{
    switch (kind) {
    case SearchKind::page: return QStringLiteral("Хуудас");
    case SearchKind::simulator: return QStringLiteral("Симулятор");
    case SearchKind::group: return QStringLiteral("Бүлгүүд");
    case SearchKind::topic: return QStringLiteral("Сэдвүүд");
    case SearchKind::activity: return QStringLiteral("Даалгаврууд");
    case SearchKind::term: return QStringLiteral("Нэр томьёо");
    case SearchKind::element: return QStringLiteral("Элементүүд");
    case SearchKind::duel: return QStringLiteral("Дуэль");
    }
    return {};
}

QString searchKindName(SearchKind kind)
{
    switch (kind) {
    case SearchKind::page: return QStringLiteral("page");
    case SearchKind::simulator: return QStringLiteral("simulator");
    case SearchKind::group: return QStringLiteral("group");
    case SearchKind::topic: return QStringLiteral("topic");
    case SearchKind::activity: return QStringLiteral("activity");
    case SearchKind::term: return QStringLiteral("term");
    case SearchKind::element: return QStringLiteral("element");
    case SearchKind::duel: return QStringLiteral("duel");
    }
    return {};
}

QByteArray searchEntriesJson(const std::vector<SearchEntry>& entries)
{
    QJsonArray out;
    for (const SearchEntry& e : entries) {
        QJsonObject o{{QStringLiteral("kind"), searchKindName(e.kind)},
                      {QStringLiteral("id"), e.id},
                      {QStringLiteral("title"), e.title},
                      {QStringLiteral("extra"), QJsonArray::fromStringList(e.extra)}};
        const auto put = [&o](const char* key, const std::optional<QString>& value) {
            if (value)
                o.insert(QLatin1String(key), *value);
        };
        put("symbol", e.symbol);
        put("number", e.number);
        put("subtitle", e.subtitle);
        put("route", e.route);
        put("subject", e.subject);
        out.append(o);
    }
    return QJsonDocument(out).toJson(QJsonDocument::Compact);
}

int searchKindBonus(SearchKind kind)
{
    switch (kind) {
    case SearchKind::page: return 6;
    case SearchKind::simulator: return 4;
    case SearchKind::group: return 5;
    case SearchKind::topic: return 3;
    case SearchKind::activity: return 0;
    case SearchKind::term: return -2;
    case SearchKind::element: return 3;
    case SearchKind::duel: return 2;
    }
    return 0;
}

namespace {

// Scratch buffers kept per thread: building an index derives thousands of forms, and only the
// joined result is allocated.
struct FormScratch {
    QString fold;
    QString skeleton;
    QString consonants;
    void derive(QStringView text)
    {
        searchFoldInto(text, fold);
        searchSkeletonInto(fold, skeleton);
        searchConsonantsInto(skeleton, consonants);
    }
    qsizetype size() const
    {
        return fold.isEmpty() ? 0 : fold.size() + skeleton.size() + consonants.size();
    }
    // Copies the three forms to `to` + `at` (room for size() units) and describes where they
    // are; `at` moves past them.
    void writeTo(char16_t* to, qsizetype& at, SearchForms& f) const
    {
        const auto put = [&](const QString& part) {
            std::copy_n(reinterpret_cast<const char16_t*>(part.constData()), part.size(), to + at);
            at += part.size();
        };
        f.foldAt = at;
        if (!fold.isEmpty())
            put(fold);
        f.skeletonAt = at;
        if (!fold.isEmpty())
            put(skeleton);
        f.consonantsAt = at;
        if (!fold.isEmpty())
            put(consonants);
        f.endAt = at;
    }
};

}  // namespace

SearchForms SearchForms::of(QStringView text)
{
    thread_local FormScratch scratch;
    scratch.derive(text);
    SearchForms f;
    f.forms.resize(scratch.size());
    qsizetype at = 0;
    scratch.writeTo(f.forms.isEmpty() ? nullptr : reinterpret_cast<char16_t*>(f.forms.data()),
                    at, f);
    return f;
}

namespace {
std::atomic<bool> keepExtraWords{false};
}  // namespace

void keepSearchExtraWords(bool on)
{
    keepExtraWords.store(on, std::memory_order_relaxed);
}

void SearchEntry::derive(const QStringList& words)
{
    thread_local FormScratch title;
    thread_local FormScratch more;
    thread_local QString joined;
    if (keepExtraWords.load(std::memory_order_relaxed)) [[unlikely]]
        extra = words;
    title.derive(this->title);
    const bool hasExtra = !words.isEmpty();
    if (words.size() == 1) {
        more.derive(words.front());
    } else if (hasExtra) {
        // The words joined by spaces; a space folds to the separator the joined text would have.
        joined.resize(0);
        for (const QString& word : words)
            joined.append(word).append(QLatin1Char(' '));
        more.derive(joined);
    }
    // Written straight into the title's string (one allocation), which the extra forms share.
    QString& forms = titleForms.forms;
    forms = QString();
    forms.resize(title.size() + (hasExtra ? more.size() : 0));
    char16_t* to = forms.isEmpty() ? nullptr : reinterpret_cast<char16_t*>(forms.data());
    qsizetype at = 0;
    title.writeTo(to, at, titleForms);
    if (hasExtra) {
        more.writeTo(to, at, extraForms);
        extraForms.forms = forms;
    } else {
        extraForms = {};
    }
}

QueryForms QueryForms::of(const QString& text)
{
    QueryForms q;
    q.fold = searchFold(text);
    q.skeletons = searchSkeletonVariants(text);
    for (const QString& s : q.skeletons)
        q.consonants << searchConsonants(s);
    return q;
}

PreparedQuery PreparedQuery::of(const QString& text)
{
    PreparedQuery p;
    p.trimmed = text.trimmed();
    p.whole = QueryForms::of(text);
    p.fold = p.whole.fold;
    for (const QString& w : p.fold.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        p.words.push_back(QueryForms::of(w));
    return p;
}

int scorePrepared(const SearchEntry& entry, const PreparedQuery& query)
{
    const QString& f = query.fold;
    if (f.isEmpty())
        return 0;
    const bool strict = f.size() < 2;
    const int bonus = searchKindBonus(entry.kind);
    if (entry.number && *entry.number == f)
        return bonus + 100;
    if (entry.symbol && *entry.symbol == query.trimmed)
        return bonus + 100;
    const int b = entryScore(entry, query.whole, strict);
    if (entry.symbol && searchFold(*entry.symbol) == f)
        return std::max(bonus + 50, b + bonus);
    if (b > 0)
        return b + bonus;
    if (query.words.size() < 2)
        return 0;
    int weakest = -1;
    for (const QueryForms& w : query.words) {
        const int s = entryScore(entry, w, w.fold.size() < 2);
        if (s == 0)
            return 0;
        weakest = weakest < 0 ? s : std::min(weakest, s);
    }
    return roundHalfAway(weakest * 0.9) + bonus;
}

std::vector<SearchSection> SearchIndex::search(const QString& text, std::optional<SearchKind> scope,
                                               const std::function<bool(const SearchEntry&)>& accept) const
{
    std::vector<SearchSection> sections;
    const PreparedQuery query = PreparedQuery::of(text);
    if (query.fold.isEmpty())
        return sections;
    std::vector<std::vector<SearchHit>> byKind(std::size(kSearchKinds));
    for (const SearchEntry& e : m_entries) {
        if (accept && !accept(e))
            continue;
        const int score = scorePrepared(e, query);
        if (score > 0)
            byKind[size_t(e.kind)].push_back({&e, score});
    }
    // A simulator and the app page of the same name: the learner typing it is after the
    // simulator, so the page ranks just under it.
    auto& pages = byKind[size_t(SearchKind::page)];
    const auto& simulators = byKind[size_t(SearchKind::simulator)];
    if (!pages.empty() && !simulators.empty()) {
        QHash<QString, int> simulatorScores;
        for (const SearchHit& h : simulators) {
            int& best = simulatorScores[searchFold(h.entry->title)];
            best = std::max(best, h.score);
        }
        for (SearchHit& h : pages)
            if (const auto it = simulatorScores.constFind(searchFold(h.entry->title));
                it != simulatorScores.constEnd())
                h.score = std::max(1, std::min(h.score, *it - 1));
    }
    for (SearchKind kind : kSearchKinds) {
        auto& hits = byKind[size_t(kind)];
        if (hits.empty())
            continue;
        std::stable_sort(hits.begin(), hits.end(), [](const SearchHit& a, const SearchHit& b) {
            if (a.score != b.score)
                return a.score > b.score;
            return a.entry->title.size() < b.entry->title.size();
        });
        sections.push_back({kind, std::move(hits)});
    }
    std::stable_sort(sections.begin(), sections.end(),
                     [&scope](const SearchSection& a, const SearchSection& b) {
                         const bool aScope = scope && a.kind == *scope;
                         const bool bScope = scope && b.kind == *scope;
                         if (aScope != bScope)
                             return aScope;
                         return a.best() > b.best();
                     });
    return sections;
}

}  // namespace zirvel::search
