#include "app/features/simulators/simulator_list_screen.h"

#include "app/core/icons/emoji_icon.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/scroll_header_page.h"
#include "app/core/widgets/search_pill.h"
#include "app/core/widgets/snow_capped_badge.h"
#include "app/features/simulators/sim_categories.h"
#include "app/features/simulators/sim_list_items.h"
#include "app/state/catalogue/current_subject.h"
#include "app/state/topic_providers.h"
#include "platform/router/location.h"
#include "platform/state/consumer.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/stack.h"

#include <QUrl>

namespace zirvel {

namespace {

using namespace platform::ui;

constexpr double kIconSize = 32;

QGraphicsWidget* makeHeader(std::function<void(const QString&)> open)
{
    auto* row = new Row;
    row->setCrossAlign(CrossAlign::Center);
    row->addSpacing(72);

    auto* badge = new SnowCappedBadge(
        new Align(Qt::AlignCenter, new EmojiIcon(QString::fromUtf8("🔬"), kIconSize)), kIconSize);
    BoxStyle style;
    style.fill = QColor::fromRgba(0xFF3D84C6);
    style.borderColor = QColor::fromRgba(AppColors::ink);
    style.borderWidth = 3;
    style.radius = 32;
    style.shadows = AppShadows::sticker(AppColors::ink, {0, 4});
    badge->setBoxStyle(style);
    badge->setPadsBorder(false);
    badge->setObjectName(QStringLiteral("simulators-badge"));
    row->add(new SizedBox(QSizeF(64, 64), badge));
    row->addSpacing(16);

    auto* texts = new Column;
    texts->setCrossAlign(CrossAlign::Stretch);
    texts->add(new FitText(
        QStringLiteral("ТУРШИЛТ"),
        AppText::body(11, {.color = AppColors::orange, .letterSpacing = 2.5, .weight = 900})));
    auto* title = new FitText(QStringLiteral("Симулятор"),
                              AppText::display(34, {.color = AppColors::ink, .weight = 900}));
    title->setMinFontSize(20);
    texts->add(title);
    auto* line = new FitText(QStringLiteral("Интерактив туршилтаар тоглож суралц"),
                             AppText::body(13, {.color = AppColors::muted}));
    line->setMaxLines(2);
    texts->add(line);
    row->addFlex(texts);
    row->addSpacing(16);
    auto* search = new HeaderSearch(QStringLiteral("sim"), 0, std::move(open));
    row->add(search);
    return new HeaderSearchFrame(new Padding(QMarginsF(28, 22, 28, 14), row), search);
}

}  // namespace

SimulatorListScreen::SimulatorListScreen(SimShell shell, QGraphicsItem* parent)
    : SimShellPage(shell, SimBlobs::blueTopLeftPinkBottomRight, parent)
{
    setObjectName(QStringLiteral("simulator-list"));
    m_chips = new SimSlot;
    m_body = new SimSlot;
    ScrollHeaderPageOptions options;
    options.onBack = [this] { leave(QStringLiteral("/")); };
    options.header = makeHeader([this](const QString& location) { push(location); });
    options.pinned = m_chips;
    options.slivers = {m_body};
    options.topGap = 31;
    m_page = new ScrollHeaderPage(options);
    setContent(m_page);
    startConsumer([this](platform::state::Consumer& consumer) { build(consumer); });
}

QGraphicsWidget* SimulatorListScreen::chipRow() const
{
    return m_chips->child();
}

QGraphicsWidget* SimulatorListScreen::grid() const
{
    return dynamic_cast<SimGrid*>(m_body->child());
}

void SimulatorListScreen::build(platform::state::Consumer& consumer)
{
    const auto sims = consumer.watch(simulatorsForDisplayProvider);
    const Subject subject = consumer.watch(currentSubjectProvider);
    const std::optional<SimCategory> stored = consumer.watch(simCategoryFilterProvider);

    const std::vector<Simulator>* list = nullptr;
    bool loading = false;
    QString error;
    sims.when([&](const std::vector<Simulator>& value) { list = &value; },
              [&](const platform::state::AsyncError& e) { error = e.message; },
              [&] { loading = true; });

    const std::vector<SimCategory> chipCategories =
        list ? visibleSimCategories(subject.simCategories, *list) : subject.simCategories;
    std::optional<SimCategory> chosen;
    if (stored
        && std::find(chipCategories.begin(), chipCategories.end(), *stored) != chipCategories.end())
        chosen = stored;
    m_page->setPinnedSelection(chosen ? QVariant(int(*chosen)) : QVariant());

    if (list && !chipCategories.empty()) {
        std::vector<SimChipEntry> chips;
        chips.push_back({std::nullopt, QStringLiteral("Бүгд"), int(list->size())});
        for (SimCategory category : chipCategories)
            chips.push_back({category, simCategoryTitle(category),
                             int(filterSimsByCategory(*list, category).size())});
        auto* container = &consumer.container();
        m_chips->setChild(new SimChipRow(
            std::move(chips), chosen, [container](std::optional<SimCategory> category) {
                container->setState(simCategoryFilterProvider, category);
            }));
    } else {
        m_chips->setChild(nullptr);
    }

    if (loading) {
        m_gridKey.clear();
        m_body->setChild(new SliverPageCenter(simLoadingView()));
        return;
    }
    if (!list) {
        m_gridKey.clear();
        m_body->setChild(new SliverPageCenter(simErrorView(error)));
        return;
    }
    const std::vector<Simulator> shown = filterSimsByCategory(*list, chosen);
    QString key = chosen ? simCategoryKey(*chosen) : QStringLiteral("all");
    for (const Simulator& sim : shown)
        key += QLatin1Char('|') + sim.id + QLatin1Char(':') + sim.title;
    if (key == m_gridKey && grid())
        return;
    m_gridKey = key;
    m_body->setChild(new SimGrid(shown, [this](const Simulator& sim) {
        push(QStringLiteral("/simulator/") + platform::router::encodeSegment(sim.id));
    }));
}

QGraphicsWidget* makeSimulatorListScreen(SimShell shell)
{
    return new SimulatorListScreen(shell);
}

}  // namespace zirvel
