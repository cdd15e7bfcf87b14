// Renders the first-run and account pages to PNGs at the usual and the smallest window size:
// language pick, intro slides, subject pick, heard-from, parents area (with the deletion dialog),
// feedback and privacy policy.
// Usage: account_gallery out-dir
#include "app/core/l10n/app_locale.h"
#include "app/core/services/api_client.h"
#include "app/core/services/app_config.h"
#include "app/core/theme/app_theme.h"
#include "app/features/feedback/feedback_screen.h"
#include "app/features/first_run/heard_from.h"
#include "app/features/first_run/language_pick_screen.h"
#include "app/features/first_run/onboarding_screen.h"
#include "app/features/first_run/subject_pick_screen.h"
#include "app/features/parents/parents_screen.h"
#include "app/features/parents/privacy_policy_screen.h"
#include "app/state/auth_controller.h"
#include "app/state/catalogue/subject_providers.h"
#include "app/state/repository_providers.h"
#include "platform/app/assets.h"
#include "platform/router/router.h"
#include "platform/router/router_view.h"
#include "platform/state/container.h"
#include "platform/storage/preferences.h"
#include "platform/storage/secure_store.h"
#include "platform/time/fake_time.h"
#include "platform/ui/engine.h"
#include "platform/ui/fonts.h"
#include "platform/ui/paint/render_image.h"
#include "platform/ui/scene/overlay_host.h"
#include "platform/ui/scene/screen_host.h"
#include "platform/ui/text/font_fallback.h"

#include <QApplication>
#include <QDir>
#include <QGraphicsView>
#include <boost/json/parse.hpp>

using namespace zirvel;
using platform::router::RouteDef;
using platform::router::RouteMatch;

namespace {
QString g_out;

AppUser sampleUser(bool answered)
{
    AppUser user;
    user.id = QStringLiteral("u1");
    user.email = QStringLiteral("bat@example.mn");
    user.name = QStringLiteral("Bat");
    if (answered)
        user.heardFrom = QStringLiteral("friend");
    return user;
}

std::vector<FeedbackThread> sampleThreads()
{
    const char* json = R"({"items":[
      {"id":"t1","status":"answered","lastMessageAt":"2026-03-07T10:00:00Z","messages":[
        {"from":"user","text":"Биологийн хэсэгт эсийн хуваагдлын симулятор нэмээч."},
        {"from":"admin","text":"Баярлалаа! Дараагийн шинэчлэлд нэмэгдэнэ."}]},
      {"id":"t2","status":"open","lastMessageAt":"2026-03-09T08:30:00Z","messages":[
        {"from":"user","text":"Тест өгөх үед дэлгэц гацсан."}]}]})";
    std::vector<FeedbackThread> out;
    const boost::json::value parsed = boost::json::parse(json);
    for (const auto& item : parsed.as_object().at("items").as_array())
        out.push_back(FeedbackThread::fromJson(item.as_object()));
    return out;
}

struct Stage {
    Stage(QSize size, bool signedIn, bool answered)
    {
        engine.view()->resize(size);
        std::vector<platform::state::Override> overrides = {
            visibleSubjectsProvider.overrideWithValue(
                {subjectById(QStringLiteral("chem")), subjectById(QStringLiteral("bio"))}),
            multiSubjectProvider.overrideWithValue(true),
            feedbackListProvider.overrideWithValue(sampleThreads()),
        };
        container = std::make_unique<platform::state::ProviderContainer>(overrides);
        auto controller = container->notifier(authControllerProvider);
        time.advanceMs(50);
        QCoreApplication::processEvents();
        controller->publish(AuthState{signedIn ? std::optional(sampleUser(answered)) : std::nullopt,
                                      false, std::nullopt});

        auto* overlays = new platform::ui::OverlayHost;
        screens = new platform::ui::ScreenHost;
        overlays->setContent(screens);
        engine.setRoot(overlays);
        // The view is never shown, so its viewport keeps its default size: size the root here.
        engine.scene()->setSceneRect(QRectF(QPointF(), QSizeF(size)));
        overlays->setGeometry(QRectF(QPointF(), QSizeF(size)));

        AccountScreenContext context;
        platform::router::RouterConfig config;
        const auto route = [&](const QString& path,
                               QGraphicsWidget* (*make)(const AccountScreenContext&)) {
            RouteDef def;
            def.pattern = path;
            def.builder = [this, make](const RouteMatch&) { return make(this->context); };
            config.routes.append(def);
        };
        route(QStringLiteral("/language"), makeLanguagePickScreen);
        route(QStringLiteral("/onboarding"), makeOnboardingScreen);
        route(QStringLiteral("/subject"), makeSubjectPickScreen);
        route(QStringLiteral("/heard-from"), makeHeardFromScreen);
        route(QStringLiteral("/parents"), makeParentsScreen);
        route(QStringLiteral("/feedback"), makeFeedbackScreen);
        route(QStringLiteral("/privacy"), makePrivacyPolicyScreen);
        config.initialLocation = QStringLiteral("/language");
        router = std::make_unique<platform::router::Router>(config);
        this->context.router = router.get();
        this->context.container = container.get();
        view = std::make_unique<platform::router::RouterView>(router.get(), screens, overlays);
    }
    void settle()
    {
        for (int i = 0; i < 60; ++i) {
            time.advanceMs(17);
            QCoreApplication::processEvents();
        }
    }
    void save(const QString& name)
    {
        settle();
        const QSize size = engine.view()->size();
        platform::ui::saveScenePng(engine.scene(), QRectF(QPointF(), size),
                                   QDir(g_out).filePath(name));
    }

