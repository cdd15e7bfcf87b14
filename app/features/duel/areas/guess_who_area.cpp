#include "app/features/duel/areas/guess_who_area.h"

#include "app/core/icons/emoji_icon.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/widgets/sticker_button.h"
#include "app/features/duel/areas/older_area_parts.h"
#include "app/features/duel/areas/older_area_rules.h"
#include "app/features/eesh/common/eesh_ui.h"
#include "app/state/duel/duel_controller.h"
#include "platform/time/clock.h"
#include "platform/ui/input/progress.h"
#include "platform/ui/layout/flow.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/stack.h"
#include "platform/ui/motion/guarded_task.h"
#include "platform/ui/scene/overlay_host.h"
#include "platform/ui/text/unicode.h"

#include <QPointer>

namespace zirvel {

namespace {

namespace ui = platform::ui;

QGraphicsWidget* bioSecret(const PoolElement& e)
{
    auto* column = new ui::Column;
    column->setSpacing(2);
    column->setCrossAlign(ui::CrossAlign::Center);
    if (e.pic)
        column->add(new EmojiIcon(*e.pic, 40));
    else
        column->add(areaText(QStringLiteral("🧬"), AppText::body(30)));  // l10n: source only
    auto* name = areaText(QString(), AppText::body(12, {.color = AppColors::ink, .weight = 900}), 2, true);
    name->setText(ui::twoBalancedLines(e.name));
    column->add(name, ui::CrossAlign::Stretch);
    return column;
}

QGraphicsWidget* secretCard(bool mine, bool biology, const PoolElement& secret)
{
    auto* column = new ui::Column;
    column->setCrossAlign(ui::CrossAlign::Center);
    column->setMainAlign(ui::MainAlign::Center);
    column->setSpacing(2);
    const quint32 text = mine ? AppColors::white : AppColors::ink;
    if (mine) {
        column->add(areaText(QStringLiteral("?"),  // l10n: source only
                             AppText::display(30, {.color = text, .weight = 900})));
        column->add(areaText(QStringLiteral("Таа даа!"),
                             AppText::body(12, {.color = 0xB3FFFFFF, .weight = 800})));
    } else if (biology) {
        column->add(bioSecret(secret), ui::CrossAlign::Stretch);
    } else {
        column->add(areaText(secret.symbol, AppText::display(30, {.color = text, .weight = 900})));
        column->add(areaText(secret.name, AppText::body(12, {.color = text, .weight = 800}), 1, true),
                    ui::CrossAlign::Stretch);
    }
    column->add(areaText(mine ? (biology ? QStringLiteral("МИНИЙ ДҮР") : QStringLiteral("МИНИЙ ЭЛЕМЕНТ"))
                              : QStringLiteral("ТҮҮНИЙХ"),
                         AppText::body(9, {.color = mine ? 0xB3FFFFFF : AppColors::muted, .weight = 900})));
    return new ui::SizedBox(QSizeF(-1, 92),
                            areaBox(column, AreaBox{mine ? AppColors::ink : AppColors::cream, AppColors::ink,
                                                    2.5, 16, 0, QMarginsF(6, 4, 6, 4)},
                                    mine ? QStringLiteral("guess-mine") : QStringLiteral("guess-theirs")));
}

class GuessWhoBody : public DuelLiveView {
public:
    GuessWhoBody(const DuelState& state, GuessWhoActions actions)
        : m_actions(std::move(actions))
    {
        setObjectName(QStringLiteral("duel-guess-area"));
        setState(state);
    }

    void setState(const DuelState& s) override
    {
        m_state = s;
        const auto me = m_actions.myId ? m_actions.myId() : std::nullopt;
        const bool mine = s.turnUserId && me && *s.turnUserId == *me;
        Face f{s.guessWho.get(), mine, s.qaLog.size(), s.askedByMe, s.wrongMine};
        if (!child() || f != m_face) {
            m_face = f;
            setChild(build(s, mine, me));
        }
        // The turn's seconds tick in place.
        const int seconds = guessRingSeconds(s.turnEndsLocal, platform::time::nowMs());
        if (m_ring)
            m_ring->setValue(double(seconds) / kGuessRingScale);
        if (m_seconds)
            m_seconds->setText(QString::number(seconds));
    }

private:
    struct Face {
        const GuessWhoData* data = nullptr;
        bool mine = false;
        qsizetype asked = 0;
        QSet<QString> askedByMe;
        int wrong = 0;
        bool operator==(const Face&) const = default;
    };

