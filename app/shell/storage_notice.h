#pragma once
// What the learner is told about the profile folder: a full or read-only disk (what could not be
// saved waits in memory and is written as soon as a write goes through) and a damaged file that
// was replaced by its last good copy. Each is said once, in a banner of the root view.
#include "platform/storage/storage_health.h"

#include <QString>
#include <chrono>

namespace zirvel {

// The learner's words for a write trouble; empty for none.
QString storageTroubleText(platform::storage::WriteTrouble trouble);
// The learner's words for a file found damaged.
QString damagedFileText(const platform::storage::DamagedFile& file);
// Said when writes go through again after a trouble.
QString storageSavedAgainText();

// How long the banner stays unless closed: long enough to read twice, short of hiding for good
// the buttons of a sheet under it.
inline constexpr std::chrono::milliseconds kStorageBannerMs{12000};
// How often changes that wait in memory are tried again.
inline constexpr std::chrono::milliseconds kStorageRetryPeriod{10000};

// Follows the service container's StorageHealth while the container lives (once; later calls do
// nothing): shows each new trouble and each damaged file once in the root view as soon as it has
// one, and while changes wait in memory, tries every kStorageRetryPeriod to write them.
void watchStorageHealth();
// Tries whether the profile folder takes a file: a read-only or full one is reported at start,
// before anything the learner does needs it.
void checkProfileFolder();

}  // namespace zirvel
