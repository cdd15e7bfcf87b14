#pragma once
// Which duel modes each subject offers and whether a duel's pictures are on this device.
#include "app/core/subjects/subject.h"
#include "app/data/models/duel_mode.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace zirvel {

class ContentStore;

// Chemistry offers every mode; another subject only the modes its table entry lists.
bool duelModeHasSubject(DuelMode mode, const QString& subject);
// The subjects with their own entry in the duel-mode table.
const QStringList& duelTableSubjects();
// The picture ids of a subject's puzzle duel (none for chemistry, whose pictures are built in).
QStringList duelPuzzleImageIds(const QString& subject);
// The asset path of a puzzle picture: under the subject's picture root, chemistry's at
// assets/images/puzzles. Ids other than [A-Za-z0-9_-]{1,64} give none, so a server id never
// reaches outside the puzzle folder.
std::optional<QString> puzzleAssetPath(const QString& id, const QString& subject);
// The subject's display name (a source text) for a duel; none for chemistry, whose duels name no
// subject, and for a subject not among those given.
std::optional<QString> duelSubjectLabel(const QString& subject,
                                        const std::vector<Subject>& among = kSubjects);
// False only for a puzzle duel of a subject other than chemistry while one of its pictures is
// still to be downloaded (or the subject has no puzzle pictures at all).
bool duelAssetsReady(DuelMode mode, const QString& subject, const ContentStore& store);

}  // namespace zirvel
