#include "app/features/update/force_update.h"

#include "app/core/decorations/decorations.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/services/remote_config.h"
#include "app/core/theme/app_theme.h"
#include "app/core/update/store_link.h"
#include "app/core/update/windows_updater.h"
#include "app/core/widgets/bounded_panel.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/sticker_button.h"
#include "app/core/widgets/text_button_box.h"
#include "app/features/update/update_screens.h"
#include "platform/app/system.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/scroll_view.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/paint/box_painter.h"

#include <QGraphicsSceneMouseEvent>
#include <QPainter>

namespace zirvel {

using namespace platform::ui;

namespace {

std::optional<std::vector<qint64>> readVersion(const QString& text)
{
    const QString core = text.section(QLatin1Char('+'), 0, 0).trimmed();
    if (core.isEmpty())
        return std::nullopt;
    std::vector<qint64> parts;
    for (const QString& field : core.split(QLatin1Char('.'))) {
        bool ok = false;
        const qint64 n = field.trimmed().toLongLong(&ok, 10);
        if (!ok || n < 0)
            return std::nullopt;
        parts.push_back(n);
    }
    return parts;
}

std::optional<std::optional<QString>>& cachedVersion()
{
    static std::optional<std::optional<QString>> cached;
    return cached;
}

std::optional<QString> appVersionOnce()
{
    auto& cached = cachedVersion();
    if (!cached) {
        const QString version = platform::app::appVersion().trimmed();
        cached = version.isEmpty() ? std::nullopt : std::optional<QString>(version);
    }
    return *cached;
}

QString u8(const char* text)
{
    return QString::fromUtf8(text);
}

}  // namespace

bool isVersionBelow(const QString& current, const QString& required)
{
    const auto a = readVersion(current);
    const auto b = readVersion(required);
    if (!a || !b)
        return false;
    const size_t n = std::max(a->size(), b->size());
    for (size_t i = 0; i < n; ++i) {
        const qint64 x = i < a->size() ? (*a)[i] : 0;
        const qint64 y = i < b->size() ? (*b)[i] : 0;
        if (x != y)
            return x < y;
    }
    return false;
}

bool showUpdateNotes(const std::optional<UpdateNotes>& notes, const QString& required)
{
    if (!notes || notes->text.trimmed().isEmpty())
        return false;
    return notes->version.isEmpty() || !isVersionBelow(notes->version, required);
}

// ---- view ----

ForceUpdateView::ForceUpdateView(const QString& current, const QString& required,
                                 std::optional<UpdateNotes> notes, QGraphicsItem* parent)
    : Stack(parent)
{
    setObjectName(QStringLiteral("force-update"));
    setFlag(QGraphicsItem::ItemStopsClickFocusPropagation);

    auto* block = new Column;
    block->setCrossAlign(CrossAlign::Stretch);
    auto* header = new Row;
    header->setCrossAlign(CrossAlign::Center);
    header->add(new UpdateIcon(46));
    header->addSpacing(12);
    header->addFlex(kitText(u8("Шинэчлэлт гарлаа"),
                            AppText::display(22, {.color = AppColors::ink, .weight = 900}), 2));
    block->add(header);
    block->addSpacing(12);
    block->add(kitText(u8("Zirvel chem-ийн шинэ хувилбар гарсан тул үргэлжлүүлэхийн тулд аппаа "
                          "шинэчилнэ үү."),
                       AppText::body(14, {.color = AppColors::ink}), 5));
    block->addSpacing(8);
    auto* versions =
        kitText(zirvel::trArgs(u8("Одоогийн хувилбар {0} · шаардлагатай {1}"), {current, required}),
                AppText::body(12.5, {.color = AppColors::muted}), 2);
    versions->setObjectName(QStringLiteral("force-update-versions"));
    block->add(versions);
    if (showUpdateNotes(notes, required)) {
        block->addSpacing(12);
        auto* heading = kitText(u8("Шинэ хувилбарт:"),
                                AppText::body(14, {.color = AppColors::ink, .weight = 900}));
        heading->setObjectName(QStringLiteral("force-update-notes-title"));
        block->add(heading);
        block->addSpacing(6);
        auto* text = kitText(notes->text, AppText::body(13, {.color = AppColors::ink}), 200);
        text->setObjectName(QStringLiteral("force-update-notes"));
        auto* scroll = new ScrollView;
        scroll->setContent(new Padding(10, text));
        auto* bounded = new SizedBox(QSizeF(-1, -1), scroll);
        bounded->setMaxSize(QSizeF(-1, 150));
        auto* box = new DecoratedBox(bounded);
        BoxStyle style;
        style.fill = AppColors::color(AppColors::cream);
        style.borderColor = AppColors::color(AppColors::ink);
        style.borderWidth = 1;
        style.radius = 12;
        box->setBoxStyle(style);
        block->add(box);
    }

    auto* column = new Column;
    column->setCrossAlign(CrossAlign::Stretch);
    auto* blockScroll = new ScrollView;
    blockScroll->setContent(block);
    column->addFlex(blockScroll, 1, FlexFit::Loose);
    column->addSpacing(16);
    if (platform::state::service(windowsUpdaterProvider).enabled()) {
        column->add(new WindowsForceUpdateAction);
    } else {
        auto* actions = new Row;
        actions->setCrossAlign(CrossAlign::Center);
        actions->addStretch();
        actions->add(
            new TextButtonBox(QStringLiteral("force-update-recheck"),
                              kitText(u8("Дахин шалгах"),
                                      AppText::body(14, {.color = AppColors::ink, .weight = 800})),
                              [] { service(remoteConfigProvider).refresh(); }));
        actions->addSpacing(8);
        auto* store = new StickerButton(
            kitText(
                u8("ШИНЭЧЛЭХ"),
                AppText::body(14, {.color = AppColors::ink, .letterSpacing = 1, .weight = 900})),
            [] { platform::app::openUrl(storeUri()); });
        store->setObjectName(QStringLiteral("force-update-store"));
        store->setBackground(AppColors::yellow);
        store->setForeground(AppColors::ink);
        store->setPadding(QMarginsF(20, 10, 20, 10));
        actions->add(store);
        column->add(actions);
    }

    auto* card = new PaperCard(column);
    card->setObjectName(QStringLiteral("force-update-card"));
    card->setTilt(0);
    card->setPadding(QMarginsF(22, 20, 22, 20));
    add(new DotPaperBackground());
    add(new Padding(QMarginsF(32, 16, 32, 16),
                    new Align(Qt::AlignCenter, new BoundedPanel(560, card))));
}

void ForceUpdateView::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->fillRect(rect(), AppColors::color(AppColors::paper));
}

