#include "app/features/topic_test/test_page.h"

#include "app/core/decorations/decorations.h"
#include "app/core/widgets/bounded_panel.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/sticker_button.h"
#include "app/core/winter/snowfall.h"
#include "platform/ui/input/gesture_area.h"
#include "platform/ui/input/progress.h"
#include "platform/ui/layout/scroll_view.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/stack.h"

#include <QPainter>

namespace zirvel {

using namespace platform::ui;

namespace {

class TestBackdrop : public QGraphicsWidget {
public:
    TestBackdrop(quint32 a, quint32 b)
    {
        setFlag(ItemStacksBehindParent);
        setAcceptedMouseButtons(Qt::NoButton);
        m_dots = new DotPaperBackground;
        m_dots->setParentItem(this);
        m_a = new Blob(280, a, 0.27, 0.14, this);
        m_b = new Blob(300, b, 0.69, 0.14, this);
    }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        painter->fillRect(rect(), QColor::fromRgba(AppColors::paper));
    }

protected:
    void resizeEvent(QGraphicsSceneResizeEvent* event) override
    {
        QGraphicsWidget::resizeEvent(event);
        const QSizeF s = size();
        m_dots->setGeometry(QRectF(QPointF(), s));
        const QSizeF a = m_a->size();
        const QSizeF b = m_b->size();
        m_a->setPos(-a.width() * 0.4, -a.height() * 0.4);
        m_b->setPos(s.width() - b.width() * 0.6, s.height() - b.height() * 0.6);
    }

private:
    QGraphicsWidget* m_dots;
    QGraphicsWidget* m_a;
    QGraphicsWidget* m_b;
};

void drop(QGraphicsWidget* item)
{
    if (!item)
        return;
    item->setParentItem(nullptr);
    item->setVisible(false);
    item->deleteLater();
}

}  // namespace

TestPage::TestPage(quint32 topLeftBlob, quint32 bottomRightBlob, QGraphicsItem* parent)
    : LayoutBox(parent)
{
    setFlag(ItemClipsChildrenToShape);
    m_backdrop = new TestBackdrop(topLeftBlob, bottomRightBlob);
    m_backdrop->setParentItem(this);
    m_backdrop->setZValue(-10);
    Snowfall::markBackdrop(m_backdrop);
}

void TestPage::setBody(QGraphicsWidget* body)
{
    if (body == m_body)
        return;
    if (m_body) {
        release(m_body);
        drop(m_body);
    }
    m_body = body;
    if (m_body)
        adopt(m_body);
    relayout();
}

void TestPage::setBack(QGraphicsWidget* back)
{
    if (back == m_back)
        return;
    if (m_back) {
        release(m_back);
        drop(m_back);
    }
    m_back = back;
    if (m_back) {
        adopt(m_back);
        m_back->setZValue(5);
    }
    relayout();
}

QSizeF TestPage::measureContent(QSizeF constraint) const
{
    return {std::max<qreal>(0, constraint.width()), std::max<qreal>(0, constraint.height())};
}

void TestPage::arrange(const QRectF& content)
{
    m_backdrop->setGeometry(content);
    if (m_body)
        place(m_body, content);
    if (m_back)
        place(m_back, QRectF(content.left() + 16, content.top() + 16, 54, 54));
}

QGraphicsWidget* centredCard(QGraphicsWidget* card, double maxWidth)
{
    auto* scroll = new ScrollView(Qt::Vertical);
    scroll->setFillViewport(true);
    scroll->setContent(
        new Padding(QMarginsF(24, 78, 24, 22),
                    new Align(Qt::AlignCenter, new BoundedPanel(maxWidth, card))));
    return scroll;
}

QGraphicsWidget* pageSpinner(double diameter)
{
    return new Align(Qt::AlignCenter, new Spinner(QColor::fromRgba(AppColors::orange), diameter));
}

FitText* pageText(const QString& source, const TextStyle& style, int lines, double minSize,
                  Qt::Alignment align)
{
    auto* t = new FitText(source, style);
    t->setMaxLines(lines);
    t->setMinFontSize(minSize);
    t->setTextAlign(align);
    return t;
}

StickerButton* pillButton(const QString& label, quint32 fill, bool filled, const QString& key,
                          std::function<void()> onPressed)
{
    const quint32 ink = filled ? AppColors::white : AppColors::ink;
    auto* text = pageText(label, AppText::body(15, {.color = ink, .weight = 900}), 1, 10,
                          Qt::AlignCenter);
    // The label keeps one line's height inside the button's own padding: a taller row must not
    // stretch the pill.
    auto* button = new StickerButton(new SizedBox(QSizeF(-1, 22), text), std::move(onPressed));
    button->setBackground(filled ? fill : AppColors::white);
    button->setForeground(ink);
    button->setDepth(4);
    button->setObjectName(key);
    return button;
}

QGraphicsWidget* tapArea(QGraphicsWidget* child, std::function<void()> onTap, const QString& key)
{
    auto* area = new GestureArea;
    area->setContent(child);
    area->setOnTap(std::move(onTap));
    area->setObjectName(key);
    return area;
}

StickerButton* roundBackButton(const QString& key, std::function<void()> onPressed)
{
    auto* back = makeStickerIconButton(QString::fromUtf8("←"), std::move(onPressed),
                                       AppColors::white, AppColors::ink, 54);
    back->setObjectName(key);
    return back;
}

void Stopwatch::start()
{
    m_start = platform::time::monotonicUs();
    m_running = true;
}

void Stopwatch::stop()
{
    if (!m_running)
        return;
    m_stop = platform::time::monotonicUs();
    m_running = false;
}

int Stopwatch::elapsedSeconds() const
{
    const platform::time::Micros end = m_running ? platform::time::monotonicUs() : m_stop;
    const platform::time::Micros us = std::max<platform::time::Micros>(0, end - m_start);
    return int(std::min<platform::time::Micros>(us / 1000000, 86400 * 366));
}

}  // namespace zirvel
