#pragma once
// What the learner settled with the prompts during this run of the app: the exam prompt skipped
// or started on this entry, the polls answered, put off or closed, the notices acknowledged. The
// state is built anew on a language change, which is no new entry into the app, so this is kept
// with the services, which live for the whole run.
#include "platform/state/services.h"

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
};

extern const platform::state::ServiceProvider<RunMemory> runMemoryProvider;

}  // namespace zirvel
