#include "app/features/simulators/sims/bio_common/kit/bio_kit_fossils.h"

#include "app/features/simulators/sims/bio_common/kit/bio_kit_soft.h"
#include "app/features/simulators/sims/bio_common/model/bk_shapes.h"

#include <span>

namespace zirvel::bio {

namespace {

constexpr QRgb kBone = kBfBone;
constexpr QRgb kRock = kBfRock;
constexpr QRgb kSocket = 0xFFD9CCA8;
constexpr QRgb kBeak = 0xFFE6DCB8;
constexpr QRgb kEgg = 0xFFE8DDB8;

// How a run of shapes is painted: a fill; a fill with an ink outline; a stroke in rock ink at an
// alpha; or a long bone, stroked in ink at the outer width and then in bone at the inner one.
// `count` shapes in a row are painted alike (a fish's ribs, a row of scales).
struct FossilOp {
    enum Kind { fill, outline, stroke, bone } kind;
    QRgb colour;
    double alpha;
    double width;
    int style;
    double inner;
    int count = 1;
};

const BkShapes& bfStromShapes()
{
    static const BkShapes shapes(
        "_eeStrom",
        {
            "M22,100 C22.7,93.7 23.3,72 26,62 C28.7,52 32.3,45.2 38,40 C43.7,34.8 52.3,33 60,31 C67.7,29 77.3,28.2 84,28 C90.7,27.8 96.3,29 100,30 C103.7,31 104,33.2 106,34 C108,34.8 110,35.7 112,35 C114,34.3 114.3,32 118,30 C121.7,28 128.7,24.5 134,23 C139.3,21.5 143.7,20.8 150,21 C156.3,21.2 164.3,22 172,24 C179.7,26 189,28.7 196,33 C203,37.3 209.7,38.8 214,50 C218.3,61.2 220.7,91.7 222,100 Z",
            "M33.2,66.4 C35.1,63.1 39.1,51.5 44.3,46.9 C49.5,42.3 57.6,40.7 64.7,38.9 C71.7,37.2 80.7,36.4 86.8,36.3 C93,36.1 98.3,37.2 101.7,38 C105,38.9 105.4,40.9 107.2,41.6 C109,42.3 110.9,43.1 112.8,42.5 C114.6,41.9 114.9,39.8 118.3,38 C121.7,36.3 128.2,33.2 133.1,31.9 C138,30.5 142,29.9 147.9,30.1 C153.8,30.2 161.2,31 168.2,32.7 C175.3,34.5 184,36.9 190.4,40.7 C196.9,44.5 204.3,53.2 207.1,55.8",
            "M40.4,70.7 C42.1,67.9 45.8,57.8 50.6,53.8 C55.4,49.8 62.8,48.4 69.3,46.9 C75.8,45.3 84,44.7 89.7,44.6 C95.4,44.4 100.2,45.3 103.3,46.1 C106.4,46.9 106.7,48.5 108.4,49.2 C110.1,49.8 111.8,50.5 113.5,50 C115.2,49.4 115.5,47.6 118.6,46.1 C121.7,44.6 127.7,41.9 132.2,40.7 C136.7,39.6 140.4,39 145.8,39.2 C151.2,39.3 158,39.9 164.5,41.5 C171,43 179,45.1 184.9,48.4 C190.8,51.7 197.6,59.3 200.2,61.5",
            "M47.6,75.1 C49.1,72.7 52.5,64.1 56.9,60.7 C61.3,57.3 68,56.1 74,54.8 C79.9,53.5 87.4,52.9 92.5,52.8 C97.7,52.7 102.1,53.5 105,54.2 C107.8,54.8 108,56.2 109.6,56.8 C111.1,57.3 112.7,57.9 114.2,57.4 C115.8,57 116.1,55.5 118.9,54.2 C121.7,52.8 127.2,50.5 131.3,49.6 C135.4,48.6 138.8,48.1 143.7,48.3 C148.6,48.4 154.8,48.9 160.8,50.2 C166.7,51.5 173.9,53.3 179.3,56.1 C184.8,59 191,65.4 193.3,67.2",
            "M54.8,79.5 C56.2,77.5 59.2,70.4 63.2,67.6 C67.2,64.8 73.2,63.8 78.6,62.7 C84,61.7 90.7,61.2 95.4,61.1 C100.1,61 104,61.7 106.6,62.2 C109.2,62.7 109.4,63.9 110.8,64.4 C112.2,64.8 113.6,65.3 115,64.9 C116.4,64.5 116.6,63.3 119.2,62.2 C121.8,61.1 126.7,59.2 130.4,58.4 C134.1,57.6 137.2,57.2 141.6,57.3 C146,57.4 151.6,57.9 157,59 C162.4,60 168.9,61.5 173.8,63.8 C178.7,66.2 184.3,71.5 186.4,73",
            "M62,83.8 C63.2,82.3 66,76.7 69.5,74.5 C73,72.3 78.5,71.5 83.2,70.7 C88,69.8 94.1,69.5 98.2,69.4 C102.4,69.3 106,69.8 108.2,70.2 C110.5,70.7 110.8,71.6 112,72 C113.2,72.3 114.5,72.7 115.8,72.4 C117,72.1 117.2,71.1 119.5,70.2 C121.8,69.4 126.2,67.9 129.5,67.3 C132.8,66.6 135.5,66.4 139.5,66.4 C143.5,66.5 148.5,66.9 153.2,67.7 C158,68.5 163.9,69.7 168.2,71.5 C172.6,73.4 177.6,77.5 179.5,78.8",
            "M69.2,88.2 C70.3,87.1 72.7,83 75.8,81.4 C78.9,79.8 83.7,79.2 87.9,78.6 C92.1,78 97.4,77.7 101.1,77.7 C104.8,77.6 107.9,78 109.9,78.3 C111.9,78.6 112.1,79.3 113.2,79.5 C114.3,79.8 115.4,80.1 116.5,79.8 C117.6,79.6 117.8,78.9 119.8,78.3 C121.8,77.7 125.7,76.6 128.6,76.1 C131.5,75.7 133.9,75.5 137.4,75.5 C140.9,75.6 145.3,75.8 149.5,76.4 C153.7,77.1 158.8,77.9 162.7,79.2 C166.5,80.6 170.9,83.6 172.6,84.5",
            "M76.4,92.6 C77.3,91.9 79.4,89.3 82.1,88.3 C84.8,87.3 88.9,86.9 92.5,86.5 C96.2,86.2 100.8,86 104,86 C107.1,85.9 109.8,86.2 111.5,86.3 C113.3,86.5 113.5,87 114.4,87.1 C115.4,87.3 116.3,87.5 117.2,87.3 C118.2,87.2 118.4,86.7 120.1,86.3 C121.8,86 125.2,85.3 127.7,85 C130.2,84.7 132.3,84.6 135.3,84.6 C138.3,84.6 142.1,84.8 145.8,85.2 C149.4,85.6 153.8,86.1 157.2,86.9 C160.5,87.8 164.3,89.7 165.7,90.2",
            "M112,30 C112.2,33.3 112.3,43.3 113,50 C113.7,56.7 115.2,62.3 116,70 C116.8,77.7 117.7,91.7 118,96",
        });
    return shapes;
}

const FossilOp kStromOps[] = {
    {FossilOp::outline, kBone, 1, 3.6, 5, 0},
    {FossilOp::stroke, kRock, 0.75, 2.2, 5, 0, 7},
    {FossilOp::stroke, kRock, 0.45, 2.0, 5, 0},
};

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

const FossilOp kFishOps[] = {
    {FossilOp::outline, kBone, 1, 3.6, 5, 0},
    {FossilOp::stroke, kRock, 1.0, 2.6, 5, 0},
    {FossilOp::stroke, kRock, 0.7, 2.0, 5, 0},
    {FossilOp::fill, kRock, 1.0, 0, 0, 0},
    {FossilOp::stroke, kRock, 1.0, 2.2, 5, 0},
    {FossilOp::fill, kRock, 0.8, 0, 0, 0, 6},
    {FossilOp::stroke, kRock, 0.55, 1.8, 5, 0, 10},
    {FossilOp::stroke, kRock, 0.55, 1.6, 5, 0, 5},
};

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

const FossilOp kTiktOps[] = {
    {FossilOp::outline, kBone, 1, 3.6, 5, 0},
    {FossilOp::outline, kBone, 1, 2.6, 0, 0},
    {FossilOp::fill, kRock, 1.0, 0, 0, 0},
    {FossilOp::stroke, kRock, 1.0, 2.2, 5, 0},
    {FossilOp::stroke, kRock, 0.7, 2.2, 5, 0},
    {FossilOp::stroke, kRock, 0.85, 2.6, 5, 0},
    {FossilOp::stroke, kRock, 0.6, 1.8, 5, 0, 12},
    {FossilOp::bone, kRock, 1, 7.6, 5, 4.0},
    {FossilOp::bone, kRock, 1, 6.6, 5, 3.0, 2},
    {FossilOp::bone, kRock, 1, 5.8, 5, 2.2, 3},
    {FossilOp::stroke, kRock, 0.6, 1.6, 5, 0, 6},
    {FossilOp::stroke, kRock, 0.55, 1.6, 5, 0},
};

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

const FossilOp kArchOps[] = {
    {FossilOp::stroke, kRock, 0.55, 2.0, 5, 0, 17},
    {FossilOp::stroke, kRock, 0.5, 1.6, 5, 0, 12},
    {FossilOp::bone, kRock, 1, 6.8, 5, 3.2},
    {FossilOp::fill, kRock, 0.7, 0, 0, 0, 11},
    {FossilOp::outline, kBone, 1, 3.6, 5, 0},
    {FossilOp::stroke, kRock, 0.55, 1.6, 5, 0, 5},
    {FossilOp::bone, kRock, 1, 6.4, 5, 2.8, 2},
    {FossilOp::stroke, kRock, 1.0, 2.2, 5, 0, 2},
    {FossilOp::bone, kRock, 1, 6.8, 5, 3.2},
    {FossilOp::outline, kBone, 1, 3.6, 5, 0},
    {FossilOp::stroke, kRock, 1.0, 2.2, 0, 0},
    {FossilOp::stroke, kRock, 1.0, 1.6, 5, 0},
    {FossilOp::bone, kRock, 1, 6.6, 5, 3.0, 2},
    {FossilOp::stroke, kRock, 1.0, 2.0, 5, 0, 2},
};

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

const FossilOp kProtoOps[] = {
    {FossilOp::outline, kBone, 1, 3.6, 5, 0},
    {FossilOp::outline, kBeak, 1, 2.6, 5, 0},
    {FossilOp::outline, kSocket, 1, 2.6, 0, 0},
    {FossilOp::outline, kSocket, 1, 2.2, 0, 0},
    {FossilOp::outline, kSocket, 1, 2.0, 0, 0},
    {FossilOp::stroke, kRock, 1.0, 2.2, 5, 0},
    {FossilOp::stroke, kRock, 0.7, 1.6, 5, 0},
    {FossilOp::outline, kEgg, 1, 2.8, 0, 0, 7},
    {FossilOp::stroke, kRock, 0.5, 1.3, 0, 0, 7},
};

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

const FossilOp kEohipOps[] = {
    {FossilOp::outline, kBone, 1, 3.6, 5, 0},
    {FossilOp::outline, kSocket, 1, 2.2, 0, 0},
    {FossilOp::stroke, kRock, 1.0, 1.8, 5, 0},
    {FossilOp::stroke, kRock, 0.7, 1.4, 5, 0},
    {FossilOp::stroke, kRock, 0.45, 1.4, 5, 0},
    {FossilOp::bone, kRock, 1, 7.2, 5, 3.6},
    {FossilOp::bone, kRock, 1, 7.4, 5, 3.8},
    {FossilOp::bone, kRock, 1, 6.0, 5, 2.4},
    {FossilOp::stroke, kRock, 0.7, 2.0, 5, 0, 9},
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
};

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

void paintOp(QPainter& p, const BioKitLook& look, bool shadow, const QPainterPath& path, const FossilOp& op)
{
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

void paintOps(QPainter& p, const BioKitLook& look, bool shadow, const BkShapes& shapes,
              std::span<const FossilOp> ops)
{
    int shape = 0;
    for (const FossilOp& op : ops)
        for (int n = 0; n < op.count; ++n)
            paintOp(p, look, shadow, shapes[shape++], op);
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
