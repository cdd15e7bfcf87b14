#include "app/features/simulators/sims/population/model/pop_panel.h"

#include "app/features/simulators/sims/bio_common/model/bio_format.h"
#include "app/features/simulators/sims/bio_common/model/bio_text.h"
#include "app/features/simulators/sims/population/model/pop_texts.h"

#include <cmath>

namespace zirvel::population {

namespace {

constexpr QChar kNoBreak(0x00A0);

class PanelBuilder {
public:
    PanelBuilder(PopController& c, bool compact, bool tall)
        : c(c)
        , compact(compact)
        , h(tall ? 32 : 28)
        , sectionGap(tall ? 6 : 4)
    {
        panel.rowHeight = h;
    }

    void title(const char* text)
    {
        PopPanelItem item;
        item.kind = PopPanelItem::Kind::title;
        item.gapBefore = panel.items.empty() ? 0 : sectionGap;
        item.title = bioSay(text);
        panel.items.push_back(std::move(item));
    }

    void row(std::vector<PopPanelButton> buttons, double height, std::vector<int> flex = {},
             double gap = 3)
    {
        PopPanelItem item;
        item.kind = PopPanelItem::Kind::row;
        item.gapBefore = panel.items.empty() ? 0 : gap;
        item.buttons = std::move(buttons);
        item.height = height;
        if (compact)
            item.flex = std::move(flex);
        panel.items.push_back(std::move(item));
    }

    void values(std::vector<std::pair<QString, QString>> rows)
    {
        PopPanelItem item;
        item.kind = PopPanelItem::Kind::values;
        item.gapBefore = sectionGap;
        item.values = std::move(rows);
        panel.items.push_back(std::move(item));
    }

    // Every setting starts a fresh run of the mode; the controller's setters do so.
    static PopPanelButton setting(QString key, QString label, bool selected,
                                  std::function<void()> tap)
    {
        return {std::move(key), std::move(label), PopButtonLook::setting, selected, std::move(tap)};
    }
    static PopPanelButton guess(QString key, QString label, bool selected,
                                std::function<void()> tap)
    {
        return {std::move(key), std::move(label), PopButtonLook::guess, selected, std::move(tap)};
    }
    static PopPanelButton event(QString key, QString label, std::function<void()> tap)
    {
        return {std::move(key), std::move(label), PopButtonLook::event, false, std::move(tap)};
    }

    void growth();
    void predator();
    void compete();
    void harvest();

