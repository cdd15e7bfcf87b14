#pragma once
// What the learner settled with the prompts during this run of the app: the exam prompt skipped
// or started on this entry, the polls answered, put off or closed, the notices acknowledged, the
// topic tests skipped, the first-run questions answered or skipped, and what is typed in the
// search page while it is open. The state is built anew on a language change, which is no new
// entry into the app, so this is kept with the services, which live for the whole run.
#include "platform/state/services.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <optional>

namespace zirvel {

struct RunMemory {
    // Entries into the app so far (a return after a long absence is a new one).
    int examPromptEntry = 0;
    // The entries ("user#entry") whose pick is settled: its prompt skipped or started, or no
    // prompt to offer.
    QSet<QString> settledExamPicks;
    // "user:poll id"
    QSet<QString> handledPolls;
    QSet<QString> acknowledgedNotices;
    // Per user id: the topic tests skipped ("slug", "post:slug").
    QHash<QString, QSet<QString>> topicTestSkips;
    // "user:flag" of the first-run questions settled in this run (the stored flag may fail to be
    // written, and a language change must not ask again).
    QSet<QString> settledFirstRunPrompts;
    // The search page's text while the page is open; cleared when the learner leaves it.
    QString searchText;
};

// The first-run question `flag` answered or skipped by the user in this run.
void settleFirstRunPrompt(const QString& flag, const QString& userId);
bool firstRunPromptSettled(const QString& flag, const QString& userId);

extern const platform::state::ServiceProvider<RunMemory> runMemoryProvider;

}  // namespace zirvel
