#pragma once
// What a test tube shows and what may be concluded from it: the liquid's colour and height, a
// cloud, red-brown sediment, oil drops, the colour word, whether the test has reached its end,
// its sign, a procedure fault, the Benedict level and the DCPIP end point. A pure function of
// the tube and of what the bench's unknown powder is.
#include "app/features/simulators/sims/food_tests/model/ft_foods.h"

namespace zirvel {

struct FtReading {
    quint32 color = 0;
    // Translated, except the Benedict words, which stay Mongolian source texts (show them
    // through tr).
    QString word;
    double fill = 0;
    bool cloudy = false;
    double sediment = 0;
    bool oil = false;
    bool finished = false;
    std::optional<FtSign> sign;
    std::optional<FtProblem> problem;
    std::optional<int> level;
    std::optional<int> endDrops;

    // The fields a drawing shows are equal.
    bool sameDrawing(const FtReading& o) const
    {
        return color == o.color && fill == o.fill && cloudy == o.cloudy &&
               sediment == o.sediment && oil == o.oil;
    }
};

// The blend of a towards b, t clamped to 0..1, each channel rounded half up.
quint32 ftLerp(quint32 a, quint32 b, double t);

// What a sample of the food brings into a tube (a quarter of the food for a solid one).
FtComp ftExtract(FtFood food, FtUnknown unknown);
// How many of the thresholds 0.5, 1, 1.5, 2 the reducing sugar reaches.
int ftBenedictLevel(double sugar);
// The Benedict scale at a fractional level 0..4.
quint32 ftBenedictColor(double level);
// The Mongolian source of the Benedict colour word of a level 0..4.
const char* ftBenedictWord(int level);

FtReading ftRead(const FtTube& tube, FtUnknown unknown);

// The one-sentence conclusion of a finished reading for the selected food, translated.
QString ftResultSentence(FtTest test, const FtReading& reading, FtFood food);

}  // namespace zirvel
