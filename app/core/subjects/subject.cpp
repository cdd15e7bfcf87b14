#include "app/core/subjects/subject.h"

#include "app/core/l10n/app_locale.h"
#include "platform/ui/text/number_format.h"

namespace zirvel {

namespace {
Subject makeChemistry()
{
    Subject s;
    s.id = QStringLiteral("chem");
    s.title = QStringLiteral("Хими");
    s.iconAsset = QStringLiteral("assets/images/icons/content/flask.png");
    s.sign = QStringLiteral("🧪");
    s.color = 0xFF0D9D88;
    s.dataPrefix = QString();
    s.imageRoot = QStringLiteral("assets/images");
    s.homeRoutes = {QStringLiteral("/groups"),   QStringLiteral("/simulators"),
                    QStringLiteral("/periodic"), QStringLiteral("/daily"),
                    QStringLiteral("/labs"),     QStringLiteral("/eesh")};
    s.simCategories = {SimCategory::atom, SimCategory::matter, SimCategory::solution,
                       SimCategory::reaction};
    s.groupsTitle = QStringLiteral("Химийн бүлгүүд");
    return s;
}

Subject makeBiology()
{
    Subject s;
    s.id = QStringLiteral("bio");
    s.title = QStringLiteral("Биологи");
    s.iconAsset = QStringLiteral("assets/images/icons/content/dna.png");
    s.sign = QStringLiteral("🧬");
    s.color = 0xFF4F9E53;
    s.dataPrefix = QStringLiteral("bio/");
    s.imageRoot = QStringLiteral("assets/images/bio");
    s.idPrefix = QStringLiteral("bio-");
    s.homeRoutes = {QStringLiteral("/groups"),   QStringLiteral("/simulators"),
                    QStringLiteral("/glossary"), QStringLiteral("/daily"),
                    QStringLiteral("/labs"),     QStringLiteral("/eesh")};
    s.simCategories = {SimCategory::bioCell, SimCategory::bioPlant, SimCategory::bioHuman,
                       SimCategory::bioLife};
    s.groupsTitle = QStringLiteral("Биологийн бүлгүүд");
    s.packSchema = 3;
    s.decimalComma = true;
    s.downloadable = true;
    return s;
}
}  // namespace

const std::vector<Subject> kSubjects = {makeChemistry(), makeBiology()};

QString simCategoryTitle(SimCategory category)
{
    switch (category) {
    case SimCategory::atom:
        return QStringLiteral("Атом ба холбоо");
    case SimCategory::matter:
        return QStringLiteral("Бодис, төлөв, холимог");
    case SimCategory::solution:
        return QStringLiteral("Уусмал, хүчил-суурь");
    case SimCategory::reaction:
        return QStringLiteral("Химийн урвал");
    case SimCategory::bioCell:
        return QStringLiteral("Эс ба молекул");
    case SimCategory::bioPlant:
        return QStringLiteral("Ургамал");
    case SimCategory::bioHuman:
        return QStringLiteral("Хүний бие");
    case SimCategory::bioLife:
        return QStringLiteral("Удамшил ба экологи");
    }
    return {};
}

bool Subject::decimalCommaNow() const
{
    return decimalCommaIn(service(appLocaleProvider).current());
}

bool Subject::decimalCommaIn(const QString& language) const
{
    // Mongolian keeps each subject's own choice; the other languages write their own separator.
    return language == QLatin1String("mn") ? decimalComma : platform::ui::usesDecimalComma(language);
}

Subject baseSubject(const std::vector<Subject>& list)
{
    for (const auto& s : list) {
        if (!s.idPrefix)
            return s;
    }
    // Built on demand: the registry may not be initialised yet when this runs during start-up.
    return makeChemistry();
}

Subject subjectById(const QString& id, const std::vector<Subject>& among)
{
    for (const auto& s : among) {
        if (s.id == id)
            return s;
    }
    return baseSubject(among);
}

Subject subjectOfId(const QString& id, const std::vector<Subject>& among)
{
    for (const auto& s : among) {
        if (s.idPrefix && id.startsWith(*s.idPrefix))
            return s;
    }
    return baseSubject(among);
}

Subject subjectOfDataFile(const QString& file, const std::vector<Subject>& among)
{
    for (const auto& s : among) {
        if (!s.dataPrefix.isEmpty() && file.startsWith(s.dataPrefix))
            return s;
    }
    return baseSubject(among);
}

std::vector<Subject> visibleSubjectsFor(const std::vector<Subject>& registry,
                                        const QStringList& betaSubjects,
                                        const QStringList& remoteSubjects)
{
    std::vector<Subject> out;
    for (const auto& s : registry) {
        if (!s.idPrefix || remoteSubjects.contains(s.id) || betaSubjects.contains(s.id))
            out.push_back(s);
    }
    return out;
}

}  // namespace zirvel
