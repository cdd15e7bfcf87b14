#include "app/features/eesh/common/eesh_screen.h"

#include "app/features/eesh/common/eesh_ui.h"
#include "platform/router/router.h"
#include "platform/state/consumer.h"
#include "platform/ui/input/held_control.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/sized_box.h"

#include <QEvent>
#include <QGraphicsScene>

namespace zirvel {

using platform::ui::Column;
using platform::ui::CrossAlign;
using platform::ui::Row;
using platform::ui::SizedBox;

EeshScreen::EeshScreen(platform::state::ProviderContainer& container, platform::router::Router* router,
                       QGraphicsItem* parent)
    : LayoutBox(parent), m_container(container.handle()), m_router(router)
{
}

EeshScreen::~EeshScreen()
{
    m_consumer.reset();
}

void EeshScreen::watchProviders()
{
    auto* container = m_container.get();
    if (!container)
        return;
    m_consumer = std::make_unique<platform::state::Consumer>(
        *container, [this](platform::state::Consumer& c) { build(c); });
    m_consumer->rebuild();
}

void EeshScreen::rebuild()
{
    if (m_content && m_press.holdBack(m_content, [this] { rebuild(); }))
        return;

    const QSizeF size = rect().size();
    m_builtFor = size;
    keepFromPage();
    QPointer<QGraphicsWidget> old = m_content;
    QGraphicsWidget* content = buildContent(size);
    content->setParentItem(this);
    m_content = content;
    place(content, QRectF(QPointF(0, 0), size));
    if (old) {
        platform::ui::carryHold(old, content);
        m_retired.retire(old);
    }
}

bool EeshScreen::sceneEventFilter(QGraphicsItem*, QEvent* event)
{
    m_press.see(event);
    return false;
}

QSizeF EeshScreen::measureContent(QSizeF constraint) const
{
    return {constraint.width() > 0 ? constraint.width() : 1280,
            constraint.height() > 0 ? constraint.height() : 720};
}

void EeshScreen::arrange(const QRectF& content)
{
    if (content.size() != m_builtFor) {
        rebuild();
        if (!m_press.waiting())
            return;
    }
    if (m_content)
        place(m_content, content);
}

Row* eeshHeader(QGraphicsWidget* back, QGraphicsWidget* title, double gap)
{
    auto* header = new Row;
    header->setCrossAlign(CrossAlign::Center);
    header->add(back);
    header->addSpacing(gap);
    header->addFlex(title);
    return header;
}

Row* eeshBackRow(QGraphicsWidget* back)
{
    auto* row = new Row;
    row->add(back);
    row->addStretch();
    return row;
}

QGraphicsWidget* eeshFramedPage(QGraphicsWidget* header, QGraphicsWidget* body, QSizeF maxSize, double gap)
{
    auto* column = new Column;
    column->setCrossAlign(CrossAlign::Stretch);
    column->add(header);
    column->addSpacing(gap);
    column->addFlex(body);
    auto* box = new SizedBox;
    box->setMaxSize(maxSize);
    box->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    box->setChild(column);
    return new EeshPage(box);
}

QGraphicsWidget* eeshLoadFace(const std::exception_ptr& error, std::function<void()> onRetry)
{
    if (error)
        return eeshErrorMessage(error, std::move(onRetry));
    return new EeshLoading;
}

}  // namespace zirvel
