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

const BkShapes& baGazelleShapes()
{
    static const BkShapes shapes(
        "_baGazelle", {
                          "R-55.4 -79.7 14 79.5 4.7 4.7|R32.3 -79.7 14 79.5 4.7 4.7",
                          "M-84.4,-148.6 Q-84.4,-168.4 -73.5,-176.8 Q-62.6,-165.5 -62.6,-148.6 Z",
                          "O-2.7 -86.7 63.6 37.1",
                          "O-3.6 -74.4 40.9 14.1",
                          "M-66.3,-68.2 Q-2.7,-123.8 60.9,-68.2",
                          "M-44.5,-67.3 Q-3.6,-88.5 37.2,-67.3",
                          "M-84.4,-148.6 Q-84.4,-168.4 -73.5,-176.8 Q-62.6,-165.5 -62.6,-148.6 Z",
                          "M-52.5,-79.7 L-52.5,-0.2 M28.9,-79.7 L28.9,-0.2",
                          "R-62.6 -12.5 14 12.4 4.7 4.7|R25.1 -12.5 14 12.4 4.7 4.7",
                          "O64.5 -95.6 18.2 28.3",
                          "M-80.8,-112.8 Q-62.6,-159.2 -44.5,-112.8",
                          "O-79 -140.6 20 22.1",
                          "M-98.9,-127.4 Q-92.6,-138 -86.2,-127.4",
                          "M-84.4,-148.6 Q-84.4,-168.4 -73.5,-176.8 Q-62.6,-165.5 -62.6,-148.6 Z",
                          "M-84.4,-148.6 Q-84.4,-168.4 -73.5,-176.8 Q-62.6,-165.5 -62.6,-148.6 Z",
                          "M-84.4,-155.6 Q-73.5,-176.8 -62.6,-155.6",
                          "O-83.5 -141.5 4.5 5.3",
                          "O-85.8 -144.6 2.3 2.2",
                          "M-98.9,-127.4 Q-92.6,-138 -86.2,-127.4",
                      });
    return shapes;
}

const BkShapes& baMarmotShapes()
{
    static const BkShapes shapes(
        "_baMarmot", {
                         "O43.7 -56.7 8.9 16.8",
                         "O43.7 -56.7 8.9 16.8",
                         "O10.6 -51.5 31.3 22",
                         "O10.1 -44.2 20.1 8.4",
                         "M-20.7,-40.5 Q10.6,-73.5 41.9,-40.5",
                         "M-20.7,-40.5 Q10.6,-73.5 41.9,-40.5",
                         "R-18.9 -47.3 7 47.2 2.3 2.3|R24.2 -47.3 7 47.2 2.3 2.3",
                         "M-13.9,-47.3 L-13.9,-0.2 M26.2,-47.3 L26.2,-0.2",
                         "R-18.9 -7.5 7 7.3 2.3 2.3|R24.2 -7.5 7 7.3 2.3 2.3",
                         "M-13.9,-7.5 L-13.9,-0.2 M26.2,-7.5 L26.2,-0.2",
                         "M-29.7,-88.2 Q-29.7,-99.9 -24.3,-104.9 Q-18.9,-98.2 -18.9,-88.2 Z",
                         "M-13.9,-7.5 L-13.9,-0.2 M26.2,-7.5 L26.2,-0.2",
                         "O-27 -83.5 9.8 13.1",
                         "O-31 -79.8 4.9 7.3",
                         "O-33.7 -77.7 3.1 4.2",
                         "M-29.7,-88.2 Q-29.7,-99.9 -24.3,-104.9 Q-18.9,-98.2 -18.9,-88.2 Z",
                         "O-29.2 -84 2.2 3.1",
                         "O-30.4 -85.8 1.1 1.3",
                         "O-33.7 -77.7 3.1 4.2",
                         "M-36.9,-75.6 Q-33.7,-81.9 -30.6,-75.6",
                     });
    return shapes;
}

const BkShapes& baVoleShapes()
{
    static const BkShapes shapes(
        "_baVole", {
                       "R-22.3 -2.5 7 2.4 2.3 2.3|R20.9 -2.5 7 2.4 2.3 2.3",
                       "O36.9 -18.4 9 5.4",
                       "O3.7 -16.7 31.4 7.1",
                       "O3.2 -14.3 20.2 2.7",
                       "M-27.7,-13.2 Q3.7,-23.8 35.1,-13.2",
                       "M-36.7,-28.5 Q-36.7,-32.3 -31.3,-34 Q-25.9,-31.8 -25.9,-28.5 Z",
                       "O-34 -27 9.9 4.2",
                       "M-36.7,-28.5 Q-36.7,-32.3 -31.3,-34 Q-25.9,-31.8 -25.9,-28.5 Z",
                       "O-36.2 -27.2 2.2 1",
                       "O-37.3 -27.8 1.1 0.4",
                       "O-40.7 -25.2 3.1 1.4",
                       "M-43.9,-24.5 Q-40.7,-26.5 -37.6,-24.5",
                   });
    return shapes;
}

