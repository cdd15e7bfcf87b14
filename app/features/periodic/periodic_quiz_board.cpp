#include "app/features/periodic/periodic_quiz_board.h"

#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "app/data/elements/element_tables.h"
#include "app/features/periodic/periodic_paint.h"
#include "platform/time/animation_controller.h"
#include "platform/time/curves.h"

#include <cmath>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>

namespace zirvel {

using periodic::drawFitText;
using periodic::drawStickerBox;
using periodic::tintOverWhite;

namespace {

const QColor kInk = QColor::fromRgba(AppColors::ink);
const QColor kRed = QColor::fromRgba(AppColors::red);

TextStyle textStyle(double size, int weight, quint32 colour)
{
    TextStyle s = AppText::display(size, {.color = colour, .weight = weight});
    s.color = colour;
    return s;
}

QColor withAlpha(QColor c, double a)
{
    c.setAlphaF(a);
    return c;
}

QColor blendOver(QColor top, double alpha, QColor under)
{
    return QColor(int(std::lround(under.red() + (top.red() - under.red()) * alpha)),
                  int(std::lround(under.green() + (top.green() - under.green()) * alpha)),
                  int(std::lround(under.blue() + (top.blue() - under.blue()) * alpha)));
}

}  // namespace

PeriodicQuizBoard::PeriodicQuizBoard(Params params, QGraphicsItem* parent)
    : QGraphicsWidget(parent)
    , m_pop(std::make_unique<platform::time::AnimationController>(std::chrono::milliseconds(320), 1))
{
    setObjectName(QStringLiteral("periodic-quiz-board"));
    m_pop->addListener([this] { update(); });
    setParams(std::move(params));
}

PeriodicQuizBoard::~PeriodicQuizBoard() = default;

QSizeF PeriodicQuizBoard::boardSize() const
{
    return QSizeF(QuizGrid::width, QuizGrid::heightFor(m_params.rows));
}

void PeriodicQuizBoard::setParams(Params params)
{
    const bool newPop = params.popNumber && params.popNumber != m_params.popNumber;
    m_params = std::move(params);
    resize(boardSize());
    if (newPop)
        m_pop->forward(0.0);
    update();
}

double PeriodicQuizBoard::popScale() const
{
    return 1.3 - 0.3 * platform::time::curves::easeOutBack(m_pop->value());
}

bool PeriodicQuizBoard::tapAt(QPointF point)
{
    if (m_params.locked)
        return false;
    std::optional<int> hit;
    for (const QuizElement& e : m_params.elements) {
        if (e.row > m_params.rows || !QuizGrid::cellRect(e.row, e.col).contains(point))
            continue;
        if (!m_params.playable.contains(e.number) || m_params.found.contains(e.number))
            return false;
        hit = e.number;
        break;
    }
    if (!hit)
        return false;
    // The callback may hand this board new parameters, itself included: call a copy.
    const std::function<void(int)> onTap = m_params.onTap;
    if (onTap)
        onTap(*hit);
    return true;
}

void PeriodicQuizBoard::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    event->setAccepted(event->button() == Qt::LeftButton);
}

void PeriodicQuizBoard::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    if (rect().contains(event->pos()))
        tapAt(event->pos());
}

void PeriodicQuizBoard::paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*)
{
    p->setRenderHint(QPainter::Antialiasing);
    const QColor white(Qt::white);
    for (const QuizElement& e : m_params.elements) {
        if (e.row > m_params.rows)
            continue;
        QRectF r = QuizGrid::cellRect(e.row, e.col);
        const QRgb colour = categoryColor(e.category);
        const bool inGame = m_params.playable.contains(e.number);
        const bool answered = m_params.found.contains(e.number);
        const bool wrong = m_params.wrongNumber == e.number;
        const bool pop = m_params.popNumber == e.number && m_pop->isAnimating();
        if (pop) {
            const double s = popScale();
            const QPointF c = r.center();
            r = QRectF(c.x() - r.width() * s / 2, c.y() - r.height() * s / 2, r.width() * s,
                       r.height() * s);
        }
        QColor fill;
        QColor border = kInk;
        double borderWidth = 2;
        double shadow = 2;
        if (!inGame) {
            fill = tintOverWhite(colour, 0.10);
            border = withAlpha(kInk, 0.12);
            borderWidth = 1.5;
            shadow = 0;
        } else if (!answered) {
            fill = tintOverWhite(colour, 0.25);
        } else {
            fill = QColor::fromRgba(colour);
        }
        if (wrong) {
            fill = blendOver(kRed, 0.45, fill);
            border = kRed;
            borderWidth = 3;
        }
        if (shadow > 0) {
            p->setPen(Qt::NoPen);
            p->setBrush(kInk);
            p->drawRoundedRect(r.translated(0, shadow), 6, 6);
        }
        drawStickerBox(*p, r, fill, border, borderWidth, 6, 0);
        if (answered) {
            // The small atomic number in the corner reads only on a board drawn large enough
            // (9 px on the screen); on a small board the symbol alone names the element.
            if (10 * std::hypot(p->worldTransform().m21(), p->worldTransform().m22()) >= 9)
                drawFitText(*p, QRectF(r.left() + 4, r.top() + 2, r.width() - 8, 13),
                            QString::number(e.number), textStyle(10, 800, AppColors::inkSoft),
                            Qt::AlignLeft | Qt::AlignVCenter);
            const std::optional<double> mass = m_params.showMass ? elementMass(e.number)
                                                                 : std::nullopt;
            const QRectF symbolBox = mass ? QRectF(r.left() + 3, r.top() + 14, r.width() - 6, 34)
                                          : QRectF(r.left() + 3, r.top() + 12, r.width() - 6,
                                                   r.height() - 18);
            drawFitText(*p, symbolBox, zirvel::tr(e.symbol), textStyle(19, 900, AppColors::ink));
            if (mass)
                drawFitText(*p, QRectF(r.left() + 3, r.bottom() - 20, r.width() - 6, 14),
                            zirvel::tr(formatElementMass(*mass)),
                            textStyle(9, 700, AppColors::muted));
        } else {
            const QString hint = m_params.hint == QuizCellHint::number ? QString::number(e.number)
                                                                       : zirvel::tr(e.symbol);
            TextStyle s = textStyle(19, 900, AppColors::ink);
            if (!inGame)
                s.color = withAlpha(kInk, 0.22).rgba();
            drawFitText(*p, r.adjusted(4, 4, -4, -4), hint, s);
        }
    }
}

