#include "app/features/duel/areas/sort_area.h"

#include "app/core/icons/emoji_icon.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/widgets/sticker_button.h"
#include "app/features/activities/content/content_readers.h"
#include "app/features/duel/areas/older_area_parts.h"
#include "app/features/duel/areas/older_area_rules.h"
#include "app/state/duel/duel_controller.h"
#include "platform/time/clock.h"
#include "platform/ui/input/gesture_area.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/slot.h"
#include "platform/ui/layout/stack.h"
#include "platform/ui/motion/guarded_task.h"
#include "platform/ui/motion/tween.h"

#include <QPointer>
#include <QTransform>
#include <cmath>

namespace zirvel {

namespace {

namespace ui = platform::ui;
using namespace std::chrono_literals;

constexpr auto kFlash = 900ms;

quint32 binColour(const DuelRound& round, int bin)
{
    const quint32 fallback = bin == 0 ? AppColors::blue : AppColors::tangerine;
    if (round.optionColors && size_t(bin) < round.optionColors->size()) {
        if (const auto& given = (*round.optionColors)[size_t(bin)])
            return content::colorFromText(*given, fallback);
    }
    return fallback;
}

bool sameAnswer(const std::optional<LastAnswer>& a, const std::optional<LastAnswer>& b)
{
    if (a.has_value() != b.has_value())
        return false;
    return !a || (a->round == b->round && a->choice == b->choice && a->correct == b->correct
                  && a->isCorrect == b->isCorrect);
}

// The sorting area. While items are left, its parts stay: the header and the card are rebuilt
// for each item, the two bins keep their tiles and change their contents and looks in place.
class SortBody : public DuelLiveView {
public:
    SortBody(const DuelState& state, std::function<void(int)> onAnswer)
        : m_onAnswer(std::move(onAnswer))
    {
        setObjectName(QStringLiteral("duel-sort-area"));
        m_seenAnswer = state.lastAnswer;
        setState(state);
    }

    void setState(const DuelState& s) override
    {
        if (!sameAnswer(s.lastAnswer, m_seenAnswer)) {
            m_seenAnswer = s.lastAnswer;
            if (s.lastAnswer) {
                // A new judged answer: its flash replaces any running one.
                m_flash = s.lastAnswer;
                m_flashTimer = platform::time::after(kFlash, [this] {
                    m_flash.reset();
                    refresh();
                });
            }
        }
        m_state = s;
        refresh();
    }

    double dragDx() const { return m_dragDx; }

private:
    enum class Kind { empty, playing, done };
    struct Face {
        Kind kind = Kind::empty;
        int index = 0;
        int count = 0;
        bool locked = false;
        std::optional<LastAnswer> flash;
        std::array<BinMark, 2> marks{};
        bool operator==(const Face& o) const
        {
            return kind == o.kind && index == o.index && count == o.count && locked == o.locked
                   && sameAnswer(flash, o.flash) && marks == o.marks;
        }
    };

    void refresh()
    {
        const DuelState& s = m_state;
        const Kind kind = s.rounds.isEmpty()             ? Kind::empty
                          : s.index >= s.rounds.size() ? Kind::done
                                                       : Kind::playing;
        const Face f{kind, s.index, int(s.rounds.size()), sortLocked(s), m_flash, sortBinMarks(s, m_flash)};
        const bool built = child() != nullptr;
        if (built && f == m_face)
            return;
        const Face was = m_face;
        m_face = f;
        if (!built || kind != was.kind) {
            m_dragDx = 0;
            setChild(kind == Kind::playing ? buildPlay() : kind == Kind::done ? buildDone()
                                                                              : new ui::SizedBox(QSizeF(0, 0)));
            if (kind == Kind::playing)
                showItem(s.rounds[s.index], false);
            return;
        }
        if (kind != Kind::playing)
            return;
        if (f.index != was.index || f.count != was.count) {
            m_dragDx = 0;
            showItem(s.rounds[s.index], true);
        } else if (!sameAnswer(f.flash, was.flash)) {
            m_header->setChild(header(s.rounds[s.index], f));
        }
        for (int i = 0; i < 2; ++i) {
            m_binLooks[size_t(i)].animateTo(binLook(s.rounds[s.index], i, f.marks[size_t(i)]));
            if (m_bins[size_t(i)])
                m_bins[size_t(i)]->setEnabled(!f.locked);
        }
    }

    // The item at the current index: its header, its card (coming in when `enter`), and the
    // bins' contents.
    void showItem(const DuelRound& round, bool enter)
    {
        m_header->setChild(header(round, m_face));
        m_cardSlot->setChild(card(round));
        for (int i = 0; i < 2; ++i)
            m_binContents[size_t(i)]->setChild(binContent(round, i));
        if (enter && m_cardItem)
            this->enter();
    }

