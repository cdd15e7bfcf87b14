// The lab stages are clipped to their rectangle, not to their card's rounded inside (a curved clip
// turns the raster engine's fast paths off for the whole stage), so every stage painter must keep
// out of the card's corners itself: the floor takes the card's bottom corners.
#include "app/features/labs/bio_roots/view/bio_roots_painters.h"
#include "app/features/labs/bio_leaf_colors/view/bio_leaf_colors_painters.h"
#include "app/features/labs/bio_yeast/view/bio_yeast_painters.h"
#include "app/features/labs/bio_yogurt/view/bio_yogurt_painters.h"
#include "app/features/labs/cabbage/model/cabbage_model.h"
#include "app/features/labs/cabbage/view/cabbage_painters.h"
#include "app/features/labs/dry_ice/view/dry_ice_painters.h"
#include "app/features/labs/kit/lab_floor.h"
#include "app/features/labs/secret_ink/view/secret_ink_painters.h"
#include "app/features/labs/soda/view/soda_painters.h"
#include "app/features/labs/volcano/view/volcano_painters.h"
#include "app/features/simulators/sims/chemistry/model/chem_appearance.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <functional>
#include <gtest/gtest.h>
#include <string>

using namespace zirvel;

namespace {

constexpr int kMargin = 24;

// How many pixels `painter` covers outside the stage's rounded inside, grown by one pixel for
// the antialiased edges, when it paints a stage `size` big clipped to its rectangle (as the
// stage's view does).
int pixelsOutside(const platform::ui::Painter& painter, QSizeF size)
{
    QImage image(int(std::ceil(size.width())) + 2 * kMargin, int(std::ceil(size.height())) + 2 * kMargin,
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.translate(kMargin, kMargin);
        p.setClipRect(QRectF(QPointF(), size));
        painter.paint(p, size);
    }
    QPainterPath inside;
    inside.addRoundedRect(QRectF(QPointF(), size).adjusted(-1, -1, 1, 1), kLabStageCorner + 1, kLabStageCorner + 1);
    int outside = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0 && !inside.contains(QPointF(x + 0.5 - kMargin, y + 0.5 - kMargin)))
                ++outside;
    return outside;
}

}  // namespace

