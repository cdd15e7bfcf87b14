#pragma once
// The colour vision screen: the biology frame with the three mode pills and the task pill; the
// stage (torches, paper and eye) over the strip of what the retina's cells answer and the bar
// with the explanation or the task; beside them the card of the mode's controls. There is no
// clock: a change of mode, eye, task or torch lays the screen out again; a filter tap, and every
// change while a slider's thumb is held, renews the pictures, texts and pills in place.
#include "app/data/catalogue/catalogue_records.h"
#include "app/features/simulators/sims/bio_common/view/bio_lab_screen.h"
#include "app/features/simulators/sims/color_vision/model/cv_controller.h"

#include <QPointer>
#include <array>
#include <memory>
#include <vector>

class QGraphicsWidget;

namespace zirvel {

class BioSlider;
class DecoratedBox;
class FitText;
class SimFittedText;
class SimSlot;

class BioColorVisionSimulator : public BioLabScreen {
    Q_OBJECT
public:
    explicit BioColorVisionSimulator(Simulator record, std::function<void()> ding = {},
                                     QGraphicsItem* parent = nullptr);
    ~BioColorVisionSimulator() override;

    colorvision::CvController& controller() { return *m_controller; }
    // The body is narrower than 592.
    bool narrow() const { return m_narrow; }
    platform::ui::PainterView* stageView() const { return m_stage; }
    // The layout held (true) or let go (false): while it is held a change renews the pictures and
    // value texts in place, and the screen is laid out once it is let go. A slider's drag holds
    // the layout by itself.
    void holdThumb(bool held) { setHolding(held); }

protected:
    // The body reads whole in the height a long header leaves it on a row of its own.
    bool bodyYieldsToHeader() const override { return true; }
    QGraphicsWidget* header() override;
    QGraphicsWidget* body() override;
    QString layoutKey() const override;
    void refresh() override;

private:
    QGraphicsWidget* content(bool narrow);
    QGraphicsWidget* stage();
    QGraphicsWidget* chip(const QString& source, const QString& key);
    QGraphicsWidget* stripBox(QGraphicsWidget* left, QGraphicsWidget* right);
    QGraphicsWidget* cellStrip();
    QGraphicsWidget* compareStrip();
    // `at`: 0 the strip's patch, 1 and 2 the patches of A and B.
    QGraphicsWidget* patch(const colorvision::CvSeen& seen, const QString& key, double height, std::size_t at);
    QGraphicsWidget* nameChip(const colorvision::CvSeen& seen);
    QGraphicsWidget* verdictChip(bool same);
    void renewSeen(std::vector<QGraphicsItem*>& renewed);
    void renewFilter(std::vector<QGraphicsItem*>& renewed);
    QGraphicsWidget* filterPill(colorvision::CvFilter filter);
    QGraphicsWidget* hintIcon(bool well);
    QGraphicsWidget* info();
    QGraphicsWidget* controls();
    QGraphicsWidget* slider(const char* label, int value, const QString& key,
                            std::function<void(double)> onChanged);
    QGraphicsWidget* swatchPill(const QString& label, quint32 swatch, bool selected,
                                std::function<void()> onTap, const QString& key, double least = 8);
    QGraphicsWidget* lampSection(const char* title, bool sideA);
    QGraphicsWidget* eyeRows();
    QGraphicsWidget* cellKey();
    double textWidth(const QString& shown, double size) const;

    Simulator m_record;
    std::unique_ptr<colorvision::CvController> m_controller;
    bool m_narrow = false;
    QPointer<platform::ui::PainterView> m_stage;
    std::array<QPointer<platform::ui::PainterView>, 4> m_cellBars;
    std::array<QPointer<FitText>, 4> m_cellValues;
    std::array<QPointer<platform::ui::PainterView>, 8> m_hBars;
    std::array<QPointer<FitText>, 8> m_hValues;
    QHash<QString, QPointer<BioSlider>> m_sliders;
    std::array<QPointer<DecoratedBox>, 3> m_patches;
    QPointer<SimFittedText> m_hint;
    QString m_shownHint;
    QPointer<SimSlot> m_nameSlot;
    QPointer<SimSlot> m_verdictSlot;
    QString m_shownName;
    bool m_shownSame = false;
    QPointer<SimSlot> m_iconSlot;
    bool m_shownWell = false;
    QPointer<QGraphicsWidget> m_filterChip;
    std::array<QPointer<SimSlot>, 7> m_filterPills;
    colorvision::CvFilter m_shownFilter = colorvision::CvFilter::none;
};

// The catalogue picture: the stage with red and green torches at full strength, no labels.
QGraphicsWidget* bioColorVisionPreview();

}  // namespace zirvel