    QGraphicsWidget* build(const DuelState& s, bool mine, const std::optional<QString>& me)
    {
        if (!s.guessWho)
            return new ui::SizedBox(QSizeF(0, 0));
        const GuessWhoData& g = *s.guessWho;
        const bool bio = s.subject == QStringLiteral("bio");

        // Left: the two cards and the log.
        auto* cards = new ui::Row;
        cards->setSpacing(10);
        cards->setCrossAlign(ui::CrossAlign::Stretch);
        cards->addFlex(secretCard(true, bio, g.opponentSecret));
        cards->addFlex(secretCard(false, bio, g.opponentSecret));
        auto* log = new ui::Column;
        log->setSpacing(6);
        log->setCrossAlign(ui::CrossAlign::Stretch);
        log->setMainAlign(s.qaLog.isEmpty() ? ui::MainAlign::Center : ui::MainAlign::End);
        if (s.qaLog.isEmpty()) {
            auto* hint = areaText(QString(), AppText::body(13, {.color = AppColors::muted, .weight = 700}),
                                  3, true, QStringLiteral("guess-log-empty"));
            // l10n: source only (the biology wording is shown as written)
            const QString bioHint = QStringLiteral("Асуулт асууж нууц дүрээ ол! 🔍");
            hint->setText(bio ? bioHint : zirvel::tr(QStringLiteral("Асуулт асууж элементээ ол! 🔍")));
            log->add(hint);
        }
        for (const QaEntry& e : s.qaLog) {
            const bool byMe = me && e.byUserId == *me;
            auto* row = new ui::Row;
            row->setSpacing(6);
            row->setCrossAlign(ui::CrossAlign::Center);
            row->add(areaText(byMe ? QStringLiteral("Би:") : QStringLiteral("Тэр:"),
                              AppText::body(12, {.color = byMe ? AppColors::orange : AppColors::blue,
                                                 .weight = 900})));
            QString label = e.qid;
            for (const GuessWhoQuestion& q : g.questions)
                if (q.id == e.qid)
                    label = q.label;
            row->addFlex(areaText(label, AppText::body(12, {.color = AppColors::ink, .weight = 700}),
                                  bio ? 8 : 4));
            const quint32 pill = e.yes ? AppColors::green : AppColors::red;
            row->add(areaBox(areaText(e.yes ? QStringLiteral("ТИЙМ") : QStringLiteral("ҮГҮЙ"),
                                      AppText::body(11, {.color = AppColors::white, .weight = 900})),
                             AreaBox{pill, pill, 0, 999, 0, QMarginsF(8, 2, 8, 2)}));
            log->add(row);
        }
        auto* leftColumn = new ui::Column;
        leftColumn->setSpacing(10);
        leftColumn->setCrossAlign(ui::CrossAlign::Stretch);
        leftColumn->add(cards);
        leftColumn->addFlex(areaTile(log, AreaBox{AppColors::white, AppColors::ink, 2.5, 18, 4,
                                                  QMarginsF(10, 10, 10, 10)},
                                     {}, QStringLiteral("guess-log")));

        // Right: the turn bar, the chips and the guess button.
        const quint32 turnColour = mine ? AppColors::green : AppColors::muted;
        auto* ringStack = new ui::Stack;
        auto* ring = new ui::ProgressRing(30);
        ring->setStrokeWidth(3.5);
        QColor track = QColor::fromRgba(AppColors::ink);
        track.setAlphaF(0.1);
        ring->setColors(QColor::fromRgba(turnColour), track);
        ring->setObjectName(QStringLiteral("guess-ring"));
        ringStack->add(ring);
        m_ring = ring;
        auto* secondsText = areaText(QString(), AppText::body(11, {.color = turnColour, .weight = 900}),
                                     1, true, QStringLiteral("guess-seconds"));
        ringStack->add(secondsText, Qt::AlignCenter);
        m_seconds = secondsText;
        auto* bar = new ui::Row;
        bar->setSpacing(8);
        bar->setCrossAlign(ui::CrossAlign::Center);
        bar->add(new ui::SizedBox(QSizeF(30, 30), ringStack));
        bar->addFlex(areaText(mine ? QStringLiteral("ТАНЫ ЭЭЛЖ!") : QStringLiteral("Түүний ээлж…"),
                              AppText::body(14, {.color = turnColour, .weight = 900})));
        auto* hearts = new ui::Row;
        hearts->setSpacing(2);
        hearts->setObjectName(QStringLiteral("guess-hearts"));
        for (bool left : guessHearts(g.maxWrong, s.wrongMine))
            hearts->add(areaText(left ? QStringLiteral("♥") : QStringLiteral("♡"),  // l10n: source only
                                 AppText::body(16, {.color = AppColors::red, .weight = 900})));
        bar->add(hearts);

        auto* chips = new ui::Flow;
        chips->setObjectName(QStringLiteral("guess-chips"));
        chips->setSpacing(8);
        chips->setRunSpacing(8);
        for (const GuessWhoQuestion& q : g.questions) {
            const bool asked = guessChipDimmed(s, q.id);
            const bool tappable = mine && !asked;
            std::function<void()> tap;
            if (tappable) {
                const auto ask = m_actions.ask;
                const QString id = q.id;
                tap = [ask, id] {
                    if (ask)
                        ask(id);
                };
            }
            auto* chip = areaTile(areaText(q.label, AppText::body(13, {.color = AppColors::ink, .weight = 800}), 2),
                                  AreaBox{asked ? AppColors::cream : AppColors::white, AppColors::ink, 2,
                                          999, tappable ? 3.0 : 0.0, QMarginsF(12, 6, 12, 6)},
                                  std::move(tap), QStringLiteral("guess-chip-") + q.id);
            chip->setOpacity(asked ? 0.4 : tappable ? 1.0 : 0.6);
            chips->add(chip);
        }

        auto* label = areaText(QString(), AppText::body(15, {.color = AppColors::white, .weight = 900}),
                               1, true);
        // l10n: source only (the biology wording is shown as written)
        const QString bioGuess = QStringLiteral("🎯 ДҮРЭЭ ТААХ");
        label->setText(!mine ? zirvel::tr(QStringLiteral("Ээлжээ хүлээгээрэй…"))
                       : bio ? bioGuess
                             : zirvel::tr(QStringLiteral("🎯 ЭЛЕМЕНТЭЭ ТААХ")));
        auto* guess = new StickerButton(label, mine ? std::function<void()>([this] { openSheet(); })
                                                    : std::function<void()>());
        guess->setObjectName(QStringLiteral("guess-button"));
        guess->setBackground(AppColors::orange);
        guess->setForeground(AppColors::white);
        guess->setPadding(QMarginsF(16, 10, 16, 10));
        guess->setEnabled(mine);

        auto* rightColumn = new ui::Column;
        rightColumn->setSpacing(10);
        rightColumn->setCrossAlign(ui::CrossAlign::Stretch);
        rightColumn->add(areaBox(bar, AreaBox{mine ? tint(AppColors::green, 0.18) : AppColors::cream,
                                              0x00000000, 0, 999, 0, QMarginsF(8, 6, 12, 6)},
                                 QStringLiteral("guess-turn")));
        rightColumn->addFlex(chips);
        rightColumn->add(guess);

        auto* row = new ui::Row;
        row->setSpacing(14);
        row->setCrossAlign(ui::CrossAlign::Stretch);
        row->addFlex(leftColumn, 9);
        row->addFlex(rightColumn, 11);
        return row;
    }

