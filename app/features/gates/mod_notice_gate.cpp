#include "app/features/gates/mod_notice_gate.h"

#include "app/core/l10n/l10n_count.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/kit_icon.h"
#include "app/core/widgets/sticker_button.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/scroll_view.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/stack.h"

namespace zirvel {

using namespace platform::ui;

QString modNoticeTitle(const PendingModNotice& notice)
{
    return notice.ban ? zirvel::tr(QString::fromUtf8("Чат бичих эрх хаагдлаа"))
                      : zirvel::tr(QString::fromUtf8("Сануулга"));
}

std::optional<QString> modNoticePeriodLabel(const PendingModNotice& notice)
{
    if (!notice.ban || !notice.days)
        return std::nullopt;
    if (*notice.days == 0)
        return zirvel::tr(QString::fromUtf8("Бүрмөсөн"));
    if (*notice.days == 1)
        return zirvel::tr(QString::fromUtf8("1 өдөр"));
    return zirvel::trCount(QString::fromUtf8("{0} хоног"), *notice.days);
}

QString modNoticeSourceLine(const PendingModNotice& notice)
{
    QString line = zirvel::tr(QString::fromUtf8("ZIRVEL-ИЙН АДМИНААС"));
    if (const auto period = modNoticePeriodLabel(notice))
        line += QString::fromUtf8(" · ")
                + zirvel::trArgs(QString::fromUtf8("ХУГАЦАА: {0}"), {period->toUpper()});
    return line;
}

ModNoticeView::ModNoticeView(const PendingModNotice& notice, int count,
                             std::function<void()> acknowledge, QGraphicsItem* parent)
    : GateCover(0xFF000000, 0.55, parent)
    , m_notice(notice)
    , m_count(count)
    , m_acknowledge(std::move(acknowledge))
{
    setObjectName(QStringLiteral("mod-notice-gate"));
    m_slot = new Slot;
    setCard(m_slot);
    build();
}

void ModNoticeView::setNotice(const PendingModNotice& notice, int count)
{
    if (notice == m_notice && count == m_count)
        return;
    m_notice = notice;
    m_count = count;
    build();
    refit();
}

void ModNoticeView::dismiss()
{
    if (m_acknowledge) {
        auto action = m_acknowledge;
        action();
    }
}

QRectF ModNoticeView::cardRect(QSizeF window) const
{
    const double width = std::min(560.0, std::max(0.0, window.width() - 48));
    return centredCard(m_slot, window, width, std::max(0.0, window.height() - 24));
}

void ModNoticeView::build()
{
    auto* header = new Row;
    header->setCrossAlign(CrossAlign::Center);
    const bool ban = m_notice.ban;
    auto* badge = new DecoratedBox(
        new Align(Qt::AlignCenter, kitIcon(ban ? KitIcon::blocked : KitIcon::exclamation, 24,
                                           ban ? AppColors::white : AppColors::ink)));
    BoxStyle circle;
    circle.fill = AppColors::color(ban ? AppColors::red : AppColors::gold);
    circle.borderColor = AppColors::color(AppColors::ink);
    circle.borderWidth = 2.5;
    circle.radius = 999;
    badge->setBoxStyle(circle);
    badge->setObjectName(QStringLiteral("mod-notice-icon"));
    header->add(new SizedBox(QSizeF(44, 44), badge));
    header->addSpacing(14);
    auto* titles = new Column;
    titles->setCrossAlign(CrossAlign::Stretch);
    auto* title = kitText(
        modNoticeTitle(m_notice),
        AppText::display(22, {.color = AppColors::ink, .letterSpacing = -0.5, .weight = 900}), 3);
    title->setObjectName(QStringLiteral("mod-notice-title"));
    titles->add(title);
    auto* source = kitText(
        modNoticeSourceLine(m_notice),
        AppText::body(11, {.color = AppColors::muted, .letterSpacing = 1, .weight = 900}), 2);
    source->setObjectName(QStringLiteral("mod-notice-source"));
    titles->add(source);
    header->addFlex(titles);
    if (m_count > 1) {
        auto* counter = kitText(QStringLiteral("1/%1").arg(m_count),
                                AppText::body(12, {.color = AppColors::muted, .weight = 900}));
        counter->setObjectName(QStringLiteral("mod-notice-count"));
        header->add(counter);
    }

    auto* column = new Column;
    column->setCrossAlign(CrossAlign::Stretch);
    column->add(header);
    column->addSpacing(12);
    auto* text =
        kitText(m_notice.text,
                AppText::body(15, {.color = AppColors::ink, .height = 1.4, .weight = 600}), 40);
    text->setObjectName(QStringLiteral("mod-notice-text"));
    column->add(text);
    column->addSpacing(16);
    auto* ok = new StickerButton(
        kitText(QString::fromUtf8("ОЙЛГОЛОО"),
                AppText::body(14, {.color = AppColors::paper, .letterSpacing = 2, .weight = 900})),
        [this] { dismiss(); });
    ok->setObjectName(QStringLiteral("mod-notice-ok"));
    ok->setBackground(AppColors::ink);
    ok->setForeground(AppColors::paper);
    ok->setPadding(QMarginsF(28, 12, 28, 12));
    ok->setRadius(999);
    ok->setBorderWidth(3);
    ok->setDepth(6);
    column->add(ok, CrossAlign::End);

    auto* card = new PaperCard(column);
    card->setObjectName(QStringLiteral("mod-notice-card"));
    card->setRadius(32);
    card->setTilt(0);
    card->setPadding(QMarginsF(24, 18, 24, 18));
    card->setBorderWidth(2.5);
    card->setShadowOffset(QPointF(0, 6));
    card->setInkColor(AppColors::ink);
    auto* scroll = new ScrollView;
    // Room below the card for its shadow inside the scrolled area.
    scroll->setContent(new Padding(QMarginsF(0, 0, 0, 8), card));
    m_slot->setBody(scroll);
}

ModNoticeGate::ModNoticeGate(QGraphicsWidget* child, ModNoticeSource& source, QGraphicsItem* parent)
    : OverlayGate(child, parent)
    , m_source(source)
{
    setObjectName(QStringLiteral("mod-notice-layer"));
    m_watch = m_source.notices().listen([this](const auto&) { update(); });
    update();
}

ModNoticeView* ModNoticeGate::view() const
{
    return qobject_cast<ModNoticeView*>(cover());
}

void ModNoticeGate::update()
{
    const auto& notices = m_source.notices().value();
    if (notices.empty()) {
        setCover(nullptr);
        return;
    }
    const PendingModNotice first = notices.front();
    const int count = int(notices.size());
    if (auto* shown = view()) {
        shown->setNotice(first, count);
        return;
    }
    ModNoticeSource* source = &m_source;
    setCover(new ModNoticeView(first, count, [source] {
        // Always the first notice of the list as it is at the moment of the tap.
        const auto& list = source->notices().value();
        if (!list.empty())
            source->acknowledge(list.front().id);
    }));
}

}  // namespace zirvel
