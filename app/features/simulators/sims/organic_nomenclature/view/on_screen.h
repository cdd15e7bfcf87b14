#pragma once
// The organic nomenclature screen: the header with the study, build and quiz chips, the row of
// the lesson's compound classes, and the body of the chosen mode. The screen owns the mode, the
// class tab, the selection, the molecule cache and the quiz round with its auto-advance; the
// bodies only report taps. Also the catalogue tile of the kind.
#include "app/data/catalogue/catalogue_records.h"
#include "app/features/simulators/sims/organic/model/org_compound.h"
#include "app/features/simulators/sims/organic/model/org_drawing.h"
#include "app/features/simulators/sims/organic_nomenclature/model/on_builder.h"
#include "app/features/simulators/sims/organic_nomenclature/model/on_quiz.h"
#include "platform/app/random.h"
#include "platform/time/clock.h"
#include "platform/ui/layout/layout_box.h"
#include "platform/ui/motion/guarded_task.h"

#include <QPointer>
#include <QStringList>
#include <map>
#include <memory>
#include <optional>

namespace platform::ui {
class ScaledHost;
class ScrollView;
class Slot;
}  // namespace platform::ui

namespace zirvel::on {

enum class OnMode { study, build, quiz };

class OrganicNomenclatureSimulator : public platform::ui::LayoutBox {
    Q_OBJECT
public:
    // Without a random source the rounds are seeded from the app's unseeded generator.
    explicit OrganicNomenclatureSimulator(Simulator record,
                                          std::unique_ptr<platform::app::RandomSource> random = {},
                                          QGraphicsItem* parent = nullptr);
    ~OrganicNomenclatureSimulator() override;


    OnMode mode() const { return m_mode; }
    const QStringList& tabs() const { return m_tabs; }
    const std::optional<QString>& tab() const { return m_tab; }
    const org::OrgCompound* selected() const { return m_selected; }
    org::OrgDrawMode drawMode() const { return m_drawMode; }
    const OnBuildRecipe& recipe() const { return m_recipe; }
    const std::vector<OnQuestion>& questions() const { return m_questions; }
    int questionIndex() const { return m_qIndex; }
    int score() const { return m_score; }
    int streak() const { return m_streak; }
    bool answered() const { return m_answered; }
    bool done() const { return m_done; }
    bool advancePending() const { return m_advance.isActive(); }

    void setMode(OnMode mode);
    void pickTab(const std::optional<QString>& tab);
    void select(const org::OrgCompound* compound);
    void answer(int index);
    void reset();

    std::vector<const org::OrgCompound*> pool() const;
    std::vector<const org::OrgCompound*> scopePool() const;
    // The molecule of a structure string, parsed once; failures are kept too.
    std::shared_ptr<const org::OrgMol> molOf(const QString& structure);

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    void rebuild();
    void startRound();
    void finishAnswer();
    void revealTab();
    QGraphicsWidget* header();
    QGraphicsWidget* tabRow();
    QGraphicsWidget* body();

    Simulator m_record;
    std::unique_ptr<platform::app::RandomSource> m_random;
    QStringList m_scope;
    QStringList m_tabs;
    OnMode m_mode = OnMode::study;
    std::optional<QString> m_tab;
    const org::OrgCompound* m_selected = nullptr;
    org::OrgDrawMode m_drawMode = org::OrgDrawMode::condensed;
    OnBuildRecipe m_recipe;
    std::vector<OnQuestion> m_questions;
    int m_qIndex = 0;
    int m_score = 0;
    int m_streak = 0;
    std::optional<int> m_picked;
    bool m_answered = false;
    bool m_done = false;
    std::map<QString, std::shared_ptr<const org::OrgMol>> m_mols;
    platform::time::Timer m_advance;
    platform::time::Timer m_reveal;
    double m_tabOffset = 0;
    platform::ui::ScrollView* m_tabScroll = nullptr;
    platform::ui::Slot* m_content = nullptr;
    platform::ui::ScaledHost* m_host = nullptr;
    QPointer<QGraphicsWidget> m_study;  // the study body shown, while it is
    platform::ui::AliveToken m_alive;
};

// The catalogue tile: propan-2-ol drawn condensed over its name.
QGraphicsWidget* organicNomenclaturePreview();

}  // namespace zirvel::on
