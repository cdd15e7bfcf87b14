#include "app/features/duel/areas/duel_element_board.h"

#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "app/features/periodic/periodic_paint.h"
#include "platform/time/animation_controller.h"
#include "platform/ui/motion/tween.h"

#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <cmath>

namespace zirvel {

namespace {

TextStyle cellText(double size, int weight, QColor colour)
{
    TextStyle s = AppText::display(size, {.weight = weight});
    s.color = colour.rgba();
    return s;
}

}  // namespace

void paintDuelCell(QPainter& p, const QuizElement& e, const DuelCellLook& look)
{
    const QRectF r = QuizGrid::cellRect(e.row, e.col);
    p.save();
    p.setOpacity(p.opacity() * look.opacity);
    if (look.raised) {
        p.setPen(Qt::NoPen);
        p.setBrush(look.ink);
        p.drawRoundedRect(r.translated(0, 2), 6, 6);
    }
    periodic::drawStickerBox(p, r, look.fill, look.border, look.borderWidth, 6, 0);
    QColor number = look.ink;
    number.setAlphaF(number.alphaF() * 0.7);
    periodic::drawFitText(p, QRectF(r.left() + 4, r.top() + 2, r.width() - 8, 13),
                          QString::number(e.number), cellText(10, 800, number),
                          Qt::AlignLeft | Qt::AlignVCenter);
    periodic::drawFitText(p, QRectF(r.left() + 3, r.top() + 14, r.width() - 6, r.height() - 20),
                          zirvel::tr(e.symbol), cellText(20, 900, look.ink));
    if (!look.badge.isEmpty()) {
        const QRectF badge(r.right() - 20, r.top() - 6, 26, 26);
        p.setPen(QPen(Qt::white, 2));
        p.setBrush(look.badgeFill);
        p.drawEllipse(badge);
        periodic::drawFitText(p, badge.adjusted(3, 3, -3, -3), look.badge,
                              cellText(14, 900, Qt::white));
    }
    p.restore();
}

DuelElementBoard::DuelElementBoard(Params params, QGraphicsItem* parent)
    : QGraphicsWidget(parent)
{
    setObjectName(QStringLiteral("duel-element-board"));
    setParams(std::move(params));
}

DuelElementBoard::~DuelElementBoard() = default;

DuelCellLook DuelElementBoard::shownLook(int index) const
{
    const DuelCellLook& to = m_looks[std::size_t(index)];
    const Change& change = m_changes[std::size_t(index)];
    if (!change.progress || !change.progress->isAnimating())
        return to;
    const double t = change.progress->value();
    DuelCellLook look = to;
    look.fill = platform::ui::interpolate(change.from.fill, to.fill, t);
    look.border = platform::ui::interpolate(change.from.border, to.border, t);
    look.borderWidth = platform::ui::interpolate(change.from.borderWidth, to.borderWidth, t);
    look.opacity = platform::ui::interpolate(change.from.opacity, to.opacity, t);
    return look;
}

void DuelElementBoard::setParams(Params params)
{
    m_params = std::move(params);
    m_shown.clear();
    for (const QuizElement& e : m_params.elements)
        if (e.number <= m_params.max)
            m_shown.push_back(&e);
    m_height = duelBoardHeight(m_params.elements, m_params.max);
    m_looks.assign(m_shown.size(), DuelCellLook{});
    m_images.assign(m_shown.size(), CellImage{});
    m_changes.clear();
    m_changes.resize(m_shown.size());
    if (m_params.look)
        for (std::size_t i = 0; i < m_shown.size(); ++i)
            m_looks[i] = m_params.look(*m_shown[i]);
    setAcceptedMouseButtons(m_params.onTap ? Qt::LeftButton : Qt::NoButton);
    update();
}

bool DuelElementBoard::refresh()
{
    if (!m_params.look)
        return false;
    bool changed = false;
    for (std::size_t i = 0; i < m_shown.size(); ++i) {
        const DuelCellLook& now = m_params.look(*m_shown[i]);
        if (now == m_looks[i])
            continue;
        Change& change = m_changes[i];
        change.from = shownLook(int(i));
        if (!change.progress) {
            change.progress = std::make_unique<platform::time::AnimationController>(
                std::chrono::milliseconds(180), 1.0);
            change.progress->addListener([this] { update(); });
        }
        m_looks[i] = now;
        change.progress->forward(0.0);
        changed = true;
    }
    if (changed)
        update();
    return changed;
}

QSizeF DuelElementBoard::boardSize() const
{
    return QSizeF(QuizGrid::width, m_height);
}

QTransform DuelElementBoard::boardTransform() const
{
    const QRectF box = rect();
    if (box.isEmpty())
        return {};
    const double s = std::min(box.width() / QuizGrid::width, box.height() / m_height);
    QTransform t;
    t.translate(box.left() + (box.width() - QuizGrid::width * s) / 2,
                box.top() + (box.height() - m_height * s) / 2);
    t.scale(s, s);
    return t;
}

QPointF DuelElementBoard::toBoard(QPointF local) const
{
    return boardTransform().inverted().map(local);
}

bool DuelElementBoard::tapAt(QPointF boardPoint)
{
    const DuelCellLookFn look = m_params.look;
    const std::optional<int> hit = duelBoardTapAt(m_params.elements, m_params.max, look,
                                                  bool(m_params.onTap), boardPoint);
    if (!hit)
        return false;
    // The callback may hand this board new parameters: call a copy.
    const std::function<void(int)> onTap = m_params.onTap;
    onTap(*hit);
    return true;
}

void DuelElementBoard::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    event->setAccepted(event->button() == Qt::LeftButton && m_params.onTap);
}

