#include "app/features/activities/content/drag/solvent_solute_board.h"

#include <algorithm>

namespace zirvel {

const std::array<SolventRound, SolventSoluteBoard::kRounds>& SolventSoluteBoard::rounds()
{
    static const std::array<SolventRound, kRounds> table{{
        {QStringLiteral("Давстай ус"), QStringLiteral("pic:saltwater-glass"), QStringLiteral("Ус"),
         QStringLiteral("Хоолны давс"), QStringLiteral("Их хэмжээтэй байгаа нь уусгагч байдаг.")},
        {QStringLiteral("Чихэртэй цай"), QStringLiteral("pic:hot-tea"), QStringLiteral("Цай (ус)"),
         QStringLiteral("Элсэн чихэр"), QStringLiteral("Халуун цайнд чихэр хурдан уусдаг.")},
        {QStringLiteral("Хийжүүлсэн ундаа"), QStringLiteral("pic:soda-drink"), QStringLiteral("Ус"),
         QString::fromUtf8("CO₂ хий"), QStringLiteral("Хий ч бас шингэнд уусдаг!")},
        {QStringLiteral("Иодын уусмал"), QStringLiteral("pic:iodine"), QStringLiteral("Спирт"),
         QStringLiteral("Иод"), QStringLiteral("Уусгагч заавал ус байх албагүй.")},
        {QStringLiteral("Шохойн ус"), QStringLiteral("pic:limewater-glass"), QStringLiteral("Ус"),
         QString::fromUtf8("Ca(OH)₂"), QStringLiteral("Тунгалаг шохойн ус бол уусмал.")},
        {QStringLiteral("Агаар"), QStringLiteral("pic:air"), QString::fromUtf8("Азот N₂"),
         QString::fromUtf8("Хүчилтөрөгч O₂"),
         QStringLiteral("Агаар бол хийн уусмал: их нь (78% азот) уусгагч.")},
    }};
    return table;
}

std::optional<int> SolventSoluteBoard::zoneOf(int chip) const
{
    for (const auto& [c, z] : m_placements)
        if (c == chip)
            return z;
    return std::nullopt;
}

std::optional<int> SolventSoluteBoard::chipInZone(int zone) const
{
    for (const auto& [c, z] : m_placements)
        if (z == zone)
            return c;
    return std::nullopt;
}

QList<int> SolventSoluteBoard::trayChips() const
{
    QList<int> chips;
    const QList<int> order = m_round % 2 == 0 ? QList<int>{1, 0} : QList<int>{0, 1};
    for (int chip : order)
        if (!zoneOf(chip))
            chips << chip;
    return chips;
}

bool SolventSoluteBoard::solved() const
{
    return zoneOf(0) == 0 && zoneOf(1) == 1;
}

std::vector<int> SolventSoluteBoard::misplacedChips() const
{
    std::vector<int> chips;
    for (int chip = 0; chip < 2; ++chip)
        if (zoneOf(chip) != chip)
            chips.push_back(chip);
    return chips;
}

bool SolventSoluteBoard::accepts(int zone, int chip) const
{
    const auto held = chipInZone(zone);
    return !held || *held == chip;
}

bool SolventSoluteBoard::drop(int chip, int zone)
{
    if (chip < 0 || chip > 1 || zone < 0 || zone > 1 || !accepts(zone, chip))
        return false;
    std::erase_if(m_placements, [chip](const auto& p) { return p.first == chip; });
    m_placements.emplace_back(chip, zone);
    m_selected.reset();
    return true;
}

bool SolventSoluteBoard::returnToTray(int chip)
{
    return std::erase_if(m_placements, [chip](const auto& p) { return p.first == chip; }) > 0;
}

void SolventSoluteBoard::tapTrayChip(int chip)
{
    if (zoneOf(chip))
        return;
    if (m_selected == chip)
        m_selected.reset();
    else
        m_selected = chip;
}

bool SolventSoluteBoard::tapZone(int zone)
{
    if (!m_selected || chipInZone(zone))
        return false;
    return drop(*m_selected, zone);
}

void SolventSoluteBoard::nextRound()
{
    if (m_round < kRounds - 1)
        ++m_round;
    m_placements.clear();
    m_selected.reset();
}

void SolventSoluteBoard::recordExamRound()
{
    if (!m_placements.empty())
        m_exam[m_round] = solved();
}

int SolventSoluteBoard::examSolved() const
{
    return int(std::count_if(m_exam.begin(), m_exam.end(), [](const auto& e) { return e.second; }));
}

}  // namespace zirvel
