#include "app/features/simulators/sims/fermentation/model/fm_views.h"

#include "app/features/simulators/sims/fermentation/model/fm_text.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace zirvel::fm {

namespace {

constexpr double kEps = 1e-9;
const QString kNbsp = QStringLiteral("\u00A0");

QString label(int i, const QString& what)
{
    return QString::number(i + 1) + QStringLiteral(" · ") + what;
}

QString degLabel(int i, int temp)
{
    return label(i, QString::number(temp) + kNbsp + QStringLiteral("°C"));
}

// Samples every `step` up to the lab time, then a last point at the lab time itself.
FmSeries sampled(double time, double step, bool alwaysLast,
                 const std::function<double(double)>& value)
{
    FmSeries s;
    double last = -1;
    for (int k = 0; k * step <= time + kEps; ++k) {
        last = k * step;
        s.points.emplace_back(last, value(last));
    }
    if (alwaysLast || s.points.empty() || time > last + kEps)
        s.points.emplace_back(time, value(time));
    return s;
}

}  // namespace

QRgb fmTempColor(int temp)
{
    if (temp <= 4)
        return kFmDeepBlue;
    if (temp <= 20)
        return kFmBlue;
    if (temp <= 59)
        return kFmAmber;
    return kFmRed;
}

FmGraphData fmGraphData(const FmYeastLab& lab)
{
    FmGraphData g;
    g.unit = fmText("мин");
    g.xMax = 20;
    g.xStep = 5;
    g.yMin = 0;
    double top = 0;
    for (int i = 0; i < kFmVessels; ++i)
        top = std::max(top, lab.mean(i, 20));
    g.yMax = top <= 10 ? 10 : top <= 25 ? 25 : 50;
    g.yStep = g.yMax / 5;
    g.decimals = 0;
    for (int i = 0; i < kFmVessels; ++i) {
        const FmFlask& f = lab.flasks[size_t(i)];
        const QRgb color = fmTempColor(f.steps.front().temp);
        // The flask's curves are looked up once: the graph reads them at every sample.
        std::vector<FmCurve> curves;
        for (int r = 0; r < lab.repeats; ++r)
            curves.push_back(lab.curve(i, r));
        FmSeries s = sampled(lab.time, 0.25, false, [&](double t) {
            double sum = 0;
            for (const FmCurve& c : curves)
                sum += fmCurveAt(c, t);
            return sum / double(curves.size());
        });
        s.color = color;
        s.dashed = f.moved();
        g.series.push_back(std::move(s));
        g.colors.push_back(color);
        g.labels << label(i, fmFlaskTempText(f, lab.time));
        g.values << fmNum(lab.mean(i), 1);
        for (size_t k = 1; k < f.steps.size(); ++k)
            g.marks.push_back(f.steps[k].at);
    }
    return g;
}

FmGraphData fmGraphData(const FmThermosLab& lab)
{
    static const QRgb kByPosition[] = {kFmAmber, kFmBlue, kFmRed, kFmDeepBlue};
    FmGraphData g;
    g.unit = fmText("цаг");
    g.xMax = 72;
    g.xStep = 24;
    g.yMin = 18;
    g.yMax = 28;
    g.yStep = 2;
    for (int i = 0; i < kFmVessels; ++i) {
        const FmJar& jar = lab.jars[size_t(i)];
        FmSeries s = sampled(lab.time, 2, true, [&](double t) { return fmJarTemp(jar, t); });
        s.color = kByPosition[i];
        g.series.push_back(std::move(s));
        g.colors.push_back(kByPosition[i]);
        g.labels << label(i, jar.germinating ? fmText("соёолж буй") : fmText("чанасан"));
        g.values << fmNum(lab.temp(i), 1);
    }
    return g;
}

