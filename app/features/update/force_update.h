#pragma once
// The server's minimum app version: below it the whole app is covered by a page that offers
// only the update (by the self-updater on an installed copy, else the store page).
#include "app/core/gates/overlay_gate.h"
#include "app/core/services/update_notes.h"
#include "platform/state/subscription.h"
#include "platform/ui/layout/stack.h"

#include <optional>

namespace zirvel {

// Whether `current` is below `required`, compared number by number ("1.2" equals "1.2.0", a
// "+build" suffix is ignored). An unreadable text never counts as below.
bool isVersionBelow(const QString& current, const QString& required);
// Notes show when they have text and are not for a version older than the required one.
bool showUpdateNotes(const std::optional<UpdateNotes>& notes, const QString& required);

class ForceUpdateView : public platform::ui::Stack {
    Q_OBJECT
public:
    ForceUpdateView(const QString& current, const QString& required,
                    std::optional<UpdateNotes> notes, QGraphicsItem* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

protected:
    // It takes every press: nothing reaches the app beneath.
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void wheelEvent(QGraphicsSceneWheelEvent* event) override;
};

class ForceUpdateGate : public OverlayGate {
    Q_OBJECT
public:
    explicit ForceUpdateGate(QGraphicsWidget* child, QGraphicsItem* parent = nullptr);
    ForceUpdateView* view() const;

    // The running version as the gate reads it once per process (tests set it; empty means it
    // could not be read).
    static void setAppVersionForTest(std::optional<QString> version);

private:
    void update();

    std::optional<QString> m_current;
    std::optional<QString> m_shownFor;  // the minimum the view was built for
    platform::state::Subscription m_minWatch;
    platform::state::Subscription m_notesWatch;
};

}  // namespace zirvel
