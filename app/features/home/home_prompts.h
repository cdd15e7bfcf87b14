#pragma once
// The first-run questions that home asks when it is created: at most one of resuming a subject
// download, the subject pick, the heard-from question and the birth-year sheet, 1.2 s after the
// screen appears. The steps are given as functions so the screen and tests supply their own.
#include "app/data/models/app_user.h"

#include <QCoroTask>
#include <functional>
#include <optional>

namespace zirvel {

inline constexpr int kHomePromptDelayMs = 1200;
inline constexpr const char* kHeardFromPromptFlag = "heard_from_prompt_v1";
inline constexpr const char* kBirthYearPromptFlag = "birth_year_prompt_v1";

struct HomePromptSteps {
    // False once the screen is gone: the run stops at its next step.
    std::function<bool()> alive;
    std::function<QCoro::Task<bool>()> resumeSavedSubject;
    std::function<bool()> multiSubject;
    std::function<QCoro::Task<bool>()> shouldAskSubject;
    std::function<std::optional<AppUser>()> user;
    std::function<void(const QString& location)> push;
    // Done once home is the page in view again (at once while it is): a prompt never opens over
    // a page the learner opened meanwhile. None: home counts as in view.
    std::function<QCoro::Task<void>()> untilInView;
    std::function<QCoro::Task<std::optional<int>>()> askBirthYear;
    // Throws when the year could not be saved.
    std::function<QCoro::Task<void>(int year)> saveBirthYear;
    std::function<void(const QString& text)> snack;
};

QCoro::Task<void> runHomePrompts(HomePromptSteps steps);

}  // namespace zirvel
