#pragma once
// What the small particle-box screens share: the pill buttons that choose a state or a change
// (an icon and a label, yellow with a deep shadow when chosen, white with a shallow one
// otherwise), and their body: a title, a caption, the box at its aspect ratio taking the free
// height, and a row under it.
#include "app/core/theme/app_theme.h"

#include <QString>
#include <functional>

class QGraphicsWidget;

namespace platform::ui {
class PainterView;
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

// A centred row of widgets 10 apart.
QGraphicsWidget* simButtonRow(std::initializer_list<QGraphicsWidget*> buttons);

}  // namespace zirvel
