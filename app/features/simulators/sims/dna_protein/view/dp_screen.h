#pragma once
// The DNA-to-protein screen: the biology frame with the mode pills and the task switch, the stage
// of the current mode with its notice, the hint under it and the mode's controls beside it. The
// controller holds every value; the screen is laid out again when what decides its widgets
// changes, and while only an animation moves it hands the stage picture a new painter instead
// (a stage with no such picture is laid out again).
#include "app/data/catalogue/catalogue_records.h"
#include "app/features/simulators/sims/common/view/sim_readable.h"
#include "app/features/simulators/sims/dna_protein/model/dp_controller.h"
#include "app/features/simulators/sims/bio_common/view/bio_lab_screen.h"

#include <QPointer>
#include <functional>
#include <memory>

namespace platform::ui {
class Painter;
class PainterView;
}

namespace zirvel::dp {

class BioDnaProteinSimulator : public BioLabScreen {
    Q_OBJECT
public:
    explicit BioDnaProteinSimulator(Simulator record, DpController::SoundSink sounds = {},
                                    QGraphicsItem* parent = nullptr);
    ~BioDnaProteinSimulator() override;

    DpController& controller() { return *m_controller; }

protected:
    QString titleFor(double width) const override;
    // Also keeps the size classes the parts are built for: compact, and narrow (the title on two
    // lines, the task switch and the bars smaller).
    bool compactFor(double width, double height) const override;
    // The panels lower their rows when they are short, so a long header may take its own row.
    bool bodyYieldsToHeader() const override { return true; }
    void refresh() override;

private:
    QGraphicsWidget* header() override;
    QGraphicsWidget* body() override;
    QGraphicsWidget* controls();
    QGraphicsWidget* stage();
    QGraphicsWidget* forkStage();
    QGraphicsWidget* meselsonStage();
    QGraphicsWidget* bottomBar();
    QGraphicsWidget* repTabs();
    QGraphicsWidget* repControls();
    QGraphicsWidget* transcriptionStage();
    QGraphicsWidget* translationStage();
    QGraphicsWidget* mutationStage();
    QGraphicsWidget* trControls();
    QGraphicsWidget* tlControls();
    QGraphicsWidget* muControls();
    QGraphicsWidget* palette(std::function<void(const QString&)> onPick);
    QGraphicsWidget* geneRow(int selected, std::function<void(int)> onPick);
    QGraphicsWidget* segment(const QString& label, bool selected, std::function<void()> onTap,
                             const QString& key, double size = 11.5, int lines = 1);
    QGraphicsWidget* infoBox();
    QGraphicsWidget* taskBox();
    void openCodonTable(const QString& codon);
    SimReadableContent taskReadable();
    std::shared_ptr<const platform::ui::Painter> forkPainter() const;
    // The painter of the current stage picture that moves with the animations, or none.
    std::shared_ptr<const platform::ui::Painter> stagePainter() const;
    // What decides the widgets (not the unzip progress alone).
    QString layoutKey() const override;

    Simulator m_record;
    std::unique_ptr<DpController> m_controller;
    // The stage picture the animations repaint without a new layout.
    QPointer<platform::ui::PainterView> m_fork;
    // The size classes of the last arrange, which the parts are built for.
    mutable bool m_compact = false;
    mutable bool m_narrow = false;
};

QGraphicsWidget* bioDnaProteinPreview();

// The codon-table sheet: heading, paragraph, hint and the 4 × 4 table with `codon` highlighted
// (none for a text that is no codon).
SimReadableContent dpCodonTableContent(const QString& codon, bool compact);

}  // namespace zirvel::dp
