#pragma once
// Four historical models of the atom and the picture of each: Dalton's solid ball, Thomson's
// charged ball with electrons set in it, Rutherford's nucleus with electrons around it and Bohr's
// electrons on two orbits. The electrons turn by 0.04 rad per 1/60 s step.
#include "platform/time/frame_step.h"

#include <QPointF>
#include <QSizeF>
#include <array>
#include <vector>

namespace zirvel::am {

struct AtomModel {
    const char* name;         // Mongolian source texts
    const char* year;
    const char* description;
};

inline constexpr std::array<AtomModel, 4> kAtomModels{{
    {"Далтон", "1803", "Атом бол хуваагдашгүй хатуу бөмбөг."},
    {"Томсон", "1904", "Эерэг цэнэгтэй бөмбөг дотор электронууд шигдсэн («үзэмт боов»)."},
    {"Резерфорд", "1911", "Төвд жижиг нягт эерэг цөм, электрон эргэн тойронд."},
    // Named in full: "Бор" alone is boron's key in the translation table.
    {"Нильс Бор", "1913", "Электронууд тогтмол бүрхүүл (тойрог зам)-д эргэлдэнэ."},
}};

// What a model's picture holds in a box: the atom's radius R, the inner orbit, the electrons
// (radius e), and whether a nucleus of radius 1.6 e sits on top.
struct ModelPicture {
    QPointF centre;
    double radius = 0;       // R = 0.42 S
    double innerOrbit = 0;   // 0.55 R
    double electron = 0;     // e = 0.05 S
    std::vector<QPointF> electrons;
    std::vector<double> orbits;  // orbit circles drawn (Bohr)
    bool nucleus = false;
};

ModelPicture modelPicture(int model, double phase, QSizeF size);

class AtomModelsState {
public:
    int selected = 0;
    double phase = 0;

    void tick(platform::time::Micros elapsed);

private:
    platform::time::FrameDelta m_delta = platform::time::FrameDelta::capped(0.1);
    platform::time::FixedStepper m_stepper;
};

}  // namespace zirvel::am