const BkShapes& baGrasshopperShapes()
{
    static const BkShapes shapes("_baGrasshopper",
                                 {
                                     "M-21.3,-25.2 L-21.3,-0.1 M25,-25.2 L25,-0.1",
                                     "M-21.3,-25.2 L-21.3,-0.1 M25,-25.2 L25,-0.1",
                                     "O20.5 -26.6 25.8 9.7",
                                     "M-5.4,-21.7 Q20.5,-36.4 46.3,-21.7",
                                     "O5 -32.2 25.8 7",
                                     "M-20.9,-28.7 Q5,-39.1 30.8,-28.7",
                                     "O-15.7 -29.4 15.5 9.7",
                                     "M-20.9,-21.3 Q2.4,-28 25.6,-21.3",
                                     "O-40.5 -44.4 11.4 7",
                                     "O-43.1 -44.7 2.6 1.7",
                                     "O-44.4 -45.7 1.3 0.7",
                                     "M-43.6,-49.2 Q-37.4,-55.9 -31.2,-49.2",
                                     "M-51.9,-40.3 Q-48.2,-43.6 -44.6,-40.3",
                                     "M-43.6,-49.2 Q-37.4,-55.9 -31.2,-49.2",
                                     "R-31.2 -25.2 8.1 25.1 2.7 2.7|R18.6 -25.2 8.1 25.1 2.7 2.7",
                                     "M-25.4,-25.2 L-25.4,-0.1 M20.9,-25.2 L20.9,-0.1",
                                     "M-43.6,-49.2 Q-37.4,-55.9 -31.2,-49.2",
                                     "M-25.4,-4 L-25.4,-0.1 M20.9,-4 L20.9,-0.1",
                                 });
    return shapes;
}

const BkShapes& baWolfShapes()
{
    static const BkShapes shapes(
        "_baWolf", {
                       "R-67.4 -60.3 14 60.2 4.7 4.7|R29.5 -60.3 14 60.2 4.7 4.7",
                       "O63.3 -68 19.8 20.1",
                       "O63.3 -68 19.8 20.1",
                       "O-10 -61.7 69.3 26.4",
                       "O-10.9 -52.9 44.6 10.1",
                       "O-10.9 -52.9 44.6 10.1",
                       "M-99.1,-112.5 Q-99.1,-127.4 -87.2,-133.8 Q-75.3,-125.3 -75.3,-112.5 Z",
                       "M-64.2,-60.3 L-64.2,-0.2 M24.5,-60.3 L24.5,-0.2",
                       "M-64.2,-9.5 L-64.2,-0.2 M24.5,-9.5 L24.5,-0.2",
                       "M-99.1,-105.7 Q-99.1,-119.8 -87.2,-125.8 Q-75.3,-117.8 -75.3,-105.7 Z",
                       "O-93.2 -100.1 21.8 15.7",
                       "O-102.1 -95.7 10.9 8.8",
                       "M-99.1,-105.7 Q-99.1,-119.8 -87.2,-125.8 Q-75.3,-117.8 -75.3,-105.7 Z",
                       "M-99.1,-105.7 Q-99.1,-119.8 -87.2,-125.8 Q-75.3,-117.8 -75.3,-105.7 Z",
                       "O-108 -93.2 6.9 5",
                       "M-114.9,-90.7 Q-108,-98.2 -101.1,-90.7",
                       "O-98.1 -100.7 5 3.8",
                       "O-100.6 -102.9 2.5 1.6",
                   });
    return shapes;
}

const BkShapes& baCorsacShapes()
{
    static const BkShapes shapes(
        "_baCorsac", {
                         "R-48.7 -45.9 11.9 45.8 4 4|R24.6 -45.9 11.9 45.8 4 4",
                         "O51.7 -52.2 15.2 15.4",
                         "O51.7 -52.2 15.2 15.4",
                         "O-4.6 -47.3 53.3 20.2",
                         "O-5.3 -40.6 34.2 7.7",
                         "O-5.3 -40.6 34.2 7.7",
                         "M-73.1,-85.6 Q-73.1,-97 -63.9,-101.8 Q-54.8,-95.3 -54.8,-85.6 Z",
                         "M-46.3,-45.9 L-46.3,-0.2 M21.9,-45.9 L21.9,-0.2",
                         "M-46.3,-7.3 L-46.3,-0.2 M21.9,-7.3 L21.9,-0.2",
                         "M-68.8,-77.2 Q-68.8,-86.7 -61.2,-90.8 Q-53.6,-85.4 -53.6,-77.2 Z",
                         "O-65 -73.4 13.9 10.6",
                         "O-70.7 -70.5 7 5.9",
                         "M-68.8,-77.2 Q-68.8,-86.7 -61.2,-90.8 Q-53.6,-85.4 -53.6,-77.2 Z",
                         "M-68.8,-77.2 Q-68.8,-86.7 -61.2,-90.8 Q-53.6,-85.4 -53.6,-77.2 Z",
                         "O-74.5 -68.8 4.4 3.4",
                         "M-79,-67.1 Q-74.5,-72.1 -70.1,-67.1",
                         "O-68.2 -73.8 3.2 2.5",
                         "O-69.8 -75.3 1.6 1.1",
                     });
    return shapes;
}

