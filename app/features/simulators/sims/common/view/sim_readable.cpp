#include "app/features/simulators/sims/common/view/sim_readable.h"

#include "app/core/l10n/l10n_string.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/item_context.h"
#include "app/core/widgets/kit_icon.h"
#include "app/core/widgets/sticker_button.h"
#include "app/features/simulators/sims/common/model/sim_readable_text.h"
#include "platform/state/services.h"
#include "platform/time/clock.h"
#include "platform/ui/a11y/semantics.h"
#include "platform/ui/layout/asked_sizes.h"
#include "platform/ui/input/interactive.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/scroll_view.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/stack.h"
#include "platform/ui/layout/text_block.h"
#include "platform/ui/paint/box_painter.h"
#include "platform/ui/paint/cache_registry.h"
#include "platform/ui/scene/overlay_host.h"
#include "platform/ui/text/text_scale.h"

#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <cmath>

namespace zirvel {

namespace ui = platform::ui;

namespace {

constexpr double kCardMaxWidth = 560;
constexpr double kBorder = 2.5;
const QMarginsF kCardPadding(18 + kBorder, 14 + kBorder, 18 + kBorder, 14 + kBorder);

// Open cards and their refresh, a service of the run.
class RefreshHub : public QObject {
    Q_OBJECT
public:
    int openCount = 0;
    bool queued = false;
    int refreshes = 0;
    void raise()
    {
        ++refreshes;
        Q_EMIT refresh();
    }
Q_SIGNALS:
    void refresh();
};

const platform::state::ServiceProvider<RefreshHub>
    refreshHubProvider("simReadableRefreshHub",
                       [](platform::state::Ref&) { return std::make_shared<RefreshHub>(); });

QGraphicsObject* objectAtOrAbove(QGraphicsItem* item)
{
    for (; item; item = item->parentItem()) {
        if (auto* object = item->toGraphicsObject())
            return object;
    }
    return nullptr;
}

ui::TextBlock* plainText(const QString& text, const TextStyle& style, const QString& key = {})
{
    auto* block = new ui::TextBlock(text);
    block->setFont(style.font());
    block->setColor(AppColors::color(style.color));
    if (style.height > 0)
        block->setLineHeight(style.height * style.size / QFontMetricsF(style.font()).lineSpacing());
    if (!key.isEmpty())
        block->setObjectName(key);
    return block;
}

// A round ink-ringed close button, 40 across.
class RoundClose : public QGraphicsWidget {
public:
    RoundClose(std::function<void()> onTap, const QString& label)
        : m_onTap(std::move(onTap))
    {
        ui::markInteractive(this);
        setAcceptedMouseButtons(Qt::LeftButton);
        ui::setSemantics(this, {.label = label, .role = ui::SemanticsRole::Button});
    }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        painter->setRenderHint(QPainter::Antialiasing);
        const QRectF r = rect().adjusted(kBorder / 2, kBorder / 2, -kBorder / 2, -kBorder / 2);
        painter->setPen(QPen(AppColors::color(AppColors::ink), kBorder));
        painter->setBrush(Qt::white);
        painter->drawEllipse(r);
    }

protected:
    QSizeF sizeHint(Qt::SizeHint which, const QSizeF& c) const override
    {
        return which == Qt::MaximumSize ? QGraphicsWidget::sizeHint(which, c) : QSizeF(40, 40);
    }
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override { event->accept(); }
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override
    {
        if (rect().contains(event->pos()) && m_onTap)
            m_onTap();
    }

private:
    std::function<void()> m_onTap;
};

QGraphicsWidget* roundClose(std::function<void()> onTap, const QString& key, const QString& label)
{
    auto* close = new RoundClose(std::move(onTap), label);
    close->setObjectName(key);
    auto* glyph = kitIcon(KitIcon::close, 20, AppColors::ink);
    glyph->setParentItem(close);
    glyph->setGeometry(QRectF(10, 10, 20, 20));
    glyph->setAcceptedMouseButtons(Qt::NoButton);
    close->resize(40, 40);
    return close;
}

}  // namespace