void DuelElementBoard::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    if (rect().contains(event->pos()))
        tapAt(toBoard(event->pos()));
}

void DuelElementBoard::paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*)
{
    if (rect().isEmpty())
        return;
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    p->setTransform(boardTransform(), true);
    const double dpr = p->device() ? p->device()->devicePixelRatioF() : 1.0;
    const double scale = std::max(1e-3, std::abs(p->transform().m11()) * dpr);
    if (scale != m_imageScale) {
        m_imageScale = scale;
        m_images.assign(m_shown.size(), CellImage{});
    }
    // Room around the cell for its shadow and the badge standing out of its corner.
    constexpr double kMargin = 8;
    // Without rotation or shear each image goes on whole device pixels untransformed, the
    // fastest blit there is; the images are already made at the device scale.
    const QTransform world = p->worldTransform();
    const bool plainBlit = world.type() <= QTransform::TxScale && world.m11() > 0 && world.m22() > 0
                           && std::abs(world.m11() * dpr - world.m22() * dpr) < 1e-9;
    for (std::size_t i = 0; i < m_shown.size(); ++i) {
        const QuizElement& e = *m_shown[i];
        const QRectF box = QuizGrid::cellRect(e.row, e.col).adjusted(-kMargin, -kMargin, kMargin,
                                                                     kMargin);
        CellImage& cell = m_images[i];
        const DuelCellLook look = shownLook(int(i));
        DuelCellLook opaque = look;
        opaque.opacity = 1;
        if (cell.image.isNull() || !(cell.look == opaque)) {
            cell.look = opaque;
            cell.image = QImage(QSize(int(std::ceil(box.width() * scale)),
                                      int(std::ceil(box.height() * scale))),
                                QImage::Format_ARGB32_Premultiplied);
            cell.image.fill(Qt::transparent);
            QPainter ip(&cell.image);
            ip.setRenderHint(QPainter::Antialiasing);
            ip.scale(scale, scale);
            ip.translate(-box.topLeft());
            paintDuelCell(ip, e, opaque);
        }
        p->setOpacity(look.opacity);
        if (plainBlit) {
            const QPointF at = world.map(box.topLeft());
            p->save();
            p->resetTransform();
            cell.image.setDevicePixelRatio(dpr);
            p->drawImage(QPointF(std::round(at.x() * dpr) / dpr, std::round(at.y() * dpr) / dpr), cell.image);
            p->restore();
            continue;
        }
        cell.image.setDevicePixelRatio(1);
        p->drawImage(QRectF(box.topLeft(), QSizeF(cell.image.width() / scale,
                                                  cell.image.height() / scale)),
                     cell.image);
    }
    p->restore();
}

}  // namespace zirvel
