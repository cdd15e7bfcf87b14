// home_shots: renders the home page (guest; signed in with unread badges and a ready tournament
// match) and the profile page offscreen to PNG files at 1280×720 and at the smallest window,
// 854×480, on fake time.
//   home_shots [out-dir]
#include "app/core/theme/app_theme.h"
#include "app/data/models/tournament.h"
#include "app/data/models/user_progress.h"
#include "app/features/home/home_screen.h"
#include "app/features/profile/profile_screen.h"
#include "app/state/auth_controller.h"
#include "app/state/catalogue/subject_providers.h"
#include "app/state/repository_providers.h"
#include "app/state/social/assistant_summary_controller.h"
#include "app/state/social/friends_controller.h"
#include "app/state/social/rooms_controller.h"
#include "app/state/tournament/tournament_providers.h"
#include "platform/router/router.h"
#include "platform/state/providers.h"
#include "platform/time/fake_time.h"
#include "platform/ui/engine.h"
#include "platform/ui/layout/scrollable.h"
#include "platform/ui/paint/cache_registry.h"
#include "platform/ui/paint/render_image.h"
#include "platform/ui/scene/overlay_host.h"
#include "shot_setup.h"

#include <QApplication>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <boost/json/parse.hpp>
#include <cstdio>

using namespace zirvel;
namespace state = platform::state;

namespace {

AppUser shotUser()
{
    boost::json::object json;
    json["_id"] = "u1";
    json["email"] = "bat.erdene@example.mn";
    json["name"] = "Бат-Эрдэнэ Ганболдын";
    json["country"] = "MN";
    json["canChangeName"] = true;
    json["hasPassword"] = false;
    json["linkedProviders"] = boost::json::array{"facebook"};
    json["heardFrom"] = "friend";
    json["birthYear"] = 2010;
    return AppUser::fromJson(json);
}

UserProgress shotProgress()
{
    const auto json = boost::json::parse(R"({"topicTests":[
        {"topicId":"a","total":10,"pre":{"score":4,"total":10},"post":{"score":7,"total":10}},
        {"topicId":"b","total":10,"pre":{"score":5,"total":10},"post":{"score":6,"total":10}}]})");
    return UserProgress::fromJson(json.as_object());
}

MyTournament shotTournament()
{
    MyTournament t;
    t.id = QStringLiteral("t1");
    t.name = QStringLiteral("Хаврын аварга");
    MyTournamentMatch m;
    m.idx = 3;
    m.label = QStringLiteral("Хагас шигшээ");
    m.status = TourMatchStatus::live;
    t.match = m;
    return t;
}

}  // namespace

int main(int argc, char** argv)
{
    tools::preferOffscreen();
    QApplication application(argc, argv);
    const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    tools::setUpAppLook();

    int failures = 0;
    const QSize sizes[] = {{1280, 720}, {854, 480}};
    for (const QSize size : sizes) {
        const QString suffix = QStringLiteral("_%1x%2.png").arg(size.width()).arg(size.height());
        for (const QString& page : {QStringLiteral("home_guest"), QStringLiteral("home_signed_in"),
                                    QStringLiteral("home_two_subjects"), QStringLiteral("profile"),
                                    QStringLiteral("profile_end")}) {
            platform::time::FakeTime time;
            const bool signedIn = page != QLatin1String("home_guest");
            std::vector<state::Override> overrides = {
                authControllerProvider.overrideWith([](state::Ref& ref) {
                    return std::make_shared<AuthController>(ref.container(), nullptr, nullptr);
                }),
                totalUnreadProvider.overrideWithValue(3),
                classRoomsUnreadProvider.overrideWithValue(120),
                publicRoomsUnreadProvider.overrideWithValue(true),
                assistantSummaryProvider.overrideWith([](state::Ref& ref) {
                    auto c = std::make_shared<AssistantSummaryController>(ref.container(), nullptr);
                    c->setState(AssistantSummary{true, 2});
                    return c;
                }),
                tournamentVisibleProvider.overrideWithValue(true),
                myReadyTournamentProvider.overrideWithValue(
                    std::optional<MyTournament>(shotTournament())),
                userProgressProvider.overrideWithValue(shotProgress()),
            };
            if (page == QLatin1String("home_two_subjects")) {
                overrides.push_back(multiSubjectProvider.overrideWithValue(true));
                overrides.push_back(visibleSubjectsProvider.overrideWithValue(kSubjects));
            }
            state::ProviderContainer container(overrides);
            if (signedIn) {
                AuthState auth;
                auth.user = shotUser();
                container.notifier(authControllerProvider)->publish(auth);
            }
            platform::ui::Engine engine;
            engine.view()->resize(size);
            platform::router::Router router({});
            auto* host = new platform::ui::OverlayHost;
            const SimShell shell{&container, &router};
            const bool home = page.startsWith(QLatin1String("home"));
            host->setContent(home ? static_cast<QGraphicsWidget*>(new HomeScreen(shell, false))
                                  : new ProfileScreen(shell));
            engine.setRoot(host);
            host->setGeometry(QRectF(QPointF(), tools::windowLook(QSizeF(size)).canvas));
            time.advanceMs(600);
            if (page == QLatin1String("profile_end")) {
                // Scrolled to the end of the page.
                for (QGraphicsItem* item : host->scene()->items())
                    if (auto* w = dynamic_cast<platform::ui::Scrollable*>(item))
                        w->setOffset(1e6);
                time.advanceMs(300);
            }
            const QString file = dir + QLatin1Char('/') + page + suffix;
            failures += !tools::shootWindow(engine.scene(), QSizeF(size), file);
        }
    }
    platform::ui::CacheRegistry::clearAll();
    return failures == 0 ? 0 : 1;
}
