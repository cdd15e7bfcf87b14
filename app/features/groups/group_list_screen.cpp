#include "app/features/groups/group_list_screen.h"

#include "app/core/format/formatting.h"
#include "app/core/icons/emoji_icon.h"
#include "app/core/l10n/l10n_count.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "app/features/subjects/subject_sheet.h"
#include "app/state/catalogue/current_subject.h"
#include "app/state/topic_providers.h"
#include "platform/router/location.h"
#include "platform/state/consumer.h"

#include <algorithm>

namespace zirvel {

namespace {

std::vector<int> sortedGrades(const QSet<int>& grades)
{
    std::vector<int> out(grades.begin(), grades.end());
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace

GroupListScreen::GroupListScreen(platform::state::ProviderContainer& container,
                                 platform::router::Router* router, QGraphicsItem* parent)
    : CataloguePage(container, router, QStringLiteral("/"), parent)
{
    setObjectName(QStringLiteral("group-list"));
    setBlobColor(AppColors::purple);
    start([this](platform::state::Consumer& c) { build(c); });
}

void GroupListScreen::build(platform::state::Consumer& c)
{
    const Subject subject = c.watch(currentSubjectProvider);
    setHeader(subject.id, [&] {
        CatalogueHeaderLook look;
        look.emblemColor = AppColors::purple;
        // The subject's own picture: a flask for chemistry, the double helix for biology.
        look.emblemIcon = subjectIcon(subject, 32);
        look.kicker = QStringLiteral("СУДЛАХ");
        look.title = zirvel::tr(subject.groupsTitle);
        look.line = zirvel::tr(QStringLiteral("Сонирхсон бүлгээ сонгоорой"));
        look.searchScope = QStringLiteral("group");
        return look;
    });

    const auto groups = c.watch(subjectGroupsProvider);
    if (const auto* error = groups.error(); error && !groups.hasValue()) {
        setBody(centredText(zirvel::trArgs(QStringLiteral("Алдаа: {0}"), {error->message}),
                            QStringLiteral("group-list-error")));
        return;
    }
    const std::vector<Group>* list = groups.valueOrNull();
    if (!list) {
        setBody(spinner());
        return;
    }
    if (list->empty()) {
        setBody(centredText(QStringLiteral("Бүлэг алга"), QStringLiteral("group-list-empty")));
        return;
    }

    const auto counts = c.watch(topicCountByGroupProvider);
    const auto completed = c.watch(completedTopicsAndGroupsProvider);
    const auto grades = c.watch(gradesByGroupProvider);
    const QHash<QString, int>* countMap =
        counts.isLoading() || counts.hasError() ? nullptr : counts.valueOrNull();
    std::vector<CatalogueRowLook> rows;
    for (int i = 0; i < int(list->size()); ++i) {
        const Group& g = (*list)[std::size_t(i)];
        CatalogueRowLook row;
        row.key = QStringLiteral("group-row:") + g.slug;
        row.icon = new EntityIcon(
            g.iconAsset(), groupEmoji(g), 44, 28);
        row.accent = g.accent();
        row.kicker = zirvel::trArgs(QStringLiteral("БҮЛЭГ {0}"),
                                    {twoDigitNumber(g.order >= 1 ? g.order : i + 1)});
        if (const auto* map = grades.valueOrNull())
            row.gradeLabel = groupGradeLabel(sortedGrades(map->value(g.id)));
        row.done = completed.valueOrNull() && completed.valueOrNull()->groups.contains(g.id);
        if (const auto* value = completed.valueOrNull())
            row.progress = value->groupTally.value(g.id).fraction();
        row.title = zirvel::tr(g.title);
        row.count = countMap && countMap->contains(g.id) ? zirvel::trCount(QStringLiteral("{0} сэдэв"), countMap->value(g.id))
                                                         : QStringLiteral("...");
        rows.push_back(std::move(row));
    }
    const std::vector<Group> shown = *list;
    setBody(rowList(rows, [this, shown](int i) {
        push(QStringLiteral("/group/")
             + platform::router::encodeSegment(shown[std::size_t(i)].slug));
    }));
}

QGraphicsWidget* makeGroupListScreen(platform::state::ProviderContainer& container,
                                     platform::router::Router* router)
{
    return new GroupListScreen(container, router);
}

}  // namespace zirvel
