#pragma once
// The precipitate mixing exploration: one cation and one anion chosen from two rows; every pair
// that becomes current is recorded. Four pairs with two precipitates explore it.
#include "app/features/activities/content/colour/precip_pairs.h"

#include <QRgb>
#include <QSet>
#include <QStringList>

namespace zirvel {

struct PrecipCell {
    bool precipitates = false;
    QString label;  // formula and "↓", or "—"
    QRgb colour = 0xFFBFE3F5;
    QString colourName;  // Mongolian source
};

class PrecipMixModel {
public:
    static constexpr int kCations = 6;
    static constexpr int kAnions = 5;
    static constexpr int kPairsNeeded = 4;
    static constexpr int kPrecipitatesNeeded = 2;

    static const QStringList& cations();  // shown ions
    static const QStringList& anions();
    static PrecipCell cell(int cation, int anion);

    PrecipMixModel();

    int cation() const { return m_cation; }
    int anion() const { return m_anion; }
    PrecipCell current() const { return cell(m_cation, m_anion); }
    const QSet<QString>& tried() const { return m_tried; }
    int precipitateCount() const { return m_precipitates; }
    bool explored() const;
    int examScore() const;

    // False when the chip was already chosen.
    bool chooseCation(int i);
    bool chooseAnion(int i);

    // Translated texts of the result card and the hint.
    QString firstLine() const;
    QString secondLine() const;
    QString hint() const;

private:
    void note();

    int m_cation = 1;
    int m_anion = 1;
    QSet<QString> m_tried;
    int m_precipitates = 0;
};

}  // namespace zirvel
