#pragma once
// What the profile page derives from the user and the progress: the shown name, the summary of
// the topic tests, and the rows of the sign-in methods card.
#include "app/core/auth/social_credential.h"
#include "app/data/models/app_user.h"
#include "app/data/models/user_progress.h"

#include <optional>
#include <vector>

namespace zirvel {

// The name when it is present and not empty, else the e-mail up to its first "@".
QString profileShownName(const AppUser& user);
// What the avatar's letter and colour come from: the name, else the whole e-mail.
QString profileAvatarSeed(const AppUser& user);

// The test-progress card's two lines (translated); none without topic-test results.
struct TestProgressTexts {
    QString title;
    QString line;
};
std::optional<TestProgressTexts> testProgressTexts(const std::vector<TopicTestResult>& results);

// One provider row of the sign-in methods card, in the card's order.
struct LoginProviderRow {
    SocialProvider provider;
    bool linked = false;
};
// Facebook, Google, Apple; Google always, the others only when linked.
std::vector<LoginProviderRow> loginProviderRows(const QStringList& linkedProviders);

}  // namespace zirvel
