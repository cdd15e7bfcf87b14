#pragma once
// The bond assembler: four sections (non-polar, polar, ionic, metallic), the presets of atoms
// the learner drags onto a fixed anchor, the pick, drag, drop, snap and free rules, and where
// every atom and electron stands, worked out without painting. Positions of satellites are kept
// in normalised canvas units (u × width, v × height); angles turn clockwise on screen.
#include <QColor>
#include <QMap>
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <array>
#include <optional>
#include <vector>

namespace zirvel::ba {

enum class BaSection { nonpolar, polar, ionic, metallic };
inline constexpr std::array<BaSection, 4> kSections{BaSection::nonpolar, BaSection::polar,
                                                    BaSection::ionic, BaSection::metallic};

struct BaSectionDef {
    const char* title;    // source text
    const char* summary;  // source text; empty for the metallic section
    quint32 chip;
};
const BaSectionDef& sectionDef(BaSection section);

// A slug with "metall" opens the metallic section, one with "ion" anywhere the ionic one, any
// other the non-polar one; case is ignored.
BaSection initialSection(const QString& slug);

struct BaAtomDef {
    const char* symbol;
    quint32 color;
    double radius;  // of the shorter canvas side
    int valence;
    double electronegativity;
};

struct BaSatelliteDef {
    const BaAtomDef* atom;
    QPointF start;  // normalised
    double angle;   // seen from the anchor, where it bonds
};

struct BaPresetDef {
    const char* id;
    const char* formula;
    const char* name;  // source text, not shown
    const BaAtomDef* anchor;
    std::vector<BaSatelliteDef> satellites;
    int bondOrder;
    int transfer;          // electrons each satellite gives in an ionic bond
    const char* doneText;  // source text
};

const std::vector<BaPresetDef>& presetsOf(BaSection section);

inline constexpr int kCopperAtoms = 12;
inline constexpr double kSnapSeconds = 0.7;

// One electron of the drawing, with what it counts for: the atom whose valence it is (-1 the
// anchor, else a satellite) and the bond it is shared in (the satellite's index), or -1 when it
// is the atom's own.
struct BaElectron {
    QPointF at;
    double radius = 0;
    bool cross = false;  // drawn as a cross of half-size `radius`
    int atom = -1;
    int bond = -1;
};

class BondScene {
public:
    explicit BondScene(BaSection section = BaSection::nonpolar);

    BaSection section() const { return m_section; }
    int presetIndex() const { return m_presetIndex; }
    // None in the metallic section.
    const BaPresetDef* preset() const;

    // Another section starts at its first preset; the current one changes nothing.
    void selectSection(BaSection section);
    void selectPreset(int index);
    // The preset (or the copper block) back to its start; a running snap bonds nothing.
    void resetScene();

    // Seconds since the scene's clock started; drives the snap and the pictures' motion.
    void setTime(double seconds);
    double time() const { return m_time; }

    bool bonded(int i) const { return m_bonded[size_t(i)]; }
    std::optional<int> dragIndex() const { return m_drag; }
    std::optional<int> snapIndex() const { return m_snap; }
    // 0…1, linear in time, while a satellite snaps.
    double snapValue() const;
    const QMap<int, double>& freed() const { return m_freed; }
    bool done() const;
    int satellites() const { return int(m_pos.size()); }

    // Pixel geometry for a canvas of `size`.
    static QPointF anchorCenter(QSizeF size);
    QPointF targetFor(int i, QSizeF size) const;  // normalised
    QPointF satCenterPx(int i, QSizeF size) const;
    static QPointF copperHome(int i, QSizeF size);

    // Pointer input in canvas pixels; a cancelled pan ends like a release.
    void panStart(QPointF at, QSizeF size);
    void panUpdate(QPointF at, QSizeF size);
    void panEnd(QSizeF size);
    void tapUp(QPointF at, QSizeF size);

    // Every electron of the molecular scene now, and the metallic scene's twelve.
    std::vector<BaElectron> electrons(QSizeF size) const;

private:
    void finishSnap();

    BaSection m_section;
    int m_presetIndex = 0;
    std::vector<QPointF> m_pos;
    std::vector<bool> m_bonded;
    std::optional<int> m_drag;
    std::optional<int> m_snap;
    QPointF m_snapFrom;
    double m_snapStart = 0;
    QMap<int, double> m_freed;
    double m_time = 0;
};

// Electron radius on a canvas whose shorter side is `s`: 0.016 s within 3…7 px.
double electronRadius(double s);

}  // namespace zirvel::ba