SimReadableContent simReadablePage(const QStringList& paragraphs)
{
    SimReadableContent content;
    content.paragraphs = paragraphs;
    return content;
}

// --- the card ---

SimReadableCard::SimReadableCard(QGraphicsItem* context, SimReadableBuilder builder,
                                 SimReadableStyle style)
    : m_context(objectAtOrAbove(context))
    , m_builder(std::move(builder))
    , m_style(std::move(style))
{
    setObjectName(m_style.keyPrefix);
    setPadding(kCardPadding);
    connect(&service(refreshHubProvider), &RefreshHub::refresh, this, [this] { follow(); });
    rebuild();
}

void SimReadableCard::follow()
{
    if (!m_context || !m_builder)
        return;
    SimReadableContent content = m_builder();
    // The simulator renews its screen on every frame; a page whose words stay the same keeps its
    // parts (and where the reader scrolled it) and only takes the newest action.
    if (!content.extra && m_shown && m_shown->matches(content)) {
        m_action = content.action;
        return;
    }
    present(std::move(content));
}

bool SimReadableCard::Shown::matches(const SimReadableContent& content) const
{
    return badge == content.badge && heading == content.heading && paragraphs == content.paragraphs &&
           hint == content.hint && actionLabel == content.actionLabel && hasAction == bool(content.action) &&
           !hadExtra;
}

SimReadableCard::~SimReadableCard() = default;

void SimReadableCard::close()
{
    if (auto* overlay = ui::Overlay::of(this))
        overlay->close();
}

QGraphicsWidget* SimReadableCard::button(const QString& key, const QString& label,
                                         std::function<void()> onTap, bool primary)
{
    QGraphicsWidget* made = nullptr;
    if (m_style.buttonBuilder) {
        made = m_style.buttonBuilder(key, label, std::move(onTap), primary);
    } else {
        auto* text = new FitText(
            label, AppText::body(
                       15, {.color = primary ? AppColors::white : AppColors::ink, .weight = 900}));
        text->setTextAlign(Qt::AlignCenter);
        auto* b =
            new StickerButton(new ui::Padding(QMarginsF(14, 0, 14, 0), text), std::move(onTap));
        b->setBackground(primary ? AppColors::orange : AppColors::white);
        b->setRadius(12);
        b->setBorderWidth(kBorder);
        b->setDepth(0);
        b->setObjectName(key);
        made = b;
    }
    return new ui::SizedBox(QSizeF(-1, 44), made);
}

void SimReadableCard::runAction()
{
    // The card keeps its own copy: the rebuild below replaces the content that held it.
    auto action = m_action;
    if (!action || !m_context)
        return;
    QPointer<SimReadableCard> guard(this);
    action();
    if (guard && m_context)
        rebuild();
}

void SimReadableCard::rebuild()
{
    // A card whose simulator has gone shows what it last had and asks nothing more.
    if (!m_context || !m_builder)
        return;
    present(m_builder());
}

