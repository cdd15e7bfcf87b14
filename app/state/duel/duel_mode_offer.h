#pragma once
// Which duel modes each subject offers and whether a duel's pictures are on this device.
#include "app/data/models/duel_mode.h"

#include <QString>
#include <QStringList>

namespace zirvel {

class ContentStore;

// Chemistry offers every mode; another subject only the modes its table entry lists.
bool duelModeHasSubject(DuelMode mode, const QString& subject);
// The subjects with their own entry in the duel-mode table.
const QStringList& duelTableSubjects();
// The picture ids of a subject's puzzle duel (none for chemistry, whose pictures are built in).
QStringList duelPuzzleImageIds(const QString& subject);
// False only for a puzzle duel of a subject other than chemistry while one of its pictures is
// still to be downloaded (or the subject has no puzzle pictures at all).
bool duelAssetsReady(DuelMode mode, const QString& subject, const ContentStore& store);

}  // namespace zirvel
