#pragma once
// The forelimbs of a human, a bat, a whale and a horse built from one small record each: the same
// 23 bones in the same order and groups, with different lengths, widths and angles. The morph
// blends the human arm into another animal's limb; the limb lab records which bone groups the
// learner has painted on each animal.
//
// Model coordinates: the shoulder at the origin, y downwards; an angle a in degrees points along
// (sin a, cos a), so 0° is straight down.
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <array>
#include <map>
#include <optional>
#include <set>
#include <vector>

namespace zirvel {

enum class EeAnimal { human, bat, whale, horse };
enum class EeBoneKind { humerus, radius, ulna, carpus, metacarpal, phalanx };
enum class EeBoneGroup { humerus, forearm, carpus, metacarpal, phalanx };
inline constexpr int kEeGroupCount = 5;
enum class EePaintResult { painted, already, wrong, noColor };

EeBoneGroup eeGroupOf(EeBoneKind kind);

// Bones this short count as absent: bounds, drawing and hit tests skip them.
inline constexpr double kEeAbsentBone = 0.02;

struct EeBone {
    EeBoneKind kind;
    int digit;  // 0 (thumb side) to 4 for metacarpals and phalanges, else −1
    QPointF base;
    QPointF tip;
    double width;

    double length() const;
    EeBoneGroup group() const { return eeGroupOf(kind); }
    bool present() const { return length() > kEeAbsentBone; }
    bool operator==(const EeBone&) const = default;
};

struct EeLimbRecord {
    double humerusLen, humerusWidth, armAngle, forearmLen, radiusWidth, ulnaWidth, forearmBend,
        carpusWidth, carpusLen;
    std::array<double, 5> metacarpalLens;
    std::array<double, 5> digitWidths;
    std::array<double, 5> digitAngles;
    // Two phalanges for digit 0, three for digits 1 to 4.
    std::array<std::vector<double>, 5> phalanxLens;

    static EeLimbRecord lerp(const EeLimbRecord& a, const EeLimbRecord& b, double t);
};

const EeLimbRecord& eeLimbRecord(EeAnimal animal);

// Humerus, radius, ulna, carpus, then for each digit 0 to 4 its metacarpal and its phalanges.
std::vector<EeBone> eeLimbBones(const EeLimbRecord& rec);
// The human arm blended toward the animal's limb by t clamped to 0..1; always the same 23 bones.
std::vector<EeBone> eeMorphBones(EeAnimal animal, double t);
// The union of the present bones' end boxes grown by half their widths; an empty rect at the
// origin when none is present.
QRectF eeBonesBounds(const std::vector<EeBone>& bones);

// Distance from p to the bone's surface, 0 inside: a box along the carpus, a capsule otherwise.
double eeDistToBone(QPointF p, const EeBone& bone);
// Index of the nearest present bone within maxDist; of equal distances the earlier one.
std::optional<int> eeBoneAt(const std::vector<EeBone>& bones, QPointF p, double maxDist);

// Translated texts.
QString eeAnimalName(EeAnimal animal);
QString eeLimbName(EeAnimal animal);
QString eeLimbShort(EeAnimal animal);
QString eeLimbJob(EeAnimal animal);
QString eeBoneGroupName(EeBoneGroup group);
quint32 eeBoneGroupColour(EeBoneGroup group);

class EeLimbLab {
public:
    EeLimbLab();

    EeAnimal animal() const { return m_animal; }
    // 0 the human arm, 1 the animal's own limb.
    double progress() const { return m_progress; }
    void setProgress(double progress) { m_progress = progress; }
    const std::optional<EeBoneGroup>& group() const { return m_group; }
    void setGroup(std::optional<EeBoneGroup> group) { m_group = group; }
    int wrongs() const { return m_wrongs; }

    const std::set<EeBoneGroup>& paintedOn(EeAnimal animal) const;
    const std::set<EeBoneGroup>& paintedNow() const { return paintedOn(m_animal); }
    // Nothing changes for the human, the coloured reference.
    void select(EeAnimal animal);
    bool done(EeAnimal animal) const { return int(paintedOn(animal).size()) == kEeGroupCount; }
    // Empties the current animal's paint only.
    void clearPaint();
    std::vector<EeBone> bones() const { return eeMorphBones(m_animal, m_progress); }
    // One right tap paints the bone's whole group.
    EePaintResult paint(const EeBone& bone);

private:
    EeAnimal m_animal = EeAnimal::bat;
    double m_progress = 1.0;
    std::optional<EeBoneGroup> m_group;
    std::map<EeAnimal, std::set<EeBoneGroup>> m_painted;
    int m_wrongs = 0;
};

// Fitting bones into a canvas rectangle, keeping their proportions, centred.
struct EeLimbFit {
    double scale = 1;
    QPointF origin;

    static EeLimbFit of(const std::vector<EeBone>& bones, const QRectF& rect);
    QPointF toPx(QPointF p) const { return origin + p * scale; }
    QPointF toModel(QPointF q) const { return (q - origin) / scale; }
};

// The limb stage: the human arm on the left, the animal on the right, a label under each.
struct EeLimbLayout {
    QRectF leftPanel, rightPanel, leftLabel, rightLabel;
    static EeLimbLayout of(QSizeF size);
};

}  // namespace zirvel
