#pragma once
// The lake clean-up game: the header with the count and the pollution meter, the lake with its
// trash, wildlife and hint over the lake painter, and the four bins beside it.
#include "app/features/simulators/sims/eco_common/view/eco_screen_parts.h"
#include "app/features/simulators/sims/water_cleanup/model/water_cleanup.h"

#include "platform/time/animation_controller.h"

#include <functional>
#include <map>
#include <memory>

namespace platform::ui {
class PainterView;
class Slot;
}  // namespace platform::ui

namespace zirvel::eco {
class EcoDoneBanner;
class EcoMeter;
class EcoSlot;
}  // namespace zirvel::eco

namespace zirvel::wc {

class LakeScene;

// An item's chip as the lake shows it: the trash card, swelling while pressed, drawn from one
// kept picture while it bobs. `onPress` runs on every press, also one that starts a drag.
QGraphicsWidget* wcTrashChip(const eco::EcoItem& item, double chipSize, bool compact,
                             std::function<void()> onPress = {});
// Puts the chip of the item at `index` where the wave has it on a lake of `lakeSize`: moved by
// its bob and turned about its centre.
void wcPlaceChip(QGraphicsWidget* chip, int index, double wave, QSizeF lakeSize);

// The parent of what lies over a lake filling `box` (the trash, the wildlife, the hint): it clips
// them to the card's rounded inside, as the lake painter rounds its own corners.
QGraphicsItem* wcLakeOver(const QRectF& box, QGraphicsItem* parent = nullptr);

class WaterCleanupSimulator : public eco::EcoScreen {
    Q_OBJECT
public:
    // `title` is the catalogue entry's (translated); empty: the entry's own name in Mongolian.
    explicit WaterCleanupSimulator(QString title = {}, QGraphicsItem* parent = nullptr);
    ~WaterCleanupSimulator() override;

    const WaterCleanup& game() const { return m_game; }
    // The pollution the lake shows now, gliding towards the game's.
    double shownPollution() const { return m_shown; }
    void reset();

    // The bin's bar fill as drawn now, and its card's scale (1 between pops).
    double shownBarFill(const QString& binId) const;
    double binCardScale(const QString& binId) const;

private:
    struct BinMotion {
        int count = -1;  // the count shown; -1 before the first build
        double from = 0.04;
        double to = 0.04;
        double fill = 0.04;
        QGraphicsWidget* card = nullptr;
        std::unique_ptr<platform::time::AnimationController> pop;
        std::unique_ptr<platform::time::AnimationController> glide;
    };
    void showBin(const WcBin& bin, int count);
    void showHint(const QString& text);
    void showLife(bool fish, bool plants);

    void accept(const eco::EcoItem& item, const QString& binId);
    // Follows the drags of a trash chip: one that ends unaccepted may have been dropped on a
    // wrong bin.
    void watchDrops(QGraphicsItem* chip);
    void changed();
    void tick(platform::time::Micros elapsed);
    qint64 nowMs() const;

    WaterCleanup m_game;
    QString m_title;
    // From the moment a drag ends unaccepted until its targets have had their leave.
    bool m_dropRefused = false;
    double m_wave = 0;
    double m_shown = 1;
    double m_glideFrom = 1;
    qint64 m_glideStartMs = 0;
    quint64 m_textGeneration = 0;
    LakeScene* m_lake = nullptr;
    platform::ui::Slot* m_header = nullptr;
    eco::EcoMeter* m_meter = nullptr;
    eco::EcoDoneBanner* m_banner = nullptr;
    std::map<QString, eco::EcoSlot*> m_bins;
    std::map<QString, platform::ui::PainterView*> m_bars;
    std::map<QString, BinMotion> m_binMotion;
    QString m_hintText;
    platform::time::AnimationController m_hintSwap{std::chrono::milliseconds(kWcHintMs), 1};
    // The fish and the plants (algae and bird): 1 there, 0 gone.
    platform::time::AnimationController m_fishIn{std::chrono::milliseconds(kWcAppearMs)};
    platform::time::AnimationController m_plantsIn{std::chrono::milliseconds(kWcAppearMs)};
    bool m_lifeBuilt = false;
};

}  // namespace zirvel::wc
