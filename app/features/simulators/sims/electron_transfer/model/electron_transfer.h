#pragma once
// Electron transfer from a metal to a non-metal for twenty ionic compounds: the pair table, the
// texts of the oxidation rows, and the frame of the animation at a value 0…1, worked out
// without painting.
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <array>
#include <vector>

namespace zirvel::et {

struct EtPairDef {
    const char* metal;
    int metalCount;   // 1 or 2
    int metalCharge;  // electrons each metal atom gives
    const char* nonMetal;
    int nonMetalCount;
    int valence;        // outer electrons of the neutral non-metal atom
    const char* formula;
    const char* name;  // source text

    // Electrons each non-metal atom takes.
    int nonMetalCharge() const { return metalCount * metalCharge / nonMetalCount; }
};

extern const std::array<EtPairDef, 20> kPairs;

// "Mg", "2Cl": the symbol, with the count before it for two atoms.
QString atomLabel(const char* symbol, int count);
// "⁰" … "³".
QString supDigit(int n);
// The charge an ion shows on the canvas: "⁺", "²⁺", "⁻", "²⁻".
QString canvasCharge(int magnitude, bool metal);
// "Na⁰ → Na⁺¹", "Cl⁰ → Cl⁻¹  ×2": the sign before the digit, the 1 written.
QString oxidationRow(const EtPairDef& pair, bool metal);

// The place k of a shell of radius `radius`: k = 0 at the top, clockwise in steps of 45°.
QPointF shellPlace(QPointF centre, double radius, int k);
// Progress 0…1 of transfer `index` of `count` at the animation value t; later transfers start
// 0.18 after the one before and all end together.
double transferProgress(int index, int count, double t);

struct EtTransfer {
    QPointF from, to;
    double bend = -1;  // the side the path bulges to
    int metalIndex = 0;
    int nonMetalIndex = 0;
    double progress = 0;
    QPointF electron;  // on the curved path, eased
};

struct EtFrame {
    double atomRadius = 0, electronRadius = 0, shellRadius = 0;
    std::vector<QPointF> metals, nonMetals;
    std::vector<bool> metalCharged, nonMetalCharged;
    std::vector<std::vector<QPointF>> nonMetalElectrons;  // each atom's own valence electrons
    std::vector<EtTransfer> transfers;
};

EtFrame etFrame(const EtPairDef& pair, QSizeF size, double t);

}  // namespace zirvel::et
