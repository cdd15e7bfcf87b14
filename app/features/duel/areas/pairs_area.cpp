#include "app/features/duel/areas/pairs_area.h"

#include "app/core/icons/emoji_icon.h"
#include "app/core/l10n/l10n_string.h"
#include "app/features/activities/content/content_readers.h"
#include "app/features/duel/areas/older_area_parts.h"
#include "app/features/duel/areas/older_area_rules.h"
#include "app/state/duel/duel_controller.h"
#include "platform/time/clock.h"
#include "platform/ui/input/progress.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/stack.h"
#include "platform/ui/motion/guarded_task.h"
#include "platform/ui/motion/keyed_switcher.h"
#include "platform/ui/view/flip_transform.h"

#include <QGraphicsSceneMouseEvent>

namespace zirvel {

namespace {

namespace ui = platform::ui;
using namespace std::chrono_literals;

constexpr int kGap = 8;

// One side of a card: the yellow back with "?" or the face's picture and text.
QGraphicsWidget* cardSide(const std::optional<MemoryFace>& face, bool canTap)
{
    if (!face) {
        auto* mark = areaText(QStringLiteral("?"),  // l10n: source only
                              AppText::display(30, {.color = AppColors::white, .weight = 900}), 1, true);
        return areaBox(new ui::Align(Qt::AlignCenter, mark),
                       AreaBox{tint(AppColors::gold, canTap ? 0.9 : 0.6), 0x00000000, 0, 14, 0,
                               QMarginsF(4, 4, 4, 4)});
    }
    const bool left = face->side == QLatin1String("L");
    auto* column = new ui::Column;
    column->setCrossAlign(ui::CrossAlign::Center);
    column->setMainAlign(ui::MainAlign::Center);
    column->setSpacing(4);
    const auto [token, text] = face->parts();
    if (token && !text) {
        column->add(new EmojiIcon(*token, 56, 56 * 0.82));
    } else {
        if (token)
            column->add(new EmojiIcon(*token, 30));
        if (text) {
            const bool shortText = text->size() <= 5;
            auto* label = areaText(*text,
                                   shortText ? AppText::display(26, {.color = AppColors::ink, .weight = 900})
                                             : AppText::body(13, {.color = AppColors::ink,
                                                                  .weight = left ? 900 : 700}),
                                   shortText ? 1 : 5, true);
            column->add(label, ui::CrossAlign::Stretch);
        }
    }
    auto* inner = new ui::Column;
    inner->setCrossAlign(ui::CrossAlign::Stretch);
    if (left) {
        const quint32 strip = content::colorFromText(face->color.value_or(QString()), AppColors::blue);
        inner->add(new ui::SizedBox(QSizeF(-1, 6),
                                    areaBox(new ui::SizedBox(QSizeF(0, 0)),
                                            AreaBox{strip, strip, 0, 3, 0, QMarginsF()})));
    }
    inner->addFlex(column);
    return areaBox(inner, AreaBox{left ? AppColors::white : AppColors::cream, 0x00000000, 0, 14, 0,
                                  QMarginsF(4, 4, 4, 4)});
}

// A card: its side in a flipping switcher, with the border and the owner's badge on top.
class PairsCard : public ui::LayoutBox {
public:
    PairsCard(int position, std::function<void(int)> onTap)
        : m_position(position)
        , m_onTap(std::move(onTap))
    {
        setObjectName(QStringLiteral("duel-pairs-card-%1").arg(position));
        m_switcher = new ui::KeyedSwitcher(this);
        m_switcher->setTransition(ui::transitions::flip(0.002));
        m_switcher->setDuration(260ms);
        m_frame = new DecoratedBox(nullptr, this);
        m_frame->setAcceptedMouseButtons(Qt::NoButton);
        m_badge = areaText(QString(), AppText::body(10, {.color = AppColors::white, .weight = 900}));
        m_badgeBox = areaBox(m_badge, AreaBox{AppColors::orange, AppColors::orange, 0, 999, 0,
                                              QMarginsF(6, 1, 6, 1)},
                             QStringLiteral("duel-pairs-badge-%1").arg(position));
        m_badgeBox->setParentItem(this);
        setAcceptedMouseButtons(Qt::LeftButton);
    }

