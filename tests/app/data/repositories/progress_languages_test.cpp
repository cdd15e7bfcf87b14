// The progress requests the daily challenge and the progress page make, sent by the app's own
// client in every language it speaks to the local server: each is answered, none refused as a
// malformed request (a header the language changes that the wire cannot carry would be).
#include "../local_server_fixture.h"

#include "app/core/l10n/app_locale.h"
#include "app/data/repositories/progress_repository.h"

namespace zirvel::test {
namespace {

class ProgressLanguagesTest : public LocalServerDataTest {
protected:
    void TearDown() override
    {
        // The language is the whole program's: the tests after this one read Mongolian.
        runTask(service(appLocaleProvider).set(QStringLiteral("mn")));
        LocalServerDataTest::TearDown();
    }
};

TEST_F(ProgressLanguagesTest, EveryLanguageSendsAFinishAndReadsTheProgress)
{
    for (const QString& code : AppLocale::supportedCodes()) {
        SCOPED_TRACE(code.toStdString());
        runTask(service(appLocaleProvider).set(code));
        ASSERT_EQ(service(appLocaleProvider).current(), code);
        ASSERT_FALSE(signIn(QStringLiteral("Bat ") + code).id.isEmpty());

        ProgressRepository repo(http());
        const UserProgress after = runTask(repo.completeActivity(
            QStringLiteral("act-states-quiz"), QStringLiteral("top-states"), {}, {}));
        ASSERT_EQ(after.completedActivities.size(), 1u);
        EXPECT_TRUE(runTask(repo.flushPending()));
        // Straight from the server, not the offline copy: a refusal would throw here.
        const platform::http::HttpResponse read = runTask(http().get(QStringLiteral("/api/me/progress")));
        EXPECT_EQ(read.status, 200);
        const UserProgress fetched = runTask(repo.fetch());
        ASSERT_EQ(fetched.completedActivities.size(), 1u);
        EXPECT_EQ(fetched.completedActivities[0].activityId, QStringLiteral("act-states-quiz"));
        AuthSession::set(std::nullopt);
    }
}

}  // namespace
}  // namespace zirvel::test
