#pragma once
// The carbon-cycle screen: the biology frame with the three mode pills and the task pill; the
// stage of the mode (the steppe cycle with its atom, the balance chart and change bars, the
// earth, the molecule, the jars) beside the control card; the bottom bar with the explanation or
// the task and the action button. The controller holds every value; the screen rebuilds when
// what it lays out changes and otherwise only gives the stage's picture new values (an atom's
// hop, a photon's flight).
#include "app/data/catalogue/catalogue_records.h"
#include "app/features/simulators/sims/bio_common/view/bio_lab_screen.h"
#include "app/features/simulators/sims/carbon_cycle/model/cc_controller.h"
#include "platform/ui/paint/painter_view.h"

#include <QHash>
#include <QPointer>
#include <array>
#include <memory>

namespace zirvel {

class SimFittedText;
class SimSlot;

class BioCarbonSimulator : public BioLabScreen {
    Q_OBJECT
public:
    explicit BioCarbonSimulator(Simulator record, CcController::SoundSink sounds = {},
                                QGraphicsItem* parent = nullptr);
    ~BioCarbonSimulator() override;

    CcController& controller() { return *m_controller; }
    platform::ui::PainterView* sceneView() const { return m_scene; }

protected:
    QString titleFor(double width) const override;
    bool compactFor(double width, double height) const override;
    QGraphicsWidget* header() override;
    QGraphicsWidget* body() override;
    QString layoutKey() const override;
    // The year's numbers, the atom's hop, a photon's flight, the bar and the trail, renewed
    // where they stand.
    void refresh() override;

private:
    QString barKey() const;
    void refreshScene();
    platform::ui::PainterPtr scenePainter() const;
    QGraphicsWidget* stage();
    QGraphicsWidget* framedScene(QGraphicsWidget* overlay);
    QGraphicsWidget* cycleStage();
    QGraphicsWidget* flowButtons();
    SimFittedText* infoLabel(const QString& info) const;
    void refreshBalance();
    void refreshJars();
    static double balanceTop(const CcBox& box);
    void showOfferedFlows();
    QString trailKey() const;
    QGraphicsWidget* atomTrail();
    QGraphicsWidget* balanceStage();
    QGraphicsWidget* bars();
    QGraphicsWidget* earthStage();
    QGraphicsWidget* moleculeStage();
    QGraphicsWidget* jarsStage();
    QGraphicsWidget* controls();
    QGraphicsWidget* cycleControls();
    QGraphicsWidget* balanceControls();
    QGraphicsWidget* greenhouseControls();
    QGraphicsWidget* bottomBar();
    QGraphicsWidget* seg(const QString& label, bool selected, std::function<void()> onTap,
                         const QString& key, std::optional<quint32> onColour = std::nullopt);
    QGraphicsWidget* section(const QString& title, QGraphicsWidget* content);
    // `steadyFirst`: the widest readings of the first value, which is then renewed in place.
    QGraphicsWidget* values(const std::vector<std::pair<QString, QString>>& rows,
                            const QStringList& steadyFirst = {});
    // `steadyWidest`: the widest texts of a chip renewed in place.
    QGraphicsWidget* chip(const QString& text, const QString& key, int look = 0,
                          std::optional<quint32> border = std::nullopt, const QStringList& steadyWidest = {});
    double rowHeight() const;

    Simulator m_record;
    std::unique_ptr<CcController> m_controller;
    QPointer<platform::ui::PainterView> m_scene;
    std::array<QPointer<QGraphicsWidget>, kCcFlowCount> m_flowButtons;
    QPointer<SimSlot> m_trailSlot;
    QString m_trailKey;
    QPointer<SimFittedText> m_info;
    QPointer<SimSlot> m_barSlot;
    QString m_barKey;
    QHash<QString, QPointer<QGraphicsWidget>> m_keyed;
};

// The catalogue picture: the cycle scene under fuel burning, the atom on its way into the plants.
QGraphicsWidget* bioCarbonPreview();

}  // namespace zirvel
