#include "app/features/home/home_prompts.h"

#include "app/core/l10n/l10n_string.h"
#include "app/core/services/first_run_prefs.h"
#include "app/state/run_memory.h"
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
    // A question settled in this run stays settled even when its stored flag could not be written
    // or read: a language change builds a new home page that runs these prompts again.
    const QString heardFlag = QString::fromLatin1(kHeardFromPromptFlag);
    if (!user->heardFrom && !firstRunPromptSettled(heardFlag, uid)) {
        const bool shown = co_await FirstRunPrefs::getForUser(heardFlag, uid);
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
    const QString yearFlag = QString::fromLatin1(kBirthYearPromptFlag);
    if (firstRunPromptSettled(yearFlag, uid))
        co_return;
    const bool asked = co_await FirstRunPrefs::getForUser(yearFlag, uid);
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
    settleFirstRunPrompt(yearFlag, uid);
    co_await FirstRunPrefs::setForUser(yearFlag, uid);
}

}  // namespace zirvel
