#pragma once
// The solution mixing lab: twelve bottles, two chosen as A and B and mixed in a beaker. The
// liquid turns, precipitate particles fall and settle, carbon dioxide bubbles rise, and a card
// names what formed. Six different pairs with three precipitates explore it.
#include "app/features/activities/content/colour/precip_pairs.h"

#include <QColor>
#include <QList>
#include <QPointF>
#include <QSet>

#include <optional>

namespace zirvel {

struct MixBottle {
    QString formula;  // shown, with subscripts
    QString cation;   // shown ion
    QString anion;
    QColor colour() const;
};

struct MixHit {
    QString cation;
    QString anion;
    QString product;
    bool gas = false;
    QColor colour() const;
    QString colourName() const;  // Mongolian source
};

struct MixOutcome {
    bool sameBottle = false;
    QList<MixHit> hits;
    QColor mixColour;
};

// The beaker's moving parts at progress t in a canvas of w × h.
struct BeakerFrame {
    QColor liquid;
    double surface = 0;  // s
    double layer = 0;    // L
    int landed = 0;
    struct Particle {
        QPointF centre;
        int colour;  // index into the precipitate colours
    };
    QList<Particle> falling;
    struct Bubble {
        QPointF centre;
        double radius;
    };
    QList<Bubble> bubbles;
};

class SolutionMixModel {
public:
    static constexpr int kPairsNeeded = 6;
    static constexpr int kFoundNeeded = 3;
    static constexpr int kRunMs = 1400;
    static constexpr QRgb kNeutral = 0xFFDDEBF2;
    static constexpr QRgb kEmpty = 0xFFEAF4FA;

    static const QList<MixBottle>& bottles();
    // The product of a cation and an anion as shown, or none when they do not react.
    static std::optional<MixHit> productOf(const QString& cation, const QString& anion);
    static MixOutcome resolve(int a, int b);
    static QString pairKey(int a, int b);
    // The fractional part of |sin(12.9898·i)·43758.5453|.
    static double scatter(double i);
    static BeakerFrame frame(double t, QSizeF canvas, const QColor& from, const QColor& to,
                             int precipitates, bool gas);
    static double cardOpacity(double t);

    std::optional<int> selA() const { return m_a; }
    std::optional<int> selB() const { return m_b; }
    const std::optional<MixOutcome>& outcome() const { return m_outcome; }
    QColor fromColour() const { return m_from; }
    const QSet<QString>& tried() const { return m_tried; }
    const QSet<QString>& found() const { return m_found; }
    bool explored() const;
    int examScore() const;
    bool canMix() const { return m_a && m_b; }

    // Each returns whether the animation restarts from 0 (`mix`) or is reset (the others).
    void tapBottle(int i);
    void clear();
    bool mix();

    // Translated texts.
    QStringList cardLines() const;
    QString hint() const;
    // What is still to do before DONE counts: the mixes, the precipitates or both; empty when
    // nothing is.
    QString missing() const;

private:
    std::optional<int> m_a;
    std::optional<int> m_b;
    std::optional<MixOutcome> m_outcome;
    QColor m_from = QColor::fromRgba(kEmpty);
    QSet<QString> m_tried;
    QSet<QString> m_found;
};

}  // namespace zirvel
