#include "app/core/widgets/pill_menu.h"

#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/sticker_button.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/sized_box.h"

#include <QGraphicsSceneMouseEvent>
#include <QPainter>

namespace zirvel {

namespace {
TextStyle badgeStyle()
{
    return AppText::body(10, {.color = AppColors::white, .weight = 900});
}

QGraphicsWidget* glyph(const QString& text, double size, quint32 colour)
{
    auto* label = new FitText(text, AppText::body(size, {.color = colour, .height = 1.0}));
    label->setTextAlign(Qt::AlignCenter);
    return new platform::ui::SizedBox(QSizeF(size, size), label);
}

QGraphicsWidget* iconOf(const PillMenuOption& option, double size, quint32 colour)
{
    if (option.iconBuilder)
        if (auto* icon = option.iconBuilder(size, colour))
            return icon;
    return new platform::ui::SizedBox(QSizeF(size, size));
}

// A menu row: cream when current, an orange wash while pressed or hovered.
class MenuRow : public platform::ui::Row {
public:
    MenuRow(bool current, std::function<void()> onTap)
        : m_current(current)
        , m_onTap(std::move(onTap))
    {
        setAcceptHoverEvents(true);
        setAcceptedMouseButtons(Qt::LeftButton);
    }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        const QRectF box(QPointF(), size());
        if (m_current)
            painter->fillRect(box, QColor::fromRgba(AppColors::cream));
        if (m_hover || m_pressed) {
            QColor wash = QColor::fromRgba(AppColors::orange);
            wash.setAlphaF(0.08f);
            painter->fillRect(box, wash);
        }
    }
    void tap() { m_onTap(); }

protected:
    void hoverEnterEvent(QGraphicsSceneHoverEvent*) override { m_hover = true, update(); }
    void hoverLeaveEvent(QGraphicsSceneHoverEvent*) override { m_hover = false, update(); }
    void mousePressEvent(QGraphicsSceneMouseEvent*) override { m_pressed = true, update(); }
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override
    {
        m_pressed = false;
        update();
        if (contains(event->pos()))
            m_onTap();
    }

private:
    bool m_current;
    bool m_hover = false;
    bool m_pressed = false;
    std::function<void()> m_onTap;
};

class MenuPanel : public platform::ui::Column {
public:
    MenuPanel() { setFlag(ItemClipsChildrenToShape); }
    QPainterPath shape() const override
    {
        QPainterPath path;
        path.addRoundedRect(QRectF(QPointF(), size()).adjusted(2.5, 2.5, -2.5, -2.5), 16, 16);
        return path;
    }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(QPen(QColor::fromRgba(AppColors::ink), 2.5));
        painter->setBrush(Qt::white);
        painter->drawRoundedRect(QRectF(QPointF(), size()).adjusted(1.25, 1.25, -1.25, -1.25), 18,
                                 18);
        painter->restore();
    }
};
}  // namespace

CountBadge::CountBadge(int count, QGraphicsItem* parent)
    : QGraphicsWidget(parent)
    , m_text(zirvel::tr(textFor(count)))
{
    setAcceptedMouseButtons(Qt::NoButton);
    const QFontMetricsF metrics(badgeStyle().font());
    const QSizeF natural(
        std::max(metrics.horizontalAdvance(m_text) + 10 + 4, metrics.height() + 2 + 4),
        metrics.height() + 2 + 4);
    setPreferredSize(natural);
    setMinimumSize(natural);
    setMaximumSize(natural);
    resize(natural);
}

QString CountBadge::textFor(int count)
{
    return count >= 100 ? QStringLiteral("99+") : QString::number(count);
}

void CountBadge::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    const QRectF box = QRectF(QPointF(), size()).adjusted(1, 1, -1, -1);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(Qt::white, 2));
    painter->setBrush(QColor::fromRgba(AppColors::red));
    painter->drawRoundedRect(box, box.height() / 2, box.height() / 2);
    painter->setFont(badgeStyle().font());
    painter->setPen(Qt::white);
    painter->drawText(box, Qt::AlignCenter, m_text);
    painter->restore();
}

// ---------------------------------------------------------------------------------------------

