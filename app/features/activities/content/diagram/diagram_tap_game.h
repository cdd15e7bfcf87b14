#pragma once
// The diagram tap game: pick mode asks where each part is, one tapped region per question;
// path mode takes a sequence of regions tapped in order. Both confirm with DONE.
#include "app/features/activities/content/bio_kit/bio_activity_kit_done_flow.h"
#include "app/features/activities/content/content_dispatch.h"
#include "app/features/activities/content/diagram/diagram_tap_def.h"

#include <QHash>
#include <boost/json/value.hpp>

namespace zirvel::biokit {

class BioActivityFrame;
struct BioReviewItem;

class DiagramTapGame : public ActivityGame {
    Q_OBJECT
public:
    DiagramTapGame(QString title, QString instruction, QString successLabel, DiagramTapDef def,
                   ActivityGameInputs inputs, QGraphicsWidget* backButton = nullptr,
                   QGraphicsItem* parent = nullptr);

    const DiagramTapDef& def() const { return m_def; }
    BioActivityFrame* frame() const { return m_frame; }
    const BioDoneFlow& flow() const { return m_flow; }
    // Once solved, the finish is kept even if the learner leaves: nothing left to lose.
    // Taps made (a path begun, a part found) are lost by leaving; before the first there is
    // nothing to lose, and once solved the finish is kept.
    bool holdsAnswers() const override
    {
        return !m_flow.solved() && (!m_taps.isEmpty() || !m_found.isEmpty() || m_question > 0);
    }
    int question() const { return m_question; }
    const std::optional<QString>& selected() const { return m_selected; }
    const QStringList& found() const { return m_found; }
    const QStringList& taps() const { return m_taps; }
    // The taps marked red after a refused DONE; none once anything changes.
    const std::vector<int>& wrongSteps() const { return m_wrongSteps; }

    void tapRegion(const QString& id);
    void undo();
    void clearTaps();
    void pressDone();
    std::vector<BioReviewItem> reviewItems() const;

protected:
    void inputsChanged() override;
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    void update();
    void donePick();
    void donePath();
    void finishGame();
    QGraphicsWidget* stage(bool wide);
    QGraphicsWidget* pickPanel(bool wide);
    QGraphicsWidget* pathPanel(bool wide);
    QString rowLabel(int i, bool exam) const;
    QString labelOf(const QString& region) const;

    QString m_title;
    QString m_instruction;
    QString m_successLabel;
    DiagramTapDef m_def;
    BioActivityFrame* m_frame;
    BioDoneFlow m_flow;
    int m_question = 0;
    std::optional<QString> m_selected;
    QStringList m_found;
    QHash<int, QString> m_examAnswers;
    std::optional<QString> m_wrongRegion;
    QStringList m_taps;
    std::vector<int> m_wrongSteps;
};

// The places 0 … count − 1 shuffled so that none keeps its own (the unseeded random source).
std::vector<int> mixedPlaces(int count);
// A diagram of a figure given without a variant, drawn with its pictures in mixed places
// (diagramPlacesVariant); any other diagram as it is.
boost::json::value withMixedPictures(const boost::json::value& diagram);

void registerDiagramTapKind();

}  // namespace zirvel::biokit
