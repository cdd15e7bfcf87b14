#pragma once
// The neuron lab's membrane stage: the outside above, the lipid bilayer with two Na⁺ channels,
// two K⁺ channels and the Na⁺/K⁺ pump, the inside below, the surface charges on both faces, the
// 28 ions resting or crossing, the ATP pill that rises to the pump and the spark of a stroke.
#include "app/features/simulators/sims/neuron/model/ne_stage_geom.h"
#include "platform/ui/paint/painter_view.h"

#include <QRgb>
#include <utility>
#include <vector>

class QPainter;

namespace zirvel::neuron {

inline constexpr QRgb kNeOutside = 0xFFE8F3F8;
inline constexpr QRgb kNeInside = 0xFFFBE7CF;
inline constexpr QRgb kNeNaIon = 0xFFFC7F00;
inline constexpr QRgb kNeKIon = 0xFF4268CC;
inline constexpr QRgb kNeNaChannel = 0xFFF6B27A;
inline constexpr QRgb kNeKChannel = 0xFF8FAEE6;
inline constexpr QRgb kNePump = 0xFFBD56D9;
inline constexpr QRgb kNePlus = 0xFFD94B3D;
inline constexpr QRgb kNeMinus = 0xFF3D84C6;
inline constexpr QRgb kNeAtp = 0xFFEAB308;
inline constexpr QRgb kNeSpark = 0xFFFFF9B1;

void nePaintIon(QPainter& p, QPointF centre, QRgb colour, double r);
void nePaintSpark(QPainter& p, QPointF centre, double r, double phase);
QRectF nePaintAtpPill(QPainter& p, const QRectF& rect);
void nePaintPump(QPainter& p, QPointF centre, bool on, double bandH);
void nePaintChannel(QPainter& p, QPointF centre, QRgb colour, double bandH, double gap, double open);
void nePaintBilayer(QPainter& p, const QRectF& band, const std::vector<std::pair<double, double>>& gaps);
void nePaintCharge(QPainter& p, QPointF centre, QRgb colour, bool plus, double size);
// The x of every lipid the bilayer draws in that band with those gaps.
std::vector<double> neLipidXs(const QRectF& band, const std::vector<std::pair<double, double>>& gaps);

// Whether the stage keeps its bilayer as a picture per size (the default) or draws it each time
// (tests compare the two).
void neKeepBilayerPicture(bool keep);
// Whether the ions and the charge rows are blitted from kept images (the default) or drawn each
// time.
void neKeepIonImages(bool keep);

class NeStagePainter : public platform::ui::Painter {
public:
    NeStagePainter(NeStageInputs inputs, double time, double fontSize)
        : m_in(std::move(inputs))
        , m_time(time)
        , m_fontSize(fontSize)
    {
    }
    void paint(QPainter& painter, QSizeF size) const override;
    // Leaves out each resting ion that would overlap one drawn before it (crossing ions first):
    // for a small or narrow picture, where the slots laid out for the screen's wide stage crowd.
    void setSpaced(bool spaced) { m_spaced = spaced; }
    // The ions drawn at this size, in list order of `ionPlaces` (all of them unless spaced).
    std::vector<bool> drawnIons(QSizeF size) const;
    bool shouldRepaint(const Painter&) const override { return true; }

    // Where each ion is drawn at this size, in list order.
    std::vector<QPointF> ionPlaces(QSizeF size) const;
    // The gaps the channels and the pump leave in the bilayer.
    std::vector<std::pair<double, double>> gaps(const NeStageGeom& g) const;

private:
    NeStageInputs m_in;
    double m_time;
    double m_fontSize;
    bool m_spaced = false;
};

}  // namespace zirvel::neuron
