#include "app/features/simulators/sims/hormones/model/hm_texts.h"

#include "app/core/l10n/l10n_string.h"

#include <gtest/gtest.h>

namespace zirvel::hormones {
namespace {

QString u(const char* s)
{
    return QString::fromUtf8(s);
}

class HmTexts : public ::testing::Test {
protected:
    HmTexts() { L10n::current().setTable(QStringLiteral("mn"), {}); }
    ~HmTexts() override { L10n::current().setTable(QStringLiteral("mn"), {}); }
};

TEST_F(HmTexts, TimesReadInSecondsThenWholeMinutes)
{
    const std::pair<double, const char*> cases[] = {
        {1.0 / 120, "0,008 с"}, {0.0999, "0,100 с"}, {0.1, "0,1 с"}, {0.96, "1,0 с"},
        {1, "1 с"},             {59.6, "60 с"},      {60, "1 мин"},  {89, "1 мин"},
        {90, "2 мин"},          {599.8, "10 мин"},   {-1, "0,000 с"},
    };
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(hmTimeText(seconds), u(text)) << seconds;
}

TEST_F(HmTexts, TheLoopExplanationFollowsIodineFirst)
{
    HmLoop loop;
    loop.iodine = false;
    loop.feedback = false;
    loop.size = 1.3;
    EXPECT_EQ(hmLoopText(loop), u("Иод дутуу: тироксин багасч «тоормос» суларлаа — TSH ихсэж бамбайг "
                                  "тасралтгүй өдөөнө. Бамбай томорч бахлуур гарлаа."))
        << "feedback does not matter without iodine";
    loop.size = 1.2;
    EXPECT_TRUE(hmLoopText(loop).endsWith(u("Бамбай томорч эхэллээ.")));
    loop.iodine = true;
    EXPECT_TRUE(hmLoopText(loop).startsWith(u("«Тоормос» алга")));
    // An enlarged thyroid with both intact: no real run ends there, so it is set by hand.
    loop.feedback = true;
    loop.size = 1.25;
    EXPECT_EQ(hmLoopText(loop),
              u("Иод хангалттай: тироксин хэвийн боллоо, TSH буурав. Томорсон бамбай аажим жижгэрнэ."));
    loop.size = 1.2499;
    EXPECT_TRUE(hmLoopText(loop).startsWith(u("Тироксин хангалттай үед")));
}

TEST_F(HmTexts, MongolianJoinedTextsReadAsWritten)
{
    EXPECT_EQ(hmRowText(HmHormone::tsh),
              u("Өнчин тархины урд хэсэг · TSH → Бамбай. Бамбайг өдөөж тироксин ялгаруулна."));
    EXPECT_EQ(hmTableRowText(HmHormone::tsh, true), u("Өнчин тархи · TSH → Бамбай"));
    EXPECT_EQ(hmTableRowText(HmHormone::tsh, false), u("Өнчин тархи · TSH → ?"));
    EXPECT_EQ(hmEffectRowText(HmEffect::heart), u("Зүрх: зүрх түргэснэ"));
    EXPECT_EQ(hmReleaseNotice(HmOrgan::liver, false), u("Таамаг зөрлөө: элэг энэ дааврын рецепторгүй."));
    EXPECT_EQ(hmReleaseNotice(HmOrgan::thyroid, true), u("Таамаг зөв! Бамбай энэ дааврын рецептортой."));
    EXPECT_EQ(hmLower(u("TSH")), u("TSH"));
    EXPECT_EQ(hmLower({}), QString());
}

TEST_F(HmTexts, TheLoopNoticeNamesTshFirstAndIsGoodOnlyWhenBothAreRight)
{
    HmLoop loop;
    loop.iodine = false;
    HmLoopRun run(loop, HmDir::down, HmDir::down);
    run.advance(100);
    bool good = true;
    EXPECT_EQ(hmLoopNotice(run, &good), u("Таамаг: TSH зөрлөө, тироксин зөв."));
    EXPECT_FALSE(good);
    run.tshGuess = HmDir::up;
    EXPECT_EQ(hmLoopNotice(run, &good), u("Таамаг: TSH зөв, тироксин зөв."));
    EXPECT_TRUE(good);
    run.t4Guess.reset();
    EXPECT_EQ(hmLoopNotice(run, &good), u("Таамаг: TSH зөв."));
    run.tshGuess.reset();
    EXPECT_EQ(hmLoopNotice(run, &good), std::nullopt);
}

// Every joined or lower-cased text translates its parts first, so each table key is a whole
// Mongolian text and the case change applies to the translation.
TEST_F(HmTexts, TranslatedPartsAreCasedAndJoinedAfterTranslation)
{
    QHash<QString, QString> en{
        {u("Элэг"), u("Liver")},
        {u("Таамаг зөрлөө: {0} энэ дааврын рецепторгүй."), u("Guess missed: the {0} has no receptor for this hormone.")},
        {u("Зүрх"), u("Heart")},
        {u("Зүрх түргэснэ"), u("Heart speeds up")},
        {u("Өнчин тархины урд хэсэг"), u("Anterior pituitary")},
        {u("Бамбай"), u("Thyroid")},
        {u("Бамбайг өдөөж тироксин ялгаруулна"), u("Stimulates the thyroid to release thyroxine")},
        {u("Өнчин тархи"), u("Pituitary")},
        {u("зөв"), u("right")},
        {u("зөрлөө"), u("missed")},
        {u("тироксин {0}"), u("thyroxine {0}")},
        {u("Таамаг: {0}."), u("Guess: {0}.")},
        {u("Элэг, булчин"), u("Liver, muscle")},
        {u("Инсулин"), u("Insulin")},
    };
    L10n::current().setTable(QStringLiteral("en"), en);
    EXPECT_EQ(hmReleaseNotice(HmOrgan::liver, false),
              u("Guess missed: the liver has no receptor for this hormone."));
    EXPECT_EQ(hmEffectRowText(HmEffect::heart), u("Heart: heart speeds up"));
    EXPECT_EQ(hmRowText(HmHormone::tsh),
              u("Anterior pituitary · TSH → Thyroid. Stimulates the thyroid to release thyroxine."));
    EXPECT_EQ(hmTableRowText(HmHormone::tsh, true), u("Pituitary · TSH → Thyroid"));
    HmLoop loop;
    loop.iodine = false;
    HmLoopRun run(loop, HmDir::down, HmDir::down);
    run.advance(100);
    EXPECT_EQ(hmLoopNotice(run, nullptr), u("Guess: TSH missed, thyroxine right."));
    // German nouns keep their capital inside a sentence.
    L10n::current().setTable(QStringLiteral("de"), {{u("Элэг"), u("Leber")},
                                                    {u("Таамаг зөрлөө: {0} энэ дааврын рецепторгүй."),
                                                     u("Falsch geraten: Die {0} hat keinen Rezeptor.")}});
    EXPECT_EQ(hmReleaseNotice(HmOrgan::liver, false), u("Falsch geraten: Die Leber hat keinen Rezeptor."));
}

}  // namespace
}  // namespace zirvel::hormones
