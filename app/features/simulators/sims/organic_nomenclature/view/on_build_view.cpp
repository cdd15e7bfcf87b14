#include "app/features/simulators/sims/organic_nomenclature/view/on_build_view.h"

#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/kit_icon.h"
#include "app/features/simulators/sims/common/view/sim_controls.h"
#include "app/features/simulators/sims/organic_nomenclature/model/on_classes.h"
#include "app/features/simulators/sims/organic_nomenclature/model/on_labels.h"
#include "app/features/simulators/sims/organic_nomenclature/view/on_view_kit.h"
#include "platform/ui/layout/flow.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/scroll_view.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/stack.h"
#include "platform/ui/paint/colour.h"

namespace zirvel::on {

namespace ui = platform::ui;
using Changed = std::function<void(const OnBuildRecipe&)>;

namespace {

QColor ink(double alpha = 1)
{
    return ui::withAlpha(QColor::fromRgba(kOnInk), alpha);
}

QGraphicsWidget* sectionLabel(const QString& source, const QStringList& args = {})
{
    const QString text = (args.isEmpty() ? tr(source) : trArgs(source, args)).toUpper();
    return new ui::Padding(QMarginsF(0, 0, 0, 3),
                           simText(text, AppText::body(8.5, {.color = kOnMuted, .height = 1.1,
                                                             .letterSpacing = 0.9, .weight = 900}),
                                   1, 6.0));
}

ui::Flow* chipFlow()
{
    auto* flow = new ui::Flow;
    flow->setSpacing(5);
    flow->setRunSpacing(5);
    return flow;
}

const char* skeletonName(OnSkeleton s)
{
    switch (s) {
    case OnSkeleton::alkane: return "alkane";
    case OnSkeleton::alkene: return "alkene";
    case OnSkeleton::alkyne: return "alkyne";
    case OnSkeleton::cyclo: return "cyclo";
    }
    return "";
}

const char* groupName(OnGroup g)
{
    switch (g) {
    case OnGroup::none: return "none";
    case OnGroup::hydroxyl: return "hydroxyl";
    case OnGroup::aldehyde: return "aldehyde";
    case OnGroup::ketone: return "ketone";
    case OnGroup::carboxyl: return "carboxyl";
    case OnGroup::amine: return "amine";
    case OnGroup::chloro: return "chloro";
    case OnGroup::bromo: return "bromo";
    }
    return "";
}

const char* substName(OnSubst k)
{
    switch (k) {
    case OnSubst::none: return "none";
    case OnSubst::methyl: return "methyl";
    case OnSubst::ethyl: return "ethyl";
    case OnSubst::chloro: return "chloro";
    case OnSubst::bromo: return "bromo";
    case OnSubst::hydroxy: return "hydroxy";
    }
    return "";
}

QGraphicsWidget* lengthStepper(const OnBuildRecipe& recipe, const QColor& accent, const Changed& onChanged)
{
    const auto buttons = simCounterButtons({
        .key = QStringLiteral("on-len"),
        .value = recipe.n,
        .min = 1,
        .max = 8,
        .onStep = [recipe, onChanged](int delta) { onChanged(recipe.copyWith(recipe.n + delta)); },
    });
    auto* number = simCard(
        new ui::SizedBox(QSizeF(42, 28),
                         new ui::Align(Qt::AlignCenter,
                                       simText(QString::number(recipe.n),
                                               AppText::display(15, {.color = kOnInk, .weight = 900})))),
        simBox(ui::overWhite(accent, 0.25), ink(), 1.8, 12), QMarginsF());
    number->setObjectName(QStringLiteral("on-len-value"));
    auto* row = new ui::Row;
    row->setCrossAlign(ui::CrossAlign::Center);
    row->add(buttons.minus);
    row->addSpacing(7);
    row->add(number);
    row->addSpacing(7);
    row->add(buttons.plus);
    row->addSpacing(8);
    row->addFlex(simText(QStringLiteral("C атом"), AppText::body(10, {.color = kOnMuted, .weight = 700}), 1, 7.0), 1);
    return row;
}

QGraphicsWidget* controls(const OnBuildRecipe& recipe, const QColor& accent, const Changed& onChanged)
{
    auto* column = new ui::Column;
    column->setCrossAlign(ui::CrossAlign::Stretch);
    column->add(sectionLabel(QStringLiteral("Хэлхээний урт")));
    column->add(lengthStepper(recipe, accent, onChanged));

    column->addSpacing(7);
    column->add(sectionLabel(QStringLiteral("Араг яс")));
    auto* skeletons = chipFlow();
    for (OnSkeleton s : {OnSkeleton::alkane, OnSkeleton::alkene, OnSkeleton::alkyne, OnSkeleton::cyclo})
        skeletons->add(onChip(accent, QStringLiteral("on-skel-") + QLatin1String(skeletonName(s)),
                              onSkeletonLabel(s),
                              [recipe, onChanged, s] { onChanged(recipe.copyWith(std::nullopt, s)); },
                              recipe.skeleton == s));
    column->add(skeletons);

    if (recipe.hasMultipleBond()) {
        column->addSpacing(7);
        column->add(sectionLabel(QStringLiteral("Олон холбооны байрлал")));
        column->add(onPosRow(accent, std::max(1, recipe.n - 1), recipe.bondPos, QStringLiteral("on-bond"),
                             [recipe, onChanged](int p) { onChanged(recipe.copyWith(std::nullopt, std::nullopt, p)); }));
    }

    column->addSpacing(7);
    column->add(sectionLabel(QStringLiteral("Үндсэн бүлэг")));
    auto* groups = chipFlow();
    for (OnGroup g : {OnGroup::none, OnGroup::hydroxyl, OnGroup::aldehyde, OnGroup::ketone, OnGroup::carboxyl,
                      OnGroup::amine, OnGroup::chloro, OnGroup::bromo})
        groups->add(onChip(accent, QStringLiteral("on-group-") + QLatin1String(groupName(g)), onGroupLabel(g),
                           [recipe, onChanged, g] {
                               onChanged(recipe.copyWith(std::nullopt, std::nullopt, std::nullopt, g));
                           },
                           recipe.group == g));
    column->add(groups);

    if (recipe.group != OnGroup::none) {
        column->addSpacing(7);
        column->add(sectionLabel(QStringLiteral("Бүлгийн байрлал")));
        column->add(onPosRow(accent, recipe.n, recipe.groupPos, QStringLiteral("on-grouppos"), [recipe, onChanged](int p) {
            onChanged(recipe.copyWith(std::nullopt, std::nullopt, std::nullopt, std::nullopt, p));
        }));
    }

    for (size_t k = 0; k < recipe.subs.size(); ++k) {
        column->addSpacing(7);
        column->add(sectionLabel(QStringLiteral("Халагч {0}"), {QString::number(k + 1)}));
        auto* kinds = chipFlow();
        for (OnSubst kind : {OnSubst::none, OnSubst::methyl, OnSubst::ethyl, OnSubst::chloro, OnSubst::bromo,
                             OnSubst::hydroxy})
            kinds->add(onChip(accent, QStringLiteral("on-sub%1-").arg(k) + QLatin1String(substName(kind)),
                              onSubstLabel(kind),
                              [recipe, onChanged, k, kind] { onChanged(onWithSub(recipe, k, kind, std::nullopt)); },
                              recipe.subs[k].kind == kind));
        column->add(kinds);
        if (recipe.subs[k].kind != OnSubst::none) {
            column->addSpacing(4);
            column->add(onPosRow(accent, recipe.n, recipe.subs[k].position, QStringLiteral("on-subpos%1").arg(k),
                                 [recipe, onChanged, k](int p) { onChanged(onWithSub(recipe, k, std::nullopt, p)); }));
        }
    }
    auto* scroll = new ui::ScrollView(Qt::Vertical);
    scroll->setContent(column);
    scroll->setObjectName(QStringLiteral("on-build-controls"));
    // The substituent rows run past the card on a short window: the bar shows it.
    scroll->setScrollBarPolicy(ui::ScrollBarPolicy::AlwaysOn);
    return onCard(scroll, QMarginsF(12, 10, 12, 10), 0.45);
}

QGraphicsWidget* nameRow(const OnBuildResult& r, const QColor& accent)
{
    auto* row = new ui::Row;
    row->setCrossAlign(ui::CrossAlign::Center);
    const bool named = r.ok() && !r.name.isEmpty();
    const QString name = !r.ok() ? QStringLiteral("Бүтээх боломжгүй")
                                 : (r.name.isEmpty() ? QStringLiteral("Нэрлэх боломжгүй") : r.name);
    auto* text = simText(name, AppText::display(20, {.color = named ? kOnInk : kOnMuted, .weight = 900}), 1, 8.0);
    text->setObjectName(QStringLiteral("on-build-name"));
    row->addFlex(text, 1);
    if (r.ok() && !r.classKey.isEmpty()) {
        row->addSpacing(6);
        auto* pill = simCard(simText(onClassLabel(r.classKey), AppText::body(9.5, {.color = kOnInk, .weight = 900})),
                             simBox(ui::overWhite(QColor::fromRgba(onTint(r.classKey, accent.rgba())), 0.22), ink(),
                                    1.6, 12),
                             QMarginsF(9, 3, 9, 3));
        pill->setObjectName(QStringLiteral("on-build-class"));
        row->add(new ui::SizedBox(QSizeF(-1, 24), pill));
    }
    return row;
}

QGraphicsWidget* hint(const QString& error)
{
    auto* row = new ui::Row;
    row->setCrossAlign(ui::CrossAlign::Center);
    row->add(kitIcon(KitIcon::infoOutline, 22, kOnInk));
    row->addSpacing(10);
    auto* text = simText(error.isEmpty() ? QStringLiteral("Өөр хослол сонгоно уу.") : error,
                         AppText::body(12, {.color = kOnInk, .weight = 700}), 3, 8.0);
    text->setTextAlign(Qt::AlignCenter);
    text->setObjectName(QStringLiteral("on-build-hint"));
    row->addFlex(text, 1, ui::FlexFit::Loose);
    auto* box = simCard(row, simBox(ui::overWhite(QColor::fromRgba(0xFFEAB308), 0.2), ink(), 1.8, 18),
                        QMarginsF(16, 12, 16, 12));
    return new ui::Align(Qt::AlignCenter, box);
}

QGraphicsWidget* infoGrid(const OnBuildResult& r)
{
    const QString dash = QStringLiteral("—");
    auto column = [](QGraphicsWidget* top, QGraphicsWidget* bottom) {
        auto* c = new ui::Column;
        c->setCrossAlign(ui::CrossAlign::Stretch);
        c->setSpacing(4);
        c->addFlex(top, 1);
        c->addFlex(bottom, 1);
        return c;
    };
    auto* row = new ui::Row;
    row->setCrossAlign(ui::CrossAlign::Stretch);
    row->setSpacing(8);
    row->addFlex(column(onInfoCell(QStringLiteral("Молекулын томьёо"), r.ok() ? r.formula : dash),
                        onInfoCell(QStringLiteral("Ангийн ерөнхий томьёо"),
                                   r.ok() && !r.generalFormula.isEmpty() ? r.generalFormula : dash)),
                 1);
    row->addFlex(column(onInfoCell(QStringLiteral("Хураангуй томьёо"), r.ok() ? r.condensed : dash),
                        onInfoCell(QStringLiteral("Буцлах цэг (ойролцоогоор)"),
                                   r.ok() && r.bp ? QStringLiteral("≈ ") + onDeg(*r.bp) : dash)),
                 1);
    return row;
}

QGraphicsWidget* result(const OnBuildRecipe& recipe, const QColor& accent)
{
    const OnBuildResult r = onBuild(recipe);
    auto* column = new ui::Column;
    column->setCrossAlign(ui::CrossAlign::Stretch);
    column->add(new ui::SizedBox(QSizeF(-1, 30), nameRow(r, accent)));
    column->addSpacing(6);
    if (!r.ok()) {
        column->addFlex(hint(r.error), 1);
    } else {
        auto mol = std::make_shared<const org::OrgMol>(*r.mol);
        auto* pair = new ui::Row;
        pair->setCrossAlign(ui::CrossAlign::Stretch);
        pair->setSpacing(8);
        pair->addFlex(onStructureBox(mol, org::OrgDrawMode::skeletal, QStringLiteral("Холбоосон")), 1);
        pair->addFlex(onStructureBox(mol, org::OrgDrawMode::condensed, QStringLiteral("Хураангуй")), 1);
        column->addFlex(pair, 1);
    }
    column->addSpacing(6);
    // Taller than the label and value lines strictly need, so that the labels stay readable.
    column->add(new ui::SizedBox(QSizeF(-1, 78), infoGrid(r)));
    column->addSpacing(3);
    QGraphicsWidget* basis = nullptr;
    if (r.ok() && !r.bpBasis.isEmpty()) {
        auto* text = simText(trArgs(QStringLiteral("Буцлах цэгийн тооцоо: {0}"), {r.bpBasis}),
                             AppText::body(9.5, {.color = kOnMuted, .weight = 700}), 1, 7.0);
        text->setObjectName(QStringLiteral("on-build-basis"));
        basis = text;
    }
    column->add(new ui::SizedBox(QSizeF(-1, 13), basis));
    column->addSpacing(3);
    QGraphicsWidget* catalogue = nullptr;
    if (!r.ok()) {
        catalogue = simText(QStringLiteral("Сонголтоо өөрчилвөл бүтэц шууд шинэчлэгдэнэ."),
                            AppText::body(10, {.color = kOnMuted}), 1, 7.0);
    } else {
        const QString line = r.catalogMatches.empty()
                                 ? trArgs(QStringLiteral("Каталогт {0} томьёотой нэгдэл алга — шинэ изомер!"), {r.formula})
                                 : onCatalogLine(r);
        catalogue = simCard(simText(line, AppText::body(10.5, {.color = kOnBody, .weight = 700}), 1, 7.0),
                            simBox(ui::withAlpha(Qt::white, 0.6), ink(0.28), 1.3, 13), QMarginsF(10, 0, 10, 0));
    }
    catalogue->setObjectName(QStringLiteral("on-build-catalogue"));
    column->add(new ui::SizedBox(QSizeF(-1, 26), catalogue));
    return onCard(column, QMarginsF(12, 10, 12, 10), 0.55);
}

}  // namespace

QString onSkeletonLabel(OnSkeleton skeleton)
{
    switch (skeleton) {
    case OnSkeleton::alkane: return QStringLiteral("Алкан");
    case OnSkeleton::alkene: return QStringLiteral("Алкен C=C");
    case OnSkeleton::alkyne: return QStringLiteral("Алкин C≡C");
    case OnSkeleton::cyclo: return QStringLiteral("Цикло");
    }
    return {};
}

QString onGroupLabel(OnGroup group)
{
    switch (group) {
    case OnGroup::none: return QStringLiteral("Байхгүй");
    case OnGroup::hydroxyl: return QStringLiteral("–OH");
    case OnGroup::aldehyde: return QStringLiteral("–CHO");
    case OnGroup::ketone: return QStringLiteral("C=O");
    case OnGroup::carboxyl: return QStringLiteral("–COOH");
    case OnGroup::amine: return QStringLiteral("–NH₂");
    case OnGroup::chloro: return QStringLiteral("–Cl");
    case OnGroup::bromo: return QStringLiteral("–Br");
    }
    return {};
}

QString onSubstLabel(OnSubst kind)
{
    switch (kind) {
    case OnSubst::none: return QStringLiteral("Байхгүй");
    case OnSubst::methyl: return QStringLiteral("метил");
    case OnSubst::ethyl: return QStringLiteral("этил");
    case OnSubst::chloro: return QStringLiteral("Cl");
    case OnSubst::bromo: return QStringLiteral("Br");
    case OnSubst::hydroxy: return QStringLiteral("OH");
    }
    return {};
}

OnBuildRecipe onWithSub(const OnBuildRecipe& recipe, size_t index, std::optional<OnSubst> kind,
                      std::optional<int> position)
{
    std::vector<OnSubstituent> subs = recipe.subs;
    if (index < subs.size()) {
        if (kind)
            subs[index].kind = *kind;
        if (position)
            subs[index].position = *position;
    }
    return recipe.copyWith(std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, subs);
}

QGraphicsWidget* onBuildView(const OnBuildRecipe& recipe, const QColor& accent, Changed onChanged)
{
    auto* row = new ui::Row;
    row->setCrossAlign(ui::CrossAlign::Stretch);
    row->addFlex(controls(recipe, accent, onChanged), 5);
    row->addSpacing(10);
    row->addFlex(result(recipe, accent), 7);
    return row;
}

}  // namespace zirvel::on
