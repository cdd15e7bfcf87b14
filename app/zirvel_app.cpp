#include "app/zirvel_app.h"

#include <QPainter>

namespace zirvel {

ZirvelApp::ZirvelApp(QGraphicsItem* parent) : QGraphicsWidget(parent)
{
    setObjectName(QStringLiteral("zirvel-app"));
}

void ZirvelApp::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->fillRect(rect(), QColor::fromRgba(0xFFFBF6EC));
}

}  // namespace zirvel
