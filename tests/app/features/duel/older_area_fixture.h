#pragma once
// An offscreen scene with one duel play area, on the fake clock: find parts by key, read what
// they show, tap them.
#include "app/core/widgets/fit_text.h"
#include "app/features/duel/duel_frame_views.h"
#include "platform/time/fake_time.h"

#include "tests/support/ui/pointer_scene_fixture.h"

#include <QCoreApplication>

namespace zirvel::test {

inline QGraphicsWidget* findNamed(QGraphicsItem* root, const QString& name)
{
    if (!root)
        return nullptr;
    for (QGraphicsItem* child : root->childItems()) {
        if (auto* w = child->isWidget() ? static_cast<QGraphicsWidget*>(child) : nullptr;
            w && w->objectName() == name)
            return w;
        if (QGraphicsWidget* found = findNamed(child, name))
            return found;
    }
    return nullptr;
}

// Every text shown below `root`, in tree order.
inline QStringList shownTexts(QGraphicsItem* root)
{
    QStringList out;
    for (QGraphicsItem* child : root->childItems()) {
        if (!child->isVisible())
            continue;
        if (auto* text = dynamic_cast<FitText*>(child))
            out.append(text->text());
        out.append(shownTexts(child));
    }
    return out;
}

class DuelAreaSceneTest : public test_support::ui::PointerSceneTest {
protected:
    void show(QGraphicsWidget* made, QSizeF size = {400, 300})
    {
        area = made;
        live = qobject_cast<DuelLiveView*>(made);
        scene.addItem(area);
        area->resize(size);
        QCoreApplication::processEvents();
    }
    void update(const DuelState& s)
    {
        ASSERT_TRUE(live);
        live->setState(s);
        area->resize(area->size());
        QCoreApplication::processEvents();
    }
    QGraphicsWidget* part(const QString& name) const { return findNamed(area, name); }
    QStringList texts() const { return shownTexts(area); }
    bool shows(const QString& text) const { return texts().contains(text); }
    // A part's own box in the scene (its shadows left out).
    QRectF box(const QString& name) const
    {
        QGraphicsWidget* w = part(name);
        return w ? w->mapRectToScene(w->rect()) : QRectF();
    }
    void tap(const QString& name)
    {
        QGraphicsWidget* w = part(name);
        ASSERT_TRUE(w) << name.toStdString();
        click(box(name).center());
    }

    QGraphicsWidget* area = nullptr;
    DuelLiveView* live = nullptr;
};

}  // namespace zirvel::test
