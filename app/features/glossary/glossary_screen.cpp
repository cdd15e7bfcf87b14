#include "app/features/glossary/glossary_screen.h"

#include "app/core/l10n/l10n_count.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/search/search_text.h"
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/search_field.h"
#include "app/core/widgets/sticker_button.h"
#include "app/features/glossary/glossary_items.h"
#include "app/state/catalogue/subject_providers.h"
#include "app/state/glossary/glossary_providers.h"
#include "platform/router/location.h"
#include "platform/router/router.h"
#include "platform/state/consumer.h"
#include "platform/ui/a11y/semantics.h"
#include "platform/ui/input/pointer_area.h"
#include "platform/ui/layout/flow.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/scroll_view.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/slot.h"
#include "platform/ui/layout/stack.h"
#include "platform/ui/layout/text_input.h"
#include "platform/ui/lists/lazy_list.h"
#include "platform/ui/view/layer.h"

#include <QPointer>
#include <QTimer>
#include <algorithm>

namespace zirvel {

using namespace platform::ui;
using glossary::GlossaryHit;
using glossary::GlossaryLevel;
using glossary::GlossaryMatchVia;
using glossary::GlossaryTerm;

namespace {

constexpr double kWideWidth = 680;

quint32 levelFill(GlossaryLevel level)
{
    switch (level) {
    case GlossaryLevel::basic: return 0xFFE3EFE3;
    case GlossaryLevel::medium: return 0xFFE0EBF6;
    case GlossaryLevel::advanced: return 0xFFEEE5F8;
    }
    return 0xFFE0EBF6;
}

QGraphicsWidget* keyed(QGraphicsWidget* w, const QString& key)
{
    w->setObjectName(key);
    return w;
}

FitText* text(const QString& source, const TextStyle& style, int maxLines = 1)
{
    auto* t = new FitText(source, style);
    t->setMaxLines(maxLines);
    return t;
}

QGraphicsWidget* levelTag(GlossaryLevel level)
{
    auto* box = new DecoratedBox(text(glossary::levelLabel(level), AppText::body(12, {.weight = 800})));
    box->setPadding(QMarginsF(10, 3, 10, 3));
    BoxStyle style;
    style.fill = QColor::fromRgba(levelFill(level));
    style.borderColor = QColor::fromRgba(AppColors::ink);
    style.borderWidth = 1.5;
    style.radius = 999;
    box->setBoxStyle(style);
    return box;
}

StickerButton* chip(const QString& label, std::optional<QString> count, bool selected,
                    const QString& key, const QString& spoken, std::function<void()> onTap)
{
    auto* row = new Row;
    row->setCrossAlign(CrossAlign::Center);
    const quint32 fg = selected ? AppColors::white : AppColors::ink;
    row->add(text(label, AppText::body(14, {.color = fg, .weight = 800})));
    if (count) {
        row->addSpacing(6);
        row->add(text(*count, AppText::body(11, {.color = selected ? AppColors::white
                                                                    : AppColors::muted,
                                                  .weight = 700})));
    }
    auto* button = new StickerButton(row, std::move(onTap));
    button->setPadding(QMarginsF(12, 6, 12, 6));
    button->setBackground(selected ? AppColors::ink : AppColors::white);
    button->setForeground(fg);
    button->setBorderWidth(2);
    button->setDepth(3);
    button->setObjectName(key);
    setSemantics(button, {.label = spoken,
                          .role = SemanticsRole::Button,
                          .selected = selected,
                          .excludeDescendants = true});
    return button;
}

QGraphicsWidget* heading(QGraphicsWidget* w, const QString& source)
{
    setSemantics(w, {.label = zirvel::tr(source), .role = SemanticsRole::Heading});
    return w;
}

QGraphicsWidget* makeKicker()
{
    return keyed(text(QStringLiteral("БИОЛОГИ"),
                      AppText::body(11, {.color = AppColors::orange, .letterSpacing = 2,
                                         .weight = 900})),
                 QStringLiteral("glossary-kicker"));
}

QGraphicsWidget* sectionLabel(const QString& source)
{
    return heading(text(source, AppText::body(11, {.color = AppColors::orange, .letterSpacing = 1.5,
                                                   .weight = 900})),
                   source);
}

// What a screen reader says for a level chip: the level and its count as a plain number.
QString levelChipSpoken(const QString& levelSource, int count)
{
    return trCount(QStringLiteral("Түвшин: {0}, {1} нэр томьёо"), count,
                   {zirvel::tr(levelSource), QString::number(count)});
}

// Places the top bar above the body and asks the screen to lay the body out.
class GlossaryFrame : public LayoutBox {
public:
    std::function<void(const QRectF&)> onArrange;

protected:
    QSizeF measureContent(QSizeF constraint) const override
    {
        return QSizeF(std::max<qreal>(constraint.width(), 0), std::max<qreal>(constraint.height(), 0));
    }
    void arrange(const QRectF& content) override
    {
        if (onArrange)
            onArrange(content);
    }
};

}  // namespace

GlossaryScreen::GlossaryScreen(SimShell shell, std::optional<QString> initialTermId,
                               QGraphicsItem* parent)
    : SimShellPage(shell, SimBlobs::blueTopRightTealBottomLeft, parent)
    , m_initialTermId(std::move(initialTermId))
{
    setObjectName(QStringLiteral("glossary"));
    auto* frame = new GlossaryFrame;
    m_root = frame;

    // Top bar: back, title, search field.
    auto* bar = new Row;
    bar->setCrossAlign(CrossAlign::Center);
    auto* back = makeStickerIconButton(QStringLiteral("←"), [this] { leave(QStringLiteral("/")); });
    back->setObjectName(QStringLiteral("glossary-back"));
    setSemantics(back, {.label = zirvel::tr(QStringLiteral("Буцах")),
                        .role = SemanticsRole::Button,
                        .excludeDescendants = true});
    bar->add(back);
    bar->addSpacing(12);
    auto* titles = new Column;
    titles->setCrossAlign(CrossAlign::Stretch);
    m_kicker = new Slot;
    m_kicker->setChild(makeKicker());
    titles->add(m_kicker);
    setSemantics(titles, {.label = zirvel::tr(QStringLiteral("Нэр томьёоны толь")),
                          .role = SemanticsRole::Heading,
                          .excludeDescendants = true});
    auto* title = text(QStringLiteral("Нэр томьёоны толь"),
                       AppText::display(24, {.color = AppColors::ink, .weight = 900}), 2);
    title->setMinFontSize(15);
    titles->add(keyed(title, QStringLiteral("glossary-title")));
    auto* titleBox = new SizedBox(QSizeF(200, -1), titles);
    bar->add(titleBox);
    bar->addSpacing(12);
    auto* search = new SearchField(QStringLiteral("glossary-search"),
                                   zirvel::tr(QStringLiteral("Нэр томьёо хайх")));
    m_search = search->input();
    bar->addFlex(search);
    m_topBar = new Padding(QMarginsF(16, 10, 16, 10), bar);
    m_topBar->setParentItem(frame);

    m_body = new Slot(frame);
    m_list = new LazyList(Qt::Vertical);
    m_list->setObjectName(QStringLiteral("glossary-list"));
    m_list->setEstimatedExtent(62);
    m_list->setSpacing(8);
    m_list->setInsets(4, 14);
    m_list->setBuilder([this](int index) -> QGraphicsWidget* {
        if (index == 0)
            return makeFilters();
        const GlossaryItem& item = m_items[size_t(index - 1)];
        if (item.isHeader()) {
            auto* row = new Row;
            row->setCrossAlign(CrossAlign::Center);
            row->add(heading(text(item.letter, AppText::display(20, {.color = AppColors::orange,
                                                                     .weight = 900})),
                             item.letter));
            row->addSpacing(10);
            auto* rule = new DecoratedBox;
            BoxStyle s;
            s.fill = QColor::fromRgba(0x332A1F1D);
            rule->setBoxStyle(s);
            row->addFlex(new SizedBox(QSizeF(-1, 2), rule));
            return new Padding(QMarginsF(4, 8, 4, 0), row);
        }
        return makeRow(item.hit);
    });
    // The list's ends fade where more terms lie beyond them, so a long list says it scrolls.
    m_listFade = new ScrollEdgeFade(m_list, 28, frame);
    m_listFade->setVisible(false);
    m_detail = new Slot(frame);

    frame->onArrange = [this](const QRectF& r) {
        const bool wide = r.width() >= kWideWidth;
        const bool wasCompact = m_compact;
        m_compact = r.height() < 320;
        // A low window leaves out the kicker, so the bar keeps its height for the list.
        if (m_compact != wasCompact)
            m_kicker->setChild(m_compact ? nullptr : makeKicker());
        const qreal barH = LayoutBox::measure(m_topBar, QSizeF(r.width(), -1)).height();
        LayoutBox::place(m_topBar, QRectF(r.left(), r.top(), r.width(), barH));
        const QRectF body(r.left() + 16, r.top() + barH, r.width() - 32, r.height() - barH);
        const bool wasWide = m_wide;
        m_wide = wide;
        if (wasWide != wide && m_built)
            QTimer::singleShot(0, this, [this] {
                rebuildList();
                rebuildDetail();
            });
        m_body->setVisible(!m_data);
        if (!m_data) {
            m_listFade->setVisible(false);
            m_list->setVisible(false);
            m_detail->setVisible(false);
            LayoutBox::place(m_body, body);
            return;
        }
        // Placed before they are shown: a widget shown before it was ever sized takes its
        // preferred size first, and the list's is every row built.
        if (wide) {
            const qreal listW = std::clamp((r.width() - 32) * 0.5, 330.0, 520.0);
            LayoutBox::place(m_listFade, QRectF(body.left(), body.top(), listW, body.height()));
            LayoutBox::place(m_detail, QRectF(body.left() + listW + 18, body.top() + 4,
                                              body.width() - listW - 18, body.height() - 18));
            m_listFade->setVisible(true);
            m_list->setVisible(true);
            m_detail->setVisible(true);
        } else {
            const bool page = selectedTerm() != nullptr;
            LayoutBox::place(m_listFade, body);
            LayoutBox::place(m_detail, QRectF(body.left(), body.top() + 4, body.width(),
                                              body.height() - 18));
            m_listFade->setVisible(!page);
            m_list->setVisible(!page);
            m_detail->setVisible(page);
        }
    };
    setContent(frame);

    connect(m_search, &LineInput::textChanged, this, [this](const QString& t) {
        if (t == m_query)
            return;
        m_query = t;
        refilter();
        scrollListToTop();
    });
    connect(m_search, &LineInput::submitted, this, [this](const QString&) {
        if (!m_result.hits.empty())
            pick(m_result.hits.front().term->id);
    });
    // A system back closes the detail page first.
    m_backHandler = shell.router->addBackHandler(
        [self = QPointer<GlossaryScreen>(this)] {
            if (!self || !self->detailIsPage())
                return false;
            self->closeDetail();
            return true;
        },
        this);
    startConsumer([this](platform::state::Consumer& consumer) { build(consumer); });
}

GlossaryScreen::~GlossaryScreen() = default;

void GlossaryScreen::arrange(const QRectF& content)
{
    SimShellPage::arrange(content);
}

bool GlossaryScreen::detailIsPage() const
{
    return !m_wide && selectedTerm() != nullptr;
}

const GlossaryTerm* GlossaryScreen::selectedTerm() const
{
    if (!m_data || !m_selectedId)
        return nullptr;
    const GlossaryTerm* t = m_data->glossary->find(*m_selectedId);
    return t && glossary::glossaryTermVisible(*t, m_viewer) ? t : nullptr;
}

void GlossaryScreen::build(platform::state::Consumer& consumer)
{
    const auto data = consumer.watch(bioGlossaryProvider);
    const auto live = consumer.watch(bioGlossaryLiveTopicsProvider);
    const std::optional<MinAgeViewer> viewer = consumer.watch(minAgeViewerProvider);
    glossary::BioGlossaryDataPtr loaded;
    QString error;
    data.when([&](const glossary::BioGlossaryDataPtr& d) { loaded = d; },
              [&](const platform::state::AsyncError& e) { error = e.message; }, [] {});
    std::optional<QSet<QString>> liveTopics;
    live.when([&](const std::optional<QSet<QString>>& s) { liveTopics = s; },
              [](const platform::state::AsyncError&) {}, [] {});
    const bool firstData = loaded && !m_data;
    const bool changed = loaded != m_data || viewer != m_viewer || liveTopics != m_liveTopics;
    m_data = loaded;
    m_error = error;
    m_viewer = viewer;
    m_liveTopics = liveTopics;
    if (!m_data) {
        if (!error.isEmpty()) {
            auto* col = new Column;
            col->setCrossAlign(CrossAlign::Center);
            col->add(keyed(text(QStringLiteral("Ачаалж чадсангүй. Дахин оролдоно уу."),
                                AppText::body(15, {.color = AppColors::muted}), 3),
                           QStringLiteral("glossary-error")));
            col->addSpacing(12);
            auto* container = &consumer.container();
            auto* retry = new StickerButton(
                (
                            text(QStringLiteral("Дахин оролдох"), AppText::body(15, {.weight = 800}))),
                [container] { container->invalidate(bioGlossaryProvider); });
            retry->setPadding(QMarginsF(18, 8, 18, 8));
            retry->setObjectName(QStringLiteral("glossary-retry"));
            col->add(retry);
            m_body->setChild(new Align(Qt::AlignCenter, col));
        } else {
            m_body->setChild(simLoadingView());
        }
        m_root->updateGeometry();
        return;
    }
    m_body->setChild(nullptr);
    m_built = true;
    if (changed) {
        refilter();
        rebuildDetail();
    }
    if (firstData)
        applyInitial();
    relayoutBody();
}

void GlossaryScreen::refilter()
{
    if (!m_data)
        return;
    m_result = glossary::runGlossaryFilter(*m_data->index, {m_query, m_level, m_group, m_viewer});
    m_items = glossaryItems(m_result, search::searchFold(m_query).size() > 0);
    rebuildList();
}

void GlossaryScreen::rebuildList()
{
    m_list->setCount(int(m_items.size()) + 1);
    m_list->rebuildAll();
}

void GlossaryScreen::relayoutBody()
{
    m_root->updateGeometry();
    m_root->setGeometry(m_root->geometry());
}

void GlossaryScreen::scrollListToTop()
{
    if (m_list->offset() > 0)
        m_list->jumpTo(0);
}

void GlossaryScreen::pick(const QString& id)
{
    m_search->unfocus();
    m_backStack.clear();
    m_selectedId = id;
    rebuildList();
    rebuildDetail();
    relayoutBody();
}

void GlossaryScreen::follow(const QString& id)
{
    if (m_selectedId)
        m_backStack << *m_selectedId;
    m_selectedId = id;
    rebuildList();
    rebuildDetail();
    relayoutBody();
}

void GlossaryScreen::closeDetail()
{
    m_selectedId = m_backStack.isEmpty() ? std::nullopt : std::optional(m_backStack.takeLast());
    rebuildList();
    rebuildDetail();
    relayoutBody();
}

void GlossaryScreen::setLevel(std::optional<GlossaryLevel> level)
{
    m_level = level;
    refilter();
    scrollListToTop();
}

void GlossaryScreen::setGroup(std::optional<int> group)
{
    m_group = group;
    refilter();
    scrollListToTop();
}

void GlossaryScreen::clearFilters()
{
    m_level.reset();
    m_group.reset();
    refilter();
}

void GlossaryScreen::applyInitial()
{
    if (!m_initialTermId || !m_data)
        return;
    const GlossaryTerm* t = m_data->glossary->find(*m_initialTermId);
    if (!t || !glossary::glossaryTermVisible(*t, m_viewer))
        return;
    m_selectedId = t->id;
    m_revealId = t->id;
    m_reveal = GlossaryReveal{};
    rebuildList();
    rebuildDetail();
    QTimer::singleShot(0, this, [this] { revealStep(); });
}

void GlossaryScreen::revealStep()
{
    if (!m_reveal)
        return;
    const std::optional<int> found =
        search::searchFold(m_query).isEmpty() ? glossaryItemIndex(m_items, m_revealId) : std::nullopt;
    const auto stop = [this] {
        m_lastRevealSteps = m_reveal ? m_reveal->steps : 0;
        m_reveal.reset();
    };
    if (!found && search::searchFold(m_query).isEmpty()) {
        stop();
        return;
    }
    const int index = found ? *found + 1 : -1;
    if (index >= 0 && m_list->itemAt(index)) {
        // Built: nothing to do when the row is wholly in view, else put it at 0.3.
        const QGraphicsWidget* row = m_list->itemAt(index);
        const QRectF inList = row->mapRectToItem(m_list, row->boundingRect());
        if (inList.top() < 0 || inList.bottom() > m_list->viewportExtent())
            m_list->jumpTo(m_list->offsetFor(index, 0.3));
        stop();
        return;
    }
    if (index < 0) {
        stop();
        return;
    }
    m_reveal->target = index;
    m_reveal->itemCount = m_list->count();
    const std::vector<int> built = m_list->builtIndexes();
    GlossaryReveal::View view;
    view.offset = m_list->offset();
    view.viewport = m_list->viewportExtent();
    view.maxOffset = m_list->maxOffset();
    if (!built.empty()) {
        view.firstBuilt = *std::min_element(built.begin(), built.end());
        view.lastBuilt = *std::max_element(built.begin(), built.end());
    }
    const std::optional<double> next = m_reveal->next(view);
    if (!next) {
        stop();
        return;
    }
    m_list->jumpTo(*next);
    QTimer::singleShot(0, this, [this] { revealStep(); });
}

QGraphicsWidget* GlossaryScreen::makeFilters()
{
    auto* col = new Column;
    col->setCrossAlign(CrossAlign::Stretch);
    auto* levels = new Flow;
    levels->setSpacing(8);
    levels->setRunSpacing(8);
    levels->setCrossAlign(CrossAlign::Center);
    levels->add(sectionLabel(QStringLiteral("ТҮВШИН")));
    int allLevels = 0;
    for (GlossaryLevel l : glossary::kGlossaryLevels)
        allLevels += m_result.count(l);
    levels->add(chip(QStringLiteral("Бүгд"), std::nullopt, !m_level, QStringLiteral("glossary-level-all"),
                     levelChipSpoken(QStringLiteral("Бүгд"), allLevels),
                     [this] { setLevel(std::nullopt); }));
    for (GlossaryLevel l : glossary::kGlossaryLevels) {
        levels->add(chip(glossary::levelLabel(l), formatGlossaryCount(m_result.count(l)), m_level == l,
                         QStringLiteral("glossary-level-") + glossary::levelCode(l),
                         levelChipSpoken(glossary::levelLabel(l), m_result.count(l)),
                         [this, l] { setLevel(l); }));
    }
    col->add(levels);
    const auto& groups = m_data->glossary->groups();
    if (!groups.empty()) {
        col->addSpacing(8);
        auto* row = new Flow;
        row->setObjectName(QStringLiteral("glossary-groups"));
        row->setSpacing(6);
        row->setRunSpacing(6);
        row->setCrossAlign(CrossAlign::Center);
        row->add(sectionLabel(QStringLiteral("БҮЛЭГ")));
        row->add(chip(QStringLiteral("Бүгд"), std::nullopt, !m_group, QStringLiteral("glossary-group-all"),
                      zirvel::tr(QStringLiteral("Бүлэг: бүгд")),
                      [this] { setGroup(std::nullopt); }));
        for (const auto& [order, group] : groups) {
            if (hiddenByMinAge(group.minAge, m_viewer))
                continue;
            const int o = order;
            row->add(chip(glossaryGroupChipText(group), std::nullopt, m_group == o,
                          QStringLiteral("glossary-group-") + QString::number(o),
                          trArgs(QStringLiteral("Бүлэг {0}: {1}"),
                                 {QString::number(o), zirvel::tr(group.title)}),
                          [this, o] { setGroup(m_group == o ? std::nullopt : std::optional(o)); }));
        }
        col->add(row);
    }
    col->addSpacing(10);
    const bool hasQuery = !search::searchFold(m_query).isEmpty();
    if (m_data->glossary->isEmpty()) {
        col->add(text(QStringLiteral("Нэр томьёо энд харагдана."), AppText::body(15, {.color = AppColors::muted}), 2));
    } else if (m_result.hits.empty()) {
        auto* empty = new Column;
        empty->setObjectName(QStringLiteral("glossary-empty"));
        empty->setCrossAlign(CrossAlign::Center);
        empty->addSpacing(24);
        empty->add(text(hasQuery ? trArgs(QStringLiteral("«{0}» олдсонгүй"), {m_query.trimmed()})
                                 : QStringLiteral("Нэр томьёо олдсонгүй"),
                        AppText::display(18, {.weight = 900}), 2));
        if (hasQuery)
            empty->add(text(QStringLiteral("Өөр үгээр хайгаад үзээрэй"),
                            AppText::body(14, {.color = AppColors::muted}), 2));
        if (m_level || m_group) {
            empty->addSpacing(12);
            auto* clear = new StickerButton(
                (
                            text(QStringLiteral("Шүүлтүүрийг арилгах"), AppText::body(14, {.weight = 800}))),
                [this] { clearFilters(); });
            clear->setPadding(QMarginsF(16, 6, 16, 6));
            clear->setObjectName(QStringLiteral("glossary-clear-filters"));
            empty->add(clear);
        }
        col->add(empty);
    } else {
        col->add(keyed(text(trCount(QStringLiteral("{0} нэр томьёо"), qint64(m_result.hits.size()),
                                    {formatGlossaryCount(qint64(m_result.hits.size()))}),
                            AppText::body(13, {.color = AppColors::muted, .weight = 700})),
                       QStringLiteral("glossary-count")));
    }
    return new Padding(QMarginsF(2, 6, 2, 0), col);
}

QGraphicsWidget* GlossaryScreen::makeRow(const GlossaryHit& hit)
{
    const GlossaryTerm& t = *hit.term;
    auto* texts = new Column;
    texts->setCrossAlign(CrossAlign::Stretch);
    texts->add(text(t.term, AppText::display(17, {.weight = 900}), 2));
    // Spoken: the term, the level's label as stored, and the line under the term.
    QString spoken = zirvel::tr(t.term) + QStringLiteral(", ") + glossary::levelLabel(t.level);
    if (hit.via == GlossaryMatchVia::definition) {
        texts->add(text(QStringLiteral("Тайлбараас олдсон"), AppText::body(12, {.color = AppColors::muted})));
        spoken += QStringLiteral(", ") + zirvel::tr(QStringLiteral("Тайлбараас олдсон"));
    } else if (hit.via == GlossaryMatchVia::variant) {
        const QString under = trArgs(QStringLiteral("«{0}» гэж бас бичдэг"), {hit.variant});
        texts->add(text(under, AppText::body(12, {.color = AppColors::muted})));
        spoken += QStringLiteral(", ") + under;
    }
    auto* row = new Row;
    row->setCrossAlign(CrossAlign::Center);
    row->addFlex(texts);
    row->addSpacing(8);
    row->add(levelTag(t.level));
    const bool marked = m_wide && m_selectedId == t.id && selectedTerm();
    const QString id = t.id;
    auto* card = new PaperCard(row, [this, id] { pick(id); });
    card->setPadding(QMarginsF(14, 10, 14, 10));
    card->setColor(marked ? 0xFFFFF1DD : AppColors::white);
    card->setBorderWidth(marked ? 3 : 2);
    card->setShadowOffset(marked ? QPointF(0, 4) : QPointF(0, 2));
    card->setTilt(0);
    card->setObjectName(QStringLiteral("glossary-row-") + t.id);
    setSemantics(card, {.label = spoken,
                        .role = SemanticsRole::Button,
                        .selected = marked,
                        .excludeDescendants = true});
    return card;
}

QGraphicsWidget* GlossaryScreen::makeTermBody(const GlossaryTerm& t, bool inSense)
{
    auto* col = new Column;
    col->setCrossAlign(CrossAlign::Stretch);
    col->add(keyed(text(t.definition, AppText::body(inSense ? 15 : 16), 40),
                   QStringLiteral("glossary-def-") + t.id));
    // A spelling that reads as the term itself (a Latin name kept beside its translation, "DNA"
    // for "DNA") still finds the term in a search, but is no other spelling to show.
    QStringList shown;
    const QString title = zirvel::tr(t.term).trimmed();
    for (const QString& a : t.also) {
        const QString spelling = zirvel::tr(a).trimmed();
        if (spelling.compare(title, Qt::CaseInsensitive) != 0 && !shown.contains(spelling))
            shown << spelling;
    }
    if (!shown.isEmpty()) {
        col->addSpacing(8);
        col->add(text(trArgs(QStringLiteral("Ингэж бас бичдэг: {0}"), {shown.join(QStringLiteral(", "))}),
                      AppText::body(13, {.color = AppColors::muted}), 4));
    }
    const auto& glossary = *m_data->glossary;
    QStringList topics;
    for (const QString& id : t.topics) {
        const auto parsed = glossary::parseBioTopicId(id);
        if (!parsed)
            continue;
        const auto g = glossary.groups().find(parsed->first);
        if (g != glossary.groups().end() && hiddenByMinAge(g->second.minAge, m_viewer))
            continue;
        if (m_liveTopics && (!glossary.topics().contains(id) || !m_liveTopics->contains(id)))
            continue;
        topics << id;
    }
    if (!topics.isEmpty()) {
        col->addSpacing(14);
        col->add(sectionLabel(QStringLiteral("ХИЧЭЭЛ ҮЗЭХ")));
        col->addSpacing(6);
        auto* flow = new Flow;
        flow->setSpacing(8);
        flow->setRunSpacing(8);
        for (const QString& id : topics) {
            const auto it = glossary.topics().find(id);
            const bool enabled = it != glossary.topics().end();
            std::optional<QString> slug = enabled ? it->second.slug : std::nullopt;
            auto* button = new StickerButton(
                (
                            text(QStringLiteral("▶ ") + zirvel::tr(glossary.topicLabel(id)),
                                 AppText::body(13, {.color = enabled ? AppColors::ink : AppColors::muted,
                                                    .weight = 800}))),
                [this, slug] {
                    if (slug)
                        push(QStringLiteral("/topic/") + platform::router::encodeSegment(*slug));
                });
            button->setPadding(QMarginsF(12, 6, 12, 6));
            button->setEnabled(enabled);
            button->setBorderWidth(2);
            button->setDepth(3);
            button->setObjectName(QStringLiteral("glossary-topic-") + t.id + QLatin1Char('-') + id);
            setSemantics(button, {.label = trArgs(QStringLiteral("Хичээл үзэх: {0}"),
                                                  {zirvel::tr(glossary.topicLabel(id))}),
                                  .role = SemanticsRole::Button,
                                  .enabled = enabled,
                                  .excludeDescendants = true});
            flow->add(button);
        }
        col->add(flow);
    }
    std::vector<const GlossaryTerm*> related;
    for (const QString& id : t.see) {
        const GlossaryTerm* r = glossary.find(id);
        if (r && glossary::glossaryTermVisible(*r, m_viewer))
            related.push_back(r);
    }
    if (!related.empty()) {
        col->addSpacing(14);
        col->add(sectionLabel(QStringLiteral("МӨН ҮЗЭХ")));
        col->addSpacing(6);
        auto* flow = new Flow;
        flow->setSpacing(8);
        flow->setRunSpacing(8);
        for (const GlossaryTerm* r : related) {
            const QString id = r->id;
            auto* button = new StickerButton(
                (
                            text(zirvel::tr(r->term) + QStringLiteral(" →"), AppText::body(13, {.weight = 800}))),
                [this, id] { follow(id); });
            button->setPadding(QMarginsF(12, 6, 12, 6));
            button->setBackground(AppColors::cream);
            button->setBorderWidth(2);
            button->setDepth(3);
            button->setObjectName(QStringLiteral("glossary-see-") + t.id + QLatin1Char('-') + id);
            setSemantics(button, {.label = trArgs(QStringLiteral("Мөн үзэх: {0}"), {zirvel::tr(r->term)}),
                                  .role = SemanticsRole::Button,
                                  .excludeDescendants = true});
            flow->add(button);
        }
        col->add(flow);
    }
    return col;
}

QGraphicsWidget* GlossaryScreen::makeDetail(const GlossaryTerm& t)
{
    const auto& glossary = *m_data->glossary;
    std::vector<const GlossaryTerm*> senses;
    for (const GlossaryTerm* s : glossary.sensesOf(t)) {
        if (glossary::glossaryTermVisible(*s, m_viewer))
            senses.push_back(s);
    }
    auto* col = new Column;
    col->setCrossAlign(CrossAlign::Stretch);
    if (senses.size() < 2) {
        auto* line = new Row;
        line->setCrossAlign(CrossAlign::Center);
        line->add(levelTag(t.level));
        for (int g : t.groupNumbers) {
            const auto it = glossary.groups().find(g);
            if (it != glossary.groups().end() && hiddenByMinAge(it->second.minAge, m_viewer))
                continue;
            if (it != glossary.groups().end()) {
                line->addSpacing(10);
                line->addFlex(text(QString::number(g) + QStringLiteral(". ") + zirvel::tr(it->second.title),
                                   AppText::body(12, {.color = AppColors::muted})));
            }
            break;
        }
        col->add(line);
        col->addSpacing(10);
        col->add(keyed(heading(text(t.term, AppText::display(30, {.weight = 900}), 3), t.term),
                       QStringLiteral("glossary-detail-title")));
        col->addSpacing(10);
        col->add(makeTermBody(t, false));
    } else {
        auto* head = new Row;
        head->setCrossAlign(CrossAlign::Center);
        head->addFlex(keyed(heading(text(t.headword, AppText::display(30, {.weight = 900}), 2),
                                    t.headword),
                            QStringLiteral("glossary-detail-title")));
        head->addSpacing(10);
        head->add(text(trCount(QStringLiteral("{0} утгатай"), qint64(senses.size())),
                       AppText::body(13, {.color = AppColors::muted, .weight = 800})));
        col->add(head);
        int n = 0;
        for (const GlossaryTerm* s : senses) {
            ++n;
            auto* top = new Row;
            top->setCrossAlign(CrossAlign::Center);
            auto* disc = new DecoratedBox(new SizedBox(QSizeF(26, 26),
                new Align(Qt::AlignCenter, text(QString::number(n), AppText::body(13, {.color = AppColors::white, .weight = 900})))));
            BoxStyle ds;
            ds.fill = QColor::fromRgba(AppColors::ink);
            ds.radius = 13;
            disc->setBoxStyle(ds);
            setSemantics(disc, {.label = trArgs(QStringLiteral("{0}-р утга"), {QString::number(n)}),
                                .role = SemanticsRole::Text,
                                .excludeDescendants = true});
            top->add(disc);
            top->addSpacing(10);
            if (s->qualifier)
                top->addFlex(text(QStringLiteral("(") + zirvel::tr(*s->qualifier) + QStringLiteral(")"),
                                  AppText::body(14, {.color = AppColors::inkSoft, .weight = 800})));
            else
                top->addStretch();
            top->addSpacing(8);
            top->add(levelTag(s->level));
            auto* inner = new Column;
            inner->setCrossAlign(CrossAlign::Stretch);
            inner->add(top);
            inner->addSpacing(8);
            inner->add(makeTermBody(*s, true));
            auto* card = new DecoratedBox(inner);
            card->setPadding(12);
            BoxStyle cs;
            const bool selected = s->id == t.id;
            cs.fill = selected ? QColor::fromRgba(0xFFFFF8EE) : QColor(Qt::transparent);
            cs.borderColor = QColor::fromRgba(selected ? AppColors::ink : 0x552A1F1D);
            cs.borderWidth = selected ? 2.5 : 1.5;
            cs.radius = 16;
            card->setBoxStyle(cs);
            card->setObjectName(QStringLiteral("glossary-sense-") + s->id);
            col->addSpacing(12);
            col->add(card);
        }
    }
    auto* scroll = new ScrollView(Qt::Vertical);
    scroll->setObjectName(QStringLiteral("glossary-detail-scroll"));
    scroll->setContent(new Padding(QMarginsF(20, 18, 20, 18), col));
    return keyed(scroll, QStringLiteral("glossary-detail-") + t.id);
}

void GlossaryScreen::rebuildDetail()
{
    if (!m_data) {
        m_detail->setChild(nullptr);
        return;
    }
    QGraphicsWidget* inner = nullptr;
    if (const GlossaryTerm* t = selectedTerm()) {
        inner = makeDetail(*t);
    } else {
        auto* col = new Column;
        col->setCrossAlign(CrossAlign::Center);
        col->add(text(QStringLiteral("📖"), AppText::body(40)));
        col->addSpacing(8);
        col->add(keyed(text(QStringLiteral("Нэр томьёо сонговол тайлбар нь энд харагдана."),
                            AppText::body(15, {.color = AppColors::muted}), 3),
                       QStringLiteral("glossary-placeholder")));
        inner = new Align(Qt::AlignCenter, new Padding(20, col));
    }
    auto* card = new DecoratedBox(inner);
    BoxStyle style;
    style.fill = Qt::white;
    style.borderColor = QColor::fromRgba(AppColors::ink);
    style.borderWidth = 2.5;
    style.radius = 22;
    style.shadows = AppShadows::sticker(AppColors::ink, {0, 5});
    card->setBoxStyle(style);
    card->setClipInner(true);
    card->setObjectName(QStringLiteral("glossary-detail"));
    if (m_wide) {
        m_detail->setChild(card);
        return;
    }
    auto* row = new Row;
    row->setCrossAlign(CrossAlign::Start);
    auto* back = makeStickerIconButton(QStringLiteral("←"), [this] { closeDetail(); });
    back->setObjectName(QStringLiteral("glossary-detail-back"));
    setSemantics(back, {.label = zirvel::tr(QStringLiteral("Буцах")),
                        .role = SemanticsRole::Button,
                        .excludeDescendants = true});
    row->add(back);
    row->addSpacing(12);
    row->addFlex(card);
    m_detail->setChild(keyed(new Padding(QMarginsF(0, m_compact ? 6 : 10, 0, 0), row),
                             QStringLiteral("glossary-detail-page")));
}

QGraphicsWidget* makeGlossaryScreen(SimShell shell, std::optional<QString> initialTermId)
{
    return new GlossaryScreen(shell, std::move(initialTermId));
}

}  // namespace zirvel
