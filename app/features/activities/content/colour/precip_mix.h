#pragma once
// The precipitate mixing screen: cation and anion chips beside a beaker and its result card.
#include "app/features/activities/content/colour/colour_lab_frame.h"
#include "app/features/activities/content/colour/precip_mix_model.h"

namespace zirvel {

class ColourChip;

class PrecipMix : public ColourLabOf<PrecipMixModel> {
    Q_OBJECT
public:
    static constexpr QSizeF kDesign{760, 330};

    explicit PrecipMix(ColourLabOpening opening, QGraphicsItem* parent = nullptr);

    void chooseCation(int i);
    void chooseAnion(int i);
    void pressDone() override;
    // A pair mixed besides the one it opens with.
    bool holdsAnswers() const override { return !answeringEnded() && m_model.tried().size() > 1; }

    QString firstLineShown() const;
    QString secondLineShown() const;
    QString hintShown() const;
    ZoomStage* zoom() const { return m_zoom; }

protected:
    void arrange(const QRectF& content) override;

private:
    void refresh();

    class PrecipMixStage* m_stage;
    ZoomStage* m_zoom;
};

void registerPrecipMixKind();

}  // namespace zirvel