const BkShapes& baEagleShapes()
{
    static const BkShapes shapes(
        "_baEagle", {
                        "O3.7 -60.8 32.7 26",
                        "M-29,-47.8 Q3.7,-86.7 36.3,-47.8",
                        "R-27.2 -55.8 7.3 55.7 2.4 2.4|R17.8 -55.8 7.3 55.7 2.4 2.4",
                        "M-29,-47.8 Q3.7,-86.7 36.3,-47.8",
                        "M-21.9,-8.8 L-21.9,-0.2 M19.9,-8.8 L19.9,-0.2",
                        "M-21.9,-55.8 L-21.9,-0.2 M19.9,-55.8 L19.9,-0.2",
                        "M-21.9,-8.8 L-21.9,-0.2 M19.9,-8.8 L19.9,-0.2",
                        "O5.5 -71.3 23.4 15.5",
                        "O5.5 -71.3 23.4 15.5",
                        "M-29,-47.8 Q3.7,-86.7 36.3,-47.8",
                        "M-17.8,-63.5 Q5.5,-86.7 28.9,-63.5",
                        "O-35.6 -98.5 10.3 15.5",
                        "M-38.4,-104.1 Q-38.4,-117.9 -32.8,-123.8 Q-27.2,-115.9 -27.2,-104.1 Z",
                        "M-45.9,-89.2 Q-42.6,-96.6 -39.3,-89.2",
                        "O-42.6 -91.7 3.3 4.9",
                        "M-45.9,-89.2 Q-42.6,-96.6 -39.3,-89.2",
                        "M-44.9,-89.8 Q-39.8,-102.8 -34.6,-89.8",
                        "O-37.9 -99.1 2.3 3.7",
                        "O-39.1 -101.3 1.2 1.5",
                    });
    return shapes;
}

const BkShapes& baLarkShapes()
{
    static const BkShapes shapes(
        "_baLark", {
                       "M-9.1,-22.1 L-9.1,-0.1 M25.2,-22.1 L25.2,-0.1",
                       "M-25.7,-43.1 Q-21.1,-49 -16.5,-43.1",
                       "O8.8 -24.1 26.8 10.2",
                       "O8.4 -20.6 17.3 3.9",
                       "M-25.7,-41.1 Q-25.7,-46.6 -21.1,-49 Q-16.5,-45.8 -16.5,-41.1 Z",
                       "O10.3 -28.2 19.2 6.1",
                       "M-8.8,-25.2 Q10.3,-34.3 29.5,-25.2",
                       "M-8.8,-25.2 Q10.3,-34.3 29.5,-25.2",
                       "O-26.9 -37.2 4.2 3.4",
                       "O-29.2 -36.3 2.7 2",
                       "M-31.1,-35.5 Q-26.9,-40.7 -22.6,-35.5",
                       "O-25.3 -39.2 1.9 1.5",
                       "O-26.3 -40 1 0.6",
                       "M-8.8,-18.7 Q8.4,-24.6 25.7,-18.7",
                   });
    return shapes;
}

const BkShapes& baKestrelFlyShapes()
{
    static const BkShapes shapes("_baKestrelFly", {
                                                      "R-12.1 10 24.3 35.9 6.1 6.1",
                                                      "M-12.1,36.9 Q0,10 12.1,36.9",
                                                      "M-12.1,36.9 Q0,10 12.1,36.9",
                                                      "O39.4 -5.2 36.4 20.7",
                                                      "O66.7 -9.1 9.1 15.1",
                                                      "M3,5.2 Q39.4,-25.9 75.8,5.2",
                                                      "O0 2 9.1 26.3",
                                                      "M-9.1,15.2 Q0,-24.3 9.1,15.2",
                                                      "O0 -25.9 7.6 8",
                                                      "O0 -31.5 3 2.4",
                                                  });
    return shapes;
}

const BkShapes& baPikaShapes()
{
    static const BkShapes shapes(
        "_baPika", {
                       "R-21.6 -3.5 5.6 3.3 1.9 1.9|R13.1 -3.5 5.6 3.3 1.9 1.9",
                       "O-0.7 -23.5 25.2 10",
                       "O-1.1 -20.2 16.2 3.8",
                       "M-25.9,-18.5 Q-0.7,-33.5 24.5,-18.5",
                       "M-25.9,-18.5 Q-0.7,-33.5 24.5,-18.5",
                       "M-33.1,-40.2 Q-33.1,-45.6 -28.8,-47.9 Q-24.5,-44.8 -24.5,-40.2 Z",
                       "O-30.9 -38.1 7.9 6",
                       "M-33.1,-40.2 Q-33.1,-45.6 -28.8,-47.9 Q-24.5,-44.8 -24.5,-40.2 Z",
                       "M-33.1,-40.2 Q-33.1,-45.6 -28.8,-47.9 Q-24.5,-44.8 -24.5,-40.2 Z",
                       "M-33.1,-42.1 Q-28.8,-47.9 -24.5,-42.1",
                       "O-32.7 -38.3 1.8 1.4",
                       "O-33.6 -39.1 0.9 0.6",
                       "O-36.3 -35.4 2.5 1.9",
                       "M-38.9,-34.5 Q-36.3,-37.4 -33.8,-34.5",
                   });
    return shapes;
}

