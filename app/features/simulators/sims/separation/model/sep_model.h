#pragma once
// The separation techniques demonstration: three techniques, each an endless 6 s scene. What
// changes over the evaporation's cycle is a function of the loop's value t (0..1): the dish
// boils dry over the first 80 % and refills over the last 20 %.
#include <QObject>
#include <QString>

namespace zirvel::sep {
Q_NAMESPACE

enum class SepTech { filter, evaporate, distill };
Q_ENUM_NS(SepTech)

inline constexpr SepTech kSepTechs[] = {SepTech::filter, SepTech::evaporate, SepTech::distill};
inline constexpr int kSepLoopMs = 6000;

// Mongolian source texts.
QString sepName(SepTech tech);
QString sepCaption(SepTech tech);
// "filter": for control keys.
QString sepKey(SepTech tech);

// How dry the dish is at loop value t: 0 full, 1 dry.
double sepDryness(double t);
// The surface of the salt water in the dish (frame units); shown only while sepWaterShown.
double sepWaterLevel(double e);
bool sepWaterShown(double e);
int sepCrystals(double e);
// The strength of the vapour wisps: strongest while most water is left.
double sepWispStrength(double e);

}  // namespace zirvel::sep
