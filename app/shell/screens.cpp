#include "app/shell/screens.h"

#include "app/features/activities/activity_detail_screen.h"
#include "app/features/activities/activity_list_screen.h"
#include "app/features/auth/auth_screen.h"
#include "app/features/auth/forgot_password_screen.h"
#include "app/features/chat/chats_screen.h"
#include "app/features/chat/direct_chat_screen.h"
#include "app/features/daily/daily_challenge_screen.h"
#include "app/features/duel/duel_lobby_screen.h"
#include "app/features/duel/duel_play_screen.h"
#include "app/features/eesh/attempt/eesh_attempt_screen.h"
#include "app/features/eesh/eesh_start.h"
#include "app/features/eesh/eesh_subject_gate.h"
#include "app/features/eesh/hub/eesh_hub_screen.h"
#include "app/features/eesh/pick/eesh_pick_screen.h"
#include "app/features/eesh/practice/eesh_mistakes_screen.h"
#include "app/features/eesh/practice/eesh_playground_screen.h"
#include "app/features/eesh/plan/eesh_plan_screen.h"
#include "app/features/eesh/contest/eesh_board_screen.h"
#include "app/features/eesh/contest/eesh_contest_screen.h"
#include "app/features/eesh/progress/eesh_progress_screen.h"
#include "app/features/eesh/result/eesh_result_screen.h"
#include "app/features/eesh/review/eesh_review_screen.h"
#include "app/features/eesh/review/eesh_task_screen.h"
#include "app/features/feedback/feedback_screen.h"
#include "app/features/first_run/heard_from.h"
#include "app/features/first_run/language_pick_screen.h"
#include "app/features/first_run/onboarding_screen.h"
#include "app/features/first_run/subject_pick_screen.h"
#include "app/features/glossary/glossary_screen.h"
#include "app/features/groups/group_list_screen.h"
#include "app/features/groups/topic_list_screen.h"
#include "app/features/home/home_screen.h"
#include "app/features/labs/bio_roots/view/bio_roots_lab_screen.h"
#include "app/features/labs/bio_yeast/view/bio_yeast_lab_screen.h"
#include "app/features/labs/bio_yogurt/view/bio_yogurt_lab_screen.h"
#include "app/features/labs/cabbage/view/cabbage_lab_screen.h"
#include "app/features/labs/bio_blind_spot/view/bio_blind_spot_lab_screen.h"
#include "app/features/labs/dry_ice/view/dry_ice_lab_screen.h"
#include "app/features/labs/bio_leaf_colors/view/bio_leaf_colors_lab_screen.h"
#include "app/features/labs/labs_screen.h"
#include "app/features/labs/secret_ink/view/secret_ink_lab_screen.h"
#include "app/features/labs/soap/view/soap_lab_screen.h"
#include "app/features/labs/bio_mimosa/view/bio_mimosa_lab_screen.h"
#include "app/features/labs/soda/view/soda_lab_screen.h"
#include "app/features/labs/volcano/view/volcano_lab_screen.h"
#include "app/features/parents/parents_screen.h"
#include "app/features/parents/privacy_policy_screen.h"
#include "app/features/people/assistant_screen.h"
#include "app/features/people/blocked_users_screen.h"
#include "app/features/people/friends_screen.h"
#include "app/features/people/leaderboard_screen.h"
#include "app/features/people/user_profile_screen.h"
#include "app/features/periodic/periodic_quiz_screens.h"
#include "app/features/periodic/periodic_table_view.h"
#include "app/features/profile/profile_screen.h"
#include "app/features/search/search_screen.h"
#include "app/features/progress/progress_screen.h"
#include "app/features/race/race_lobby_screen.h"
#include "app/features/race/race_play_screen.h"
#include "app/features/simulators/sims/sim_kits.h"
#include "app/features/simulators/simulator_detail_screen.h"
#include "app/features/simulators/simulator_list_screen.h"
#include "app/features/simulators/simulator_run_screen.h"
#include "app/features/subjects/subject_download.h"
#include "app/features/teacher_exam/exam_quiz_screen.h"
#include "app/features/teacher_exam/exam_screen.h"
#include "app/features/topic_test/topic_test_screen.h"
#include "app/features/tournament/tournament_list_screen.h"
#include "app/features/tournament/tournament_live_screen.h"
#include "app/features/tournament/tournament_round_screen.h"
#include "app/features/tournament/tournament_screen.h"
#include "app/features/tournament/tournament_waiting_screen.h"
#include "app/shell/live_wiring.h"
#include "app/shell/routes.h"
#include "app/state/catalogue/subject_pick_gate.h"

