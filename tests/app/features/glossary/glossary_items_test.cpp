#include "app/features/glossary/glossary_items.h"

#include <gtest/gtest.h>

namespace zirvel {
namespace {

TEST(GlossaryItems, CountsInGroupsOfThree)
{
    const std::pair<qint64, const char*> cases[] = {
        {0, "0"},       {999, "999"},         {1000, "1 000"},
        {1234, "1 234"}, {100000, "100 000"}, {1234567, "1 234 567"},
    };
    for (const auto& [n, text] : cases)
        EXPECT_EQ(formatGlossaryCount(n), QString::fromLatin1(text)) << n;
}

TEST(GlossaryItems, LetterHeadersOnlyWithoutQuery)
{
    const auto g = std::make_shared<const glossary::BioGlossary>(glossary::BioGlossary::parse(
        QString::fromUtf16(uR"([
            {"id": "a1", "term": "Ангилал", "def": "d", "level": "S", "topics": ["bio-topic-1-1"]},
            {"id": "a2", "term": "Амьсгал", "def": "d", "level": "S", "topics": ["bio-topic-1-1"]},
            {"id": "b", "term": "Бөөм", "def": "d", "level": "S", "topics": ["bio-topic-1-1"]},
            {"id": "d", "term": "DNA", "def": "d", "level": "S", "topics": ["bio-topic-1-1"]}
        ])")));
    glossary::GlossarySearchIndex index(g);
    const auto all = glossaryItems(glossary::runGlossaryFilter(index, {}), false);
    QStringList shape;
    for (const GlossaryItem& i : all)
        shape << (i.isHeader() ? QStringLiteral("[") + i.letter + QStringLiteral("]") : i.hit.term->id);
    EXPECT_EQ(shape, (QStringList{QString::fromUtf16(u"[А]"), "a2", "a1", QString::fromUtf16(u"[Б]"),
                                  "b", QString::fromUtf16(u"[Латин үсэг, тоо]"), "d"}));
    EXPECT_EQ(glossaryItemIndex(all, QStringLiteral("b")), 4);
    EXPECT_EQ(glossaryItemIndex(all, QStringLiteral("zz")), std::nullopt);
    const auto found = glossaryItems(
        glossary::runGlossaryFilter(index, {QString::fromUtf16(u"а"), {}, {}, {}}), true);
    EXPECT_EQ(found.size(), 2u);
    EXPECT_FALSE(found[0].isHeader());
}

// A list of equally tall rows of which only those near the viewport are built: each step jumps
// to the estimate and the next step sees the rows built there.
TEST(GlossaryItems, RevealReachesADistantRowInFewSteps)
{
    struct Case {
        int count;
        double rowHeight;  // the rows' true height; the estimate assumes an average
        int target;
    };
    const Case cases[] = {{3000, 62, 2900}, {3000, 90, 1500}, {3000, 40, 2999}, {40, 62, 30}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        const double viewport = 600;
        const double maxOffset = c.count * c.rowHeight - viewport;
        double offset = 0;
        GlossaryReveal reveal;
        reveal.target = c.target;
        reveal.itemCount = c.count;
        bool reached = false;
        for (int guard = 0; guard < 40; ++guard) {
            GlossaryReveal::View v{offset, viewport, maxOffset,
                                   std::max(0, int(offset / c.rowHeight) - 3),
                                   std::min(c.count - 1, int((offset + viewport) / c.rowHeight) + 3)};
            if (c.target >= v.firstBuilt && c.target <= v.lastBuilt) {
                reached = true;
                break;
            }
            const auto next = reveal.next(v);
            ASSERT_TRUE(next.has_value());
            offset = *next;
        }
        EXPECT_TRUE(reached);
        EXPECT_LE(reveal.steps, GlossaryReveal::maxSteps);
    }
}

}  // namespace
}  // namespace zirvel
