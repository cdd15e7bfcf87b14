#pragma once
// Invites a guest to register so that the progress kept on the device is saved.
#include "app/core/widgets/kit_panel.h"

#include <QCoroTask>
#include <optional>

namespace zirvel {

class GuestSaveSheet : public KitPanel {
    Q_OBJECT
public:
    explicit GuestSaveSheet(QGraphicsItem* parent = nullptr);

Q_SIGNALS:
    // true: register; false: later.
    void finished(bool registerNow);

private:
    void finish(bool registerNow);
};

// Shows the sheet from the bottom: true (register), false (later), or none when it was
// dismissed another way (which callers treat as later).
QCoro::Task<std::optional<bool>> showGuestSaveSheet(QGraphicsItem* context);

}  // namespace zirvel
