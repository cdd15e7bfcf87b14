#include "app/features/home/home_prompts.h"

#include "app/core/l10n/l10n_string.h"
#include "app/core/services/first_run_prefs.h"
#include "platform/time/async.h"

namespace zirvel {

namespace {
// Waits for home to be in view; false when the screen went away meanwhile.
QCoro::Task<bool> inView(const HomePromptSteps& steps)
{
    if (steps.untilInView)
        co_await steps.untilInView();
    co_return steps.alive();
}
}  // namespace

QCoro::Task<void> runHomePrompts(HomePromptSteps steps)
{
    co_await platform::time::sleepFor(std::chrono::milliseconds(kHomePromptDelayMs));
    if (!steps.alive())
        co_return;
    const bool resumed = co_await steps.resumeSavedSubject();
    if (resumed || !steps.alive())
        co_return;
    if (steps.multiSubject()) {
        const bool ask = co_await steps.shouldAskSubject();
        if (!steps.alive())
            co_return;
        if (ask) {
            if (co_await inView(steps))
                steps.push(QStringLiteral("/subject"));
            co_return;
        }
    }
    const std::optional<AppUser> user = steps.user();
    if (!user)
        co_return;
    const QString uid = user->id;
    if (!user->heardFrom) {
        const bool shown =
            co_await FirstRunPrefs::getForUser(QString::fromLatin1(kHeardFromPromptFlag), uid);
        if (!steps.alive())
            co_return;
        if (!shown) {
            if (co_await inView(steps))
                steps.push(QStringLiteral("/heard-from"));
            co_return;
        }
    }
    if (user->birthYear || user->signupRole == SignupRole::teacher)
        co_return;
    const bool asked =
        co_await FirstRunPrefs::getForUser(QString::fromLatin1(kBirthYearPromptFlag), uid);
    if (asked || !steps.alive() || !co_await inView(steps))
        co_return;
    const std::optional<int> year = co_await steps.askBirthYear();
    if (year) {
        bool saved = true;
        try {
            co_await steps.saveBirthYear(*year);
        } catch (...) {
            saved = false;
        }
        if (!saved) {
            if (steps.alive())
                steps.snack(tr(QStringLiteral("Хадгалж чадсангүй. Дараа дахин асууна.")));
            co_return;
        }
    }
    co_await FirstRunPrefs::setForUser(QString::fromLatin1(kBirthYearPromptFlag), uid);
}

}  // namespace zirvel
