#include "app/features/simulators/sims/skeleton_muscle/view/sm_arm_steps.h"

#include "app/features/simulators/sims/bio_common/kit/bio_kit_figure.h"
#include "app/features/simulators/sims/bio_common/model/bk_shape.h"
#include "app/features/simulators/sims/skeleton_muscle/model/sm_stage_layout.h"
#include "app/features/simulators/sims/skeleton_muscle/view/sm_bone_steps.h"
#include "platform/ui/text/text_box.h"

#include <QLineF>
#include <QPainter>
#include <cmath>

namespace zirvel::sm::arm {

namespace {

using namespace zirvel::bio;

constexpr QRgb kSkin = 0xFFEEF2F4;  // as the kit's forearm
constexpr QRgb kBoneDark = 0xFFE2D6AE;

struct Shapes {
    QPainterPath uskin, uskinShine, scapula, coracoid, humerus, humerusShade, humerusShine, humerusCart;
    QPainterPath ulna, ulnaShade, ulnaCart, radius, radiusShade, radiusCart;
    QRectF uskinBounds;
};

const Shapes& shapes()
{
    static const Shapes s = [] {
        const auto d = [](const char* data) { return bkParsePath(QString::fromLatin1(data)); };
        Shapes out;
        out.uskin = d("M -32 -176 C -26 -200 26 -206 40 -180 C 50 -162 48 -136 46 -112 C 44 -80 42 -46 34 -18 "
                      "C 28 6 16 24 0 25 C -16 25 -28 12 -31 -6 C -35 -50 -38 -100 -39 -140 C -40 -158 -38 -168 -32 "
                      "-176 Z");
        out.uskinBounds = out.uskin.boundingRect();
        out.uskinShine = d("M -32 -150 C -34 -110 -31 -60 -26 -22");
        out.scapula = d("M -8 -180 L -34 -171 L -31 -110 L -15 -126 C -8 -140 -4 -160 -8 -180 Z");
        out.coracoid = d("M 2 -168 C 8 -175 18 -173 20 -165 C 16 -160 10 -162 6 -160 Z");
        QPainterPath head;
        head.addEllipse(QPointF(0, -150), 12, 12);
        out.humerus = bone::unite(head, d("M -6 -146 L -6 -24 C -7 -12 -12 -4 -11 2 C -10 7 -4 7.5 0 7.5 C 4 7.5 10 7 11 "
                                          "2 C 12 -4 7 -12 6 -24 L 6 -146 Z"));
        out.humerusShade = d("M 3.5 -134 L 3.5 -28");
        out.humerusShine = d("M -3 -132 L -3 -40");
        out.humerusCart = d("M -9 4 Q 0 10 9 4");
        out.ulna = d("M -13 12 C -15 4 -11 -2 -6 -1 C -2 0 0 4 4 2 C 8 0 10 -2 14 -1 L 130 2 C 134 2.5 136 4 135.5 6 "
                     "C 135 8 133 8.5 130 8.5 L 16 9 C 8 10 2 14 -4 16 C -9 17 -12 15 -13 12 Z");
        out.ulnaShade = d("M 20 6.5 L 128 6.5");
        out.ulnaCart = d("M -6 -1 Q -1 2 4 2");
        out.radius = d("M 6.6 -6 C 6.6 -9 10 -10 13 -9 L 128 -6 C 133 -7 137.5 -6 137.5 -3 C 137.5 0 134 1 130 0.5 "
                       "L 16 -2 C 10 -1.5 6.6 -3 6.6 -6 Z");
        out.radiusShade = d("M 20 -3 L 126 -1.5");
        out.radiusCart = d("M 7.5 -8.5 L 7.5 -3.5");
        return out;
    }();
    return s;
}

QPointF lerp(QPointF a, QPointF b, double t)
{
    return a + (b - a) * t;
}

platform::ui::TextStyle labelStyle(double size, Qt::Alignment align)
{
    platform::ui::TextStyle s;
    s.font.setFamilies({QStringLiteral("Nunito")});
    s.font.setWeight(QFont::ExtraBold);
    s.lineHeight = 1.05;
    s.size = size;
    s.align = align;
    return s;
}

}  // namespace

double inkScaleFor(double s)
{
    if (2.4 * s > 3)
        return 3 / (2.4 * s);
    return bioKitInkScale(s);
}

void armSkin(QPainter& p, QPointF elbow, double s, double theta)
{
    const Shapes& sh = shapes();
    p.save();
    p.translate(elbow);
    p.scale(s, s);
    const BioKitLook look = BioKitLook::standard().withInkScale(inkScaleFor(s)).tinted(bkA(kBkInk, 0.6));
    bkFill(p, look, sh.uskin, kSkin);
    bkGradFill(p, look, sh.uskin, bkSheen(), sh.uskinBounds);
    bkStroke(p, look, sh.uskinShine, bkA(0xFFFFFFFF, 0.8), 3, bk_style::round);
    bkInk(p, look, sh.uskin, 2.4);
    p.rotate(90 - theta);
    p.scale(kForearmScale, kForearmScale);
    paintBhArmFore(p, look);
    p.restore();
}

void armBones(QPainter& p, const BioKitLook& look, double theta)
{
    const Shapes& sh = shapes();
    bkFill(p, look, sh.scapula, bkA(bone::kBoneFill, 0.7));
    bkInk(p, look, sh.scapula, 2);
    bone::bonePart(p, look, sh.humerus, [&] {
        bkStroke(p, look, sh.humerusShade, kBoneDark, 3, bk_style::round);
        bkStroke(p, look, sh.humerusShine, bkA(0xFFFFFFFF, 0.8), 2.4, bk_style::round);
        bone::cartilage(p, look, sh.humerusCart, 2.6);
    }, 2, 0);
    bkFill(p, look, sh.coracoid, bone::kBoneFill);
    bkInk(p, look, sh.coracoid, 2);
    p.save();
    p.rotate(90 - theta);
    bone::bonePart(p, look, sh.ulna, [&] {
        bkStroke(p, look, sh.ulnaShade, kBoneDark, 2.2, bk_style::round);
        bone::cartilage(p, look, sh.ulnaCart, 2.4);
    }, 2, 0);
    bone::bonePart(p, look, sh.radius, [&] {
        bkStroke(p, look, sh.radiusShade, kBoneDark, 2.2, bk_style::round);
        bone::cartilage(p, look, sh.radiusCart, 2);
    }, 2, 0);
    p.restore();
}

double bellyThickness(const Muscle& m)
{
    return smBellyThickness(m.width, m.restBelly, QLineF(m.origin, m.insertion).length(), m.originTendon,
                            m.insertionTendon);
}

void muscle(QPainter& p, const BioKitLook& look, const Muscle& m)
{
    const double length = QLineF(m.origin, m.insertion).length();
    if (!(length > 0))
        return;
    const QPointF u = (m.insertion - m.origin) / length;
    QPointF n(-u.y(), u.x());
    if ((m.front && n.x() < 0) || (!m.front && n.x() > 0))
        n = -n;
    const QPointF b0 = m.origin + u * m.originTendon;
    const QPointF b1 = m.insertion - u * m.insertionTendon;
    const double t = bellyThickness(m);
    const QPointF o = n * 0.42 * t;

    QPainterPath tendons;
    if (m.anchor) {
        tendons.moveTo(toFigure(*m.anchor));
        tendons.lineTo(toFigure(m.origin));
    } else {
        tendons.moveTo(toFigure(m.origin));
    }
    tendons.lineTo(toFigure(b0 + 0.4 * o));
    tendons.moveTo(toFigure(b1 + 0.4 * o));
    tendons.lineTo(toFigure(m.insertion));
    bkStroke(p, look, tendons, look.ink(), 3.3 + 2.4 * look.inkScale(), bk_style::round);
    bkStroke(p, look, tendons, kTendon, 3.3, bk_style::round);

    const QPointF f = toFigure(b0 + o);
    const QPointF g = toFigure(b1 + o);
    const QPointF mid = (f + g) / 2;
    const QPointF c = n * 5 * t;
    QPainterPath belly;
    belly.moveTo(f);
    belly.quadTo(mid + c, g);
    belly.quadTo(mid - c, f);
    belly.closeSubpath();
    bkFill(p, look, belly, m.active ? kDeepRed : kPaleMuscle);
    bkGradFill(p, look, belly, bkBallSheen(), belly.boundingRect());
    QPainterPath fibres;
    for (double q : {-0.42, 0.0, 0.42}) {
        fibres.moveTo(lerp(f, g, 0.14) + c * 0.22 * q);
        fibres.quadTo(mid + c * 0.85 * q, lerp(f, g, 0.86) + c * 0.22 * q);
    }
    bkStroke(p, look, fibres, bkA(m.active ? 0xFFC8645E : 0xFFDD8C87, 0.9), 1.3, bk_style::round);
    bkInk(p, look, m.works ? belly : bkDashed(belly, {6, 5}), 2);
}

void leader(QPainter& p, QPointF from, QPointF to)
{
    const QLineF line(from, to);
    if (line.length() < 8)
        return;
    const QPointF v = (to - from) / line.length();
    p.save();
    QPen pen(QColor::fromRgba(bkA(kInk, 0.55)), 1.3);
    pen.setCapStyle(Qt::RoundCap);
    p.setPen(pen);
    p.drawLine(from + 3 * v, to - 2 * v);
    p.restore();
}

QPointF labelTopLeft(QSizeF box, QPointF at, const Label& how)
{
    QPointF tl = at - QPointF((how.alignment.x() + 1) / 2 * box.width(), (how.alignment.y() + 1) / 2 * box.height());
    if (how.bounds) {
        tl.setX(std::clamp(tl.x(), 3.0, std::max(3.0, how.bounds->width() - box.width() - 3)));
        tl.setY(std::clamp(tl.y(), 3.0, std::max(3.0, how.bounds->height() - box.height() - 3)));
    }
    return tl;
}

void label(QPainter& p, const QString& text, QPointF at, const Label& how)
{
    const platform::ui::TextBox box = platform::ui::cachedTextBox(text, labelStyle(how.size, how.textAlign));
    const QSizeF size = box.size();
    const QPointF tl = labelTopLeft(size, at, how);
    if (how.halo) {
        p.save();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 224));
        p.drawRoundedRect(QRectF(tl, size).adjusted(-2.5, -2.5, 2.5, 2.5), 5, 5);
        p.restore();
    }
    box.paint(&p, tl, QColor::fromRgba(how.colour));
}

}  // namespace zirvel::sm::arm
