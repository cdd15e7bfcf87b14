#pragma once
// What every tournament control does to a tournament: register, cancel the registration, confirm
// attendance, and the message bar that reports it. Results arrive as message bars only while the
// calling view is still shown.
#include "app/data/models/tournament.h"

#include <QCoroTask>
#include <QGraphicsItem>
#include <QPointer>
#include <memory>

namespace platform::state {
class ProviderContainer;
}
namespace platform::router {
class Router;
}

namespace zirvel {

struct TourActionContext {
    platform::state::ProviderContainer* container = nullptr;
    QPointer<platform::router::Router> router;
    QPointer<QGraphicsWidget> view;  // gone: nothing is shown
};

QCoro::Task<void> tourRegister(TourActionContext ctx, Tournament tournament);
QCoro::Task<void> tourUnregister(TourActionContext ctx, Tournament tournament);
QCoro::Task<void> tourCheckIn(TourActionContext ctx, Tournament tournament);
// Clears every shown bar first, then shows the text (red when bad).
void tourSnack(const QGraphicsItem* view, const QString& text, bool bad = false);

}  // namespace zirvel