    void set(const std::optional<MemoryFace>& face, const std::optional<QString>& owner,
             bool mismatch, bool canTap)
    {
        m_canTap = canTap && !face;
        // The back stays one child (dimmed as a whole when it takes no taps), so only a real turn
        // over flips the card.
        const QString key = face ? QStringLiteral("up:") + face->side + face->face : QStringLiteral("down");
        m_switcher->show(key, [&] { return cardSide(face, true); });
        m_switcher->setOpacity(face || m_canTap ? 1.0 : 0.6 / 0.9);
        ui::BoxStyle style;
        const quint32 border = mismatch                        ? AppColors::red
                               : owner == QStringLiteral("you") ? AppColors::orange
                               : owner == QStringLiteral("opp") ? AppColors::blue
                                                                : AppColors::ink;
        style.borderColor = QColor::fromRgba(border);
        style.borderWidth = mismatch || owner ? 3.5 : 2.5;
        style.radius = 14;
        m_frame->setBoxStyle(style);
        m_borderColour = border;
        m_badgeBox->setVisible(owner.has_value());
        if (owner) {
            const bool mine = *owner == QStringLiteral("you");
            m_badge->setText(mine ? QStringLiteral("Би ✓") : QStringLiteral("Тэр ✓"));
            platform::ui::BoxStyle b = m_badgeBox->boxStyle();
            b.fill = QColor::fromRgba(mine ? AppColors::orange : AppColors::blue);
            m_badgeBox->setBoxStyle(b);
        }
        layoutNow();
    }
    quint32 borderColour() const { return m_borderColour; }
    QString shownKey() const { return m_switcher->key(); }

protected:
    QSizeF measureContent(QSizeF) const override { return {60, 80}; }
    void arrange(const QRectF& content) override
    {
        m_switcher->setGeometry(content);
        m_frame->setGeometry(content);
        const QSizeF badge = m_badgeBox->effectiveSizeHint(Qt::PreferredSize);
        m_badgeBox->setGeometry(QRectF(content.right() - badge.width() - 3, content.top() + 3,
                                       badge.width(), badge.height()));
    }
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override
    {
        event->accept();
        if (m_canTap && m_onTap)
            m_onTap(m_position);
    }

private:
    void layoutNow() { arrange(QRectF(QPointF(0, 0), size())); }

    int m_position;
    std::function<void(int)> m_onTap;
    bool m_canTap = false;
    quint32 m_borderColour = AppColors::ink;
    ui::KeyedSwitcher* m_switcher = nullptr;
    DecoratedBox* m_frame = nullptr;
    FitText* m_badge = nullptr;
    DecoratedBox* m_badgeBox = nullptr;
};

// The cards in rows of `cols`, each as tall as the height allows (no taller than 1.35 times its
// width when the area is taller than 400).
class PairsBoard : public ui::LayoutBox {
public:
    PairsBoard(int cards, int cols, std::function<void(int)> onTap)
        : m_cols(std::max(1, cols))
    {
        setObjectName(QStringLiteral("duel-pairs-board"));
        for (int i = 0; i < cards; ++i) {
            auto* card = new PairsCard(i, onTap);
            card->setParentItem(this);
            m_cards.push_back(card);
        }
    }
    int rows() const { return pairsRows(int(m_cards.size()), m_cols); }
    PairsCard* card(int i) const { return m_cards[size_t(i)]; }
    int count() const { return int(m_cards.size()); }

protected:
    QSizeF measureContent(QSizeF constraint) const override
    {
        return {constraint.width() > 0 ? constraint.width() : 400,
                constraint.height() > 0 ? constraint.height() : 300};
    }
    void arrange(const QRectF& content) override
    {
        const int r = std::max(1, rows());
        const double w = (content.width() - (m_cols - 1) * kGap) / m_cols;
        double h = (content.height() - (r - 1) * kGap) / r;
        if (content.height() > 400)
            h = std::min(h, 1.35 * w);
        for (int i = 0; i < count(); ++i)
            m_cards[size_t(i)]->setGeometry(QRectF(content.left() + (i % m_cols) * (w + kGap),
                                                   content.top() + (i / m_cols) * (h + kGap), w, h));
    }

private:
    int m_cols;
    std::vector<PairsCard*> m_cards;
};

class PairsBody : public DuelLiveView {
public:
    PairsBody(const DuelState& state, PairsActions actions)
        : m_actions(std::move(actions))
    {
        setObjectName(QStringLiteral("duel-pairs-area"));
        setState(state);
    }