// --- Prompt card ---

QuizPromptCard::QuizPromptCard(QuizElement element, PeriodicQuizType type, int index, int total,
                               bool showCounter, QGraphicsItem* parent)
    : QGraphicsWidget(parent)
{
    setObjectName(QStringLiteral("periodic-quiz-prompt"));
    set(std::move(element), type, index, total, showCounter);
}

void QuizPromptCard::set(QuizElement element, PeriodicQuizType type, int index, int total,
                         bool showCounter)
{
    m_element = std::move(element);
    m_type = type;
    m_index = index;
    m_total = total;
    m_showCounter = showCounter;
    update();
}

QString QuizPromptCard::mainLine() const
{
    switch (m_type.value) {
    case PeriodicQuizType::number:
        return m_element.symbol;
    case PeriodicQuizType::symbol:
        return m_element.name;
    case PeriodicQuizType::mass:
        break;
    }
    const std::optional<double> mass = elementMass(m_element.number);
    return mass ? formatElementMass(*mass) : QStringLiteral("?");
}

QString QuizPromptCard::secondLine() const
{
    switch (m_type.value) {
    case PeriodicQuizType::number:
        return m_element.name;
    case PeriodicQuizType::symbol:
        return QStringLiteral("Тэмдгийг нь ол");
    case PeriodicQuizType::mass:
        break;
    }
    return QStringLiteral("Атомын масс");
}

void QuizPromptCard::paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*)
{
    p->setRenderHint(QPainter::Antialiasing);
    // Kept a pixel inside the box, so nothing is left behind when the card hides.
    const QRectF box = rect().adjusted(1, 1, -1, -7);
    drawStickerBox(*p, box, Qt::white, kInk, 3, 20, 5);
    const double mainSize = m_type.value == PeriodicQuizType::number ? 46 : 32;
    const double counter = m_showCounter ? 19 : 0;
    const double total = mainSize * 1.15 + 26 + counter;
    double y = box.top() + (box.height() - total) / 2;
    const QRectF inner = box.adjusted(14, 0, -14, 0);
    drawFitText(*p, QRectF(inner.left(), y, inner.width(), mainSize * 1.15),
                zirvel::tr(mainLine()), textStyle(mainSize, 900, AppColors::ink));
    y += mainSize * 1.15;
    drawFitText(*p, QRectF(inner.left(), y, inner.width(), 26), zirvel::tr(secondLine()),
                textStyle(21, 600, AppColors::muted));
    y += 26;
    if (m_showCounter)
        drawFitText(*p, QRectF(inner.left(), y, inner.width(), 19),
                    QStringLiteral("%1 / %2").arg(m_index + 1).arg(m_total),
                    textStyle(15, 700, AppColors::muted));
}

// --- Flying cell ---

QuizFlyingCell::QuizFlyingCell(QuizElement element, QGraphicsItem* parent)
    : QGraphicsWidget(parent)
    , m_element(std::move(element))
{
    setObjectName(QStringLiteral("periodic-quiz-flying"));
    setAcceptedMouseButtons(Qt::NoButton);
}

void QuizFlyingCell::paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*)
{
    p->setRenderHint(QPainter::Antialiasing);
    // The shadow stays inside the box, so a moving cell leaves nothing behind.
    const QRectF box = rect().adjusted(1, 1, -1, -5);
    p->setPen(Qt::NoPen);
    p->setBrush(kInk);
    p->drawRoundedRect(box.translated(0, 4), 8, 8);
    drawStickerBox(*p, box, QColor::fromRgba(categoryColor(m_element.category)), kInk, 2.5, 8, 0);
    drawFitText(*p, box.adjusted(6, 6, -6, -6), zirvel::tr(m_element.symbol),
                textStyle(22, 900, AppColors::ink));
}

}  // namespace zirvel
