#include "app/state/duel/duel_mode_offer.h"

#include "app/core/content/content_store.h"
#include "app/core/subjects/subject.h"

namespace zirvel {

namespace {
const QString kChem = QStringLiteral("chem");
const QString kBio = QStringLiteral("bio");
}  // namespace

const QStringList& duelTableSubjects()
{
    static const QStringList subjects{kBio};
    return subjects;
}

bool duelModeHasSubject(DuelMode mode, const QString& subject)
{
    if (subject == kChem)
        return true;
    if (subject != kBio)
        return false;
    switch (mode) {
    case DuelMode::quizBlitz:
    case DuelMode::tug:
    case DuelMode::sort:
    case DuelMode::memory:
    case DuelMode::riddle:
    case DuelMode::compare:
    case DuelMode::guessWho:
    case DuelMode::puzzle:
        return true;
    default:
        return false;
    }
}

QStringList duelPuzzleImageIds(const QString& subject)
{
    QStringList ids;
    if (subject != kBio)
        return ids;
    for (int i = 1; i <= 12; ++i)
        ids << QStringLiteral("bio-puzzle-%1").arg(i, 2, 10, QLatin1Char('0'));
    return ids;
}

bool duelAssetsReady(DuelMode mode, const QString& subject, const ContentStore& store)
{
    if (mode != DuelMode::puzzle || subject == kChem)
        return true;
    const QStringList ids = duelPuzzleImageIds(subject);
    if (ids.isEmpty())
        return false;
    for (const QString& id : ids) {
        const std::optional<QString> path = puzzleAssetPath(id, subject);
        if (!path || store.isMissingRemote(*path))
            return false;
    }
    return true;
}

std::optional<QString> puzzleAssetPath(const QString& id, const QString& subject)
{
    if (id.isEmpty() || id.size() > 64)
        return std::nullopt;
    for (const QChar c : id) {
        const char16_t u = c.unicode();
        const bool ok = (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9')
                        || u == '_' || u == '-';
        if (!ok)
            return std::nullopt;
    }
    const QString root =
        subject == kChem ? QStringLiteral("assets/images") : subjectById(subject).imageRoot;
    return root + QStringLiteral("/puzzles/") + id + QStringLiteral(".jpg");
}

std::optional<QString> duelSubjectLabel(const QString& subject, const std::vector<Subject>& among)
{
    if (duelSubjectOf(subject) == kChem)
        return std::nullopt;
    for (const Subject& s : among) {
        if (s.id == subject)
            return s.title;
    }
    return std::nullopt;
}

}  // namespace zirvel
