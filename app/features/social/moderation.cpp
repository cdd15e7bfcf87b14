#include "app/features/social/moderation.h"

#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/confirm_dialog.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/form_dialog.h"
#include "app/core/widgets/kit_panel.h"
#include "app/core/widgets/sticker_button.h"
#include "app/features/social/moderation_flow.h"
#include "platform/ui/input/progress.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/stack.h"
#include "platform/ui/layout/text_block.h"
#include "platform/ui/layout/text_input.h"
#include "platform/ui/scene/overlay_host.h"

#include <QPointer>

namespace zirvel {

using platform::ui::AliveToken;
using platform::ui::Column;
using platform::ui::Row;

namespace {

constexpr quint32 kPage = 0xFFFFF6EA;
constexpr quint32 kGrey = 0xFF7A6B63;

// A text shown as it is (a user's name inside an already translated sentence).
platform::ui::TextBlock* verbatim(const QString& text, double size, int weight, quint32 colour)
{
    auto* block = new platform::ui::TextBlock(text);
    QFont font(AppText::displayFamily);
    font.setPixelSize(int(size));
    font.setWeight(QFont::Weight(weight));
    block->setFont(font);
    block->setColor(QColor::fromRgba(colour));
    block->setAlignment(Qt::AlignHCenter);
    block->setMaxLines(1);
    return block;
}

QGraphicsWidget* label(const QString& source, double size, int weight, quint32 colour)
{
    return kitText(source, AppText::display(size, {.color = colour, .weight = weight}), 2);
}

// The report form: the reason tiles, the detail field and the send button over a draft that
// lives as long as the form.
class ReportForm : public KitPanel {
public:
    ReportForm(ModerationPorts ports, AliveToken::Guard caller, const QString& name,
               QString userId, std::optional<QString> messageId)
        : m_ports(std::move(ports))
        , m_caller(std::move(caller))
        , m_userId(std::move(userId))
        , m_messageId(std::move(messageId))
    {
        setObjectName(QStringLiteral("report-form"));
        auto* column = new Column;
        column->setCrossAlign(platform::ui::CrossAlign::Stretch);
        column->setSpacing(10);
        column->add(verbatim(trArgs(QStringLiteral("«{0}»-г мэдээлэх"), {name}), 18, 900,
                             AppColors::ink));
        column->add(label(QStringLiteral("Шалтгаанаа сонгоно уу"), 12, 800, kGrey));
        const auto& reasons = reportReasons();
        Row* pair = nullptr;
        for (std::size_t i = 0; i < reasons.size(); ++i) {
            const QString wire = reasons[i].wire;
            auto* tile = new PaperCard(nullptr, [this, wire] {
                if (m_draft.busy)
                    return;
                m_draft.reason = wire;
                showState();
            });
            tile->setObjectName(QStringLiteral("report-reason-") + wire);
            tile->setRadius(14);
            m_tiles.push_back({wire, reasons[i].label, tile});
            if (wire == QLatin1String("other")) {
                column->add(tile);
            } else {
                if (!pair) {
                    pair = new Row;
                    pair->setSpacing(8);
                    column->add(pair);
                }
                pair->addFlex(tile);
                if (pair->childItems().size() >= 2)
                    pair = nullptr;
            }
        }
        m_detail = new platform::ui::TextArea(QStringLiteral("report-detail"));
        m_detail->setPlaceholder(zirvel::tr(QStringLiteral("Нэмэлт тайлбар (сонголтоор)…")));
        m_detail->setMaxLength(2000);
        m_detail->setMinimumHeight(56);
        m_detail->setMaximumHeight(80);
        column->add(m_detail);
        m_send = new StickerButton(nullptr, [this] { submit(); });
        m_send->setObjectName(QStringLiteral("report-send"));
        m_send->setBackground(AppColors::pink);
        m_send->setForeground(AppColors::white);
        column->add(m_send);
        setBody(column);
        setPadding(QMarginsF(16, 8, 16, 16));
        showState();
    }

    const ReportDraft& draft() const { return m_draft; }

private:
    struct Tile {
        QString wire;
        QString label;
        QPointer<PaperCard> card;
    };

