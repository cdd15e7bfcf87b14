#pragma once
// The atom mascot: a blue nucleus with a face, three tilted orbits and their electrons, bobbing
// gently (2.6 s each way) while the electrons go round (9 s).
#include <QGraphicsWidget>
#include <memory>

namespace platform::time {
class AnimationController;
}

namespace zirvel {

enum class AtomBuddySize { sm, md, lg, xl };
double atomBuddyDiameter(AtomBuddySize size);

class AtomBuddy : public QGraphicsWidget {
    Q_OBJECT
public:
    explicit AtomBuddy(AtomBuddySize size = AtomBuddySize::md, bool animate = true,
                       QGraphicsItem* parent = nullptr);
    ~AtomBuddy() override;

    double orbit() const;
    double bob() const;
    // One picture of the mascot in a W × H box for the given orbit value, unmoved.
    static void paintAtom(QPainter& painter, QSizeF box, double orbit);
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

private:
    std::unique_ptr<platform::time::AnimationController> m_orbit;
    std::unique_ptr<platform::time::AnimationController> m_bob;
};

}  // namespace zirvel
