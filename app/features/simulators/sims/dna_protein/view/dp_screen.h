#pragma once
// The DNA-to-protein screen: the biology frame with the mode pills and the task switch, the stage
// of the current mode with its notice, the hint under it and the mode's controls beside it. The
// controller holds every value; the screen rebuilds from it on each change, and while only the
// unzipping moves it hands the fork picture a new painter instead.
#include "app/data/catalogue/catalogue_records.h"
#include "app/features/simulators/sims/common/view/sim_readable.h"
#include "app/features/simulators/sims/dna_protein/model/dp_controller.h"
#include "platform/ui/layout/layout_box.h"

#include <QPointer>
#include <functional>
#include <memory>

namespace platform::ui {
class Painter;
class PainterView;
}

namespace zirvel {
class BioSimFrame;
}

namespace zirvel::dp {

class BioDnaProteinSimulator : public platform::ui::LayoutBox {
    Q_OBJECT
public:
    explicit BioDnaProteinSimulator(Simulator record, DpController::SoundSink sounds = {},
                                    QGraphicsItem* parent = nullptr);
    ~BioDnaProteinSimulator() override;

    DpController& controller() { return *m_controller; }
    BioSimFrame* frame() const { return m_frame; }
    bool compact() const { return m_compact; }
    // How many times the content was built, for tests.
    int buildCount() const { return m_builds; }

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    void sync();
    void build();
    QGraphicsWidget* header();
    QGraphicsWidget* body();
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
    QString layoutKey() const;

    Simulator m_record;
    std::unique_ptr<DpController> m_controller;
    BioSimFrame* m_frame = nullptr;
    // The stage picture the animations repaint without a new layout.
    QPointer<platform::ui::PainterView> m_fork;
    QString m_key;
    bool m_compact = false;
    bool m_narrow = false;
    double m_width = 800;
    QString m_title;
    int m_builds = 0;
};

QGraphicsWidget* bioDnaProteinPreview();

// The codon-table sheet: heading, paragraph, hint and the 4 × 4 table with `codon` highlighted
// (none for a text that is no codon).
SimReadableContent dpCodonTableContent(const QString& codon, bool compact);

}  // namespace zirvel::dp