    void showState()
    {
        for (Tile& tile : m_tiles) {
            if (!tile.card)
                continue;
            const bool chosen = tile.wire == m_draft.reason;
            const QString mark = chosen ? QStringLiteral("◉ ") : QStringLiteral("○ ");
            auto* text = kitText(tile.label,
                                 AppText::display(13, {.color = chosen ? AppColors::orange
                                                                       : AppColors::ink,
                                                       .weight = 800}),
                                 1);
            auto* row = new Row;
            row->setSpacing(6);
            row->add(verbatim(mark.trimmed(), 14, 900, chosen ? AppColors::orange : kGrey));
            row->addFlex(text);
            tile.card->setChild(row);
            tile.card->setColor(chosen ? 0xFFFDEAE1 : AppColors::white);  // orange at 14 %
            tile.card->setPadding(QMarginsF(10, 8, 10, 8));
        }
        m_detail->setEnabled(!m_draft.busy);
        QGraphicsWidget* content =
            m_draft.busy ? static_cast<QGraphicsWidget*>(new platform::ui::Align(
                Qt::AlignCenter, new platform::ui::Spinner(QColor::fromRgba(AppColors::white), 18)))
                         : static_cast<QGraphicsWidget*>(new platform::ui::Align(
                               Qt::AlignCenter,
                               label(QStringLiteral("МЭДЭЭЛЭХ"), 15, 900, AppColors::white)));
        m_send->setChild(content);
        m_send->setEnabled(!m_draft.busy);
    }

    void submit()
    {
        if (m_draft.busy)
            return;
        m_draft.detail = m_detail->text();
        platform::ui::launch([this, form = m_alive.guard()]() -> QCoro::Task<void> {
            auto sending = submitReport(m_ports, m_caller, form, &m_draft, m_userId, m_messageId);
            showState();
            const bool sent = co_await std::move(sending);
            if (!form)
                co_return;
            if (sent)
                closeOverlay(true);
            else
                showState();
        });
    }