const BkShapes& baTakhiShapes()
{
    static const BkShapes shapes(
        "_baTakhi", {
                        "R-67.5 -78.3 14 78.2 4.7 4.7|R44.2 -78.3 14 78.2 4.7 4.7",
                        "R-67.5 -78.3 14 78.2 4.7 4.7|R44.2 -78.3 14 78.2 4.7 4.7",
                        "O80.6 -93.9 22.4 27.8",
                        "O80.6 -93.9 22.4 27.8",
                        "O-2.4 -85.3 78.5 36.5",
                        "O-3.5 -73.1 50.5 13.9",
                        "M-54,-66.2 Q-3.5,-87 46.9,-66.2",
                        "M-81,-67 Q-2.4,-121.7 76.1,-67",
                        "M-103.4,-146.1 Q-103.4,-165.5 -89.9,-173.8 Q-76.5,-162.7 -76.5,-146.1 Z",
                        "M-103.4,-146.1 Q-103.4,-165.5 -89.9,-173.8 Q-76.5,-162.7 -76.5,-146.1 Z",
                        "M-63.9,-78.3 L-63.9,-0.2 M36.6,-78.3 L36.6,-0.2",
                        "R-76.5 -12.3 14 12.2 4.7 4.7|R35.2 -12.3 14 12.2 4.7 4.7",
                        "M-63.9,-12.3 L-63.9,-0.2 M36.6,-12.3 L36.6,-0.2",
                        "M-63.9,-78.3 L-63.9,-0.2 M36.6,-78.3 L36.6,-0.2",
                        "M-98.9,-110.9 Q-76.5,-156.5 -54,-110.9",
                        "O-76.5 -126.1 22.4 30.4",
                        "M-98.9,-110.9 Q-76.5,-156.5 -54,-110.9",
                        "O-96.7 -138.2 24.7 21.7",
                        "O-102.3 -139.1 5.6 5.2",
                        "M-119.1,-126.1 Q-106.8,-144.3 -94.4,-126.1",
                        "M-103.4,-146.1 Q-103.4,-165.5 -89.9,-173.8 Q-76.5,-162.7 -76.5,-146.1 Z",
                        "M-103.4,-146.1 Q-103.4,-165.5 -89.9,-173.8 Q-76.5,-162.7 -76.5,-146.1 Z",
                        "O-102.3 -139.1 5.6 5.2",
                        "O-105.1 -142.1 2.8 2.2",
                        "M-121.3,-125.2 Q-113.5,-135.6 -105.6,-125.2",
                    });
    return shapes;
}

const BkShapes& baFishShapes()
{
    static const BkShapes shapes(
        "_baFish",
        {
            "O-1.7 -37.2 23.4 15.2",
            "M-25.2,-29.6 Q-1.7,-52.5 21.7,-29.6",
            "O-16.7 -40.5 2.2 2.2|O-11.7 -35.5 2.2 2.2|O-6.7 -40.5 2.2 2.2|O-1.8 -35.5 2.2 "
            "2.2|O3.2 -40.5 2.2 2.2|O8.2 -35.5 2.2 2.2|O13.2 -40.5 2.2 2.2",
            "M-25.2,-29.6 Q-1.7,-52.5 21.7,-29.6",
            "O-1.8 9.3 31.2 14.5",
            "O60.7 -8.6 15.6 24.8",
            "O-5.7 -2.9 50.8 7.6",
            "M-79.8,1.8 Q-9.6,-29.6 60.7,1.8",
            "M-79.8,1.8 Q-9.6,-29.6 60.7,1.8",
            "O-22.6 -18 5.1 5.1|O-8.7 -14.5 5.1 5.1|O5.2 -18 5.1 5.1|O19.1 -14.5 5.1 5.1",
            "M-79.8,1.8 Q-9.6,-29.6 60.7,1.8",
            "M45.1,3.7 Q60.7,-33.4 76.3,3.7",
            "M-79.8,-9.6 Q-64.2,-18.2 -48.6,-9.6",
            "O-1.8 9.3 31.2 14.5",
            "O-68.1 -18.9 3.9 3",
            "O-68.9 -19.3 1.6 1.1",
            "M-79.8,-9.6 Q-64.2,-18.2 -48.6,-9.6",
        });
    return shapes;
}

