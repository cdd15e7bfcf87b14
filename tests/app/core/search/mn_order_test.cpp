#include "app/core/search/mn_order.h"

#include <QStringList>
#include <algorithm>
#include <gtest/gtest.h>

namespace zirvel::search {
namespace {

QString q(const char16_t* s)
{
    return QString::fromUtf16(s);
}

bool before(const char16_t* a, const char16_t* b)
{
    return compareMnKeys(mnSortKey(q(a)), mnSortKey(q(b))) < 0;
}

TEST(MnOrder, AlphabetSpaceLatinDigitsAndSymbols)
{
    // Each pair sorts in the order written.
    const std::pair<const char16_t*, const char16_t*> pairs[] = {
        {u"эс хана", u"эсийн"},  // the space ranks before every letter
        {u"ус", u"үс"},          {u"үс", u"фаг"},
        {u"овог", u"өвс"},       {u"өвс", u"паренхим"},
        {u"ёс", u"жим"},         {u"ес", u"ёс"},  // ё is a letter of its own
        {u"яс", u"DNA"},         {u"яс", u"3D"},  {u"DNA", u"élan"},
        {u"яс", u"«Улаан ном»"}, {u"«Улаан ном»", u"3D"},
        {u"эс", u"эсийн"},  // a prefix first
    };
    for (const auto& [a, b] : pairs) {
        SCOPED_TRACE(q(a).toStdString() + " < " + q(b).toStdString());
        EXPECT_TRUE(before(a, b));
        EXPECT_FALSE(before(b, a));
    }
    EXPECT_EQ(compareMnKeys(mnSortKey(q(u"Эс")), mnSortKey(q(u"эс"))), 0);
    // A character outside the basic plane is one code point, so one rank.
    EXPECT_EQ(mnSortKey(q(u"а🌱")).size(), 2u);
    EXPECT_EQ(mnSortKey(q(u"а🌱")).back(), 50);
}

TEST(MnOrder, LetterGroups)
{
    struct Case {
        const char16_t* term;
        bool latin;
        const char16_t* letter;
    };
    const Case cases[] = {
        {u"өвс", false, u"Ө"},         {u"ёс", false, u"Ё"},
        {u"Үр", false, u"Ү"},          {u"DNA", false, u"Латин үсэг, тоо"},
        {u"3D", false, u"Латин үсэг, тоо"}, {u"«Улаан ном»", false, u"У"},
        {u"", false, u"Латин үсэг, тоо"},   {u"DNA", true, u"D"},
        {u"3D", true, u"Тоо, тэмдэг"}, {u"élan", true, u"É"},
        {u"эс", true, u"Тоо, тэмдэг"}, {u"", true, u"Тоо, тэмдэг"},
        // filed by the first letter after the quotation marks, in every language's letters
        {u"„Czerwona księga”", true, u"C"}, {u"(DNA)", true, u"D"},
        {u"łodyga", true, u"Ł"},            {u"„ż”", true, u"Ż"},
        {u"“", true, u"Тоо, тэмдэг"},       {u"— эс", false, u"Э"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(q(c.term).toStdString());
        EXPECT_EQ(glossaryLetterOf(q(c.term), c.latin), q(c.letter));
    }
    // A quoted term sorts among the terms of its letter, so its letter's group stays one run.
    const MnSortKey quoted = glossarySortKey(q(u"„Czerwona księga”"));
    EXPECT_LT(compareMnKeys(glossarySortKey(q(u"cukier")), quoted), 0);
    EXPECT_LT(compareMnKeys(quoted, glossarySortKey(q(u"dna"))), 0);
}

TEST(MnOrder, LatinFlagNeedsMoreThanHalf)
{
    EXPECT_FALSE(glossaryIsLatin({}));
    EXPECT_FALSE(glossaryIsLatin({QString(), QString()}));
    EXPECT_FALSE(glossaryIsLatin({q(u"DNA"), q(u"эс")}));                // exactly half
    EXPECT_FALSE(glossaryIsLatin({q(u"DNA"), q(u"эс"), QString()}));     // empty terms do not count
    EXPECT_TRUE(glossaryIsLatin({q(u"DNA"), q(u"cell"), q(u"эс")}));
    EXPECT_TRUE(glossaryIsLatin({q(u"DNA"), QString()}));
    EXPECT_FALSE(glossaryIsLatin({q(u"élan"), q(u"3D"), q(u"DNA")}));    // é is no a to z
}

}  // namespace
}  // namespace zirvel::search
