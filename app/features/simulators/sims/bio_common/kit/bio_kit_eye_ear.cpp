#include "app/features/simulators/sims/bio_common/kit/bio_kit_eye_ear.h"

#include "app/features/simulators/sims/bio_common/kit/bio_kit_soft.h"
#include "app/features/simulators/sims/bio_common/model/bk_shapes.h"

#include <QPainter>

namespace zirvel::bio {

namespace {

using namespace bk_style;

#define BO_EYE_OPENING                                                                             \
    "M-84,4 C-60,-30 -26,-40 6,-40 C40,-40 70,-22 86,0 C64,24 32,34 2,34 C-34,34 -62,24 -84,4 Z"

const BkShapes& boEyeOpenClipShapes()
{
    static const BkShapes shapes("_boEyeOpenClip", {BO_EYE_OPENING});
    return shapes;
}

const BkShapes& boEyePostClipShapes()
{
    static const BkShapes shapes("_boEyePostClip", {"R-58 -100 170 200 0 0"});
    return shapes;
}

const BkShapes& boEyeFrontBack()
{
    static const BkShapes shapes("_boEyeFrontBack",
                                 {"R-112 -78 226 142 40 40", "M-78,-26 C-40,-73.5 40,-73.5 88,-22",
                                  BO_EYE_OPENING, "O-78 4 7 5"});
    return shapes;
}

const BkShapes& boEyeFrontLids()
{
    static const BkShapes shapes(
        "_boEyeFrontLids",
        {"M-90,-44 C-50,-50 40,-50 92,-30 L92,-14 C60,-36 20,-30 -88,-16 Z", BO_EYE_OPENING,
         "M-84,4 C-60,-30 -26,-40 6,-40 C40,-40 70,-22 86,0",
         "M-70.4,-11.8759 Q-72.6282,-16.8253 -77.8273,-20.1249 M-58.5,-21.575 Q-60.5046,-27.3009 "
         "-65.1822,-31.1182 M-46.6,-28.5958 Q-48.3183,-35.0589 -52.3276,-39.3677 M-34.7,-33.6054 "
         "Q-36.0708,-40.7472 -39.2692,-45.5085 M-22.8,-36.9654 Q-23.7653,-44.7083 "
         "-26.0176,-49.8703 M-10.9,-39.0062 Q-11.4064,-47.2543 -12.5879,-52.753 M1,-39.9169 "
         "Q1,-48.5569 1,-54.3169 M12.9,-39.7547 Q13.4064,-48.0028 14.5879,-53.5015 M24.8,-38.1656 "
         "Q25.7653,-45.9085 28.0176,-51.0705 M36.7,-35.0495 Q38.0708,-42.1914 41.2692,-46.9527 "
         "M48.6,-30.3207 Q50.3183,-36.7839 54.3276,-41.0927 M60.5,-23.7328 Q62.5046,-29.4587 "
         "67.1822,-33.2759 M72.4,-14.7816 Q74.6282,-19.7309 79.8273,-23.0305",
         "M-41.5,28.0592 L-43.3,34.0592 M-26.2,31.6815 L-27.4,38.6815 M-10.9,33.5461 "
         "L-11.5,39.5461 M4.4,33.9789 L4.4,40.9789 M19.7,32.8296 L20.3,38.8296 M35,29.8205 "
         "L36.2,36.8205 M50.3,24.6938 L52.1,30.6938"});
    return shapes;
}

#undef BO_EYE_OPENING

const BkShapes& boEyeIris()
{
    static const BkShapes shapes(
        "_boEyeIris",
        {"O0 0 34 34",
         "M14,0 L30.8,3.2 M13.6,3.1 L29.3,10 M12.6,6.1 L26.4,16.3 M10.9,8.7 L22.1,21.8 M8.7,10.9 "
         "L16.7,26.1 M6.1,12.6 L10.5,29.2 M3.1,13.6 L3.7,30.8 M0,14 L-3.2,30.8 M-3.1,13.6 "
         "L-10,29.3 M-6.1,12.6 L-16.3,26.4 M-8.7,10.9 L-21.8,22.1 M-10.9,8.7 L-26.1,16.7 "
         "M-12.6,6.1 L-29.2,10.5 M-13.6,3.1 L-30.8,3.7 M-14,0 L-30.8,-3.2 M-13.6,-3.1 L-29.3,-10 "
         "M-12.6,-6.1 L-26.4,-16.3 M-10.9,-8.7 L-22.1,-21.8 M-8.7,-10.9 L-16.7,-26.1 M-6.1,-12.6 "
         "L-10.5,-29.2 M-3.1,-13.6 L-3.7,-30.8 M0,-14 L3.2,-30.8 M3.1,-13.6 L10,-29.3 M6.1,-12.6 "
         "L16.3,-26.4 M8.7,-10.9 L21.8,-22.1 M10.9,-8.7 L26.1,-16.7 M12.6,-6.1 L29.2,-10.5 "
         "M13.6,-3.1 L30.8,-3.7",
         "O0 0 20 20", "O0 0 33 33"});
    return shapes;
}

const BkShapes& boEyePupil()
{
    static const BkShapes shapes("_boEyePupil", {"O0 0 12 12"});
    return shapes;
}

const BkShapes& boEyeGlint()
{
    static const BkShapes shapes("_boEyeGlint", {"O-9 -9 5 4", "O7 6 1.8 1.8"});
    return shapes;
}

const BkShapes& boEyeSection()
{
    static const BkShapes shapes(
        "_boEyeSection",
        {
            "M70,14 L140,50 C147,53 150,60 146,63 C142,66 136,64 132,62 L66,40 Z",
            "M84,30 L144,56",
            "O0 0 88 88",
            "O0 0 82 82",
            "O0 0 79 79",
            "O0 0 74 74",
            "M-71.2,40.7 A43.7,43.7 0 0 1 -71.2,-40.7 L-56,-59.9 L-56,59.9 Z",
            "M64,16 L90,26 L86,42 L60,33 Z",
            "T0.9397 0.342 -0.342 0.9397 12.8926 -23.1178;O72 25 4 9.5",
            "O75.5 -2 3.6 8.5",
            "M-60,-66 L-44,-62 L-46,-46.7 L-60,-52 Z",
            "R-61 -52 6 37 0 0",
            "M-60,66 L-44,62 L-46,46.7 L-60,52 Z",
            "R-61 15 6 37 0 0",
            "M-76.2,-44 A48.7,48.7 0 0 0 -76.2,44 L-71.2,40.7 A43.7,43.7 0 0 1 -71.2,-40.7 Z",
            "M-94,-24 A48.7,48.7 0 0 0 -100,8",
            "M-76.2,44 A88,88 0 1 0 -76.2,-44",
            "M-76.2,-44 A48.7,48.7 0 0 0 -76.2,44",
            "M-71.2,-40.7 A43.7,43.7 0 0 0 -71.2,40.7",
            "M-58,-56 A79,79 0 1 1 -58,56",
            "M-55,-62 A82,82 0 1 1 -55,62",
        });
    return shapes;
}

const BkShapes& boEyeLensThin()
{
    static const BkShapes shapes(
        "_boEyeLensThin",
        {"M-48.2,-49 L-46.8,-30.5 M-45,-49 L-44,-30.5 M-41.8,-49 L-41.2,-30.5 M-48.2,49 "
         "L-46.8,30.5 M-45,49 L-44,30.5 M-41.8,49 L-41.2,30.5",
         "O-44 0 9 31", "M-48,-18.6 Q-50.8,0 -48,18.6"});
    return shapes;
}

const BkShapes& boEarSection()
{
    static const BkShapes shapes(
        "_boEarSection",
        {
            "R-58 -81.3 38 170.8 0 0",
            "M-24,-90.5 L124,-90.5 L124,90 L-24,90 Z",
            "O-6 -70 2.2 2.2|O10 -60 2.6 2.6|O30 -74 3 3|O52 -66 2.4 2.4|O98 -74 2.8 2.8|O112 -52 "
            "2.2 2.2|O8 50 2.6 2.6|O28 64 3 3|O60 70 2.4 2.4|O110 50 2.8 2.8|O116 30 2.2 2.2|O-8 "
            "34 2.6 2.6|O4 -40 3 3|O108 74 2.4 2.4|O-14 -50 2.8 2.8",
            "M40,32 C60,50 80,70 98,90",
            "T1 0 0 1 2.8 1.1;M40,32 C60,50 80,70 98,90",
            "M14,-30 C14,-40 24,-42.8 38,-42.8 C52,-42.8 62,-36 62,-24 L62,24 C62,34 52,37.8 "
            "38,37.8 C24,37.8 14,34 14,24 Z",
            "M-60,-8 L13,-8 L13,24 L-60,24 Z",
            "M-60,-8 L13,-8",
            "M-60,24 L13,24",
            "M-56,-40 C-60,-70 -80,-81.9907 -100,-80 C-120,-78 -126.0961,-50 -124,-20 C-122,10 "
            "-110,30 -100,50 C-92,64 -80,66.7917 -70,60 C-62,54 -58,40 -56,24 Z",
            "M-104,-60 C-114,-40 -112,0 -100,24",
            "M-92,-50 C-100,-30 -98,-6 -90,10",
            "M-20,-80 L-20,-2 M-20,26 L-20,88",
            "T0.9703 -0.2419 0.2419 0.9703 -1.5195 3.6245;O14 8 3.4 17",
            "O61 20 2.6 6",
            "O61 -2 2.4 8",
            "M86,0 L126,-16",
            "T1 0 0 1 2.4 1;M86,0 L126,-16",
            "M78,-14 L100,-8",
            "T1 0 0 1 1.2 0.5;M78,-14 L100,-8",
            "M54,-30 A15,15 0 0 1 70,-22",
            "M70,-22 C90,-40 104,-30 104,-18 C104,-8 90,-6 82,-12",
            "M60,-24 C50,-44 56,-58 66,-58 C76,-58 80,-44 72,-26",
            "M53.6,-8 C53.6,-20 60,-23.3 68,-23.3 C76,-23.3 83.2,-20 83.2,-8 C83.2,4 76,8 68,8 "
            "C60,8 53.6,4 53.6,-8 Z",
            "O84 24 22 22",
            "M84,24 C84,20 90,20 90,26 C90,32 80,34 78,26 C76,16 92,12 96,24 C100,36 84,42 74,34",
            "R62 4 10 18 0 0",
        });
    return shapes;
}

const BkShapes& boOssicles()
{
    static const BkShapes shapes(
        "_boOssicles",
        {
            "M11.6094,-28 C11.6094,-33 14,-35.25 18,-35.25 C22,-35.25 25.1806,-32 25.1806,-26 "
            "L22,10 C22,13 20,14.625 18,14.625 C16,14.625 15,13 15,10 L15,-18 C13,-20 11.6094,-24 "
            "11.6094,-28 Z",
            "M25,-26 C25,-32 30,-35.5012 36,-35.5012 C42,-35.5012 48,-32 48,-24 C48,-18 44,-14 "
            "40,-14 L36,-3 L32,-3 L32,-16 C28,-17 25,-20 25,-26 Z",
            "E;M40,-4 L54.5,4 L54.5,14 L40,6 Z M43,0 L51,4.5 L51,9 L43,4.5 Z",
        });
    return shapes;
}

}  // namespace

const QPainterPath& boEyeOpenClip()
{
    return boEyeOpenClipShapes()[0];
}

const QPainterPath& boEyePostClip()
{
    return boEyePostClipShapes()[0];
}

void paintBoEyeFrontBack(QPainter& p, const BioKitLook& look)
{
    const BkShapes& s = boEyeFrontBack();
    bkFill(p, look, s[0], 0xFFF6C6B8);
    bkGradFill(p, look, s[0], bkBallSheen(), QRectF(QPointF(-112, -78), QPointF(114, 64)));
    bkStroke(p, look, s[1], 0x8CB9776A, 2, round);
    bkFill(p, look, s[2], 0xFFFAFAF7);
    bkFill(p, look, s[3], 0xB2E98AB1);
    // The white darkens towards both corners, inside the opening only.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setClipPath(boEyeOpenClip(), Qt::IntersectClip);
    bkSoftOval(p, look, QRectF(QPointF(-90, -24), QPointF(-30, 44)), 0x73C9CCD1, 4);
    bkSoftOval(p, look, QRectF(QPointF(38, -26), QPointF(94, 42)), 0x73C9CCD1, 4);
    p.restore();
}

void paintBoEyeFrontLids(QPainter& p, const BioKitLook& look)
{
    const BkShapes& s = boEyeFrontLids();
    // The upper lid's shadow falls on the eye only; the lashes reach outside the opening.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setClipPath(boEyeOpenClip(), Qt::IntersectClip);
    bkSoftFill(p, look, s[0], 0x2E2A1F1D, 4);
    p.restore();
    bkInk(p, look, s[1], 2.2, 1, round);
    bkInk(p, look, s[2], 3.4, 1, round);
    bkStroke(p, look, s[3], 0xFF2A1F1D, 2.2, round);
    bkStroke(p, look, s[4], 0xFF2A1F1D, 1.6, round);
}

void paintBoEyeIris(QPainter& p, const BioKitLook& look, QRgb iris)
{
    const BkShapes& s = boEyeIris();
    bkFill(p, look, s[0], iris);
    bkGradFill(p, look, s[0], bkBallSheen(), QRectF(QPointF(-34, -34), QPointF(34, 34)));
    bkStroke(p, look, s[1], 0x8C5B3A1E, 1.4, round);
    bkStroke(p, look, s[2], 0x805B3A1E, 1.4, butt);
    bkStroke(p, look, s[3], 0xFF5B3A1E, 3, butt);
}

void paintBoEyePupil(QPainter& p, const BioKitLook& look)
{
    bkFill(p, look, boEyePupil()[0], 0xFF121014);
}

void paintBoEyeGlint(QPainter& p, const BioKitLook& look)
{
    const BkShapes& s = boEyeGlint();
    bkFill(p, look, s[0], 0xE6FFFFFF);
    bkFill(p, look, s[1], 0x99FFFFFF);
}

void paintBoEyeSection(QPainter& p, const BioKitLook& look)
{
    const BkShapes& s = boEyeSection();
    bkFill(p, look, s[0], 0xFFF4D23C);
    bkGradFill(p, look, s[0], bkBallSheen(), QRectF(QPointF(66, 14), QPointF(149.478, 64)));
    bkInk(p, look, s[0], 2.4, 1, round);
    bkStroke(p, look, s[1], 0xB2C9A21E, 1.6, round);
    bkFill(p, look, s[2], 0xFFF2F0EC);
    p.save();
    p.setClipPath(boEyePostClip(), Qt::IntersectClip);
    bkFill(p, look, s[3], 0xFF5E3A57);
    bkFill(p, look, s[4], 0xFFE98AB1);
    p.restore();
    bkFill(p, look, s[5], 0xFFF2FAF4);
    bkFill(p, look, s[6], 0xFFE8F4FA);
    bkFill(p, look, s[7], 0xFFF4D23C);
    bkFill(p, look, s[8], 0xFFFFFFFF);
    bkStroke(p, look, s[8], 0xFFC9A21E, 1.4, butt);
    bkFill(p, look, s[9], 0xFFF2C230);
    bkStroke(p, look, s[9], 0xFFB88A12, 1.2, butt);
    // Upper ciliary body and iris bar, then the lower pair; the pupil is the gap between the bars.
    for (int i = 10; i <= 13; ++i) {
        bkFill(p, look, s[i], i % 2 ? 0xFF8A5A2E : 0xFFE8735F);
        bkInk(p, look, s[i], 1.6, 0.7, round);
    }
    bkFill(p, look, s[14], 0xFFCFE6F3);
    bkStroke(p, look, s[15], 0xB2FFFFFF, 3, round);
    bkInk(p, look, s[16], 2.4, 1, round);
    bkInk(p, look, s[17], 2.4, 1, round);
    bkStroke(p, look, s[18], 0xFF7FAFD0, 1.6, round);
    bkStroke(p, look, s[19], 0x99B5487A, 1.2, round);
    bkStroke(p, look, s[20], 0x805E3A57, 1.2, round);
}

void paintBoEyeLensThin(QPainter& p, const BioKitLook& look)
{
    const BkShapes& s = boEyeLensThin();
    bkStroke(p, look, s[0], 0xFFB8A07E, 1.4, round);
    bkFill(p, look, s[1], 0xFFEEF0B8);
    bkGradFill(p, look, s[1], bkBallSheen(), QRectF(QPointF(-53, -31), QPointF(-35, 31)));
    bkStroke(p, look, s[2], 0xB2FFFFFF, 2.4, round);
    bkStroke(p, look, s[1], 0xFFA7A65A, 2, butt);
}

void paintBoEarSection(QPainter& p, const BioKitLook& look)
{
    const BkShapes& s = boEarSection();
    bkFill(p, look, s[0], 0xFFF2C7A5);
    bkFill(p, look, s[1], 0xFFF3E6C8);
    bkFill(p, look, s[2], 0xFFD9C9A3);
    bkInk(p, look, s[3], 18.8, 1, roundJoin);
    bkStroke(p, look, s[3], 0xFF9C7BD8, 14, roundJoin);
    bkStroke(p, look, s[4], 0x212A1F1D, 4.8, roundJoin);
    bkFill(p, look, s[5], 0xFFDCEBF6);
    bkInk(p, look, s[5], 1.8, 1, round);
    bkFill(p, look, s[6], 0xFFFBF3E2);
    bkInk(p, look, s[7], 2.4, 1, round);
    bkInk(p, look, s[8], 2.4, 1, round);
    bkFill(p, look, s[9], 0xFFF2C7A5);
    bkGradFill(p, look, s[9], bkBallSheen(),
               QRectF(QPointF(-126.0961, -81.9907), QPointF(-56, 66.7917)));
    bkInk(p, look, s[9], 2.4, 1, round);
    bkStroke(p, look, s[10], 0xCC9E6E52, 2, round);
    bkStroke(p, look, s[11], 0xB29E6E52, 1.8, round);
    bkInk(p, look, s[12], 1.4, 0.35, round);
    bkFill(p, look, s[13], 0xFFE8869C);
    bkInk(p, look, s[13], 2, 1, butt);
    bkFill(p, look, s[14], 0xFF2AA39A);
    bkInk(p, look, s[14], 1.4, 1, butt);
    bkFill(p, look, s[15], 0xFF2F5FC7);
    bkInk(p, look, s[15], 1.4, 1, butt);
    paintBoOssicles(p, look);

    p.save();
    p.translate(6, 0);
    bkInk(p, look, s[16], 16.8, 1, roundJoin);
    bkStroke(p, look, s[16], 0xFFF4D23C, 12, roundJoin);
    bkStroke(p, look, s[17], 0x212A1F1D, 4.1, roundJoin);
    bkInk(p, look, s[18], 10.8, 1, roundJoin);
    bkStroke(p, look, s[18], 0xFFF4D23C, 6, roundJoin);
    bkStroke(p, look, s[19], 0x212A1F1D, 2, roundJoin);
    for (int canal = 20; canal <= 22; ++canal) {
        bkInk(p, look, s[canal], 11, 1, round);
        bkStroke(p, look, s[canal], 0xFFA9CCEB, 6.2, round);
    }
    bkFill(p, look, s[23], 0xFFA9CCEB);
    bkInk(p, look, s[23], 2, 1, round);
    bkFill(p, look, s[24], 0xFFF39A4E);
    bkGradFill(p, look, s[24], bkBallSheen(), QRectF(QPointF(62, 2), QPointF(106, 46)));
    bkStroke(p, look, s[25], 0xFFB5612A, 2.2, round);
    bkInk(p, look, s[24], 2.4, 1, round);
    bkFill(p, look, s[26], 0xFFF39A4E);
    p.restore();
}

void paintBoOssicles(QPainter& p, const BioKitLook& look)
{
    const BkShapes& s = boOssicles();
    p.save();
    p.translate(32, -6);
    p.scale(1.27, 1.27);
    p.translate(-32, 6);
    bkFill(p, look, s[0], 0xFFB8A27F);
    bkGradFill(p, look, s[0], bkBallSheen(),
               QRectF(QPointF(11.6094, -35.25), QPointF(25.1806, 14.625)));
    bkInk(p, look, s[0], 1.8, 1, round);
    bkFill(p, look, s[1], 0xFFB8A27F);
    bkGradFill(p, look, s[1], bkBallSheen(), QRectF(QPointF(25, -35.5012), QPointF(48, -3)));
    bkInk(p, look, s[1], 1.8, 1, round);
    bkFill(p, look, s[2], 0xFFB8A27F);
    bkInk(p, look, s[2], 1.6, 1, round);
    p.restore();
}

std::vector<const BkShapes*> bkEyeEarShapeLists()
{
    return {&boEyeOpenClipShapes(), &boEyePostClipShapes(), &boEyeFrontBack(), &boEyeFrontLids(),
            &boEyeIris(),           &boEyePupil(),          &boEyeGlint(),     &boEyeSection(),
            &boEyeLensThin(),       &boEarSection(),        &boOssicles()};
}

}  // namespace zirvel::bio
