#pragma once
// The food-test screen: the biology frame with the Explore and Tasks pills (whole lab only), the
// shelf of samples, the bench (sample pill, rack of tubes, water bath, notice), the step buttons,
// the info bar and the results table. The controller holds every value; the screen rebuilds when
// what it lays out changes, and while a tube heats it only gives the bath and its clock a new
// picture, so nothing else repaints.
#include "app/data/catalogue/catalogue_records.h"
#include "app/features/simulators/sims/food_tests/model/ft_controller.h"
#include "app/core/theme/app_theme.h"
#include "app/features/simulators/sims/bio_common/view/bio_lab_screen.h"
#include "platform/ui/paint/painter_view.h"

#include <QPointer>
#include <memory>

namespace platform::ui {
class LayoutBuilder;
}

namespace zirvel {

class BioSimFrame;
struct BioTaskState;
class SimSlot;

class BioFoodTestsSimulator : public BioLabScreen {
    Q_OBJECT
public:
    explicit BioFoodTestsSimulator(Simulator record, FtController::SoundSink sounds = {},
                                   QGraphicsItem* parent = nullptr);
    ~BioFoodTestsSimulator() override;

    FtController& controller() { return *m_controller; }
    // The bath's drawing and its clock, when the bench has a bath.
    platform::ui::PainterView* bathView() const { return m_bathView; }
    platform::ui::PainterView* bathTimeView() const { return m_bathTime; }

protected:
    QString titleFor(double width) const override;
    bool compactFor(double width, double height) const override;
    QGraphicsWidget* header() override;
    QGraphicsWidget* body() override;
    QString layoutKey() const override;
    // A heating tick, a finished reading or a notice renews its own parts in place.
    void refresh() override;

private:
    QString actionsKey() const;
    QString tableKey() const;
    void refreshBath();
    QGraphicsWidget* shelf();
    QGraphicsWidget* stage();
    QGraphicsWidget* rack();
    QGraphicsWidget* noticeBadge();
    QGraphicsWidget* rackContent(QSizeF space);
    FtRackLayout rackLayout(double width) const;
    platform::ui::TextStyle rackLabelStyle() const;
    QGraphicsWidget* bath();
    QGraphicsWidget* actions();
    QGraphicsWidget* stepButton(FtAction action);
    QGraphicsWidget* washButton();
    QString stepKey(FtAction action) const;
    void renewActions();
    QGraphicsWidget* infoBar();
    BioTaskState taskState() const;
    QGraphicsWidget* hintContent();
    QGraphicsWidget* table();
    QGraphicsWidget* tableContent(QSizeF space);
    QGraphicsWidget* tableRows();
    QGraphicsWidget* tableRow(FtFood food);
    QGraphicsWidget* legend(double k, double width) const;
    static TextStyle legendStyle(double k);
    double widestMeaning(double k, double textScale) const;
    double tableFoodWidth() const;
    bool tested(FtFood food) const;
    QString rowKey(FtFood food) const;
    void renewTable();
    QGraphicsWidget* answers();

    Simulator m_record;
    std::unique_ptr<FtController> m_controller;
    QPointer<platform::ui::PainterView> m_bathView;
    QPointer<platform::ui::PainterView> m_bathTime;
    QPointer<SimSlot> m_hintSlot;
    QPointer<SimSlot> m_tableSlot;
    QPointer<SimSlot> m_noticeSlot;
    struct StepSlot {
        FtAction action;
        QPointer<SimSlot> slot;
        QString key;
    };
    std::vector<StepSlot> m_stepSlots;
    QPointer<SimSlot> m_washSlot;
    bool m_washKey = false;
    QString m_notice;
    QPointer<platform::ui::LayoutBuilder> m_tableBuilder;
    QPointer<SimSlot> m_rowsSlot;
    std::vector<FtFood> m_tableRows;
    std::vector<QPointer<SimSlot>> m_rowSlots;
    QStringList m_rowKeys;
    std::vector<bool> m_rowTested;
    int m_tableRoom = 6;
    double m_rowHeight = 24;
    QPointer<SimSlot> m_actionsSlot;
    QString m_tableKey;
    QString m_actionsKey;
    QString m_hint;
};

// The catalogue picture: five tubes in the rack, one typical positive result each.
QGraphicsWidget* bioFoodTestsPreview();

}  // namespace zirvel
