#pragma once
// The food-web screen: the biology frame with the four mode pills and the task pill; the stage of
// the mode (the steppe web, the same web with toxin dots, the pyramid bars, the energy chain)
// beside its panel; the bottom bar with the hint or the task and the action button. The
// controller holds every value. The screen is laid out again when what it shows changes in kind;
// during a run its pictures are renewed on every frame and its figures in place five times a
// second.
#include "app/data/catalogue/catalogue_records.h"
#include "app/features/simulators/sims/bio_common/view/bio_lab_screen.h"
#include "app/features/simulators/sims/bio_common/view/bio_parts.h"
#include "app/features/simulators/sims/food_web/model/fw_controller.h"

#include <QPointer>
#include <functional>
#include <memory>
#include <vector>

namespace zirvel {

class FitText;

class BioFoodWebSimulator : public BioLabScreen {
    Q_OBJECT
public:
    explicit BioFoodWebSimulator(Simulator record, foodweb::FwController::SoundSink sounds = {},
                                 QGraphicsItem* parent = nullptr);
    ~BioFoodWebSimulator() override;

    foodweb::FwController& controller() { return *m_controller; }
    // The stage's picture (web, pyramid bars' frame or energy row).
    platform::ui::PainterView* stageView() const { return m_stage; }

protected:
    QGraphicsWidget* header() override;
    QGraphicsWidget* body() override;
    QString layoutKey() const override;
    void refresh() override;
    void built() override;

private:
    QGraphicsWidget* stageBox();
    QGraphicsWidget* webStage(bool toxin);
    QGraphicsWidget* pyramidStage();
    QGraphicsWidget* energyStage();
    QGraphicsWidget* panel();
    QGraphicsWidget* webPanel();
    QGraphicsWidget* graphCard();
    QGraphicsWidget* toxinPanel();
    QGraphicsWidget* pyramidPanel();
    QGraphicsWidget* energyPanel();
    QGraphicsWidget* bottomBar();

    QGraphicsWidget* title(const QString& text);
    FitText* caption(const QString& text, const QString& key = {}, quint32 colour = 0xFF4F3E38,
                     int lines = 2, bool label = false);
    QGraphicsWidget* seg(const QString& label, bool on, std::function<void()> onTap,
                         const QString& key, quint32 onColour = 0xFF2A1F1D);
    // A chip: a rounded pill of a text; `widest` keeps it as wide as the widest of those texts
    // so that it is renewed in place.
    QGraphicsWidget* chip(FitText* text, bool dark, std::optional<quint32> fill = std::nullopt,
                          const QStringList& widest = {});
    FitText* chipText(const QString& text, const QString& key, bool dark, int lines = 1);
    QGraphicsWidget* resetButton();
    // A compact panel's content scrolling above the reset button, which stays in view.
    QGraphicsWidget* scrolledAboveReset(QGraphicsWidget* content);
    QGraphicsWidget* face(const QString& id, bool absent, bool selected, double side);
    QGraphicsWidget* legend(quint32 colour, const QString& text, bool dashed);
    bool questionAsked() const;

    Simulator m_record;
    std::unique_ptr<foodweb::FwController> m_controller;
    QPointer<platform::ui::PainterView> m_stage;
    // The web panel scrolls in the compact layout.
    BioKeptScroll m_panelScroll;
    int m_scrolledMode = -1;
};

// The catalogue picture: the whole steppe web.
QGraphicsWidget* bioFoodWebPreview();

}  // namespace zirvel
