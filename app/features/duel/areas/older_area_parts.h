#pragma once
// Small pieces the older duels' play areas share: a painted box round a child, a tappable
// sticker tile and a text in a style.
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "platform/ui/motion/tween.h"

#include <QPointer>
#include <functional>

namespace zirvel {

class PaperCard;

struct AreaBox {
    quint32 fill = AppColors::white;
    quint32 border = AppColors::ink;
    double borderWidth = 2.5;
    double radius = 18;
    double shadow = 0;  // the sticker shadow's drop, 0 for none
    QMarginsF padding{10, 8, 10, 8};
};
DecoratedBox* areaBox(QGraphicsWidget* child, const AreaBox& look, const QString& key = {});

// A tile that answers a tap with `onTap` (none: it takes no taps).
PaperCard* areaTile(QGraphicsWidget* child, const AreaBox& look, std::function<void()> onTap,
                        const QString& key = {});

// Moves a tile's fill, border colour and width and its opacity to a new look in 180 ms, from
// whatever it shows at that moment (a change in the middle of a move turns it smoothly).
class TileLook {
public:
    TileLook();
    // The tile to drive, shown in this look at once.
    void attach(PaperCard* tile, const AreaBox& look, double opacity = 1.0);
    void animateTo(const AreaBox& look, double opacity = 1.0);

private:
    struct Shown {
        QColor fill;
        QColor border;
        double borderWidth = 0;
        double opacity = 1;
        bool operator==(const Shown&) const = default;
    };
    static Shown shownOf(const AreaBox& look, double opacity);
    void apply(const Shown& shown);

    QPointer<PaperCard> m_tile;
    Shown m_from, m_to, m_now;
    platform::ui::Tween<double> m_progress;
};

// A source text, translated, in a style; centred when `centre`.
FitText* areaText(const QString& source, const TextStyle& style, int maxLines = 1,
                  bool centre = false, const QString& key = {});

// A colour at an opacity over white, as an ARGB value.
quint32 tint(quint32 colour, double opacity);

}  // namespace zirvel
