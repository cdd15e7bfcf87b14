#include "app/features/social/reactions.h"

#include "app/core/theme/app_theme.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/sticker_button.h"
#include "app/features/social/moderation.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/text_block.h"
#include "platform/ui/text/unicode.h"
#include "platform/ui/scene/overlay_host.h"

#include <QPointer>

namespace zirvel {

namespace {

constexpr quint32 kOwnFill = 0xFFFCE6DD;  // orange at 16 % over white
constexpr double kGap = 4;

platform::ui::TextBlock* glyph(const QString& text, double size, int weight, quint32 colour)
{
    auto* block = new platform::ui::TextBlock(text);
    QFont font(AppText::displayFamily);
    font.setPixelSize(int(size));
    font.setWeight(QFont::Weight(weight));
    // A reaction is drawn by the colour emoji font, all five alike: the first font of the chain
    // that holds a plain ❤ would draw the heart as an outline beside the coloured faces.
    const std::vector<platform::ui::TextSpan> spans = platform::ui::emojiSpans(text);
    if (spans.size() == 1 && spans.front().family)
        font.setFamilies({*spans.front().family});
    block->setFont(font);
    block->setColor(QColor::fromRgba(colour));
    block->setAlignment(Qt::AlignHCenter);
    block->setMaxLines(1);
    return block;
}

}  // namespace

ReactionChips::ReactionChips(const ReactionCounts& counts, std::optional<QString> mine,
                             std::function<void(QString kind)> onTap, QGraphicsItem* parent)
    : LayoutBox(parent)
    , m_chips(reactionChips(counts, mine))
    , m_onTap(std::move(onTap))
{
    setObjectName(QStringLiteral("reaction-chips"));
    for (const ReactionChip& chip : m_chips) {
        auto* row = new platform::ui::Row;
        row->setSpacing(3);
        row->add(glyph(chip.emoji, 13, 400, AppColors::ink));
        row->add(glyph(QString::number(chip.count), 11.5, 900,
                       chip.mine ? AppColors::orange : AppColors::ink));
        const QString kind = chip.kind;
        std::function<void()> tap;
        if (m_onTap)
            tap = [this, kind] { m_onTap(kind); };
        auto* pill = new PaperCard(row, tap, this);
        pill->setObjectName(QStringLiteral("reaction-chip-") + kind);
        pill->setColor(chip.mine ? kOwnFill : AppColors::white);
        pill->setRadius(999);
        pill->setPadding(QMarginsF(7, 2, 7, 2));
        pill->setEnabled(bool(m_onTap));
        m_views.push_back(pill);
    }
    setPadding(QMarginsF(0, m_chips.empty() ? 0 : 1, 0, m_chips.empty() ? 0 : 3));
}

QSizeF ReactionChips::measureContent(QSizeF constraint) const
{
    const double limit = constraint.width() > 0 ? constraint.width() : 1e9;
    double x = 0, y = 0, line = 0, widest = 0;
    for (QGraphicsWidget* view : m_views) {
        const QSizeF s = measure(view, QSizeF(-1, -1));
        if (x > 0 && x + s.width() > limit) {
            y += line + kGap;
            x = 0;
            line = 0;
        }
        x += s.width() + kGap;
        line = std::max(line, s.height());
        widest = std::max(widest, x - kGap);
    }
    return m_views.empty() ? QSizeF(0, 0) : QSizeF(widest, y + line);
}

void ReactionChips::arrange(const QRectF& content)
{
    double x = 0, y = 0, line = 0;
    for (QGraphicsWidget* view : m_views) {
        const QSizeF s = measure(view, QSizeF(-1, -1));
        if (x > 0 && x + s.width() > content.width()) {
            y += line + kGap;
            x = 0;
            line = 0;
        }
        view->setGeometry(QRectF(content.topLeft() + QPointF(x, y), s));
        x += s.width() + kGap;
        line = std::max(line, s.height());
    }
}

QCoro::Task<std::optional<ReactionSheetResult>>
showReactionSheet(QGraphicsItem* context, bool canReport, bool canReact,
                  std::optional<QString> current)
{
    auto* host = platform::ui::OverlayHost::of(context);
    if (!host || !reactionSheetOffered(canReact, canReport))
        co_return std::nullopt;
    auto* column = new platform::ui::Column;
    column->setObjectName(QStringLiteral("reaction-sheet"));
    column->setCrossAlign(platform::ui::CrossAlign::Stretch);
    column->setSpacing(12);
    column->setPadding(QMarginsF(16, 4, 16, 16));
    QPointer<QGraphicsWidget> sheet(column);
    auto close = [sheet](QVariant value) {
        if (!sheet)
            return;
        if (auto* overlay = platform::ui::Overlay::of(sheet))
            overlay->close(value);
    };
    if (canReact) {
        auto* picker = new platform::ui::Row;
        picker->setObjectName(QStringLiteral("reaction-picker"));
        picker->setSpacing(4);
        for (const QString& kind : reactionKinds()) {
            const bool own = current == kind;
            auto* body = new platform::ui::Column;
            body->setCrossAlign(platform::ui::CrossAlign::Stretch);
            body->setSpacing(2);
            body->add(glyph(reactionEmoji(kind), 28, 400, AppColors::ink));
            auto* label = new FitText(reactionLabel(kind),
                                      AppText::display(11.5, {.color = own ? AppColors::orange
                                                                           : 0xFF4F3E38,
                                                              .weight = 800}));
            label->setMinFontSize(8);
            label->setTextAlign(Qt::AlignHCenter);
            body->add(label);
            auto* button = new PaperCard(body, [close, kind] { close(kind); });
            button->setObjectName(QStringLiteral("reaction-pick-") + kind);
            button->setColor(own ? kOwnFill : AppColors::white);
            button->setRadius(24);
            button->setPadding(QMarginsF(4, 8, 4, 6));
            picker->addFlex(button);
        }
        column->add(picker);
    }
    if (canReport)
        column->add(moderationActionRow(QStringLiteral("reaction-report"), QStringLiteral("⚑"),
                                        AppColors::pink, QStringLiteral("Мэдээлэх"),
                                        QStringLiteral("Зохисгүй үйлдлийг Zirvel-д мэдэгдэх"),
                                        [close] { close(QStringLiteral("\x01report")); }));
    platform::ui::SheetOptions options;
    options.background = QColor::fromRgba(0xFFFFF6EA);
    options.maxWidth = 560;
    options.opener = context;
    const platform::ui::OverlayValue value = co_await host->showSheet(column, options);
    if (!value)
        co_return std::nullopt;
    const QString chosen = value->toString();
    if (chosen == QStringLiteral("\x01report"))
        co_return ReactionSheetResult{std::nullopt, true};
    co_return reactionPicked(chosen, current);
}

}  // namespace zirvel
