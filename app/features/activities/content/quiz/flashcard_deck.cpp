#include "app/features/activities/content/quiz/flashcard_deck.h"

#include "app/core/icons/emoji_icon.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "platform/time/animation_controller.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/stack.h"
#include "platform/ui/motion/item_motion.h"
#include "platform/ui/view/flip_transform.h"

#include <QGraphicsSceneMouseEvent>

namespace zirvel {

using namespace platform::ui;

namespace {

BoxStyle faceStyle(QColor fill, bool shadow)
{
    BoxStyle style;
    style.fill = fill;
    style.borderColor = QColor::fromRgba(AppColors::ink);
    style.borderWidth = 3;
    style.radius = 26;
    if (shadow)
        style.shadows = {BoxShadow{QColor::fromRgba(AppColors::ink), QPointF(0, 5), 0, 0}};
    return style;
}

QGraphicsWidget* face(QGraphicsWidget* content, QColor fill, const QString& key)
{
    auto* box = new DecoratedBox(new Align(Qt::AlignCenter, content));
    box->setBoxStyle(faceStyle(fill, true));
    box->setPadding(QMarginsF(20, 20, 20, 20));
    box->setAcceptedMouseButtons(Qt::NoButton);
    box->setObjectName(key);
    return box;
}

FitText* centredText(const QString& text, const TextStyle& style, double minSize)
{
    auto* t = new FitText(text, style);
    t->setMaxLines(8);
    t->setMinFontSize(minSize);
    t->setTextAlign(Qt::AlignCenter);
    return t;
}

}  // namespace

FlipCard::FlipCard(const content::Flashcard& card, quint32 color, double scale,
                   QGraphicsItem* parent)
    : LayoutBox(parent)
    , m_card(card)
    , m_color(color)
    , m_scale(scale)
    , m_turn(
          std::make_unique<platform::time::AnimationController>(std::chrono::milliseconds(kTurnMs)))
{
    setAcceptedMouseButtons(Qt::LeftButton);
    m_turn->addListener([this] { applyTurn(); });
    rebuildFaces();
}

FlipCard::~FlipCard() = default;

double FlipCard::turn() const
{
    return m_turn->value();
}

bool FlipCard::showsBack() const
{
    return turn() * 180 > 90;
}

void FlipCard::setScale(double scale)
{
    if (scale == m_scale)
        return;
    m_scale = scale;
    rebuildFaces();
}

void FlipCard::rebuildFaces()
{
    for (QGraphicsWidget* old : {m_front, m_back})
        if (old) {
            release(old);
            delete old;
        }
    const double s = m_scale;
    auto* front = new Column;
    front->setCrossAlign(CrossAlign::Center);
    if (isHazardToken(m_card.front)) {
        front->add(new EmojiIcon(m_card.front, 130 * s));
    } else {
        if (!m_card.emoji.isEmpty()) {
            const bool picture = isImageToken(m_card.emoji);
            front->add(picture ? new EmojiIcon(m_card.emoji, 110 * s)
                               : new EmojiIcon(m_card.emoji, 46 * s, 40 * s));
            front->addSpacing(picture ? 12 : 8);
        }
        auto* text = centredText(
            zirvel::tr(m_card.front),
            AppText::display(40 * s, {.color = AppColors::white, .height = 1.1, .weight = 900}),
            14);
        text->setObjectName(QStringLiteral("flashcard-front-text"));
        front->add(text);
    }
    front->addSpacing(8);
    auto* pill = new DecoratedBox(new FitText(
        zirvel::tr(QStringLiteral("дарна уу")),
        AppText::body(11 * s, {.color = AppColors::ink, .letterSpacing = 1, .weight = 800})));
    BoxStyle pillStyle;
    pillStyle.fill = QColor(255, 255, 255, int(255 * 0.92));
    pillStyle.radius = 999;
    pill->setBoxStyle(pillStyle);
    pill->setPadding(QMarginsF(10, 3, 10, 3));
    front->add(pill);

    QGraphicsWidget* backContent;
    if (isHazardToken(m_card.back)) {
        backContent = new EmojiIcon(m_card.back, 90 * s);
    } else {
        auto* text = centredText(
            zirvel::tr(m_card.back),
            AppText::display(22 * s, {.color = AppColors::ink, .height = 1.1, .weight = 900}), 11);
        text->setObjectName(QStringLiteral("flashcard-back-text"));
        backContent = text;
    }
    m_front = face(front, QColor::fromRgba(m_color), QStringLiteral("flashcard-front"));
    m_back = face(backContent, Qt::white, QStringLiteral("flashcard-back"));
    adopt(m_front);
    adopt(m_back);
    applyTurn();
    relayout();
}

void FlipCard::flip()
{
    m_turned = !m_turned;
    if (m_turned)
        m_turn->forward();
    else
        m_turn->reverse();
}

void FlipCard::applyTurn()
{
    const double degrees = turn() * 180;
    Motion motion = motionOf(this);
    motion.projection = perspectiveRotateY(degrees, kPerspective);
    setMotion(this, motion);
    const bool back = degrees > 90;
    // The offset shadow would not follow the perspective: it is left out while the card turns.
    const bool still = turn() == 0 || turn() == 1;
    for (QGraphicsWidget* f : {m_front, m_back}) {
        auto* box = static_cast<DecoratedBox*>(f);
        if (box->boxStyle().shadows.empty() == still)
            box->setBoxStyle(faceStyle(box->boxStyle().fill, still));
    }
    m_front->setVisible(!back);
    m_back->setVisible(back);
    // The back is itself turned over, so it reads the right way round once the card has turned.
    setCentreScale(m_back, -1, 1);
}

QSizeF FlipCard::measureContent(QSizeF constraint) const
{
    return {std::max<qreal>(0, constraint.width()), std::max<qreal>(0, constraint.height())};
}

void FlipCard::arrange(const QRectF& content)
{
    place(m_front, content);
    place(m_back, content);
    applyTurn();
}

void FlipCard::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    event->setAccepted(event->button() == Qt::LeftButton);
}

