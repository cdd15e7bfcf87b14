#include "app/core/services/store_review.h"

#include "app/core/update/store_link.h"
#include "platform/app/system.h"
#include "platform/storage/preferences.h"
#include "platform/time/clock.h"

namespace zirvel {

namespace {
const QString kFirstSeenKey = QStringLiteral("review_first_seen_ms_v1");
}

QCoro::Task<void> ReviewPrompt::markFirstSeen()
{
    try {
        auto& prefs = platform::storage::preferences();
        const bool present = co_await prefs.containsKey(kFirstSeenKey);
        if (present)
            co_return;
        co_await prefs.setInt(kFirstSeenKey, platform::time::nowMs());
    } catch (...) {
    }
}

void ReviewPrompt::openStoreListing()
{
    // The desktop has no in-app review service; the rating page is its stand-in.
    if (platform::app::openUrl(storeReviewUri()))
        return;
    platform::app::openUrl(storeUri());
}

}  // namespace zirvel
