#pragma once
// The account screens in a real scene: a router with the account routes over the scripted API,
// fake time for animations and timers, and helpers to find and tap controls by key.
#include "../../state/state_fixture.h"

#include "app/core/services/geo_country.h"
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/fit_text.h"
#include "app/features/auth/auth_screen.h"
#include "app/features/auth/auth_step_frame.h"
#include "app/features/auth/forgot_password_screen.h"
#include "app/state/catalogue/subject_providers.h"
#include "platform/router/router.h"
#include "platform/router/router_view.h"
#include "platform/ui/engine.h"
#include "platform/ui/layout/text_input.h"
#include "platform/ui/paint/render_image.h"
#include "platform/ui/scene/overlay_host.h"
#include "platform/ui/scene/screen_host.h"

#include <QDir>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QLineEdit>
#include <QTest>

namespace zirvel::test {

// Any item of the scene with this key that is shown.
inline QGraphicsWidget* findKey(QGraphicsScene* scene, const QString& key)
{
    for (QGraphicsItem* item : scene->items()) {
        if (auto* w = qobject_cast<QGraphicsWidget*>(item->toGraphicsObject()))
            if (w->objectName() == key && w->isVisible())
                return w;
    }
    return nullptr;
}

class AuthScreenTest : public StateTest {
protected:
    void SetUp() override
    {
        StateTest::SetUp();
        GeoCountry::setCurrent(QStringLiteral("MN"));
        overrides = {multiSubjectProvider.overrideWithValue(true)};
        applyAppTheme();
        engine = std::make_unique<platform::ui::Engine>();
        engine->view()->resize(1280, 720);
        engine->view()->show();
        root = new platform::ui::OverlayHost;
        screens = new platform::ui::ScreenHost;
        root->setContent(screens);
        engine->setRoot(root);
        using platform::router::RouteDef;
        using platform::router::RouteMatch;
        auto route = [](const QString& pattern, platform::router::PageBuilder builder) {
            RouteDef def;
            def.pattern = pattern;
            def.builder = std::move(builder);
            def.transition = {platform::router::TransitionKind::None, 0};
            return def;
        };
        auto placeholder = [](const QString& key) {
            return [key](const RouteMatch&) {
                auto* w = new QGraphicsWidget;
                w->setObjectName(key);
                return w;
            };
        };
        platform::router::RouterConfig config;
        config.initialLocation = QStringLiteral("/start");
        config.routes = {
            route(QStringLiteral("/start"), placeholder(QStringLiteral("start-page"))),
            route(QStringLiteral("/"), placeholder(QStringLiteral("home-page"))),
            route(QStringLiteral("/heard-from"), placeholder(QStringLiteral("heard-page"))),
            route(QStringLiteral("/login"),
                  [this](const RouteMatch&) { return new AuthScreen(c(), *router, social); }),
            route(QStringLiteral("/register"),
                  [this](const RouteMatch&) { return new AuthScreen(c(), *router, social); }),
            route(QStringLiteral("/forgot"),
                  [this](const RouteMatch& m) {
                      return makeForgotPasswordScreen(c(), *router, m.extra);
                  }),
        };
        router = std::make_unique<platform::router::Router>(config);
        view = std::make_unique<platform::router::RouterView>(router.get(), screens, root);
        router->start();
        restored();
    }

    void TearDown() override
    {
        view.reset();
        router.reset();
        engine.reset();
        GeoCountry::setCurrent(std::nullopt);
        StateTest::TearDown();
    }

    void resize(int w, int h)
    {
        engine->view()->resize(w, h);
        ui();
    }

    // Lets layout, transitions and next-frame work finish.
    void ui(int ms = 400)
    {
        for (int i = 0; i < 4; ++i) {
            QCoreApplication::processEvents();
            time.advanceMs(ms / 4);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        QCoreApplication::processEvents();
    }

    // Lets replies land, then the interface settle.
    bool until(const std::function<bool()>& done)
    {
        const bool ok = waitUntil(done);
        ui();
        return ok;
    }

    AuthScreen* openWizard(const QString& location = QStringLiteral("/login"))
    {
        router->push(location);
        ui();
        return wizard();
    }
    AuthScreen* wizard() const
    {
        return qobject_cast<AuthScreen*>(router->top() ? router->top()->item.data() : nullptr);
    }
    ForgotPasswordScreen* forgot() const
    {
        return qobject_cast<ForgotPasswordScreen*>(router->top() ? router->top()->item.data()
                                                                 : nullptr);
    }
    QGraphicsWidget* key(const QString& k) const { return findKey(engine->scene(), k); }
    QString textOf(const QString& k) const
    {
        auto* fit = qobject_cast<FitText*>(key(k));
        return fit ? fit->shownText() : QString();
    }

    // The text of the first label inside a keyed control.
    QString labelOf(const QString& k) const
    {
        QGraphicsWidget* item = key(k);
        if (!item)
            return {};
        QList<QGraphicsItem*> todo{item};
        while (!todo.isEmpty()) {
            QGraphicsItem* next = todo.takeFirst();
            if (auto* fit = qobject_cast<FitText*>(next->toGraphicsObject()))
                return fit->shownText();
            todo.append(next->childItems());
        }
        return {};
    }

    // Types into the current field and presses its submit key.
    void type(const QString& text, bool submit = true)
    {
        AuthScreen* w = wizard();
        ASSERT_TRUE(w && w->currentField());
        w->currentField()->setText(text);
        if (submit)
            w->primaryAction();
        ui();
    }
    void tap(const QString& k)
    {
        QGraphicsWidget* item = key(k);
        ASSERT_TRUE(item) << k.toStdString();
        const QPoint at = engine->view()->mapFromScene(item->mapToScene(item->rect().center()));
        QTest::mouseClick(engine->view()->viewport(), Qt::LeftButton, {}, at);
        ui();
    }

    // Saves the scene when ZIRVEL_AUTH_SHOTS names a folder.
    void shot(const QString& name)
    {
        const QString dir = qEnvironmentVariable("ZIRVEL_AUTH_SHOTS");
        if (dir.isEmpty())
            return;
        QDir().mkpath(dir);
        const QSize before = engine->view()->size();
        for (const QSize size : {before, QSize(854, 480)}) {
            engine->view()->resize(size);
            ui(600);
            const QString suffix = size == before ? QString() : QStringLiteral("-854");
            platform::ui::saveScenePng(engine->scene(),
                                       QRectF(QPointF(0, 0), engine->view()->viewport()->size()),
                                       dir + u'/' + name + suffix + QStringLiteral(".png"), 1.0);
        }
        engine->view()->resize(before);
        ui();
    }

    // A social sign-in that answers with a credential (or nothing) when `release` is called.
    SocialSignInHooks social{
        [this](SocialProvider p) -> QCoro::Task<std::optional<SocialCredential>> {
            socialCalls.push_back(p);
            if (socialResult)
                co_return SocialCredential{p, QStringLiteral("id-token"), {}, {}};
            co_return std::nullopt;
        },
        [this] { ++cancels; }, [] {}};
    std::vector<SocialProvider> socialCalls;
    bool socialResult = true;
    int cancels = 0;

    std::unique_ptr<platform::ui::Engine> engine;
    platform::ui::OverlayHost* root = nullptr;
    platform::ui::ScreenHost* screens = nullptr;
    std::unique_ptr<platform::router::Router> router;
    std::unique_ptr<platform::router::RouterView> view;
};

}  // namespace zirvel::test