void SimReadableCard::present(SimReadableContent content)
{
    m_shown = Shown{content.badge,       content.heading,         content.paragraphs, content.hint,
                    content.actionLabel, bool(content.action), content.extra != nullptr};
    const QString k = m_style.keyPrefix;

    for (QGraphicsWidget* old : {m_header, m_scroll, m_bottom, m_header ? nullptr : m_close}) {
        if (old) {
            old->setParentItem(nullptr);
            old->deleteLater();
        }
    }
    m_header = m_scroll = m_body = m_bottom = m_close = nullptr;

    const QString closeLabel = m_style.closeLabel.value_or(QString());
    m_close = roundClose([this] { close(); }, k + QStringLiteral("-close"), closeLabel);

    auto* body = new ui::Column;
    body->setCrossAlign(ui::CrossAlign::Stretch);
    for (int i = 0; i < content.paragraphs.size(); ++i) {
        if (i > 0)
            body->addSpacing(8);
        body->add(
            plainText(content.paragraphs[i],
                      AppText::body(17, {.color = AppColors::ink, .height = 1.35, .weight = 800}),
                      k + QStringLiteral("-text-%1").arg(i)));
    }
    if (content.hint) {
        body->addSpacing(10);
        auto* row = new ui::Row;
        row->setCrossAlign(ui::CrossAlign::Start);
        row->add(new ui::Padding(QMarginsF(0, 1, 0, 0),
                                 kitIcon(KitIcon::infoOutline, 20, AppColors::orangeDeep)));
        row->addSpacing(8);
        row->addFlex(
            plainText(*content.hint,
                      AppText::body(15.5, {.color = AppColors::readable(AppColors::orangeDeep),
                                           .height = 1.3,
                                           .weight = 700}),
                      k + QStringLiteral("-hint")));
        auto* box = new DecoratedBox(new ui::Padding(QMarginsF(11, 9, 11, 9), row));
        box->setBoxStyle({.fill = AppColors::color(AppColors::cream), .radius = 12, .shadows = {}});
        body->add(box);
    }
    if (content.extra) {
        body->addSpacing(10);
        body->add(content.extra);
    }
    m_body = body;
    auto* scroll = new ui::ScrollView(Qt::Vertical);
    scroll->setContent(body);
    m_scroll = scroll;

    m_action = content.action;
    const std::optional<QString> next =
        content.actionLabel ? content.actionLabel : m_style.nextLabel;
    const bool showNext = bool(content.action) && next.has_value();
    if (showNext || m_style.okLabel) {
        auto* row = new ui::Row;
        if (showNext)
            row->add(button(
                k + QStringLiteral("-next"), *next + QStringLiteral(" ›"), [this] { runAction(); },
                false));
        row->addStretch();
        if (m_style.okLabel)
            row->add(button(
                k + QStringLiteral("-ok"), *m_style.okLabel, [this] { close(); }, true));
        m_bottom = row;
    }

    if (m_style.alwaysHeader || content.badge || content.heading) {
        auto* row = new ui::Row;
        row->setCrossAlign(ui::CrossAlign::Center);
        if (content.badge) {
            auto* badgeText = plainText(
                *content.badge, AppText::display(15, {.color = AppColors::white, .weight = 900}));
            auto* pill = new DecoratedBox(new ui::Padding(QMarginsF(12, 4, 12, 4), badgeText));
            pill->setBoxStyle(
                {.fill = AppColors::color(AppColors::ink), .radius = 999, .shadows = {}});
            pill->setObjectName(k + QStringLiteral("-badge"));
            row->add(pill);
        }
        if (content.badge && content.heading)
            row->addSpacing(10);
        if (content.heading) {
            auto* heading =
                new FitText(*content.heading, AppText::display(15, {.color = AppColors::inkSoft,
                                                                    .letterSpacing = 0.6,
                                                                    .weight = 900}));
            // Takes the free width, so the close button stays at the end.
            row->addFlex(heading, 1);
        } else {
            row->addStretch();
        }
        row->add(m_close);
        m_header = row;
    }
    // With a header row the close button is the row's.
    for (QGraphicsWidget* w : {m_header, m_scroll, m_bottom, m_header ? nullptr : m_close})
        if (w)
            adopt(w);
    updateGeometry();
    relayout();
}

double SimReadableCard::bodyWidth(double width) const
{
    return m_header ? width : std::max(0.0, width - 50);
}

