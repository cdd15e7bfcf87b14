#include "app/features/activities/content/kit/choice_button.h"

#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/fit_text.h"
#include "platform/ui/a11y/semantics.h"
#include "platform/ui/input/interactive.h"

#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <cmath>

namespace zirvel::biokit {

using namespace platform::ui;

namespace {
constexpr quint32 kChosen = 0xFFFFD166;
constexpr quint32 kWrongFill = 0xFFFDE3DE;
constexpr quint32 kWrongText = 0xFFD94B3D;
}  // namespace

ChoiceButton::ChoiceButton(const QString& label, bool chosen, Look look,
                           std::function<void()> onTap, QGraphicsItem* parent)
    : LayoutBox(parent)
    , m_chosen(chosen)
    , m_look(look)
    , m_onTap(std::move(onTap))
{
    if (!label.isEmpty()) {
        const bool light = m_chosen && m_look.chosenFill.isValid();
        const quint32 colour = m_look.wrong ? kWrongText : light ? 0xFFFFFFFF : AppColors::ink;
        m_text = new FitText(label, AppText::body(m_look.fontSize, {.color = colour, .weight = 800}));
        m_text->setMaxLines(m_look.maxLines);
        m_text->setMinFontSize(m_look.minFontSize);
        m_text->setTextAlign(m_look.align);
        adopt(m_text);
    }
    markInteractive(this);
    setSemantics(this, {.label = label.isEmpty() ? QString() : zirvel::tr(label),
                        .role = SemanticsRole::Button,
                        .selected = m_chosen,
                        .mergeDescendants = true});
}

double ChoiceButton::radius() const
{
    return m_look.radius < 0 ? size().height() / 2 : m_look.radius;
}

QSizeF ChoiceButton::measureContent(QSizeF constraint) const
{
    const double w = constraint.width() > 0 ? constraint.width() : 160;
    const double h = constraint.height() > 0 ? std::min(constraint.height(), m_look.maxHeight)
                                             : m_look.maxHeight;
    return {w, h};
}

void ChoiceButton::arrange(const QRectF& content)
{
    if (!m_text)
        return;
    const double inset = m_look.radius < 0 ? std::min(18.0, content.height() / 2) : 10;
    const double box = m_look.checkBox ? std::min(24.0, content.height() - 12) + 10 : 0;
    place(m_text, content.adjusted(inset + box, 4, -inset, -4));
}

void ChoiceButton::paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*)
{
    p->setRenderHint(QPainter::Antialiasing);
    const double edge = m_look.wrong ? 3 : m_chosen ? (m_look.centreCheck ? 2.5 : 3) : 2;
    const QRectF r = rect().adjusted(edge / 2, edge / 2, -edge / 2, -edge / 2);
    QColor fill = Qt::white;
    if (m_look.wrong)
        fill = QColor::fromRgba(kWrongFill);
    else if (m_chosen)
        fill = m_look.chosenFill.isValid() ? m_look.chosenFill : QColor::fromRgba(kChosen);
    p->setBrush(fill);
    const quint32 edgeColour = m_look.wrong ? kWrongText : m_chosen ? AppColors::ink : 0x8C7A6B63;
    p->setPen(QPen(QColor::fromRgba(edgeColour), edge));
    const double rad = std::min(radius(), r.height() / 2);
    p->drawRoundedRect(r, rad, rad);
    if (m_look.centreCheck && m_chosen) {
        const double s = std::min(r.width(), r.height()) * 0.5;
        const QPointF o = r.center() - QPointF(s / 2, s / 2);
        p->setPen(QPen(Qt::white, std::max(2.5, s * 0.14), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p->drawPolyline(QPolygonF{o + QPointF(s * 0.15, s * 0.52), o + QPointF(s * 0.42, s * 0.78),
                                  o + QPointF(s * 0.88, s * 0.24)});
    }
    if (m_look.checkBox) {
        const double s = std::min(24.0, r.height() - 12);
        const double left = m_look.radius < 0 ? std::min(18.0, r.height() / 2) : 10;
        const QRectF box(r.left() + left, r.center().y() - s / 2, s, s);
        p->setBrush(m_chosen ? QColor::fromRgba(AppColors::ink) : QColor(Qt::white));
        p->setPen(QPen(QColor::fromRgba(AppColors::ink), 2));
        p->drawRoundedRect(box, 5, 5);
        if (m_chosen) {
            p->setPen(QPen(Qt::white, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p->drawPolyline(QPolygonF{box.topLeft() + QPointF(s * 0.22, s * 0.52),
                                      box.topLeft() + QPointF(s * 0.43, s * 0.72),
                                      box.topLeft() + QPointF(s * 0.8, s * 0.3)});
        }
    }
}

void ChoiceButton::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    event->accept();
}

void ChoiceButton::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    if (rect().contains(event->pos()) && m_onTap)
        m_onTap();
}

ChoiceGrid::ChoiceGrid(int count, Look look, Builder builder, QGraphicsItem* parent)
    : LayoutBox(parent)
    , m_count(count)
    , m_look(look)
    , m_builder(std::move(builder))
{
    rebuild(false);
}

bool ChoiceGrid::needsGrid(int count, double height, const Look& look)
{
    if (!look.allowGrid || count < 3 || height < 0 || !std::isfinite(height))
        return false;
    return (height - (count - 1) * look.gap) / count < 30;
}

int ChoiceGrid::rows() const
{
    return m_grid ? (m_count + 1) / 2 : m_count;
}

QGraphicsWidget* ChoiceGrid::button(int index) const
{
    return index >= 0 && index < int(m_buttons.size()) ? m_buttons[size_t(index)] : nullptr;
}

void ChoiceGrid::rebuild(bool grid)
{
    for (QGraphicsWidget* b : m_buttons) {
        release(b);
        b->deleteLater();
    }
    m_buttons.clear();
    m_grid = grid;
    m_built = true;
    for (int i = 0; i < m_count; ++i) {
        QGraphicsWidget* b = m_builder(i, grid);
        adopt(b);
        m_buttons.push_back(b);
    }
}

QSizeF ChoiceGrid::measureContent(QSizeF constraint) const
{
    const double w = constraint.width() > 0 ? constraint.width() : 240;
    if (constraint.height() > 0)
        return {w, constraint.height()};
    return {w, m_count * m_look.columnMax + std::max(0, m_count - 1) * m_look.gap};
}

void ChoiceGrid::arrange(const QRectF& content)
{
    const bool grid = needsGrid(m_count, content.height(), m_look);
    if (grid != m_grid || !m_built)
        rebuild(grid);
    const int rowCount = rows();
    if (rowCount == 0)
        return;
    const double share = (content.height() - (rowCount - 1) * m_look.gap) / rowCount;
    const double h = std::max(0.0, std::min(share, grid ? m_look.gridMax : m_look.columnMax));
    const double cellW = grid ? (content.width() - m_look.gap) / 2 : content.width();
    for (int i = 0; i < m_count; ++i) {
        const int row = grid ? i / 2 : i;
        const int col = grid ? i % 2 : 0;
        place(m_buttons[size_t(i)],
              QRectF(content.left() + col * (cellW + m_look.gap),
                     content.top() + row * (h + m_look.gap), cellW, h));
    }
}

}  // namespace zirvel::biokit
