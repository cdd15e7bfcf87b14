#include "platform/ui/input/drag_hold.h"

#include <QGraphicsObject>
#include <QGraphicsScene>
#include <QMetaObject>

#include <algorithm>
#include <vector>

namespace platform::ui {

namespace {

// The drags on now, and the pages waiting for theirs to end (the scene's own thread only). Never
// destroyed: a control or page may still go after the program's statics.
std::vector<QGraphicsObject*>& heldControls()
{
    static auto* controls = new std::vector<QGraphicsObject*>;
    return *controls;
}

std::vector<DragHoldWait*>& waits()
{
    static auto* all = new std::vector<DragHoldWait*>;
    return *all;
}

}  // namespace

DragHold::DragHold(QGraphicsObject* control)
    : m_control(control)
{
    // A control hidden mid-drag (or inside a part that is hidden) holds nothing any more.
    QObject::connect(control, &QGraphicsObject::visibleChanged, control, [this] {
        if (!m_on)
            return;
        for (DragHoldWait* wait : std::vector<DragHoldWait*>(waits()))
            wait->recheck();
    });
}

DragHold::~DragHold()
{
    set(false);
}

void DragHold::set(bool on)
{
    if (on == m_on)
        return;
    m_on = on;
    auto& controls = heldControls();
    if (on) {
        controls.push_back(m_control);
        return;
    }
    controls.erase(std::remove(controls.begin(), controls.end(), m_control), controls.end());
    for (DragHoldWait* wait : std::vector<DragHoldWait*>(waits()))
        wait->recheck();
}

bool dragHeldIn(const QGraphicsItem* root)
{
    if (!root || !root->scene())
        return false;
    for (QGraphicsObject* control : heldControls()) {
        if (control->scene() == root->scene() && control->isVisible()
            && (control == root || root->isAncestorOf(control)))
            return true;
    }
    return false;
}

DragHoldWait::DragHoldWait(QObject* owner)
    : m_owner(owner)
{
    waits().push_back(this);
}

DragHoldWait::~DragHoldWait()
{
    auto& all = waits();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

void DragHoldWait::wait(QGraphicsItem* root, std::function<void()> ended)
{
    m_root = root;
    m_ended = std::move(ended);
}

void DragHoldWait::recheck()
{
    if (!m_ended || m_posted)
        return;
    m_posted = true;
    // After the event that ended the drag: the control finishes its release before the page
    // lays out (and a control that takes over the drag in the meantime keeps the wait on).
    QMetaObject::invokeMethod(
        m_owner,
        [this] {
            m_posted = false;
            if (!m_ended || dragHeldIn(m_root))
                return;
            auto ended = std::exchange(m_ended, nullptr);
            ended();
        },
        Qt::QueuedConnection);
}

}  // namespace platform::ui
