#include "app/features/simulators/sims/eco_cycle/model/eco_cycle_puzzle.h"

#include <algorithm>

namespace zirvel::eco {

namespace {

const QString kStartNote = QStringLiteral(
    "Дүр зураг дээрх 4 бохирдуулагч дээр дарж арилга, дараа нь доод тавиураас тохирох шийдлийг "
    "үүр рүү нь чирж тавь.");
const QString kDoneNote = QStringLiteral(
    "Гол цэнхэрлэж, агаар цэлмэж, солонго татлаа. Загас, эрвээхэй, цэцэг эргэн ирэв — экосистем "
    "тэнцвэрээ оллоо.");

}  // namespace

const std::vector<EcoSpot>& ecoSpots()
{
    static const std::vector<EcoSpot> spots{
        {QStringLiteral("sewage"), QStringLiteral("pic:sewage-pipe"), QStringLiteral("Бохир ус"),
         0.24, 0.58, 0xFF3D84C6, QStringLiteral("Ус цэвэрлэх"),
         QStringLiteral("Бохир ус голд цутгахаа зогслоо — усны ууссан O₂ аажим нэмэгдэнэ. Одоо "
                        "цэвэрлэх байгууламж чирч тавь.")},
        {QStringLiteral("dump"), QStringLiteral("pic:trash-pile"), QStringLiteral("Хогийн овоолго"),
         0.52, 0.8, 0xFFE97A2B, QStringLiteral("Хог ангилах"),
         QStringLiteral("Овоолгын шүүрэл хөрс, гүний ус руу нэвчдэг байсныг зогсоолоо. Одоо хог "
                        "ангилах сав чирч тавь.")},
        {QStringLiteral("fertilizer"), QStringLiteral("pic:fertilizer-spray"),
         QStringLiteral("Хэт их бордоо"), 0.88, 0.655, 0xFF4F9E53, QStringLiteral("Компост тавих"),
         QStringLiteral("Бордоог хэт цацахаа зогслоо — илүүдэл нь бороогоор гол руу урсаж замгийг "
                        "хэт ургуулдаг (эвтрофикаци). Одоо компост чирч тавь.")},
        {QStringLiteral("litter"), QStringLiteral("pic:plastic-waste"), QStringLiteral("Тарсан хог"),
         0.11, 0.83, 0xFFE95A8F, QStringLiteral("Мод тарих"),
         QStringLiteral("Гялгар хог байгальд олон арван жил задардаггүй. Түүж цэвэрлэлээ — одоо "
                        "энд мод тарь.")},
    };
    return spots;
}

const std::vector<EcoSolution>& ecoSolutions()
{
    static const std::vector<EcoSolution> solutions{
        {{QStringLiteral("plant"), QStringLiteral("pic:water-treatment-plant"),
          QStringLiteral("Цэвэрлэх байгууламж"), QStringLiteral("sewage")},
         QStringLiteral("Цэвэрлэх байгууламж бохир усыг шүүж нянг устгана — голын загас амьсгалах "
                        "O₂-той боллоо.")},
        {{QStringLiteral("bins"), QStringLiteral("pic:recycle-bins"), QStringLiteral("Ангилах сав"),
          QStringLiteral("dump")},
         QStringLiteral("Ангилсан хог дахин боловсруулагдаж шинэ түүхий эд болно — овоолго дахин "
                        "үүсэхгүй.")},
        {{QStringLiteral("compost"), QStringLiteral("pic:compost-box"),
          QStringLiteral("Байгалийн компост"), QStringLiteral("fertilizer")},
         QStringLiteral("Компост хөрсийг байгалийн аргаар тэжээнэ — азот, фосфор гол руу урсахгүй "
                        "тул замаг хэвийн, усны O₂ хадгалагдана.")},
        {{QStringLiteral("trees"), QStringLiteral("pic:tree-planting"), QStringLiteral("Мод тарих"),
          QStringLiteral("litter")},
         QStringLiteral("Мод фотосинтезээр CO₂ шингээж O₂ ялгаруулна, үндэс нь хөрсийг элэгдлээс "
                        "хамгаална.")},
    };
    return solutions;
}

const std::vector<EcoLife>& ecoLife()
{
    static const std::vector<EcoLife> life{
        {QStringLiteral("pic:flower-blossom"), 0.16, 0.665, 0.22, 0},
        {QStringLiteral("🌱"), 0.46, 0.705, 0.22, 0},
        {QStringLiteral("pic:eco-butterfly"), 0.34, 0.4, 0.47, 3},
        {QStringLiteral("pic:orange-fish"), 0.4, 0.587, 0.6, 1.5},
        {QStringLiteral("🌸"), 0.68, 0.615, 0.72, 0},
        {QStringLiteral("pic:orange-fish"), 0.66, 0.703, 0.72, 1.5},
        {QStringLiteral("pic:eco-butterfly"), 0.5, 0.47, 0.85, 3},
        {QStringLiteral("🦆"), 0.55, 0.575, 0.99, 1},
    };
    return life;
}

const EcoSpot* ecoSpotById(const QString& id)
{
    for (const EcoSpot& spot : ecoSpots())
        if (spot.id == id)
            return &spot;
    return nullptr;
}

EcoCyclePuzzle::EcoCyclePuzzle() : m_note(kStartNote) {}

bool EcoCyclePuzzle::remove(const QString& spotId)
{
    const EcoSpot* spot = ecoSpotById(spotId);
    if (!spot || isRemoved(spotId))
        return false;
    m_removed.insert(spotId);
    m_note = spot->removalNote;
    return true;
}

bool EcoCyclePuzzle::accepts(const QString& spotId, const EcoItem& item) const
{
    return isRemoved(spotId) && !m_placed.count(spotId) && item.target == spotId;
}

bool EcoCyclePuzzle::place(const QString& spotId, const EcoItem& item)
{
    if (!accepts(spotId, item))
        return false;
    m_placed.emplace(spotId, item);
    if (done()) {
        m_note = kDoneNote;
    } else {
        m_note = kStartNote;
        for (const EcoSolution& s : ecoSolutions())
            if (s.item.id == item.id)
                m_note = s.placementNote;
    }
    return true;
}

const EcoItem* EcoCyclePuzzle::placedAt(const QString& spotId) const
{
    const auto it = m_placed.find(spotId);
    return it == m_placed.end() ? nullptr : &it->second;
}

bool EcoCyclePuzzle::isUsed(const QString& solutionId) const
{
    return std::any_of(m_placed.begin(), m_placed.end(),
                       [&](const auto& entry) { return entry.second.id == solutionId; });
}

EcoSceneSizes ecoSceneSizes(QSizeF scene)
{
    const double h = scene.height();
    EcoSceneSizes s;
    s.chip = h < 215 ? 34 : h < 500 ? 40 : 52;
    s.box = s.chip + 30;
    s.slot = 0.68 * s.chip + 42;
    s.sprite = std::clamp(0.085 * h, 11.0, h >= 500 ? 28.0 : 19.0);
    return s;
}

QRectF ecoSpotBox(const EcoSpot& spot, QSizeF scene, double minWidth)
{
    const EcoSceneSizes s = ecoSceneSizes(scene);
    const double w = scene.width(), h = scene.height();
    const double box = std::max(s.box, minWidth);
    const double left = std::clamp(spot.x * w - box / 2, 2.0, std::max(2.0, w - box - 2));
    const double top = std::clamp(spot.y * h - s.slot / 2, 2.0, std::max(2.0, h - s.slot - 2));
    return {left, top, box, s.slot};
}

QPointF ecoLifeCorner(const EcoLife& life, QSizeF scene, double sprite)
{
    return {life.x * scene.width() - 0.5 * sprite, life.y * scene.height() - 0.65 * sprite};
}

double ecoTrayChipSize(double contentHeight)
{
    return contentHeight >= 700 ? 58 : 44;
}

}  // namespace zirvel::eco
