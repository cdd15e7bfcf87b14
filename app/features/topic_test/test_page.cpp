#include "app/features/topic_test/test_page.h"

#include "app/core/decorations/atom_buddy.h"
#include "app/core/decorations/decorations.h"
#include "app/core/widgets/bounded_panel.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/sticker_button.h"
#include "app/core/winter/snowfall.h"
#include "platform/router/router.h"
#include "platform/state/consumer.h"
#include "platform/state/container.h"
#include "platform/ui/input/gesture_area.h"
#include "platform/ui/input/progress.h"
#include "platform/ui/layout/scroll_view.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/stack.h"

namespace zirvel {

using namespace platform::ui;

namespace {

void drop(QGraphicsWidget* item)
{
    if (!item)
        return;
    item->setParentItem(nullptr);
    item->setVisible(false);
    item->deleteLater();
}

}  // namespace

TestPage::~TestPage() = default;

void TestPage::startPage(platform::state::ProviderContainer& container,
                         platform::router::Router* router, std::function<void()> onBack,
                         std::function<void(platform::state::Consumer&)> build)
{
    if (router)
        router->addBackHandler(
            [self = QPointer<TestPage>(this), onBack = std::move(onBack)] {
                if (self)
                    onBack();
                return true;
            },
            this);
    m_consumer = std::make_unique<platform::state::Consumer>(container, std::move(build));
    m_consumer->rebuild();
}

void TestPage::rebuild()
{
    if (m_consumer)
        m_consumer->rebuild();
}

void TestPage::stopPage()
{
    m_consumer.reset();
}

TestPage::TestPage(quint32 topLeftBlob, quint32 bottomRightBlob, QGraphicsItem* parent)
    : LayoutBox(parent)
{
    setFlag(ItemClipsChildrenToShape);
    m_backdrop = new CornerBlobsBackdrop(CornerBlobsBackdrop::BlobLook{topLeftBlob, 0.27, 280},
                                         CornerBlobsBackdrop::BlobLook{bottomRightBlob, 0.69, 300});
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

void TestPage::showBody(const QString& key, const std::function<QGraphicsWidget*()>& make)
{
    if (key == m_bodyKey && m_body)
        return;
    m_bodyKey = key;
    setBody(make());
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

namespace {

constexpr QMarginsF kCardMargins(24, 78, 24, 22);

// The centred card with the mascot at its left, both centred on the page: the mascot shows only
// while the page is 720 wide or more.
class MascotBeside : public LayoutBox {
public:
    MascotBeside(QGraphicsWidget* card, double maxWidth)
        : m_card(card)
        , m_maxWidth(maxWidth)
        , m_buddy(new AtomBuddy(AtomBuddySize::md))
    {
        m_buddy->setObjectName(QStringLiteral("test-page-mascot"));
        adopt(m_card);
        adopt(m_buddy);
    }

protected:
    QSizeF measureContent(QSizeF constraint) const override
    {
        const QSizeF group = groupSize(constraint.width());
        const double w = constraint.width() >= 0
                             ? constraint.width()
                             : group.width() + kCardMargins.left() + kCardMargins.right();
        return {w, group.height() + kCardMargins.top() + kCardMargins.bottom()};
    }
    void arrange(const QRectF& content) override
    {
        const bool wide = isWide(content.width());
        m_buddy->setVisible(wide);
        const QSizeF group = groupSize(content.width());
        const QRectF inner = content.marginsRemoved(kCardMargins);
        const QRectF box(inner.left() + std::max(0.0, (inner.width() - group.width()) / 2),
                         inner.top() + std::max(0.0, (inner.height() - group.height()) / 2),
                         group.width(), group.height());
        const double side = wide ? diameter() + kGap : 0;
        const double cardH = measure(m_card, QSizeF(group.width() - side, -1)).height();
        place(m_card,
              QRectF(box.left() + side, box.center().y() - cardH / 2, group.width() - side, cardH));
        if (wide)
            place(m_buddy,
                  QRectF(box.left(), box.center().y() - diameter() / 2, diameter(), diameter()));
    }

private:
    static constexpr double kGap = 18;
    static double diameter() { return atomBuddyDiameter(AtomBuddySize::md); }
    static bool isWide(double width) { return width >= 720; }
    // The mascot and the card side by side (or the card alone) for a page `width` wide.
    QSizeF groupSize(double width) const
    {
        const double side = isWide(width) ? diameter() + kGap : 0;
        const double room =
            width >= 0 ? std::max(0.0, width - kCardMargins.left() - kCardMargins.right() - side)
                       : -1;
        const double cardW = room >= 0 ? std::min(m_maxWidth, room) : m_maxWidth;
        const double cardH = measure(m_card, QSizeF(cardW, -1)).height();
        return {side + cardW, std::max(cardH, side > 0 ? diameter() : 0.0)};
    }
    QGraphicsWidget* m_card;
    double m_maxWidth;
    AtomBuddy* m_buddy;
};

}  // namespace

QGraphicsWidget* centredCard(QGraphicsWidget* card, double maxWidth, bool mascot)
{
    auto* scroll = new ScrollView(Qt::Vertical);
    scroll->setFillViewport(true);
    if (mascot)
        scroll->setContent(new MascotBeside(card, maxWidth));
    else
        scroll->setContent(new Padding(
            kCardMargins, new Align(Qt::AlignCenter, new BoundedPanel(maxWidth, card))));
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
    auto* text =
        pageText(label, AppText::body(15, {.color = ink, .weight = 900}), 1, 10, Qt::AlignCenter);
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
