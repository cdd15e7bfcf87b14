// Shared precompiled header: the heavy, stable headers nearly every file includes.
#pragma once
#ifdef __cplusplus
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

#include <QByteArray>
#include <QColor>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QGraphicsItem>
#include <QGraphicsObject>
#include <QGraphicsWidget>
#include <QGraphicsScene>

#include <QCoroTask>
#include <boost/json/value.hpp>

// The provider templates: every service and state header declares providers.
#include "platform/state/providers.h"
#endif
