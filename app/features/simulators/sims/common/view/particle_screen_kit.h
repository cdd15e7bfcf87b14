#pragma once
// What the small particle-box screens share: the pill buttons that choose a state or a change
// (an icon and a label, yellow with a deep shadow when chosen, white with a shallow one
// otherwise), their body (a title, a caption, the box at its aspect ratio taking the free
// height, and a row under it) and the screen that moves it.
#include "app/core/theme/app_theme.h"
#include "app/features/simulators/sims/common/view/sim_bare_screen.h"

#include <QString>
#include <functional>
#include <memory>
#include <span>
#include <utility>
#include <vector>

class QGraphicsWidget;

namespace platform::ui {
class Painter;
}

namespace zirvel {

class FitText;
class StickerButton;

inline constexpr quint32 kChosenYellow = 0xFFFFD166;

// `icon` is an icon token (an emoji); `label` a source text.
StickerButton* simStateButton(const QString& key, const QString& icon, const QString& label,
                              bool chosen, std::function<void()> onTap, double textSize = 12,
                              int textWeight = 800);
void setStateButtonChosen(StickerButton* button, bool chosen);
// Marks `buttons[chosen]` chosen and the others not.
void chooseStateButton(const std::vector<StickerButton*>& buttons, size_t chosen);

struct ParticleScreenBody {
    QGraphicsWidget* body = nullptr;
    FitText* title = nullptr;
    FitText* caption = nullptr;
    platform::ui::PainterView* stage = nullptr;
};

// The title (display 20, heavy), the caption (body 12, muted), `gap` and then the stage centred
// at `aspect` : 1 over the free height, and `bottom` under it. The stage view is keyed
// `stageKey`.
ParticleScreenBody particleScreenBody(const QString& stageKey, double aspect,
                                      QGraphicsWidget* bottom, double gap = 6);

// One view a screen switches its box to: its button's key, icon token and label, and what the
// title and caption say while it is chosen (source texts).
struct ParticleSide {
    const char* key;
    const char* icon;
    const char* label;
    const char* title;
    const char* caption;
};
struct ParticleSideButtons {
    QGraphicsWidget* row = nullptr;
    std::vector<StickerButton*> buttons;
};
// A state button per side (text 12 at `textWeight`) in a centred row 10 apart, side `chosen`
// chosen; a tap on side i calls `onChoose(i)`.
ParticleSideButtons particleSideButtons(std::span<const ParticleSide> sides, size_t chosen,
                                        std::function<void(size_t)> onChoose, int textWeight = 800);
// The side's title and caption.
std::pair<QString, QString> particleSideTexts(const ParticleSide& side);

// A bare screen of one moving particle box: the body above, whose title and caption say what the
// box shows. A screen builds its row of controls and hands it to setParticleBody(), which shows
// the texts and the first frame and starts the ticker; after a change it calls showTexts() and
// showFrame(), or showAll() for both.
class ParticleBoxScreen : public SimBareScreen {
    Q_OBJECT
public:
    ~ParticleBoxScreen() override;

    // Moves the box by `elapsed` and draws it again when it took a step.
    void tick(platform::time::Micros elapsed);

protected:
    explicit ParticleBoxScreen(QGraphicsItem* parent, double bottom = 16);

    void setParticleBody(const QString& stageKey, double aspect, QGraphicsWidget* row,
                         double gap = 6);
    void showTexts();
    void showFrame();
    void showAll();

    // The steps the box took in `elapsed`.
    virtual int stepBox(platform::time::Micros elapsed) = 0;
    // The title and the caption, source texts or translated ones.
    virtual std::pair<QString, QString> texts() const = 0;
    virtual std::shared_ptr<platform::ui::Painter> framePainter() const = 0;

private:
    FitText* m_title = nullptr;
    FitText* m_caption = nullptr;
    platform::ui::PainterView* m_stage = nullptr;
};

}  // namespace zirvel
