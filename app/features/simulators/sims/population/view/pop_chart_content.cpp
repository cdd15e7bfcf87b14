#include "app/features/simulators/sims/population/view/pop_chart_content.h"

#include "app/features/simulators/sims/bio_common/model/bio_text.h"
#include "app/features/simulators/sims/population/model/pop_controller.h"

#include <algorithm>

namespace zirvel::population {

namespace {

const QColor kRed(0xFFD9534F);
const QColor kBlue(0xFF3D84C6);
const QColor kGrey(0xFF9E9E9E);
const QColor kOrange(0xFFE05A24);
const QColor kInk(0xFF2A1F1D);
const QColor kVole(0xFF8D7B68);
const QColor kBuzzard(0xFFE98A3B);
const QColor kTakhi(0xFFB07A4A);
const QColor kDzud(0xFF7FA7C9);

std::optional<double> levelOf(std::optional<PopLevel> guess)
{
    if (guess == PopLevel::k500)
        return 500;
    if (guess == PopLevel::k1000)
        return 1000;
    if (guess == PopLevel::k1500)
        return 1500;
    return std::nullopt;
}

}  // namespace

PopChart popChartFor(const PopController& c, const QFont& font)
{
    PopChart chart;
    chart.font = font;
    switch (c.mode()) {
    case PopMode::growth: {
        const std::optional<int> k = c.growth().capacity;
        chart.xMax = 20;
        chart.xTitle = bioSay("жил");
        chart.yMax = k && *k > 1000 ? 1800 : 1200;
        PopSeries line{{}, k ? kBlue : kRed, 2.6, false};
        for (std::size_t i = 0; i < c.years().size(); ++i)
            line.points.emplace_back(double(i), double(c.years()[i].count));
        chart.series.push_back(std::move(line));
        if (k)
            chart.hLines.push_back({double(*k), kGrey, bioSayArgs("Тэтгэх даац {0}", {popInt(*k)}), false});
        // A guess above the top of the chart has no line.
        if (const std::optional<double> guess = levelOf(c.levelGuess()); guess && *guess <= chart.yMax)
            chart.hLines.push_back({*guess, kOrange, {}, true});
        break;
    }
    case PopMode::predator: {
        const PopPredPrey& m = c.pred();
        chart.xMax = 40;
        chart.xTitle = bioSay("жил");
        chart.yMax = 2000;
        chart.rightMax = 60;
        chart.leftTitle = bioSay("мянга");
        chart.rightTitle = bioSay("шувуу");
        chart.leftColor = kVole;
        chart.rightColor = kBuzzard;
        PopSeries voles{{}, kVole, 2.6, false};
        PopSeries buzzards{{}, kBuzzard, 2.4, true};
        for (const PopPredPoint& p : m.points()) {
            voles.points.emplace_back(p.t, p.voles * 1000);
            buzzards.points.emplace_back(p.t, p.buzzards);
            chart.band.emplace_back(p.t, p.grass);
        }
        chart.series = {std::move(voles), std::move(buzzards)};
        if (m.removedAt)
            chart.vMarks.push_back({*m.removedAt, bioSay("зайлуулав"), kInk});
        if (m.addedAt)
            chart.vMarks.push_back({*m.addedAt, QStringLiteral("×3"), kInk});
        if (m.returnedAt)
            chart.vMarks.push_back({*m.returnedAt, bioSay("буцав"), kInk});
        break;
    }
    case PopMode::compete: {
        chart.xMax = 20;
        chart.xTitle = bioSay("өдөр");
        chart.yMax = 200;
        PopSeries aurelia{{}, kBlue, 2.6, false};
        PopSeries caudatum{{}, kRed, 2.6, false};
        for (std::size_t i = 0; i < c.days().size(); ++i) {
            aurelia.points.emplace_back(double(i), c.days()[i].aurelia);
            caudatum.points.emplace_back(double(i), c.days()[i].caudatum);
        }
        chart.series = {std::move(aurelia), std::move(caudatum)};
        break;
    }
    case PopMode::harvest: {
        const PopHarvest& h = c.harvest();
        chart.xTitle = bioSay("жил");
        if (h.takhi) {
            chart.xMax = 30;
            chart.yMax = 400;
            // A winter or a transport shows as a step at its year, from the herd before the first
            // event of that year.
            PopSeries herd{{}, kTakhi, 2.6, false};
            for (int b = 0; b <= h.year(); ++b) {
                const auto first = std::find_if(h.events.begin(), h.events.end(),
                                                [b](const PopEvent& e) { return e.year == b; });
                if (first != h.events.end())
                    herd.points.emplace_back(double(b), first->before);
                herd.points.emplace_back(double(b), h.stock[std::size_t(b)]);
            }
            chart.series.push_back(std::move(herd));
            for (int year : h.dzudYears)
                chart.vMarks.push_back({double(year), bioSay("зуд"), kDzud});
        } else {
            chart.xMax = 40;
            chart.yMax = 1000;
            PopSeries stock{{}, kBlue, 2.6, false};
            for (int y = 0; y <= h.year(); ++y) {
                stock.points.emplace_back(double(y), h.stock[std::size_t(y)]);
                if (y >= 1)
                    chart.bars.emplace_back(double(y), h.caught[std::size_t(y)]);
            }
            chart.series.push_back(std::move(stock));
        }
        break;
    }
    }
    return chart;
}

std::vector<PopLegendItem> popLegendFor(const PopController& c)
{
    switch (c.mode()) {
    case PopMode::growth: {
        std::vector<PopLegendItem> out;
        if (c.growth().capacity)
            out.push_back({kBlue, bioSay("Огдой")});
        else
            out.push_back({kRed, bioSay("Огдой — J муруй")});
        if (levelOf(c.levelGuess()))
            out.push_back({kOrange, bioSay("Чиний таамаг")});
        return out;
    }
    case PopMode::predator:
        return {{kVole, bioSay("Оготно")}, {kBuzzard, bioSay("Сар шувуу")}, {QColor(0xFFCFE3A6), bioSay("Бэлчээр"), true}};
    case PopMode::compete:
        // Species names stay in Latin in every language.
        return {{kBlue, QStringLiteral("P. aurelia")},
                {kRed, QStringLiteral("P. caudatum")},
                {QColor(0xFF4F3E38), bioSay("мл-т"), false, true}};
    case PopMode::harvest:
        if (c.harvest().takhi)
            return {{kTakhi, bioSay("Тахь")}};
        return {{kBlue, bioSay("Нөөц, т")}, {QColor(0xFFE9A23B), bioSay("Барьсан, т"), true}};
    }
    return {};
}

}  // namespace zirvel::population
