#pragma once
// The bone lab: three bones side by side, one soaked in vinegar (its minerals dissolve and it bends
// like rubber), one left normal and one heated in the oven (its collagen burns and it shatters),
// and a press whose force rises and falls again on the bone standing on it. All time passes
// through advance(); nothing here keeps a timer.
#include <QString>
#include <array>
#include <optional>

namespace zirvel::sm {

enum class SmBoneKind { vinegar, normal, heated };
inline constexpr std::array<SmBoneKind, 3> kSmBoneKinds{SmBoneKind::vinegar, SmBoneKind::normal, SmBoneKind::heated};

struct SmBone {
    double mineral = 1;    // share of the minerals left (only the vinegar bone loses them)
    double collagen = 1;   // share of the collagen left (only the heated bone loses it)
    bool broken = false;   // a broken bone ignores every press
    double bend = 0;       // bend under the press, 0 straight
    double maxBend = 0;    // the largest bend since the bone was made

    // The force at which the bone shatters.
    double breakingForce() const { return 2 * collagen + 0.18; }
    void press(double f);
};

class SmBoneLab {
public:
    // One press cycle: the force climbs to full in kPressPeak seconds and falls back by kPressEnd.
    static constexpr double kPressPeak = 1.2;
    static constexpr double kPressEnd = 2.4;
    static constexpr double kSoakDays = 7;

    SmBone& boneOf(SmBoneKind kind) { return m_bones[std::size_t(kind)]; }
    const SmBone& boneOf(SmBoneKind kind) const { return m_bones[std::size_t(kind)]; }
    // The bone on the press.
    const SmBone& bone() const { return boneOf(m_selected); }

    double soakDays() const { return m_soakDays; }
    bool soaking() const { return m_soaking; }
    double heatProgress() const { return m_heatProgress; }
    bool heating() const { return m_heating; }
    bool soakDone() const { return m_soakDays >= kSoakDays; }
    bool heatDone() const { return m_heatProgress >= 1; }
    SmBoneKind selected() const { return m_selected; }
    double force() const { return m_force; }
    std::optional<double> pressTime() const { return m_pressTime; }
    // The bone on the press is in the vinegar or in the oven now: it cannot be pressed.
    bool selectedBusy() const;

    void advance(double dt);
    void setForce(double f);
    void startPress();
    void startSoak();
    void startHeat();
    void select(SmBoneKind kind);
    // Fresh bones, nothing started; the bone on the press stays chosen.
    void reset();

private:
    std::array<SmBone, 3> m_bones{};
    double m_soakDays = 0;
    bool m_soaking = false;
    double m_heatProgress = 0;
    bool m_heating = false;
    SmBoneKind m_selected = SmBoneKind::normal;
    double m_force = 0;
    std::optional<double> m_pressTime;
};

QString smBoneStation(SmBoneKind kind);
QString smBoneName(SmBoneKind kind, const SmBone& bone);
// None while the bone on the press has hardly been touched.
std::optional<QString> smBoneResult(const SmBoneLab& lab);
QString smBoneHint(const SmBoneLab& lab);
QString smBoneExplain(const SmBoneLab& lab);

}  // namespace zirvel::sm
