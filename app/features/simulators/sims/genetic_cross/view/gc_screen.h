#pragma once
// The genetic-cross lab screen: the biology frame with the mode pills and the task chip; on the
// left the organism, gene and parent pickers (or the test controls); on the right the Punnett
// card (or the two possibilities of the test) beside the results card with its offspring field
// (or the test's pasture), over the bottom bar with the hint or the task and the offspring
// buttons. The controller holds every value. A change that leaves the cards' arrangement as it
// was (new offspring, a cleared brood) renews only the results card and the bottom bar: their
// texts, bars and field in place while the results keep their shape, else those two cards
// anew; any other change rebuilds the screen. Only the offspring field repaints while its newest glyph
// grows in.
#include "app/data/catalogue/catalogue_records.h"
#include "app/features/simulators/sims/bio_common/view/bio_lab_screen.h"
#include "app/features/simulators/sims/bio_common/view/bio_task_bar.h"
#include "app/features/simulators/sims/common/view/sim_readable.h"
#include "app/features/simulators/sims/genetic_cross/model/gc_controller.h"

#include <QPointer>
#include <memory>
#include <optional>
#include <vector>

namespace platform::time {
class AnimationController;
}
namespace platform::ui {
class PainterView;
class RepaintNotifier;
}

namespace zirvel {

class FitText;
class SimSlot;

inline constexpr int kGcGrowMs = 260;

class BioGeneticCrossSimulator : public BioLabScreen {
    Q_OBJECT
public:
    explicit BioGeneticCrossSimulator(Simulator record, GcController::SoundSink sounds = {},
                                      QGraphicsItem* parent = nullptr);
    ~BioGeneticCrossSimulator() override;

    GcController& controller() { return *m_controller; }
    // How many of those builds renewed only the results card and the bottom bar, and how many
    // of those updated the results card in place.
    int partBuildCount() const { return m_partBuilds; }
    int inPlaceCount() const { return m_inPlace; }
    // Builds every card anew, as the first build does.
    void rebuildAll();
    // The grow-in of the newest offspring glyph, 0.3 … 1 (eased).
    double growScale() const;
    platform::time::AnimationController& growClock() { return *m_grow; }

protected:
    bool compactFor(double width, double height) const override;
    QString layoutKey() const override { return arrangementKey(); }
    QGraphicsWidget* header() override;
    QGraphicsWidget* body() override;
    // The same arrangement: the results and the bar are renewed in their slots.
    void refresh() override;

private:
    // A new brood starts the field's grow-in.
    void noteBrood();
    // What the cards outside the results card and the bottom bar show: while it stays the same,
    // a change renews only those two.
    QString arrangementKey() const;
    // What decides which items the results card holds (whether there is offspring, which note
    // the test shows), and what the bottom bar shows.
    QString resultsShape() const;
    QString barKey() const;
    // Gives the results card's items the brood's values; false when the card has to be built.
    bool refreshResults();
    QString totalText() const;
    QString genotypeCountsText() const;
    std::optional<QString> testNoteText() const;
    void setFieldPainters();
    // The pickers for a card content h high (the compact cross pickers scroll at fixed heights).
    QGraphicsWidget* crossControls(double h);
    QGraphicsWidget* testControls(double h);
    QGraphicsWidget* punnettCard();
    QGraphicsWidget* optionsCard();
    QGraphicsWidget* resultsCard();
    QGraphicsWidget* testResultsCard();
    QGraphicsWidget* field();
    QGraphicsWidget* bottomBar();
    QGraphicsWidget* actions();
    QGraphicsWidget* taskPanel();
    BioTaskState taskState();
    // The all-done badge over the foot of the offspring's picture once every task is done.
    QGraphicsWidget* withDoneBadge(QGraphicsWidget* picture);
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
    QPointer<SimSlot> m_resultsSlot;
    QPointer<SimSlot> m_barSlot;
    QString m_resultsShape;
    QString m_barKey;
    // The results card's items that change with the offspring.
    struct Live {
        QPointer<FitText> total;
        QPointer<FitText> genotypes;
        std::vector<QPointer<FitText>> counts;
        std::vector<QPointer<FitText>> shares;
        std::vector<QPointer<platform::ui::PainterView>> bars;
        QPointer<FitText> dominant;
        QPointer<FitText> recessive;
        QPointer<FitText> note;
        QPointer<platform::ui::PainterView> pasture;
    } m_live;
    QPointer<FitText> m_hintLabel;
    QString m_bornKey;
    QString m_hintText;
    int m_partBuilds = 0;
    int m_inPlace = 0;
};

QGraphicsWidget* bioGeneticCrossPreview();

}  // namespace zirvel
