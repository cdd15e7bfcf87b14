#include "app/features/simulators/sims/precip_lab/model/precip_lab.h"

#include "app/features/simulators/sims/chemistry/model/chem_appearance.h"
#include "app/features/simulators/sims/common/model/lab_text.h"

#include <QColor>
#include <algorithm>
#include <cmath>

namespace zirvel::pl {

quint32 PlReagent::color() const
{
    const auto look = chemOf(formula);
    return look && look->look == ChemLook::solution ? look->argb : kPlClearWater;
}

quint32 PlMix::color() const
{
    return chemColor(formula);
}

QString PlMix::colorName() const
{
    return chemColorName(formula).value_or(QStringLiteral("цагаан"));
}

int plTotalPrecip()
{
    static const int total = [] {
        int n = 0;
        for (int c = 0; c < int(plCations().size()); ++c)
            for (int a = 0; a < int(plAnions().size()); ++a)
                n += plPair(c, a) ? 1 : 0;
        return n;
    }();
    return total;
}

bool plRedox(int cat, int an)
{
    return cat == 6 && an == 1;
}

quint32 plSolutionAfter(int cat, int an)
{
    const PlMix* m = plPair(cat, an);
    // Iodine among the products as a species of its own, not the I₂ of lead iodide.
    const bool iodine = m ? m->ionic.split(u' ').contains(QStringLiteral("I₂")) : plRedox(cat, an);
    return iodine ? kPlIodineWater : kPlClearWater;
}

QString plKey(int cat, int an)
{
    return QString::number(cat) + QLatin1Char('-') + QString::number(an);
}

quint32 plBlend(quint32 a, quint32 b, double share)
{
    const QColor x = QColor::fromRgba(a);
    const QColor y = QColor::fromRgba(b);
    auto mix = [share](int u, int v) { return int(std::lround(u + (v - u) * share)); };
    return QColor(mix(x.red(), y.red()), mix(x.green(), y.green()), mix(x.blue(), y.blue()),
                  mix(x.alpha(), y.alpha()))
        .rgba();
}

bool PrecipLab::busy() const
{
    return m_phase == PlPhase::mixing || m_phase == PlPhase::filtering ||
           m_phase == PlPhase::drying;
}

bool PrecipLab::pick(std::optional<int> cat, std::optional<int> an)
{
    if (busy())
        return false;
    if (cat && *cat >= 0 && *cat < int(plCations().size()))
        m_cat = *cat;
    if (an && *an >= 0 && *an < int(plAnions().size()))
        m_an = *an;
    m_phase = PlPhase::idle;
    m_fresh = false;
    return true;
}

void PrecipLab::start(PlPhase phase, int ms, qint64 nowMs)
{
    m_phase = phase;
    m_stepMs = ms;
    m_startMs = nowMs;
}

bool PrecipLab::doMix(qint64 nowMs)
{
    if (busy())
        return false;
    m_fresh = false;
    start(PlPhase::mixing, mix() ? kPlMixMs : kPlClearMixMs, nowMs);
    return true;
}

bool PrecipLab::doFilter(qint64 nowMs)
{
    if (!canFilter())
        return false;
    start(PlPhase::filtering, kPlFilterMs, nowMs);
    return true;
}

bool PrecipLab::doDry(qint64 nowMs)
{
    if (!canDry())
        return false;
    start(PlPhase::drying, kPlDryMs, nowMs);
    return true;
}

bool PrecipLab::reset()
{
    if (busy())
        return false;
    const bool changed = m_phase != PlPhase::idle || m_fresh;
    m_phase = PlPhase::idle;
    m_fresh = false;
    return changed;
}

double PrecipLab::progress(qint64 nowMs) const
{
    if (!busy())
        return 1.0;
    return std::clamp(double(nowMs - m_startMs) / std::max(1, m_stepMs), 0.0, 1.0);
}

bool PrecipLab::update(qint64 nowMs)
{
    if (!busy() || nowMs - m_startMs < m_stepMs)
        return false;
    switch (m_phase) {
    case PlPhase::mixing:
        if (!mix()) {
            m_phase = PlPhase::dissolved;
            m_fresh = false;
        } else {
            m_phase = PlPhase::settled;
            m_fresh = m_found.insert(plKey(m_cat, m_an)).second;
        }
        break;
    case PlPhase::filtering:
        m_phase = PlPhase::filtered;
        break;
    case PlPhase::drying:
        m_phase = PlPhase::dried;
        break;
    default:
        break;
    }
    return true;
}

bool PrecipLab::catDone(int i) const
{
    bool any = false;
    for (int j = 0; j < int(plAnions().size()); ++j) {
        if (!plPair(i, j))
            continue;
        any = true;
        if (!found(i, j))
            return false;
    }
    return any;
}

bool PrecipLab::anDone(int j) const
{
    bool any = false;
    for (int i = 0; i < int(plCations().size()); ++i) {
        if (!plPair(i, j))
            continue;
        any = true;
        if (!found(i, j))
            return false;
    }
    return any;
}

QString PrecipLab::headline() const
{
    const PlReagent& c = plCations()[size_t(m_cat)];
    const PlReagent& a = plAnions()[size_t(m_an)];
    const PlMix* m = mix();
    switch (m_phase) {
    case PlPhase::idle:
        return labTextArgs(QStringLiteral("{0} + {1} — юу болохыг таамагла"),
                           {labText(c.formula), labText(a.formula)});
    case PlPhase::mixing:
        return labText(QStringLiteral("Хоёр уусмалыг хольж байна…"));
    case PlPhase::settled:
        if (m)
            return labTextArgs(QStringLiteral("{0}↓ — {1} тунадас буулаа"),
                               {labText(m->formula), labText(m->colorName())});
        break;
    case PlPhase::dissolved:
        break;
    case PlPhase::filtering:
        return labText(QStringLiteral("Шүүлтүүрийн цаасаар шүүж байна…"));
    case PlPhase::filtered:
        return labText(QStringLiteral("Тунадас цаасан дээр үлдэж, шүүгдэс доош урслаа"));
    case PlPhase::drying:
        return labText(QStringLiteral("Тунадсыг хатааж байна…"));
    case PlPhase::dried:
        if (!m)
            break;
        switch (m->kind) {
        case PlKind::salt:
            return labTextArgs(QStringLiteral("Цэвэр {0} давс гарган авлаа"), {labText(m->formula)});
        case PlKind::hydroxide:
            return labTextArgs(QStringLiteral("Цэвэр {0} гарган авлаа"), {labText(m->formula)});
        case PlKind::mixture:
            return labText(QStringLiteral("FeS ба S-ийн холимог гарган авлаа"));
        }
    }
    return labText(QStringLiteral("Тунадас үүсэхгүй — бүх ион уусмалд үлдэнэ"));
}

PlLines PrecipLab::lines() const
{
    const PlReagent& c = plCations()[size_t(m_cat)];
    const PlReagent& a = plAnions()[size_t(m_an)];
    const PlMix* m = mix();
    if (m_phase == PlPhase::idle)
        return {labText(c.fullName) + QStringLiteral(" + ") + labText(a.fullName), {},
                labText(QStringLiteral("Доод талын «1 Хольё» товчийг дар. Уусах чанарын дүрмийг "
                                       "санаарай."))};
    if (m_phase == PlPhase::mixing)
        return {c.formula + QStringLiteral(" + ") + a.formula + QStringLiteral(" → ?"), {},
                labText(QStringLiteral("Ионууд аяганд уулзаж байна. Уусдаггүй нэгдэл үүсэх үү?"))};
    if (!m) {
        const QString title = plRedox(m_cat, m_an)
                                  ? QStringLiteral("{0} + {1} → исэлдэн ангижрах урвал")
                                  : QStringLiteral("{0} + {1} → урвал явагдахгүй");
        return {labTextArgs(title, {labText(c.ion), labText(a.ion)}), {},
                labText(plNoReason(m_cat, m_an))};
    }
    PlLines out{labText(m->molecular), labText(m->ionic), {}};
    const QString formula = labText(m->formula);
    if (m_phase == PlPhase::filtered) {
        out.body = labTextArgs(QStringLiteral("Уусдаггүй {0} шүүлтүүрийн цаасан дээр үлдэж, уусдаг "
                                              "NaNO₃ шүүгдэс болж доош урсав. Одоо «3 Хатаах» дар."),
                               {formula});
    } else if (m_phase == PlPhase::dried) {
        switch (m->kind) {
        case PlKind::salt:
            out.body = labTextArgs(QStringLiteral("Цаасан дээрх {0}-ыг угааж хатаахад цэвэр, "
                                                  "уусдаггүй давс үлдэнэ."),
                                   {formula});
            break;
        case PlKind::hydroxide:
            out.body = labTextArgs(QStringLiteral("Цаасан дээрх {0}-ыг угааж хатаахад цэвэр, "
                                                  "уусдаггүй {0} үлдэнэ."),
                                   {formula});
            break;
        case PlKind::mixture:
            out.body = labText(QStringLiteral("Цаасан дээрх тунадсыг угааж хатаахад FeS ба S-ийн "
                                              "уусдаггүй холимог үлдэнэ."));
            break;
        }
    } else {
        out.body = labText(m->note);
    }
    return out;
}

quint32 PrecipLab::swatchColor() const
{
    const PlMix* m = mix();
    if (m && m_phase != PlPhase::idle && m_phase != PlPhase::mixing)
        return m->color();
    return plBlend(plCations()[size_t(m_cat)].color(), plAnions()[size_t(m_an)].color());
}

QString PrecipLab::counterText() const
{
    return labTextArgs(QStringLiteral("Тунадас {0}/{1}"),
                       {QString::number(foundCount()), QString::number(plTotalPrecip())});
}

}  // namespace zirvel::pl