QSizeF SimReadableCard::measureContent(QSizeF constraint) const
{
    const double maxInner = kCardMaxWidth - kCardPadding.left() - kCardPadding.right();
    const double w = constraint.width() < 0 ? maxInner : std::min(maxInner, constraint.width());
    const double bodyH = m_body ? measure(m_body, {bodyWidth(w), -1}).height() : 0;
    double h = 0;
    if (m_header)
        h = measure(m_header, {w, -1}).height() + 10 + bodyH;
    else
        h = std::max(bodyH + 6, 40.0);
    if (m_bottom)
        h += 12 + measure(m_bottom, {w, -1}).height();
    return {w, h};
}

void SimReadableCard::arrange(const QRectF& content)
{
    double top = content.top();
    double bottom = content.bottom();
    if (m_bottom) {
        const double h = measure(m_bottom, {content.width(), -1}).height();
        place(m_bottom, QRectF(content.left(), bottom - h, content.width(), h));
        bottom -= h + 12;
    }
    if (m_header) {
        const double h = measure(m_header, {content.width(), -1}).height();
        place(m_header, QRectF(content.left(), top, content.width(), h));
        top += h + 10;
        place(m_scroll, QRectF(content.left(), top, content.width(), std::max(0.0, bottom - top)));
    } else {
        place(m_close, QRectF(content.right() - 40, top, 40, 40));
        place(m_scroll, QRectF(content.left(), top + 6, bodyWidth(content.width()),
                               std::max(0.0, bottom - top - 6)));
    }
}

void SimReadableCard::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    ui::paintBox(painter, rect(),
                 {.fill = Qt::white,
                  .borderColor = AppColors::color(AppColors::ink),
                  .borderWidth = kBorder,
                  .radius = 20,
                  .shadows = {ui::BoxShadow{AppColors::color(AppColors::ink), QPointF(0, 5)}}});
}

ui::Overlay* openSimReadable(QGraphicsItem* context, SimReadableBuilder builder,
                             SimReadableStyle style)
{
    auto* host = context ? ui::OverlayHost::of(context) : nullptr;
    if (!host)
        return nullptr;
    auto& hub = service(refreshHubProvider);
    auto* card = new SimReadableCard(context, std::move(builder), std::move(style));
    ui::DialogOptions options;
    options.barrierColor = AppColors::color(AppColors::ink);
    options.barrierOpacity = 0.45;
    options.transitionMs = 140;
    options.insets = QMarginsF(24, 10, 24, 10);
    options.opener = context;
    ui::Overlay* overlay = host->openDialog(card, options);
    ++hub.openCount;
    auto counted = std::make_shared<bool>(true);
    const auto uncount = [counted, hubRef = QPointer<RefreshHub>(&hub)] {
        if (*counted && hubRef) {
            *counted = false;
            --hubRef->openCount;
        }
    };
    QObject::connect(overlay, &ui::Overlay::closed, overlay, uncount);
    QObject::connect(overlay, &QObject::destroyed, &hub, uncount);
    if (QGraphicsObject* opener = objectAtOrAbove(context)) {
        QPointer<ui::Overlay> guard(overlay);
        QObject::connect(opener, &QObject::destroyed, overlay, [guard] {
            if (guard && guard->isOpen())
                guard->close();
        });
    }
    return overlay;
}

QCoro::Task<void> showSimReadable(QGraphicsItem* context, SimReadableBuilder builder,
                                  SimReadableStyle style)
{
    QPointer<ui::Overlay> overlay = openSimReadable(context, std::move(builder), std::move(style));
    if (overlay)
        co_await overlay->result();
}

void simReadableSimRebuilt()
{
    auto& hub = service(refreshHubProvider);
    if (hub.openCount == 0 || hub.queued)
        return;
    hub.queued = true;
    platform::time::afterNextFrame([hubRef = QPointer<RefreshHub>(&hub)] {
        if (!hubRef)
            return;
        hubRef->queued = false;
        if (hubRef->openCount > 0)
            hubRef->raise();
    });
}

int simReadableOpenCount()
{
    return service(refreshHubProvider).openCount;
}

int simReadableRefreshCount()
{
    return service(refreshHubProvider).refreshes;
}