PillMenu::PillMenu(std::vector<PillMenuOption> options, std::optional<QString> selected,
                   std::function<void(const QString&)> onSelected, QString triggerKey,
                   QString itemKeyPrefix, std::optional<PillMenuOption> fallbackOption,
                   QGraphicsItem* parent)
    : QGraphicsWidget(parent)
    , m_options(std::move(options))
    , m_onSelected(std::move(onSelected))
    , m_itemKeyPrefix(std::move(itemKeyPrefix))
{
    const auto found =
        std::find_if(m_options.begin(), m_options.end(),
                     [&](const PillMenuOption& o) { return selected && o.value == *selected; });
    if (found != m_options.end())
        m_current = *found;
    else if (fallbackOption)
        m_current = *fallbackOption;
    else if (!m_options.empty())
        m_current = m_options.front();
    for (const auto& option : m_options)
        if (option.value != m_current.value)
            m_badgeTotal += option.count;

    auto* row = new platform::ui::Row;
    row->setCrossAlign(platform::ui::CrossAlign::Center);
    row->setPreferredHeight(44);
    row->add(iconOf(m_current, 16, AppColors::white));
    row->addSpacing(6);
    row->add(new FitText(m_current.label,
                         AppText::body(12.5, {.color = AppColors::white, .weight = 900})));
    row->addSpacing(2);
    row->add(glyph(QString::fromUtf8("▾"), 22, AppColors::white));
    m_trigger = new StickerButton(
        row, [this] { setOpen(!isOpen()); }, this);
    m_trigger->setObjectName(triggerKey);
    m_trigger->setBackground(AppColors::orange);
    m_trigger->setForeground(AppColors::white);
    m_trigger->setPadding(QMarginsF(13, 0, 8, 0));
    m_trigger->setRadius(999);
    m_trigger->setBorderWidth(3);
    m_trigger->setDepth(5);
    m_trigger->adjustSize();
    const QSizeF pill = m_trigger->size();
    setPreferredSize(pill);
    resize(pill);

    if (m_badgeTotal > 0) {
        m_badge = new CountBadge(m_badgeTotal, this);
        m_badge->setPos(pill.width() + 5 - m_badge->size().width(), -6);
        m_badge->setZValue(2);
    }

    auto* panel = new MenuPanel;
    panel->setPadding(QMarginsF(0, 6, 0, 6));
    panel->setCrossAlign(platform::ui::CrossAlign::Stretch);
    for (const auto& option : m_options)
        panel->add(makeRow(option, option.value == m_current.value));
    panel->setParentItem(this);
    panel->adjustSize();
    panel->setPos(0, pill.height() + 8);
    panel->setZValue(100);
    panel->setVisible(false);
    m_panel = panel;
}

QGraphicsWidget* PillMenu::makeRow(const PillMenuOption& option, bool isCurrent)
{
    const QString value = option.value;
    auto* row = new MenuRow(isCurrent, [this, value] { choose(value); });
    row->setObjectName(m_itemKeyPrefix + value);
    row->setPadding(QMarginsF(14, 10, 14, 10));
    row->setCrossAlign(platform::ui::CrossAlign::Center);
    row->add(iconOf(option, 16, isCurrent ? AppColors::orange : AppColors::muted));
    row->addSpacing(8);
    auto* label = new FitText(
        option.label, AppText::body(13, {.color = isCurrent ? AppColors::orange : AppColors::ink,
                                         .weight = 900}));
    label->setMaxLines(1);
    row->add(new platform::ui::SizedBox(QSizeF(150, -1), label));
    QGraphicsWidget* end = nullptr;
    if (isCurrent) {
        end = glyph(QString::fromUtf8("✓"), 18, AppColors::orange);
        end->setObjectName(QStringLiteral("pill-check"));
    } else if (option.count >= 1) {
        end = new CountBadge(option.count);
    }
    auto* slot = new platform::ui::Row;
    slot->setPreferredWidth(30);
    slot->setMainAlign(platform::ui::MainAlign::Center);
    slot->setCrossAlign(platform::ui::CrossAlign::Center);
    if (end)
        slot->add(end);
    row->add(slot);
    return row;
}

bool PillMenu::isOpen() const
{
    return m_panel->isVisible();
}

void PillMenu::setOpen(bool open)
{
    m_panel->setVisible(open);
}

QList<QGraphicsWidget*> PillMenu::rows() const
{
    QList<QGraphicsWidget*> out;
    for (auto* item : m_panel->childItems())
        if (auto* row = dynamic_cast<MenuRow*>(item))
            out.append(row);
    return out;
}

void PillMenu::choose(const QString& value)
{
    setOpen(false);
    if (m_onSelected)
        m_onSelected(value);
}

}  // namespace zirvel