const BkShapes& baEagleFlyShapes()
{
    static const BkShapes shapes("_baEagleFly", {
                                                    "R-18.9 6.9 37.7 37.4 9.4 9.4",
                                                    "M-18.9,35 Q0,6.9 18.9,35",
                                                    "O61.3 -8.9 56.6 21.6",
                                                    "O103.7 -13.1 14.1 15.8",
                                                    "M4.7,1.9 Q61.3,-30.5 117.8,1.9",
                                                    "O0 -1.4 14.1 27.5",
                                                    "O0 -30.5 11.8 8.3",
                                                    "O0 -36.4 4.7 2.5",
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
    bkPaintOps(p, look, s, {
        bkFillInkOp(0, colours.coat, 2.4), bkFillOp(0, 0x422A1F1D),
        bkFillInkOp(1, colours.coat, 2.4), bkFillOp(2, 0xFF3A302B), bkStrokeOp(3, 0x59FFFFFF, 1),
        bkFillInkOp(4, colours.coat, 2.4), bkFillOp(5, 0x1A2A1F1D),
        bkStrokeOp(6, 0x4C2A1F1D, 1.8, bk_style::roundCap), bkInkOp(7, 1.8),
        bkFillInkOp(8, colours.head, 2.4), bkStrokeOp(9, 0x59FFFFFF, 3, bk_style::roundCap),
        bkFillOp(10, colours.coat), bkFillOp(11, 0x172A1F1D),
        bkStrokeOp(12, 0xCCFFFFFF, 4, bk_style::roundCap), bkInkOp(10, 2.4),
        bkStrokeOp(13, 0x522A1F1D, 1.6, bk_style::roundCap), bkFillInkOp(14, colours.head, 1.8),
        bkFillOp(15, 0xFF1E1714), bkFillOp(16, 0xFFFFFFFF), bkInkOp(17, 1.6),
    });
}

void paintBaGazelle(QPainter& p, const BioKitLook& look, QRgb coat)
{
    const BkShapes& s = baGazelleShapes();
    p.save();
    p.translate(6, 0);
    p.scale(1.2, 1);
    bkGroundShadow(p, look);
    p.restore();
    bkPaintOps(p, look, s, {
        bkFillInkOp(0, coat, 2.4), bkFillOp(0, 0x422A1F1D), bkFillInkOp(1, 0xFF5E554C, 1.8),
        bkFillOp(1, 0x422A1F1D), bkFillOp(2, coat), bkFillOp(3, 0xFFF7F0E2),
        bkStrokeOp(4, 0x80FFFFFF, 4, bk_style::roundCap),
        bkStrokeOp(5, 0x8CA87A40, 2, bk_style::roundCap), bkInkOp(2, 2.4), bkFillOp(6, coat),
        bkStrokeOp(7, 0x4C2A1F1D, 1.5, bk_style::roundCap), bkInkOp(6, 2.4),
        bkFillOp(8, 0xFF3A302B), bkFillInkOp(9, 0xFF3A302B, 1.6),
        bkStrokeOp(10, 0x4C2A1F1D, 1.6, bk_style::roundCap), bkFillInkOp(11, coat, 2.4),
        bkStrokeOp(12, 0xFFF7F0E2, 3, bk_style::roundCap), bkFillInkOp(13, coat, 1.8),
        bkFillInkOp(14, 0xFF5E554C, 1.8), bkStrokeOp(15, 0xBF2A1F1D, 1.3, bk_style::roundCap),
        bkFillOp(16, 0xFF1E1714), bkFillOp(17, 0xFFFFFFFF), bkInkOp(18, 1.6),
    });
}

void paintBaMarmot(QPainter& p, const BioKitLook& look, QRgb coat)
{
    const BkShapes& s = baMarmotShapes();
    p.save();
    p.translate(6, 0);
    p.scale(0.56, 1);
    bkGroundShadow(p, look);
    p.restore();
    bkPaintOps(p, look, s, {
        bkFillInkOp(0, coat, 1.8), bkFillOp(1, 0xFF3A2C22), bkFillOp(2, coat),
        bkFillOp(3, 0xFFC9995E), bkStrokeOp(4, 0x66FFFFFF, 4, bk_style::roundCap), bkInkOp(2, 2.4),
        bkStrokeOp(5, 0x382A1F1D, 1.5, bk_style::roundCap), bkFillOp(6, coat), bkInkOp(7, 1.8),
        bkFillInkOp(8, coat, 2.4), bkInkOp(9, 1.6), bkFillInkOp(10, coat, 1.8), bkInkOp(11, 1.6),
        bkFillOp(12, coat), bkFillOp(13, 0xFFE8CFA6), bkFillOp(14, 0xFF5E4026), bkInkOp(12, 2.4),
        bkFillInkOp(15, 0xFF5E4026, 1.6, bk_style::butt), bkFillOp(16, 0xFF1E1714),
        bkFillOp(17, 0xFFFFFFFF), bkFillOp(18, 0xFF1E1714),
        bkStrokeOp(19, 0x992A1F1D, 1.2, bk_style::roundCap),
    });
}

void paintBaVole(QPainter& p, const BioKitLook& look, QRgb coat)
{
    const BkShapes& s = baVoleShapes();
    p.save();
    p.scale(0.55, 1);
    bkGroundShadow(p, look);
    p.restore();
    bkPaintOps(p, look, s, {
        bkFillInkOp(0, coat, 1.8), bkFillOp(0, 0x422A1F1D), bkFillInkOp(1, coat, 1.6),
        bkFillOp(2, coat), bkFillOp(3, 0xFFD9CEC0),
        bkStrokeOp(4, 0x66FFFFFF, 3.5, bk_style::roundCap), bkInkOp(2, 2.4),
        bkFillInkOp(5, coat, 1.8), bkFillInkOp(6, coat, 2.4), bkFillInkOp(7, coat, 1.6),
        bkFillOp(8, 0xFF1E1714), bkFillOp(9, 0xFFFFFFFF), bkFillOp(10, 0xFF2A1F1D),
        bkStrokeOp(11, 0x802A1F1D, 1, bk_style::roundCap),
    });
}

void paintBaGrasshopper(QPainter& p, const BioKitLook& look, QRgb body)
{
    const BkShapes& s = baGrasshopperShapes();
    p.save();
    p.scale(0.7, 0.8);
    bkGroundShadow(p, look);
    p.restore();
    bkPaintOps(p, look, s, {
        bkInkOp(0, 5.2), bkStrokeOp(0, body, 2.6, bk_style::round),
        bkStrokeOp(0, 0x332A1F1D, 2.6, bk_style::roundCap), bkInkOp(1, 5.7),
        bkStrokeOp(1, body, 2.9, bk_style::round), bkFillInkOp(2, body, 2.4),
        bkStrokeOp(3, 0x592A1F1D, 1.4, bk_style::roundCap), bkFillInkOp(4, 0xFFA9B97A, 1.8),
        bkStrokeOp(5, 0x4C2A1F1D, 1.2, bk_style::roundCap), bkFillInkOp(6, body, 2.4),
        bkStrokeOp(7, 0xFF4E7A2A, 2, bk_style::roundCap), bkFillInkOp(8, body, 2.4),
        bkFillInkOp(9, 0xFF5A4A2E, 1.4, bk_style::butt), bkFillOp(10, 0xFFFFFFFF), bkInkOp(11, 1.8),
        bkInkOp(12, 1.8), bkInkOp(13, 5.2), bkStrokeOp(13, body, 2.6, bk_style::round),
        bkFillInkOp(14, body, 2.4), bkStrokeOp(15, 0xFF4E7A2A, 1.5, bk_style::roundCap),
        bkInkOp(16, 5.7), bkStrokeOp(16, body, 2.9, bk_style::round), bkInkOp(17, 1.6),
    });
}

namespace {

// The wolf and the corsac are one dog-like figure: their own shapes, the ground shadow's width,
// how high the body stands, the muzzle and cheek colours and, for the corsac, a larger head.
struct BaCanid {
    double shadowWidth;
    double lift;
    QRgb nose;
    QRgb muzzle;
    QRgb cheek;
    double headScale = 1;
    QPointF headPivot;
};

void paintBaCanid(QPainter& p, const BioKitLook& look, const BkShapes& s, QRgb coat, const BaCanid& c)
{
    p.save();
    p.scale(c.shadowWidth, 1);
    bkGroundShadow(p, look);
    p.restore();
    bkFill(p, look, s[0], coat);
    bkInk(p, look, s[0], 2.4, 1, bk_style::round);
    bkFill(p, look, s[0], 0x422A1F1D);
    p.save();
    p.translate(0, c.lift);
    bkPaintOps(p, look, s, {
        bkFillInkOp(1, coat, 2.4), bkFillOp(2, c.nose), bkFillInkOp(3, coat, 2.4),
        bkFillOp(4, c.muzzle), bkFillOp(5, c.cheek),
    });
    p.restore();
    bkFill(p, look, s[6], coat);
    bkStroke(p, look, s[7], 0x4C2A1F1D, 1.4, bk_style::roundCap);
    bkInk(p, look, s[6], 2.4, 1, bk_style::round);
    bkStroke(p, look, s[8], 0x802A1F1D, 1.2, bk_style::roundCap);
    p.save();
    p.translate(0, c.lift);
    if (c.headScale != 1) {
        p.translate(-c.headPivot);
        p.scale(c.headScale, c.headScale);
        p.translate(c.headPivot);
    }
    bkPaintOps(p, look, s, {
        bkFillInkOp(9, coat, 1.8), bkFillOp(9, 0x422A1F1D), bkFillOp(10, coat),
        bkFillOp(11, c.muzzle), bkInkOp(10, 2.4), bkFillInkOp(12, coat, 1.8),
        bkFillOp(13, 0x592A1F1D), bkFillOp(14, 0xFF1E1714), bkInkOp(15, 1.6),
        bkFillOp(16, 0xFF1E1714), bkFillOp(17, 0xFFFFFFFF),
    });
    p.restore();
}

}  // namespace

void paintBaWolf(QPainter& p, const BioKitLook& look, QRgb coat)
{
    paintBaCanid(p, look, baWolfShapes(), coat,
                 {.shadowWidth = 1.15, .lift = -8, .nose = 0xFF4A4440, .muzzle = 0xFFF3E6D2, .cheek = 0x8C5E5A55});
}

void paintBaCorsac(QPainter& p, const BioKitLook& look, QRgb coat)
{
    paintBaCanid(p, look, baCorsacShapes(), coat,
                 {.shadowWidth = 0.86,
                  .lift = -5.4,
                  .nose = 0xFF2A1F1D,
                  .muzzle = 0xFFF6EBD9,
                  .cheek = 0x8CB9855A,
                  .headScale = 1.2,
                  .headPivot = {47.6, 62.6}});
}

void paintBaEagle(QPainter& p, const BioKitLook& look, QRgb plumage)
{
    const BkShapes& s = baEagleShapes();
    p.save();
    p.translate(8, 0);
    p.scale(0.62, 1);
    bkGroundShadow(p, look);
    p.restore();
    bkPaintOps(p, look, s, {
        bkFillOp(0, plumage), bkStrokeOp(1, 0x2E2A1F1D, 7, bk_style::roundCap), bkInkOp(0, 2.4),
        bkFillInkOp(2, plumage, 1.8), bkStrokeOp(3, 0x592A1F1D, 1.5, bk_style::roundCap),
        bkInkOp(4, 6, 1, bk_style::roundCap), bkStrokeOp(4, 0xFFF2C230, 3.1, bk_style::roundCap),
        bkInkOp(5, 6.5, 1, bk_style::roundCap), bkStrokeOp(5, 0xFFF2C230, 3.6, bk_style::roundCap),
        bkStrokeOp(6, 0xFF2A1F1D, 2, bk_style::roundCap), bkFillInkOp(7, plumage, 1.8),
        bkFillOp(8, 0xFF2E2219), bkStrokeOp(9, 0x592A1F1D, 1.6, bk_style::roundCap),
        bkStrokeOp(10, 0x40FFFFFF, 3, bk_style::roundCap), bkFillInkOp(11, plumage, 2.4),
        bkFillOp(12, 0xFF9A7448), bkInkOp(11, 2.4),
        bkStrokeOp(13, 0xFFF2C230, 3, bk_style::roundCap), bkFillInkOp(14, 0xFF3A332D, 1.6),
        bkStrokeOp(15, 0xFFF2C230, 3, bk_style::roundCap),
        bkStrokeOp(16, 0xFF2A1F1D, 2, bk_style::roundCap), bkFillOp(17, 0xFF1E1714),
        bkFillOp(18, 0xFFFFFFFF),
    });
}

void paintBaLark(QPainter& p, const BioKitLook& look, QRgb plumage)
{
    const BkShapes& s = baLarkShapes();
    p.save();
    p.scale(0.5, 1);
    bkGroundShadow(p, look);
    p.restore();
    bkPaintOps(p, look, s, {
        bkInkOp(0, 4), bkStrokeOp(0, 0xFFD8B48C, 1.8, bk_style::round), bkInkOp(1, 4),
        bkStrokeOp(1, 0xFFC9A27E, 1.8, bk_style::round), bkFillOp(2, plumage),
        bkFillOp(3, 0xFFF3EAD9), bkFillOp(4, 0xFF9A5A2E), bkInkOp(2, 2.4),
        bkFillInkOp(5, 0xFF8A6440, 1.8), bkStrokeOp(6, 0x8C3A2C22, 1.6, bk_style::roundCap),
        bkStrokeOp(7, 0xFFFFFFFF, 2.4, bk_style::roundCap), bkFillOp(8, 0xFF2A1F1D),
        bkFillInkOp(9, 0xFFD9C4A0, 1.6), bkStrokeOp(10, 0xFFF3EAD9, 2, bk_style::roundCap),
        bkFillOp(11, 0xFF1E1714), bkFillOp(12, 0xFFFFFFFF),
        bkStrokeOp(13, 0xFF8A6440, 1.4, bk_style::roundCap),
    });
}

void paintBaKestrelFly(QPainter& p, const BioKitLook& look, QRgb plumage)
{
    const BkShapes& s = baKestrelFlyShapes();
    bkFill(p, look, s[0], 0xFF8E9AA6);
    bkInk(p, look, s[0], 2.4, 1, bk_style::round);
    bkStroke(p, look, s[1], 0xFF2A1F1D, 3.4, bk_style::butt);
    bkStroke(p, look, s[2], 0x402A1F1D, 1.2, bk_style::roundCap);
    p.save();
    p.scale(-1, 1);
    bkFill(p, look, s[3], plumage);
    bkInk(p, look, s[3], 2.4, 1, bk_style::round);
    bkFill(p, look, s[4], 0xFF3A2C22);
    bkStroke(p, look, s[5], 0xFF2A1F1D, 2, bk_style::roundCap);
    bkInk(p, look, s[3], 2.4, 1, bk_style::round);
    p.restore();
    bkPaintOps(p, look, s, {
        bkFillInkOp(3, plumage, 2.4), bkFillOp(4, 0xFF3A2C22),
        bkStrokeOp(5, 0xFF2A1F1D, 2, bk_style::roundCap), bkInkOp(3, 2.4),
        bkFillInkOp(6, plumage, 2.4), bkStrokeOp(7, 0x662A1F1D, 1.6, bk_style::roundCap),
        bkFillInkOp(8, 0xFF8E9AA6, 1.8), bkFillOp(9, 0xFF5E554C),
    });
}

void paintBaPika(QPainter& p, const BioKitLook& look)
{
    const BkShapes& s = baPikaShapes();
    p.save();
    p.scale(0.52, 1);
    bkGroundShadow(p, look);
    p.restore();
    bkPaintOps(p, look, s, {
        bkFillInkOp(0, 0xFFB59A7A, 1.8), bkFillOp(0, 0x422A1F1D), bkFillOp(1, 0xFFB59A7A),
        bkFillOp(2, 0xFFE3D3BC), bkStrokeOp(3, 0x73FFFFFF, 3.5, bk_style::roundCap),
        bkInkOp(1, 2.4), bkStrokeOp(4, 0x382A1F1D, 1.4, bk_style::roundCap),
        bkFillInkOp(5, 0xFFB59A7A, 1.8), bkFillInkOp(6, 0xFFB59A7A, 2.4),
        bkFillInkOp(7, 0xFFB59A7A, 1.8), bkFillOp(8, 0xFF7A6450),
        bkStrokeOp(9, 0xFFF3EADB, 2, bk_style::roundCap), bkFillOp(10, 0xFF1E1714),
        bkFillOp(11, 0xFFFFFFFF), bkFillOp(12, 0xFF2A1F1D),
        bkStrokeOp(13, 0x802A1F1D, 1, bk_style::roundCap),
    });
}

void paintBaTakhi(QPainter& p, const BioKitLook& look)
{
    const BkShapes& s = baTakhiShapes();
    p.save();
    p.translate(4, 0);
    p.scale(1.55, 1.1);
    bkGroundShadow(p, look);
    p.restore();
    bkPaintOps(p, look, s, {
        bkFillInkOp(0, 0xFFC9A27E, 2.4), bkFillOp(1, 0xFF3A2C22), bkFillOp(0, 0x422A1F1D),
        bkFillInkOp(2, 0xFF3A2C22, 2.4), bkFillInkOp(3, 0xFFC9A27E, 1.8),
        bkFillInkOp(4, 0xFFC9A27E, 2.4), bkFillOp(5, 0xFFEFE0C6),
        bkStrokeOp(6, 0xBF3A2C22, 3.2, bk_style::roundCap),
        bkStrokeOp(7, 0x4CFFFFFF, 5, bk_style::roundCap), bkFillOp(8, 0xFFC9A27E),
        bkFillOp(9, 0xFF3A2C22), bkStrokeOp(10, 0x4C2A1F1D, 1.5, bk_style::roundCap),
        bkInkOp(8, 2.4), bkFillOp(11, 0xFF3A302B), bkStrokeOp(12, 0x40FFFFFF, 1.2),
        bkStrokeOp(13, 0x733A2C22, 1.8, bk_style::roundCap),
        bkStrokeOp(13, 0xFF6A5340, 1.5, bk_style::roundCap), bkInkOp(4, 2.4),
        bkStrokeOp(14, 0x472A1F1D, 1.8, bk_style::roundCap), bkFillInkOp(15, 0xFF3A2C22, 1.8),
        bkStrokeOp(16, 0xFF7A6450, 1.3, bk_style::roundCap), bkFillOp(17, 0xFFC9A27E),
        bkFillOp(18, 0xFFEFE0C6), bkInkOp(17, 2.4),
        bkStrokeOp(19, 0x612A1F1D, 1.6, bk_style::roundCap), bkFillInkOp(20, 0xFFC9A27E, 1.8),
        bkFillOp(21, 0xFF3A2C22), bkFillOp(22, 0xFF1E1714), bkFillOp(23, 0xFFFFFFFF),
        bkInkOp(24, 1.6),
    });
}

void paintBaFish(QPainter& p, const BioKitLook& look)
{
    const BkShapes& s = baFishShapes();
    bkPaintOps(p, look, s, {
        bkFillInkOp(0, 0xFF9A92B8, 2.4), bkStrokeOp(1, 0x592A1F1D, 1.2, bk_style::roundCap),
        bkFillOp(2, 0xFF3E4A6A), bkStrokeOp(3, 0xFFE57373, 2.4, bk_style::roundCap),
        bkFillInkOp(4, 0xFF6F8FA8, 1.8), bkFillOp(5, 0xFF6F8FA8), bkFillOp(6, 0xFFE6EEF4),
        bkStrokeOp(7, 0xCCC9D6E2, 2.2, bk_style::roundCap),
        bkStrokeOp(8, 0x73FFFFFF, 3, bk_style::roundCap), bkFillOp(9, 0xFF2A1F1D), bkInkOp(10, 2.4),
        bkStrokeOp(11, 0x662A1F1D, 1.4, bk_style::roundCap), bkInkOp(12, 1.8),
        bkFillInkOp(13, 0xFF6F8FA8, 1.6), bkFillOp(14, 0xFF1E1714), bkFillOp(15, 0xFFFFFFFF),
        bkInkOp(16, 1.6),
    });
}

void paintBaEagleFly(QPainter& p, const BioKitLook& look)
{
    const BkShapes& s = baEagleFlyShapes();
    bkFill(p, look, s[0], 0xFF8A5A35);
    bkInk(p, look, s[0], 2.4, 1, bk_style::round);
    bkStroke(p, look, s[1], 0x732A1F1D, 2, bk_style::butt);
    p.save();
    p.scale(-1, 1);
    bkFill(p, look, s[2], 0xFF8A5A35);
    bkInk(p, look, s[2], 2.4, 1, bk_style::round);
    bkFill(p, look, s[3], 0xFF2E2219);
    bkStroke(p, look, s[4], 0xFFB49A78, 3, bk_style::roundCap);
    bkInk(p, look, s[2], 2.4, 1, bk_style::round);
    p.restore();
    bkPaintOps(p, look, s, {
        bkFillInkOp(2, 0xFF8A5A35, 2.4), bkFillOp(3, 0xFF2E2219),
        bkStrokeOp(4, 0xFFB49A78, 3, bk_style::roundCap), bkInkOp(2, 2.4),
        bkFillInkOp(5, 0xFF8A5A35, 2.4), bkFillInkOp(6, 0xFF5E4026, 1.8),
        bkFillInkOp(7, 0xFFF2C230, 1.2, bk_style::roundJoin),
    });
}

std::vector<const BkShapes*> baShapeLists()
{
    std::vector<const BkShapes*> out = {
        &baSheepShapes(),       &baGazelleShapes(),    &baMarmotShapes(), &baVoleShapes(),
        &baGrasshopperShapes(), &baWolfShapes(),       &baCorsacShapes(), &baEagleShapes(),
        &baLarkShapes(),        &baKestrelFlyShapes(), &baPikaShapes(),   &baTakhiShapes(),
        &baFishShapes(),        &baEagleFlyShapes()};
    const auto farm = baFarmShapeLists();
    out.insert(out.end(), farm.begin(), farm.end());
    return out;
}

}  // namespace zirvel::bio
