#pragma once
// The plant transport screen: the biology frame with the three mode pills (the potometer, the
// leaf labs, the path labs), the tasks toggle and the help; the body in three columns: the
// controls card of the lab, the stage card (its chips, the drawing with the notice or the success
// badge over it, the status box and the buttons) over the task strip while the tasks are open,
// and the results card. The controller holds every value: each frame renews the stage and the
// status texts in place, and the screen is laid out again only when a choice, a phase, the
// table, the tasks or the notice change.
#include "app/data/catalogue/catalogue_records.h"
#include "app/features/simulators/sims/bio_common/view/bio_parts.h"
#include "app/features/simulators/sims/bio_common/view/bio_task_strip.h"
#include "app/features/simulators/sims/plant_transport/model/pt_controller.h"

#include <QPointer>

namespace zirvel {

class BioPlantTransportSimulator : public BioTaskLabScreenOf<plant::PtController> {
    Q_OBJECT
public:
    explicit BioPlantTransportSimulator(Simulator record, BioSoundSink sounds = {},
                                        bool ticking = true, QGraphicsItem* parent = nullptr);

    platform::ui::PainterView* stageView() const { return m_stage; }

protected:
    QString titleFor(double width) const override;
    bool compactFor(double width, double height) const override;
    // The compact columns scroll, so the page gives up a row to the header.
    bool bodyYieldsToHeader() const override { return true; }
    QGraphicsWidget* header() override;
    QGraphicsWidget* body() override;
    QString layoutKey() const override;
    void built() override
    {
        m_tableScroll.restore();
        m_leafScroll.restore();
        m_controlsScroll.restore();
    }

private:
    // The lab's three parts, by mode.
    QGraphicsWidget* controls();
    QGraphicsWidget* stage();
    QGraphicsWidget* results();
    QGraphicsWidget* potControls();
    QGraphicsWidget* potStage();
    QGraphicsWidget* potResults();
    // The leaf mode's labs: the cobalt papers, the vaseline leaves and the stoma.
    QGraphicsWidget* leafControls();
    QGraphicsWidget* leafStage();
    QGraphicsWidget* leafResults();
    QGraphicsWidget* coatRow(plant::PtCoat coat);
    QGraphicsWidget* cobaltStage();
    QGraphicsWidget* leavesStage();
    QGraphicsWidget* stomaStage();
    QGraphicsWidget* cobaltResults();
    QGraphicsWidget* leavesResults();
    QGraphicsWidget* stomaResults();
    void addLeafLayoutKey(QStringList& parts) const;
    QGraphicsWidget* pathControls();
    QGraphicsWidget* pathStage();
    QGraphicsWidget* pathResults();
    // What the path labs show that a layout depends on.
    QString pathKey() const;

    // The parts every lab's panel shares. `chipFlex`: the chips' shares of their row; with none,
    // they keep their own widths, a chip that has no room beside the others taking a new row.
    QGraphicsWidget* stageCard(const std::vector<QGraphicsWidget*>& chips,
                               const std::vector<int>& chipFlex, QGraphicsWidget* drawing,
                               QGraphicsWidget* actions);
    QGraphicsWidget* overlays(QGraphicsWidget* drawing);
    QGraphicsWidget* actionRow(const std::vector<QGraphicsWidget*>& buttons,
                               std::function<QString()> status, std::function<QString()> time,
                               std::function<QString()> sub, double timeWidth = 50,
                               std::function<QString()> nextTime = {});
    // `lines`: how many lines the label may take; 0: two when compact, else one.
    QGraphicsWidget* button(const QString& key, const QString& label, std::function<void()> onTap,
                            bool primary = false, int lines = 0);
    QGraphicsWidget* chip(const QString& key, const QString& label, std::function<void()> onTap,
                          bool selected);
    // Chips side by side where every label is short, else one under another (always so when
    // `stacked`: a column with room to spare gives each chip its whole width).
    QGraphicsWidget* choiceRow(const std::vector<QGraphicsWidget*>& chips, const QStringList& labels,
                               bool stacked = false);
    QGraphicsWidget* label(const char* text);
    QGraphicsWidget* titleRow(const QString& title, QGraphicsWidget* trailing = nullptr);
    QGraphicsWidget* note(const QString& text, const QString& key, int maxLines, double size);
    QGraphicsWidget* infoBox(const QString& text, bool ok, const QString& key);
    QGraphicsWidget* cell(const QString& text, bool head, Qt::Alignment align = Qt::AlignCenter,
                          int lines = 1);
    QGraphicsWidget* taskBar();
    SimReadableContent helpPage() const;

    QPointer<platform::ui::PainterView> m_stage;
    BioKeptScroll m_tableScroll;
    BioKeptScroll m_leafScroll;  // the leaf labs' controls, on a short window
    BioKeptScroll m_controlsScroll;
};

}  // namespace zirvel