FmGraphData fmGraphData(const FmYogurtLab& lab)
{
    FmGraphData g;
    g.unit = fmText("цаг");
    g.xMax = 8;
    g.xStep = 2;
    g.yMin = 4;
    g.yMax = 7;
    g.yStep = 0.5;
    g.decimals = 1;
    g.ref = 4.6;
    g.refLabel = fmPh(4.6);
    for (int i = 0; i < kFmVessels; ++i) {
        const FmMilk& milk = lab.milks[size_t(i)];
        FmSeries s = sampled(lab.time, 0.25, true, [&](double t) { return fmMilkPh(milk, t); });
        s.color = fmTempColor(milk.temp);
        s.dashed = !milk.starter;
        g.series.push_back(std::move(s));
        g.colors.push_back(fmTempColor(milk.temp));
        g.labels << degLabel(i, milk.temp);
        g.values << fmNum(lab.ph(i), 1);
    }
    return g;
}

FmGraphData fmGraphData(const FmDoughLab& lab)
{
    FmGraphData g;
    g.unit = fmText("мин");
    g.xMax = 40;
    g.xStep = 10;
    g.yMin = 100;
    g.yMax = 200;
    g.yStep = 20;
    for (int i = 0; i < kFmVessels; ++i) {
        const FmDough& dough = lab.doughs[size_t(i)];
        FmSeries s = sampled(lab.time, 1, true, [&](double t) { return fmDoughVolume(dough, t); });
        s.color = fmTempColor(dough.temp);
        s.dashed = !dough.yeast;
        g.series.push_back(std::move(s));
        g.colors.push_back(fmTempColor(dough.temp));
        g.labels << degLabel(i, dough.temp);
        g.values << QString::number(std::lround(lab.volume(i)));
    }
    return g;
}

QString fmGraphTitle(FmMode mode, int repeats)
{
    switch (mode) {
    case FmMode::yeast:
        return repeats > 1 ? fmText("ХИЙ, МЛ · ДУНДАЖ") : fmText("ХИЙ, МЛ");
    case FmMode::thermos:
        return fmText("ТЕМПЕРАТУР, °C");
    case FmMode::yogurt:
        return QStringLiteral("pH");
    case FmMode::dough:
        return fmText("ЭЗЛЭХҮҮН, МЛ");
    }
    return {};
}

FmCellData fmCellData(const FmYeastLab& lab, int i)
{
    const FmFlask& f = lab.flasks[size_t(i)];
    FmCellData c;
    c.name = fmYeastLabel(f.yeast);
    c.cap = fmSugarText(f.sugar) + QStringLiteral(" · ") + fmFlaskTempText(f, lab.time);
    c.cap2 = fmAirShort(f.air);
    if (lab.repeats > 1) {
        c.value = fmTextArgs("Дундаж {0}", {fmMl(lab.mean(i))});
        QStringList reps;
        for (double g : lab.gases(i))
            reps << fmNum(g, 1);
        c.reps = reps.join(QStringLiteral(" · "));
    } else {
        c.value = fmMl(lab.gas(i, 0));
    }
    return c;
}

FmCellData fmCellData(const FmThermosLab& lab, int i)
{
    const FmJar& jar = lab.jars[size_t(i)];
    FmCellData c;
    c.name = jar.germinating ? fmText("Соёолж буй") : fmText("Чанасан");
    c.cap = jar.sterile ? fmText("ариутгасан") : fmText("ариутгаагүй");
    c.cap2 = jar.thermos ? fmText("термос") : fmText("энгийн шил");
    c.value = fmNum(lab.temp(i), 1) + kNbsp + QStringLiteral("°C");
    return c;
}

FmCellData fmCellData(const FmYogurtLab& lab, int i)
{
    const FmMilk& milk = lab.milks[size_t(i)];
    FmCellData c;
    c.name = fmDeg(milk.temp);
    c.cap = milk.starter ? fmText("хөрөнгөтэй") : fmText("хөрөнгөгүй");
    c.cap2 = fmMilkStateName(fmMilkState(lab.ph(i)));
    c.value = fmPh(lab.ph(i));
    return c;
}

