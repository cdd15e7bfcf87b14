#pragma once
// The paper chromatography bench: choose one of ten samples, put its spot on the pencil line,
// run the solvent up the paper for 3 s and read whether it is pure or a mixture, the Rf of each
// spot and a note. The samples tested while the screen is open are counted.
#include "app/features/simulators/sims/chromatography/model/chroma_samples.h"
#include "platform/time/animation_controller.h"
#include "platform/ui/layout/layout_box.h"

#include <QSet>
#include <optional>

namespace platform::ui {
class Slot;
class PainterView;
}

namespace zirvel::chroma {

class ChromatographySimulator : public platform::ui::LayoutBox {
    Q_OBJECT
public:
    static constexpr int kRunMs = 3000;

    explicit ChromatographySimulator(QGraphicsItem* parent = nullptr);
    ~ChromatographySimulator() override;

    // Chooses a sample; any run stops at 0 and the paper is clean again.
    void select(int index);
    // The primary button: spot, start, nothing while running, clear when done.
    void primary();
    void clearPaper();
    void selectSpot(int index);

    std::optional<int> sampleIndex() const { return m_sampleIndex; }
    const ChromaSample* sample() const;
    ChromaPhase phase() const { return m_phase; }
    int spotIndex() const { return m_spotIndex; }
    const QSet<QString>& tested() const { return m_tested; }
    bool primaryOn() const { return m_sampleIndex && m_phase != ChromaPhase::running; }
    QString primaryLabel() const;  // a source text
    QString caption() const;       // translated and filled in
    // The eased progress the stage is drawn with.
    double progress() const;
    const platform::time::AnimationController& run() const { return m_run; }
    platform::ui::PainterView* stage() const { return m_stage; }
    bool compact() const { return m_compact; }

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    class Panels;
    void onRun(platform::time::AnimationStatus status);
    void rebuild();
    void showStage();
    QGraphicsWidget* samplePanel();
    QGraphicsWidget* resultPanel();
    QGraphicsWidget* bottomBar();
    QGraphicsWidget* captionText();

    platform::time::AnimationController m_run{std::chrono::milliseconds(kRunMs)};
    std::optional<int> m_sampleIndex;
    ChromaPhase m_phase = ChromaPhase::pick;
    int m_spotIndex = 0;
    QSet<QString> m_tested;
    bool m_compact = false;
    bool m_rebuildQueued = false;

    QGraphicsWidget* m_body = nullptr;
    QGraphicsWidget* m_back = nullptr;
    platform::ui::PainterView* m_stage = nullptr;
    Panels* m_panels = nullptr;
    platform::ui::Slot* m_samples = nullptr;
    platform::ui::Slot* m_caption = nullptr;
    platform::ui::Slot* m_result = nullptr;
    platform::ui::Slot* m_bottom = nullptr;
};

}  // namespace zirvel::chroma