    PopController& c;
    bool compact;
    double h;
    double sectionGap;
    PopPanel panel;
};

QString key(const char* prefix, const QString& rest)
{
    return QString::fromLatin1(prefix) + rest;
}

void PanelBuilder::growth()
{
    const PopGrowthConfig g = c.growth();
    PopController* ctl = &c;
    title("ТӨРӨЛТ, ҮХЭЛ (ЖИЛД)");
    row({setting(QStringLiteral("pop-births"), bioSayArgs("Төрөлт {0}%", {QStringLiteral("90")}),
                 g.births, [ctl, g] { ctl->setGrowth({.births = !g.births}); }),
         setting(QStringLiteral("pop-deaths"), bioSayArgs("Үхэл {0}%", {QStringLiteral("25")}),
                 g.deaths, [ctl, g] { ctl->setGrowth({.deaths = !g.deaths}); })},
        h);
    row({setting(QStringLiteral("pop-imm"), bioSayArgs("Ирэх {0}", {QStringLiteral("10")}),
                 g.immigration, [ctl, g] { ctl->setGrowth({.immigration = !g.immigration}); }),
         setting(QStringLiteral("pop-emi"), bioSayArgs("Нүүх {0}", {QStringLiteral("30")}),
                 g.emigration, [ctl, g] { ctl->setGrowth({.emigration = !g.emigration}); })},
        h);

    title("ТЭТГЭХ ДААЦ (БЭЛЧЭЭР)");
    auto capacity = [&](int k) {
        return setting(key("pop-k-", QString::number(k)), popInt(k), g.capacity == k,
                       [ctl, k] { ctl->setGrowth({.capacity = k}); });
    };
    row({setting(QStringLiteral("pop-k-0"), bioSay("Хязгааргүй"), !g.capacity,
                 [ctl] { ctl->setGrowth({.unlimited = true}); }),
         capacity(500)},
        h - 4, {3, 2});
    row({capacity(1000), capacity(1500)}, h - 4);

    title("ХААНА ТОГТВОРЖИХ?");
    auto level = [&](PopLevel l, const char* name) {
        return guess(key("pop-guess-", QString::fromLatin1(name)), popLevelLabel(l),
                     c.levelGuess() == l, [ctl, l] { ctl->setLevelGuess(l); });
    };
    row({level(PopLevel::k500, "k500"), level(PopLevel::k1000, "k1000"),
         level(PopLevel::k1500, "k1500")},
        h - 2);
    row({level(PopLevel::grows, "grows"), level(PopLevel::declines, "declines")}, h - 2);
    panel.note = bioSay("Даацад хүрсэн ч төрөлт үргэлжилнэ — төрөлт ба үхэл тэнцэнэ.");
}

void PanelBuilder::predator()
{
    PopController* ctl = &c;
    const PopPredPrey& pred = c.pred();
    title("САР ШУВУУ (МАХЧИН)");
    const bool none = pred.noBuzzards();
    PopPanelButton first = none ? event(QStringLiteral("pop-return"), bioSay("Буцааж авчрах"),
                                        [ctl] { ctl->returnBuzzards(); })
                                : event(QStringLiteral("pop-remove"), bioSay("Зайлуулах"),
                                        [ctl] { ctl->removeBuzzards(); });
    PopPanelButton triple = event(QStringLiteral("pop-add"), bioSay("3 дахин нэмэх"), {});
    if (!none)
        triple.onTap = [ctl] { ctl->addBuzzards(); };
    // The two share the row by their words (the screen's compact rule): "Verdreifachen" needs
    // more than a fixed share gives it.
    row({std::move(first), std::move(triple)}, h + 2);

    title("ЗАЙЛУУЛБАЛ ОГОТНО?");
    for (auto [g, name] : {std::pair{PopPredGuess::keepsGrowing, "keepsGrowing"},
                           std::pair{PopPredGuess::boomBust, "boomBust"},
                           std::pair{PopPredGuess::noChange, "noChange"}}) {
        const PopPredGuess pick = g;
        row({guess(key("pop-pguess-", QString::fromLatin1(name)), popPredGuessLabel(g),
                   c.predGuess() == g, [ctl, pick] { ctl->setPredGuess(pick); })},
            h - 4);
    }

    const PopPredPoint& last = pred.points().back();
    values({{bioSay("Оготно"), bioSayArgs("{0} мянга", {popInt(last.voles * 1000)})},
            {bioSay("Сар шувуу"), QString::number(last.buzzardsN())},
            {bioSay("Бэлчээр"), QString::number(last.grassPct()) + QLatin1Char('%')}});
    PopPanelButton reset{QStringLiteral("pop-reset"), bioSay("Эхнээс"), PopButtonLook::plain,
                         false, [ctl] { ctl->resetRun(); }};
    row({std::move(reset)}, h - 2, {}, sectionGap);
    panel.note = bioSay("Тоо мянгаар, сар шувуу бүхэл тоогоор.");
}

void PanelBuilder::compete()
{
    PopController* ctl = &c;
    const PopCompeteConfig cfg = c.compete();
    title("ӨСГӨВӨР");
    row({setting(QStringLiteral("pop-apart"), bioSay("Тус тусад нь"), !cfg.together,
                 [ctl] { ctl->setCompete({.together = false}); }),
         setting(QStringLiteral("pop-together"), bioSay("Хамт"), cfg.together,
                 [ctl] { ctl->setCompete({.together = true}); })},
        h);
    title("НИЙЦ");
    row({setting(QStringLiteral("pop-same"), bioSay("Ижил хоол"), !cfg.split,
                 [ctl] { ctl->setCompete({.split = false}); }),
         setting(QStringLiteral("pop-split"), bioSay("Нөөцөө хуваана"), cfg.split,
                 [ctl] { ctl->setCompete({.split = true}); })},
        h);
    title("ХЭН ҮЛДЭХ ВЭ?");
    for (auto [g, name] : {std::pair{PopCompeteGuess::aurelia, "aurelia"},
                           std::pair{PopCompeteGuess::caudatum, "caudatum"},
                           std::pair{PopCompeteGuess::both, "both"}}) {
        const PopCompeteGuess pick = g;
        row({guess(key("pop-cguess-", QString::fromLatin1(name)), popCompeteGuessLabel(g),
                   c.competeGuess() == g, [ctl, pick] { ctl->setCompeteGuess(pick); })},
            h - 4);
    }
    const PopDay& day = c.days().back();
    // The species' Latin names stand as they are in every language.
    values({{QStringLiteral("P. aurelia"), popInt(day.aurelia)},
            {QStringLiteral("P. caudatum"), popInt(day.caudatum)}});
    panel.note = bioSayArgs("{0}-аас цөөн болсон зүйлийг 0 буюу алга болсон гэж тооцно.", {bioNum(kPopGoneBelow, 1)});
}

void PanelBuilder::harvest()
{
    PopController* ctl = &c;
    const PopHarvest& hv = c.harvest();
    row({setting(QStringLiteral("pop-fish"), bioSay("Загас"), !hv.takhi,
                 [ctl] { ctl->setTakhi(false); }),
         setting(QStringLiteral("pop-takhi"), bioSay("Тахь"), hv.takhi,
                 [ctl] { ctl->setTakhi(true); })},
        h - 2);
    if (hv.takhi) {
        title("ЭХЭНД АВЧРАХ");
        std::vector<PopPanelButton> starts;
        for (int herd : PopController::kTakhiStarts)
            starts.push_back(setting(key("pop-start-", QString::number(herd)),
                                     bioSayArgs("{0} тахь", {QString::number(herd)}),
                                     hv.takhiStart == herd,
                                     [ctl, herd] { ctl->setTakhiStart(herd); }));
        row(std::move(starts), h);
        title("ҮЙЛ ЯВДАЛ");
        const bool open = c.takhiEventsOpen();
        PopPanelButton dzud = event(QStringLiteral("pop-dzud"), bioSay("Зуд"), {});
        PopPanelButton transport =
            event(QStringLiteral("pop-transport"),
                  bioSayArgs("+{0} тахь", {QString::number(PopHarvest::kTakhiTransport)}), {});
        if (open) {
            dzud.onTap = [ctl] { ctl->dzud(); };
            transport.onTap = [ctl] { ctl->transport(); };
        }
        row({std::move(dzud), std::move(transport)}, h + 2);
        values({{bioSay("Тахь"), popInt(hv.now())},
                {bioSay("Зуд"),
                 bioSayCount("{0} удаа", qint64(hv.dzudYears.size()), {QString::number(hv.dzudYears.size())})}});
        panel.note = bioSay("Өнөөгийн бүх тахь 12–14 орчим өвгөөс гаралтай.");
        return;
    }

    PopPanelItem item;
    item.kind = PopPanelItem::Kind::slider;
    item.gapBefore = sectionGap;
    item.slider = {QStringLiteral("pop-quota"), bioSay("Жилийн квот"), popTonnes(hv.quota),
                   double(hv.quota),           200,
                   10,                         [ctl](double v) { ctl->setQuota(v); }};
    panel.items.push_back(std::move(item));

    title("ДЭЭД КВОТ ХЭД ВЭ?");
    auto quota = [&](int t) {
        return guess(key("pop-qguess-", QString::number(t)),
                     popInt(t) + kNoBreak + bioSay("т"), c.quotaGuess() == t,
                     [ctl, t] { ctl->setQuotaGuess(t); });
    };
    row({quota(40), quota(100)}, h - 2);
    row({quota(160), quota(200)}, h - 2);
    const QString dash = QStringLiteral("–");
    const auto& held = c.heldQuotas();
    const auto& collapsed = c.collapsedQuotas();
    values({{bioSay("Тогтсон"), held.empty() ? dash : popTonnes(*held.rbegin())},
            {bioSay("Сүйрсэн"), collapsed.empty() ? dash : popTonnes(*collapsed.begin())}});
    panel.note = bioSay("Тор бүх загасыг барьж чадахгүй — цөөн загас үлддэг.");
}

}  // namespace

const PopPanelButton* PopPanel::button(const QString& key) const
{
    for (const PopPanelItem& item : items)
        for (const PopPanelButton& b : item.buttons)
            if (b.key == key)
                return &b;
    return nullptr;
}

std::vector<std::pair<QString, QString>> PopPanel::values() const
{
    for (const PopPanelItem& item : items)
        if (item.kind == PopPanelItem::Kind::values)
            return item.values;
    return {};
}

const PopPanelSlider* PopPanel::slider() const
{
    for (const PopPanelItem& item : items)
        if (item.kind == PopPanelItem::Kind::slider)
            return &item.slider;
    return nullptr;
}

std::vector<std::pair<QString, QString>> popSceneChips(const PopController& c)
{
    const QString a = QStringLiteral("pop-scene-a");
    const QString b = QStringLiteral("pop-scene-b");
    switch (c.mode()) {
    case PopMode::growth: {
        const std::optional<int> k = c.growth().capacity;
        QString pasture;
        if (!k)
            pasture = bioSay("Бэлчээр хязгааргүй");
        else if (*k <= 500)
            pasture = bioSay("Бэлчээр: бага");
        else if (*k <= 1000)
            pasture = bioSay("Бэлчээр: дунд");
        else
            pasture = bioSay("Бэлчээр: их");
        const int perFigure = !k || *k > 1000 ? 50 : 25;
        return {{a, pasture},
                {b, bioSayCount("1 дүрс = {0} огдой", perFigure, {QString::number(perFigure)})}};
    }
    case PopMode::predator:
        return {{a, bioSayArgs("Бэлчээр {0}%", {QString::number(c.pred().points().back().grassPct())})},
                {b, bioSay("1 дүрс = 50 мянга")}};
    case PopMode::compete: return {{b, bioSay("1 дүрс = 5 шаахай")}};
    case PopMode::harvest:
        return {{b, c.harvest().takhi ? bioSay("1 дүрс = 10 тахь") : bioSay("1 дүрс = 50 т")}};
    }
    return {};
}

PopPanel popPanel(PopController& controller, bool compact, bool tall)
{
    PanelBuilder b(controller, compact, tall);
    switch (controller.mode()) {
    case PopMode::growth: b.growth(); break;
    case PopMode::predator: b.predator(); break;
    case PopMode::compete: b.compete(); break;
    case PopMode::harvest: b.harvest(); break;
    }
    return std::move(b.panel);
}

}  // namespace zirvel::population
