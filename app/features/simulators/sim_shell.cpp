#include "app/features/simulators/sim_shell.h"

#include "app/core/winter/snowfall.h"

#include "app/core/decorations/decorations.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/sticker_button.h"
#include "app/core/winter/winter_theme.h"
#include "platform/router/router.h"
#include "platform/state/consumer.h"
#include "platform/ui/input/progress.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/stack.h"
#include "platform/ui/scene/context.h"

#include <QPainter>

namespace zirvel {

namespace {

using namespace platform::ui;

class Backdrop : public QGraphicsWidget {
public:
    explicit Backdrop(SimBlobs blobs)
        : m_blobs(blobs)
    {
        setFlag(ItemStacksBehindParent);
        setAcceptedMouseButtons(Qt::NoButton);
        m_dots = new DotPaperBackground;
        m_dots->setParentItem(this);
        const bool blueLeft = blobs == SimBlobs::blueTopLeftPinkBottomRight;
        m_first = new Blob(300, AppColors::blue, blueLeft ? 0.21 : 0.37, 0.16, this);
        m_second = new Blob(260, blueLeft ? AppColors::pink : AppColors::teal,
                            blueLeft ? 0.64 : 0.52, 0.16, this);
    }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        painter->fillRect(
            rect(), QColor::fromRgba(WinterScope::isOn(this) ? 0xFFEAF2F9 : AppColors::paper));
    }

protected:
    void resizeEvent(QGraphicsSceneResizeEvent* event) override
    {
        QGraphicsWidget::resizeEvent(event);
        const QSizeF s = size();
        m_dots->setGeometry(QRectF(QPointF(), s));
        const bool blueLeft = m_blobs == SimBlobs::blueTopLeftPinkBottomRight;
        const QSizeF a = m_first->size();
        const QSizeF b = m_second->size();
        m_first->setPos(blueLeft ? QPointF(-a.width() * 0.35, -a.height() * 0.4)
                                 : QPointF(s.width() - a.width() * 0.65, -a.height() * 0.4));
        m_second->setPos(blueLeft
                             ? QPointF(s.width() - b.width() * 0.6, s.height() - b.height() * 0.55)
                             : QPointF(-b.width() * 0.4, s.height() - b.height() * 0.55));
    }

private:
    SimBlobs m_blobs;
    QGraphicsWidget* m_dots;
    QGraphicsWidget* m_first;
    QGraphicsWidget* m_second;
};

}  // namespace

SimShellPage::SimShellPage(SimShell shell, SimBlobs blobs, QGraphicsItem* parent)
    : LayoutBox(parent)
    , m_shell(shell)
{
    m_backdrop = new Backdrop(blobs);
    m_backdrop->setParentItem(this);
    m_backdrop->setZValue(-10);
    Snowfall::markBackdrop(m_backdrop);
    setFlag(ItemClipsChildrenToShape);
}

SimShellPage::~SimShellPage()
{
    // Subscriptions end before the views they rebuild.
    m_consumer.reset();
}

SimShellPage* SimShellPage::of(const QGraphicsItem* item)
{
    return platform::ui::findInContext<SimShellPage>(item);
}

void SimShellPage::leave(const QString& fallback)
{
    if (m_shell.router)
        m_shell.router->popOrGo(fallback);
}

void SimShellPage::go(const QString& location)
{
    if (m_shell.router)
        m_shell.router->go(location);
}

void SimShellPage::push(const QString& location)
{
    if (m_shell.router)
        m_shell.router->push(location);
}

void SimShellPage::setContentMargins(const QMarginsF& margins)
{
    m_margins = margins;
    relayout();
}

void SimShellPage::startConsumer(std::function<void(platform::state::Consumer&)> build)
{
    m_consumer = std::make_unique<platform::state::Consumer>(*m_shell.container, std::move(build));
    m_consumer->rebuild();
}

void SimShellPage::setContent(QGraphicsWidget* content)
{
    if (content == m_content)
        return;
    if (m_content) {
        release(m_content);
        m_content->setParentItem(nullptr);
        m_content->setVisible(false);
        m_content->deleteLater();
    }
    m_content = content;
    if (content)
        adopt(content);
    relayout();
}

QSizeF SimShellPage::measureContent(QSizeF constraint) const
{
    return {std::max<qreal>(0, constraint.width()), std::max<qreal>(0, constraint.height())};
}

void SimShellPage::arrange(const QRectF& content)
{
    m_backdrop->setGeometry(rect());
    if (m_content)
        place(m_content, content.marginsRemoved(m_margins));
}

void leaveSimulator(const QGraphicsItem* from)
{
    if (auto* page = SimShellPage::of(from))
        page->leave(QStringLiteral("/simulators"));
}

QGraphicsWidget* simLoadingView()
{
    return new Align(Qt::AlignCenter, new Spinner(QColor::fromRgba(AppColors::orange)));
}

QGraphicsWidget* simErrorView(const QString& message)
{
    auto* text = new FitText(trArgs(QStringLiteral("Алдаа: {0}"), {message}),
                             AppText::body(14, {.color = AppColors::muted}));
    text->setMaxLines(4);
    text->setTextAlign(Qt::AlignCenter);
    return new Align(Qt::AlignCenter, new Padding(20, text));
}

QGraphicsWidget* simNotFoundView(std::function<void()> onBack)
{
    auto* column = new Column;
    column->setCrossAlign(CrossAlign::Center);
    auto* title = new FitText(QStringLiteral("Симулятор олдсонгүй"),
                              AppText::display(22, {.color = AppColors::ink}));
    title->setTextAlign(Qt::AlignCenter);
    column->add(title);
    column->addSpacing(12);
    auto* label = new FitText(QStringLiteral("Буцах"),
                              AppText::body(17, {.color = AppColors::white, .weight = 800}));
    auto* button = new StickerButton(label, std::move(onBack));
    button->setBackground(AppColors::orange);
    button->setForeground(AppColors::white);
    button->setPadding(QMarginsF(32, 18, 32, 18));
    button->setRadius(999);
    button->setBorderWidth(3);
    button->setDepth(6);
    button->setObjectName(QStringLiteral("sim-not-found-back"));
    column->add(button);
    return new Align(Qt::AlignCenter, column);
}

}  // namespace zirvel
