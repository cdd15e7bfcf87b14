#include "app/features/social/reward_picker.h"

#include "app/core/icons/emoji_icon.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/live_column.h"
#include "app/core/widgets/sticker_button.h"
#include "app/state/repository_providers.h"
#include "platform/state/providers.h"
#include "platform/ui/input/progress.h"
#include "platform/ui/layout/grid.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/scroll_view.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/stack.h"
#include "platform/ui/layout/text_block.h"
#include "platform/ui/scene/overlay_host.h"

#include <QPointer>

namespace zirvel {

using namespace platform::ui;

StickerButton* makeRewardPickerButton(std::function<void()> onTap, double size)
{
    const bool enabled = bool(onTap);
    auto* icon = new SizedBox(QSizeF(size, size),
                              new Align(Qt::AlignCenter,
                                        new EntityIcon(QStringLiteral("assets/images/icons/stickers/unicorn.png"),
                                                       QStringLiteral("🦄"), size, size * 0.65)));
    auto* button = new StickerButton(new Padding(6, icon), std::move(onTap));
    button->setBackground(AppColors::white);
    button->setRadius(24);
    button->setPadding(0);
    button->setObjectName(QStringLiteral("reward-picker"));
    button->setToolTip(zirvel::tr(QStringLiteral("ТЭМДЭГ, СТИКЕР")));
    button->setEnabled(enabled);
    return button;
}

namespace {

// A text as it stands (a count, a symbol), never through the translation table.
QGraphicsWidget* plain(const QString& text, double size, quint32 colour, int weight)
{
    auto* block = new TextBlock(text);
    QFont font(AppText::displayFamily);
    font.setPixelSize(int(size));
    font.setWeight(QFont::Weight(weight));
    block->setFont(font);
    block->setColor(QColor::fromRgba(colour));
    block->setMaxLines(1);
    return block;
}

QGraphicsWidget* tile(const QString& key, const QString& iconAsset, const QString& emoji,
                      const QString& title, const QString& lockHint, std::function<void()> onTap)
{
    const bool locked = !lockHint.isEmpty();
    auto* column = new Column;
    column->setCrossAlign(CrossAlign::Stretch);
    column->setSpacing(2);
    auto* picture = new EntityIcon(iconAsset, emoji.isEmpty() ? QStringLiteral("⭐") : emoji, 40, 30);
    picture->setOpacity(locked ? 0.35 : 1.0);
    auto* face = new Stack;
    face->add(new Align(Qt::AlignCenter, picture));
    if (locked)
        face->add(new Align(Qt::AlignCenter, plain(QStringLiteral("🔒"), 20, AppColors::ink, 400)));
    column->add(new SizedBox(QSizeF(-1, 48), face));
    auto* name = new FitText(title, AppText::body(10.5, {.color = locked ? AppColors::muted : AppColors::ink,
                                                         .weight = 900}));
    name->setMaxLines(2);
    name->setMinFontSize(7);
    name->setTextAlign(Qt::AlignHCenter);
    column->add(new SizedBox(QSizeF(-1, 26), name));
    if (locked) {
        // How the reward is earned, whole: a count fits one line, a description (all the topics
        // of a subject) wraps over up to three, and the tile grows to hold them.
        auto* hint = new FitText(lockHint, AppText::body(10, {.color = AppColors::muted, .weight = 800}));
        hint->setMaxLines(3);
        hint->setMinFontSize(8);
        hint->setWholeWords(true);
        hint->setTextAlign(Qt::AlignHCenter);
        hint->setObjectName(QStringLiteral("reward-hint"));
        column->add(hint);
    }
    auto* card = new PaperCard(new Padding(QMarginsF(4, 6, 4, 4), column), locked ? std::function<void()>{} : onTap);
    card->setRadius(14);
    card->setShadowOffset({0, locked ? 0.0 : 3.0});
    card->setColor(locked ? AppColors::cream : AppColors::white);
    card->setEnabled(!locked);
    card->setObjectName(key);
    return card;
}

template <typename T, typename Pick>
void section(Column* into, const QString& title, int columns, const std::vector<RewardGroup<T>>& groups,
             const QString& kind, Pick pick)
{
    int earned = 0;
    int all = 0;
    for (const auto& g : groups)
        for (const auto& t : g.tiles) {
            ++all;
            earned += t.earned ? 1 : 0;
        }
    auto* head = new Row;
    head->setCrossAlign(CrossAlign::Center);
    head->setSpacing(8);
    head->add(kitText(title, AppText::display(18, {.color = AppColors::ink, .weight = 900})));
    head->add(plain(rewardCountText(earned, all), 12, AppColors::muted, 900));
    into->add(head);
    for (const auto& g : groups) {
        if (g.label) {
            auto* label = kitText(g.label->title, AppText::body(13, {.color = AppColors::inkSoft, .weight = 900}));
            label->setObjectName(QStringLiteral("pick-group-") + g.label->id);
            into->add(label);
        }
        auto* grid = new Grid(columns);
        grid->setSpacing(8);
        for (const auto& t : g.tiles)
            grid->add(tile(QStringLiteral("pick-") + kind + QLatin1Char('-') + t.def.slug, t.def.iconAsset(),
                           t.def.emoji, t.def.title, t.lockHint, [pick, def = t.def] { pick(def); }));
        into->add(grid);
    }
}

}  // namespace

QCoro::Task<std::optional<RewardPick>> showRewardPicker(QGraphicsItem* context,
                                                        platform::state::ProviderContainer& container)
{
    auto* host = OverlayHost::of(context);
    if (!host)
        co_return std::nullopt;
    // A read that failed is asked again, so the next opening can list what this one could not,
    // instead of the failure staying for the whole session.
    if (container.read(badgeDefsProvider).hasError())
        container.invalidate(badgeDefsProvider);
    if (container.read(stickerDefsProvider).hasError())
        container.invalidate(stickerDefsProvider);
    if (container.read(userProgressProvider).hasError())
        container.invalidate(userProgressProvider);
    auto* sheet = new Column;
    sheet->setObjectName(QStringLiteral("reward-picker-sheet"));
    sheet->setCrossAlign(CrossAlign::Stretch);
    sheet->setPadding(QMarginsF(20, 0, 20, 16));
    sheet->setSpacing(10);
    QPointer<QGraphicsWidget> guard(sheet);
    auto picked = std::make_shared<std::optional<RewardPick>>();
    auto close = [guard, picked](std::optional<RewardPick> pick) {
        *picked = std::move(pick);
        if (guard)
            if (auto* overlay = Overlay::of(guard))
                overlay->close(QVariant(true));
    };
    // The sheet follows the catalogues and the learner's progress while it is open: opened before
    // they have come, it shows the spinner and then the rewards, never a failure that has not
    // happened.
    auto* body = new LiveColumn(container, [close](LiveColumn& body, platform::state::Consumer& c) {
        const auto badges = c.watch(badgeDefsProvider);
        const auto stickers = c.watch(stickerDefsProvider);
        const auto progress = c.watch(userProgressProvider);
        const UserProgress* mine = progress.valueOrNull();
        const BadgeDefList* badgeList = badges.valueOrNull();
        const StickerDefList* stickerList = stickers.valueOrNull();
        if (mine && badgeList && stickerList) {
            const auto badgeSet = badgeGroups(badgeList->items, *mine);
            const auto stickerSet = stickerGroups(stickerList->items, *mine);
            bool anyEarned = false;
            for (const auto& g : badgeSet)
                for (const auto& t : g.tiles)
                    anyEarned = anyEarned || t.earned;
            for (const auto& g : stickerSet)
                for (const auto& t : g.tiles)
                    anyEarned = anyEarned || t.earned;
            if (!anyEarned) {
                auto* empty = kitText(QStringLiteral("Одоогоор шагнал алга — даалгавар хийж од цуглуулаад тэмдэг, стикер аваарай!"),
                                      AppText::body(13, {.color = AppColors::inkSoft, .weight = 700}), 3);
                empty->setObjectName(QStringLiteral("reward-picker-empty"));
                body.add(empty);
            }
            section(&body, QStringLiteral("Тэмдэг @badge"), 5, badgeSet, QStringLiteral("badge"),
                    [close](const BadgeDef& d) { close(badgePick(d)); });
            section(&body, QStringLiteral("Стикер"), 3, stickerSet, QStringLiteral("sticker"),
                    [close](const StickerDef& d) { close(stickerPick(d)); });
        } else if ((!badgeList && badges.hasError()) || (!stickerList && stickers.hasError())
                   || (!mine && progress.hasError())) {
            auto* failed = kitText(QStringLiteral("Ачаалж чадсангүй"), AppText::body(14, {.color = AppColors::muted}));
            failed->setObjectName(QStringLiteral("reward-picker-failed"));
            body.add(failed);
        } else {
            auto* wait = new Align(Qt::AlignCenter, new Spinner(AppColors::color(AppColors::orange), 28));
            wait->setObjectName(QStringLiteral("reward-picker-loading"));
            body.add(new SizedBox(QSizeF(-1, 120), wait));
        }
    });
    body->setCrossAlign(CrossAlign::Stretch);
    body->setSpacing(8);
    auto* scroll = new ScrollView;
    scroll->setContent(body);
    sheet->addFlex(scroll);
    SheetOptions options;
    options.background = QColor::fromRgba(AppColors::paper);
    options.maxWidth = 860;
    options.maxHeightFraction = 0.9;
    options.opener = context;
    co_await host->showSheet(sheet, options);
    co_return *picked;
}

QCoro::Task<std::optional<AckResult>> pickAndSendReward(
    QGraphicsItem* context, platform::state::ProviderContainer& container,
    platform::ui::AliveToken::Guard alive, RewardSender send)
{
    const std::optional<RewardPick> pick = co_await showRewardPicker(context, container);
    if (!pick || !alive)
        co_return std::nullopt;
    const AckResult result = co_await send(pick->reward, pick->fallbackText);
    if (!alive || result.ok)
        co_return std::nullopt;
    if (result.code == QLatin1String("NOT_EARNED"))
        container.invalidate(userProgressProvider);
    co_return result;
}

}  // namespace zirvel