namespace zirvel {

namespace {

SimShell shellOf(const ScreenArgs& a)
{
    return SimShell{&a.container, &a.router};
}

QString idOf(const ScreenArgs& a)
{
    return a.match.param(QStringLiteral("id")).value_or(QString());
}

// The first-run and account pages reach the frame's subject question, subject download and the
// target held during start-up.
AccountScreenContext accountContext(const ScreenArgs& a)
{
    AccountScreenContext context;
    context.router = &a.router;
    context.container = &a.container;
    platform::state::ProviderContainer* container = &a.container;
    platform::router::Router* router = &a.router;
    context.shouldAskSubject = [container] { return SubjectPickGate::shouldAsk(*container); };
    context.ensureSubjectReady = [router, container](Subject subject) {
        return ensureSubjectReady(router, *container, std::move(subject));
    };
    context.takePendingNav = [] { return PendingNav::take(); };
    return context;
}

}  // namespace

void addBuiltScreens(QHash<QString, ScreenFactory>& screens)
{
    // The simulator pages open what the simulator folders registered.
    registerSimulatorKits();
    // The activity pages build the games the game folders registered.
    registerActivityKits();
    const auto add = [&](const char* pattern, ScreenFactory factory) {
        screens.insert(QString::fromUtf8(pattern), std::move(factory));
    };
    add("/", [](const ScreenArgs& a) { return makeHomeScreen(shellOf(a)); });
    add("/me", [](const ScreenArgs& a) { return makeProfileScreen(shellOf(a)); });
    add("/login", [](const ScreenArgs& a) { return makeAuthScreen(a.container, a.router); });
    add("/register", [](const ScreenArgs& a) { return makeAuthScreen(a.container, a.router); });
    add("/forgot", [](const ScreenArgs& a) {
        return makeForgotPasswordScreen(a.container, a.router, a.match.extra);
    });
    add("/language", [](const ScreenArgs& a) { return makeLanguagePickScreen(accountContext(a)); });
    add("/onboarding", [](const ScreenArgs& a) { return makeOnboardingScreen(accountContext(a)); });
    add("/subject", [](const ScreenArgs& a) { return makeSubjectPickScreen(accountContext(a)); });
    add("/heard-from", [](const ScreenArgs& a) { return makeHeardFromScreen(accountContext(a)); });
    add("/parents", [](const ScreenArgs& a) { return makeParentsScreen(accountContext(a)); });
    add("/feedback", [](const ScreenArgs& a) { return makeFeedbackScreen(accountContext(a)); });
    add("/privacy", [](const ScreenArgs& a) { return makePrivacyPolicyScreen(accountContext(a)); });
    add("/groups", [](const ScreenArgs& a) { return makeGroupListScreen(a.container, &a.router); });
    add("/group/:groupSlug", [](const ScreenArgs& a) {
        return makeTopicListScreen(a.container, &a.router,
                                   a.match.param(QStringLiteral("groupSlug")).value_or(QString()));
    });
    add("/daily",
        [](const ScreenArgs& a) { return makeDailyChallengeScreen(a.container, &a.router); });
    add("/progress", [](const ScreenArgs& a) {
        return makeProgressScreen(a.container, &a.router,
                                  route_args::progressAtBadges(a.match) ? ProgressSection::badges
                                                                        : ProgressSection::top);
    });
    add("/topic/:topicSlug", [](const ScreenArgs& a) {
        return makeActivityListScreen(
            a.container, &a.router, a.match.param(QStringLiteral("topicSlug")).value_or(QString()));
    });
    add("/topic/:topicSlug/test", [](const ScreenArgs& a) {
        return makeTopicTestScreen(a.container, &a.router,
                                   a.match.param(QStringLiteral("topicSlug")).value_or(QString()),
                                   a.match.query(QStringLiteral("phase")));
    });
    add("/exam/:examId", [](const ScreenArgs& a) {
        return makeExamScreen(a.container, &a.router,
                              a.match.param(QStringLiteral("examId")).value_or(QString()));
    });
    add("/exam/:examId/quiz/:itemId", [](const ScreenArgs& a) {
        return makeExamQuizScreen(a.container, &a.router,
                                  a.match.param(QStringLiteral("examId")).value_or(QString()),
                                  a.match.param(QStringLiteral("itemId")).value_or(QString()));
    });
    add("/activity/:activityId", [](const ScreenArgs& a) {
        return makeActivityDetailScreen(
            a.container, &a.router,
            a.match.param(QStringLiteral("activityId")).value_or(QString()));
    });
    add("/exam/:examId/item/:itemId/activity/:activityId", [](const ScreenArgs& a) {
        return makeActivityDetailScreen(
            a.container, &a.router, a.match.param(QStringLiteral("activityId")).value_or(QString()),
            a.match.param(QStringLiteral("examId")), a.match.param(QStringLiteral("itemId")));
    });
    // Every exam-prep page stands inside the subject gate; a link into another subject goes
    // through the switch first.
    setEeshGateWrapper([](QGraphicsWidget* screen, const ScreenArgs& a) -> QGraphicsWidget* {
        return new EeshSubjectGate(screen, a.container, &a.router);
    });
    add("/eesh", [](const ScreenArgs& a) -> QGraphicsWidget* {
        if (const auto subject = a.match.location.query(QStringLiteral("subject")))
            return new EeshSubjectSwitch(*subject, a.match.location.query(QStringLiteral("assignment")),
                                         a.container, &a.router);
        // The hub starts a teacher assignment it was opened with once.
        return makeEeshHubScreen(a.container, &a.router,
                                 a.match.location.query(QStringLiteral("assignment")));
    });
    add("/eesh/pick", [](const ScreenArgs& a) { return makeEeshPickScreen(a.container, &a.router); });
    add("/eesh/attempt/:id",
        [](const ScreenArgs& a) { return makeEeshAttemptScreen(idOf(a), a.container, &a.router); });
    add("/eesh/result/:id",
        [](const ScreenArgs& a) { return makeEeshResultScreen(idOf(a), a.container, &a.router); });
    add("/eesh/review/:id", [](const ScreenArgs& a) {
        return makeEeshReviewScreen(idOf(a), a.match.location.query(QStringLiteral("task")), a.container,
                                    &a.router);
    });
    add("/eesh/task/:id",
        [](const ScreenArgs& a) { return makeEeshTaskScreen(idOf(a), a.container, &a.router); });
    add("/eesh/mistakes",
        [](const ScreenArgs& a) { return makeEeshMistakesScreen(a.container, &a.router); });
    add("/eesh/playground", [](const ScreenArgs& a) {
        return makeEeshPlaygroundScreen(route_args::playgroundYear(a.match),
                                        a.match.location.query(QStringLiteral("chapter")), a.container,
                                        &a.router);
    });
    add("/eesh/plan", [](const ScreenArgs& a) { return makeEeshPlanScreen(a.container, &a.router); });
    add("/eesh/contest", [](const ScreenArgs& a) { return makeEeshContestScreen(a.container, &a.router); });
    add("/eesh/contest/:id/board",
        [](const ScreenArgs& a) { return makeEeshBoardScreen(idOf(a), a.container, &a.router); });
    add("/eesh/progress", [](const ScreenArgs& a) { return makeEeshProgressScreen(a.container, &a.router); });
    add("/labs", [](const ScreenArgs& a) { return makeLabsScreen(shellOf(a)); });
    add("/labs/cabbage", [](const ScreenArgs& a) { return labs::cabbage::makeCabbageLabScreen(shellOf(a)); });
    add("/labs/dry-ice", [](const ScreenArgs& a) { return labs::dry_ice::makeDryIceLabScreen(shellOf(a)); });
    add("/labs/bio-leaf-colors",
        [](const ScreenArgs& a) { return labs::leaf::makeBioLeafColorsLabScreen(shellOf(a)); });
    add("/labs/soda", [](const ScreenArgs& a) { return labs::soda::makeSodaLabScreen(shellOf(a)); });
    add("/labs/volcano", [](const ScreenArgs& a) { return labs::volcano::makeVolcanoLabScreen(shellOf(a)); });
    add("/labs/soap", [](const ScreenArgs& a) { return labs::soap::makeSoapLabScreen(shellOf(a)); });
    add("/labs/bio-mimosa",
        [](const ScreenArgs& a) { return labs::bio_mimosa::makeBioMimosaLabScreen(shellOf(a)); });
    add("/labs/secret-ink",
        [](const ScreenArgs& a) { return labs::secret_ink::makeSecretInkLabScreen(shellOf(a)); });
    add("/labs/bio-blind-spot",
        [](const ScreenArgs& a) { return labs::bio_blind_spot::makeBioBlindSpotLabScreen(shellOf(a)); });
    add("/labs/bio-roots", [](const ScreenArgs& a) { return labs::bio_roots::makeBioRootsLabScreen(shellOf(a)); });
    add("/labs/bio-yeast", [](const ScreenArgs& a) { return labs::bio_yeast::makeBioYeastLabScreen(shellOf(a)); });
    add("/labs/bio-yogurt", [](const ScreenArgs& a) { return labs::bio_yogurt::makeBioYogurtLabScreen(shellOf(a)); });
    add("/simulators", [](const ScreenArgs& a) { return makeSimulatorListScreen(shellOf(a)); });
    add("/simulator/:id",
        [](const ScreenArgs& a) { return makeSimulatorDetailScreen(shellOf(a), idOf(a)); });
    add("/simulator/:id/run",
        [](const ScreenArgs& a) { return makeSimulatorRunScreen(shellOf(a), idOf(a)); });
    add("/glossary", [](const ScreenArgs& a) {
        return makeGlossaryScreen(shellOf(a), a.match.location.query(QStringLiteral("t")));
    });
    add("/periodic", [](const ScreenArgs& a) {
        return makePeriodicTableScreen(&a.router, route_args::periodicElement(a.match));
    });
    add("/periodic/quiz",
        [](const ScreenArgs& a) { return makePeriodicQuizSetupScreen(&a.router); });
    add("/periodic/quiz/play", [](const ScreenArgs& a) {
        const route_args::PeriodicQuiz q = route_args::periodicQuiz(a.match);
        return makePeriodicQuizPlayScreen(&a.router, q.type, q.scope);
    });
    add("/duel", [](const ScreenArgs& a) {
        return makeDuelLobbyScreen(a.container, a.router,
                                   a.match.location.query(QStringLiteral("friend")),
                                   a.match.location.query(QStringLiteral("mode")));
    });
    add("/duel/play", [](const ScreenArgs& a) { return makeDuelPlayScreen(a.container, a.router); });
    add("/race", [](const ScreenArgs& a) { return makeRaceLobbyScreen(a.container, a.router); });
    add("/race/play", [](const ScreenArgs& a) { return makeRacePlayScreen(a.container, a.router); });
    add("/tournaments",
        [](const ScreenArgs& a) { return makeTournamentListScreen(a.container, a.router); });
    add("/tournament/:id", [](const ScreenArgs& a) {
        return makeTournamentScreen(a.container, a.router, route_args::routeId(a.match, QStringLiteral("id")));
    });
    add("/tournament/:id/match/:idx", [](const ScreenArgs& a) {
        return makeTournamentWaitingScreen(a.container, a.router,
                                           route_args::routeId(a.match, QStringLiteral("id")),
                                           route_args::matchIndex(a.match));
    });
    add("/tournament/:id/live/:idx", [](const ScreenArgs& a) {
        return makeTournamentLiveScreen(a.container, a.router, route_args::routeId(a.match, QStringLiteral("id")),
                                        route_args::matchIndex(a.match));
    });
    add("/tournament/:id/round/:r", [](const ScreenArgs& a) {
        return makeTournamentRoundScreen(a.container, a.router, idOf(a),
                                         route_args::roundNumber(a.match));
    });
    add("/chats", [](const ScreenArgs& a) {
        return makeChatsScreen(a.container, &a.router, a.match.location.query(QStringLiteral("room")));
    });
    add("/chat/:friendId", [](const ScreenArgs& a) {
        return makeDirectChatScreen(a.container, &a.router,
                                    route_args::routeId(a.match, QStringLiteral("friendId")));
    });
    add("/friends", [](const ScreenArgs& a) {
        return makeFriendsScreen(a.container, &a.router);
    });
    add("/assistant", [](const ScreenArgs& a) {
        return makeAssistantScreen(a.container, &a.router);
    });
    add("/blocked", [](const ScreenArgs& a) {
        return makeBlockedUsersScreen(a.container, &a.router);
    });
    add("/leaderboard", [](const ScreenArgs& a) {
        return makeLeaderboardScreen(a.container, &a.router);
    });
    add("/user/:userId", [](const ScreenArgs& a) {
        return makeUserProfileScreen(a.container, &a.router,
                                     route_args::routeId(a.match, QStringLiteral("userId")));
    });
    add("/search", [](const ScreenArgs& a) {
        std::optional<QString> scope;
        switch (route_args::searchScope(a.match)) {
        case route_args::SearchScope::simulator: scope = QStringLiteral("sim"); break;
        case route_args::SearchScope::group: scope = QStringLiteral("group"); break;
        case route_args::SearchScope::topic: scope = QStringLiteral("topic"); break;
        case route_args::SearchScope::any: break;
        }
        return makeSearchScreen(shellOf(a), scope);
    });
}

}  // namespace zirvel
