#pragma once
// The skeleton and muscle screen: the biology frame with the three mode pills and the tasks
// pill; the mode's stage over the bottom bar (the hint or the task strip, and the action or next
// button) beside the control card. The controller holds every value: each frame repaints the
// pictures and renews the texts that move in place, and the screen is laid out again only when a
// choice, the tasks or a shown sentence change; while a finger drags a picture or a slider the
// screen only renews in place.
#include "app/data/catalogue/catalogue_records.h"
#include "app/features/simulators/sims/bio_common/view/bio_task_strip.h"
#include "app/features/simulators/sims/skeleton_muscle/model/sm_controller.h"

#include <QPointer>
#include <optional>
#include <memory>

namespace zirvel {

class FitText;

class BioSkeletonMuscleSimulator : public BioTaskLabScreenOf<sm::SmController> {
    Q_OBJECT
public:
    explicit BioSkeletonMuscleSimulator(Simulator record, BioSoundSink sounds = {},
                                        bool ticking = true, QGraphicsItem* parent = nullptr);

    // The stage picture: the joint model or the body map, the arm, the lever or the press stand.
    platform::ui::PainterView* stageView() const { return m_stage; }

protected:
    bool compactFor(double width, double height) const override;
    QGraphicsWidget* header() override;
    QGraphicsWidget* body() override;
    QString layoutKey() const override;
    void refresh() override;

private:
    QGraphicsWidget* stage();
    QGraphicsWidget* jointStage();
    QGraphicsWidget* bodyStage();
    QGraphicsWidget* pickedChip();
    QGraphicsWidget* bottomBar();
    QGraphicsWidget* controls(double height, double gap);
    QGraphicsWidget* jointControls(double height, double gap);
    QGraphicsWidget* statusRow(sm::SmMove move);
    QGraphicsWidget* chip(const QString& label, bool dark, const QString& key, std::function<void()> onTap = {});
    QGraphicsWidget* seg(const QString& label, bool on, std::function<void()> onTap, const QString& key, double size,
                         std::optional<quint32> onColour = {});
    QGraphicsWidget* sectionTitle(const char* source);
    QGraphicsWidget* sceneChips();
    QGraphicsWidget* viewChips();

    QGraphicsWidget* stageCard(QGraphicsWidget* content);

    // The muscle and bone modes (sm_muscle_bone_screen.cpp).
    QGraphicsWidget* muscleChips();
    QGraphicsWidget* armStage();
    QGraphicsWidget* armSideCard();
    QGraphicsWidget* musclePanel(sm::SmMuscle muscle);
    QGraphicsWidget* leverStage();
    QGraphicsWidget* leverResult();
    QGraphicsWidget* boneStage();
    QGraphicsWidget* station(sm::SmBoneKind kind);
    QGraphicsWidget* standCard();
    QGraphicsWidget* armControls(double height, double gap);
    QGraphicsWidget* leverControls(double height, double gap);
    QGraphicsWidget* boneControls(double height, double gap);
    QGraphicsWidget* compRow(const char* label, quint32 colour, const QString& key,
                             std::function<double()> fraction, std::function<QString()> value);
    QGraphicsWidget* note(const char* source, const QString& key);
    QGraphicsWidget* line(const QString& text, const QString& key, double size, quint32 colour, int lines,
                          FitText** shown);
    QGraphicsWidget* button(const QString& label, std::function<void()> onTap, const QString& key, double height);

    QPointer<platform::ui::PainterView> m_stage;
};

}  // namespace zirvel
