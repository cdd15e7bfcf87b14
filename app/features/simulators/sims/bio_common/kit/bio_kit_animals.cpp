#include "app/features/simulators/sims/bio_common/kit/bio_kit_animals.h"

#include "app/features/simulators/sims/bio_common/kit/bio_kit_defs.h"
#include "app/features/simulators/sims/bio_common/model/bk_shapes.h"

#include <QPainter>

namespace zirvel::bio {

namespace {

const BkShapes& baSheepShapes()
{
    static const BkShapes shapes(
        "_baSheep",
        {
            "M-30,-58 L-29,0 L-21,0 L-20,-58 Z M32,-58 L33,0 L41,0 L42,-58 Z",
            "M-43,-58 L-42,0 L-34,0 L-33,-58 Z M43,-58 L44,0 L52,0 L53,-58 Z",
            "M-42.2,-3.1 L-42.6,0 L-33.6,0 L-34,-3.1 Z M43.8,-3.1 L43.4,0 L52.4,0 L52,-3.1 Z "
            "M-29.2,-3.1 L-29.6,0 L-20.6,0 L-21,-3.1 Z M32.8,-3.1 L32.4,0 L41.4,0 L41,-3.1 Z",
            "M-40.5,-2 h3 M45.5,-2 h3",
            "M52,-90 Q66,-96 71,-84 Q72,-72 62,-68 Q54,-68 50,-76 Z",
            "O62 -73 6 3",
            "M58,-88 Q64,-86 66,-80",
            "M68,-78 l2,-2",
            "M-36,-104 Q-44,-115 -62,-115 Q-80,-114 -87,-96 Q-89,-84 -82,-74 Q-76,-70 -68,-71 "
            "Q-52,-74 -40,-86 Z",
            "M-66,-110 Q-78,-106 -82,-94",
            "M56.5,-72.5 Q59.7,-67.5 52.4,-63.5 Q51,-58.3 40.7,-55.8 Q34.9,-51.3 23.2,-50.7 "
            "Q13.9,-47.5 2.5,-48.9 Q-8.9,-47.5 -18.2,-50.7 Q-29.9,-51.3 -35.7,-55.8 Q-46,-58.3 "
            "-47.4,-63.5 Q-54.7,-67.5 -51.5,-72.5 Q-54.7,-77.5 -47.4,-81.5 Q-46,-86.7 -35.7,-89.2 "
            "Q-29.9,-93.7 -18.2,-94.3 Q-8.9,-97.5 2.5,-96.1 Q13.9,-97.5 23.2,-94.3 Q34.9,-93.7 "
            "40.7,-89.2 Q51,-86.7 52.4,-81.5 Q59.7,-77.5 56.5,-72.5 Z",
            "O3 -54 40 4",
            "M-34,-88 Q2,-95 38,-88",
            "M-30,-78 q3,-3 6,0 M-12,-82 q3,-3 6,0 M6,-76 q3,-3 6,0 M22,-82 q3,-3 6,0 M-20,-64 "
            "q3,-3 6,0 M14,-62 q3,-3 6,0",
            "M-58,-106 Q-48,-112 -42,-104 Q-50,-100 -58,-106 Z",
            "O-71 -102 2.3 2.07",
            "O-71.8 -102.8 0.7 0.7",
            "M-86,-87 l1.5,1.2 M-84,-79 q3,2 6,0",
        });
    return shapes;
}

}  // namespace

void PaintBaSheep::operator()(QPainter& p, const BioKitLook& look, BaSheepColours colours) const
{
    const BkShapes& s = baSheepShapes();
    p.save();
    p.scale(1.18, 1);
    bkGroundShadow(p, look);
    p.restore();
    bkFill(p, look, s[0], colours.coat);
    bkInk(p, look, s[0], 2.4, 1, bk_style::round);
    bkFill(p, look, s[0], 0x422A1F1D);
    bkFill(p, look, s[1], colours.coat);
    bkInk(p, look, s[1], 2.4, 1, bk_style::round);
    bkFill(p, look, s[2], 0xFF3A302B);
    bkStroke(p, look, s[3], 0x59FFFFFF, 1, bk_style::butt);
    bkFill(p, look, s[4], colours.coat);
    bkInk(p, look, s[4], 2.4, 1, bk_style::round);
    bkFill(p, look, s[5], 0x1A2A1F1D);
    bkStroke(p, look, s[6], 0x4C2A1F1D, 1.8, bk_style::roundCap);
    bkInk(p, look, s[7], 1.8, 1, bk_style::round);
    bkFill(p, look, s[8], colours.head);
    bkInk(p, look, s[8], 2.4, 1, bk_style::round);
    bkStroke(p, look, s[9], 0x59FFFFFF, 3, bk_style::roundCap);
    bkFill(p, look, s[10], colours.coat);
    bkFill(p, look, s[11], 0x172A1F1D);
    bkStroke(p, look, s[12], 0xCCFFFFFF, 4, bk_style::roundCap);
    bkInk(p, look, s[10], 2.4, 1, bk_style::round);
    bkStroke(p, look, s[13], 0x522A1F1D, 1.6, bk_style::roundCap);
    bkFill(p, look, s[14], colours.head);
    bkInk(p, look, s[14], 1.8, 1, bk_style::round);
    bkFill(p, look, s[15], 0xFF1E1714);
    bkFill(p, look, s[16], 0xFFFFFFFF);
    bkInk(p, look, s[17], 1.6, 1, bk_style::round);
}

std::vector<const BkShapes*> baShapeLists()
{
    return {&baSheepShapes()};
}

}  // namespace zirvel::bio