void ForceUpdateView::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    event->accept();
}

void ForceUpdateView::wheelEvent(QGraphicsSceneWheelEvent* event)
{
    event->accept();
}

// ---- gate ----

ForceUpdateGate::ForceUpdateGate(QGraphicsWidget* child, QGraphicsItem* parent)
    : OverlayGate(child, parent)
    , m_current(appVersionOnce())
{
    setObjectName(QStringLiteral("force-update-layer"));
    auto& config = service(remoteConfigProvider);
    m_minWatch = config.minAppVersion.listen([this](const auto&) { update(); });
    m_notesWatch = config.updateNotes.listen([this](const auto&) {
        m_shownFor.reset();  // rebuild with the new notes
        update();
    });
    update();
}

ForceUpdateView* ForceUpdateGate::view() const
{
    return qobject_cast<ForceUpdateView*>(cover());
}

void ForceUpdateGate::setAppVersionForTest(std::optional<QString> version)
{
    cachedVersion() = version;
}

void ForceUpdateGate::update()
{
    const auto& config = service(remoteConfigProvider);
    const std::optional<QString> minimum = config.minAppVersion.value();
    const bool blocked = m_current && minimum && !minimum->trimmed().isEmpty()
                         && isVersionBelow(*m_current, *minimum);
    if (!blocked) {
        m_shownFor.reset();
        setCover(nullptr);
        return;
    }
    if (view() && m_shownFor == minimum)
        return;
    m_shownFor = minimum;
    setCover(new ForceUpdateView(*m_current, *minimum, config.updateNotes.value()));
}

}  // namespace zirvel