// --- icon ---

SimReadableIcon::SimReadableIcon(double size, QGraphicsItem* parent)
    : QGraphicsWidget(parent)
    , m_size(size)
{
    resize(size, size);
}

QSizeF SimReadableIcon::sizeHint(Qt::SizeHint which, const QSizeF& constraint) const
{
    return which == Qt::MaximumSize ? QGraphicsWidget::sizeHint(which, constraint)
                                    : QSizeF(m_size, m_size);
}

void paintEnlargeIcon(QPainter* painter, const QRectF& r)
{
    const double z = std::min(r.width(), r.height());
    if (!(z > 0))
        return;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const double ring = std::max(1.0, z / 13);
    const QRectF disc(r.center() - QPointF(z / 2, z / 2), QSizeF(z, z));
    painter->setPen(QPen(AppColors::color(AppColors::ink), ring));
    painter->setBrush(Qt::white);
    painter->drawEllipse(disc.adjusted(ring / 2, ring / 2, -ring / 2, -ring / 2));
    const double g = 0.52 * z;
    KitIconView glyph(KitIcon::openInFull, g, AppColors::ink);
    glyph.resize(g, g);
    painter->translate(disc.center() - QPointF(g / 2, g / 2));
    glyph.paint(painter, nullptr, nullptr);
    painter->restore();
}

void SimReadableIcon::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    paintEnlargeIcon(painter, rect());
}

// --- marker ---

SimFullText::SimFullText(QGraphicsItem* parent)
    : LayoutBox(parent)
{
}

SimFullText::SimFullText(const QString& fullText, bool cut, QGraphicsWidget* child,
                         std::optional<QString> shownText, QGraphicsItem* parent)
    : LayoutBox(parent)
    , m_fullText(fullText)
    , m_cut(cut)
    , m_shown(std::move(shownText))
    , m_child(child)
{
    if (m_child)
        adopt(m_child);
}

QSizeF SimFullText::measureContent(QSizeF constraint) const
{
    return m_child ? measure(m_child, constraint) : QSizeF(0, 0);
}

void SimFullText::arrange(const QRectF& content)
{
    if (m_child)
        place(m_child, content);
}

// --- tap area ---

SimReadableTap::SimReadableTap(SimReadableBuilder builder, QGraphicsWidget* child,
                               std::optional<QString> tapKey, SimReadableStyle style,
                               QGraphicsItem* parent)
    : LayoutBox(parent)
    , m_builder(std::move(builder))
    , m_style(std::move(style))
    , m_child(child)
{
    ui::markInteractive(this);
    setAcceptedMouseButtons(Qt::LeftButton);
    if (tapKey)
        setObjectName(*tapKey);
    ui::setSemantics(this, {.label = m_style.enlargeLabel.value_or(QString()),
                            .role = ui::SemanticsRole::Button,
                            .mergeDescendants = true});
    if (m_child)
        adopt(m_child);
}

QSizeF SimReadableTap::measureContent(QSizeF constraint) const
{
    return m_child ? measure(m_child, constraint) : QSizeF(0, 0);
}

void SimReadableTap::arrange(const QRectF& content)
{
    if (m_child)
        place(m_child, content);
}

void SimReadableTap::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    event->accept();
}

void SimReadableTap::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    if (rect().contains(event->pos()))
        openSimReadable(m_owner ? static_cast<QGraphicsItem*>(m_owner.data()) : this, m_builder, m_style);
}

// --- fitted texts ---

namespace {
ui::TextBox layoutOf(const SimTextFit& fit, const ui::TextStyle& style, double scale, double width,
                     int maxLines, bool icon)
{
    ui::TextBoxOptions options;
    options.maxWidth = width;
    options.maxLines = std::isfinite(width) ? std::max(0, maxLines) : 0;
    options.ellipsis = false;
    const double shown = fit.size * scale;
    QString text = fit.shown;
    if (icon) {
        text += QStringLiteral("{icon}");
        options.iconSizes = {simIconRoom(shown)};
    }
    return ui::TextBox(text, style.withSize(shown), options);
}
}  // namespace

