#pragma once
// Cell-division pictures with no artwork of their own: they run the chromosome lab's division
// model for two chromosome pairs, lay out one stage in a 300 × 230 frame and paint it with the
// lab's scene painter, adding centrosomes and, in interphase, chromatin threads. A grid shows every
// stage of mitosis or of meiosis; a stage figure one stage; the bivalent figure the first pair of
// prophase I close up.
#include "app/features/bio_figures/bio_fig_f1_kit.h"
#include "app/features/bio_figures/bio_figure.h"
#include "app/features/simulators/sims/chromosome_lab/model/cl_scene.h"

namespace zirvel {

struct StagePicture {
    ClScene scene;  // cells, spindles and bodies; no marks or captions
    std::vector<QPointF> centrosomes;
    bool interphase = false;  // chromatin threads instead of chromosome bodies
    QPointF offset;           // of the scene's origin in the 300 × 230 frame

    QRectF cellBounds() const;
};

ClRun stageRun(ClProcess process);
StagePicture stagePicture(ClProcess process, ClStage stage);
void paintStagePicture(QPainter& p, const StagePicture& picture);
// Eight threads, the same pattern in every nucleus and on every paint.
void paintChromatin(QPainter& p, const ClNucleus& nucleus);

struct StageGridEntry {
    QString key;
    ClStage stage;
    QString label;  // Mongolian source text
    QString color;
};

class StageGridFigure final : public BioFigureBase {
public:
    bool keepsItsParts() const override { return true; }
    StageGridFigure(QString id, ClProcess process, std::vector<StageGridEntry> stages, int columns);
    static std::shared_ptr<const StageGridFigure> mitosis();
    static std::shared_ptr<const StageGridFigure> meiosis();

    QString id() const override { return m_id; }
    double aspect() const override { return box().width / box().height; }
    // Besides the default, a places variant (diagramPlacesVariant): the stages in other grid
    // places, so a game that asks for them in order shows them mixed.
    bool draws(const QString& variant) const override;
    int rows() const;
    F1Box box() const;
    std::vector<StagePicture> pictures() const;
    std::vector<DiagramRegion> regions(QSizeF size,
                                       const std::optional<QString>& variant) const override;
    void paint(QPainter& painter, QSizeF size,
               const std::optional<QString>& variant) const override;

private:
    QPointF cellOrigin(int i) const;
    // The grid place of each stage: those of the variant, else the stages' own order.
    std::vector<int> places(const std::optional<QString>& variant) const;
    QString m_id;
    ClProcess m_process;
    std::vector<StageGridEntry> m_stages;
    int m_columns;
};

class StageFigure final : public BioFigureBase {
public:
    bool keepsItsParts() const override { return true; }
    StageFigure(QString id, ClProcess process, ClStage stage);
    QString id() const override { return m_id; }
    double aspect() const override { return 300.0 / 230.0; }
    StagePicture picture() const { return stagePicture(m_process, m_stage); }
    std::vector<DiagramRegion> regions(QSizeF size,
                                       const std::optional<QString>& variant) const override;
    void paint(QPainter& painter, QSizeF size,
               const std::optional<QString>& variant) const override;

private:
    QString m_id;
    ClProcess m_process;
    ClStage m_stage;
};

class BivalentFigure final : public BioFigureBase {
public:
    bool keepsItsParts() const override { return true; }
    QString id() const override { return QStringLiteral("bio-bivalent"); }
    double aspect() const override;
    static std::vector<ClBody> bodies();
    static QRectF bounds();
    std::vector<DiagramRegion> regions(QSizeF size,
                                       const std::optional<QString>& variant) const override;
    void paint(QPainter& painter, QSizeF size,
               const std::optional<QString>& variant) const override;
};

}  // namespace zirvel
