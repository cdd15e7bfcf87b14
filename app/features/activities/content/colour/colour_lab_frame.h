#pragma once
// The frame the colour and precipitate explorations share: the title along the top between the
// back button and the right-hand corner, the banner in its band under it, the back button top left and the DONE sticker bottom left. The body takes the area
// left beside and below them. `ColourLabGame` owns these parts and the done cycle; a lab builds
// its body and calls `adoptBanner` last. A lab derives from `ColourLabOf<Model>`, which holds the
// model it shows and judges, and registers itself with `registerColourLab`.
#include "app/features/activities/content/content_dispatch.h"
#include "app/features/activities/content/kit/chem_done_cycle.h"

#include <QRectF>
#include <functional>

class QGraphicsWidget;

namespace zirvel {

class ActivityDoneSticker;
class ActivityFeedbackBanner;
class FitText;
class ZoomStage;

struct ColourLabFrame {
    FitText* title = nullptr;
    ActivityFeedbackBanner* banner = nullptr;
    QGraphicsWidget* back = nullptr;  // a host may give none
    ActivityDoneSticker* done = nullptr;

    // A control a lab keeps in the top right corner beside the title (placed before `arrange`):
    // the pill's band starts under it too.
    QGraphicsWidget* corner = nullptr;

    // Places the parts but the banner in `content` and returns the area for the body.
    QRectF arrange(const QRectF& content) const;
    // Places the banner in its band between the header and the body.
    void placeBanner(const QRectF& content) const;

private:
    double headerBottom() const;
};

// What a lab opens with: its title and praise (untranslated), the game's inputs and the host's
// back button (none in a bare build).
struct ColourLabOpening {
    QString title;
    QString successLabel;
    ActivityGameInputs inputs;
    QGraphicsWidget* backButton = nullptr;
};

class ColourLabGame : public ActivityGame {
    Q_OBJECT
public:
    virtual void pressDone() = 0;
    virtual FeedbackState feedback() const { return m_cycle.feedback(); }

protected:
    // `feedbackChanged` runs whenever the done cycle's feedback changes.
    ColourLabGame(const QString& name, ColourLabOpening opening, QGraphicsItem* parent,
                  std::function<void()> feedbackChanged = {});

    // Adds `banner` and the DONE sticker (named `doneName`) over the body built so far, the
    // banner covering the title; the cycle keeps the banner in step unless `cycleOwnsBanner` is
    // false (a game that words its own banner).
    void adoptBanner(ActivityFeedbackBanner* banner, const QString& doneName,
                     bool cycleOwnsBanner = true);
    ColourLabFrame frame() const { return {m_title, m_banner, m_back, m_done}; }
    // The frame with one zoomed stage of `design` size over the area it leaves, the banner
    // placed against the stage's top as shown.
    void arrangeZoomed(const QRectF& content, ZoomStage* zoom, QSizeF design);

    QString m_successLabel;
    FitText* m_title;
    ActivityFeedbackBanner* m_banner = nullptr;
    QGraphicsWidget* m_back;
    ActivityDoneSticker* m_done = nullptr;
    ChemDoneCycle m_cycle;
};

template <class Model> class ColourLabOf : public ColourLabGame {
public:
    const Model& model() const { return m_model; }

protected:
    using ColourLabGame::ColourLabGame;

    Model m_model;
};

// Builds `Lab` for the activities of `kind` from their title, praise, inputs and back button.
template <class Lab> void registerColourLab(const QString& kind)
{
    registerActivityKind(kind, [](const ActivityBuildContext& c) -> ActivityGame* {
        return new Lab(
            {c.title, c.successLabel, c.inputs, c.backButton ? c.backButton() : nullptr});
    });
}

}  // namespace zirvel