struct SimFittedText::Fit {
    SimTextFit fit;
    double width = 0;
    // The fitted text laid out at its box, shared by every item that shows the same fit.
    std::shared_ptr<const ui::TextBox> box;
};

SimFittedText::SimFittedText(Params params, QGraphicsItem* parent)
    : SimFullText(parent)
    , m_params(std::move(params))
{
    connect(&ui::TextScale::instance(), &ui::TextScale::changed, this, [this] {
        m_cached.reset();
        m_asked.clear();
        m_askedMore = false;
        updateGeometry();
        update();
    });
}

double SimFittedText::textScale() const
{
    return ui::TextScale::at(this);
}

// The fits of the last few boxes (a layout measures the text for several before it places it),
// each with the size it measures, at one text scale.
struct SimFittedText::Cached {
    struct Entry {
        QSizeF box;
        Fit fit;
        std::optional<QSizeF> size;                  // what the text measures in the box
        std::shared_ptr<const ui::TextBox> laidOut;  // the text laid out for that fit
    };
    static constexpr std::size_t kBoxes = 4;
    double scale = 0;
    std::vector<Entry> entries;

    Entry* find(QSizeF box)
    {
        for (Entry& e : entries)
            if (e.box == box)
                return &e;
        return nullptr;
    }
};

namespace {

// Fits by everything they depend on. A bar or a card renewed in place makes new texts that
// show what the old ones showed at the same width: the fit search (a dozen trial layouts) and
// the layout are done once per text, style and box.
struct FitKey {
    int kind;
    QString text;
    QString family;
    double size;
    double height;
    double letterSpacing;
    int weight;
    bool italic;
    QStringList fallback;
    int maxLines;
    double minFontSize;  // -1: none
    int align;
    int minWords;
    double width;
    double boxHeight;
    double scale;
    bool operator==(const FitKey&) const = default;
};

size_t qHash(const FitKey& k, size_t seed = 0)
{
    return qHashMulti(seed, k.kind, k.text, k.family, k.size, k.height, k.letterSpacing, k.weight,
                      k.italic, k.fallback, k.maxLines, k.minFontSize, k.align, k.minWords, k.width,
                      k.boxHeight, k.scale);
}

}  // namespace

SimFittedText::Fit SimFittedText::fitFor(QSizeF box) const
{
    const double scale = textScale();
    if (!m_cached || m_cached->scale != scale)
        m_cached = std::make_shared<Cached>(Cached{scale, {}});
    if (const Cached::Entry* e = m_cached->find(box))
        return e->fit;
    // A box as wide as one the text was measured in, and at least as high as it measured there,
    // fits it the same way: sizes that fit the width fit that height too.
    if (box.height() >= 0) {
        if (const Cached::Entry* open = m_cached->find(QSizeF(box.width(), -1));
            open && open->size && open->size->height() <= box.height()) {
            Cached::Entry same = *open;
            same.box = box;
            if (m_cached->entries.size() >= Cached::kBoxes)
                m_cached->entries.erase(m_cached->entries.begin());
            m_cached->entries.push_back(same);
            return same.fit;
        }
    }
    struct Kept {
        QHash<FitKey, Fit> fits;
        Kept()
        {
            ui::CacheRegistry::add([this] { fits.clear(); });
        }
    };
    static Kept kept;
    const TextStyle& st = m_params.style;
    const FitKey key{int(m_params.kind), m_params.text, st.family, st.size, st.height,
                     st.letterSpacing, st.weight, st.italic, st.fallback, m_params.maxLines,
                     m_params.minFontSize.value_or(-1), int(m_params.align), m_params.minWords,
                     box.width(), box.height(), scale};
    Fit fit;
    if (auto it = kept.fits.constFind(key); it != kept.fits.constEnd()) {
        fit = *it;
    } else {
        fit = computeFit(box);
        if (kept.fits.size() >= 1024)
            kept.fits.clear();
        kept.fits.insert(key, fit);
    }
    if (m_cached->entries.size() >= Cached::kBoxes)
        m_cached->entries.erase(m_cached->entries.begin());
    m_cached->entries.push_back({box, fit, std::nullopt, nullptr});
    return fit;
}


