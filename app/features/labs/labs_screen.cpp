#include "app/features/labs/labs_screen.h"

#include "app/core/content/content_image.h"
#include "app/core/l10n/l10n_count.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/services/built_pages.h"
#include "app/core/services/remote_config.h"
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/scroll_header_page.h"
#include "app/core/widgets/search_pill.h"
#include "app/core/widgets/snow_capped_badge.h"
#include "app/core/widgets/sticker_button.h"
#include "app/features/labs/kit/lab_kit.h"
#include "app/features/labs/kit/lab_progress.h"
#include "app/features/simulators/sim_list_items.h"
#include "app/state/catalogue/current_subject.h"
#include "app/state/catalogue/subject_providers.h"
#include "platform/app/system.h"
#include "platform/router/router.h"
#include "platform/state/consumer.h"
#include "platform/ui/a11y/semantics.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/scroll_view.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/stack.h"
#include "platform/ui/paint/painter_view.h"
#include "platform/ui/paint/colour.h"

#include <algorithm>
#include <cmath>

namespace zirvel {

namespace {

using namespace platform::ui;

constexpr double kSideMargin = 28;
constexpr double kColumnGap = 18;
constexpr double kRowGap = 20;
constexpr quint32 kBadgeBlue = 0xFF4DAEE5;

// The reels map as a provider, so a card's button follows every change of it.
const platform::state::Provider<std::map<QString, QString>> labReelsProvider(
    "labReels", [](platform::state::Ref& ref) {
        return ref.watchNotifier(platform::state::service(remoteConfigProvider).labReels);
    });

BoxStyle inkBox(QColor fill, double border, double radius, double shadow = 0)
{
    BoxStyle style;
    style.fill = fill;
    style.borderColor = QColor::fromRgba(AppColors::ink);
    style.borderWidth = border;
    style.radius = radius;
    if (shadow > 0)
        style.shadows = AppShadows::sticker(AppColors::ink, {0, shadow});
    return style;
}

// The page's title: on one line wherever it fits there, on two beside the search pill of a
// zoomed window rather than losing its end.
FitText* labsTitleText(const QString& source)
{
    auto* text = new FitText(source, AppText::display(34, {.color = AppColors::ink, .height = 1.0,
                                                           .letterSpacing = -1.5, .weight = 900}));
    text->setMinFontSize(20);
    text->setWholeWords(true);
    return text;
}

QGraphicsWidget* makeHeader(SimSlot* badge, std::function<void(const QString&)> open)
{
    auto* row = new Row;
    row->setCrossAlign(CrossAlign::Center);
    row->addSpacing(54 + 18);
    row->add(new SizedBox(QSizeF(64, 64), badge));
    row->addSpacing(16);
    auto* title = new FitTextOneOrTwo(labsTitleText(QStringLiteral("Сонирхолтой лаб")),
                                      labsTitleText(QStringLiteral("Сонирхолтой лаб")));
    title->setObjectName(QStringLiteral("labs-title"));
    row->addFlex(title);
    row->addSpacing(16);
    auto* search = new HeaderSearch(std::nullopt, 0, std::move(open));
    row->add(search);
    return new HeaderSearchFrame(new Padding(QMarginsF(kSideMargin, 22, kSideMargin, 14), row),
                                 search);
}

QGraphicsWidget* makeBadge(const QString& subjectId)
{
    const QString icon = funLabsIconFor(subjectId).value_or(
        QStringLiteral("assets/images/icons/pics/soda-vinegar-fizz.png"));
    auto* picture = new ContentImage(icon, 40, 40);
    picture->setObjectName(QStringLiteral("labs-badge-picture"));
    auto* badge = new SnowCappedBadge(new Align(Qt::AlignCenter, picture), 40);
    badge->setBoxStyle(inkBox(overWhite(QColor::fromRgba(kBadgeBlue), 0.35), 3, 32, 4));
    badge->setPadsBorder(false);
    badge->setObjectName(QStringLiteral("labs-badge"));
    return badge;
}

// The small round play button of a card; hidden while there is no safe link or the learner is
// age restricted.
class LabReelSlot : public LayoutBox {
public:
    LabReelSlot(QString labId, platform::state::ProviderContainer* container)
        : m_labId(std::move(labId))
    {
        m_consumer = std::make_unique<platform::state::Consumer>(
            *container, [this](platform::state::Consumer& c) { rebuild(c); });
        m_consumer->rebuild();
    }

protected:
    QSizeF measureContent(QSizeF) const override { return m_button ? QSizeF(34, 34) : QSizeF(); }
    void arrange(const QRectF& content) override
    {
        if (m_button)
            place(m_button, content);
    }

private:
    void rebuild(platform::state::Consumer& c)
    {
        const bool restricted = c.watch(isAgeRestrictedProvider);
        const auto reels = c.watch(labReelsProvider);
        const std::optional<QUrl> url = restricted ? std::nullopt : labReelUrl(reels, m_labId);
        if (m_button && (!url || *url != m_url)) {
            m_button->hide();
            m_button->deleteLater();
            m_button = nullptr;
        }
        if (url && !m_button) {
            m_url = *url;
            const QUrl target = *url;
            m_button = makeStickerIconButton(
                QStringLiteral("▶"), [target] { (void)platform::app::openUrl(target); },
                AppColors::white, AppColors::ink, 34);
            m_button->setBorderWidth(2.5);
            m_button->setDepth(3);
            m_button->setObjectName(QStringLiteral("lab-reel-") + m_labId);
            platform::ui::setSemantics(m_button, {.label = zirvel::tr(QStringLiteral("Бичлэг үзэх")),
                                                  .role = platform::ui::SemanticsRole::Button,
                                                  .excludeDescendants = true});
            adopt(m_button);
        }
        relayout();
    }

