#pragma once
// The genetic-cross lab screen: the biology frame with the mode pills and the task chip; on the
// left the organism, gene and parent pickers (or the test controls); on the right the Punnett
// card (or the two possibilities of the test) beside the results card with its offspring field
// (or the test's pasture), over the bottom bar with the hint or the task and the offspring
// buttons. The controller holds every value; the screen rebuilds on each change, and only the
// offspring field repaints while its newest glyph grows in.
#include "app/data/catalogue/catalogue_records.h"
#include "app/features/simulators/sims/common/view/sim_readable.h"
#include "app/features/simulators/sims/genetic_cross/model/gc_controller.h"
#include "platform/ui/layout/layout_box.h"

#include <QPointer>
#include <memory>
#include <vector>

namespace platform::time {
class AnimationController;
}
namespace platform::ui {
class PainterView;
class RepaintNotifier;
}

namespace zirvel {

class BioSimFrame;

inline constexpr int kGcGrowMs = 260;

class BioGeneticCrossSimulator : public platform::ui::LayoutBox {
    Q_OBJECT
public:
    explicit BioGeneticCrossSimulator(Simulator record, GcController::SoundSink sounds = {},
                                      QGraphicsItem* parent = nullptr);
    ~BioGeneticCrossSimulator() override;

    GcController& controller() { return *m_controller; }
    BioSimFrame* frame() const { return m_frame; }
    bool compact() const { return m_compact; }
    int buildCount() const { return m_builds; }
    // The grow-in of the newest offspring glyph, 0.3 … 1 (eased).
    double growScale() const;
    platform::time::AnimationController& growClock() { return *m_grow; }

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    void build();
    QGraphicsWidget* header();
    QGraphicsWidget* body();
    QGraphicsWidget* crossControls();
    QGraphicsWidget* testControls();
    QGraphicsWidget* punnettCard();
    QGraphicsWidget* optionsCard();
    QGraphicsWidget* resultsCard();
    QGraphicsWidget* testResultsCard();
    QGraphicsWidget* field();
    QGraphicsWidget* bottomBar();
    QGraphicsWidget* actions();
    QGraphicsWidget* taskPanel();
    SimReadableContent taskReadable();
    QGraphicsWidget* withSuccess(QGraphicsWidget* card);
    QGraphicsWidget* card(QGraphicsWidget* child, const QString& key);
    QGraphicsWidget* title(const QString& shown);
    QGraphicsWidget* seg(const QString& label, bool selected, std::function<void()> onTap,
                         const QString& key, double fontSize = 10.5);
    QGraphicsWidget* gtChip(const QString& notation, const QString& caption, bool selected,
                            std::function<void()> onTap, const QString& key);
    QGraphicsWidget* caption(const QString& shown, int maxLines, quint32 colour, bool label,
                             double size = 9.5);
    double fs(double size) const;

    Simulator m_record;
    std::unique_ptr<GcController> m_controller;
    std::unique_ptr<platform::time::AnimationController> m_grow;
    std::unique_ptr<platform::ui::RepaintNotifier> m_repaint;
    QPointer<platform::ui::PainterView> m_fieldView;
    std::shared_ptr<const std::vector<GcGenotype>> m_fieldOffspring;
    BioSimFrame* m_frame = nullptr;
    QString m_bornKey;
    QString m_hintText;
    bool m_compact = false;
    int m_builds = 0;
};

QGraphicsWidget* bioGeneticCrossPreview();

}  // namespace zirvel
