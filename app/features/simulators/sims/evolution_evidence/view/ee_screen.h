#pragma once
// The evidence-of-evolution screen: the biology frame with the four mode pills; in the dig mode
// the cut with its gestures and chips beside the finds panel (chips, find card, the two phase
// buttons); the limb bones with the morph slider and the paint colours, or the organ pairs to
// sort; the DNA table, alignment and tree; the timeline with its question. The header carries
// the task pill; the bottom bar the hint or the task and the action button. The controller holds every value; the screen rebuilds when what it lays
// out changes and otherwise only gives the cut a new picture.
#include "app/core/widgets/fit_text.h"
#include "app/data/catalogue/catalogue_records.h"
#include "app/features/simulators/sims/bio_common/view/bio_lab_screen.h"
#include "app/features/simulators/sims/common/view/sim_readable.h"
#include "app/features/simulators/sims/evolution_evidence/model/ee_controller.h"
#include "platform/ui/input/gesture_area.h"
#include "platform/ui/paint/painter_view.h"

#include <QPointer>
#include <memory>

namespace zirvel {

struct BioTaskState;

class BioEvolutionEvidenceSimulator : public BioLabScreen {
    Q_OBJECT
public:
    explicit BioEvolutionEvidenceSimulator(Simulator record, EeController::SoundSink sounds = {},
                                           QGraphicsItem* parent = nullptr);
    ~BioEvolutionEvidenceSimulator() override;

    using BioLabScreen::title;
    EeController& controller() { return *m_controller; }
    // The cut's picture view and its gesture area, when the dig is shown.
    platform::ui::PainterView* digView() const { return m_digView; }
    platform::ui::GestureArea* digArea() const { return m_digArea; }
    // The limb stage's and the timeline's picture views, when shown.
    platform::ui::PainterView* limbView() const { return m_limbView; }
    platform::ui::PainterView* timeView() const { return m_timeView; }
    platform::ui::GestureArea* timeArea() const { return m_timeArea; }

protected:
    // The body reads whole in the height a long header leaves it on a row of its own.
    bool bodyYieldsToHeader() const override { return true; }
    QString titleFor(double width) const override;
    bool compactFor(double width, double height) const override;
    QGraphicsWidget* header() override;
    QGraphicsWidget* body() override;
    QString layoutKey() const override;
    void refresh() override;

private:
    void refreshDig();
    QGraphicsWidget* stageCard(QGraphicsWidget* child, quint32 fill);
    QGraphicsWidget* digStage();
    QGraphicsWidget* digControls();
    QGraphicsWidget* findChip(EeFind find);
    QGraphicsWidget* findCard(EeFind find);
    QGraphicsWidget* emptyCard();
    SimReadableContent findReadable(EeFind find) const;
    QGraphicsWidget* bottomBar();
    QGraphicsWidget* hintPanel();
    BioTaskState taskState();
    QGraphicsWidget* taskPanel();
    QGraphicsWidget* successPanel();
    SimReadableContent taskReadable();
    QString hintText() const;
    void refreshStages();

    // ---- The other modes ----
    QGraphicsWidget* seg(const QString& source, bool selected, std::function<void()> onTap,
                         const QString& key, double size, int lines = 2,
                         quint32 onColour = 0xFF2A1F1D);
    QGraphicsWidget* title(const QString& shown, QGraphicsWidget* trailing = nullptr);
    QGraphicsWidget* noteText(const QString& shown, const QString& key, double size,
                              quint32 colour = 0xFF4F3E38, int weight = 800);
    QGraphicsWidget* chip(const QString& shown, bool dark, const QString& key);
    double ls(double size) const { return compact() ? std::max(size, 12.1) : size; }
    QGraphicsWidget* sceneChips();
    QGraphicsWidget* limbStage();
    QGraphicsWidget* limbControls();
    QGraphicsWidget* analogStage();
    QGraphicsWidget* sortControls();
    QGraphicsWidget* dnaControls();
    QGraphicsWidget* countTable();
    QGraphicsWidget* clusterTable();
    QGraphicsWidget* tableGrid(const std::function<QGraphicsWidget*(int, int)>& cell,
                               const QStringList& columns, const QStringList& rows);
    QGraphicsWidget* numCell(const QString& shown, bool dark, const QString& key, bool selected,
                             std::function<void()> onTap);
    QGraphicsWidget* alignStage();
    QGraphicsWidget* treeStage();
    SimReadableContent tableReadable() const;
    QGraphicsWidget* timeStage();
    QGraphicsWidget* timeControls();
    QGraphicsWidget* question();

    Simulator m_record;
    std::unique_ptr<EeController> m_controller;
    QPointer<platform::ui::PainterView> m_digView;
    QPointer<platform::ui::GestureArea> m_digArea;
    QPointer<platform::ui::PainterView> m_limbView;
    QPointer<FitText> m_limbName;
    QPointer<platform::ui::PainterView> m_timeView;
    QPointer<platform::ui::GestureArea> m_timeArea;
};

// The catalogue picture: the dug-out cut beside a fully painted bat wing.
QGraphicsWidget* bioEvolutionEvidencePreview();

}  // namespace zirvel
