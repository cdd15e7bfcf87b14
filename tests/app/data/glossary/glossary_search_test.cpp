#include "app/data/glossary/glossary_search.h"

#include <gtest/gtest.h>

namespace zirvel::glossary {
namespace {

QString q(const char16_t* s)
{
    return QString::fromUtf16(s);
}

// A few terms whose forms meet each scoring stage once.
const char16_t* kTerms = uR"([
    {"id": "himi", "term": "Хими", "def": "Бодисын шинжлэх ухаан.", "level": "S",
     "topics": ["bio-topic-4-1"]},
    {"id": "vit", "term": "Витамин", "def": "Органик бодис.", "level": "D",
     "topics": ["bio-topic-10-2"]},
    {"id": "dnh", "term": "ДНХ", "def": "Удамшлын молекул.", "level": "G",
     "topics": ["bio-topic-17-1"], "also": ["DNA"]},
    {"id": "chl", "term": "Хлорофилл", "def": "Ногоон пигмент; гэрэл шингээнэ.", "level": "S",
     "topics": ["bio-topic-6-1"]},
    {"id": "leaf", "term": "Навч", "def": "Хлоропласт агуулсан эрхтэн.", "level": "S",
     "topics": ["bio-topic-6-3"]},
    {"id": "adult", "term": "Үр тогтолт", "def": "Эр, эм үр эс нийлэх.", "level": "G",
     "topics": ["bio-topic-15-1"], "minAge": 13},
    {"id": "aa", "term": "Агаар", "def": "Хийн холимог.", "level": "S", "topics": ["bio-topic-11-1"]},
    {"id": "ab", "term": "Ажил", "def": "Хийн хөдөлгөөн.", "level": "D", "topics": ["bio-topic-11-1"]}
])";

class GlossarySearch : public ::testing::Test {
protected:
    std::shared_ptr<const BioGlossary> glossary =
        std::make_shared<const BioGlossary>(BioGlossary::parse(q(kTerms)));
    GlossarySearchIndex index{glossary};

    std::optional<GlossaryHit> best(const QString& text, const char* id) const
    {
        for (const GlossaryHit& h : index.search(text, {})) {
            if (h.term->id == QLatin1String(id))
                return h;
        }
        return std::nullopt;
    }
};

TEST_F(GlossarySearch, ScoresOfEachStage)
{
    struct Case {
        const char16_t* query;
        const char* id;
        int score;  // 0: no hit
        GlossaryMatchVia via;
    };
    const Case cases[] = {
        {u"хими", "himi", 100, GlossaryMatchVia::term},
        {u"ХИМИ!", "himi", 100, GlossaryMatchVia::term},
        {u"хим", "himi", 88, GlossaryMatchVia::term},
        {u"khimi", "himi", 66, GlossaryMatchVia::term},
        {u"kimi", "himi", 66, GlossaryMatchVia::term},  // through the k → h copy
        {u"vitamin", "vit", 66, GlossaryMatchVia::term},  // through the w skeleton
        {u"dna", "dnh", 85, GlossaryMatchVia::variant},   // 100 × 0.85
        {u"пигмент", "chl", 12, GlossaryMatchVia::definition},
        {u"pigment", "chl", 10, GlossaryMatchVia::definition},
        {u"хлрф", "chl", 26, GlossaryMatchVia::term},  // consonants
        {u"им", "himi", 24, GlossaryMatchVia::term},   // two characters inside a word
        {u"ими", "himi", 24, GlossaryMatchVia::term},
        {u"х", "himi", 88, GlossaryMatchVia::term},    // one character at a word start
        {u"и", "himi", 0, GlossaryMatchVia::term},     // ... never inside a word
        {u"п", "chl", 0, GlossaryMatchVia::term},      // ... nor in a definition
        {u"пи", "chl", 0, GlossaryMatchVia::term},     // two characters never reach a definition
        // Two words: no hit as a whole, 0.9 × the weaker word (the definition's 12).
        {u"хими бодис", "himi", 11, GlossaryMatchVia::definition},
        {u"хими зүйрлэл", "himi", 0, GlossaryMatchVia::term},  // one word matches nothing
        {u"!!!", "himi", 0, GlossaryMatchVia::term},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(q(c.query).toStdString());
        const auto hit = best(q(c.query), c.id);
        if (c.score == 0) {
            EXPECT_FALSE(hit.has_value());
            continue;
        }
        ASSERT_TRUE(hit.has_value());
        EXPECT_EQ(hit->score, c.score);
        EXPECT_EQ(hit->via, c.via);
    }
    EXPECT_EQ(best(QStringLiteral("dna"), "dnh")->variant, QStringLiteral("DNA"));
}

TEST_F(GlossarySearch, EqualScoresInAlphabetOrder)
{
    // "Агаар" and "Ажил" both begin with "а" (88); "Хийн" starts a word of both definitions.
    const auto hits = index.search(q(u"хийн"), {});
    ASSERT_GE(hits.size(), 2u);
    EXPECT_EQ(hits[0].term->id, QStringLiteral("aa"));
    EXPECT_EQ(hits[1].term->id, QStringLiteral("ab"));
    const auto byA = index.search(q(u"а"), {});
    ASSERT_EQ(byA.size(), 2u);
    EXPECT_EQ(byA[0].term->id, QStringLiteral("aa"));
    EXPECT_EQ(byA[0].score, byA[1].score);
}

TEST_F(GlossarySearch, FilterCountsAgeAndGroups)
{
    const MinAgeViewer child{AgeBand::under13, std::nullopt};
    // Without a query every visible term in glossary order, score 0; the hidden one never.
    GlossaryResult all = runGlossaryFilter(index, {QStringLiteral(" - "), {}, {}, child});
    EXPECT_EQ(all.total, 7);
    for (const GlossaryHit& h : all.hits) {
        EXPECT_NE(h.term->id, QStringLiteral("adult"));
        EXPECT_EQ(h.score, 0);
    }
    EXPECT_EQ(all.hits.front().term->id, QStringLiteral("aa"));
    EXPECT_TRUE(runGlossaryFilter(index, {q(u"үр"), {}, {}, child}).hits.empty());
    EXPECT_EQ(runGlossaryFilter(index, {q(u"үр"), {}, {}, std::nullopt}).hits.size(), 1u);

    // Counts follow the query and the group, not the chosen level.
    const GlossaryResult basic =
        runGlossaryFilter(index, {q(u"х"), GlossaryLevel::basic, {}, std::nullopt});
    EXPECT_EQ(basic.total, 2);  // Хими (S), Хлорофилл (S)
    EXPECT_EQ(basic.count(GlossaryLevel::basic), 2);
    EXPECT_EQ(basic.count(GlossaryLevel::advanced), 0);
    const GlossaryResult advanced =
        runGlossaryFilter(index, {QString(), GlossaryLevel::advanced, {}, std::nullopt});
    EXPECT_EQ(advanced.hits.size(), 2u);
    EXPECT_EQ(advanced.total, 8);
    EXPECT_EQ(advanced.count(GlossaryLevel::basic), 4);
    EXPECT_EQ(advanced.count(GlossaryLevel::medium), 2);
    const GlossaryResult group = runGlossaryFilter(index, {QString(), {}, 11, std::nullopt});
    EXPECT_EQ(group.total, 2);
    EXPECT_EQ(group.count(GlossaryLevel::medium), 1);
}

}  // namespace
}  // namespace zirvel::glossary
