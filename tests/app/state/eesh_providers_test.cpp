#include "state_fixture.h"

#include "app/core/l10n/app_locale.h"
#include "app/core/services/remote_config.h"
#include "app/data/eesh/eesh_image_cache.h"
#include "app/data/eesh/eesh_local_store.h"
#include "app/data/repositories/eesh_repository.h"
#include "app/state/catalogue/current_subject.h"
#include "app/state/catalogue/subject_providers.h"
#include "app/state/eesh_providers.h"
#include "app/state/exam_prompt.h"
#include "app/state/topic_providers.h"

namespace zirvel::test {
namespace {

using namespace platform::state;

class EeshProvidersTest : public StateTest {
protected:
    void SetUp() override
    {
        StateTest::SetUp();
        service(remoteConfigProvider).subjects.setValue({"chem", "bio"});
        service(remoteConfigProvider).eeshSubjects.setValue(QStringList{"bio"});
        overrides = {
            subjectReadyProvider.overrideWith([](Ref&) -> std::function<bool(const Subject&)> {
                return [](const Subject&) { return true; };
            })};
    }
    void TearDown() override
    {
        runTask(service(appLocaleProvider).set("mn"));  // the translation table back to Mongolian
        StateTest::TearDown();
    }
    bool available(const char* id) { return c().read(eeshAvailableProvider(id)); }
};

TEST_F(EeshProvidersTest, AvailabilityFollowsLanguageAgeAndRemoteList)
{
    restored();
    EXPECT_TRUE(c().read(eeshVisibleProvider));
    EXPECT_TRUE(available("chem"));
    EXPECT_TRUE(available("bio"));
    service(remoteConfigProvider).eeshSubjects.setValue(std::nullopt);
    EXPECT_TRUE(available("chem"));  // the base subject needs no list
    EXPECT_FALSE(available("bio"));

    // Under 13: hidden everywhere.
    api.handler = [](const ApiCall&) {
        return ApiReply{200, loginReply(R"({"_id":"k","email":"k@b.mn","ageBand":"under13"})")};
    };
    runTask(controller()->login("k@b.mn", "pw"));
    EXPECT_FALSE(c().read(eeshVisibleProvider));
    EXPECT_FALSE(available("chem"));

    // Another language: hidden (read when the container is built).
    container.reset();
    runTask(service(appLocaleProvider).set("ru"));
    EXPECT_FALSE(c().read(eeshVisibleProvider));
    EXPECT_FALSE(available("chem"));
}

TEST_F(EeshProvidersTest, SwitchedOffSubjectIsBlockedOnceThenChemIsServed)
{
    storeToken();
    api.handler = [](const ApiCall& call) {
        if (call.path.startsWith("/api/eesh/"))
            return ApiReply{404, R"({"code":"EESH_SUBJECT_OFF"})"};
        return ApiReply{200, userReply()};
    };
    restored();
    runTask(c().notifier(currentSubjectProvider)->set(kSubjects[1]));
    EXPECT_EQ(c().read(eeshSubjectProvider).id, "bio");
    auto bioRepo = c().read(eeshRepoProvider);
    EXPECT_EQ(bioRepo->subject(), "bio");

    EXPECT_THROW(runTask(bioRepo->catalog()), EeshSubjectOffException);
    // Blocked through a deferred update, not during the failing call.
    EXPECT_TRUE(c().read(eeshBlockedSubjectsProvider).isEmpty());
    settle();
    EXPECT_EQ(c().read(eeshBlockedSubjectsProvider), QSet<QString>{"bio"});
    EXPECT_EQ(c().read(eeshSubjectProvider).id, "chem");
    EXPECT_TRUE(c().read(eeshRepoProvider)->isBase());

    EXPECT_THROW(runTask(bioRepo->catalog()), EeshSubjectOffException);
    settle();
    EXPECT_EQ(c().read(eeshBlockedSubjectsProvider), QSet<QString>{"bio"});
}

TEST_F(EeshProvidersTest, ANewRepositoryGetsANewImageCache)
{
    restored();
    EXPECT_TRUE(c().read(eeshLocalStoreProvider));
    const auto chemImages = c().read(eeshImageLoaderProvider);
    ASSERT_TRUE(std::dynamic_pointer_cast<EeshImageCache>(chemImages));
    c().invalidate(currentSubjectProvider);  // the same subject: the same repository
    EXPECT_EQ(c().read(eeshImageLoaderProvider), chemImages);
    runTask(c().notifier(currentSubjectProvider)->set(kSubjects[1]));
    EXPECT_EQ(c().read(eeshRepoProvider)->subject(), "bio");
    const auto bioImages = c().read(eeshImageLoaderProvider);
    EXPECT_NE(bioImages, chemImages);
    EXPECT_EQ(std::dynamic_pointer_cast<EeshImageCache>(bioImages)->repository(),
              c().read(eeshRepoProvider));
}

TEST_F(EeshProvidersTest, GuestsGetEmptyListsOrTheGuestError)
{
    restored();
    auto s1 = c().listen(eeshHistoryProvider, [](const auto&) {});
    auto s2 = c().listen(eeshAssignmentsProvider, [](const auto&) {});
    auto s3 = c().listen(eeshCatalogProvider, [](const auto&) {});
    auto s4 = c().listen(eeshAttemptProvider("a1"), [](const auto&) {});
    auto s5 = c().listen(eeshTopicStatsProvider("bio-t1"), [](const auto&) {});
    auto s6 = c().listen(classEeshAssignmentsProvider, [](const auto&) {});
    EXPECT_TRUE(runTask(c().future(eeshHistoryProvider)).items.empty());
    EXPECT_TRUE(runTask(c().future(eeshAssignmentsProvider)).items.empty());
    EXPECT_TRUE(runTask(c().future(classEeshAssignmentsProvider)).items.empty());
    EXPECT_THROW(runTask(c().future(eeshCatalogProvider)), EeshGuestException);
    EXPECT_THROW(runTask(c().future(eeshAttemptProvider("a1"))), EeshGuestException);
    EXPECT_FALSE(runTask(c().future(eeshTopicStatsProvider("bio-t1"))));
    EXPECT_EQ(calls("/api/"), 0);
}

TEST_F(EeshProvidersTest, ClassAssignmentsSkipAFailingSubject)
{
    storeToken();
    api.handler = [](const ApiCall& call) {
        if (call.path == "/api/me/exams")
            return ApiReply{200, R"({"classes":[{"_id":"c1","name":"7a"}],"exams":[]})"};
        if (call.path.startsWith("/api/eesh/assignments")) {
            // Only the base subject's request carries no subject header; the other fails.
            static int n = 0;
            return ++n == 1 ? ApiReply{200, R"({"assignments":[{"_id":"as1"}]})"}
                            : ApiReply{500, "{}"};
        }
        return ApiReply{200, userReply()};
    };
    restored();
    auto sub = c().listen(classEeshAssignmentsProvider, [](const auto&) {});
    const SubjectEeshAssignments list = runTask(c().future(classEeshAssignmentsProvider));
    ASSERT_EQ(list.items.size(), 1u);
    EXPECT_EQ(list.items[0].subject, "chem");
    EXPECT_EQ(list.items[0].assignment.id, "as1");
    EXPECT_EQ(calls("/api/eesh/assignments"), 2);
}

TEST(TopicTest, InterleavesListsUpToTen)
{
    const std::vector<std::vector<QString>> lists = {
        {"a1", "a2", "a3", "a4"}, {"b1", "b2"}, {"c1", "c2", "c3", "c4", "c5", "c6", "c7"}};
    const std::vector<QString> expected = {"a1", "b1", "c1", "a2", "b2",
                                           "c2", "a3", "c3", "a4", "c4"};
    EXPECT_EQ(buildTopicTest(lists), expected);
    EXPECT_TRUE(buildTopicTest(std::vector<std::vector<QString>>{}).empty());
}

TEST(ExamPromptTest, ResumeAndKey)
{
    ExamPrompt exam{"u1", TeacherExam{}, std::nullopt};
    exam.exam->id = "e1";
    EXPECT_FALSE(exam.resume());
    exam.exam->doneCount = 1;
    EXPECT_TRUE(exam.resume());
    EXPECT_EQ(exam.key(), "exam_prompt_skips_u1_exam_e1");

    ExamPrompt eesh{"u1", std::nullopt, SubjectEeshAssignment{"bio", {}}};
    eesh.assignment->assignment.id = "as1";
    EXPECT_FALSE(eesh.resume());  // no attempt
    eesh.assignment->assignment.myAttempt = EeshContestMine{};
    eesh.assignment->assignment.myAttempt->status = "started";
    EXPECT_TRUE(eesh.resume());
    eesh.assignment->assignment.myAttempt->status = "finished";
    EXPECT_FALSE(eesh.resume());
    EXPECT_EQ(eesh.key(), "exam_prompt_skips_u1_eesh_as1");
}

}  // namespace
}  // namespace zirvel::test
