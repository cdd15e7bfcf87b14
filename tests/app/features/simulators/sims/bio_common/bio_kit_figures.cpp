#include "bio_kit_figures.h"

#include "app/features/simulators/sims/bio_common/kit/bio_kit_animals.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_defs.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_figure.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_labglass.h"
#include "bio_kit_animals_expected.h"
#include "bio_kit_animals_more_expected.h"
#include "bio_kit_figure_expected.h"
#include "bio_kit_figure_seated_expected.h"
#include "bio_kit_lab_scene_expected.h"
#include "bio_kit_labglass_bench_expected.h"
#include "bio_kit_labglass_expected.h"

namespace zirvel::bio::testing {

namespace {

FigureEntry plain(void (*paint)(QPainter&, const BioKitLook&))
{
    return {[paint](QPainter& p, const BioKitLook& look, const Params&) { paint(p, look); }, {}};
}

// A figure whose colour is a plain argument: the tables name it "colour".
FigureEntry coloured(void (*paint)(QPainter&, const BioKitLook&, QRgb))
{
    return {[paint](QPainter& p, const BioKitLook& look, const Params& c) {
                paint(p, look, c.at("colour"));
            },
            {}};
}

FigureEntry body(const BhBodyFigure& figure)
{
    return {[figure](QPainter& p, const BioKitLook& look, const Params& c) {
                figure(p, look, {.body = c.at("body")});
            },
            figure};
}

}  // namespace

const std::map<std::string, FigureEntry>& figureEntries()
{
    static const std::map<std::string, FigureEntry> table = {
        {"paintNkShadow", plain(paintNkShadow)},
        {"paintNkSmoke", plain(paintNkSmoke)},
        {"paintNkSteam", plain(paintNkSteam)},
        {"paintNkThermo", plain(paintNkThermo)},
        {"paintNkBub", plain(paintNkBub)},
        {"paintNkDrop", plain(paintNkDrop)},
        {"paintNkSed", plain(paintNkSed)},
        {"paintTtBack", plain(paintTtBack)},
        {"paintTtFront", plain(paintTtFront)},
        {"paintStStand", plain(paintStStand)},
        {"paintStClamp", plain(paintStClamp)},
        {"paintFlBack", plain(paintFlBack)},
        {"paintFlFront", plain(paintFlFront)},
        {"paintRkBack", plain(paintRkBack)},
        {"paintRkFront", plain(paintRkFront)},
        {"paintTrBack", plain(paintTrBack)},
        {"paintTrFront", plain(paintTrFront)},
        {"paintBaSheep",
         {[](QPainter& p, const BioKitLook& look, const Params& c) {
              paintBaSheep(p, look, {.coat = c.at("coat"), .head = c.at("head")});
          },
          paintBaSheep}},
        {"paintBaGazelle", coloured(paintBaGazelle)},
        {"paintBaMarmot", coloured(paintBaMarmot)},
        {"paintBaVole", coloured(paintBaVole)},
        {"paintBaGrasshopper", coloured(paintBaGrasshopper)},
        {"paintBaWolf", coloured(paintBaWolf)},
        {"paintBaCorsac", coloured(paintBaCorsac)},
        {"paintBaEagle", coloured(paintBaEagle)},
        {"paintBaLark", coloured(paintBaLark)},
        {"paintBaKestrelFly", coloured(paintBaKestrelFly)},
        {"paintBaPika", plain(paintBaPika)},
        {"paintBaTakhi", plain(paintBaTakhi)},
        {"paintBaFish", plain(paintBaFish)},
        {"paintBaEagleFly", plain(paintBaEagleFly)},
        {"paintBaFlyLegs", plain(paintBaFlyLegs)},
        {"paintBaFlyAbdF", plain(paintBaFlyAbdF)},
        {"paintBaFlyAbdM", plain(paintBaFlyAbdM)},
        {"paintBaFlyFront", coloured(paintBaFlyFront)},
        {"paintBaFlyWings", plain(paintBaFlyWings)},
        {"paintBaFly", coloured(paintBaFly)},
        {"paintBaFlyMale", coloured(paintBaFlyMale)},
        {"paintBaRabbit",
         {[](QPainter& p, const BioKitLook& look, const Params& c) {
              paintBaRabbit(p, look, c.at("coat"), c.at("points"), {.eye = c.at("eye")});
          },
          {}}},
        {"paintBaHorse",
         {[](QPainter& p, const BioKitLook& look, const Params& c) {
              paintBaHorse(p, look, {.coat = c.at("coat"), .points = c.at("points")});
          },
          {}}},
        {"paintBaCow", plain(paintBaCow)},
        {"paintBaCowHorned", plain(paintBaCowHorned)},
        {"paintBaGoatBody", coloured(paintBaGoatBody)},
        {"paintBaGoat",
         {[](QPainter& p, const BioKitLook& look, const Params& c) {
              paintBaGoat(p, look, {.coat = c.at("coat"), .horn = c.at("horn")});
          },
          paintBaGoat}},
        {"paintBaGoatBuck", plain(paintBaGoatBuck)},
        {"paintBaMoth",
         {[](QPainter& p, const BioKitLook& look, const Params& c) {
              paintBaMoth(p, look, c.at("wing"), {.speck = c.at("speck")});
          },
          {}}},
        {"paintBaBeetle",
         {[](QPainter& p, const BioKitLook& look, const Params& c) {
              paintBaBeetle(p, look, {.coat = c.at("coat")});
          },
          paintBaBeetle}},
        {"paintBaSquirrel", plain(paintBaSquirrel)},
        {"paintBgJarBack", plain(paintBgJarBack)},
        {"paintBgJarFront", plain(paintBgJarFront)},
        {"paintBgJarLid", coloured(paintBgJarLid)},
        {"paintBgSpot", plain(paintBgSpot)},
        {"paintBgSpotWell", plain(paintBgSpotWell)},
        {"paintBgSpotDrop", coloured(paintBgSpotDrop)},
        {"paintBgBung", coloured(paintBgBung)},
        {"paintBgBung1h",
         {[](QPainter& p, const BioKitLook& look, const Params& c) {
              paintBgBung1h(p, look, {.bung = c.at("bung")});
          },
          paintBgBung1h}},
        {"paintBgJoint",
         {[](QPainter& p, const BioKitLook& look, const Params& c) {
              paintBgJoint(p, look, {.rubber = c.at("rubber")});
          },
          paintBgJoint}},
        {"paintBgGsBack", plain(paintBgGsBack)},
        {"paintBgGsPlunger", plain(paintBgGsPlunger)},
        {"paintBgGsFront", plain(paintBgGsFront)},
        {"paintBgThBack", plain(paintBgThBack)},
        {"paintBgThFront", plain(paintBgThFront)},
        {"paintBgCupBack",
         {[](QPainter& p, const BioKitLook& look, const Params& c) {
              paintBgCupBack(p, look, {.cup = c.at("cup")});
          },
          paintBgCupBack}},
        {"paintBgCupFront", plain(paintBgCupFront)},
        {"paintBgCottonPlug", plain(paintBgCottonPlug)},
        {"paintBhHeadFront", plain(paintBhHeadFront)},
        {"paintBhTorso", plain(paintBhTorso)},
        {"paintBhHeadSide", plain(paintBhHeadSide)},
        {"paintBhFigure", coloured(paintBhFigure)},
        {"paintBhRunTrunk", plain(paintBhRunTrunk)},
        {"paintBhSegUpperarm",
         {[](QPainter& p, const BioKitLook& look, const Params& c) {
              paintBhSegUpperarm(p, look, {.body = c.at("body")});
          },
          paintBhSegUpperarm}},
        {"paintBhSegForearmFist", coloured(paintBhSegForearmFist)},
        {"paintBhSegThigh", coloured(paintBhSegThigh)},
        {"paintBhSegShin",
         {[](QPainter& p, const BioKitLook& look, const Params& c) {
              paintBhSegShin(p, look, {.body = c.at("body")});
          },
          paintBhSegShin}},
        {"paintBhHandPress", plain(paintBhHandPress)},
        {"paintBhForearmPalm", plain(paintBhForearmPalm)},
        {"paintBgTumBack", plain(paintBgTumBack)},
        {"paintBgTumFront", plain(paintBgTumFront)},
        {"paintBgBjBack", plain(paintBgBjBack)},
        {"paintBgBjFront", plain(paintBgBjFront)},
        {"paintBgCork", plain(paintBgCork)},
        {"paintBgCork1h", plain(paintBgCork1h)},
        {"paintBgDcBack", plain(paintBgDcBack)},
        {"paintBgDcFront", plain(paintBgDcFront)},
        {"paintBgPtBack", plain(paintBgPtBack)},
        {"paintBgPtAgar",
         {[](QPainter& p, const BioKitLook& look, const Params& c) {
              paintBgPtAgar(p, look, {.agar = c.at("agar")});
          },
          paintBgPtAgar}},
        {"paintBgPtLawn", plain(paintBgPtLawn)},
        {"paintBgPtFront", plain(paintBgPtFront)},
        {"paintBgTanknBack", plain(paintBgTanknBack)},
        {"paintBgTanknFront", plain(paintBgTanknFront)},
        {"paintBgTapShut", plain(paintBgTapShut)},
        {"paintBgTapOpen", plain(paintBgTapOpen)},
        {"paintBgResBack", plain(paintBgResBack)},
        {"paintBgResFront", plain(paintBgResFront)},
        {"paintBgBowl", plain(paintBgBowl)},
        {"paintBgBowlFood", plain(paintBgBowlFood)},
        {"paintBgSheetBand", plain(paintBgSheetBand)},
        {"paintBgYtube", plain(paintBgYtube)},
        {"paintBgBalloon", plain(paintBgBalloon)},
        {"paintBgBalloonFlat", plain(paintBgBalloonFlat)},
        {"paintBgPotato", plain(paintBgPotato)},
        {"paintBgPtLid", plain(paintBgPtLid)},
        {"paintBgTape", plain(paintBgTape)},
        {"paintBgColonyTop",
         {[](QPainter& p, const BioKitLook& look, const Params& c) {
              paintBgColonyTop(p, look, c.at("body"), c.at("edge"));
          },
          {}}},
        {"paintBgDisc", plain(paintBgDisc)},
        {"paintBgSlideTop", plain(paintBgSlideTop)},
        {"paintBgDropTop", plain(paintBgDropTop)},
        {"paintBgCoverTop", plain(paintBgCoverTop)},
        {"paintBgCottonPad",
         {[](QPainter& p, const BioKitLook& look, const Params& c) {
              paintBgCottonPad(p, look, c.at("pad"));
          },
          {}}},
        {"paintBgPot", plain(paintBgPot)},
        {"paintBgPotBubble", plain(paintBgPotBubble)},
        {"paintBgBag", plain(paintBgBag)},
        {"paintBgBagDrops", plain(paintBgBagDrops)},
        {"paintBgBagTie", plain(paintBgBagTie)},
        {"paintBhPupil", coloured(paintBhPupil)},
        {"paintBhDesk", plain(paintBhDesk)},
        {"paintBhStool", plain(paintBhStool)},
        {"paintBhSegForearm", body(paintBhSegForearm)},
        {"paintBhSeated", body(paintBhSeated)},
        {"paintBhHandReadyFront", body(paintBhHandReadyFront)},
        {"paintBhHandCaughtFront", body(paintBhHandCaughtFront)},
        {"paintBhHandReadyBack", body(paintBhHandReadyBack)},
        {"paintBhHandCaughtBack", body(paintBhHandCaughtBack)},
        {"paintBhHandPinchFront", body(paintBhHandPinchFront)},
        {"paintBhHandPinchBack", body(paintBhHandPinchBack)},
        {"paintBhArmFore", plain(paintBhArmFore)},
    };
    return table;
}

std::vector<const tables::FigureFile*> figureFiles()
{
    return {&tables::labSceneFile(), &tables::animalsFile(),    &tables::moreAnimalsFile(),
            &tables::labGlassFile(),  &tables::humanPartsFile(), &tables::benchGlassFile(),
            &tables::seatedFile()};
}

}  // namespace zirvel::bio::testing
