#pragma once
// The two moments at which the app shell drives the content store.
#include "app/core/subjects/subject.h"

#include <QCoroTask>

namespace zirvel {

class ContentStore;

// At launch: opens the store within 3 s (swallowing any failure) and then always seals it.
QCoro::Task<void> openContentStore(ContentStore* store = nullptr);

// About 4 s after the root view first shows, when the store is open: confirms the running
// versions, runs the base content updater, then updates each visible pack subject in turn.
QCoro::Task<void> maintainContent(std::vector<Subject> visibleSubjects, QString lang,
                                  ContentStore* store = nullptr);

}  // namespace zirvel
