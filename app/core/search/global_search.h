#pragma once
// The app-wide search: entries of every kind (pages, simulators, groups, topics, activities,
// glossary terms, elements, duel modes) with their derived text forms, and the scorer that turns
// a typed text into sections of ranked hits. Pure; the index is built by the app's state.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <functional>
#include <optional>
#include <vector>

namespace zirvel::search {

// In section order.
enum class SearchKind { page, simulator, group, topic, activity, term, element, duel };
inline constexpr SearchKind kSearchKinds[] = {SearchKind::page,     SearchKind::simulator,
                                              SearchKind::group,    SearchKind::topic,
                                              SearchKind::activity, SearchKind::term,
                                              SearchKind::element,  SearchKind::duel};
// The section title (a Mongolian source text) and the ranking bonus of a kind.
QString searchKindTitle(SearchKind kind);
// The kind's name in keys and dumps: "page", "simulator", …
QString searchKindName(SearchKind kind);
int searchKindBonus(SearchKind kind);

enum class SearchAction { push, parentGate, language };

// The three forms of a text, kept back to back in a string that an entry's title and extra
// forms share (one allocation per entry of an index of thousands).
struct SearchForms {
    QString forms;
    qsizetype foldAt = 0;
    qsizetype skeletonAt = 0;
    qsizetype consonantsAt = 0;
    qsizetype endAt = 0;
    QStringView fold() const { return QStringView(forms).sliced(foldAt, skeletonAt - foldAt); }
    QStringView skeleton() const
    {
        return QStringView(forms).sliced(skeletonAt, consonantsAt - skeletonAt);
    }
    QStringView consonants() const
    {
        return QStringView(forms).sliced(consonantsAt, endAt - consonantsAt);
    }
    static SearchForms of(QStringView text);
};

struct SearchEntry {
    SearchKind kind = SearchKind::page;
    QString id;
    QString title;  // already translated
    std::optional<QString> subtitle;
    std::optional<QString> route;
    SearchAction action = SearchAction::push;
    std::optional<QString> image;
    std::optional<QString> emoji;
    std::optional<QString> icon;
    std::optional<QString> symbol;
    std::optional<QString> number;
    std::optional<QString> subject;
    // The extra words the extra forms were derived from, kept only while
    // keepSearchExtraWords(true) is in force (for dumps of the index).
    QStringList extra;
    // Derived when built.
    SearchForms titleForms;
    SearchForms extraForms;

    // Fills the derived forms from the title and the extra words.
    void derive(const QStringList& words = {});
};

// Whether derive() keeps the extra words in `extra`. Off by default: the app reads only the
// derived forms, and keeping the words costs time in an index of thousands.
void keepSearchExtraWords(bool on);

// The entries' texts as a JSON array (kind name, id, title, extra words, symbol, number,
// subtitle, route, subject), so that tools and outside checks can read the index as built.
QByteArray searchEntriesJson(const std::vector<SearchEntry>& entries);

struct SearchHit {
    const SearchEntry* entry = nullptr;
    int score = 0;
};

struct SearchSection {
    SearchKind kind = SearchKind::page;
    std::vector<SearchHit> hits;
    int best() const { return hits.empty() ? 0 : hits.front().score; }
};

struct QueryForms {
    QString fold;
    QStringList skeletons;
    QStringList consonants;
    static QueryForms of(const QString& text);
};

struct PreparedQuery {
    QString trimmed;
    QString fold;
    QueryForms whole;
    std::vector<QueryForms> words;
    static PreparedQuery of(const QString& text);
};

// 0: no match.
int scorePrepared(const SearchEntry& entry, const PreparedQuery& query);

class SearchIndex {
public:
    SearchIndex() = default;
    explicit SearchIndex(std::vector<SearchEntry> entries)
        : m_entries(std::move(entries))
    {
    }
    const std::vector<SearchEntry>& entries() const { return m_entries; }
    // Sections of hits: the scope's section first, then by best score, then in kind order.
    std::vector<SearchSection> search(const QString& text, std::optional<SearchKind> scope,
                                      const std::function<bool(const SearchEntry&)>& accept = {}) const;

private:
    std::vector<SearchEntry> m_entries;
};

}  // namespace zirvel::search
