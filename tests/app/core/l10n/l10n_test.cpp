#include "app/core/l10n/app_locale.h"
#include "app/core/l10n/l10n_count.h"
#include "app/core/l10n/l10n_quote.h"
#include "app/core/l10n/l10n_string.h"
#include "platform/storage/preferences.h"
#include "support/run_task.h"
#include "support/test_env.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace zirvel;
using zirvel::test::runTask;

namespace {
class L10nTest : public ::testing::Test {
protected:
    void SetUp() override { GeoCountry::setCurrent(std::nullopt); }
    void TearDown() override
    {
        runTask(L10n::current().load("mn"));
        GeoCountry::setCurrent(std::nullopt);
    }
    test_support::TestEnv env;
    const std::shared_ptr<platform::storage::MemoryPreferences> prefs = env.prefs;
};
}  // namespace

TEST_F(L10nTest, TranslateFallsBackToTheSourceAndFillsPlaceholdersOnce)
{
    runTask(L10n::current().load("en"));
    EXPECT_EQ(tr(QString::fromUtf8("ус")), "water");
    EXPECT_EQ(tr(QString::fromUtf8("танихгүй текст")), QString::fromUtf8("танихгүй текст"));
    EXPECT_EQ(trArgs(QString::fromUtf8("Шөвгийн {0}"), {"8"}), "Round of 8");
    runTask(L10n::current().load("mn"));
    EXPECT_EQ(trArgs("{0}-{0}-{1}-{2}", {"3", "abc"}), "3-3-abc-{2}");
    // A placeholder inside an argument stays as written.
    EXPECT_EQ(trArgs("{0} and {1}", {"a{1}", "b"}), "a{1} and b");
    EXPECT_EQ(trArgs("{x} {} {10}", {"a"}), "{x} {} {10}");
    // A language without a table file shows the source texts.
    runTask(L10n::current().load("zz"));
    EXPECT_EQ(tr(QString::fromUtf8("ус")), QString::fromUtf8("ус"));
}

// A short text with a sense of its own is translated on its own, and reads as its words in
// Mongolian and wherever a table lacks it.
TEST_F(L10nTest, ATextWithItsSenseReadsAsItsWordsWhereNoTableTranslatesIt)
{
    const QString acid = QString::fromUtf8("Хүч");
    const QString stimulus = QString::fromUtf8("Хүч @stimulus");
    L10n::current().setTable("es", {{acid, "Fuerza"}, {stimulus, "Intensidad"}});
    EXPECT_EQ(tr(acid), "Fuerza");
    EXPECT_EQ(tr(stimulus), "Intensidad");
    EXPECT_EQ(trArgs(QString::fromUtf8("{0} хүч @force"), {"5"}), QString::fromUtf8("5 хүч"));
    runTask(L10n::current().load("mn"));
    EXPECT_EQ(tr(stimulus), acid);
    EXPECT_EQ(tr(QString::fromUtf8("и-мэйл: a@b.mn")), QString::fromUtf8("и-мэйл: a@b.mn"));
}

// A quoted name the code composes reads with the same marks as the language's translated texts
// that quote one.
TEST_F(L10nTest, ComposedQuotesUseTheMarksOfTheLanguagesTable)
{
    EXPECT_EQ(quotedIn("mn", QString::fromUtf8("ус")), QString::fromUtf8("«ус»"));
    for (const char* code : {"ru", "kk", "uz", "ky", "en", "de", "fr", "es", "pl", "sv"}) {
        runTask(L10n::current().load(code));
        const QString table = tr(QString::fromUtf8("«{0}» олдсонгүй"));
        EXPECT_TRUE(table.contains(quotedIn(code, "{0}"))) << code << ": " << table.toStdString();
        EXPECT_EQ(quoted("{0}"), quotedIn(code, "{0}")) << code;
    }
}

