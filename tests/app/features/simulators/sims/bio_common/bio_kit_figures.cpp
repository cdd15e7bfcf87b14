#include "bio_kit_figures.h"

#include "app/features/simulators/sims/bio_common/kit/bio_kit_animals.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_defs.h"
#include "bio_kit_animals_expected.h"
#include "bio_kit_lab_pieces_expected.h"

namespace zirvel::bio::testing {

namespace {

FigureEntry plain(void (*paint)(QPainter&, const BioKitLook&))
{
    return {[paint](QPainter& p, const BioKitLook& look, const Params&) { paint(p, look); }, {}};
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
    };
    return table;
}

std::vector<const tables::FigureFile*> figureFiles()
{
    return {&tables::labPiecesFile(), &tables::animalsFile()};
}

}  // namespace zirvel::bio::testing
