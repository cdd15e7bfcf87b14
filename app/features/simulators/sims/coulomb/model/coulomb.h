#pragma once
// Two point charges on a 10 cm ruler: Coulomb's law, the ruler's mapping from centimetres to
// pixels that the drawing and the touches share, and the state of the two charges and the drag.
// Charges are in µC, places in cm from the ruler's zero, forces in newtons.
#include <QSizeF>
#include <QString>

namespace zirvel::coul {

// N·m²/C², as the lessons give it (0.027 % above the exact c²·10⁻⁷).
inline constexpr double kCoulombK = 8.99e9;

// The size of the force, never negative; 0 when the charges are under 1e-6 m apart.
double coulombForce(double q1, double q2, double x1, double x2);
// The force as the readout writes it: one decimal from 100 N up, two below.
QString coulombForceNumber(double force);
// Charge 1's arrow direction (+1 right, −1 left); charge 2's is the opposite. Like charges
// push apart, unlike ones pull together.
int coulombDirection(double q1, double q2, double x1, double x2);
// The arrows' length, below 0.16 W however large the force.
double coulombArrowLength(double force, double width);
// Red for a positive charge, blue for a negative one, grey for none.
quint32 coulombChargeColor(double q);

// The ruler of a scene of this size.
double rulerLeft(QSizeF size);
double rulerRight(QSizeF size);
double cmToPx(QSizeF size, double cm);
double chargeCy(QSizeF size);
double radiusOf(QSizeF size, double q);
// The least distance in cm at which the two drawn balls just touch: the sum of their radii on the
// ruler's scale (both grow with the scene's width, so the distance does not depend on its size).
double coulombContactCm(double q1, double q2);

class CoulombState {
public:
    // Charge 1 stays left of charge 2, the balls never closer than touching.
    double gap() const { return coulombContactCm(m_q1, m_q2); }

    double q1() const { return m_q1; }
    double q2() const { return m_q2; }
    double x1() const { return m_x1; }
    double x2() const { return m_x2; }
    int held() const { return m_drag; }  // 0 none, 1 or 2

    // Whole µC between −10 and 10; a ball that grows into the other pushes it along the ruler
    // (charge 2 to the right while there is room, then charge 1 to the left).
    void setQ1(double q);
    void setQ2(double q);
    void reset();

    // The charge nearer the pointer by x is held (a tie holds charge 1); nothing before the
    // scene has a size.
    void startDrag(double x, QSizeF sceneSize);
    // The held charge jumps under the pointer, kept on the ruler and apart from the other.
    void updateDrag(double x);
    void endDrag() { m_drag = 0; }

private:
    void keepApart();

    double m_q1 = -4, m_q2 = 8, m_x1 = 4, m_x2 = 7;
    int m_drag = 0;
    QSizeF m_size;
};

}  // namespace zirvel::coul
