#include "app/features/simulators/sims/bio_common/kit/bio_kit_fossils.h"

#include "app/features/simulators/sims/bio_common/kit/bio_kit_soft.h"
#include "app/features/simulators/sims/bio_common/model/bk_shapes.h"

#include <array>
#include <span>

namespace zirvel::bio {

namespace {

constexpr QRgb kBone = kBfBone;
constexpr QRgb kRock = kBfRock;
constexpr QRgb kSocket = 0xFFD9CCA8;
constexpr QRgb kBeak = 0xFFE6DCB8;
constexpr QRgb kEgg = 0xFFE8DDB8;

// How one shape is painted: a fill; a fill with an ink outline; a stroke in rock ink at an
// alpha; or a long bone, stroked in ink at the outer width and then in bone at the inner one.
struct FossilOp {
    enum Kind { fill, outline, stroke, bone } kind;
    QRgb colour;
    double alpha;
    double width;
    int style;
    double inner;
};

const BkShapes& bfStromShapes()
{
    static const BkShapes shapes(
        "_eeStrom",
        {
            "M22,100 C22,90 19,51.7 22,40 C25,28.3 32,32 40,30 C48,28 60,28.2 70,28 C80,27.8 94.3,28.2 100,29 C105.7,29.8 102,32.2 104,33 C106,33.8 109.7,34.8 112,34 C114.3,33.2 114.2,30 118,28 C121.8,26 129.7,23.2 135,22 C140.3,20.8 144.2,20.8 150,21 C155.8,21.2 162.5,21.5 170,23 C177.5,24.5 188,26.8 195,30 C202,33.2 207.5,37 212,42 C216.5,47 220.3,57 222,60 L222,100 L22,100 Z",
            "M27.1,96.2 C33,86.2 49,44.8 62.5,35.8 C76,26.7 93.4,42.6 108,41.8 C122.6,40.9 135.5,30.4 150,30.8 C164.5,31.1 183.9,32.8 195,43.8 C206.1,54.7 213,87.5 216.6,96.2",
            "M32.2,96.5 C37.7,87.7 52.4,51.3 65,43.5 C77.6,35.7 93.8,50.2 108,49.5 C122.2,48.8 136.3,39.2 150,39.5 C163.7,39.8 179.8,42 190,51.5 C200.2,61 207.7,89 211.2,96.5",
            "M37.4,96.8 C42.4,89.2 55.7,57.8 67.5,51.2 C79.3,44.7 94.2,57.8 108,57.2 C121.8,56.8 137.2,47.9 150,48.2 C162.8,48.6 175.7,51.2 185,59.2 C194.3,67.3 202.3,90.5 205.8,96.8",
            "M42.5,97 C47.1,90.7 59.1,64.3 70,59 C80.9,53.7 94.7,65.3 108,65 C121.3,64.7 138,56.7 150,57 C162,57.3 171.6,60.3 180,67 C188.4,73.7 197,92 200.4,97",
            "M47.6,97.2 C51.8,92.2 62.4,70.8 72.5,66.8 C82.6,62.7 95.1,72.9 108,72.8 C120.9,72.6 138.8,65.4 150,65.8 C161.2,66.1 167.5,69.5 175,74.8 C182.5,80 191.7,93.5 195,97.2",
            "M52.8,97.5 C56.5,93.7 65.8,77.3 75,74.5 C84.2,71.7 95.5,80.5 108,80.5 C120.5,80.5 139.7,74.2 150,74.5 C160.3,74.8 163.4,78.7 170,82.5 C176.6,86.3 186.3,95 189.6,97.5",
            "M57.9,97.8 C61.1,95.2 69.1,83.8 77.5,82.2 C85.9,80.7 95.9,88.1 108,88.2 C120.1,88.4 140.5,82.9 150,83.2 C159.5,83.6 159.3,87.8 165,90.2 C170.7,92.7 181,96.5 184.2,97.8",
            "M112,30 C112.2,33.3 112.3,43.3 113,50 C113.7,56.7 115.2,62.3 116,70 C116.8,77.7 117.7,91.7 118,96",
        });
    return shapes;
}

const std::array<FossilOp, 9> kStromOps{{
    {FossilOp::outline, kBone, 1, 3.6, 5, 0},
    {FossilOp::stroke, kRock, 0.75, 2.2, 5, 0},
    {FossilOp::stroke, kRock, 0.75, 2.2, 5, 0},
    {FossilOp::stroke, kRock, 0.75, 2.2, 5, 0},
    {FossilOp::stroke, kRock, 0.75, 2.2, 5, 0},
    {FossilOp::stroke, kRock, 0.75, 2.2, 5, 0},
    {FossilOp::stroke, kRock, 0.75, 2.2, 5, 0},
    {FossilOp::stroke, kRock, 0.75, 2.2, 5, 0},
    {FossilOp::stroke, kRock, 0.45, 2.0, 5, 0},
}};

const BkShapes& bfFishShapes()
{
    static const BkShapes shapes(
        "_eeFish",
        {
            "M10,50 C10,44.3 20,37.7 30,34 C40,30.3 53.3,28.7 70,28 C86.7,27.3 111.7,28.3 130,30 C148.3,31.7 167.3,35 180,38 C192.7,41 198,50.3 206,48 C214,45.7 223.7,27 228,24 C232.3,21 233,25.3 232,30 C231,34.7 222,44.3 222,52 C222,59.7 231,71.3 232,76 C233,80.7 232.3,83.3 228,80 C223.7,76.7 214,58.7 206,56 C198,53.3 192.7,61.3 180,64 C167.3,66.7 148.3,70.3 130,72 C111.7,73.7 86.7,74.7 70,74 C53.3,73.3 40,72 30,68 C20,64 10,55.7 10,50 Z",
            "M92,34 C93,36.7 97.7,44.3 98,50 C98.3,55.7 94.7,65 94,68",
            "M24,52 L94,52",
            "O 34 43 4.2 4.2",
            "M12,52 C13.3,52.7 17.3,55.5 20,56 C22.7,56.5 26.7,55.2 28,55",
            "O 58 60 2 1.6",
            "O 64.5 60 2 1.6",
            "O 71 60 2 1.6",
            "O 77.5 60 2 1.6",
            "O 84 60 2 1.6",
            "O 90.5 60 2 1.6",
            "M104,36 L98,66",
            "M114.3,36 L108.3,66",
            "M124.7,36 L118.7,66",
            "M135,36 L129,66",
            "M145.3,36 L139.3,66",
            "M155.7,36 L149.7,66",
            "M166,36 L160,66",
            "M176.3,36 L170.3,66",
            "M186.7,36 L180.7,66",
            "M197,36 L191,66",
            "M206,52 L231,20.5",
            "M206,52 L231,39.9",
            "M206,52 L231,52",
            "M206,52 L231,64.1",
            "M206,52 L231,83.5",
        });
    return shapes;
}

const std::array<FossilOp, 26> kFishOps{{
    {FossilOp::outline, kBone, 1, 3.6, 5, 0},
    {FossilOp::stroke, kRock, 1.0, 2.6, 5, 0},
    {FossilOp::stroke, kRock, 0.7, 2.0, 5, 0},
    {FossilOp::fill, kRock, 1.0, 0, 0, 0},
    {FossilOp::stroke, kRock, 1.0, 2.2, 5, 0},
    {FossilOp::fill, kRock, 0.8, 0, 0, 0},
    {FossilOp::fill, kRock, 0.8, 0, 0, 0},
    {FossilOp::fill, kRock, 0.8, 0, 0, 0},
    {FossilOp::fill, kRock, 0.8, 0, 0, 0},
    {FossilOp::fill, kRock, 0.8, 0, 0, 0},
    {FossilOp::fill, kRock, 0.8, 0, 0, 0},
    {FossilOp::stroke, kRock, 0.55, 1.8, 5, 0},
    {FossilOp::stroke, kRock, 0.55, 1.8, 5, 0},
    {FossilOp::stroke, kRock, 0.55, 1.8, 5, 0},
    {FossilOp::stroke, kRock, 0.55, 1.8, 5, 0},
    {FossilOp::stroke, kRock, 0.55, 1.8, 5, 0},
    {FossilOp::stroke, kRock, 0.55, 1.8, 5, 0},
    {FossilOp::stroke, kRock, 0.55, 1.8, 5, 0},
    {FossilOp::stroke, kRock, 0.55, 1.8, 5, 0},
    {FossilOp::stroke, kRock, 0.55, 1.8, 5, 0},
    {FossilOp::stroke, kRock, 0.55, 1.8, 5, 0},
    {FossilOp::stroke, kRock, 0.55, 1.6, 5, 0},
    {FossilOp::stroke, kRock, 0.55, 1.6, 5, 0},
    {FossilOp::stroke, kRock, 0.55, 1.6, 5, 0},
    {FossilOp::stroke, kRock, 0.55, 1.6, 5, 0},
    {FossilOp::stroke, kRock, 0.55, 1.6, 5, 0},
}};

const BkShapes& bfTiktShapes()
{
    static const BkShapes shapes(
        "_eeTikt",
        {
            "M6,46 C6,41.7 12.7,36.7 20,34 C27.3,31.3 40,30 50,30 C60,30 66.7,32.7 80,34 C93.3,35.3 113.3,36.7 130,38 C146.7,39.3 166.7,41 180,42 C193.3,43 201.3,42.7 210,44 C218.7,45.3 232,47.7 232,50 C232,52.3 218.7,56 210,58 C201.3,60 193.3,60.7 180,62 C166.7,63.3 144,64.7 130,66 C116,67.3 103.3,67 96,70 C88.7,73 89,84 86,84 C83,84 84,73 78,70 C72,67 59.7,67.7 50,66 C40.3,64.3 27.3,63.3 20,60 C12.7,56.7 6,50.3 6,46 Z",
            "O 58 40 6 4.4",
            "O 58 40 2.4 2.4",
            "M8,50 C10.7,50.7 18,53.3 24,54 C30,54.7 40.7,54 44,54",
            "M70,42 L70,64",
            "M76,52 L226,52",
            "M84,40 L88,52 M88,52 L84,63",
            "M93.2,40 L97.2,52 M97.2,52 L93.2,63",
            "M102.4,40 L106.4,52 M106.4,52 L102.4,63",
            "M111.5,40 L115.5,52 M115.5,52 L111.5,63",
            "M120.7,40 L124.7,52 M124.7,52 L120.7,63",
            "M129.9,40 L133.9,52 M133.9,52 L129.9,63",
            "M139.1,40 L143.1,52 M143.1,52 L139.1,63",
            "M148.3,40 L152.3,52 M152.3,52 L148.3,63",
            "M157.5,40 L161.5,52 M161.5,52 L157.5,63",
            "M166.6,40 L170.6,52 M170.6,52 L166.6,63",
            "M175.8,40 L179.8,52 M179.8,52 L175.8,63",
            "M185,40 L189,52 M189,52 L185,63",
            "M84,64 L92,78",
            "M92,78 L100,86",
            "M92,78 L96,90",
            "M100,86 L104,89",
            "M96,90 L100,93",
            "M102,91 L105,94",
            "M104,90 L114,84",
            "M104,90 L115.5,87.5",
            "M104,90 L117,91",
            "M104,90 L118.5,94.5",
            "M104,90 L120,98",
            "M170,62 L176,72 M176,62 L182,72 M182,62 L188,72",
            "M206,52 L231,44 M206,52 L231,49 M206,52 L231,55 M206,52 L231,60",
        });
    return shapes;
}

const std::array<FossilOp, 31> kTiktOps{{
    {FossilOp::outline, kBone, 1, 3.6, 5, 0},
    {FossilOp::outline, kBone, 1, 2.6, 0, 0},
    {FossilOp::fill, kRock, 1.0, 0, 0, 0},
    {FossilOp::stroke, kRock, 1.0, 2.2, 5, 0},
    {FossilOp::stroke, kRock, 0.7, 2.2, 5, 0},
    {FossilOp::stroke, kRock, 0.85, 2.6, 5, 0},
    {FossilOp::stroke, kRock, 0.6, 1.8, 5, 0},
    {FossilOp::stroke, kRock, 0.6, 1.8, 5, 0},
    {FossilOp::stroke, kRock, 0.6, 1.8, 5, 0},
    {FossilOp::stroke, kRock, 0.6, 1.8, 5, 0},
    {FossilOp::stroke, kRock, 0.6, 1.8, 5, 0},
    {FossilOp::stroke, kRock, 0.6, 1.8, 5, 0},
    {FossilOp::stroke, kRock, 0.6, 1.8, 5, 0},
    {FossilOp::stroke, kRock, 0.6, 1.8, 5, 0},
    {FossilOp::stroke, kRock, 0.6, 1.8, 5, 0},
    {FossilOp::stroke, kRock, 0.6, 1.8, 5, 0},
    {FossilOp::stroke, kRock, 0.6, 1.8, 5, 0},
    {FossilOp::stroke, kRock, 0.6, 1.8, 5, 0},
    {FossilOp::bone, kRock, 1, 7.6, 5, 4.0},
    {FossilOp::bone, kRock, 1, 6.6, 5, 3.0},
    {FossilOp::bone, kRock, 1, 6.6, 5, 3.0},
    {FossilOp::bone, kRock, 1, 5.8, 5, 2.2},
    {FossilOp::bone, kRock, 1, 5.8, 5, 2.2},
    {FossilOp::bone, kRock, 1, 5.8, 5, 2.2},
    {FossilOp::stroke, kRock, 0.6, 1.6, 5, 0},
    {FossilOp::stroke, kRock, 0.6, 1.6, 5, 0},
    {FossilOp::stroke, kRock, 0.6, 1.6, 5, 0},
    {FossilOp::stroke, kRock, 0.6, 1.6, 5, 0},
    {FossilOp::stroke, kRock, 0.6, 1.6, 5, 0},
    {FossilOp::stroke, kRock, 0.6, 1.6, 5, 0},
    {FossilOp::stroke, kRock, 0.55, 1.6, 5, 0},
}};

const BkShapes& bfArchShapes()
{
    static const BkShapes shapes(
        "_eeArch",
        {
            "M78,40 L29.1,28.4",
            "M78,40 L32.5,23.5",
            "M78,40 L37,19.1",
            "M78,40 L42.5,15.1",
            "M78,40 L48.9,11.8",
            "M78,40 L56,9.2",
            "M78,40 L63.7,7.3",
            "M78,40 L71.7,6.3",
            "M78,40 L79.8,6",
            "M88,66 L28.9,69.5",
            "M88,66 L28.1,67.4",
            "M88,66 L28,65.3",
            "M88,66 L28.6,63.2",
            "M88,66 L29.8,61.2",
            "M88,66 L31.6,59.2",
            "M88,66 L34.1,57.2",
            "M88,66 L37.1,55.4",
            "M150,60.6 L159,51.6 M150,60.6 L159,69.6",
            "M157,61.5 L166,52.5 M157,61.5 L166,70.5",
            "M164,62.5 L173,53.5 M164,62.5 L173,71.5",
            "M171,63.5 L180,54.5 M171,63.5 L180,72.5",
            "M178,64.5 L187,55.5 M178,64.5 L187,73.5",
            "M185,65.4 L194,56.4 M185,65.4 L194,74.4",
            "M192,66.4 L201,57.4 M192,66.4 L201,75.4",
            "M199,67.4 L208,58.4 M199,67.4 L208,76.4",
            "M206,68.4 L215,59.4 M206,68.4 L215,77.4",
            "M213,69.3 L222,60.3 M213,69.3 L222,78.3",
            "M220,70.3 L229,61.3 M220,70.3 L229,79.3",
            "M227,71.3 L236,62.3 M227,71.3 L236,80.3",
            "M146,60 L232,72",
            "O 152 60.8 1.4 1.4",
            "O 159.5 61.9 1.4 1.4",
            "O 167 62.9 1.4 1.4",
            "O 174.5 64 1.4 1.4",
            "O 182 65 1.4 1.4",
            "O 189.5 66.1 1.4 1.4",
            "O 197 67.1 1.4 1.4",
            "O 204.5 68.2 1.4 1.4",
            "O 212 69.2 1.4 1.4",
            "O 219.5 70.3 1.4 1.4",
            "O 227 71.3 1.4 1.4",
            "M96,48 C99.7,44 111.3,40 120,40 C128.7,40 143,44.3 148,48 C153,51.7 154,58.3 150,62 C146,65.7 132.7,69.7 124,70 C115.3,70.3 102.7,67.7 98,64 C93.3,60.3 92.3,52 96,48 Z",
            "M104,46 C104.8,47.7 108.7,52.7 109,56 C109.3,59.3 106.5,64.3 106,66",
            "M113,46 C113.8,47.7 117.7,52.7 118,56 C118.3,59.3 115.5,64.3 115,66",
            "M122,46 C122.8,47.7 126.7,52.7 127,56 C127.3,59.3 124.5,64.3 124,66",
            "M131,46 C131.8,47.7 135.7,52.7 136,56 C136.3,59.3 133.5,64.3 133,66",
            "M140,46 C140.8,47.7 144.7,52.7 145,56 C145.3,59.3 142.5,64.3 142,66",
            "M100,48 L78,40",
            "M104,60 L88,66",
            "M78,40 L70,34 L68,30 M78,40 L69,38 L65,36 M78,40 L71,42 L66,43",
            "M88,66 L80,62 L77,58 M88,66 L79,66 L75,65 M88,66 L81,70 L77,72",
            "M98,50 C95.7,47.3 88.3,38.3 84,34 C79.7,29.7 75.3,26 72,24 C68.7,22 65.3,22.3 64,22",
            "M20,24 C19,21.7 28,16.3 34,14 C40,11.7 50,9.3 56,10 C62,10.7 68.7,15.3 70,18 C71.3,20.7 69,24.3 64,26 C59,27.7 47.3,28.3 40,28 C32.7,27.7 21,26.3 20,24 Z",
            "O 54 19 4 4",
            "M26,25 L27,29 M32,25 L33,29 M38,25 L39,29 M44,25 L45,29",
            "M130,66 L136,88",
            "M120,66 L118,88",
            "M136,88 L144,92 M136,88 L138,96 M136,88 L130,94",
            "M118,88 L126,93 M118,88 L118,96 M118,88 L111,93",
        });
    return shapes;
}

const std::array<FossilOp, 59> kArchOps{{
    {FossilOp::stroke, kRock, 0.55, 2.0, 5, 0},
    {FossilOp::stroke, kRock, 0.55, 2.0, 5, 0},
    {FossilOp::stroke, kRock, 0.55, 2.0, 5, 0},
    {FossilOp::stroke, kRock, 0.55, 2.0, 5, 0},
    {FossilOp::stroke, kRock, 0.55, 2.0, 5, 0},
    {FossilOp::stroke, kRock, 0.55, 2.0, 5, 0},
    {FossilOp::stroke, kRock, 0.55, 2.0, 5, 0},
    {FossilOp::stroke, kRock, 0.55, 2.0, 5, 0},
    {FossilOp::stroke, kRock, 0.55, 2.0, 5, 0},
    {FossilOp::stroke, kRock, 0.55, 2.0, 5, 0},
    {FossilOp::stroke, kRock, 0.55, 2.0, 5, 0},
    {FossilOp::stroke, kRock, 0.55, 2.0, 5, 0},
    {FossilOp::stroke, kRock, 0.55, 2.0, 5, 0},
    {FossilOp::stroke, kRock, 0.55, 2.0, 5, 0},
    {FossilOp::stroke, kRock, 0.55, 2.0, 5, 0},
    {FossilOp::stroke, kRock, 0.55, 2.0, 5, 0},
    {FossilOp::stroke, kRock, 0.55, 2.0, 5, 0},
    {FossilOp::stroke, kRock, 0.5, 1.6, 5, 0},
    {FossilOp::stroke, kRock, 0.5, 1.6, 5, 0},
    {FossilOp::stroke, kRock, 0.5, 1.6, 5, 0},
    {FossilOp::stroke, kRock, 0.5, 1.6, 5, 0},
    {FossilOp::stroke, kRock, 0.5, 1.6, 5, 0},
    {FossilOp::stroke, kRock, 0.5, 1.6, 5, 0},
    {FossilOp::stroke, kRock, 0.5, 1.6, 5, 0},
    {FossilOp::stroke, kRock, 0.5, 1.6, 5, 0},
    {FossilOp::stroke, kRock, 0.5, 1.6, 5, 0},
    {FossilOp::stroke, kRock, 0.5, 1.6, 5, 0},
    {FossilOp::stroke, kRock, 0.5, 1.6, 5, 0},
    {FossilOp::stroke, kRock, 0.5, 1.6, 5, 0},
    {FossilOp::bone, kRock, 1, 6.8, 5, 3.2},
    {FossilOp::fill, kRock, 0.7, 0, 0, 0},
    {FossilOp::fill, kRock, 0.7, 0, 0, 0},
    {FossilOp::fill, kRock, 0.7, 0, 0, 0},
    {FossilOp::fill, kRock, 0.7, 0, 0, 0},
    {FossilOp::fill, kRock, 0.7, 0, 0, 0},
    {FossilOp::fill, kRock, 0.7, 0, 0, 0},
    {FossilOp::fill, kRock, 0.7, 0, 0, 0},
    {FossilOp::fill, kRock, 0.7, 0, 0, 0},
    {FossilOp::fill, kRock, 0.7, 0, 0, 0},
    {FossilOp::fill, kRock, 0.7, 0, 0, 0},
    {FossilOp::fill, kRock, 0.7, 0, 0, 0},
    {FossilOp::outline, kBone, 1, 3.6, 5, 0},
    {FossilOp::stroke, kRock, 0.55, 1.6, 5, 0},
    {FossilOp::stroke, kRock, 0.55, 1.6, 5, 0},
    {FossilOp::stroke, kRock, 0.55, 1.6, 5, 0},
    {FossilOp::stroke, kRock, 0.55, 1.6, 5, 0},
    {FossilOp::stroke, kRock, 0.55, 1.6, 5, 0},
    {FossilOp::bone, kRock, 1, 6.4, 5, 2.8},
    {FossilOp::bone, kRock, 1, 6.4, 5, 2.8},
    {FossilOp::stroke, kRock, 1.0, 2.2, 5, 0},
    {FossilOp::stroke, kRock, 1.0, 2.2, 5, 0},
    {FossilOp::bone, kRock, 1, 6.8, 5, 3.2},
    {FossilOp::outline, kBone, 1, 3.6, 5, 0},
    {FossilOp::stroke, kRock, 1.0, 2.2, 0, 0},
    {FossilOp::stroke, kRock, 1.0, 1.6, 5, 0},
    {FossilOp::bone, kRock, 1, 6.6, 5, 3.0},
    {FossilOp::bone, kRock, 1, 6.6, 5, 3.0},
    {FossilOp::stroke, kRock, 1.0, 2.0, 5, 0},
    {FossilOp::stroke, kRock, 1.0, 2.0, 5, 0},
}};

const BkShapes& bfProtoShapes()
{
    static const BkShapes shapes(
        "_eeProto",
        {
            "M8,58 C7.7,54.3 11.7,48 16,44 C20.3,40 26.7,37 34,34 C41.3,31 51,29.3 60,26 C69,22.7 78.3,15.3 88,14 C97.7,12.7 113.3,14.7 118,18 C122.7,21.3 119,28.7 116,34 C113,39.3 105.3,45 100,50 C94.7,55 90.7,60.7 84,64 C77.3,67.3 68,69 60,70 C52,71 43,70.7 36,70 C29,69.3 22.7,68 18,66 C13.3,64 8.3,61.7 8,58 Z",
            "M8,58 C8.3,55.3 11.3,51 14,50 C16.7,49 22.7,49.7 24,52 C25.3,54.3 24,61.7 22,64 C20,66.3 14.3,67 12,66 C9.7,65 7.7,60.7 8,58 Z",
            "O 60 42 9 8",
            "T 0.8660 -0.5000 0.5000 0.8660 0.86 51.22;O 96 24 9 6",
            "O 42 48 5 4",
            "M22,62 C25.7,62.3 36,64 44,64 C52,64 65.7,62.3 70,62",
            "M30,62 L31,66 M39,62 L40,66 M48,62 L49,66 M57,62 L58,66",
            "T 0.1045 0.9945 -0.9945 0.1045 196.77 -78.54;O 142 70 11 20",
            "T -0.1392 0.9903 -0.9903 -0.1392 262.38 -80.09;O 166 74 11 20",
            "T 0.1736 0.9848 -0.9848 0.1736 227.91 -127.62;O 190 72 11 20",
            "T -0.2079 0.9781 -0.9781 -0.2079 325.01 -127.19;O 214 68 11 20",
            "T 0.0000 1.0000 -1.0000 0.0000 200.00 -112.00;O 156 44 11 20",
            "T 0.2419 0.9703 -0.9703 0.2419 178.72 -144.75;O 182 42 11 20",
            "T -0.1045 0.9945 -0.9945 -0.1045 275.49 -156.05;O 208 46 11 20",
            "M136,68 L140,72 L144,69 L148,72",
            "M160,72 L164,76 L168,73 L172,76",
            "M184,70 L188,74 L192,71 L196,74",
            "M208,66 L212,70 L216,67 L220,70",
            "M150,42 L154,46 L158,43 L162,46",
            "M176,40 L180,44 L184,41 L188,44",
            "M202,44 L206,48 L210,45 L214,48",
        });
    return shapes;
}

const std::array<FossilOp, 21> kProtoOps{{
    {FossilOp::outline, kBone, 1, 3.6, 5, 0},
    {FossilOp::outline, kBeak, 1, 2.6, 5, 0},
    {FossilOp::outline, kSocket, 1, 2.6, 0, 0},
    {FossilOp::outline, kSocket, 1, 2.2, 0, 0},
    {FossilOp::outline, kSocket, 1, 2.0, 0, 0},
    {FossilOp::stroke, kRock, 1.0, 2.2, 5, 0},
    {FossilOp::stroke, kRock, 0.7, 1.6, 5, 0},
    {FossilOp::outline, kEgg, 1, 2.8, 0, 0},
    {FossilOp::outline, kEgg, 1, 2.8, 0, 0},
    {FossilOp::outline, kEgg, 1, 2.8, 0, 0},
    {FossilOp::outline, kEgg, 1, 2.8, 0, 0},
    {FossilOp::outline, kEgg, 1, 2.8, 0, 0},
    {FossilOp::outline, kEgg, 1, 2.8, 0, 0},
    {FossilOp::outline, kEgg, 1, 2.8, 0, 0},
    {FossilOp::stroke, kRock, 0.5, 1.3, 0, 0},
    {FossilOp::stroke, kRock, 0.5, 1.3, 0, 0},
    {FossilOp::stroke, kRock, 0.5, 1.3, 0, 0},
    {FossilOp::stroke, kRock, 0.5, 1.3, 0, 0},
    {FossilOp::stroke, kRock, 0.5, 1.3, 0, 0},
    {FossilOp::stroke, kRock, 0.5, 1.3, 0, 0},
    {FossilOp::stroke, kRock, 0.5, 1.3, 0, 0},
}};

const BkShapes& bfEohipShapes()
{
    static const BkShapes shapes(
        "_eeEohip",
        {
            "M8,40 C9,36.7 14,31 20,28 C26,25 36.8,21.7 44,22 C51.2,22.3 60.3,26.7 63,30 C65.7,33.3 64.5,39 60,42 C55.5,45 43.7,47 36,48 C28.3,49 18.7,49.3 14,48 C9.3,46.7 7,43.3 8,40 Z",
            "O 49 33 4.6 4.6",
            "M12,44 C15.7,44.3 26.7,46.3 34,46 C41.3,45.7 52.3,42.7 56,42",
            "M16,44 L17,48 M23,44 L24,48 M30,44 L31,48 M37,44 L38,48 M44,44 L45,48",
            "M10,38 C12.3,37.3 19.3,35 24,34 C28.7,33 35.7,32.3 38,32",
            "M62,38 L82,34",
            "M82,34 C90,33.3 114.3,29.7 130,30 C145.7,30.3 168.3,35 176,36",
            "M176,36 C180,38 192.7,42.7 200,48 C207.3,53.3 216.7,64.7 220,68",
            "M88,34 C88.5,36 90.8,42 91,46 C91.2,50 89.3,56 89,58",
            "M96.6,34 C97.1,36 99.5,42 99.6,46 C99.8,50 98,56 97.6,58",
            "M105.2,34 C105.8,36 108.1,42 108.2,46 C108.4,50 106.6,56 106.2,58",
            "M113.9,34 C114.4,36 116.7,42 116.9,46 C117,50 115.2,56 114.9,58",
            "M122.5,34 C123,36 125.3,42 125.5,46 C125.7,50 123.8,56 123.5,58",
            "M131.1,34 C131.6,36 134,42 134.1,46 C134.3,50 132.5,56 132.1,58",
            "M139.8,34 C140.2,36 142.6,42 142.8,46 C142.9,50 141.1,56 140.8,58",
            "M148.4,34 C148.9,36 151.2,42 151.4,46 C151.5,50 149.7,56 149.4,58",
            "M157,34 C157.5,36 159.8,42 160,46 C160.2,50 158.3,56 158,58",
            "M84,34 C86,30.7 97.7,29.3 100,32 C102.3,34.7 100,46.7 98,50 C96,53.3 90.3,54.7 88,52 C85.7,49.3 82,37.3 84,34 Z",
            "M92,46 L94,62",
            "M94,62 L96,78",
            "M96,78 L98,90",
            "M98,90 L92,96 M98,90 L96,96 M98,90 L100,96 M98,90 L104,96",
            "M160,32 C163,30.3 178.7,31.7 182,34 C185.3,36.3 183,44.3 180,46 C177,47.7 167.3,46.3 164,44 C160.7,41.7 157,33.7 160,32 Z",
            "M172,42 L164,60",
            "M164,60 L176,76",
            "M176,76 L174,90",
            "M174,90 L169,96 M174,90 L174,96 M174,90 L179,96",
            "M104,46 L114,88",
            "M114,88 L108,94 M114,88 L112,94 M114,88 L116,94 M114,88 L120,94",
        });
    return shapes;
}

const std::array<FossilOp, 29> kEohipOps{{
    {FossilOp::outline, kBone, 1, 3.6, 5, 0},
    {FossilOp::outline, kSocket, 1, 2.2, 0, 0},
    {FossilOp::stroke, kRock, 1.0, 1.8, 5, 0},
    {FossilOp::stroke, kRock, 0.7, 1.4, 5, 0},
    {FossilOp::stroke, kRock, 0.45, 1.4, 5, 0},
    {FossilOp::bone, kRock, 1, 7.2, 5, 3.6},
    {FossilOp::bone, kRock, 1, 7.4, 5, 3.8},
    {FossilOp::bone, kRock, 1, 6.0, 5, 2.4},
    {FossilOp::stroke, kRock, 0.7, 2.0, 5, 0},
    {FossilOp::stroke, kRock, 0.7, 2.0, 5, 0},
    {FossilOp::stroke, kRock, 0.7, 2.0, 5, 0},
    {FossilOp::stroke, kRock, 0.7, 2.0, 5, 0},
    {FossilOp::stroke, kRock, 0.7, 2.0, 5, 0},
    {FossilOp::stroke, kRock, 0.7, 2.0, 5, 0},
    {FossilOp::stroke, kRock, 0.7, 2.0, 5, 0},
    {FossilOp::stroke, kRock, 0.7, 2.0, 5, 0},
    {FossilOp::stroke, kRock, 0.7, 2.0, 5, 0},
    {FossilOp::outline, kBone, 1, 2.6, 5, 0},
    {FossilOp::bone, kRock, 1, 7.2, 5, 3.6},
    {FossilOp::bone, kRock, 1, 6.8, 5, 3.2},
    {FossilOp::bone, kRock, 1, 6.6, 5, 3.0},
    {FossilOp::stroke, kRock, 1.0, 2.2, 5, 0},
    {FossilOp::outline, kBone, 1, 2.6, 5, 0},
    {FossilOp::bone, kRock, 1, 7.6, 5, 4.0},
    {FossilOp::bone, kRock, 1, 6.8, 5, 3.2},
    {FossilOp::bone, kRock, 1, 6.6, 5, 3.0},
    {FossilOp::stroke, kRock, 1.0, 2.2, 5, 0},
    {FossilOp::bone, kRock, 1, 5.8, 5, 2.2},
    {FossilOp::stroke, kRock, 0.6, 1.6, 5, 0},
}};

void fillShape(QPainter& p, const BioKitLook& look, bool shadow, const QPainterPath& path, QRgb colour)
{
    if (!shadow) {
        bkFill(p, look, path, colour);
        return;
    }
    // Only opaque areas other than the rock's own ink throw a shadow.
    if (qAlpha(colour) == 255 && colour != kRock)
        bkSoftFill(p, look, path, kBfShadow, kBfShadowBlur);
}

void strokeShape(QPainter& p, const BioKitLook& look, bool shadow, const QPainterPath& path,
                 QRgb colour, int style, double width)
{
    if (!shadow) {
        bkStroke(p, look, path, colour, width * look.inkScale(), style);
        return;
    }
    if (width >= 5)
        bkSoftStroke(p, look, path, kBfShadow, width * look.inkScale(), kBfShadowBlur, style);
}

void paintOps(QPainter& p, const BioKitLook& look, bool shadow, const BkShapes& shapes,
              std::span<const FossilOp> ops)
{
    for (std::size_t i = 0; i < ops.size(); ++i) {
        const FossilOp& op = ops[i];
        const QPainterPath& path = shapes[int(i)];
        switch (op.kind) {
        case FossilOp::fill:
            fillShape(p, look, shadow, path, bkA(op.colour, op.alpha));
            break;
        case FossilOp::outline:
            fillShape(p, look, shadow, path, op.colour);
            strokeShape(p, look, shadow, path, kRock, op.style, op.width);
            break;
        case FossilOp::stroke:
            strokeShape(p, look, shadow, path, bkA(kRock, op.alpha), op.style, op.width);
            break;
        case FossilOp::bone:
            strokeShape(p, look, shadow, path, kRock, op.style, op.width);
            strokeShape(p, look, shadow, path, kBone, op.style, op.inner);
            break;
        }
    }
}

}  // namespace

const BkShapes& bfFossilShapes(int index)
{
    switch (index) {
    case 0:
        return bfStromShapes();
    case 1:
        return bfFishShapes();
    case 2:
        return bfTiktShapes();
    case 3:
        return bfArchShapes();
    case 4:
        return bfProtoShapes();
    default:
        return bfEohipShapes();
    }
}

void paintBfFossil(QPainter& p, const BioKitLook& look, int index, bool shadow)
{
    const BkShapes& shapes = bfFossilShapes(index);
    switch (index) {
    case 0:
        paintOps(p, look, shadow, shapes, kStromOps);
        break;
    case 1:
        paintOps(p, look, shadow, shapes, kFishOps);
        break;
    case 2:
        paintOps(p, look, shadow, shapes, kTiktOps);
        break;
    case 3:
        paintOps(p, look, shadow, shapes, kArchOps);
        break;
    case 4:
        paintOps(p, look, shadow, shapes, kProtoOps);
        break;
    default:
        paintOps(p, look, shadow, shapes, kEohipOps);
        break;
    }
}

std::vector<const BkShapes*> bkFossilShapeLists()
{
    std::vector<const BkShapes*> out;
    for (int i = 0; i < kBfFossilCount; ++i)
        out.push_back(&bfFossilShapes(i));
    return out;
}

}  // namespace zirvel::bio