    QString m_labId;
    QUrl m_url;
    StickerButton* m_button = nullptr;
    std::unique_ptr<platform::state::Consumer> m_consumer;
};

// The picture panel: the lab's picture on its tinted box, the reel button in the corner.
class LabPicturePanel : public LayoutBox {
public:
    LabPicturePanel(const FunLab& lab, platform::state::ProviderContainer* container)
    {
        m_box = new DecoratedBox(new Align(Qt::AlignCenter, m_picture = new ContentImage(lab.iconAsset)));
        BoxStyle style;
        style.fill = overWhite(QColor::fromRgba(lab.color), 0.18);
        style.radius = 16;
        m_box->setBoxStyle(style);
        adopt(m_box);
        m_reel = new LabReelSlot(lab.id, container);
        adopt(m_reel);
    }

protected:
    QSizeF measureContent(QSizeF constraint) const override { return constraint; }
    void arrange(const QRectF& content) override
    {
        place(m_box, content);
        const double side = std::min(content.width(), content.height()) * 0.72;
        place(m_picture, QRectF(content.center().x() - side / 2, content.center().y() - side / 2,
                                side, side));
        const QSizeF reel = measure(m_reel, QSizeF(-1, -1));
        place(m_reel, QRectF(content.right() - 5 - reel.width(), content.bottom() - 5 - reel.height(),
                             reel.width(), reel.height()));
    }

private:
    DecoratedBox* m_box;
    ContentImage* m_picture;
    LabReelSlot* m_reel;
};

// The card's picture panel takes 0.64 of the card's inner height.
class LabCardRow : public LayoutBox {
public:
    LabCardRow(QGraphicsWidget* panel, QGraphicsWidget* column)
        : m_panel(panel)
        , m_column(column)
    {
        adopt(panel);
        adopt(column);
    }

protected:
    QSizeF measureContent(QSizeF constraint) const override { return constraint; }
    void arrange(const QRectF& content) override
    {
        const double w = std::min(0.64 * content.height(), content.width() * 0.5);
        place(m_panel, QRectF(content.left(), content.top(), w, content.height()));
        place(m_column, QRectF(content.left() + w + 12, content.top(),
                               std::max(0.0, content.width() - w - 12), content.height()));
    }

private:
    QGraphicsWidget* m_panel;
    QGraphicsWidget* m_column;
};

// A card and its corner tag ("new", or the stars of a finished lab), which reaches 10 above and 8
// beyond the card's corner.
class LabCardCell : public LayoutBox {
public:
    LabCardCell(PaperCard* card, QGraphicsWidget* tag)
        : m_card(card)
        , m_tag(tag)
    {
        adopt(card);
        adopt(tag);
        m_tag->setZValue(2);
    }
    PaperCard* card() const { return m_card; }

protected:
    QSizeF measureContent(QSizeF constraint) const override { return constraint; }
    void arrange(const QRectF& content) override
    {
        place(m_card, content);
        const QSizeF tag = measure(m_tag, QSizeF(-1, -1));
        place(m_tag, QRectF(content.right() + 8 - tag.width(), content.top() - 10, tag.width(),
                            tag.height()));
    }

private:
    PaperCard* m_card;
    QGraphicsWidget* m_tag;
};

QGraphicsWidget* makeNewTag(const QString& labId)
{
    auto* text = new FitText(QStringLiteral("ШИНЭ"),
                             AppText::display(11, {.color = AppColors::white, .letterSpacing = 0.6,
                                                   .weight = 900}));
    auto* tag = new DecoratedBox(text);
    tag->setBoxStyle(inkBox(QColor::fromRgba(AppColors::orange), 2.5, 999));
    tag->setPadding(QMarginsF(9, 3, 9, 3));
    tag->setObjectName(QStringLiteral("lab-new-") + labId);
    return tag;
}

// A finished lab's tag in place of "new": the best result's three stars, filled as many as it
// earned, on a white pill.
QGraphicsWidget* makeDoneTag(const QString& labId, int stars)
{
    auto* row = new Row;
    row->setCrossAlign(CrossAlign::Center);
    for (int i = 0; i < 3; ++i) {
        if (i > 0)
            row->addSpacing(1);
        auto* star = new PainterView(std::make_shared<LabStarPainter>(i < stars));
        star->setObjectName(QStringLiteral("lab-done-%1-star-%2-%3")
                                .arg(labId)
                                .arg(i)
                                .arg(i < stars ? QStringLiteral("true") : QStringLiteral("false")));
        row->add(new SizedBox(QSizeF(16, 16), star));
    }
    auto* tag = new DecoratedBox(row);
    tag->setBoxStyle(inkBox(QColor::fromRgba(AppColors::white), 2.5, 999));
    tag->setPadding(QMarginsF(7, 2, 7, 2));
    tag->setObjectName(QStringLiteral("lab-done-") + labId);
    platform::ui::setSemantics(tag, {.label = trCount(QStringLiteral("{0} од"), stars),
                                     .excludeDescendants = true});
    return tag;
}

QGraphicsWidget* makeLabCard(const FunLab& lab, std::optional<int> bestStars,
                             platform::state::ProviderContainer* container, std::function<void()> open)
{
    auto* column = new Column;
    column->setCrossAlign(CrossAlign::Stretch);
    auto* title = new FitText(lab.title, AppText::display(17, {.color = AppColors::ink,
                                                                 .height = 1.1, .weight = 900}));
    title->setMaxLines(2);
    title->setMinFontSize(11);
    title->setWholeWords(true);
    // Room for the ink a heavy letter draws left of its place at the start of a line (the hook
    // of «jogurtu»), which would otherwise reach past the column into the gap by the picture.
    title->setPadding(QMarginsF(3, 0, 0, 0));
    title->setObjectName(QStringLiteral("lab-title-") + lab.id);
    column->add(title);
    column->addSpacing(4);
    auto* subtitle = new FitText(
        lab.subtitle, AppText::body(12, {.color = AppColors::inkSoft, .height = 1.3, .weight = 600}));
    subtitle->setMaxLines(4);
    // Four lines of a long translation under a two-line title fill the card to the button.
    subtitle->setMinFontSize(9);
    subtitle->setWholeWords(true);
    subtitle->setTextAlign(Qt::AlignLeft | Qt::AlignTop);
    column->addFlex(subtitle);
    column->addSpacing(6);
    auto* label = new FitText(QStringLiteral("ТУРШИХ"),
                              AppText::display(14, {.color = AppColors::white, .letterSpacing = 0.6,
                                                    .weight = 900}));
    label->setMinFontSize(7);
    label->setTextAlign(Qt::AlignCenter);
    auto* tryButton = new StickerButton(label, open);
    tryButton->setBackground(AppColors::orange);
    tryButton->setForeground(AppColors::white);
    tryButton->setRadius(999);
    tryButton->setBorderWidth(2.5);
    tryButton->setDepth(3);
    // A slim pill: with the sticker's usual 18 above and below the label, the button took half
    // of a short card and the description ran under it.
    tryButton->setPadding(QMarginsF(12, 8, 12, 8));
    tryButton->setFullWidth(true);
    tryButton->setObjectName(QStringLiteral("lab-try-") + lab.id);
    column->add(tryButton);

    auto* card = new PaperCard(new LabCardRow(new LabPicturePanel(lab, container), column), open);
    card->setColor(AppColors::white);
    card->setRadius(22);
    card->setBorderWidth(2.5);
    card->setShadowOffset({0, 5});
    card->setPadding(QMarginsF(12, 12, 12, 12));
    card->setObjectName(QStringLiteral("lab-card-") + lab.id);
    return new LabCardCell(card, bestStars ? makeDoneTag(lab.id, *bestStars) : makeNewTag(lab.id));
}

class LabGrid : public LayoutBox {
public:
    LabGrid(const std::vector<FunLab>& labs, const LabBestStars& best,
            platform::state::ProviderContainer* container, std::function<void(const FunLab&)> open)
    {
        setObjectName(QStringLiteral("labs-grid"));
        setPadding(QMarginsF(kSideMargin, 10, kSideMargin, 34));
        for (const FunLab& lab : labs) {
            const auto done = best.find(lab.id);
            auto* cell = makeLabCard(lab, done == best.end() ? std::nullopt : std::optional<int>(done->second),
                                     container, [open, lab] { open(lab); });
            m_cells.push_back(cell);
            adopt(cell);
        }
    }

protected:
    QSizeF measureContent(QSizeF constraint) const override
    {
        const double inner = std::max<qreal>(0, constraint.width());
        const LabsGridMetrics m = labsGridMetrics(inner + 2 * kSideMargin);
        const int rows = (int(m_cells.size()) + m.columns - 1) / m.columns;
        return {inner, rows > 0 ? rows * m.cardHeight + (rows - 1) * kRowGap : 0.0};
    }
    void arrange(const QRectF& content) override
    {
        const LabsGridMetrics m = labsGridMetrics(content.width() + 2 * kSideMargin);
        const double cell = (content.width() - (m.columns - 1) * kColumnGap) / m.columns;
        for (std::size_t i = 0; i < m_cells.size(); ++i) {
            const int row = int(i) / m.columns;
            const int column = int(i) % m.columns;
            place(m_cells[i], QRectF(content.left() + column * (cell + kColumnGap),
                                     content.top() + row * (m.cardHeight + kRowGap), cell,
                                     m.cardHeight));
        }
    }

private:
    std::vector<QGraphicsWidget*> m_cells;
};

}  // namespace

LabsGridMetrics labsGridMetrics(double width)
{
    LabsGridMetrics m;
    m.columns = std::clamp(int(std::floor((width - 2 * kSideMargin + kColumnGap) / 218)), 2, 3);
    const double cell = (width - 2 * kSideMargin - (m.columns - 1) * kColumnGap) / m.columns;
    m.cardHeight = std::clamp(cell * 0.56, 146.0, 220.0);
    return m;
}

std::optional<QUrl> labReelUrl(const std::map<QString, QString>& reels, const QString& labId)
{
    const auto it = reels.find(labId);
    if (it == reels.end())
        return std::nullopt;
    const QUrl url(it->second, QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != QLatin1String("https") || url.host().isEmpty())
        return std::nullopt;
    return url;
}

void popOrHome(platform::router::Router* router)
{
    if (router)
        router->popOrGo(QStringLiteral("/"));
}

LabsScreen::LabsScreen(SimShell shell, QGraphicsItem* parent)
    : SimShellPage(shell, SimBlobs::blueTopLeftPinkBottomRight, parent)
{
    setObjectName(QStringLiteral("labs"));
    m_badge = new SimSlot;
    m_body = new SimSlot;
    ScrollHeaderPageOptions options;
    options.onBack = [this] { popOrHome(this->shell().router); };
    // Escape does what the back button does, also when a lab put this screen first (its
    // "other labs" goes here in place of what was open): home.
    if (shell.router)
        shell.router->addBackHandler(
            [router = shell.router] {
                if (router->canPop())
                    return false;
                popOrHome(router);
                return true;
            },
            this);
    options.header = makeHeader(m_badge, [this](const QString& location) { push(location); });
    options.slivers = {m_body};
    options.topGap = 31;
    m_page = new ScrollHeaderPage(options);
    // Where the window shows only the first rows of cards, a bar always there says more lie below.
    m_page->scrollView()->setScrollBarPolicy(ScrollBarPolicy::AlwaysOn);
    m_page->scrollView()->setScrollBarStyle(5, 2.5, QColor::fromRgba(0x662A1F1D), 3);
    setContent(m_page);
    startConsumer([this](platform::state::Consumer& consumer) { build(consumer); });
}

void LabsScreen::build(platform::state::Consumer& consumer)
{
    const Subject subject = consumer.watch(currentSubjectProvider);
    const std::vector<FunLab> labs = openableFunLabs(subject.id, leadsToBuiltPage);
    const LabBestStars best = consumer.watch(labProgressProvider);
    QString key = subject.id;
    for (const FunLab& lab : labs) {
        key += QLatin1Char('|') + lab.id;
        if (const auto done = best.find(lab.id); done != best.end())
            key += QLatin1Char('=') + QString::number(done->second);
    }
    if (key == m_key)
        return;
    m_key = key;
    m_badge->setChild(makeBadge(subject.id));
    m_body->setChild(new LabGrid(labs, best, shell().container,
                                 [this](const FunLab& lab) { push(lab.route); }));
}

QGraphicsWidget* makeLabsScreen(SimShell shell)
{
    return new LabsScreen(shell);
}

}  // namespace zirvel
