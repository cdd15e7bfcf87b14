#include "app/features/update/update_screens.h"

#include "app/core/decorations/decorations.h"
#include "app/core/gates/overlay_gate.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "app/core/update/windows_updater.h"
#include "app/core/widgets/bounded_panel.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/sticker_button.h"
#include "app/core/widgets/text_button_box.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/paint/box_painter.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace zirvel {

using namespace platform::ui;

namespace {

const char* const kUpdating = "Шинэчилж байна…";
const char* const kReopens = "Апп хаагдаад өөрөө дахин нээгдэнэ. Хагас минут орчим хүлээнэ үү.";

QString u8(const char* text)
{
    return QString::fromUtf8(text);
}

QString upperTr(const char* text)
{
    return zirvel::tr(u8(text)).toUpper();
}

// A page of paper with the dotted background behind the content.
class PaperPage : public Stack {
public:
    explicit PaperPage(QGraphicsWidget* content)
    {
        add(new DotPaperBackground());
        add(content);
    }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        painter->fillRect(rect(), AppColors::color(AppColors::paper));
    }
};

}  // namespace

// ---- icon and bar ----

UpdateIcon::UpdateIcon(double diameter, QGraphicsItem* parent)
    : QGraphicsWidget(parent)
    , m_diameter(diameter)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSizeF UpdateIcon::sizeHint(Qt::SizeHint which, const QSizeF& constraint) const
{
    if (which == Qt::MaximumSize)
        return QGraphicsWidget::sizeHint(which, constraint);
    return QSizeF(m_diameter, m_diameter);
}

void UpdateIcon::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    const bool large = m_diameter > 60;
    BoxStyle circle;
    circle.fill = AppColors::color(AppColors::yellow);
    circle.borderColor = AppColors::color(AppColors::ink);
    circle.borderWidth = large ? 3 : 2.5;
    circle.radius = m_diameter / 2;
    if (large)
        circle.shadows.append(BoxShadow{AppColors::color(AppColors::ink), QPointF(0, 5), 0, 0});
    paintBox(painter, QRectF(0, 0, m_diameter, m_diameter), circle);

    // A download arrow into a tray, 52 % of the diameter.
    const double s = m_diameter * 0.52;
    const QRectF box((m_diameter - s) / 2, (m_diameter - s) / 2, s, s);
    painter->setRenderHint(QPainter::Antialiasing);
    QPen pen(AppColors::color(AppColors::ink), std::max(1.5, s * 0.11), Qt::SolidLine, Qt::RoundCap,
             Qt::RoundJoin);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    const double cx = box.center().x();
    painter->drawLine(QPointF(cx, box.top() + s * 0.08), QPointF(cx, box.top() + s * 0.62));
    painter->drawPolyline(QPolygonF{QPointF(cx - s * 0.22, box.top() + s * 0.42),
                                    QPointF(cx, box.top() + s * 0.64),
                                    QPointF(cx + s * 0.22, box.top() + s * 0.42)});
    painter->drawPolyline(QPolygonF{QPointF(box.left() + s * 0.1, box.top() + s * 0.68),
                                    QPointF(box.left() + s * 0.1, box.bottom() - s * 0.08),
                                    QPointF(box.right() - s * 0.1, box.bottom() - s * 0.08),
                                    QPointF(box.right() - s * 0.1, box.top() + s * 0.68)});
}

InkProgressBar::InkProgressBar(std::optional<double> value, double height, QGraphicsItem* parent)
    : QGraphicsWidget(parent)
    , m_value(value)
    , m_height(height)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    if (!m_value) {
        m_run = platform::time::every(std::chrono::milliseconds(33), [this] {
            m_phase = std::fmod(m_phase + 0.022, 1.0);
            update();
        });
    }
}

QSizeF InkProgressBar::sizeHint(Qt::SizeHint which, const QSizeF&) const
{
    if (which == Qt::MaximumSize)
        return QSizeF(1e6, m_height);
    return QSizeF(which == Qt::MinimumSize ? 0 : 120, m_height);
}

void InkProgressBar::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    const QRectF r = rect();
    const double radius = r.height() / 2;
    painter->setRenderHint(QPainter::Antialiasing);
    QPainterPath pill;
    pill.addRoundedRect(r, radius, radius);
    painter->fillPath(pill, AppColors::color(AppColors::cream));
    painter->save();
    painter->setClipPath(pill);
    const double w = r.width();
    QRectF bar;
    if (m_value)
        bar = QRectF(r.left(), r.top(), w * std::clamp(*m_value, 0.0, 1.0), r.height());
    else
        bar = QRectF(r.left() + (m_phase * 1.4 - 0.4) * w, r.top(), w * 0.4, r.height());
    painter->fillRect(bar, AppColors::color(AppColors::orange));
    painter->restore();
    const double border = 2.5;
    painter->setPen(QPen(AppColors::color(AppColors::ink), border));
    painter->setBrush(Qt::NoBrush);
    const QRectF inner = r.adjusted(border / 2, border / 2, -border / 2, -border / 2);
    painter->drawRoundedRect(inner, inner.height() / 2, inner.height() / 2);
}