    platform::time::FakeTime time;
    platform::ui::Engine engine;
    std::unique_ptr<platform::state::ProviderContainer> container;
    platform::ui::ScreenHost* screens = nullptr;
    std::unique_ptr<platform::router::Router> router;
    std::unique_ptr<platform::router::RouterView> view;
    AccountScreenContext context;
};

template <typename T> T* findByKey(QGraphicsScene* scene, const QString& key)
{
    for (QGraphicsItem* item : scene->items()) {
        if (auto* object = item->toGraphicsObject(); object && object->objectName() == key)
            return qobject_cast<T*>(object);
    }
    return nullptr;
}

void renderAll(QSize size)
{
    const QString tag = QStringLiteral("_%1x%2.png").arg(size.width()).arg(size.height());
    {
        Stage stage(size, false, false);
        stage.router->start();
        stage.save(QStringLiteral("language") + tag);
        stage.router->go(QStringLiteral("/onboarding"));
        stage.save(QStringLiteral("onboarding_0") + tag);
        auto* screen = qobject_cast<OnboardingScreen*>(stage.router->top()->item.data());
        screen->next();
        stage.save(QStringLiteral("onboarding_1") + tag);
        screen->next();
        stage.save(QStringLiteral("onboarding_2") + tag);
        stage.router->go(QStringLiteral("/subject"));
        stage.save(QStringLiteral("subject") + tag);
        stage.router->go(QStringLiteral("/privacy"));
        stage.save(QStringLiteral("privacy") + tag);
    }
    {
        Stage stage(size, true, false);
        stage.router->start();
        stage.router->go(QStringLiteral("/heard-from"));
        stage.save(QStringLiteral("heard_from") + tag);
        auto* heard = qobject_cast<HeardFromScreen*>(stage.router->top()->item.data());
        heard->choose(QStringLiteral("other"));
        stage.save(QStringLiteral("heard_from_other") + tag);
        stage.router->go(QStringLiteral("/parents"));
        stage.save(QStringLiteral("parents") + tag);
        auto* parents = qobject_cast<ParentsScreen*>(stage.router->top()->item.data());
        parents->heardFromCard()->pick(QStringLiteral("other"));
        stage.save(QStringLiteral("parents_other") + tag);
        parents->deleteAccount();
        stage.save(QStringLiteral("parents_delete") + tag);
    }
    {
        Stage stage(size, true, true);
        stage.router->start();
        stage.router->go(QStringLiteral("/parents"));
        stage.save(QStringLiteral("parents_answered") + tag);
        stage.router->go(QStringLiteral("/feedback"));
        stage.save(QStringLiteral("feedback") + tag);
    }
}
}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::ui::registerFontsIn(platform::app::assetPath(QStringLiteral("fonts")));
    platform::ui::installFontFallbackChain({AppText::displayFamily, AppText::bodyFamily});
    applyAppTheme();
    g_out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(g_out);
    platform::storage::setPreferences(std::make_shared<platform::storage::MemoryPreferences>());
    platform::storage::setSecureStore(std::make_shared<platform::storage::FakeSecureStore>());
    AppConfig::setBackendBaseUrl(QStringLiteral("http://127.0.0.1:1"));
    renderAll(QSize(1280, 720));
    renderAll(QSize(854, 480));
    return 0;
}
