#include "app/features/search/search_screen.h"

#include "app/core/icons/emoji_icon.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/kit_icon.h"
#include "app/core/widgets/parental_gate.h"
#include "app/core/widgets/search_field.h"
#include "app/core/widgets/sticker_button.h"
#include "app/features/auth/account_sheets.h"
#include "app/features/subjects/subject_download.h"
#include "app/state/catalogue/current_subject.h"
#include "app/state/catalogue/subject_providers.h"
#include "app/state/run_memory.h"
#include "platform/router/router.h"
#include "platform/state/consumer.h"
#include "platform/ui/a11y/semantics.h"
#include "platform/ui/input/focus_order.h"
#include "platform/ui/input/pointer_area.h"
#include "platform/ui/layout/flow.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/scroll_view.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/slot.h"
#include "platform/ui/layout/stack.h"
#include "platform/ui/layout/text_input.h"

#include <QHash>
#include <QPointer>

namespace zirvel {

using namespace platform::ui;
using search::SearchEntry;
using search::SearchKind;

namespace {

constexpr int kCollapsedHits = 5;

FitText* text(const QString& shown, const TextStyle& style, int maxLines = 1)
{
    auto* t = new FitText(shown, style);
    t->setMaxLines(maxLines);
    return t;
}

// The named icons of pages, activities and terms.
std::optional<KitIcon> kitIconNamed(const QString& name)
{
    static const QHash<QString, KitIcon> table = {
        {QStringLiteral("block"), KitIcon::blocked},
        {QStringLiteral("quiz"), KitIcon::ballot},
        {QStringLiteral("search"), KitIcon::search},
    };
    const auto it = table.find(name);
    return it == table.end() ? std::nullopt : std::optional<KitIcon>(*it);
}

std::optional<QString> emojiNamed(const QString& name)
{
    static const QHash<QString, QString> table = {
        {QStringLiteral("translate"), QStringLiteral("🌐")},
        {QStringLiteral("family"), QStringLiteral("👪")},
        {QStringLiteral("chat"), QStringLiteral("💬")},
        {QStringLiteral("privacy-tip"), QStringLiteral("🛡️")},
        {QStringLiteral("login"), QStringLiteral("🔑")},
        {QStringLiteral("open-book"), QStringLiteral("📖")},
        {QStringLiteral("menu-book"), QStringLiteral("📖")},
        {QStringLiteral("game-controller"), QStringLiteral("🎮")},
        {QStringLiteral("edit"), QStringLiteral("✏️")},
    };
    const auto it = table.find(name);
    return it == table.end() ? std::nullopt : std::optional<QString>(*it);
}

QGraphicsWidget* entryIcon(const SearchEntry& e, double size)
{
    if (e.kind == SearchKind::element) {
        auto* tile = new DecoratedBox(new Align(
            Qt::AlignCenter,
            text(e.emoji.value_or(QString()),
                 AppText::body(size * 0.42, {.color = AppColors::ink, .weight = 900}))));
        BoxStyle s;
        s.fill = QColor(0xEE, 0xE5, 0xF8);
        s.borderColor = QColor::fromRgba(AppColors::ink);
        s.borderWidth = 1;
        s.radius = 6;
        tile->setBoxStyle(s);
        return new SizedBox(QSizeF(size, size), tile);
    }
    if (e.kind == SearchKind::duel && e.emoji)
        return new EmojiIcon(*e.emoji, size);
    const QString fallback = e.emoji.value_or(QStringLiteral("🔎"));
    if (e.image)
        return new EntityIcon(e.image, fallback, size, size * 0.72);
    if (e.icon) {
        if (const auto kit = kitIconNamed(*e.icon))
            return new SizedBox(QSizeF(size, size),
                                new Align(Qt::AlignCenter, kitIcon(*kit, size * 0.78, AppColors::ink)));
        if (const auto emoji = emojiNamed(*e.icon))
            return new SizedBox(QSizeF(size, size),
                                new Align(Qt::AlignCenter, new EmojiIcon(*emoji, size * 0.78)));
    }
    return new SizedBox(QSizeF(size, size),
                        new Align(Qt::AlignCenter, new EmojiIcon(fallback, size * 0.7)));
}

}  // namespace

bool searchIconKnown(const QString& name)
{
    return kitIconNamed(name) || emojiNamed(name);
}

std::optional<SearchKind> searchScopeOf(const std::optional<QString>& scope)
{
    if (!scope)
        return std::nullopt;
    if (*scope == QLatin1String("sim"))
        return SearchKind::simulator;
    if (*scope == QLatin1String("group"))
        return SearchKind::group;
    if (*scope == QLatin1String("topic"))
        return SearchKind::topic;
    return std::nullopt;
}

SearchScreen::SearchScreen(SimShell shell, std::optional<SearchKind> scope, QGraphicsItem* parent)
    : SimShellPage(shell, SimBlobs::blueTopRightTealBottomLeft, parent)
    , m_scope(scope)
{
    setObjectName(QStringLiteral("search"));
    auto* column = new Column;
    column->setCrossAlign(CrossAlign::Stretch);
    auto* bar = new Row;
    bar->setCrossAlign(CrossAlign::Center);
    auto* back = makeStickerIconButton(QStringLiteral("←"), [this] { leave(QStringLiteral("/")); });
    back->setObjectName(QStringLiteral("search-back"));
    setSemantics(back, {.label = zirvel::tr(QStringLiteral("Буцах")),
                        .role = SemanticsRole::Button,
                        .excludeDescendants = true});
    bar->add(back);
    bar->addSpacing(12);
    auto* field = new SearchField(QStringLiteral("search-field"),
                                  zirvel::tr(QStringLiteral("Бүлэг, сэдэв, симулятор хайх")));
    field->clearButton()->setObjectName(QStringLiteral("search-clear"));
    m_field = field->input();
    m_field->setAutofocus(true);
    bar->addFlex(field);
    column->add(new Padding(QMarginsF(16, 10, 16, 10), bar));
    m_body = new Slot;
    column->addFlex(new Padding(QMarginsF(16, 0, 16, 0), m_body));
    setContent(new Align(Qt::AlignHCenter, new SizedBox(QSizeF(900, -1), column)));

    // What is typed lives in run memory while the page is open: a language change builds the page
    // again and it keeps the query; leaving the page forgets it.
    connect(m_field, &LineInput::textChanged, this, [this](const QString& t) {
        platform::state::service(runMemoryProvider).searchText = t;
        if (t == m_lastText)
            return;
        m_lastText = t;
        m_expanded.clear();
        rebuildBody();
    });
    connect(m_field, &LineInput::submitted, this, [this](const QString&) {
        if (!m_sections.empty() && !m_sections.front().hits.empty())
            open(*m_sections.front().hits.front().entry);
    });
    if (platform::router::Router* router = shell.router)
        connect(router, &platform::router::Router::routeChanged, this, [this, router] {
            if (!router->pageHolding(this))
                platform::state::service(runMemoryProvider).searchText.clear();
        });
    if (const QString kept = platform::state::service(runMemoryProvider).searchText; !kept.isEmpty())
        m_field->setText(kept);
    startConsumer([this](platform::state::Consumer& consumer) { build(consumer); });
}

SearchScreen::~SearchScreen()
{
    *m_alive = false;
}

bool SearchScreen::visible(const SearchEntry& entry) const
{
    return search::searchEntryVisible(entry, m_viewer);
}

void SearchScreen::build(platform::state::Consumer& consumer)
{
    const auto index = consumer.watch(searchIndexProvider);
    m_viewer.signedIn = consumer.watch(catalogueUserProvider).has_value();
    m_viewer.under13 = consumer.watch(isUnder13Provider);
    m_viewer.restricted = consumer.watch(isAgeRestrictedProvider);
    m_loading = false;
    m_error.clear();
    index.when([&](const SearchIndexPtr& i) { m_index = i; },
               [&](const platform::state::AsyncError& e) {
                   m_index = nullptr;
                   m_error = e.message;
               },
               [&] { m_loading = !m_index; });
    rebuildBody();
}

void SearchScreen::expand(SearchKind kind)
{
    m_expanded.insert(int(kind));
    rebuildBody();
}

void SearchScreen::rebuildBody()
{
    m_sections.clear();
    if (!m_error.isEmpty()) {
        m_body->setChild(simErrorView(m_error));
        return;
    }
    if (!m_index) {
        m_body->setChild(simLoadingView());
        return;
    }
    const QString typed = m_field->text();
    if (typed.trimmed().isEmpty()) {
        m_body->setChild(makeShortcuts());
        return;
    }
    m_sections = m_index->search(typed, m_scope,
                                 [this](const SearchEntry& e) { return visible(e); });
    m_body->setChild(m_sections.empty() ? makeEmpty() : makeResults());
}

QGraphicsWidget* SearchScreen::makeShortcuts()
{
    auto* column = new Column;
    column->setCrossAlign(CrossAlign::Start);
    column->add(text(zirvel::tr(QStringLiteral("Хуудас")).toUpper(),
                     AppText::body(12, {.color = AppColors::orange, .letterSpacing = 1.5,
                                        .weight = 900})));
    column->addSpacing(10);
    auto* flow = new Flow;
    flow->setSpacing(10);
    flow->setRunSpacing(10);
    for (const SearchEntry& e : m_index->entries()) {
        if (e.kind != SearchKind::page || !visible(e))
            continue;
        auto* row = new Row;
        row->setCrossAlign(CrossAlign::Center);
        row->add(entryIcon(e, 24));
        row->addSpacing(8);
        row->add(text(e.title, AppText::body(13, {.color = AppColors::ink, .weight = 800})));
        const SearchEntry* entry = &e;
        auto* button = new StickerButton(row, [this, entry] { open(*entry); });
        button->setPadding(QMarginsF(12, 6, 12, 6));
        button->setBackground(AppColors::white);
        button->setDepth(3);
        button->setObjectName(QStringLiteral("search-shortcut-") + e.id);
        setSemantics(button,
                     {.label = e.title, .role = SemanticsRole::Button, .excludeDescendants = true});
        flow->add(button);
    }
    column->add(flow);
    auto* scroll = new ScrollView(Qt::Vertical);
    scroll->setScrollBarPolicy(ScrollBarPolicy::AlwaysOn);
    scroll->setContent(new Padding(QMarginsF(0, 8, 0, 16), column));
    return scroll;
}

QGraphicsWidget* SearchScreen::makeResults()
{
    auto* column = new Column;
    column->setCrossAlign(CrossAlign::Stretch);
    platform::ui::setArrowList(column);
    bool first = true;
    for (const search::SearchSection& section : m_sections) {
        column->addSpacing(first ? 4 : 16);
        first = false;
        const int count = int(section.hits.size());
        auto* header = new Row;
        header->setCrossAlign(CrossAlign::Center);
        const QString title = zirvel::tr(search::searchKindTitle(section.kind)).toUpper() +
                              QStringLiteral(" · ") + QString::number(count);
        auto* titleText = text(title, AppText::body(12, {.color = AppColors::orange,
                                                         .letterSpacing = 1.5, .weight = 900}));
        setSemantics(titleText, {.label = title, .role = SemanticsRole::Heading});
        header->addFlex(titleText);
        const bool open = expanded(section.kind);
        if (!open && count > kCollapsedHits) {
            const SearchKind kind = section.kind;
            auto* more = new StickerButton(
                text(trArgs(QStringLiteral("Бүгд {0}"), {QString::number(count)}),
                     AppText::body(13, {.color = AppColors::ink, .weight = 800})),
                [this, kind] { expand(kind); });
            more->setBackground(AppColors::white);
            // A text button inside the header line: it keeps the line low.
            more->setPadding(QMarginsF(12, 4, 12, 4));
            more->setBorderWidth(2);
            more->setDepth(2);
            more->setObjectName(QStringLiteral("search-more-") + search::searchKindName(kind));
            header->add(more);
        }
        column->add(header);
        column->addSpacing(6);
        const int shown = open ? count : std::min(count, kCollapsedHits);
        for (int i = 0; i < shown; ++i) {
            column->add(makeRow(*section.hits[size_t(i)].entry));
            column->addSpacing(8);
        }
    }
    auto* scroll = new ScrollView(Qt::Vertical);
    scroll->setScrollBarPolicy(ScrollBarPolicy::AlwaysOn);
    scroll->setObjectName(QStringLiteral("search-results"));
    scroll->setContent(new Padding(QMarginsF(0, 0, 0, 16), column));
    return scroll;
}

QGraphicsWidget* SearchScreen::makeRow(const SearchEntry& e)
{
    auto* row = new Row;
    row->setCrossAlign(CrossAlign::Center);
    row->add(new SizedBox(QSizeF(40, 40), new Align(Qt::AlignCenter, entryIcon(e, 36))));
    row->addSpacing(12);
    auto* texts = new Column;
    texts->setCrossAlign(CrossAlign::Stretch);
    texts->add(text(e.title, AppText::body(15, {.color = AppColors::ink, .weight = 900}), 2));
    if (e.subtitle && !e.subtitle->isEmpty())
        texts->add(text(*e.subtitle, AppText::body(12, {.color = AppColors::muted})));
    row->addFlex(texts);
    row->addSpacing(8);
    row->add(text(QStringLiteral("›"), AppText::body(22, {.color = AppColors::muted, .weight = 800})));
    const SearchEntry* entry = &e;
    auto* button = new StickerButton(row, [this, entry] { open(*entry); });
    button->setPadding(QMarginsF(12, 8, 12, 8));
    button->setBackground(0xE6FFFFFF);
    button->setDepth(0);
    button->setObjectName(QStringLiteral("search-hit-") + search::searchKindName(e.kind)
                          + QLatin1Char('-') + e.id);
    QString spoken = e.title;
    if (e.subtitle && !e.subtitle->isEmpty())
        spoken += QStringLiteral(", ") + *e.subtitle;
    setSemantics(button,
                 {.label = spoken, .role = SemanticsRole::Button, .excludeDescendants = true});
    return button;
}

QGraphicsWidget* SearchScreen::makeEmpty()
{
    auto* column = new Column;
    column->setCrossAlign(CrossAlign::Center);
    const bool tall = m_body->size().height() >= 170;
    if (tall) {
        column->add(new EmojiIcon(QStringLiteral("🔍"), 40));
        column->addSpacing(12);
    }
    auto* message = text(trArgs(QStringLiteral("«{0}» олдсонгүй"), {m_field->text().trimmed()}),
                         AppText::body(16, {.color = AppColors::ink, .weight = 800}), 3);
    message->setObjectName(QStringLiteral("search-empty"));
    column->add(message);
    column->addSpacing(6);
    column->add(text(zirvel::tr(QStringLiteral("Өөр үгээр хайгаад үзээрэй")),
                     AppText::body(13, {.color = AppColors::muted}), 2));
    const qreal pad = tall ? 24 : 8;
    auto* scroll = new ScrollView(Qt::Vertical);
    scroll->setScrollBarPolicy(ScrollBarPolicy::AlwaysOn);
    scroll->setContent(new Padding(QMarginsF(pad, pad, pad, pad), new Align(Qt::AlignHCenter, column)));
    return scroll;
}

QCoro::Task<void> SearchScreen::open(const SearchEntry& e)
{
    const std::shared_ptr<bool> alive = m_alive;
    const SearchEntry entry = e;
    platform::state::ProviderContainer& container = *shell().container;
    platform::router::Router* router = shell().router;
    if (entry.subject && container.read(multiSubjectProvider)) {
        const Subject current = container.read(currentSubjectProvider);
        if (current.id != *entry.subject) {
            const Subject target =
                subjectById(*entry.subject, container.read(subjectRegistryProvider));
            if (subjectNeedsDownload(container, target)) {
                const bool ready = co_await ensureSubjectReady(router, container, target);
                if (!ready || !*alive)
                    co_return;
            }
            co_await container.notifier(currentSubjectProvider)->set(target, QStringLiteral("search"));
            if (!*alive)
                co_return;
        }
    }
    switch (entry.action) {
    case search::SearchAction::push:
        if (entry.route)
            router->push(*entry.route);
        break;
    case search::SearchAction::parentGate: {
        const bool passed = co_await showParentalGate(this);
        if (passed && *alive)
            router->push(QStringLiteral("/parents"));
        break;
    }
    case search::SearchAction::language:
        co_await showLanguageSheet(this);
        break;
    }
}

QGraphicsWidget* makeSearchScreen(SimShell shell, std::optional<QString> scope)
{
    return new SearchScreen(shell, searchScopeOf(scope));
}

}  // namespace zirvel
