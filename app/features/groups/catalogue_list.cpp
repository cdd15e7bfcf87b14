#include "app/features/groups/catalogue_list.h"

#include "app/core/decorations/decorations.h"
#include "app/core/format/formatting.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/exam_attempt.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/kit_icon.h"
#include "app/core/widgets/scroll_header_page.h"
#include "app/core/widgets/search_pill.h"
#include "app/core/widgets/snow_capped_badge.h"
#include "app/core/widgets/sticker_button.h"
#include "app/core/winter/snowfall.h"
#include "platform/router/router.h"
#include "platform/state/consumer.h"
#include "platform/time/clock.h"
#include "platform/time/curves.h"
#include "platform/ui/input/progress.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/slot.h"
#include "platform/ui/layout/stack.h"
#include "platform/ui/motion/item_motion.h"


namespace zirvel {

using namespace platform::ui;

namespace {

constexpr quint32 kDoneFill = 0xFFDCF3E6;
constexpr quint32 kCream = 0xFFFFF6EA;

QColor overWhite(quint32 argb, double amount)
{
    const QColor c = QColor::fromRgba(argb);
    const auto mix = [amount](int v) { return int(255 + (v - 255) * amount + 0.5); };
    return QColor(mix(c.red()), mix(c.green()), mix(c.blue()));
}

FitText* text(const QString& source, const TextStyle& style, int lines = 1, double min = 8)
{
    auto* t = new FitText(source, style);
    t->setMaxLines(lines);
    t->setMinFontSize(min);
    return t;
}

}  // namespace

QString twoDigitNumber(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

std::chrono::milliseconds catalogueRowEntrance(int index)
{
    return std::chrono::milliseconds(400 + 40 * std::max(0, index));
}

CataloguePage::CataloguePage(platform::state::ProviderContainer& container,
                             platform::router::Router* router, QString backFallback,
                             QGraphicsItem* parent)
    : LayoutBox(parent)
    , m_container(&container)
    , m_router(router)
    , m_backFallback(std::move(backFallback))
{
    // A blob in the page's colour at the top left (once it is known) and a teal one at the bottom
    // right.
    m_backdrop = new CornerBlobsBackdrop(
        std::nullopt, CornerBlobsBackdrop::BlobLook{AppColors::teal, 0.64, 240, 0.16}, 0.35);
    m_backdrop->setParentItem(this);
    m_backdrop->setZValue(-10);
    Snowfall::markBackdrop(m_backdrop);
    m_header = new Slot;
    m_body = new Slot;
    ScrollHeaderPageOptions options;
    options.onBack = [this] { back(); };
    options.header = m_header;
    options.slivers = {m_body};
    options.topGap = 31;
    m_page = new ScrollHeaderPage(options);
    adopt(m_page);
    setFlag(ItemClipsChildrenToShape);
}

CataloguePage::~CataloguePage()
{
    m_consumer.reset();
}

void CataloguePage::push(const QString& location)
{
    if (m_router)
        (void)m_router->push(location);
}

void CataloguePage::back()
{
    if (m_router)
        m_router->popOrGo(m_backFallback);
}

void CataloguePage::start(std::function<void(platform::state::Consumer&)> build)
{
    m_consumer = std::make_unique<platform::state::Consumer>(*m_container, std::move(build));
    m_consumer->rebuild();
}

void CataloguePage::setBlobColor(quint32 color)
{
    m_backdrop->setTopLeft({color, 0.21, 260, 0.16});
}

void CataloguePage::setHeader(const QString& key, const std::function<CatalogueHeaderLook()>& make)
{
    if (key == m_headerKey && m_header->child())
        return;
    m_headerKey = key;
    const CatalogueHeaderLook look = make();
    auto* row = new Row;
    row->setCrossAlign(CrossAlign::Center);
    row->addSpacing(72);

    auto* emblem =
        new SnowCappedBadge(new Align(Qt::AlignCenter, look.emblemIcon), look.emblemIconSize);
    BoxStyle style;
    style.fill = QColor::fromRgba(look.emblemColor);
    style.borderColor = QColor::fromRgba(AppColors::ink);
    style.borderWidth = 3;
    style.radius = 32;
    style.shadows = AppShadows::sticker(AppColors::ink, {0, 4});
    emblem->setBoxStyle(style);
    emblem->setObjectName(QStringLiteral("catalogue-emblem"));
    row->add(new SizedBox(QSizeF(64, 64), emblem));
    row->addSpacing(16);

    auto* texts = new Column;
    texts->setCrossAlign(CrossAlign::Stretch);
    auto* kickerRow = new Row;
    kickerRow->setCrossAlign(CrossAlign::Center);
    kickerRow->setSpacing(8);
    kickerRow->add(
        text(look.kicker,
             AppText::body(11, {.color = AppColors::orange, .letterSpacing = 2.5, .weight = 900})));
    if (look.gradeLabel)
        kickerRow->add(new GradeChip(*look.gradeLabel));
    kickerRow->addStretch();
    texts->add(kickerRow);
    // A long chapter title wraps to a second line where the window is narrow (zoomed in).
    auto* title =
        text(look.title, AppText::display(look.titleSize, {.color = AppColors::ink, .weight = 900}),
             2, look.titleMinSize);
    title->setObjectName(QStringLiteral("catalogue-title"));
    texts->add(title);
    if (look.line)
        texts->add(text(*look.line, AppText::body(13, {.color = AppColors::muted}), 2, 10.5));
    row->addFlex(texts);
    row->addSpacing(16);
    auto* search =
        new HeaderSearch(look.searchScope, 0, [this](const QString& location) { push(location); });
    row->add(search);
    m_header->setChild(new HeaderSearchFrame(new Padding(QMarginsF(28, 22, 28, 14), row), search));
}

void CataloguePage::setBody(QGraphicsWidget* body)
{
    if (body)
        m_body->setChild(body);
}

QGraphicsWidget* CataloguePage::centredText(const QString& source, const QString& key) const
{
    auto* t = text(source, AppText::body(14, {.color = AppColors::muted, .weight = 700}), 4, 12);
    t->setTextAlign(Qt::AlignCenter);
    t->setObjectName(key);
    return new Padding(QMarginsF(28, 60, 28, 60), t);
}

QGraphicsWidget* CataloguePage::spinner() const
{
    return new Padding(
        QMarginsF(0, 60, 0, 60),
        new Align(Qt::AlignCenter, new Spinner(QColor::fromRgba(AppColors::orange), 28)));
}

QGraphicsWidget* CataloguePage::rowList(const std::vector<CatalogueRowLook>& rows,
                                        const std::function<void(int)>& open)
{
    auto* column = new Column;
    column->setCrossAlign(CrossAlign::Stretch);
    column->setSpacing(14);
    for (int i = 0; i < int(rows.size()); ++i) {
        const CatalogueRowLook& look = rows[std::size_t(i)];
        auto* line = new Row;
        line->setCrossAlign(CrossAlign::Center);
        line->setSpacing(12);

        auto* tile = new DecoratedBox(new Align(Qt::AlignCenter, look.icon));
        BoxStyle tileStyle;
        tileStyle.fill = overWhite(look.accent, 0.22);
        tileStyle.borderColor = QColor::fromRgba(AppColors::ink);
        tileStyle.borderWidth = 2.5;
        tileStyle.radius = 12;
        tile->setBoxStyle(tileStyle);
        line->add(new SizedBox(QSizeF(52, 52), tile));

        auto* middle = new Column;
        middle->setCrossAlign(CrossAlign::Stretch);
        middle->setSpacing(2);
        auto* top = new Row;
        top->setCrossAlign(CrossAlign::Center);
        top->setSpacing(8);
        auto* kicker = text(
            look.kicker,
            AppText::body(10, {.color = AppColors::muted, .letterSpacing = 1.4, .weight = 900}));
        kicker->setObjectName(QStringLiteral("catalogue-row-kicker"));
        top->add(kicker);
        if (look.gradeLabel)
            top->add(new GradeChip(*look.gradeLabel));
        if (look.done)
            top->add(new DoneChip);
        top->addStretch();
        middle->add(top);
        auto* title =
            text(look.title, AppText::display(19, {.color = AppColors::ink, .weight = 900}), 2, 19);
        middle->add(title);
        if (look.description)
            middle->add(
                text(*look.description, AppText::body(12, {.color = AppColors::muted}), 1, 12));
        if (!look.done && look.progress > 0) {
            auto* bar = new ProgressBar;
            bar->setValue(look.progress);
            bar->setColors(QColor::fromRgba(look.accent), QColor::fromRgba(kCream));
            bar->setBorder(QColor::fromRgba(AppColors::ink), 1.5);
            bar->setObjectName(QStringLiteral("catalogue-row-progress"));
            middle->addSpacing(4);
            middle->add(new SizedBox(QSizeF(-1, 8), bar));
        }
        line->addFlex(middle);

        auto* count =
            text(look.count, AppText::body(12, {.color = AppColors::muted, .weight = 700}));
        count->setObjectName(QStringLiteral("catalogue-row-count"));
        line->add(count);

        auto* circle = new DecoratedBox(
            new Align(Qt::AlignCenter, kitIcon(look.done ? KitIcon::check : KitIcon::arrowForward,
                                               17, look.done ? AppColors::white : kCream)));
        BoxStyle circleStyle;
        circleStyle.fill = QColor::fromRgba(look.done ? AppColors::green : AppColors::ink);
        circleStyle.borderColor = QColor::fromRgba(AppColors::ink);
        circleStyle.borderWidth = look.done ? 2 : 0;
        circleStyle.radius = 16;
        circle->setBoxStyle(circleStyle);
        circle->setAcceptedMouseButtons(Qt::NoButton);
        line->add(new SizedBox(QSizeF(32, 32), circle));

        auto* card = new PaperCard(line, [open, i] { open(i); });
        card->setPadding(QMarginsF(14, 12, 14, 12));
        card->setColor(look.done ? kDoneFill : AppColors::white);
        card->setRadius(24);
        card->setShadowOffset(QPointF(0, 4));
        card->setObjectName(look.key);
        enter(card, look.key, i);
        column->add(card);
    }
    return new Padding(QMarginsF(0, 8, 0, 28), new SliverCenteredWidth(column));
}

void CataloguePage::enter(QGraphicsObject* card, const QString& key, int index)
{
    const auto now = platform::time::monotonicUs();
    const auto started = m_entered.constFind(key);
    if (started == m_entered.cend()) {
        m_entered.insert(key, now);
        setFade(card, 0);
        setMotionOffset(card, QPointF(0, 20));
        MotionAnimator::of(card)->fadeTo(1, catalogueRowEntrance(index));
        MotionAnimator::of(card)->offsetTo(QPointF(0, 0), catalogueRowEntrance(index));
        return;
    }
    // A row built again while it rises (a count arrived) goes on from where the old one was,
    // along the same curve, instead of jumping into place.
    const double total = double(catalogueRowEntrance(index).count());
    const double done = double(now - *started) / 1000.0;
    if (done >= total)
        return;
    const double from = done / total;
    const double reached = platform::time::curves::easeOut(from);
    const auto rest = [from, reached](double t) {
        if (t >= 1)
            return 1.0;
        return (platform::time::curves::easeOut(from + t * (1 - from)) - reached) / (1 - reached);
    };
    const auto left = std::chrono::milliseconds(std::max<qint64>(1, qint64(total - done)));
    setFade(card, reached);
    setMotionOffset(card, QPointF(0, 20 * (1 - reached)));
    MotionAnimator::of(card)->fadeTo(1, left, rest);
    MotionAnimator::of(card)->offsetTo(QPointF(0, 0), left, rest);
}

QSizeF CataloguePage::measureContent(QSizeF constraint) const
{
    return {std::max<qreal>(0, constraint.width()), std::max<qreal>(0, constraint.height())};
}

void CataloguePage::arrange(const QRectF& content)
{
    m_backdrop->setGeometry(content);
    place(m_page, content);
}

}  // namespace zirvel
