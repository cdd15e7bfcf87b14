#pragma once
// The materials scene: a picture of a room with seven pulsing hot spots; a tap on one slides in a
// drawer that shows what the material is made of. DONE finishes at once: nothing has to be
// opened, and nothing is scored (the page records the exam item as it does for any game).
#include "app/features/activities/content/content_dispatch.h"
#include "app/features/activities/content/chem_build/material_molecules.h"
#include "platform/state/shared_future.h"
#include "platform/time/animation_controller.h"
#include "platform/ui/input/gesture_area.h"
#include "platform/ui/motion/animated_value.h"
#include "platform/ui/motion/guarded_task.h"

#include <optional>

namespace platform::ui {
class ScrollView;
}

namespace zirvel {

class ActivityDoneSticker;
class ContentImage;
class MaterialDrawer;

// The legend text of an atom kind: the element's name (translated) and its symbol, or the symbol
// alone for an element the legend lacks.
QString materialLegendText(const QString& symbol);

// A hot spot: an orange core breathing with two rings spreading out of it, every 2400 ms.
class PulsingDot : public platform::ui::GestureArea {
    Q_OBJECT
public:
    static constexpr int kPeriodMs = 2400;
    static constexpr double kSide = 36;

    explicit PulsingDot(QGraphicsItem* parent = nullptr);
    double phase() const { return m_pulse.value(); }
    // The ring of phase t: its diameter and opacity.
    static double ringDiameter(double t);
    static double ringOpacity(double t);
    static double breathScale(double v);
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

private:
    platform::time::AnimationController m_pulse;
};

class MaterialsScene : public ActivityGame {
    Q_OBJECT
public:
    using Materials = platform::state::SharedFuture<MaterialMolecules>;

    MaterialsScene(ActivityGameInputs inputs, QGraphicsWidget* backButton, Materials materials,
                   QGraphicsItem* parent = nullptr);
    ~MaterialsScene() override;

    void open(const QString& id);
    void close();
    void pressDone();
    // A room to look round: nothing is placed or scored.
    bool holdsAnswers() const override { return false; }

    const std::optional<QString>& openId() const { return m_openId; }
    const std::optional<QString>& shownId() const { return m_shownId; }
    const MaterialMolecules& molecules() const { return m_molecules; }
    PulsingDot* dot(int index) const { return m_dots[size_t(index)]; }
    MaterialDrawer* drawer() const { return m_drawer; }
    QGraphicsWidget* dimmer() const { return m_dim; }
    QGraphicsWidget* picture() const;

protected:
    void inputsChanged() override;
    void arrange(const QRectF& content) override;

private:
    void applyDrawer(bool animate);
    void showDrawerContent();

    std::optional<QString> m_openId;
    std::optional<QString> m_shownId;
    MaterialMolecules m_molecules;
    // Held here, not by the callback: a callback holding its own future keeps both alive forever
    // when the load never ends.
    Materials m_materials;
    platform::ui::AliveToken m_alive;

    ContentImage* m_image;
    std::vector<PulsingDot*> m_dots;
    QGraphicsWidget* m_back;
    ActivityDoneSticker* m_done;
    platform::ui::GestureArea* m_dim;
    MaterialDrawer* m_drawer;
    platform::ui::AnimatedValue<double> m_dimOpacity;
    platform::ui::AnimatedValue<double> m_slide;  // 0 in place, 1 away to the right
};

// The drawer's content for a hot spot (none: empty).
class MaterialDrawer : public platform::ui::LayoutBox {
    Q_OBJECT
public:
    static constexpr double kWidth = 360;

    explicit MaterialDrawer(QGraphicsItem* parent = nullptr);
    void show(const MaterialHotspot* spot, const MaterialMoleculeItem* material);
    // The texts shown, translated, top to bottom (headline, notice or sentence, legend rows).
    QStringList shownTexts() const;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    class Body;
    platform::ui::ScrollView* m_scroll = nullptr;
    Body* m_body = nullptr;
};

// The built-in materials scene.
void registerMaterialsSceneBuiltIn();

}  // namespace zirvel