SimFittedText::Fit SimFittedText::computeFit(QSizeF box) const
{
    const SimFitBox b{box.width() < 0 ? ui::kUnbounded : box.width(),
                      box.height() < 0 ? ui::kUnbounded : box.height(), textScale()};
    const ui::TextStyle style = m_params.style.toUi(m_params.align);
    Fit out;
    if (m_params.kind == Kind::Bar)
        // A bar line never ends on a unit's hyphen («7 см-/ээс»): the joined text is fitted and
        // shown, so the words measured are the words laid out.
        out = {fitBarText(joinedAtShortHyphens(m_params.text), style, std::max(1, m_params.maxLines),
                          m_params.minFontSize.value_or(style.size), m_params.minWords, b),
               b.maxWidth, nullptr};
    else
        // Without a line limit or a minimum size the text is shown whole, wrapping freely, but
        // never after a hyphen that ties a short ending to its formula («SO₂-/ыг»).
        out = {fitReadableText(joinedAtShortHyphens(m_params.text), style, m_params.maxLines,
                               m_params.minFontSize, b),
               b.maxWidth, nullptr};
    out.box = std::make_shared<const ui::TextBox>(layoutOf(out.fit, style, textScale(), out.width,
                                                           m_params.maxLines,
                                                           m_params.kind == Kind::Readable));
    return out;
}

void SimFittedText::setTextInPlace(const QString& text)
{
    if (text == m_params.text)
        return;
    m_params.text = text;
    m_cached.reset();
    update();
}

bool SimFittedText::isCut() const
{
    return fitFor(m_content.size()).fit.cut;
}

std::optional<QString> SimFittedText::shownText() const
{
    return fitFor(m_content.size()).fit.shown;
}

double SimFittedText::shownSize() const
{
    return fitFor(m_content.size()).fit.size;
}

QString SimFittedText::paragraphText() const
{
    return fitFor(m_content.size()).fit.shown;
}

double SimFittedText::paragraphFontPx() const
{
    return shownSize() * textScale();
}

bool SimFittedText::paragraphExceeded() const
{
    // The fit never lets the limit cut the text: what does not fit is cut at words instead.
    return false;
}


std::shared_ptr<const ui::TextBox> SimFittedText::laidOut(QSizeF box) const
{
    const Fit f = fitFor(box);
    Cached::Entry* entry = m_cached->find(box);
    if (entry && entry->laidOut)
        return entry->laidOut;
    // This item's own copy of the lines laid out for the fit (a copy keeps its own paint state).
    auto text = f.box ? std::make_shared<const ui::TextBox>(*f.box)
                      : std::make_shared<const ui::TextBox>(
                            layoutOf(f.fit, m_params.style.toUi(m_params.align), textScale(),
                                     f.width, m_params.maxLines, m_params.kind == Kind::Readable));
    if (entry)
        entry->laidOut = text;
    return text;
}

void SimFittedText::setText(const QString& text)
{
    if (text == m_params.text)
        return;
    m_params.text = text;
    m_cached.reset();
    if (!ui::askedSizesHold(m_asked, m_askedMore, [this](QSizeF box) { return measured(box); })) {
        m_asked.clear();
        m_askedMore = false;
        updateGeometry();
    }
    update();
}

QSizeF SimFittedText::measureContent(QSizeF constraint) const
{
    const QSizeF size = measured(constraint);
    ui::recordAskedSize(m_asked, m_askedMore, constraint, size);
    return size;
}

