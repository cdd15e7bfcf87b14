#include "app/data/search/search_index_builder.h"

#include "app/core/l10n/l10n_string.h"
#include "app/core/locations/id_locations.h"
#include "app/data/catalogue/activity_playable.h"
#include "app/data/models/duel_mode.h"
#include "app/data/search/search_pages.h"

#include <QHash>
#include <QUrl>

namespace zirvel::search {

namespace {

const QString kDot = QStringLiteral(" · ");

std::optional<QString> nonEmpty(const std::optional<QString>& text)
{
    if (!text || text->isEmpty())
        return std::nullopt;
    return text;
}

QStringList trList(const QStringList& sources)
{
    QStringList out;
    out.reserve(sources.size());
    for (const QString& s : sources)
        out.push_back(tr(s));
    return out;
}

SearchEntry entryOf(SearchKind kind, QString id, QString title, std::optional<QString> route)
{
    SearchEntry e;
    e.kind = kind;
    e.id = std::move(id);
    e.title = std::move(title);
    e.route = std::move(route);
    return e;
}

QString activityIcon(ActivityType type)
{
    switch (type) {
    case ActivityType::onol:
        return QStringLiteral("menu-book");
    case ActivityType::game:
        return QStringLiteral("game-controller");
    case ActivityType::practice:
        return QStringLiteral("edit");
    case ActivityType::quiz:
        break;
    }
    return QStringLiteral("quiz");
}

}  // namespace

std::vector<SearchEntry> buildSearchEntries(const SearchIndexInputs& in)
{
    const bool mn = in.language == QLatin1String("mn");
    const auto visible = [&](const QString& subject) { return in.visibleSubjects.contains(subject); };
    const QString base = baseSubject(in.subjects.empty() ? kSubjects : in.subjects).id;
    const Subject current = subjectById(in.currentSubject, in.subjects.empty() ? kSubjects : in.subjects);

    std::vector<SearchEntry> out;
    out.reserve(searchPages().size() + in.groups.size() + in.topics.size() +
                in.activities.size() + in.simulators.size() + in.elements.size() +
                DuelMode::count + (in.glossary ? in.glossary->terms().size() : 0));

    for (const SearchPage& p : searchPages()) {
        if (p.mongolianOnly && !mn)
            continue;
        if (p.route && in.pageBuilt && !in.pageBuilt(*p.route))
            continue;
        if (p.subject && !visible(*p.subject))
            continue;
        if (p.isExamPage() && p.subject && *p.subject != base &&
            !(in.examAvailable && in.examAvailable(*p.subject)))
            continue;
        SearchEntry e = entryOf(SearchKind::page, p.id, tr(p.title), p.route);
        e.action = p.action;
        e.image = p.image;
        e.icon = p.icon;
        QStringList keywords = trList(p.keywords);
        if (in.multiSubject && p.id == QLatin1String("groups")) {
            // The subject's own icon, its emoji while the picture is not on the device.
            e.image = current.iconAsset;
            e.emoji = current.sign;
            keywords = QStringList{tr(current.groupsTitle)};
        }
        if (in.multiSubject && p.isExamPage())
            e.subject = p.subject.value_or(base);
        e.derive(QStringList{keywords.join(kDot)});
        out.push_back(std::move(e));
    }

    const auto subjectTitled = [&](const QString& subject, std::optional<QString> subtitle) {
        if (!in.multiSubject)
            return subtitle;
        const QString title = tr(subjectById(subject, in.subjects.empty() ? kSubjects : in.subjects).title);
        if (!subtitle || subtitle->isEmpty())
            return std::optional<QString>(title);
        return std::optional<QString>(title + kDot + *subtitle);
    };
    const auto extraOf = [](const std::optional<QString>& description) {
        return description ? QStringList{tr(*description)} : QStringList{};
    };

    QHash<QString, const Group*> groupsById;
    for (const Group& g : in.groups) {
        if (!visible(g.subjectId))
            continue;
        groupsById.insert(g.id, &g);
        SearchEntry e = entryOf(SearchKind::group, g.id, tr(g.title),
                                groupLocation(g.slug));
        e.subtitle = subjectTitled(g.subjectId, g.description ? std::optional(tr(*g.description))
                                                              : std::nullopt);
        e.image = g.iconAsset();
        e.emoji = groupEmoji(g);
        e.subject = g.subjectId;
        e.derive(extraOf(g.description));
        out.push_back(std::move(e));
    }

    QHash<QString, const Topic*> topicsById;
    for (const Topic& t : in.topics) {
        if (!visible(t.subjectId))
            continue;
        topicsById.insert(t.id, &t);
        SearchEntry e = entryOf(SearchKind::topic, t.id, tr(t.title),
                                topicLocation(t.slug));
        const Group* g = groupsById.value(t.groupId);
        e.subtitle = subjectTitled(t.subjectId, g ? std::optional(tr(g->title)) : std::nullopt);
        e.image = t.iconAsset();
        e.emoji = topicEmoji(t, g);
        e.subject = t.subjectId;
        e.derive(extraOf(t.description));
        out.push_back(std::move(e));
    }

    for (const Activity& a : in.activities) {
        // A row no one can play to its end is listed nowhere, its topic's page included.
        if (!visible(a.subjectId) || !activityPlayable(a))
            continue;
        SearchEntry e = entryOf(SearchKind::activity, a.id, tr(a.title),
                                activityLocation(a.id));
        const Topic* t = topicsById.value(a.topicId);
        e.subtitle = subjectTitled(a.subjectId, t ? std::optional(tr(t->title)) : std::nullopt);
        e.icon = activityIcon(a.type);
        e.subject = a.subjectId;
        e.derive(extraOf(a.description));
        out.push_back(std::move(e));
    }

    for (const Simulator& s : in.simulators) {
        if (!visible(s.subjectId))
            continue;
        SearchEntry e = entryOf(SearchKind::simulator, s.id, tr(s.title),
                                simulatorLocation(s.id));
        std::optional<QString> category =
            in.simulatorCategory ? in.simulatorCategory(s.id) : std::nullopt;
        e.subtitle = subjectTitled(s.subjectId, category ? tr(*category) : tr(s.summary));
        e.image = s.iconAsset();
        e.emoji = s.emoji;
        e.subject = s.subjectId;
        e.derive(QStringList{tr(s.summary)});
        out.push_back(std::move(e));
    }

    if (in.glossary && visible(QStringLiteral("bio"))) {
        for (const glossary::GlossaryTerm& term : in.glossary->terms()) {
            if (hiddenByMinAge(term.minAge, in.viewer))
                continue;
            SearchEntry e = entryOf(SearchKind::term, term.id, term.term,
                                    QStringLiteral("/glossary?t=") +
                                        QString::fromUtf8(QUrl::toPercentEncoding(term.id)));
            e.subtitle = nonEmpty(term.definition);
            e.icon = QStringLiteral("open-book");
            e.derive(QStringList{term.also.join(kDot)});
            out.push_back(std::move(e));
        }
    }

    for (const TableElement& el : in.elements) {
        const QString number = QString::number(el.number);
        SearchEntry e = entryOf(SearchKind::element, number, tr(el.name),
                                QStringLiteral("/periodic?el=") + number);
        e.subtitle = el.symbol + kDot + number;
        e.emoji = el.symbol;
        e.symbol = el.symbol;
        e.number = number;
        e.derive();
        out.push_back(std::move(e));
    }

    for (const DuelMode mode : DuelMode::all()) {
        if (mode == DuelMode::eesh && !mn)
            continue;
        SearchEntry e = entryOf(SearchKind::duel, mode.wire(), tr(mode.title()),
                                QStringLiteral("/duel?mode=") + mode.wire());
        e.subtitle = tr(mode.subtitle());
        e.emoji = mode.picture().value_or(mode.emoji());
        e.derive();
        out.push_back(std::move(e));
    }
    return out;
}

}  // namespace zirvel::search
