#pragma once
// The genetics-cross game: a monohybrid cross worked step by step (parents, gametes, the Punnett
// square, ratio questions, a closing question), or the sex cells of a cell with one to three
// chromosome pairs and how many kinds other pair counts give. The game only moves forward.
#include "app/features/activities/content/bio_kit/bio_activity_kit_chips.h"
#include "app/features/activities/content/bio_kit/bio_activity_kit_done_flow.h"
#include "app/features/activities/content/content_dispatch.h"
#include "app/features/activities/content/genetics/genetics_cross_checks.h"

#include <set>

namespace zirvel::biokit {

class BioActivityFrame;
struct BioLayout;
struct BioReviewItem;

// The square card's width and its cells' width for a stage (Punnett views).
struct GxSquareMetrics {
    double margin = 0;
    double header = 0;
    double corner = 0;
    double cell = 0;
    double card = 0;
};
GxSquareMetrics gxSquareMetrics(QSizeF stage, bool wide, double labelWidth);
// Columns and rows of the built-gamete tiles for a pair count.
std::pair<int, int> gxTileGrid(int pairs);

class GeneticsCrossGame : public ActivityGame {
    Q_OBJECT
public:
    struct CrossData {
        GxSlots parentSlots = GxSlots(2);
        GxSlots gameteSlots = GxSlots(4);
        GxSlots gridCells = GxSlots(4);
        std::vector<QString> ratioEntries;
    };

    GeneticsCrossGame(QString title, QString instruction, QString successLabel, GxDef def,
                      bool decimalComma, ActivityGameInputs inputs,
                      QGraphicsWidget* backButton = nullptr, QGraphicsItem* parent = nullptr);

    const GxDef& def() const { return m_def; }
    BioActivityFrame* frame() const { return m_frame; }
    const BioDoneFlow& flow() const { return m_flow; }
    // Once solved, the finish is kept even if the learner leaves: nothing left to lose.
    bool holdsAnswers() const override;
    int stepIndex() const { return m_stepIndex; }
    const std::vector<GxStep>& steps() const { return m_steps; }
    GxStep step() const { return m_steps[size_t(m_stepIndex)]; }
    const CrossData* crossData(int i) const;
    const std::optional<QString>& picked() const { return m_picked; }
    std::optional<int> option() const { return m_option; }
    std::optional<int> activeNum() const { return m_activeNum; }
    const std::set<int>& wrong() const { return m_wrong; }
    bool showHint() const { return m_showHint; }
    const std::set<GxChrom>& chosen() const { return m_chosen; }
    const std::vector<std::set<GxChrom>>& built() const { return m_built; }
    const std::vector<QString>& counts() const { return m_counts; }
    // The tray chips of the step (none for ratios, build and count).
    QStringList chips() const;
    // The four gamete labels on the square's edges of a cross.
    QStringList edge(int crossIndex) const;
    // The answer list of a step, unreadable numbers as none.
    GxSlots values() const;
    GxStepResult check() const;
    std::vector<BioReviewItem> reviewItems() const;
    bool canAdd() const;
    // The hint a wrong answer of the step brings: the content's own, else the step's, told for
    // the parents of the story (pure-bred, hybrids or one of each).
    QString hintText() const;

    // What the views call; tests call them too.
    void tapChip(const QString& label);
    void place(int slot, const QString& label);
    void tapSlot(int slot);
    void pickOption(int index);
    void tapNumber(int slot);
    void key(const QString& key);
    // The keypad from the keyboard: digits, the decimal sign, Backspace; Enter presses DONE.
    bool keyPressed(const platform::ui::KeyPress& press) override;
    void toggleChrom(const GxChrom& chrom);
    void addGamete();
    void removeGamete(int index);
    void pressDone();

protected:
    void inputsChanged() override;
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    void update();
    void edited();
    void enterStep();
    void nextStep();
    bool inExam() const;
    bool sexOnly() const;
    bool xLinked() const;
    int crossIndex() const;
    const GxCrossDef* cross() const;
    CrossData* data();
    GxSlots* chipTarget();
    SlotTone tone(int slot, bool active, bool filled) const;

    // Punnett views.
    QGraphicsWidget* punnettMain(bool wide);
    QGraphicsWidget* squareCard(bool wide, const GxSquareMetrics& m);
    QGraphicsWidget* corner(bool wide);
    QGraphicsWidget* gameteSlot(int slot, const QString& label, bool active, bool wide,
                                const GxSquareMetrics& m);
    QGraphicsWidget* cellSlot(int slot, const QString& label, bool active, bool wide);
    QGraphicsWidget* parentsBody(bool wide);
    QGraphicsWidget* target(int slot, bool active, QGraphicsWidget* child, const QString& key);
    QGraphicsWidget* panel(bool wide);
    QGraphicsWidget* ratiosBody(bool wide, double width);
    QGraphicsWidget* numSlot(int slot, const QString& text, bool wide, double width,
                             double height, const QString& unit);
    // Gametes views.
    QGraphicsWidget* gametesMain(bool wide);
    QGraphicsWidget* cellCard(bool wide);
    QGraphicsWidget* chromButton(const GxChrom& chrom, double width, double height,
                                 double thickness);
    QGraphicsWidget* builtCard(bool wide);
    QGraphicsWidget* gameteTile(int index, double width, double height);
    QGraphicsWidget* countCard(bool wide);
    QGraphicsWidget* addTray(bool wide);
    // The tray of the step.
    QGraphicsWidget* tray(const BioLayout& layout);
    QGraphicsWidget* trayChip(const QString& label, int index, bool wide);

    QString m_title;
    QString m_instruction;
    QString m_successLabel;
    GxDef m_def;
    bool m_decimalComma;
    BioActivityFrame* m_frame;
    BioDoneFlow m_flow;
    std::vector<GxStep> m_steps;
    int m_stepIndex = 0;
    std::vector<CrossData> m_data;
    std::vector<QString> m_counts;
    std::optional<QString> m_picked;
    std::optional<int> m_option;
    std::optional<int> m_activeNum;
    std::set<int> m_wrong;
    bool m_showHint = false;
    std::optional<int> m_hover;
    std::vector<bool> m_examResults;
    std::set<GxChrom> m_chosen;
    std::vector<std::set<GxChrom>> m_built;
};

void registerGeneticsCrossKind();

}  // namespace zirvel::biokit