    void openSheet()
    {
        if (!m_state.guessWho)
            return;
        auto* host = ui::OverlayHost::of(this);
        if (!host)
            return;
        const bool bio = m_state.subject == QStringLiteral("bio");
        const std::shared_ptr<const GuessWhoData> data = m_state.guessWho;
        auto sheet = std::make_shared<QPointer<ui::Overlay>>();
        const auto guess = m_actions.guess;
        QGraphicsWidget* content = makeGuessSheet(*data, bio, [sheet, guess, bio](const PoolElement& e) {
            ui::Overlay* open = sheet->data();
            if (!open)
                return;
            const QString title = bio ? e.name + QStringLiteral(" гэж таах уу?")  // l10n: source only
                                      : trArgs(QStringLiteral("{0} — {1} гэж таах уу?"), {e.symbol, e.name});
            const int number = e.number;
            platform::ui::launch([open, sheet, guess, title, number]() -> QCoro::Task<void> {
                const bool yes = co_await eeshConfirm(open, title, QString(), zirvel::tr(QStringLiteral("ТААХ!")),
                                                      zirvel::tr(QStringLiteral("Болих")));
                if (!yes || !sheet->data() || !sheet->data()->isOpen())
                    co_return;
                sheet->data()->close();
                if (guess)
                    guess(number);
            });
        });
        ui::SheetOptions options;
        options.maxHeightFraction = 1.0;
        options.background = QColor::fromRgba(AppColors::paper);
        *sheet = host->openSheet(content, options);
    }