// A count text takes the form its language uses for that count; the shipped tables are read.
TEST_F(L10nTest, ACountTextTakesItsLanguagesFormForTheCount)
{
    struct Case {
        const char* lang;
        qint64 count;
        const char* shown;
    };
    const Case cases[] = {
        {"en", 1, "1 topic"},      {"en", 0, "0 topics"},     {"en", 21, "21 topics"},
        {"fr", 0, "0 thème"},      {"fr", 1, "1 thème"},      {"fr", 2, "2 thèmes"},
        {"de", 1, "1 Thema"},      {"de", 3, "3 Themen"},
        {"mn", 1, "1 сэдэв"},      {"mn", 5, "5 сэдэв"},
        {"kk", 1, "1 тақырып"},    {"kk", 7, "7 тақырып"},
    };
    for (const Case& c : cases) {
        runTask(L10n::current().load(QString::fromLatin1(c.lang)));
        EXPECT_EQ(trCount(QString::fromUtf8("{0} сэдэв"), c.count), QString::fromUtf8(c.shown))
            << c.lang << " " << c.count;
    }
    // Russian and Polish: one, few, many, with 11-14 among the many.
    runTask(L10n::current().load("ru"));
    QStringList russian;
    for (qint64 n : {1, 2, 5, 11, 12, 21, 22, 25, 111, 101})
        russian << trCount(QString::fromUtf8("{0} хэсэг"), n);
    EXPECT_EQ(russian.join(u','), QString::fromUtf8("1 часть,2 части,5 частей,11 частей,12 частей,"
                                                    "21 часть,22 части,25 частей,111 частей,101 часть"));
    runTask(L10n::current().load("pl"));
    QStringList polish;
    for (qint64 n : {1, 2, 5, 12, 21, 22})
        polish << trCount(QString::fromUtf8("{0} секунд"), n);
    EXPECT_EQ(polish.join(u','), QString::fromUtf8("1 sekunda,2 sekundy,5 sekund,12 sekund,21 sekund,22 sekundy"));
    // The count as the page writes it, and a text the table lacks.
    runTask(L10n::current().load("en"));
    EXPECT_EQ(trCount(QString::fromUtf8("{0} нэр томьёо"), 1200, {"1 200"}), "1 200 terms");
    EXPECT_EQ(trCount(QString::fromUtf8("{0} шинэ зүйл"), 2), QString::fromUtf8("2 шинэ зүйл"));
}

TEST_F(L10nTest, ResolveFromDevice)
{
    struct Case {
        QStringList device;
        std::optional<QString> country;
        const char* expected;
    };
    const Case cases[] = {
        {{"en-US", "ru-RU"}, std::nullopt, "mn"},
        {{"en-US", "ru-RU"}, QString("DE"), "en"},
        {{"tr-TR", "kk-KZ"}, std::nullopt, "kk"},
        {{"tr-KZ"}, std::nullopt, "ru"},
        {{"tr-TR"}, std::nullopt, "mn"},
        {{"tr-TR"}, QString("TR"), "en"},
        {{"ru-RU"}, QString("MN"), "mn"},
        {{"de_DE"}, std::nullopt, "de"},
        {{}, std::nullopt, "mn"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AppLocale::resolveFromDevice(c.device, c.country), c.expected) << c.device.join(',').toStdString();
}

TEST_F(L10nTest, InitSetAndAdminOverride)
{
    auto& locale = service(appLocaleProvider);
    locale.setDeviceLocalesForTest(QStringList{"kk-KZ"});
    runTask(locale.init());
    EXPECT_FALSE(locale.hasChosen());
    EXPECT_EQ(locale.current(), "kk");

    QSignalSpy changed(&locale, &AppLocale::codeChanged);
    runTask(locale.set("xx"));
    EXPECT_EQ(changed.count(), 0);
    EXPECT_FALSE(prefs->values().count("app_locale_v1"));

    runTask(locale.set("en"));
    EXPECT_TRUE(locale.hasChosen());
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(tr(QString::fromUtf8("ус")), "water");  // the table is loaded before listeners run
    runTask(locale.set("en"));
    EXPECT_EQ(changed.count(), 1);  // same code: saved and reloaded, not announced

    runTask(locale.applyAdminLocale("ru"));
    EXPECT_EQ(locale.current(), "ru");
    runTask(locale.set("en"));
    runTask(locale.applyAdminLocale("ru"));  // applied once already
    EXPECT_EQ(locale.current(), "en");

    // A saved choice wins at the next start; a failing store falls back to the suggestion.
    const auto nextStart = [this]() -> AppLocale& {
        env.services().invalidate(appLocaleProvider);
        return service(appLocaleProvider);
    };
    AppLocale& second = nextStart();
    runTask(second.init());
    EXPECT_TRUE(second.hasChosen());
    EXPECT_EQ(second.current(), "en");
    AppLocale& third = nextStart();
    third.setDeviceLocalesForTest(QStringList{"tr-KZ"});
    prefs->setFailing(true);
    runTask(third.init());
    EXPECT_FALSE(third.hasChosen());
    EXPECT_EQ(third.current(), "ru");
}
