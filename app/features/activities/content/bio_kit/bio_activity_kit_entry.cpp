#include "app/features/activities/content/bio_kit/bio_activity_kit_entry.h"

#include "app/core/theme/app_theme.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "platform/ui/input/keyboard.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/paint/box_painter.h"

#include <QGraphicsSceneMouseEvent>
#include <QPainter>

namespace zirvel::biokit {

using namespace platform::ui;

namespace {

constexpr quint32 kCream = 0xFFFFF1DD;
constexpr quint32 kYellow = 0xFFFFD166;
constexpr quint32 kMutedInk = 0xFF7A6B63;

QColor over(quint32 argb, double alpha)
{
    const QColor c = QColor::fromRgba(argb);
    return QColor::fromRgbF(1 - alpha + alpha * c.redF(), 1 - alpha + alpha * c.greenF(),
                            1 - alpha + alpha * c.blueF());
}

class KeypadKey : public LayoutBox {
public:
    KeypadKey(const QString& key, bool decimalComma, std::function<void()> onTap)
        : m_onTap(std::move(onTap))
    {
        setObjectName(QStringLiteral("bio-key-") + key);
        const bool special =
            key == QStringLiteral("⌫") || key == QStringLiteral("±") || key == QStringLiteral(".");
        m_style.fill = special ? over(0xFFE97A2B, 0.16) : QColor(Qt::white);
        m_style.borderColor = QColor::fromRgba(AppColors::ink);
        m_style.borderWidth = 2;
        m_style.radius = 10;
        QColor soft = QColor::fromRgba(AppColors::ink);
        soft.setAlphaF(0.12);
        m_style.shadows = {BoxShadow{QColor::fromRgba(AppColors::ink), {0, 3}, 0, 0},
                           BoxShadow{soft, {0, 16}, 28, -4}};
        const QString face = key == QStringLiteral(".") && decimalComma ? QStringLiteral(",") : key;
        m_face = new FitText(face, AppText::display(19, {.color = AppColors::ink, .weight = 900}));
        m_face->setMinFontSize(10);
        m_face->setTextAlign(Qt::AlignCenter);
        adopt(m_face);
        setAcceptedMouseButtons(Qt::LeftButton);
    }

    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        paintBox(painter, rect(), m_style);
    }

protected:
    QSizeF measureContent(QSizeF) const override { return {40, 46}; }
    void arrange(const QRectF& content) override
    {
        const QSizeF s = measure(m_face, {content.width(), -1});
        place(m_face, QRectF(content.left(), content.center().y() - s.height() / 2, content.width(),
                             s.height()));
    }
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override { event->accept(); }
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override
    {
        if (rect().contains(event->pos()) && m_onTap)
            m_onTap();
    }

private:
    std::function<void()> m_onTap;
    BoxStyle m_style;
    FitText* m_face;
};

}  // namespace

QGraphicsWidget* buildBioTray(QGraphicsWidget* content)
{
    auto* tray = new DecoratedBox(content);
    BoxStyle style;
    style.fill = QColor::fromRgba(kCream);
    style.borderColor = QColor::fromRgba(AppColors::ink);
    style.borderWidth = 2.5;
    style.radius = 16;
    style.shadows = AppShadows::sticker(AppColors::ink, {0, 4});
    tray->setBoxStyle(style);
    tray->setPadsBorder(true);
    tray->setPadding(QMarginsF(10, 8, 10, 8));
    tray->setObjectName(QStringLiteral("bio-tray"));
    return tray;
}

QGraphicsWidget* buildBioPromptCard(const QString& caption, const QString& prompt,
                                    const QString& hint, bool wide)
{
    auto* column = new Column;
    column->setCrossAlign(CrossAlign::Stretch);
    if (!caption.isEmpty()) {
        // The step counter is digits only.
        auto* c = new FitText(caption, AppText::body(12, {.color = AppColors::inkSoft,
                                                          .height = 1.2,
                                                          .letterSpacing = 0.6,
                                                          .weight = 800}));
        column->add(c);
        column->addSpacing(2);
    }
    auto* p = new FitText(
        prompt,
        AppText::display(wide ? 22 : 18, {.color = AppColors::ink, .height = 1.18, .weight = 900}));
    p->setMaxLines(3);
    p->setMinFontSize(12);
    p->setObjectName(QStringLiteral("bio-prompt"));
    column->add(p);
    if (const QString h = hint.trimmed(); !h.isEmpty()) {
        column->addSpacing(4);
        auto* t = new FitText(
            h, AppText::body(wide ? 14 : 13,
                             {.color = AppColors::inkSoft, .height = 1.3, .weight = 500}));
        t->setMaxLines(3);
        t->setMinFontSize(10);
        column->add(t);
    }
    auto* card = new DecoratedBox(column);
    BoxStyle style;
    style.fill = QColor::fromRgba(kYellow);
    style.borderColor = QColor::fromRgba(AppColors::ink);
    style.borderWidth = 2.5;
    style.radius = 16;
    style.shadows = AppShadows::sticker(AppColors::ink, {0, 4});
    card->setBoxStyle(style);
    card->setPadsBorder(true);
    card->setPadding(QMarginsF(14, wide ? 14 : 10, 14, wide ? 14 : 10));
    card->setObjectName(QStringLiteral("bio-prompt-card"));
    return card;
}