    GuessWhoActions m_actions;
    DuelState m_state;
    Face m_face;
    QPointer<ui::ProgressRing> m_ring;
    QPointer<FitText> m_seconds;
};

}  // namespace

QGraphicsWidget* makeGuessSheet(const GuessWhoData& data, bool biology,
                                std::function<void(const PoolElement&)> onPick)
{
    auto* column = new ui::Column;
    column->setSpacing(10);
    column->setCrossAlign(ui::CrossAlign::Stretch);
    column->add(areaText(QStringLiteral("Би хэн бэ? 🤔"),
                         AppText::display(22, {.color = AppColors::ink, .weight = 900}), 1, true));
    column->add(areaText(QStringLiteral("Буруу таавал ээлж алдана. 3 буруу = хожигдоно!"),
                         AppText::body(13, {.color = AppColors::inkSoft, .weight = 700}), 2, true,
                         QStringLiteral("guess-sheet-warning")));
    auto* tiles = new ui::Flow;
    tiles->setObjectName(QStringLiteral("guess-pool"));
    tiles->setSpacing(8);
    tiles->setRunSpacing(8);
    tiles->setRunAlign(ui::MainAlign::Center);
    for (const PoolElement& e : data.pool) {
        QGraphicsWidget* body = nullptr;
        QSizeF size;
        if (biology) {
            auto* c = new ui::Column;
            c->setCrossAlign(ui::CrossAlign::Center);
            if (e.pic)
                c->add(new EmojiIcon(*e.pic, 30));
            else
                c->add(areaText(QStringLiteral("🧬"), AppText::body(22)));  // l10n: source only
            auto* name = areaText(QString(), AppText::body(11, {.color = AppColors::ink, .weight = 800}), 2, true);
            name->setText(ui::twoBalancedLines(e.shortText.value_or(e.name)));
            c->add(name, ui::CrossAlign::Stretch);
            body = c;
            size = {92, 70};
        } else {
            auto* c = new ui::Column;
            c->setCrossAlign(ui::CrossAlign::Center);
            c->add(areaText(e.symbol, AppText::display(20, {.color = AppColors::ink, .weight = 900})));
            c->add(areaText(e.name, AppText::body(10, {.color = AppColors::inkSoft, .weight = 700}), 1, true),
                   ui::CrossAlign::Stretch);
            body = c;
            size = {64, 64};
        }
        const PoolElement element = e;
        auto* tile = areaTile(body, AreaBox{AppColors::white, AppColors::ink, 2, 12, 0, QMarginsF(3, 3, 3, 3)},
                              [onPick, element] {
                                  if (onPick)
                                      onPick(element);
                              },
                              QStringLiteral("guess-pool-%1").arg(e.number));
        tiles->add(new ui::SizedBox(size, tile));
    }
    column->add(tiles);
    return new ui::Padding(QMarginsF(16, 8, 16, 16), column);
}

DuelLiveView* makeGuessWhoArea(const DuelState& state, GuessWhoActions actions)
{
    return new GuessWhoBody(state, std::move(actions));
}

QGraphicsWidget* makeGuessWhoArea(const DuelState& state,
                                  const std::shared_ptr<DuelController>& controller)
{
    const std::weak_ptr<DuelController> weak = controller;
    GuessWhoActions actions;
    actions.ask = [weak](QString id) {
        platform::ui::launch([weak, id]() -> QCoro::Task<void> {
            if (auto c = weak.lock())
                return c->ask(id);
            return []() -> QCoro::Task<void> { co_return; }();
        });
    };
    actions.guess = [weak](int number) {
        platform::ui::launch([weak, number]() -> QCoro::Task<void> {
            if (auto c = weak.lock())
                return c->guess(number);
            return []() -> QCoro::Task<void> { co_return; }();
        });
    };
    actions.myId = [weak]() -> std::optional<QString> {
        auto c = weak.lock();
        return c ? c->myId() : std::nullopt;
    };
    return makeGuessWhoArea(state, std::move(actions));
}

}  // namespace zirvel
