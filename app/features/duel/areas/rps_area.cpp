#include "app/features/duel/areas/rps_area.h"

#include "app/core/content/content_image.h"
#include "app/core/icons/emoji_icon.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/sticker_button.h"
#include "app/state/duel/duel_controller.h"
#include "app/state/duel/rps_round.h"
#include "platform/time/clock.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/stack.h"
#include "platform/ui/motion/guarded_task.h"
#include "platform/ui/paint/colour.h"

namespace zirvel {

namespace {

namespace ui = platform::ui;

struct Pick {
    const char* key;
    const char* label;
};
constexpr Pick kPicks[] = {{"rock", "Чулуу"}, {"paper", "Даавуу"}, {"scissors", "Хайч"}};

// What the area shows; it is rebuilt only when this changes.
struct RpsFace {
    bool shown = false;
    int round = 0;
    int rounds = 0;
    bool open = false;
    std::optional<QString> myPick;
    bool reveal = false;
    std::optional<QString> yourPick;
    std::optional<QString> oppPick;
    QString winner;
    bool late = false;
    bool operator==(const RpsFace&) const = default;
};

RpsFace faceOf(const DuelState& s, qint64 now)
{
    RpsFace f;
    if (!s.rps || !s.startAtLocal)
        return f;
    f.shown = true;
    const RpsClock clock = rpsClockAt(*s.rps, now - *s.startAtLocal);
    f.round = clock.round;
    f.rounds = s.rps->roundCount;
    f.open = clock.pickOpen;
    f.myPick = s.rpsMyPick;
    f.late = s.rpsLateRound == clock.round && !s.rpsMyPick;
    f.reveal = !f.open && s.rpsLast && s.rpsLast->round == clock.round;
    if (f.reveal) {
        f.yourPick = s.rpsLast->yourPick;
        f.oppPick = s.rpsLast->oppPick;
        f.winner = s.rpsLast->winner;
    }
    return f;
}

QGraphicsWidget* pickButton(const Pick& pick, const RpsFace& f,
                            const std::function<void(QString)>& onPick)
{
    const QString key = QLatin1String(pick.key);
    const bool selected = f.myPick == key;
    const bool locked = f.myPick.has_value();
    auto* column = new ui::Column;
    column->setSpacing(6);
    column->setCrossAlign(ui::CrossAlign::Center);
    column->add(makeRpsIcon(key, 54));
    column->add(kitText(QString::fromUtf8(pick.label),
                        AppText::body(15, {.color = AppColors::ink, .weight = 800})));
    auto* button = new StickerButton(new ui::SizedBox(QSizeF(108, -1), column),
                                     locked ? std::function<void()>()
                                            : std::function<void()>([onPick, key] {
                                                  if (onPick)
                                                      onPick(key);
                                              }));
    button->setObjectName(QStringLiteral("duel-rps-pick-") + key);
    button->setRadius(24);
    button->setBorderWidth(selected ? 3.5 : 2.5);
    button->setBackground(selected ? ui::overWhite(QColor::fromRgba(AppColors::orange), 0.2).rgba()
                                   : AppColors::white);
    button->setPadding(QMarginsF(0, 12, 0, 12));
    button->setEnabled(!locked);
    if (locked && !selected)
        button->setOpacity(0.45);
    return button;
}

class RpsBody : public DuelLiveView {
public:
    RpsBody(const DuelState& state, std::function<void(QString)> onPick)
        : m_onPick(std::move(onPick))
    {
        setObjectName(QStringLiteral("duel-rps-area"));
        setState(state);
    }

