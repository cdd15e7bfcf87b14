#include "app/features/simulators/sims/flame_test/model/flame_test_lab.h"

#include "app/core/format/number_text.h"
#include "app/features/simulators/sims/common/model/lab_text.h"
#include "platform/app/random.h"

#include <algorithm>
#include <cmath>

namespace zirvel::ft {

const FtSalt* ftSaltById(const QString& id)
{
    for (const FtSalt& salt : ftSalts())
        if (salt.id == id)
            return &salt;
    return nullptr;
}

quint32 ftTowardsWhite(quint32 c, double share)
{
    const QColor from = QColor::fromRgba(c);
    auto mix = [share](int v) { return int(std::lround(v + (255 - v) * share)); };
    return QColor(mix(from.red()), mix(from.green()), mix(from.blue()), from.alpha()).rgba();
}

QString ftMmolText(double mmol)
{
    return labTextArgs(QStringLiteral("{0} ммоль"), {numText(mmol, 2)});
}

FlameTestLab::FlameTestLab(platform::app::RandomSource& rng)
    : m_rng(rng)
{
}

void FlameTestLab::drip()
{
    if (m_quiz)
        return;
    if (m_selected == kFtEthanol) {
        ++m_ethanol;
        return;
    }
    ++m_amounts[m_selected];
    m_lastSaltId = m_selected;
}

void FlameTestLab::ignite()
{
    if (m_quiz || m_lit || m_ethanol <= 0)
        return;
    m_lit = true;
}

void FlameTestLab::burn(double seconds)
{
    if (m_quiz || !m_lit || seconds <= 0)
        return;
    m_ethanol = std::max(0.0, m_ethanol - seconds * kFtEthanolDropsPerSecond);
    if (m_ethanol <= 0)
        m_lit = false;
}

int FlameTestLab::ethanol() const
{
    return int(std::ceil(m_ethanol - 1e-9));
}

void FlameTestLab::wash()
{
    if (m_quiz)
        return;
    m_lit = false;
    m_ethanol = 0;
    m_amounts.clear();
    m_lastSaltId.reset();
}

void FlameTestLab::setTab(int tab)
{
    m_tab = std::clamp(tab, 0, 1);
}

void FlameTestLab::select(const QString& id)
{
    if (id == kFtEthanol || ftSaltById(id))
        m_selected = id;
}

int FlameTestLab::amountOf(const QString& id) const
{
    const auto it = m_amounts.find(id);
    return it == m_amounts.end() ? 0 : it->second;
}

const FtSalt* FlameTestLab::lastSalt() const
{
    return m_lastSaltId ? ftSaltById(*m_lastSaltId) : nullptr;
}

quint32 FlameTestLab::flameColor() const
{
    const FtSalt* salt = m_quiz ? m_target : lastSalt();
    return salt ? salt->color : kFtEthanolFlame;
}

quint32 FlameTestLab::loadedColor() const
{
    const FtSalt* salt = ftSaltById(m_selected);
    return salt ? salt->color : kFtEthanolLiquid;
}

quint32 FlameTestLab::speckColor() const
{
    const FtSalt* salt = lastSalt();
    return salt ? ftTowardsWhite(salt->color, 0.55) : 0xFFFFFFFF;
}

int FlameTestLab::totalSalt() const
{
    int total = 0;
    for (const auto& [id, count] : m_amounts)
        total += count;
    return total;
}

bool FlameTestLab::spark() const
{
    const QString fe = QStringLiteral("fecl3");
    if (m_quiz)
        return m_target && m_target->id == fe;
    return m_lit && m_lastSaltId == fe;
}

QString FlameTestLab::explain() const
{
    const FtSalt* last = lastSalt();
    if (m_lit && !last)
        return labText(QStringLiteral("Этанол C₂H₅OH цэвэр ХӨХ дөлөөр шатаж байна — металлын ион "
                                      "байхгүй үед дөл будагдахгүй."));
    if (m_lit)
        return labTextArgs(QStringLiteral("{0} Аналитик химид ионыг ингэж таньдаг."),
                           {labText(last->note)});
    if (m_ethanol <= 0)
        return labText(QStringLiteral("Эхлээд «Этанол» табаас этанолоо сонгоод дуслын товчоор "
                                      "таваг руу дусаа. Дараа нь дөлний товчоор асаана."));
    if (m_amounts.empty())
        return labTextArgs(QStringLiteral("Этанол бэлэн ({0} ммоль). Дөлний товчоор асаа! Дараа нь "
                                          "давс нэмбэл дөл өнгөө солино."),
                           {numText(ethanolMmol(), 2)});
    return labText(QStringLiteral("Этанол ба давс бэлэн. Дөлний товчоор асаахад ионы электрон "
                                  "өдөөгдөж, буцахдаа өөрийн өнгийн гэрэл цацруулна!"));
}

std::vector<FtAmountRow> FlameTestLab::amountRows() const
{
    std::vector<FtAmountRow> rows;
    if (m_ethanol > 0)
        rows.push_back({QStringLiteral("C₂H₅OH"), ftMmolText(ethanolMmol())});
    for (const FtSalt& salt : ftSalts())
        if (const int n = amountOf(salt.id); n > 0)
            rows.push_back({salt.formula, ftMmolText(n * kFtSaltMmolPerDrop)});
    return rows;
}

FtStageInputs FlameTestLab::stageInputs() const
{
    FtStageInputs in;
    in.color = flameColor();
    in.spark = spark();
    in.speckColor = speckColor();
    in.dropColor = loadedColor();
    if (m_quiz) {
        in.lit = true;
        in.ethanol = 10;
        in.saltDrops = 0;
        in.buretteColor = 0xFFFFFFFF;
        in.showPool = false;
    } else {
        in.lit = m_lit;
        in.ethanol = ethanol();
        in.saltDrops = totalSalt();
        in.buretteColor = loadedColor();
        in.showPool = !m_lit && m_ethanol > 0;
    }
    return in;
}

void FlameTestLab::toggleQuiz()
{
    if (m_quiz) {
        m_quiz = false;
        return;
    }
    m_quiz = true;
    restartQuiz();
}

void FlameTestLab::restartQuiz()
{
    m_done = false;
    m_qIndex = 0;
    m_score = 0;
    newQuestion();
}

void FlameTestLab::newQuestion()
{
    const std::vector<FtSalt>& salts = ftSalts();
    m_target = &salts[size_t(m_rng.nextInt(std::int64_t(salts.size())))];
    std::vector<const FtSalt*> rest;
    for (const FtSalt& salt : salts)
        if (salt.id != m_target->id)
            rest.push_back(&salt);
    m_rng.shuffle(rest);
    m_choices = {m_target, rest[0], rest[1], rest[2]};
    m_rng.shuffle(m_choices);
    m_picked.reset();
}

void FlameTestLab::answer(const QString& saltId)
{
    if (!m_quiz || m_done || m_picked || !m_target)
        return;
    m_picked = saltId;
    if (saltId == m_target->id)
        ++m_score;
}

void FlameTestLab::next()
{
    if (!m_quiz || m_done || !m_picked)
        return;
    if (m_qIndex < kFtQuestions - 1) {
        ++m_qIndex;
        newQuestion();
    } else {
        m_done = true;
    }
}

bool FlameTestLab::answeredRight() const
{
    return m_picked && m_target && *m_picked == m_target->id;
}

QString FlameTestLab::feedback() const
{
    if (!m_picked || !m_target)
        return labText(QStringLiteral("Дөлний өнгийг ажиглаад ионоо сонго"));
    if (answeredRight())
        return labTextArgs(QStringLiteral("Зөв! {0} {1}"),
                           {labText(m_target->ion), labText(m_target->colorName)});
    return labTextArgs(QStringLiteral("Буруу. Зөв нь: {0} {1}"),
                       {labText(m_target->ion), labText(m_target->element)});
}

}  // namespace zirvel::ft
