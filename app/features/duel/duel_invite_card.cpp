#include "app/features/duel/duel_invite_card.h"

#include "app/core/l10n/l10n_string.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/text_button_box.h"
#include "app/core/widgets/user_avatar.h"
#include "app/features/duel/duel_mode_icon.h"
#include "platform/ui/layout/sized_box.h"

#include <QPainter>
#include "platform/ui/layout/linear_box.h"

namespace zirvel {

namespace {

constexpr quint32 kDark = 0xFF4F3E38;
constexpr quint32 kOrange = 0xFFF0662B;

StickerButton* answerButton(const QString& key, const QString& label, quint32 background,
                            quint32 foreground, std::function<void()> onTap)
{
    auto* text = kitText(label, AppText::body(15, {.color = foreground, .weight = 900}));
    text->setTextAlign(Qt::AlignHCenter);
    auto* button = new StickerButton(text, std::move(onTap));
    button->setObjectName(key);
    button->setBackground(background);
    button->setPadding(QMarginsF(18, 12, 18, 12));
    return button;
}

}  // namespace

QString DuelInviteCard::detailLine(const DuelInvite& invite,
                                   const std::optional<QString>& subjectLabel)
{
    if (!invite.mode)
        return {};
    QStringList parts{zirvel::tr(invite.mode->title())};
    if (subjectLabel && !subjectLabel->isEmpty())
        parts << zirvel::tr(*subjectLabel);
    parts << invite.mode->durationLabel();
    return parts.join(QStringLiteral(" · "));
}

DuelInviteCard::DuelInviteCard(const DuelInvite& invite, std::optional<QString> subjectLabel,
                               std::function<void()> onDecline, std::function<void()> onAccept,
                               std::function<void()> onReport, QGraphicsItem* parent)
    : PaperCard(nullptr, {}, parent)
{
    setObjectName(QStringLiteral("duel-invite"));
    auto* column = new platform::ui::Column;
    column->setSpacing(12);
    column->setCrossAlign(platform::ui::CrossAlign::Center);

    auto* top = new platform::ui::Row;
    top->setSpacing(14);
    top->setCrossAlign(platform::ui::CrossAlign::Center);
    top->add(new UserAvatar(std::nullopt, invite.name, 52, 3));
    if (invite.mode)
        top->add(new DuelModeIcon(*invite.mode, 56));
    column->add(top);

    auto* title =
        kitText(zirvel::trArgs(QStringLiteral("{0} таныг дуэлд урьж байна!"), {invite.name}),
                AppText::display(21, {.height = 1.2, .weight = 900}), 2);
    title->setObjectName(QStringLiteral("duel-invite-title"));
    title->setTextAlign(Qt::AlignHCenter);
    column->add(title, platform::ui::CrossAlign::Stretch);

    const QString detail = detailLine(invite, subjectLabel);
    if (!detail.isEmpty()) {
        // Its items are translated already; kitText leaves an unknown source as it is.
        auto* line = kitText(detail, AppText::body(15, {.color = kDark, .weight = 800}), 2);
        line->setObjectName(QStringLiteral("duel-invite-detail"));
        line->setTextAlign(Qt::AlignHCenter);
        column->add(line, platform::ui::CrossAlign::Stretch);
    }

    auto* buttons = new platform::ui::Row;
    buttons->setSpacing(12);
    buttons->addFlex(answerButton(QStringLiteral("duel-invite-decline"),
                                  QStringLiteral("Татгалзах"), AppColors::white, kDark,
                                  std::move(onDecline)));
    buttons->addFlex(answerButton(QStringLiteral("duel-invite-accept"), QStringLiteral("Тоглох"),
                                  kOrange, AppColors::white, std::move(onAccept)));
    column->add(buttons, platform::ui::CrossAlign::Stretch);

    if (invite.stranger) {
        auto* report =
            new TextButtonBox(QStringLiteral("duel-invite-report"),
                              new UnderlinedText(kitText(QStringLiteral("Мэдээлэх, блоклох"),
                                                         AppText::body(12.5, {.color = kDark,
                                                                              .weight = 800})),
                                                 kDark),
                              std::move(onReport));
        column->add(report);
    }

    // A short window scales the whole card down rather than cutting it.
    setChild(new platform::ui::FitBox(platform::ui::FitBox::Fit::ScaleDown, column));
    setPadding(22);
    setRadius(22);
    setBorderWidth(3);
    setMaximumWidth(420);
    setPreferredWidth(420);
}

}  // namespace zirvel