TEST(LabStageCorners, EveryStageKeepsWithinTheCardsRoundedInside)
{
    using namespace zirvel::labs;
    struct Case {
        std::string what;
        std::function<std::shared_ptr<const platform::ui::Painter>(QSizeF)> make;
    };
    std::vector<Case> cases;
    for (soda::SodaStep step : {soda::SodaStep::water, soda::SodaStep::gas, soda::SodaStep::open})
        for (double since : {0.3, 1.5}) {
            cases.push_back({"soda step " + std::to_string(int(step)) + " at " + std::to_string(since),
                             [step, since](QSizeF size) {
                                 soda::SodaRun run;
                                 while (run.lab.pressure < 6)
                                     run.lab.pump();
                                 run.go(step);
                                 for (int i = 0; i < 4; ++i)
                                     run.shake(1 + i);
                                 run.open(10);
                                 const soda::SodaStageGeo geo(size, step);
                                 return std::make_shared<soda::SodaStagePainter>(
                                     geo, soda::sodaViewFor(run, geo), soda::SodaStageTimes{10 + since, 0.5, 1});
                             }});
        }
    cases.push_back({"cabbage juice", [](QSizeF size) {
                         return std::make_shared<cabbage::CabbageJuicePainter>(
                             cabbage::CabbageStageGeo::juice(size), QColor(0xFF6A3D9A), 0.5, 0.5);
                     }});
    cases.push_back({"cabbage mix fizzing", [](QSizeF size) {
                         cabbage::CabbageLab lab;
                         lab.drip();
                         lab.drip();
                         return std::make_shared<cabbage::CabbageMixPainter>(
                             cabbage::CabbageStageGeo::mix(size),
                             cabbage::CabbageMixLook{.mix = QColor::fromRgba(redCabbageColor(lab.mixPh())),
                                                     .from = QColor::fromRgba(redCabbageColor(8.3)),
                                                     .lemonMl = lab.lemonMl,
                                                     .fizzing = true,
                                                     .dripping = true,
                                                     .fizz = 1,
                                                     .loop = 0.7,
                                                     .clock = 12,
                                                     .squeeze = 0.4,
                                                     .squeezing = true});
                     }});
    for (volcano::VolcanoStep step : {volcano::VolcanoStep::soda, volcano::VolcanoStep::extras,
                                      volcano::VolcanoStep::vinegar})
        cases.push_back({"volcano step " + std::to_string(int(step)), [step](QSizeF size) {
                             const QColor foam = QColor::fromRgba(volcano::volcanoFoamColor(volcano::VolcanoDye::red));
                             return std::make_shared<volcano::VolcanoStagePainter>(
                                 volcano::VolcanoStageGeo(size),
                                 volcano::VolcanoStageLook{.step = step,
                                                           .spoons = 4,
                                                           .dye = foam,
                                                           .foam = foam,
                                                           .cylinderLevel = 0,
                                                           .pouring = true,
                                                           .loop = 0.5,
                                                           .tip = 0.5,
                                                           .foamLevel = 1.3,
                                                           .flow = 1,
                                                           .clock = 3});
                         }});
    for (labs::dry_ice::DryIceStep step : {labs::dry_ice::DryIceStep::safety, labs::dry_ice::DryIceStep::fog,
                                           labs::dry_ice::DryIceStep::balloon})
        cases.push_back({"dry-ice step " + std::to_string(int(step)), [step](QSizeF size) {
                             return std::make_shared<labs::dry_ice::DryIceStagePainter>(
                                 labs::dry_ice::DryIceGeo(size),
                                 labs::dry_ice::DryIceStageLook{.step = step,
                                                                .gloves = true,
                                                                .grab = labs::dry_ice::DryIceGrab::ok,
                                                                .pieces = 4,
                                                                .grams = 20,
                                                                .inflated = true,
                                                                .liters = 20 / 44.0 * 24,
                                                                .time = 2.7,
                                                                .reach = 0.5,
                                                                .drop = 0.5,
                                                                .splash = 0.6,
                                                                .fog = 1,
                                                                .balloon = 0.6,
                                                                .balloonSize = 1.1});
                         }});
    for (labs::leaf::LeafStep step :
         {labs::leaf::LeafStep::rub, labs::leaf::LeafStep::dip, labs::leaf::LeafStep::compare})
        cases.push_back({"leaf colours step " + std::to_string(int(step)), [step](QSizeF size) {
                             labs::leaf::LeafColorsLab lab;
                             for (int i = 0; i < 4; ++i)
                                 lab.rubOnce();
                             lab.step = labs::leaf::LeafStep::dip;
                             lab.dip(0);
                             lab.step = labs::leaf::LeafStep::compare;
                             lab.startCompare(8);
                             lab.step = step;
                             const labs::leaf::LeafGeo geo(size);
                             return std::make_shared<labs::leaf::LeafStagePainter>(geo, lab, 12,
                                                                                   labs::leaf::leafHintFor(lab, geo));
                         }});
    for (double stroke : {0.0, 0.5})
        cases.push_back({"secret-ink writing at " + std::to_string(stroke), [stroke](QSizeF size) {
                             using namespace labs::secret_ink;
                             SecretInkStageLook look{.step = SecretInkStep::write,
                                                     .word = QStringLiteral("НУУЦ"),
                                                     .phase = SecretInkPhase::wet,
                                                     .wordOpacity = 0.75,
                                                     .stroke = stroke,
                                                     .drying = 0.3};
                             return std::make_shared<SecretInkStagePainter>(look,
                                                                            std::make_shared<SecretInkCardCache>());
                         }});
    cases.push_back({"secret-ink lamp scorching", [](QSizeF size) {
                         using namespace labs::secret_ink;
                         SecretInkStageLook look{.step = SecretInkStep::heat, .heat = 5, .glow = 5, .loop = 0.37};
                         for (SecretInkKind kind : kSecretInks)
                             look.cards.push_back({.kind = kind,
                                                   .word = QStringLiteral("БАЯР"),
                                                   .fill = QColor::fromRgba(0xFFEBC995),
                                                   .border = secretInkScorchedEdge(),
                                                   .text = secretInkScorchedText(),
                                                   .scorch = 1,
                                                   .level = 5,
                                                   .opacity = 1,
                                                   .tilt = -3.2});
                         return std::make_shared<SecretInkStagePainter>(look, std::make_shared<SecretInkCardCache>());
                     }});
    for (bool dark : {false, true})
        cases.push_back({std::string("roots jar turned, ") + (dark ? "dark" : "light"), [dark](QSizeF) {
                             labs::bio_roots::BioRootsLab lab;
                             lab.reset(dark);
                             lab.plant();
                             lab.startClock();
                             lab.advance(3.5);
                             lab.setGravity(45);
                             lab.advance(2);
                             return std::make_shared<labs::bio_roots::BioRootsStagePainter>(
                                 labs::bio_roots::rootsPlantLook(lab), 45 * std::numbers::pi / 180);
                         }});
    for (labs::bio_yeast::BioYeastStep step :
         {labs::bio_yeast::BioYeastStep::water, labs::bio_yeast::BioYeastStep::mix, labs::bio_yeast::BioYeastStep::wait})
        cases.push_back({"yeast step " + std::to_string(int(step)), [step](QSizeF size) {
                             using namespace labs::bio_yeast;
                             BioYeastLab lab;
                             lab.reset(BioYeastTemp::hot);
                             lab.addSugar();
                             lab.toggleYeast();
                             for (int i = 0; i < 3; ++i)
                                 lab.shake();
                             lab.putBalloon();
                             lab.gas = kBioYeastFullGas;  // the fullest balloon
                             lab.minutes = 6;
                             return std::make_shared<BioYeastStagePainter>(
                                 BioYeastGeo(size.width(), size.height(), step), BioYeastScene::of(lab, step, 1),
                                 BioYeastMotion{.loop = 0.3, .wiggle = 0.2});
                         }});
    for (labs::bio_yogurt::BioYogurtStep step :
         {labs::bio_yogurt::BioYogurtStep::milk, labs::bio_yogurt::BioYogurtStep::starter,
          labs::bio_yogurt::BioYogurtStep::wait, labs::bio_yogurt::BioYogurtStep::tilt})
        cases.push_back({"yogurt step " + std::to_string(int(step)), [step](QSizeF size) {
                             using namespace labs::bio_yogurt;
                             BioYogurtLab lab;
                             lab.reset(BioYogurtTemp::hot);
                             lab.toggleStarter();
                             lab.toggleWrap();
                             lab.advance(8);
                             BioYogurtTilt tilt;
                             for (int i = 0; i < 60; ++i)
                                 tilt.step(lab, 1 / 60.0, true);  // a full tilt, milk pouring
                             return std::make_shared<BioYogurtStagePainter>(
                                 BioYogurtGeo(size.width(), size.height(), step), BioYogurtScene::of(lab, step, tilt, 0.5),
                                 0.3);
                         }});
    // The stage at 1280 × 720 and at 854 × 480 (design units), and a narrow tall one.
    for (const QSizeF size : {QSizeF(458.9, 343.5), QSizeF(468, 400), QSizeF(260, 330)})
        for (const Case& c : cases)
            EXPECT_EQ(pixelsOutside(*c.make(size), size), 0) << c.what << " on " << size.width() << " × " << size.height();
}