void FlipCard::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    // A swipe of the pager is not a tap.
    if ((event->scenePos() - event->buttonDownScenePos(Qt::LeftButton)).manhattanLength() < 10
        && rect().contains(event->pos()))
        flip();
}

// A page: the card centred within the width limit, 8 at the sides and 6 above and below.
class FlashcardPage : public LayoutBox {
public:
    FlashcardPage(FlipCard* card, const FlashcardDeck* deck)
        : m_card(card)
        , m_deck(deck)
    {
        adopt(card);
    }

protected:
    QSizeF measureContent(QSizeF constraint) const override
    {
        return {std::max<qreal>(0, constraint.width()), std::max<qreal>(0, constraint.height())};
    }
    void arrange(const QRectF& content) override
    {
        const QRectF inner = content.adjusted(8, 6, -8, -6);
        const double width = std::min(inner.width(), m_deck->maxCardWidth());
        place(m_card, QRectF(inner.center().x() - width / 2, inner.top(), std::max(0.0, width),
                             std::max(0.0, inner.height())));
    }

private:
    FlipCard* m_card;
    const FlashcardDeck* m_deck;
};

FlashcardDeck::FlashcardDeck(const QString& title, const QString& successLabel,
                             std::vector<content::Flashcard> cards, ActivityGameInputs inputs,
                             QGraphicsWidget* backButton)
    : PagedCardsGame(QStringLiteral("flashcard"), title, successLabel,
                     QString::fromUtf8("Бүх картыг үзээрэй 👉"), int(cards.size()),
                     Stage{146, 460, 18, 0, 0, 62, 84, 52, 300}, std::move(inputs), backButton)
    , m_cards(std::move(cards))
{
    auto* hint = new FitText(zirvel::tr(QString::fromUtf8("Картыг дарж эргүүлээрэй 👆")),
                             AppText::body(12, {.color = AppColors::muted, .weight = 700}));
    hint->setMinFontSize(9);
    hint->setTextAlign(Qt::AlignCenter);
    setSubtitle(hint);
}

FlipCard* FlashcardDeck::card(int index) const
{
    return index >= 0 && index < int(m_flips.size()) ? m_flips[std::size_t(index)] : nullptr;
}

double FlashcardDeck::maxCardWidth() const
{
    return tall() ? std::min(0.62 * m_stageWidth, 760.0) : 1e9;
}

quint32 FlashcardDeck::cardColor(int index) const
{
    return kColors[std::size_t(index) % kColors.size()];
}

QGraphicsWidget* FlashcardDeck::makePage(int index)
{
    auto* flip = new FlipCard(m_cards[std::size_t(index)], cardColor(index), cardScale());
    flip->setObjectName(QStringLiteral("flashcard/%1").arg(index));
    m_flips.push_back(flip);
    return new FlashcardPage(flip, this);
}

void FlashcardDeck::tallChanged()
{
    for (FlipCard* flip : m_flips)
        flip->setScale(cardScale());
}

void FlashcardDeck::arrange(const QRectF& content)
{
    m_stageWidth = content.width();
    PagedCardsGame::arrange(content);
}

void registerFlashcardKind()
{
    registerActivityKind(QStringLiteral("flashcard"), [](const ActivityBuildContext& c) {
        std::vector<content::Flashcard> cards;
        for (content::Flashcard& card : content::records<content::Flashcard>(*c.data, "cards"))
            if (!card.front.isEmpty() || !card.back.isEmpty())
                cards.push_back(std::move(card));
        if (cards.empty())
            return static_cast<ActivityGame*>(nullptr);
        return static_cast<ActivityGame*>(
            new FlashcardDeck(c.title, c.successLabel, std::move(cards), c.inputs,
                              c.backButton ? c.backButton() : nullptr));
    });
}

}  // namespace zirvel
