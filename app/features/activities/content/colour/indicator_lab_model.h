#pragma once
// The indicator lab: twenty household substances, four test papers and six liquid indicators.
// A test runs for two seconds: a paper dips into the beaker and its end takes the colour, or
// three drops fall and the liquid turns. Five substances and four indicators tested explore it.
#include <QColor>
#include <QList>
#include <QPointF>
#include <QSet>
#include <QSizeF>
#include <QString>

#include <optional>

namespace zirvel {

struct IndicatorZone {
    double upperPh;              // inclusive
    std::optional<QRgb> colour;  // none: colourless
    QString colourName;          // Mongolian source
};

struct Indicator {
    QString name;  // Mongolian source
    bool paper = false;
    QRgb colour;
    QList<IndicatorZone> zones;  // ascending bounds, the last 99

    // A pH on a bound belongs to the lower zone.
    const IndicatorZone& zoneFor(double ph) const;
};

struct LabSubstance {
    QString name;  // Mongolian source
    double ph;
    QString icon;
    QRgb tint;
};

enum class Medium { acidic, neutral, alkaline };

class IndicatorLabModel {
public:
    static constexpr int kSubstancesNeeded = 5;
    static constexpr int kIndicatorsNeeded = 4;
    static constexpr int kRunMs = 2000;
    static constexpr QSizeF kStage{190, 225};

    static const QList<Indicator>& indicators();
    static const QList<LabSubstance>& substances();

    static Medium mediumOf(double ph);
    // Translated verdict.
    static QString verdict(double ph);
    // The paper's offset into the beaker at run time t (0…1).
    static double stripTop(double t);
    // The stage's scale in the space it gets: grows up to 1.6 only in 400 high or more.
    static double stageScale(QSizeF space);

    int substance() const { return m_sub; }
    std::optional<int> indicator() const { return m_ind; }
    const QSet<int>& triedSubstances() const { return m_triedSubs; }
    const QSet<int>& triedIndicators() const { return m_triedInds; }
    bool explored() const;
    int examScore() const;

    // Each returns whether a test (re)starts.
    bool tapSubstance(int i);
    bool tapIndicator(int i);

    // What the stage shows at run time t.
    const IndicatorZone* zone() const;
    QColor liquid(double t) const;
    QColor stripEnd(double t) const;
    // The drops shown at t: top-left corner and opacity.
    struct Drop {
        QPointF at;
        double opacity;
    };
    QList<Drop> drops(double t) const;
    static double bubbleOpacity(double t);
    QColor bubbleFill() const;
    // Translated texts of the result bubble and the progress line.
    QString resultLine() const;
    QString progress() const;

private:
    bool play();

    int m_sub = 0;
    std::optional<int> m_ind;
    QSet<int> m_triedSubs;
    QSet<int> m_triedInds;
};

}  // namespace zirvel
