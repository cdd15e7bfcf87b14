#pragma once
// The grazing screen: the biology frame with the three mode pills and the task pill; the stage of
// the mode (the steppe through one year, the twenty-year chart, the two fenced halves) beside its
// control card; the bottom bar with the season's sentence or the task and the action buttons.
// The controller holds every value. The screen is laid out again when what it shows changes in
// kind; while a run plays its pictures and texts are renewed in place.
#include "app/data/catalogue/catalogue_records.h"
#include "app/features/simulators/sims/bio_common/view/bio_lab_screen.h"
#include "app/features/simulators/sims/bio_common/view/bio_parts.h"
#include "app/features/simulators/sims/grazing/model/gr_controller.h"

#include <QPointer>
#include <functional>
#include <memory>
#include <vector>

namespace zirvel {

class FitText;

class BioGrazingSimulator : public BioLabScreen {
    Q_OBJECT
public:
    explicit BioGrazingSimulator(Simulator record, grazing::GrController::SoundSink sounds = {},
                                 QGraphicsItem* parent = nullptr);
    ~BioGrazingSimulator() override;

    grazing::GrController& controller() { return *m_controller; }
    platform::ui::PainterView* stageView() const { return m_stage; }

protected:
    QString titleFor(double width) const override;
    bool compactFor(double width, double height) const override;
    QGraphicsWidget* header() override;
    QGraphicsWidget* body() override;
    QString layoutKey() const override;
    void refresh() override;
    void built() override;

private:
    FitText* label(const QString& text, const QString& key, double size, int weight, quint32 colour,
                   int lines = 1, Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter);
    QGraphicsWidget* chip(FitText* text, bool dark);
    QGraphicsWidget* seg(const QString& text, bool on, std::function<void()> onTap, const QString& key);
    // `titleMayWrap`: a long title takes a second line where one would draw it too small.
    QGraphicsWidget* segRow(const QString& title, std::vector<QGraphicsWidget*> segs, bool titleMayWrap = false);
    QGraphicsWidget* note(const char* text);
    QGraphicsWidget* herdSlider(int value, std::function<void(int)> set, const QString& key,
                                const char* label = "Малын тоо");

    QGraphicsWidget* stage();
    QGraphicsWidget* oneStage();
    QGraphicsWidget* yearsStage();
    QGraphicsWidget* chartLegend();
    QGraphicsWidget* yearsSide();
    QGraphicsWidget* rotationStage();
    QGraphicsWidget* panel();
    QGraphicsWidget* onePanel();
    QGraphicsWidget* yearsPanel();
    QGraphicsWidget* rotationPanel();
    QGraphicsWidget* rotationTable();
    QGraphicsWidget* bottomBar();

    Simulator m_record;
    std::unique_ptr<grazing::GrController> m_controller;
    QPointer<platform::ui::PainterView> m_stage;
    BioKeptScroll m_panelScroll;
    int m_scrolledMode = -1;
};

QGraphicsWidget* bioGrazingPreview();

}  // namespace zirvel