    void setState(const DuelState& s) override
    {
        const RpsFace f = faceOf(s, platform::time::nowMs());
        if (child() && f == m_face)
            return;
        m_face = f;
        setChild(build(f));
    }

private:
    QGraphicsWidget* build(const RpsFace& f)
    {
        auto* column = new ui::Column;
        column->setCrossAlign(ui::CrossAlign::Center);
        if (!f.shown)
            return column;
        auto* title = kitText(QString(), AppText::display(20, {.color = AppColors::ink, .weight = 900}));
        title->setText(trArgs(QStringLiteral("Раунд {0}/{1}"),
                              {QString::number(qint64(f.round) + 1), QString::number(f.rounds)}));
        title->setObjectName(QStringLiteral("duel-rps-title"));
        column->add(title);
        if (f.late) {
            auto* late = kitText(QStringLiteral("Оройтлоо — энэ раундын сонголт тооцогдсонгүй"),
                                 AppText::body(14, {.color = AppColors::red, .weight = 800}), 2);
            late->setTextAlign(Qt::AlignHCenter);
            late->setObjectName(QStringLiteral("duel-rps-late"));
            column->add(late);
        }
        column->addStretch();
        if (f.open) {
            auto* prompt = kitText(f.myPick ? QStringLiteral("Түгжигдлээ! Илчлэхийг хүлээж байна…")
                                            : QStringLiteral("Сонголтоо хий!"),
                                   AppText::body(15, {.color = AppColors::inkSoft, .weight = 800}),
                                   2);
            prompt->setTextAlign(Qt::AlignHCenter);
            prompt->setObjectName(QStringLiteral("duel-rps-prompt"));
            column->add(prompt);
            column->addSpacing(18);
            auto* row = new ui::Row;
            row->setSpacing(16);
            row->setObjectName(QStringLiteral("duel-rps-picks"));
            for (const Pick& pick : kPicks)
                row->add(pickButton(pick, f, m_onPick));
            column->add(row);
        } else if (f.reveal) {
            auto* row = new ui::Row;
            row->setSpacing(18);
            row->setCrossAlign(ui::CrossAlign::Center);
            row->setObjectName(QStringLiteral("duel-rps-reveal"));
            auto* mine = makeRpsIcon(f.yourPick.value_or(QString()), 64);
            mine->setObjectName(QStringLiteral("duel-rps-reveal-mine"));
            auto* theirs = makeRpsIcon(f.oppPick.value_or(QString()), 64);
            theirs->setObjectName(QStringLiteral("duel-rps-reveal-theirs"));
            row->add(mine);
            row->add(kitText(QStringLiteral("VS"),  // l10n: source only
                             AppText::display(26, {.color = AppColors::inkSoft, .weight = 900})));
            row->add(theirs);
            column->add(row);
            column->addSpacing(12);
            const QString outcome = f.winner == QLatin1String("you")
                                        ? QStringLiteral("Та хожлоо! 🎉")
                                    : f.winner == QLatin1String("opp")
                                        ? QStringLiteral("Өрсөлдөгч хожлоо")
                                        : QStringLiteral("Тэнцлээ 🤝");
            auto* text = kitText(outcome, AppText::display(24, {.color = AppColors::ink, .weight = 900}));
            text->setObjectName(QStringLiteral("duel-rps-outcome"));
            column->add(text);
        } else {
            auto* wait = kitText(QStringLiteral("Илчлэл…"),
                                 AppText::display(24, {.color = AppColors::ink, .weight = 900}));
            wait->setObjectName(QStringLiteral("duel-rps-waiting"));
            column->add(wait);
        }
        column->addStretch();
        return new ui::SizedBox(QSizeF(-1, -1), column);
    }

    std::function<void(QString)> m_onPick;
    RpsFace m_face;
};

}  // namespace

QGraphicsWidget* makeRpsIcon(const QString& pick, double size)
{
    QGraphicsWidget* icon = nullptr;
    if (pick == QLatin1String("rock")) {
        icon = new EmojiIcon(QStringLiteral("🪨"), size);
    } else if (pick == QLatin1String("scissors")) {
        icon = new ContentImage(QStringLiteral("assets/images/duel/rps-scissors.png"), size, size,
                                ImageFit::contain);
    } else if (pick == QLatin1String("paper")) {
        icon = new ContentImage(QStringLiteral("assets/images/duel/rps-cloth.png"), size, size,
                                ImageFit::contain);
    } else {
        auto* glass = kitText(QStringLiteral("⏳"), AppText::body(size * 0.6));  // l10n: source only
        glass->setTextAlign(Qt::AlignCenter);
        icon = new ui::SizedBox(QSizeF(size, size), new ui::Align(Qt::AlignCenter, glass));
        icon->setObjectName(QStringLiteral("duel-rps-hourglass"));
    }
    return icon;
}

DuelLiveView* makeRpsArea(const DuelState& state, std::function<void(QString)> onPick)
{
    return new RpsBody(state, std::move(onPick));
}

QGraphicsWidget* makeRpsArea(const DuelState& state,
                             const std::shared_ptr<DuelController>& controller)
{
    const std::weak_ptr<DuelController> weak = controller;
    return makeRpsArea(state, [weak](QString pick) {
        platform::ui::launch([weak, pick]() -> QCoro::Task<void> {
            if (auto c = weak.lock())
                return c->rpsPick(pick);
            return []() -> QCoro::Task<void> { co_return; }();
        });
    });
}

}  // namespace zirvel
