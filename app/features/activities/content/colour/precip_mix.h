#pragma once
// The precipitate mixing screen: cation and anion chips beside a beaker and its result card.
#include "app/features/activities/content/kit/chem_done_cycle.h"
#include "app/features/activities/content/content_dispatch.h"
#include "app/features/activities/content/colour/precip_mix_model.h"

namespace zirvel {

class ActivityDoneSticker;
class ColourChip;
class FitText;
class ZoomStage;

class PrecipMix : public ActivityGame {
    Q_OBJECT
public:
    static constexpr QSizeF kDesign{760, 330};

    PrecipMix(QString title, QString successLabel, ActivityGameInputs inputs,
              QGraphicsWidget* backButton, QGraphicsItem* parent = nullptr);

    void chooseCation(int i);
    void chooseAnion(int i);
    void pressDone();

    const PrecipMixModel& model() const { return m_model; }
    FeedbackState feedback() const { return m_cycle.feedback(); }
    QString firstLineShown() const;
    QString secondLineShown() const;
    QString hintShown() const;
    ZoomStage* zoom() const { return m_zoom; }

protected:
    void inputsChanged() override;
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    void refresh();

    PrecipMixModel m_model;
    FitText* m_title;
    class PrecipMixStage* m_stage;
    ZoomStage* m_zoom;
    ActivityFeedbackBanner* m_banner;
    QGraphicsWidget* m_back;
    ActivityDoneSticker* m_done;
    ChemDoneCycle m_cycle;
};

void registerPrecipMixKind();

}  // namespace zirvel
