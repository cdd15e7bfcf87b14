#include "app/shell/frame_pages.h"

#include "app/core/theme/app_theme.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/sticker_button.h"
#include "app/core/winter/winter_theme.h"
#include "app/shell/routes.h"
#include "platform/router/router.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/stack.h"

#include <QGraphicsSceneResizeEvent>
#include <QPainter>

namespace zirvel {

FillBox::FillBox(QGraphicsWidget* content, QGraphicsItem* via, QGraphicsItem* parent)
    : QGraphicsWidget(parent)
    , m_via(via)
{
    if (m_via)
        m_via->setParentItem(this);
    setContent(content);
}

void FillBox::setContent(QGraphicsWidget* content)
{
    if (m_content == content)
        return;
    if (m_content)
        delete m_content.data();
    m_content = content;
    if (content) {
        content->setParentItem(m_via ? m_via : this);
        content->setGeometry(QRectF(QPointF(0, 0), size()));
    }
}

void FillBox::resizeEvent(QGraphicsSceneResizeEvent* event)
{
    QGraphicsWidget::resizeEvent(event);
    if (m_content)
        m_content->setGeometry(QRectF(QPointF(0, 0), event->newSize()));
}

FocusPage::FocusPage(QGraphicsWidget* screen, QGraphicsItem* parent)
    : FillBox(screen, new WinterFocus, parent)
{
    setObjectName(QStringLiteral("focus-page"));
}

PaperPage::PaperPage(QGraphicsItem* parent)
    : QGraphicsWidget(parent)
{
}

void PaperPage::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->fillRect(rect(), AppColors::color(AppColors::paper));
}

namespace {

class NotBuiltPage : public PaperPage {
public:
    NotBuiltPage(const QString& screen, const platform::router::RouteMatch& match,
                 platform::router::Router* router)
    {
        setObjectName(QStringLiteral("not-built-") + screen);
        auto* column = new platform::ui::Column;
        column->setSpacing(10);
        column->setCrossAlign(platform::ui::CrossAlign::Center);
        column->add(kitText(screen, AppText::display(30, {.weight = 900})));
        column->add(kitText(QStringLiteral("not built yet"),
                            AppText::body(16, {.color = AppColors::muted})));
        column->add(
            kitText(match.location.format(), AppText::body(13, {.color = AppColors::muted})));
        // The page is built before it goes on the stack, so whether it can pop is not known
        // yet; every such page but home gets its way back.
        if (router && match.location.path() != QLatin1String("/")) {
            QPointer<platform::router::Router> r(router);
            column->addSpacing(12);
            auto* back = makeStickerIconButton(QStringLiteral("←"), [r] {
                if (r)
                    r->popOrGo(QStringLiteral("/"));
            });
            back->setObjectName(QStringLiteral("not-built-back"));
            column->add(back);
        }
        m_body = new platform::ui::Align(Qt::AlignCenter, column, this);
    }

protected:
    void resizeEvent(QGraphicsSceneResizeEvent* event) override
    {
        PaperPage::resizeEvent(event);
        m_body->setGeometry(QRectF(QPointF(0, 0), event->newSize()));
    }

private:
    QGraphicsWidget* m_body;
};

}  // namespace

QGraphicsWidget* notBuiltPage(const QString& screen, const platform::router::RouteMatch& match,
                              platform::router::Router* router)
{
    return new NotBuiltPage(screen, match, router);
}

}  // namespace zirvel
