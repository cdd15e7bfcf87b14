#pragma once
// The parts a box has replaced. The swap may come from inside a handler of the old part (a tap
// that changes the page), so the old part cannot be deleted at once: it leaves the scene at once,
// so no hit test, focus chain, reading walk or painted frame finds it any more, and is deleted
// after the current event. Whatever is still waiting when the box goes is deleted with it.
#include <QGraphicsWidget>
#include <QPointer>

#include <vector>

namespace platform::ui {

// Whether `item` lies in a part that was let go: a layout builder there builds nothing more, since
// what its build reads (the screen that made it) may already be gone when the part is deleted.
bool isInRetiredPart(const QGraphicsItem* item);

class RetiredParts {
public:
    RetiredParts() = default;
    RetiredParts(const RetiredParts&) = delete;
    RetiredParts& operator=(const RetiredParts&) = delete;
    ~RetiredParts();

    // Takes `part` out of its parent and its scene and deletes it after the current event.
    void retire(QGraphicsWidget* part);
    // The parts not deleted yet.
    int waiting() const;
    // Deletes them now (an owner whose parts must go before the rest of it).
    void clear();

private:
    std::vector<QPointer<QGraphicsWidget>> m_parts;
};

}  // namespace platform::ui
