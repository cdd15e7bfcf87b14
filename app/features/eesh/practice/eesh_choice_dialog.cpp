#include "app/features/eesh/practice/eesh_choice_dialog.h"

#include "app/core/l10n/l10n_string.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/sticker_button.h"
#include "app/data/catalogue/catalogue_records.h"
#include "app/data/models/eesh_catalog.h"
#include "app/features/eesh/common/eesh_look.h"
#include "app/features/eesh/common/eesh_styles.h"
#include "app/features/eesh/common/eesh_texts.h"
#include "app/features/eesh/common/eesh_ui.h"
#include "platform/ui/a11y/semantics.h"
#include "platform/ui/layout/flow.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/scroll_view.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/scene/overlay_host.h"

#include <QPointer>
#include <algorithm>
#include <memory>

namespace zirvel {

using namespace eesh_look;

std::vector<EeshChoice> eeshYearChoices(const EeshCatalog* catalog)
{
    std::vector<EeshChoice> out{{QStringLiteral("0"), zirvel::tr(QStringLiteral("Бүгд"))}};
    std::vector<int> years;
    if (catalog) {
        for (const EeshYearInfo& y : catalog->years)
            if (std::find(years.begin(), years.end(), y.year) == years.end())
                years.push_back(y.year);
        std::sort(years.begin(), years.end(), std::greater<>());
    } else {
        for (int y = 2025; y >= 2015; --y)
            years.push_back(y);
    }
    for (const int y : years)
        out.push_back({QString::number(y), QString::number(y)});
    return out;
}

std::vector<EeshChoice> eeshChapterChoices(const std::vector<Group>& groups)
{
    std::vector<EeshChoice> out{{QString(), zirvel::tr(QStringLiteral("Бүгд"))}};
    std::vector<Group> sorted = groups;
    std::stable_sort(sorted.begin(), sorted.end(), [](const Group& a, const Group& b) { return a.order < b.order; });
    for (const Group& g : sorted)
        out.push_back({g.id, eeshChapterName(g.id, groups)});
    return out;
}

QGraphicsWidget* eeshChoicePanel(const QString& title, const std::vector<EeshChoice>& options,
                                 const QString& current,
                                 std::function<void(std::optional<QString>)> done)
{
    auto* column = new platform::ui::Column;
    column->setCrossAlign(platform::ui::CrossAlign::Stretch);
    auto* head = new platform::ui::Row;
    head->setCrossAlign(platform::ui::CrossAlign::Center);
    auto* titleText = kitText(title, eeshHead(20), 1);
    titleText->setMinFontSize(14);
    head->addFlex(titleText);
    head->addSpacing(8);
    auto* close = eeshPill({.icon = EeshIcon::close, .onTap = [done] { done(std::nullopt); }, .height = 40,
                            .key = QStringLiteral("eesh-filter-close")});
    platform::ui::setSemantics(close, {.label = zirvel::tr(QStringLiteral("Хаах")),
                                       .role = platform::ui::SemanticsRole::Button});
    head->add(close);
    column->add(head);
    column->addSpacing(12);
    auto* pills = new platform::ui::Flow;
    pills->setSpacing(8);
    pills->setRunSpacing(10);
    for (const EeshChoice& o : options)
        pills->add(eeshPill({.label = o.label,
                             .onTap = [done, value = o.value] { done(value); },
                             .color = o.value == current ? kYellow : kWhite,
                             .height = 40,
                             .key = QStringLiteral("eesh-filter-") + o.value}));
    auto* scroll = new platform::ui::ScrollView(Qt::Vertical);
    scroll->setContent(pills);
    column->addFlex(scroll);
    auto* card = new PaperCard(column);
    card->setObjectName(QStringLiteral("eesh-filter-dialog"));
    card->setColor(kWhite);
    card->setRadius(18);
    card->setBorderWidth(3);
    card->setShadowOffset(QPointF(0, 6));
    card->setPadding(QMarginsF(18, 16, 18, 16));
    auto* box = new platform::ui::SizedBox(QSizeF(-1, -1), card);
    box->setMaxSize(QSizeF(620, -1));
    return box;
}

QCoro::Task<std::optional<QString>> eeshChoose(QGraphicsItem* context, QString title,
                                               std::vector<EeshChoice> options, QString current)
{
    auto* host = platform::ui::OverlayHost::of(context);
    if (!host)
        co_return std::nullopt;
    auto overlay = std::make_shared<QPointer<platform::ui::Overlay>>();
    auto* panel = eeshChoicePanel(title, options, current, [overlay](std::optional<QString> value) {
        if (*overlay)
            (*overlay)->close(value ? platform::ui::OverlayValue(QVariant(*value)) : std::nullopt);
    });
    platform::ui::DialogOptions dialog;
    dialog.insets = QMarginsF(24, 16, 24, 16);
    dialog.opener = context;
    platform::ui::Overlay* open = host->openDialog(panel, dialog);
    *overlay = open;
    const platform::ui::OverlayValue value = co_await open->result();
    if (!value || !value->isValid())
        co_return std::nullopt;
    co_return value->toString();
}

}  // namespace zirvel
