#include "app/features/activities/content/colour/precip_gallery_model.h"

#include "app/core/l10n/l10n_string.h"
#include "app/features/activities/content/colour/ion_colours.h"

#include <algorithm>

namespace zirvel {

namespace {

GalleryTube solid(const char* formula, const char* name, QRgb colour, const char* note = nullptr)
{
    return {QString::fromUtf8(formula), QString::fromUtf8(name), colour, true,
            note ? QString::fromUtf8(note) : QString()};
}

QList<GalleryTube> solutions()
{
    QList<GalleryTube> out;
    for (const IonColour& ion : ionColours()) {
        QString note;
        if (ion.ion == QStringLiteral("MnO₄⁻"))
            note = QStringLiteral("Гүн ягаан уусмал — перманганат ионы онцлог өнгө!");
        else if (ion.ion == QStringLiteral("CrO₄²⁻"))
            note = QStringLiteral("Шар уусмал — хромат ионы тод өнгө!");
        out.push_back({ion.ion, ion.colourName, ion.colour, false, note});
    }
    return out;
}

}  // namespace

const QList<GalleryTab>& PrecipGalleryModel::tabs()
{
    const QRgb white = 0xFFF4F4F0, black = 0xFF35322E;
    static const QList<GalleryTab> table{
        {QStringLiteral("Ионы өнгө"), 0xFF3D84C6, solutions()},
        {QStringLiteral("Гидроксид тунадас"),
         0xFF0D9D88,
         {solid("Cu(OH)₂", "цэнхэр", 0xFF64B5F6, "Цэнхэр тунадас — Cu²⁺ ионыг таних урвал!"),
          solid("Fe(OH)₃", "улаан хүрэн", 0xFFA1553A,
                "Улаан хүрэн тунадас — Fe³⁺ ионыг таних урвал!"),
          solid("Fe(OH)₂", "ногоон саарал", 0xFF8FA98F), solid("Ni(OH)₂", "ногоон", 0xFF4CAF7D),
          solid("Cr(OH)₃", "саарал ногоон", 0xFF7BA05B), solid("Co(OH)₂", "ягаан", 0xFFE57FA3),
          solid("Mg(OH)₂", "цагаан", white), solid("Al(OH)₃", "цагаан", white),
          solid("Zn(OH)₂", "цагаан", white), solid("AgOH", "бор", 0xFF8D6E63),
          solid("Pb(OH)₂", "цагаан", white)}},
        {QStringLiteral("Бусад тунадас"),
         0xFFE95A8F,
         {solid("AgCl", "цагаан", white, "Цагаан тунадас — Cl⁻ ионыг Ag⁺-ээр таньдаг!"),
          solid("AgBr", "шаргал цагаан", 0xFFF0E6C8), solid("AgI", "шар", 0xFFF2D24B),
          solid("PbI₂", "тод шар", 0xFFFFD400, "Тод шар тунадас — \"алтан бороо\" гэж алдартай!"),
          solid("BaSO₄", "цагаан", white, "Цагаан тунадас — SO₄²⁻ ионыг таних гол урвал!"),
          solid("CaCO₃", "цагаан", white), solid("CdS", "шар", 0xFFF2C41D),
          solid("PbS", "хар", black), solid("CuS", "хар", black),
          solid("Ag₂CrO₄", "улаан хүрэн", 0xFFA8402A), solid("PbCrO₄", "шар", 0xFFF5C518),
          solid("Bi₂S₃", "хар хүрэн", 0xFF4A3428)}},
    };
    return table;
}

GalleryRack PrecipGalleryModel::rackFor(QSizeF available, int tubes)
{
    GalleryRack r;
    const double h = available.height();
    const int n = std::max(1, tubes);
    r.tall = h >= kTallHeight;
    r.padding = h >= 190 ? 12 : 6;
    if (r.tall) {
        r.sidePadding = 14;
        r.tubeHeight = kTubeNatural;
        r.cellWidth = kCellWidth;
        r.box = QSizeF(n * kCellWidth + (n - 1) * kCellGap + 2 * r.sidePadding,
                       r.tubeHeight + kLabels + 2 * r.padding);
        r.scale = std::min(available.width() / r.box.width(), kTallBoxHeight / r.box.height());
        return r;
    }
    r.sidePadding = 6;
    r.tubeHeight = std::clamp(h - 5 - 2 * r.padding - kLabels, kMinTube, kTubeNatural);
    r.box = QSizeF(available.width(), r.tubeHeight + kLabels + 2 * r.padding);
    r.cellWidth = std::max(0.0, available.width() - 2 * r.sidePadding) / n;
    return r;
}

const GalleryTube* PrecipGalleryModel::selectedTube() const
{
    if (!m_selected)
        return nullptr;
    return &tabs()[m_tab].tubes[*m_selected];
}

void PrecipGalleryModel::openTab(int tab)
{
    if (tab < 0 || tab >= kTabs)
        return;
    m_tab = tab;
    m_selected.reset();
    m_viewed.insert(tab);
}

void PrecipGalleryModel::select(int tube)
{
    if (tube >= 0 && tube < tabs()[m_tab].tubes.size())
        m_selected = tube;
}

QString PrecipGalleryModel::caption() const
{
    const GalleryTube* tube = selectedTube();
    if (!tube)
        return tr(QStringLiteral("Хуруу шил дээр дараад үзээрэй 👆"));
    if (!tube->note.isEmpty())
        return tr(tube->note);
    // Each part is translated on its own and joined, so no joined key is needed.
    return tr(tube->formula) + QStringLiteral(" — ") + tr(tube->colourName);
}

}  // namespace zirvel