    // A new item's card fades in while it grows from 0.85 of its size, in 220 ms.
    void enter()
    {
        m_entry.setDuration(std::chrono::milliseconds(220));
        m_entry.onValue([this](const double& v) {
            if (!m_cardItem)
                return;
            m_cardItem->setTransformOriginPoint(m_cardItem->rect().center());
            m_cardItem->setOpacity(v);
            m_cardItem->setScale(0.85 + 0.15 * v);
        });
        m_entry.start(0.0, 1.0);
    }

    void answer(int choice)
    {
        if (m_face.locked)
            return;
        m_dragDx = 0;
        placeCard();
        if (m_onAnswer)
            m_onAnswer(choice);
    }

    void placeCard()
    {
        if (!m_cardItem)
            return;
        const QRectF r = m_cardItem->rect();
        QTransform t;
        t.translate(m_dragDx + r.width() / 2, r.height() / 2);
        t.rotateRadians(m_dragDx / 700);
        t.translate(-r.width() / 2, -r.height() / 2);
        m_cardItem->setTransform(t);
    }

    // A bin's look: tinted in its colour, framed green or red while it flashes.
    static AreaBox binLook(const DuelRound& round, int i, BinMark mark)
    {
        AreaBox look{tint(binColour(round, i), 0.2), AppColors::ink, 2.5, 22, 4, QMarginsF(8, 10, 8, 10)};
        if (mark != BinMark::plain) {
            look.border = mark == BinMark::right ? AppColors::green : AppColors::red;
            look.borderWidth = 4;
        }
        return look;
    }

    static QGraphicsWidget* binContent(const DuelRound& round, int i)
    {
        const quint32 colour = binColour(round, i);
        auto* column = new ui::Column;
        column->setSpacing(6);
        column->setCrossAlign(ui::CrossAlign::Center);
        column->setMainAlign(ui::MainAlign::Center);
        column->add(areaText(i == 0 ? QStringLiteral("⬅") : QStringLiteral("➡"),  // l10n: source only
                             AppText::display(24, {.color = colour, .weight = 900})));
        if (size_t(i) < size_t(round.optionEmojis.size()) && !round.optionEmojis[i].isEmpty())
            column->add(new EmojiIcon(round.optionEmojis[i], 34, 28));
        column->add(areaText(round.options.value(i),
                             AppText::display(16, {.color = AppColors::ink, .weight = 900}), 4, true),
                    ui::CrossAlign::Stretch);
        return column;
    }

    QGraphicsWidget* buildDone()
    {
        m_cardItem = nullptr;
        m_bins = {};
        auto* done = new ui::Column;
        done->setSpacing(8);
        done->setCrossAlign(ui::CrossAlign::Center);
        done->add(areaText(QStringLiteral("🎆"), AppText::body(40)));  // l10n: source only
        done->add(areaText(QStringLiteral("Бүгдийг ангиллаа!"),
                           AppText::display(22, {.color = AppColors::ink, .weight = 900}), 1, true,
                           QStringLiteral("duel-sort-done")));
        done->add(areaText(QStringLiteral("Хугацаа дуусахыг хүлээж байна…"),
                           AppText::body(14, {.color = AppColors::muted, .weight = 700}), 2, true));
        return new ui::Align(Qt::AlignCenter, done);
    }

    QGraphicsWidget* buildPlay()
    {
        const DuelRound& round = m_state.rounds[m_state.index];
        auto* column = new ui::Column;
        column->setSpacing(12);
        column->setCrossAlign(ui::CrossAlign::Stretch);
        m_header = new ui::Slot;
        column->add(m_header);

        m_cardSlot = new ui::Slot;
        auto* play = new ui::Row;
        play->setSpacing(12);
        play->setCrossAlign(ui::CrossAlign::Stretch);
        for (int i = 0; i < 2; ++i) {
            auto* content = new ui::Slot;
            m_binContents[size_t(i)] = content;
            PaperCard* tile = areaTile(content, binLook(round, i, BinMark::plain), [this, i] { answer(i); },
                                       QStringLiteral("duel-sort-bin-%1").arg(i));
            tile->setEnabled(!m_face.locked);
            m_bins[size_t(i)] = tile;
            m_binLooks[size_t(i)].attach(tile, binLook(round, i, m_face.marks[size_t(i)]));
            if (i == 1)
                play->addFlex(m_cardSlot, 4);
            play->addFlex(tile, 3);
        }
        column->addFlex(play);
        column->add(areaText(QStringLiteral("Картыг сав руу чир эсвэл савыг товш 👆"),
                             AppText::body(12, {.color = AppColors::muted, .weight = 700}), 2, true));
        return column;
    }