    ModerationPorts m_ports;
    AliveToken::Guard m_caller;
    QString m_userId;
    std::optional<QString> m_messageId;
    ReportDraft m_draft;
    std::vector<Tile> m_tiles;
    platform::ui::TextArea* m_detail = nullptr;
    StickerButton* m_send = nullptr;
    AliveToken m_alive;
};

}  // namespace

QGraphicsWidget* moderationActionRow(const QString& key, const QString& icon, quint32 colour,
                                     const QString& title, const QString& subtitle,
                                     std::function<void()> onTap)
{
    auto* square = new PaperCard(verbatim(icon, 18, 900, AppColors::white));
    square->setColor(colour);
    square->setRadius(10);
    square->setPadding(QMarginsF(8, 6, 8, 6));
    auto* texts = new Column;
    texts->setSpacing(2);
    texts->add(kitText(title, AppText::display(15, {.color = AppColors::ink, .weight = 900}), 1));
    texts->add(kitText(subtitle, AppText::display(12, {.color = kGrey, .weight = 700}), 1));
    auto* row = new Row;
    row->setSpacing(12);
    row->add(square);
    row->addFlex(texts);
    auto* card = new PaperCard(row, std::move(onTap));
    card->setObjectName(key);
    card->setColor(AppColors::white);
    card->setRadius(18);
    card->setPadding(QMarginsF(12, 10, 12, 10));
    return card;
}

QCoro::Task<void> showModerationSheet(QGraphicsItem* context, AliveToken::Guard alive,
                                      platform::state::ProviderContainer& container, QString name,
                                      QString userId, ModerationSheetOptions options)
{
    auto* host = platform::ui::OverlayHost::of(context);
    if (!host)
        co_return;
    auto* column = new Column;
    column->setObjectName(QStringLiteral("moderation-sheet"));
    column->setCrossAlign(platform::ui::CrossAlign::Stretch);
    column->setSpacing(10);
    column->setPadding(QMarginsF(16, 4, 16, 16));
    column->add(verbatim(name, 18, 900, AppColors::ink));
    QPointer<QGraphicsWidget> sheet(column);
    auto choose = [sheet](int row) {
        return [sheet, row] {
            if (!sheet)
                return;
            if (auto* overlay = platform::ui::Overlay::of(sheet))
                overlay->close(row);
        };
    };
    column->add(moderationActionRow(QStringLiteral("moderation-report"), QStringLiteral("⚑"),
                                    AppColors::pink, QStringLiteral("Мэдээлэх"),
                                    QStringLiteral("Зохисгүй үйлдлийг Zirvel-д мэдэгдэх"),
                                    choose(0)));
    column->add(moderationActionRow(QStringLiteral("moderation-block"), QStringLiteral("⊘"),
                                    AppColors::red, QStringLiteral("Блоклох"),
                                    QStringLiteral("Мессеж, дуэлийн урилга ирэхгүй болно"),
                                    choose(1)));
    if (options.isFriend)
        column->add(moderationActionRow(QStringLiteral("moderation-remove"), QStringLiteral("−"),
                                        kGrey, QStringLiteral("Найзаас хасах"),
                                        QStringLiteral("Чатын түүх үлдэнэ"), choose(2)));
    platform::ui::SheetOptions sheetOptions;
    sheetOptions.background = QColor::fromRgba(kPage);
    sheetOptions.opener = context;
    const platform::ui::OverlayValue picked = co_await host->showSheet(column, sheetOptions);
    if (!alive || !picked)
        co_return;
    switch (picked->toInt()) {
    case 0:
        co_await showReportDialog(context, alive, container, name, userId);
        break;
    case 1:
        co_await confirmBlock(context, alive, container, name, options.onBlocked, userId);
        break;
    case 2:
        co_await confirmRemove(context, alive, container, name, options.onRemoved, userId);
        break;
    default:
        break;
    }
}

QCoro::Task<void> confirmBlock(QGraphicsItem* context, AliveToken::Guard alive,
                               platform::state::ProviderContainer& container, QString name,
                               std::function<void()> onBlocked, QString userId)
{
    ModerationPorts ports = moderationPorts(context, container);
    const bool yes = co_await askToConfirm(
        context,
        {QStringLiteral("block-confirm"), trArgs(QStringLiteral("{0}-г блоклох уу?"), {name}),
         QStringLiteral("Тэр танд мессеж бичих, дуэлд урих боломжгүй болно. Та Найзууд → "
                        "Блоклосон хэрэглэгчид хэсгээс блокоо буцааж болно. Найз бол найзлалт тань "
                        "цуцлагдана; блокоо буцаасан ч сэргэхгүй."),
         QStringLiteral("Блоклох")});
    if (!alive || !yes)
        co_return;
    co_await blockUser(std::move(ports), alive, name, userId, std::move(onBlocked));
}

QCoro::Task<void> confirmRemove(QGraphicsItem* context, AliveToken::Guard alive,
                                platform::state::ProviderContainer& container, QString name,
                                std::function<void()> onRemoved, QString userId)
{
    ModerationPorts ports = moderationPorts(context, container);
    const bool yes = co_await askToConfirm(
        context, {QStringLiteral("remove-confirm"),
                  trArgs(QStringLiteral("{0}-г найзаас хасах уу?"), {name}), QString(),
                  QStringLiteral("Хасах")});
    if (!alive || !yes)
        co_return;
    co_await removeFriend(std::move(ports), alive, userId, std::move(onRemoved));
}

QCoro::Task<void> showReportDialog(QGraphicsItem* context, AliveToken::Guard alive,
                                   platform::state::ProviderContainer& container, QString name,
                                   QString userId, std::optional<QString> messageId)
{
    auto* host = platform::ui::OverlayHost::of(context);
    if (!host)
        co_return;
    auto* form = new ReportForm(moderationPorts(context, container), alive, name,
                                std::move(userId), std::move(messageId));
    platform::ui::SheetOptions options;
    options.background = QColor::fromRgba(kPage);
    options.maxHeightFraction = 0.85;
    options.opener = context;
    co_await host->showSheet(form, options);
}

}  // namespace zirvel