BioPillButton::BioPillButton(QGraphicsWidget* icon, const QString& label, bool enabled,
                             std::function<void()> onTap, QGraphicsItem* parent)
    : LayoutBox(parent)
    , m_icon(icon)
    , m_enabled(enabled)
    , m_onTap(std::move(onTap))
{
    setObjectName(QStringLiteral("bio-pill"));
    if (m_icon)
        adopt(m_icon);
    if (!label.isEmpty()) {
        auto* text = new FitText(
            label,
            AppText::body(13, {.color = enabled ? AppColors::ink : kMutedInk, .weight = 800}));
        m_label = text;
        adopt(m_label);
    }
    setAcceptedMouseButtons(Qt::LeftButton);
}

QSizeF BioPillButton::measureContent(QSizeF) const
{
    double w = 0;
    if (m_icon)
        w += 20;
    if (m_label)
        w += measure(m_label).width() + (m_icon ? 6 : 0);
    return {w + 2 * 16, 40};
}

void BioPillButton::arrange(const QRectF& content)
{
    const QSizeF labelSize = m_label ? measure(m_label) : QSizeF();
    const double total = (m_icon ? 20 : 0) + (m_label ? labelSize.width() + (m_icon ? 6 : 0) : 0);
    double x = content.center().x() - total / 2;
    if (m_icon) {
        place(m_icon, QRectF(x, content.center().y() - 10, 20, 20));
        x += 26;
    }
    if (m_label)
        place(m_label, QRectF(x, content.center().y() - labelSize.height() / 2, labelSize.width(),
                              labelSize.height()));
}

void BioPillButton::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    BoxStyle style;
    style.radius = rect().height() / 2;
    style.borderWidth = 2;
    style.borderColor = QColor::fromRgba(m_enabled ? AppColors::ink : kMutedInk);
    style.fill = m_enabled ? QColor(Qt::white) : QColor::fromRgba(kCream);
    if (m_enabled)
        style.shadows = AppShadows::sticker(AppColors::ink, {0, 3});
    paintBox(painter, rect(), style);
}

void BioPillButton::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    event->setAccepted(m_enabled);
}

void BioPillButton::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    if (m_enabled && rect().contains(event->pos()) && m_onTap)
        m_onTap();
}

const QStringList& BioKeypad::keys()
{
    static const QStringList k = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0", ".", "±", "⌫"};
    return k;
}

BioKeypad::BioKeypad(std::function<void(const QString&)> onKey, bool decimalComma,
                     QGraphicsWidget* trailing, QGraphicsItem* parent)
    : LayoutBox(parent)
    , m_trailing(trailing)
{
    setObjectName(QStringLiteral("bio-keypad"));
    auto shared = std::make_shared<std::function<void(const QString&)>>(std::move(onKey));
    for (const QString& k : keys()) {
        auto* key = new KeypadKey(k, decimalComma, [shared, k] {
            if (*shared)
                (*shared)(k);
        });
        adopt(key);
        m_keys.push_back(key);
    }
    if (m_trailing)
        adopt(m_trailing);
}

QGraphicsWidget* BioKeypad::key(const QString& text) const
{
    const auto i = keys().indexOf(text);
    return i >= 0 ? m_keys[i] : nullptr;
}

QSizeF BioKeypad::measureContent(QSizeF constraint) const
{
    return {constraint.width() >= 0 ? constraint.width() : 13 * 45.0,
            constraint.height() >= 0 ? constraint.height() : 46};
}

void BioKeypad::arrange(const QRectF& content)
{
    double right = content.right();
    if (m_trailing) {
        const QSizeF t = measure(m_trailing, {-1, content.height()});
        place(m_trailing, QRectF(right - t.width(), content.top(), t.width(), content.height()));
        right -= t.width() + 4;
    }
    const double each = (right - content.left()) / double(m_keys.size());
    for (size_t i = 0; i < m_keys.size(); ++i)
        place(m_keys[i], QRectF(content.left() + i * each + 2.5, content.top(),
                                std::max(0.0, each - 5), content.height()));
}

BioShrinkToFit::BioShrinkToFit(QGraphicsWidget* child, QGraphicsItem* parent)
    : LayoutBox(parent)
    , m_child(child)
{
    adopt(child);
}

QSizeF BioShrinkToFit::measureContent(QSizeF constraint) const
{
    const double width = constraint.width() >= 0 ? constraint.width() : measure(m_child).width();
    const double height = measure(m_child, {width, -1}).height();
    return {width, constraint.height() >= 0 ? std::min(height, constraint.height()) : height};
}

void BioShrinkToFit::arrange(const QRectF& content)
{
    const double height = measure(m_child, {content.width(), -1}).height();
    m_scale = height > content.height() && content.height() > 0 ? content.height() / height : 1.0;
    m_child->setTransform(m_scale == 1 ? QTransform() : QTransform::fromScale(m_scale, m_scale));
    // The transform scales about the child's origin, so its corner is placed where the scaled
    // child stands centred.
    const double x = content.left() + (content.width() - content.width() * m_scale) / 2;
    const double y = content.top() + std::max(0.0, (content.height() - height * m_scale) / 2);
    place(m_child, QRectF(QPointF(x, y), QSizeF(content.width(), height)));
}

std::optional<QString> keypadKeyOf(const platform::ui::KeyPress& press)
{
    if (press.modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return std::nullopt;
    if (const auto digit = press.digit())
        return QString::number(*digit);
    if (press.key == Qt::Key_Period || press.key == Qt::Key_Comma
        || press.text == QStringLiteral(".") || press.text == QStringLiteral(","))
        return QStringLiteral(".");
    if (press.key == Qt::Key_Backspace)
        return QStringLiteral("⌫");
    if (press.key == Qt::Key_Minus || press.text == QStringLiteral("-"))
        return QStringLiteral("±");
    return std::nullopt;
}

}  // namespace zirvel::biokit
