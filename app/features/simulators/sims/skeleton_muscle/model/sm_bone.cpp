#include "app/features/simulators/sims/skeleton_muscle/model/sm_bone.h"

#include "app/features/simulators/sims/bio_common/model/bio_text.h"

#include <algorithm>

namespace zirvel::sm {

void SmBone::press(double f)
{
    if (broken)
        return;
    if (f >= breakingForce()) {
        broken = true;
        bend = 0;
        return;
    }
    bend = f * ((1 - mineral) * 0.97 + 0.03);
    maxBend = std::max(maxBend, bend);
}

bool SmBoneLab::selectedBusy() const
{
    return (m_selected == SmBoneKind::vinegar && m_soaking) || (m_selected == SmBoneKind::heated && m_heating);
}

void SmBoneLab::advance(double dt)
{
    if (m_soaking) {
        m_soakDays = std::min(kSoakDays, m_soakDays + 2 * dt);
        SmBone& b = boneOf(SmBoneKind::vinegar);
        b.mineral = 1 - m_soakDays / kSoakDays;
        if (m_soakDays >= kSoakDays) {
            m_soaking = false;
            b.mineral = 0;
        }
    }
    if (m_heating) {
        m_heatProgress = std::min(1.0, m_heatProgress + dt / 2.5);
        SmBone& b = boneOf(SmBoneKind::heated);
        b.collagen = 1 - m_heatProgress;
        if (m_heatProgress >= 1) {
            m_heating = false;
            b.collagen = 0;
        }
    }
    if (!m_pressTime)
        return;
    const double t = *m_pressTime + dt;
    const double f = t <= kPressPeak ? t / kPressPeak : std::max(0.0, 2 - t / kPressPeak);
    setForce(f);
    if (t >= kPressEnd || bone().broken) {
        m_pressTime.reset();
        // A whole bone springs back straight; a broken one keeps the force it broke at.
        if (!bone().broken)
            setForce(0);
    } else {
        m_pressTime = t;
    }
}

void SmBoneLab::setForce(double f)
{
    if (selectedBusy())
        return;
    m_force = std::clamp(f, 0.0, 1.0);
    boneOf(m_selected).press(m_force);
}

void SmBoneLab::startPress()
{
    if (selectedBusy() || bone().broken)
        return;
    m_pressTime = 0.0;
}

void SmBoneLab::startSoak()
{
    if (m_soakDays < kSoakDays && !m_soaking)
        m_soaking = true;
}

void SmBoneLab::startHeat()
{
    if (m_heatProgress < 1 && !m_heating)
        m_heating = true;
}

void SmBoneLab::select(SmBoneKind kind)
{
    m_selected = kind;
    m_force = 0;
    m_pressTime.reset();
    boneOf(kind).bend = 0;
}

void SmBoneLab::reset()
{
    m_bones = {};
    m_soakDays = 0;
    m_soaking = false;
    m_heatProgress = 0;
    m_heating = false;
    m_force = 0;
    m_pressTime.reset();
}

QString smBoneStation(SmBoneKind kind)
{
    switch (kind) {
    case SmBoneKind::vinegar:
        return bioSay("Цуу");
    case SmBoneKind::normal:
        return bioSay("Хэвийн");
    case SmBoneKind::heated:
        break;
    }
    return bioSay("Зуух");
}

QString smBoneName(SmBoneKind kind, const SmBone& bone)
{
    switch (kind) {
    case SmBoneKind::vinegar:
        return bone.mineral >= 0.01 ? bioSay("Цуунд хийх яс") : bioSay("Цуунд байсан яс");
    case SmBoneKind::normal:
        return bioSay("Хэвийн яс");
    case SmBoneKind::heated:
        break;
    }
    return bone.collagen >= 0.01 ? bioSay("Халаах яс") : bioSay("Халаасан яс");
}

std::optional<QString> smBoneResult(const SmBoneLab& lab)
{
    const SmBone& b = lab.bone();
    if (b.broken)
        return bioSay("Хэврэг яс бутарлаа");
    if (b.maxBend < 0.02 && lab.force() < 0.05)
        return std::nullopt;
    if (b.mineral < 0.5)
        return bioSay("Резин шиг нугарна");
    if (b.collagen >= 0.5)
        return bioSay("Бат — бараг нугарахгүй");
    return bioSay("Хатуу ч хэврэг");
}

QString smBoneHint(const SmBoneLab& lab)
{
    if (!lab.soakDone() && !lab.soaking() && !lab.heatDone() && !lab.heating())
        return bioSay("Нэг ясыг цуунд 7 хоног байлгаж, нөгөөг зууханд халаа. Дараа нь гурвууланг нь дарж үз.");
    return smBoneExplain(lab);
}

QString smBoneExplain(const SmBoneLab& lab)
{
    const SmBone& b = lab.bone();
    const SmBoneKind kind = lab.selected();
    if (kind == SmBoneKind::vinegar && lab.soaking())
        return bioSay("Цуу ясны эрдэс бодисыг уусгаж байна…");
    if (kind == SmBoneKind::heated && lab.heating())
        return bioSay("Гал ясны коллагеныг шатааж байна…");
    if (b.mineral < 0.01)
        return bioSay("Цуу эрдэс бодисыг уусгасан. Үлдсэн коллаген уян тул яс хэлбэрээ хадгалсан ч резин шиг "
                      "нугарна.");
    if (b.collagen >= 0.01) {
        switch (kind) {
        case SmBoneKind::vinegar:
            return bioSay("Ясыг цуунд 7 хоног байлгаад дарж үз.");
        case SmBoneKind::normal:
            return bioSay("Эрдэс бодис ясыг хатуу, коллаген уян болгоно — хоёулаа байхад яс бат.");
        case SmBoneKind::heated:
            return bioSay("Ясыг зууханд халаагаад дарж үз.");
        }
    }
    return bioSay("Гал коллагеныг шатаасан. Коллагенгүй яс хэлбэрээ хадгалсан ч хэврэг: бага зэрэг дарахад "
                  "бутарна.");
}

}  // namespace zirvel::sm
