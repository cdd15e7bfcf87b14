#include "app/features/groups/topic_list_screen.h"

#include "app/core/format/formatting.h"
#include "app/core/icons/emoji_icon.h"
#include "app/core/subjects/subject.h"
#include "app/core/l10n/l10n_count.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "app/state/topic_providers.h"
#include "platform/router/location.h"
#include "platform/state/consumer.h"

#include <algorithm>
#include <set>

namespace zirvel {

namespace {

constexpr quint32 kNoGroupAccent = 0xFF8E5CD4;

}  // namespace

TopicListScreen::TopicListScreen(platform::state::ProviderContainer& container,
                                 platform::router::Router* router, QString groupSlug,
                                 QGraphicsItem* parent)
    : CataloguePage(container, router, QStringLiteral("/groups"), parent)
    , m_slug(std::move(groupSlug))
{
    setObjectName(QStringLiteral("topic-list"));
    start([this](platform::state::Consumer& c) { build(c); });
}

void TopicListScreen::build(platform::state::Consumer& c)
{
    const auto groupValue = c.watch(groupBySlugProvider(m_slug));
    const std::optional<Group> group =
        groupValue.valueOrNull() ? *groupValue.valueOrNull() : std::nullopt;
    const quint32 accent = group ? group->accent() : kNoGroupAccent;
    setBlobColor(accent);

    const auto topics = c.watch(topicsByGroupProvider(m_slug));
    const std::vector<Topic>* list = topics.valueOrNull();
    std::set<int> allGrades;
    if (list)
        for (const Topic& t : *list)
            allGrades.insert(t.grades.begin(), t.grades.end());
    const std::optional<QString> groupGrades =
        groupGradeLabel(std::vector<int>(allGrades.begin(), allGrades.end()));

    QString headerKey =
        QString::number(accent) + QLatin1Char('|') + groupGrades.value_or(QString());
    if (group)
        headerKey += QLatin1Char('|') + group->title + QLatin1Char('|')
                     + group->description.value_or(QStringLiteral("-")) + group->emoji;
    setHeader(headerKey, [&] {
        CatalogueHeaderLook look;
        look.emblemColor = accent;
        const Subject subject = subjectOfId(m_slug);
        const QString emoji = group               ? groupEmoji(*group)
                              : subject.idPrefix ? subject.sign
                                                 : QString::fromUtf8("⚗️");
        look.emblemIcon = new EntityIcon(
            group ? std::optional<QString>(group->iconAsset()) : std::nullopt, emoji, 40, 32);
        look.emblemIconSize = 40;
        look.kicker = QStringLiteral("БҮЛЭГ");
        look.gradeLabel = groupGrades;
        look.title = group ? zirvel::tr(group->title) : zirvel::tr(QStringLiteral("Сэдвүүд"));
        look.titleSize = 28;
        look.titleMinSize = 16;
        if (group && group->description)
            look.line = zirvel::tr(*group->description);
        look.searchScope = QStringLiteral("topic");
        return look;
    });

    if (const auto* error = topics.error(); error && !topics.hasValue()) {
        setBody(centredText(zirvel::trArgs(QStringLiteral("Алдаа: {0}"), {error->message}),
                            QStringLiteral("topic-list-error")));
        return;
    }
    if (!list) {
        setBody(spinner());
        return;
    }
    if (list->empty()) {
        setBody(centredText(QStringLiteral("Сэдэв алга"), QStringLiteral("topic-list-empty")));
        return;
    }

    const auto completed = c.watch(completedTopicsAndGroupsProvider);
    const auto playable = c.watch(playableActivityIdsProvider);
    std::vector<CatalogueRowLook> rows;
    for (int i = 0; i < int(list->size()); ++i) {
        const Topic& t = (*list)[std::size_t(i)];
        const auto activities = c.watch(activitiesByTopicProvider(t.slug));
        CatalogueRowLook row;
        row.key = QStringLiteral("topic-row:") + t.slug;
        row.icon = new EntityIcon(t.iconAsset(), topicEmoji(t, group ? &*group : nullptr), 44, 28);
        row.accent = accent;
        row.kicker = zirvel::trArgs(QStringLiteral("СЭДЭВ {0}"), {twoDigitNumber(i + 1)});
        row.gradeLabel = topicGradeLabel(t.grades);
        row.done = completed.valueOrNull() && completed.valueOrNull()->topics.contains(t.id);
        const ActivityTally tally = completed.valueOrNull()
                                        ? completed.valueOrNull()->topicTally.value(t.id)
                                        : ActivityTally{};
        row.progress = tally.fraction();
        row.title = zirvel::tr(t.title);
        if (t.description && !t.description->isEmpty())
            row.description = zirvel::tr(*t.description);
        // Started topics say how far they are; the rest how many activities they hold. Only
        // what can be played counts, as on the topic's own page and in its progress.
        if (!activities.valueOrNull() || playable.isLoading()) {
            row.count = QStringLiteral("...");
        } else {
            const QSet<QString>* playableIds = playable.valueOrNull();
            int count = 0;
            for (const Activity& a : *activities.valueOrNull())
                count += !playableIds || playableIds->contains(a.id);
            if (tally.done > 0 && !row.done)
                row.count = zirvel::trCount(QStringLiteral("{0} / {1} даалгавар"), count,
                                            {QString::number(tally.done), QString::number(count)});
            else
                row.count = zirvel::trCount(QStringLiteral("{0} даалгавар"), count);
        }
        rows.push_back(std::move(row));
    }
    const std::vector<Topic> shown = *list;
    setBody(rowList(rows, [this, shown](int i) {
        push(QStringLiteral("/topic/")
             + platform::router::encodeSegment(shown[std::size_t(i)].slug));
    }));
}

QGraphicsWidget* makeTopicListScreen(platform::state::ProviderContainer& container,
                                     platform::router::Router* router, const QString& groupSlug)
{
    return new TopicListScreen(container, router, groupSlug);
}

}  // namespace zirvel
