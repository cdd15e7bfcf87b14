#pragma once
// The inorganic nomenclature lab: the header with the study and quiz chips, the row of group
// chips, and the study list and card or the endless quiz. The screen owns the lab's state
// (NomenLab) and its random source; the bodies only report taps. Also the catalogue tile.
#include "app/data/catalogue/catalogue_records.h"
#include "app/features/simulators/sims/nomenclature_lab/model/nomen_lab.h"
#include "app/features/simulators/sims/nomenclature_lab/view/nomen_study_view.h"
#include "platform/app/random.h"
#include "platform/ui/layout/layout_box.h"

#include <QPointer>
#include <memory>
#include <optional>

namespace platform::ui {
class ScaledHost;
class ScrollView;
class Slot;
}  // namespace platform::ui

namespace zirvel::nomen {


class NomenclatureLabSimulator : public platform::ui::LayoutBox {
    Q_OBJECT
public:
    // Without a random source the screen makes its own, seeded anew on every opening.
    explicit NomenclatureLabSimulator(Simulator record,
                                      std::unique_ptr<platform::app::RandomSource> random = {},
                                      QGraphicsItem* parent = nullptr);
    ~NomenclatureLabSimulator() override;

    NomenLab& lab() { return *m_lab; }
    const NomenLab& lab() const { return *m_lab; }
    // The study body while it shows.
    NomenStudyView* study() const { return m_study; }

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    void changed();
    void rebuild();
    void rebuildBody();
    void revealTab();
    QGraphicsWidget* header();
    QGraphicsWidget* modeChip(const QString& key, const QString& label, bool active, bool quiz);
    QGraphicsWidget* tabRow();
    QColor accent() const;

    Simulator m_record;
    std::unique_ptr<platform::app::RandomSource> m_random;
    std::unique_ptr<NomenLab> m_lab;
    platform::ui::ScaledHost* m_host = nullptr;
    platform::ui::Slot* m_content = nullptr;
    platform::ui::Slot* m_body = nullptr;
    platform::ui::ScrollView* m_tabScroll = nullptr;
    QPointer<NomenStudyView> m_study;
    // What the shown parts were built for.
    std::optional<QString> m_builtTab;
    bool m_builtQuiz = false;
    bool m_compact = false;
    bool m_rebuildQueued = false;
    bool m_wasRevealed = false;
    std::int64_t m_answeredAtUs = 0;
};

// The catalogue tile: "H₂SO₄" over its name.
QGraphicsWidget* nomenclatureLabPreview();

// The label of a group chip: the translated group with a capital first letter and its size;
// for no group "Бүгд {0}" with the whole catalogue.
QString nomenTabLabel(const std::optional<QString>& group);

}  // namespace zirvel::nomen
