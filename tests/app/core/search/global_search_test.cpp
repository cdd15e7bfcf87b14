#include "app/core/search/global_search.h"

#include <gtest/gtest.h>

namespace zirvel::search {
namespace {

QString q(const char16_t* s)
{
    return QString::fromUtf16(s);
}

SearchEntry entry(SearchKind kind, const QString& id, const QString& title,
                  const QStringList& extra = {})
{
    SearchEntry e;
    e.kind = kind;
    e.id = id;
    e.title = title;
    e.derive(extra);
    return e;
}

// A small index: an element, the periodic page with its one keyword, a group, a topic, a term.
class GlobalSearch : public ::testing::Test {
protected:
    SearchIndex index = [] {
        std::vector<SearchEntry> entries;
        SearchEntry iron = entry(SearchKind::element, "el-26", q(u"Төмөр"));
        iron.symbol = QStringLiteral("Fe");
        iron.number = QStringLiteral("26");
        entries.push_back(iron);
        entries.push_back(entry(SearchKind::page, "periodic", q(u"Үелэх хүснэгт"), {q(u"Элемент")}));
        entries.push_back(entry(SearchKind::group, "g1", q(u"Химийн урвал")));
        entries.push_back(entry(SearchKind::topic, "t1", q(u"Хими ба амьдрал")));
        entries.push_back(entry(SearchKind::term, "hemi", q(u"Хими")));
        entries.push_back(entry(SearchKind::activity, "a1", q(u"Химийн томьёо бичих")));
        return SearchIndex(std::move(entries));
    }();

    int scoreOf(const QString& text, const char* id) const
    {
        for (const SearchSection& s : index.search(text, std::nullopt)) {
            for (const SearchHit& h : s.hits) {
                if (h.entry->id == QLatin1String(id))
                    return h.score;
            }
        }
        return 0;
    }
};

TEST_F(GlobalSearch, ScoresOfNumbersSymbolsExtrasWordsAndBonuses)
{
    struct Case {
        const char16_t* query;
        const char* id;
        int score;
    };
    const Case cases[] = {
        {u"26", "el-26", 103},         // the number
        {u"Fe", "el-26", 103},         // the symbol as typed
        {u"fe", "el-26", 53},          // the symbol's fold
        {u"төмөр", "el-26", 103},      // the title
        {u"элемент", "periodic", 66},  // the keyword only: 100 × 0.6 + 6
        {u"хими", "hemi", 98},         // a term: 100 − 2
        {u"хими", "t1", 91},           // a topic: 88 + 3
        {u"khimi", "hemi", 64},        // a skeleton match: 66 − 2
        {u"ими", "hemi", 56},          // inside a word: 58 − 2
        {u"и", "hemi", 0},             // one character never inside a word
        {u"х", "hemi", 86},            // ... but at a word start
        // Two words that match no text as a whole: 0.9 × the weaker word, + bonus.
        {u"урвал хими", "g1", 73},     // words 76 and 88: 0.9 × 76 + 5 = 73.4
        {u"урвал зүйл", "g1", 0},
        {u"?!", "hemi", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(q(c.query).toStdString());
        EXPECT_EQ(scoreOf(q(c.query), c.id), c.score);
    }
}

TEST_F(GlobalSearch, SectionsAndTheirOrder)
{
    EXPECT_TRUE(index.search(QStringLiteral("  ?! "), std::nullopt).empty());

    const auto sections = index.search(q(u"хими"), std::nullopt);
    std::vector<SearchKind> kinds;
    for (const SearchSection& s : sections)
        kinds.push_back(s.kind);
    // Term 98, group 93 (88 + 5), topic 91, activity 88: by best, then kind order on ties.
    EXPECT_EQ(kinds, (std::vector{SearchKind::term, SearchKind::group, SearchKind::topic,
                                  SearchKind::activity}));
    const auto scoped = index.search(q(u"хими"), SearchKind::activity);
    EXPECT_EQ(scoped.front().kind, SearchKind::activity);

    // Equal scores: the shorter title first.
    SearchIndex ties({entry(SearchKind::topic, "long", q(u"Эсийн бүтэц ба үүрэг")),
                      entry(SearchKind::topic, "short", q(u"Эсийн бүтэц"))});
    const auto tied = ties.search(q(u"эсийн"), std::nullopt);
    ASSERT_EQ(tied.size(), 1u);
    ASSERT_EQ(tied[0].hits.size(), 2u);
    EXPECT_EQ(tied[0].hits[0].score, tied[0].hits[1].score);
    EXPECT_EQ(tied[0].hits[0].entry->id, QStringLiteral("short"));

    // A simulator and a page of the same name: the simulator first, whatever the page's larger
    // bonus, and the page still listed; a page of another name keeps its place.
    SearchIndex twins({entry(SearchKind::page, "page-periodic", q(u"Үелэх хүснэгт")),
                       entry(SearchKind::simulator, "sim-periodic", q(u"Үелэх хүснэгт")),
                       entry(SearchKind::page, "page-lab", q(u"Лаборатори")),
                       entry(SearchKind::simulator, "sim-lab", q(u"Виртуал лаборатори"))});
    for (const char16_t* typed : {u"үелэх хүснэгт", u"Үелэх", u"uelekh"}) {
        SCOPED_TRACE(q(typed).toStdString());
        const auto found = twins.search(q(typed), std::nullopt);
        ASSERT_EQ(found.size(), 2u);
        EXPECT_EQ(found[0].hits.front().entry->id, QStringLiteral("sim-periodic"));
        EXPECT_EQ(found[1].hits.front().entry->id, QStringLiteral("page-periodic"));
    }
    const auto lab = twins.search(q(u"лаборатори"), std::nullopt);
    ASSERT_EQ(lab.size(), 2u);
    EXPECT_EQ(lab[0].kind, SearchKind::page);

    // The visibility rule filters before scoring.
    const auto none = index.search(q(u"26"), std::nullopt,
                                   [](const SearchEntry& e) { return e.kind != SearchKind::element; });
    EXPECT_TRUE(none.empty());
}

}  // namespace
}  // namespace zirvel::search
