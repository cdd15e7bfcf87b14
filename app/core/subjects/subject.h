#pragma once
// The two school subjects and everything that differs between them. The registry is fixed at
// build time; chemistry is the base subject and the fallback of every lookup.
#include <QRgb>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace zirvel {

// The category chips of the simulator list.
enum class SimCategory { atom, matter, solution, reaction, bioCell, bioPlant, bioHuman, bioLife };

// Mongolian source title of a category (translated when shown).
QString simCategoryTitle(SimCategory category);

struct Subject {
    QString id;
    QString title;
    QString iconAsset;
    // The emoji that stands for the subject where a picture is missing.
    QString sign;
    QRgb color = 0;
    QString dataPrefix;
    QString imageRoot;
    // None marks the base subject.
    std::optional<QString> idPrefix;
    QStringList homeRoutes;
    std::vector<SimCategory> simCategories;
    QString groupsTitle;
    std::optional<int> packSchema;
    bool decimalComma = false;
    // The content comes as a downloadable pack (a "pack subject").
    bool downloadable = false;

    // "topics.json" -> "bio/topics.json" for biology.
    QString dataFile(const QString& name) const { return dataPrefix + name; }
    // Decimal commas apply only while the app speaks Mongolian.
    bool decimalCommaNow() const;
    // The same for a language named: Mongolian keeps the subject's own choice, every other
    // language writes its own separator.
    bool decimalCommaIn(const QString& language) const;
    QString toString() const { return QStringLiteral("Subject(") + id + QLatin1Char(')'); }

    bool operator==(const Subject& other) const { return id == other.id; }
};

// Chemistry, then biology.
extern const std::vector<Subject> kSubjects;

// The first subject of `among` with that id, else the base subject.
Subject subjectById(const QString& id, const std::vector<Subject>& among = kSubjects);
// The first subject of `among` whose id prefix starts `id` (content ids and slugs), else the base.
Subject subjectOfId(const QString& id, const std::vector<Subject>& among = kSubjects);
// The subject whose data files hold `file` ("bio/topics.json" is biology's), else the base.
Subject subjectOfDataFile(const QString& file, const std::vector<Subject>& among = kSubjects);
// The first subject of `list` without an id prefix; chemistry when there is none.
Subject baseSubject(const std::vector<Subject>& list = kSubjects);

// The registry subjects a user sees, in registry order: the base subject, those the server
// configuration enables and those opened to the user in advance.
std::vector<Subject> visibleSubjectsFor(const std::vector<Subject>& registry,
                                        const QStringList& betaSubjects,
                                        const QStringList& remoteSubjects);

}  // namespace zirvel
