#include "app/screens.h"

#include "app/features/auth/auth_screen.h"
#include "app/features/auth/forgot_password_screen.h"
#include "app/features/simulators/simulator_detail_screen.h"
#include "app/features/simulators/simulator_list_screen.h"
#include "app/features/simulators/simulator_run_screen.h"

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

}  // namespace

void addBuiltScreens(QHash<QString, ScreenFactory>& screens)
{
    const auto add = [&](const char* pattern, ScreenFactory factory) {
        screens.insert(QString::fromUtf8(pattern), std::move(factory));
    };
    add("/login", [](const ScreenArgs& a) { return makeAuthScreen(a.container, a.router); });
    add("/register", [](const ScreenArgs& a) { return makeAuthScreen(a.container, a.router); });
    add("/forgot", [](const ScreenArgs& a) {
        return makeForgotPasswordScreen(a.container, a.router, a.match.extra);
    });
    add("/simulators", [](const ScreenArgs& a) { return makeSimulatorListScreen(shellOf(a)); });
    add("/simulator/:id",
        [](const ScreenArgs& a) { return makeSimulatorDetailScreen(shellOf(a), idOf(a)); });
    add("/simulator/:id/run",
        [](const ScreenArgs& a) { return makeSimulatorRunScreen(shellOf(a), idOf(a)); });
}

}  // namespace zirvel