FmCellData fmCellData(const FmDoughLab& lab, int i)
{
    const FmDough& dough = lab.doughs[size_t(i)];
    FmCellData c;
    c.name = fmDeg(dough.temp);
    c.cap = dough.yeast ? fmText("исгэгчтэй") : fmText("исгэгчгүй");
    c.cap2 = fmTextArgs("эхэндээ 100{0}мл", {kNbsp});
    c.value = fmVolText(lab.volume(i));
    return c;
}

namespace {

template <class Lab>
FmTableData table(const Lab& lab, bool compact, const QString& vessel, int reps,
                  const QString& unit, const std::function<QStringList(int)>& values)
{
    FmTableData t;
    t.header << vessel;
    if (reps > 1) {
        for (int r = 1; r <= reps; ++r)
            t.header << fmTextArgs("{0}-р", {QString::number(r)});
        t.header << fmText("Дундаж");
    } else {
        t.header << unit;
    }
    for (int i = 0; i < kFmVessels; ++i) {
        const FmCellData cell = fmCellData(lab, i);
        QStringList row{QStringList{QString::number(i + 1), cell.name, cell.cap, cell.cap2}.join(
            QStringLiteral(" · "))};
        row << values(i);
        t.rows.push_back(row);
        t.tinted.push_back(std::find(lab.pair.begin(), lab.pair.end(), i) != lab.pair.end());
    }
    const int columns = int(t.header.size()) - 1;
    if (compact && reps > 1) {
        t.weights.push_back(44);
        for (int r = 0; r < reps; ++r)
            t.weights.push_back(13);
        t.weights.push_back(17);
    } else {
        t.weights.push_back(52);
        for (int k = 0; k < columns; ++k)
            t.weights.push_back(columns == 1 ? 22 : 12);
    }
    return t;
}

}  // namespace

FmTableData fmTableData(const FmYeastLab& lab, bool compact)
{
    return table(lab, compact, fmText("Колбо"), lab.repeats, fmText("Хий, мл"), [&](int i) {
        QStringList out;
        if (lab.repeats > 1) {
            for (double g : lab.gases(i))
                out << fmNum(g, 1);
            out << fmNum(lab.mean(i), 1);
        } else {
            out << fmNum(lab.gas(i, 0), 1);
        }
        return out;
    });
}

FmTableData fmTableData(const FmThermosLab& lab, bool compact)
{
    return table(lab, compact, fmText("Сав"), 1, QStringLiteral("°C"),
                 [&](int i) { return QStringList{fmNum(lab.temp(i), 1)}; });
}

FmTableData fmTableData(const FmYogurtLab& lab, bool compact)
{
    return table(lab, compact, fmText("Шил"), 1, QStringLiteral("pH"),
                 [&](int i) { return QStringList{fmNum(lab.ph(i), 1)}; });
}

FmTableData fmTableData(const FmDoughLab& lab, bool compact)
{
    return table(lab, compact, fmText("Зуурмаг"), 1, fmText("мл"),
                 [&](int i) { return QStringList{QString::number(std::lround(lab.volume(i)))}; });
}

FmVerdictLook fmVerdictLook(std::optional<FmFairness> fairness)
{
    if (fairness == FmFairness::fair)
        return {0xFFDFF2E6, 0xFF1A936F, 0xFF155F49, 0xFF1A936F, FmVerdictIcon::tick};
    if (fairness == FmFairness::unfair)
        return {0xFFFCE3DE, 0xFFD94B3D, 0xFF8E2219, 0xFFD94B3D, FmVerdictIcon::exclamation};
    // Ink at 35 %.
    return {0xFFFFFFFF, 0x592A1F1D, 0xFF4F3E38, 0xFF7A6B63, FmVerdictIcon::compare};
}

FmView fmNextView(FmView view)
{
    switch (view) {
    case FmView::picture:
        return FmView::graph;
    case FmView::graph:
        return FmView::table;
    case FmView::table:
        return FmView::picture;
    }
    return FmView::picture;
}

}  // namespace zirvel::fm