// ---- texts ----

QString updatePercentText(const WinUpdateState& state)
{
    const auto progress = state.progress();
    if (!progress)
        return {};
    return QString::number(qint64(std::floor(*progress * 100))) + QLatin1Char('%');
}

QString updateMegabytesText(qint64 received, qint64 total)
{
    const auto mb = [](qint64 bytes) { return QString::number(std::llround(bytes / 1048576.0)); };
    return zirvel::trArgs(QStringLiteral("{0} / {1} MB"), {mb(received), mb(total)});
}

// ---- forced-update control ----

WindowsForceUpdateAction::WindowsForceUpdateAction(QGraphicsItem* parent)
    : Stack(parent)
    , m_updater(platform::state::services().read(windowsUpdaterProvider))
{
    setObjectName(QStringLiteral("win-force-update"));
    m_slot = add(new Slot);
    m_watch = m_updater->state.listen([this](const WinUpdateState&) { rebuild(); });
    rebuild();
    platform::time::defer([alive = std::weak_ptr<bool>(m_alive), this] {
        if (alive.lock())
            start();
    });
}

void WindowsForceUpdateAction::start()
{
    const auto phase = m_updater->state.value().phase;
    if (phase == WinUpdatePhase::downloading || phase == WinUpdatePhase::installing)
        return;
    m_updater->forceUpdate();
}

void WindowsForceUpdateAction::rebuild()
{
    const WinUpdateState state = m_updater->state.value();
    // Only a real failure offers a retry; idle is the moment before the feed answers.
    const bool failed = state.phase == WinUpdatePhase::failed;
    const bool busy =
        state.phase == WinUpdatePhase::ready || state.phase == WinUpdatePhase::installing;
    const bool downloading = state.phase == WinUpdatePhase::downloading;
    const qint64 total = state.total >= 1 ? state.total : (state.release ? state.release->size : 0);

    auto* column = new Column;
    column->setCrossAlign(CrossAlign::Stretch);
    auto* row = new Row;
    row->setCrossAlign(CrossAlign::Center);
    const QString status = failed ? u8("Татаж чадсангүй. Интернэтээ шалгаад дахин оролдоно уу.")
                           : busy ? u8(kUpdating)
                                  : u8("Татаж байна…");
    auto* statusText = kitText(
        status,
        AppText::body(14, {.color = failed ? AppColors::red : AppColors::ink, .weight = 700}), 3);
    statusText->setObjectName(QStringLiteral("win-force-update-status"));
    row->addFlex(statusText);
    if (downloading && state.progress()) {
        auto* percent = kitText(updatePercentText(state),
                                AppText::body(14, {.color = AppColors::ink, .weight = 900}));
        percent->setObjectName(QStringLiteral("win-force-update-percent"));
        row->add(percent);
    }
    column->add(row);
    if (!failed) {
        column->addSpacing(10);
        std::optional<double> value;
        if (!busy && total > 0 && downloading)
            value = std::clamp(double(state.received) / double(total), 0.0, 1.0);
        auto* bar = new InkProgressBar(value, 18);
        bar->setObjectName(QStringLiteral("win-force-update-bar"));
        column->add(bar);
        if (downloading && total > 0) {
            column->addSpacing(6);
            auto* mb = kitText(updateMegabytesText(state.received, total),
                               AppText::body(12.5, {.color = AppColors::muted, .weight = 700}));
            mb->setObjectName(QStringLiteral("win-force-update-mb"));
            column->add(mb);
        }
    } else {
        column->addSpacing(12);
        auto* retry = new StickerButton(
            kitText(
                upperTr("Дахин оролдох"),
                AppText::body(14, {.color = AppColors::ink, .letterSpacing = 1, .weight = 900})),
            [this] { start(); });
        retry->setObjectName(QStringLiteral("win-force-update-retry"));
        retry->setBackground(AppColors::yellow);
        retry->setForeground(AppColors::ink);
        retry->setPadding(QMarginsF(20, 10, 20, 10));
        column->add(retry, CrossAlign::End);
    }
    m_slot->setBody(column);
}

// ---- banner ----

WindowsUpdateBanner::WindowsUpdateBanner(QGraphicsWidget* child,
                                         platform::state::Notifier<QString>& currentPath,
                                         QGraphicsItem* parent)
    : Stack(parent)
    , m_updater(platform::state::services().read(windowsUpdaterProvider))
    , m_path(currentPath)
{
    add(child);
    if (!m_updater->enabled())
        return;
    m_slot = add(new Slot, Qt::AlignBottom | Qt::AlignHCenter);
    m_stateWatch = m_updater->state.listen([this](const WinUpdateState&) { rebuild(); });
    m_pathWatch = m_path.listen([this](const QString&) { rebuild(); });
    rebuild();
}