QSizeF SimFittedText::measured(QSizeF constraint) const
{
    const Fit f = fitFor(constraint);
    Cached::Entry* entry = m_cached->find(constraint);
    if (entry && entry->size)
        return *entry->size;
    QSizeF size = laidOut(constraint)->size();
    if (m_params.kind == Kind::Bar && f.fit.shown.isEmpty())
        size.setHeight(0);
    entry = m_cached->find(constraint);
    if (entry)
        entry->size = size;
    return size;
}

void SimFittedText::arrange(const QRectF& content)
{
    m_content = content;
}

void SimFittedText::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    const Fit f = fitFor(m_content.size());
    const bool icon = m_params.kind == Kind::Readable;
    painter->save();
    // Narrowed, not replaced: a card or scroll area that holds the text clips it too.
    painter->setClipRect(rect(), Qt::IntersectClip);
    const std::shared_ptr<const ui::TextBox> laid = laidOut(m_content.size());
    const ui::TextBox& box = *laid;
    box.paint(painter, m_content.topLeft(), AppColors::color(m_params.style.color));
    if (icon && !box.iconRects().isEmpty()) {
        // The room is the gap (0.3 s) and the icon (1.2 s) after it.
        const QRectF room = box.iconRects().first().translated(m_content.topLeft());
        const double s = f.fit.size * textScale();
        paintEnlargeIcon(painter, QRectF(room.left() + 0.3 * s, room.top(), 1.2 * s, 1.2 * s));
    }
    painter->restore();
}

// --- makers ---

bool simCompactWidth(const QGraphicsItem* item)
{
    return simCompactWidth(windowSizeOf(item).width());
}

QGraphicsWidget* simReadableText(const QString& text, const TextStyle& style,
                                 const SimReadableTextOptions& options)
{
    auto* view = new SimFittedText({.kind = SimFittedText::Kind::Readable,
                                    .text = text,
                                    .style = style,
                                    .maxLines = options.maxLines,
                                    .minFontSize = options.minFontSize,
                                    .align = options.align});
    if (!options.tappable)
        return view;
    const QStringList paragraphs = options.paragraphs.value_or(QStringList{text});
    return new SimReadableTap([paragraphs] { return simReadablePage(paragraphs); }, view,
                              options.tapKey);
}

SimFittedText* simBarText(const QString& text, const TextStyle& style, int maxLines,
                          double minFontSize, int minWords, const QString& key)
{
    auto* view = new SimFittedText({.kind = SimFittedText::Kind::Bar,
                                    .text = text,
                                    .style = style,
                                    .maxLines = maxLines,
                                    .minFontSize = minFontSize,
                                    .align = Qt::AlignLeft,
                                    .minWords = minWords});
    if (!key.isEmpty())
        view->setObjectName(key);
    return view;
}

QGraphicsWidget* simReadableOrText(const QString& text, const TextStyle& style, int maxLines)
{
    if (simIsSentence(text)) {
        SimReadableTextOptions options;
        options.maxLines = maxLines;
        return simReadableText(text, style, options);
    }
    auto* block = plainText(text, style);
    block->setMaxLines(maxLines);
    return block;
}

QGraphicsWidget* simReadableFit(const QString& text, int maxLines, const TextStyle& style,
                                double minFontSize, Qt::Alignment align, bool wholeWords)
{
    if (simIsSentence(text)) {
        SimReadableTextOptions options;
        options.maxLines = maxLines;
        options.minFontSize = minFontSize;
        options.align = align;
        return simReadableText(text, style, options);
    }
    auto* fit = new FitText(text, style);
    fit->setMaxLines(maxLines);
    fit->setMinFontSize(minFontSize);
    fit->setTextAlign(align);
    fit->setWholeWords(wholeWords);
    return fit;
}

}  // namespace zirvel

#include "sim_readable.moc"