    void setState(const DuelState& s) override
    {
        const bool mine = m_actions.myTurn && m_actions.myTurn(s);
        const int kind = !s.memory ? 0 : (s.memBoard < 0 || s.memFaces.isEmpty()) ? 1 : 2;
        const int cols = s.memory ? s.memory->cols : 5;
        if (!child() || kind != m_kind || (kind == 2 && (s.memBoard != m_board
                                                         || s.memFaces.size() != m_board_->count()))
            || mine != m_mine) {
            m_kind = kind;
            m_board = s.memBoard;
            m_mine = mine;
            setChild(build(s, kind, cols, mine));
        }
        if (kind != 2)
            return;
        const bool may = pairsMayFlip(s, mine);
        for (int i = 0; i < m_board_->count(); ++i)
            m_board_->card(i)->set(s.memFaces[i], i < s.memOwners.size() ? s.memOwners[i] : std::nullopt,
                                   s.memMismatch.contains(i), may);
        const TurnPillFace pill = pairsTurnPill(s.turnEndsLocal, s.memory->turnMs, platform::time::nowMs());
        m_ring->setValue(pill.fill());
        m_seconds->setText(QString::number(pill.seconds));
        m_boardLabel->setText(trArgs(QStringLiteral("САМБАР {0}/{1}"),
                                     {QString::number(s.memBoard + 1),
                                      QString::number(std::max(1, s.memBoardCount))}));
        if (m_title->text() != s.memTitle)
            m_title->setText(s.memTitle);
    }

private:
    QGraphicsWidget* build(const DuelState& s, int kind, int cols, bool mine)
    {
        m_board_ = nullptr;
        if (kind == 0)
            return new ui::SizedBox(QSizeF(0, 0));
        if (kind == 1) {
            auto* spinner = new ui::Spinner(QColor::fromRgba(AppColors::orange), 36);
            spinner->setObjectName(QStringLiteral("duel-pairs-spinner"));
            return new ui::Align(Qt::AlignCenter, spinner);
        }
        auto* info = new ui::Column;
        info->setSpacing(10);
        info->setCrossAlign(ui::CrossAlign::Stretch);
        m_boardLabel = areaText(QString(), AppText::body(11, {.color = AppColors::muted, .weight = 900}));
        info->add(m_boardLabel);
        m_title = areaText(QString(), AppText::display(17, {.color = AppColors::ink, .weight = 900}), 2);
        info->add(new ui::SizedBox(QSizeF(-1, 44), m_title));
        // The turn pill: a ring with the seconds and whose turn it is.
        const quint32 colour = mine ? AppColors::green : AppColors::muted;
        auto* ringStack = new ui::Stack;
        m_ring = new ui::ProgressRing(28);
        m_ring->setStrokeWidth(3.5);
        QColor track = QColor::fromRgba(AppColors::ink);
        track.setAlphaF(0.1);
        m_ring->setColors(QColor::fromRgba(colour), track);
        m_ring->setObjectName(QStringLiteral("duel-pairs-ring"));
        ringStack->add(m_ring);
        m_seconds = areaText(QString(), AppText::body(11, {.color = colour, .weight = 900}), 1, true,
                             QStringLiteral("duel-pairs-seconds"));
        ringStack->add(m_seconds, Qt::AlignCenter);
        auto* pillRow = new ui::Row;
        pillRow->setSpacing(8);
        pillRow->setCrossAlign(ui::CrossAlign::Center);
        pillRow->add(new ui::SizedBox(QSizeF(28, 28), ringStack));
        pillRow->addFlex(areaText(mine ? QStringLiteral("ТАНЫ ЭЭЛЖ!") : QStringLiteral("Түүний ээлж…"),
                                  AppText::body(13, {.color = colour, .weight = 900})));
        info->add(areaBox(pillRow, AreaBox{mine ? tint(AppColors::green, 0.18) : AppColors::cream,
                                           0x00000000, 0, 999, 0, QMarginsF(8, 6, 12, 6)},
                          QStringLiteral("duel-pairs-turn")));
        info->add(areaText(mine ? QStringLiteral("Хоёр карт эргүүлж хосыг нь ол. Олбол дахин ээлж!")
                                : QStringLiteral("Түүний эргүүлсэн картуудыг санаарай 👀"),
                           AppText::body(12, {.color = AppColors::muted, .weight = 700}), 4));
        info->addStretch();

        const std::function<void(int)> flip = m_actions.flip;
        m_board_ = new PairsBoard(int(s.memFaces.size()), cols, [flip](int i) {
            if (flip)
                flip(i);
        });
        auto* row = new ui::Row;
        row->setSpacing(12);
        row->setCrossAlign(ui::CrossAlign::Stretch);
        row->addFlex(info, 1);
        row->addFlex(m_board_, 3);
        return row;
    }

    PairsActions m_actions;
    int m_kind = -1;
    int m_board = -2;
    bool m_mine = false;
    PairsBoard* m_board_ = nullptr;
    ui::ProgressRing* m_ring = nullptr;
    FitText* m_seconds = nullptr;
    FitText* m_boardLabel = nullptr;
    FitText* m_title = nullptr;
};

}  // namespace

DuelLiveView* makePairsArea(const DuelState& state, PairsActions actions)
{
    return new PairsBody(state, std::move(actions));
}

QGraphicsWidget* makePairsArea(const DuelState& state,
                               const std::shared_ptr<DuelController>& controller)
{
    const std::weak_ptr<DuelController> weak = controller;
    PairsActions actions;
    actions.flip = [weak](int position) {
        platform::ui::launch([weak, position]() -> QCoro::Task<void> {
            if (auto c = weak.lock())
                return c->memoryFlip(position);
            return []() -> QCoro::Task<void> { co_return; }();
        });
    };
    actions.myTurn = [weak](const DuelState& s) {
        auto c = weak.lock();
        return c && s.turnUserId && s.turnUserId == c->myId();
    };
    return makePairsArea(state, std::move(actions));
}

}  // namespace zirvel