QGraphicsWidget* WindowsUpdateBanner::banner() const
{
    return m_banner;
}

void WindowsUpdateBanner::rebuild()
{
    const WinUpdateState state = m_updater->state.value();
    const bool ready = state.phase == WinUpdatePhase::ready;
    const bool shows = (ready || state.phase == WinUpdatePhase::installing) && state.release
                       && state.release->build != m_dismissedBuild && m_path.value() == u"/";
    if (!shows) {
        m_banner = nullptr;
        m_slot->setBody(nullptr);
        return;
    }
    auto* row = new Row;
    row->setCrossAlign(CrossAlign::Center);
    row->add(new UpdateIcon(46));
    row->addSpacing(12);
    auto* texts = new Column;
    texts->setCrossAlign(CrossAlign::Stretch);
    auto* title = kitText(ready ? u8("Шинэ хувилбар бэлэн") : u8(kUpdating),
                          AppText::body(17, {.color = AppColors::ink, .weight = 900}), 2);
    title->setObjectName(QStringLiteral("win-update-title"));
    texts->add(title);
    texts->add(kitText(ready ? u8("Дараагийн удаа апп нээгдэхэд шинэчлэгдэнэ.") : u8(kReopens),
                       AppText::body(14, {.color = AppColors::ink}), 3));
    row->addFlex(texts);
    if (ready) {
        const qint64 build = state.release->build;
        row->addSpacing(8);
        row->add(new TextButtonBox(
            QStringLiteral("win-update-later"),
            kitText(upperTr("Дараа"), AppText::body(14, {.color = AppColors::ink, .weight = 900})),
            [this, build] {
                m_dismissedBuild = build;
                rebuild();
            }));
        row->addSpacing(6);
        auto* now = new StickerButton(
            kitText(upperTr("Одоо шинэчлэх"),
                    AppText::body(14, {.color = AppColors::white, .weight = 900})),
            [this] { m_updater->installNow(); });
        now->setObjectName(QStringLiteral("win-update-now"));
        now->setBackground(AppColors::orange);
        now->setForeground(AppColors::white);
        now->setPadding(QMarginsF(16, 10, 16, 10));
        row->add(now);
    }
    auto* card = new DecoratedBox(new Padding(QMarginsF(14, 12, 14, 12), row));
    BoxStyle style;
    style.fill = AppColors::color(AppColors::white);
    style.borderColor = AppColors::color(AppColors::ink);
    style.borderWidth = 2.5;
    style.radius = 22;
    style.shadows.append(BoxShadow{AppColors::color(AppColors::ink), QPointF(0, 5), 0, 0});
    card->setBoxStyle(style);
    card->setObjectName(QStringLiteral("win-update-banner"));
    m_banner = card;
    m_slot->setBody(new Padding(QMarginsF(16, 0, 16, 24), new BoundedPanel(640, card)));
}

// ---- updating app ----

WindowsUpdatingView::WindowsUpdatingView(const QString& currentVersion, const QString& newVersion,
                                         QGraphicsItem* parent)
    : Stack(parent)
{
    auto* column = new Column;
    column->setCrossAlign(CrossAlign::Center);
    column->add(new UpdateIcon(96));
    column->addSpacing(22);
    auto* title =
        kitText(u8(kUpdating), AppText::display(30, {.color = AppColors::ink, .weight = 900}), 2);
    title->setTextAlign(Qt::AlignHCenter);
    title->setObjectName(QStringLiteral("win-updating-title"));
    column->add(title);
    column->addSpacing(22);
    column->add(new SizedBox(QSizeF(360, 14), new InkProgressBar(std::nullopt, 14)));
    column->addSpacing(22);
    auto* text = kitText(u8(kReopens), AppText::body(16, {.color = AppColors::ink}), 4);
    text->setTextAlign(Qt::AlignHCenter);
    column->add(new BoundedPanel(480, text));
    column->addSpacing(8);
    auto* versions = kitText(currentVersion + QStringLiteral(" → ") + newVersion,
                             AppText::body(13, {.color = AppColors::muted}));
    versions->setObjectName(QStringLiteral("win-updating-versions"));
    column->add(versions);
    add(new PaperPage(new Align(Qt::AlignCenter, new Padding(24, column))));
}

WindowsUpdatingApp::WindowsUpdatingApp(const QString& currentVersion, const QString& newVersion,
                                       QGraphicsItem* parent)
    : Stack(parent)
{
    applyAppTheme();
    add(new WindowsUpdatingView(currentVersion, newVersion));
}

}  // namespace zirvel