    QGraphicsWidget* header(const DuelRound& round, const Face& f) const
    {
        const DuelState& s = m_state;
        auto* header = new ui::Row;
        header->setSpacing(8);
        header->setCrossAlign(ui::CrossAlign::Center);
        header->setMainAlign(ui::MainAlign::Center);
        header->add(areaBox(areaText(sortGroupTitle(round),
                                     AppText::body(14, {.color = AppColors::ink, .weight = 900}), 1,
                                     true, QStringLiteral("duel-sort-group")),
                            AreaBox{AppColors::white, AppColors::ink, 2, 999, 0, QMarginsF(14, 5, 14, 5)}));
        if (f.flash) {
            QString text;
            if (f.flash->isCorrect) {
                text = zirvel::tr(QStringLiteral("Зөв! ✓"));
            } else {
                const int right = f.flash->correct;
                QString label;
                if (f.flash->round >= 0 && f.flash->round < s.rounds.size())
                    label = zirvel::tr(s.rounds[f.flash->round].options.value(right));
                text = trArgs(QStringLiteral("Буруу ✗ — {0}"), {label});
            }
            auto* badgeText = areaText(QString(), AppText::body(13, {.color = AppColors::white, .weight = 900}));
            badgeText->setText(text);
            const quint32 fill = f.flash->isCorrect ? AppColors::green : AppColors::red;
            header->add(areaBox(badgeText, AreaBox{fill, fill, 0, 999, 0, QMarginsF(10, 4, 10, 4)},
                                QStringLiteral("duel-sort-badge")));
        }
        auto* counter = areaText(QString(), AppText::body(12, {.color = AppColors::muted, .weight = 800}));
        counter->setText(QStringLiteral("%1/%2").arg(f.index + 1).arg(f.count));
        header->add(counter);
        return header;
    }

    // The item's card on its gesture area; drags are ignored while the area is locked.
    QGraphicsWidget* card(const DuelRound& round)
    {
        auto* cardColumn = new ui::Column;
        cardColumn->setSpacing(6);
        cardColumn->setCrossAlign(ui::CrossAlign::Center);
        cardColumn->setMainAlign(ui::MainAlign::Center);
        if (!round.emoji.isEmpty())
            cardColumn->add(new EmojiIcon(round.emoji, 54, 44));
        cardColumn->add(areaText(round.q, AppText::display(21, {.color = AppColors::ink, .weight = 900}),
                                 4, true, QStringLiteral("duel-sort-item")),
                        ui::CrossAlign::Stretch);
        auto* card = areaBox(cardColumn, AreaBox{AppColors::white, AppColors::ink, 3, 24, 5,
                                                 QMarginsF(12, 12, 12, 12)},
                             QStringLiteral("duel-sort-card"));
        m_cardItem = card;
        auto* gestures = new ui::GestureArea;
        gestures->setObjectName(QStringLiteral("duel-sort-drag"));
        gestures->setContent(card);
        gestures->setPanSlop(4);
        gestures->setOnPanUpdate([this](const ui::PanUpdate& u) {
            if (m_face.locked)
                return;
            m_dragDx = u.total.x();
            placeCard();
        });
        gestures->setOnPanEnd([this](const ui::PanEnd& end) {
            const double v = end.cancelled ? 0 : end.velocity.x();
            const std::optional<int> choice = sortThrowChoice(m_dragDx, v);
            m_dragDx = 0;
            placeCard();
            if (choice && !end.cancelled)
                answer(*choice);
        });
        return new CardFill(gestures, card);
    }

    // Gives the gesture area and its card the whole cell.
    class CardFill : public ui::LayoutBox {
    public:
        CardFill(ui::GestureArea* area, QGraphicsWidget* card)
            : m_area(area)
            , m_card(card)
        {
            area->setParentItem(this);
        }

    protected:
        QSizeF measureContent(QSizeF constraint) const override
        {
            return {constraint.width() > 0 ? constraint.width() : 200, 160};
        }
        void arrange(const QRectF& content) override
        {
            m_area->setGeometry(content);
            m_card->setGeometry(QRectF(QPointF(0, 0), content.size()));
        }

    private:
        ui::GestureArea* m_area;
        QGraphicsWidget* m_card;
    };

    std::function<void(int)> m_onAnswer;
    DuelState m_state;
    Face m_face;
    std::optional<LastAnswer> m_seenAnswer;
    std::optional<LastAnswer> m_flash;
    platform::time::Timer m_flashTimer;
    double m_dragDx = 0;
    QPointer<QGraphicsWidget> m_cardItem;
    platform::ui::Tween<double> m_entry;
    ui::Slot* m_header = nullptr;
    ui::Slot* m_cardSlot = nullptr;
    std::array<ui::Slot*, 2> m_binContents{};
    std::array<QPointer<PaperCard>, 2> m_bins;
    std::array<TileLook, 2> m_binLooks;
};

}  // namespace

DuelLiveView* makeSortArea(const DuelState& state, std::function<void(int)> onAnswer)
{
    return new SortBody(state, std::move(onAnswer));
}

QGraphicsWidget* makeSortArea(const DuelState& state,
                              const std::shared_ptr<DuelController>& controller)
{
    const std::weak_ptr<DuelController> weak = controller;
    return makeSortArea(state, [weak](int choice) {
        platform::ui::launch([weak, choice]() -> QCoro::Task<void> {
            if (auto c = weak.lock())
                return c->answer(choice);
            return []() -> QCoro::Task<void> { co_return; }();
        });
    });
}

}  // namespace zirvel
