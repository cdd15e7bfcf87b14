#include "app/features/simulators/sims/organic_nomenclature/model/on_builder.h"

#include "app/features/simulators/sims/organic/model/org_condensed.h"
#include "app/features/simulators/sims/organic/model/org_namer.h"
#include "app/features/simulators/sims/organic_nomenclature/model/on_catalogue.h"
#include "app/features/simulators/sims/organic_nomenclature/model/on_classes.h"
#include "app/features/simulators/sims/organic_nomenclature/model/on_text.h"

#include <QHash>
#include <algorithm>
#include <deque>
#include <map>

namespace zirvel::on {

namespace {

bool isOhNh2(OnGroup g)
{
    return g == OnGroup::hydroxyl || g == OnGroup::amine;
}
bool isHalogen(OnGroup g)
{
    return g == OnGroup::chloro || g == OnGroup::bromo;
}
bool isHalogen(OnSubst s)
{
    return s == OnSubst::chloro || s == OnSubst::bromo;
}
bool isAlkyl(OnSubst s)
{
    return s == OnSubst::methyl || s == OnSubst::ethyl;
}
bool isCarbonylGroup(OnGroup g)
{
    return g == OnGroup::aldehyde || g == OnGroup::ketone || g == OnGroup::carboxyl;
}

QStringList groupBranches(OnGroup g)
{
    switch (g) {
    case OnGroup::hydroxyl:
        return {QStringLiteral("O")};
    case OnGroup::aldehyde:
    case OnGroup::ketone:
        return {QStringLiteral("=O")};
    case OnGroup::carboxyl:
        return {QStringLiteral("=O"), QStringLiteral("O")};
    case OnGroup::amine:
        return {QStringLiteral("N")};
    case OnGroup::chloro:
        return {QStringLiteral("Cl")};
    case OnGroup::bromo:
        return {QStringLiteral("Br")};
    case OnGroup::none:
        break;
    }
    return {};
}

QString substBranch(OnSubst s)
{
    switch (s) {
    case OnSubst::methyl:
        return QStringLiteral("C");
    case OnSubst::ethyl:
        return QStringLiteral("CC");
    case OnSubst::chloro:
        return QStringLiteral("Cl");
    case OnSubst::bromo:
        return QStringLiteral("Br");
    case OnSubst::hydroxy:
        return QStringLiteral("O");
    case OnSubst::none:
        break;
    }
    return {};
}

QString groupLabel(OnGroup g)
{
    return g == OnGroup::aldehyde ? onText(QStringLiteral("–CHO"))
                                  : onText(QStringLiteral("–COOH"));
}

QString num(int v)
{
    return QString::number(v);
}

bool valenceOk(const org::OrgMol& mol)
{
    static const QHash<QString, int> valence = {
        {QStringLiteral("C"), 4},  {QStringLiteral("N"), 3}, {QStringLiteral("O"), 2},
        {QStringLiteral("S"), 2},  {QStringLiteral("F"), 1}, {QStringLiteral("Cl"), 1},
        {QStringLiteral("Br"), 1}, {QStringLiteral("I"), 1}, {QStringLiteral("H"), 1},
    };
    std::vector<double> sum(mol.atoms.size(), 0.0);
    for (const auto& b : mol.bonds) {
        const double order = b.arom ? 1.5 : b.order;
        sum[size_t(b.a)] += order;
        sum[size_t(b.b)] += order;
    }
    for (size_t i = 0; i < mol.atoms.size(); ++i) {
        const auto it = valence.constFind(mol.atoms[i].el);
        if (it != valence.constEnd() && sum[i] > *it + mol.atoms[i].charge + 0.001)
            return false;
    }
    return true;
}

// The bonds each carbon of the main chain or ring would carry. The structure reader refuses an
// overfull atom outright, so this is asked first to tell the learner which rule was broken.
bool chainValenceOk(const OnBuildRecipe& recipe)
{
    std::vector<int> sum(size_t(recipe.n) + 1, 0);
    const bool cyclo = recipe.skeleton == OnSkeleton::cyclo;
    for (int i = 1; i < recipe.n; ++i) {
        int order = 1;
        if (i == recipe.bondPos && recipe.skeleton == OnSkeleton::alkene)
            order = 2;
        else if (i == recipe.bondPos && recipe.skeleton == OnSkeleton::alkyne)
            order = 3;
        sum[size_t(i)] += order;
        sum[size_t(i) + 1] += order;
    }
    if (cyclo && recipe.n >= 3) {
        ++sum[1];
        ++sum[size_t(recipe.n)];
    }
    if (recipe.group != OnGroup::none) {
        int order = 1;
        if (recipe.group == OnGroup::aldehyde || recipe.group == OnGroup::ketone)
            order = 2;
        else if (recipe.group == OnGroup::carboxyl)
            order = 3;
        sum[size_t(recipe.groupPos)] += order;
    }
    for (const auto& sub : recipe.subs)
        if (sub.kind != OnSubst::none)
            ++sum[size_t(sub.position)];
    return std::all_of(sum.begin(), sum.end(), [](int v) { return v <= 4; });
}

}  // namespace

OnBuildRecipe OnBuildRecipe::clamped() const
{
    OnBuildRecipe s = *this;
    s.n = std::clamp(n, 1, 8);
    s.bondPos = std::clamp(bondPos, 1, std::max(1, s.n - 1));
    s.groupPos = std::clamp(groupPos, 1, s.n);
    for (auto& sub : s.subs)
        sub.position = std::clamp(sub.position, 1, s.n);
    return s;
}

OnBuildRecipe OnBuildRecipe::copyWith(std::optional<int> n_, std::optional<OnSkeleton> skeleton_,
                                  std::optional<int> bondPos_, std::optional<OnGroup> group_,
                                  std::optional<int> groupPos_,
                                  std::optional<std::vector<OnSubstituent>> subs_) const
{
    OnBuildRecipe s = *this;
    if (n_)
        s.n = *n_;
    if (skeleton_)
        s.skeleton = *skeleton_;
    if (bondPos_)
        s.bondPos = *bondPos_;
    if (group_)
        s.group = *group_;
    if (groupPos_)
        s.groupPos = *groupPos_;
    if (subs_)
        s.subs = std::move(*subs_);
    return s;
}

OnBuildResult OnBuildResult::bad(QString reason)
{
    OnBuildResult r;
    r.error = std::move(reason);
    return r;
}

QString onValidate(const OnBuildRecipe& recipe)
{
    const int n = recipe.n;
    const bool cyclo = recipe.skeleton == OnSkeleton::cyclo;
    const bool multiple = recipe.hasMultipleBond();
    const OnGroup g = recipe.group;
    std::vector<OnSubstituent> subs;
    for (const auto& s : recipe.subs)
        if (s.kind != OnSubst::none)
            subs.push_back(s);

    if (n < 1 || n > 8)
        return onText(QStringLiteral("Хэлхээний урт 1–8 нүүрстөрөгч байна."));
    if (cyclo && n < 3)
        return onText(QStringLiteral("Цагираг хамгийн багадаа 3 нүүрстөрөгчтэй — уртыг нэмнэ үү."));
    if (multiple && n < 2)
        return onText(QStringLiteral("Нэг нүүрстөрөгч дээр давхар, гурвалсан холбоо үүсэхгүй."));
    if (multiple && (recipe.bondPos < 1 || recipe.bondPos > n - 1))
        return onTextArgs(QStringLiteral("Олон холбооны байрлал 1–{0} байх ёстой."), {num(n - 1)});
    if (g != OnGroup::none && (recipe.groupPos < 1 || recipe.groupPos > n))
        return onTextArgs(QStringLiteral("Бүлгийн байрлал 1–{0} байх ёстой."), {num(n)});
    const bool endGroup = g == OnGroup::aldehyde || g == OnGroup::carboxyl;
    if (endGroup && cyclo)
        return onTextArgs(
            QStringLiteral("{0} бүлэг цагирагийн үзүүрт байрлах боломжгүй — задгай хэлхээ сонго."),
            {groupLabel(g)});
    if (endGroup && recipe.groupPos != 1 && recipe.groupPos != n)
        return onTextArgs(QStringLiteral("{0} бүлэг зөвхөн хэлхээний үзүүрт (1 эсвэл {1}) байна."),
                          {groupLabel(g), num(n)});
    if (g == OnGroup::ketone && !cyclo && n < 3)
        return onText(QStringLiteral("C=O бүлэгт дор хаяж 3 нүүрстөрөгч хэрэгтэй."));
    if (g == OnGroup::ketone && !cyclo && (recipe.groupPos < 2 || recipe.groupPos > n - 1))
        return onTextArgs(QStringLiteral("C=O бүлэг хэлхээний дотор талд (2–{0}) байрлана."),
                          {num(n - 1)});
    for (const auto& s : subs)
        if (s.position < 1 || s.position > n)
            return onTextArgs(QStringLiteral("Халагчийн байрлал 1–{0} байх ёстой."), {num(n)});
    const auto at = [&](int pos, auto&& test) {
        return int(std::count_if(subs.begin(), subs.end(), [&](const OnSubstituent& s) {
            return s.position == pos && test(s.kind);
        }));
    };
    if (g == OnGroup::aldehyde && at(recipe.groupPos, isAlkyl) + (n > 1 ? 1 : 0) > 1)
        return onText(QStringLiteral(
            "–CHO нүүрстөрөгч ганц C-тэй холбогдоно — халагчийг өөр байрлалд тавь."));
    if (isCarbonylGroup(g) && at(recipe.groupPos, [](OnSubst k) { return isHalogen(k); }) > 0)
        return onText(QStringLiteral(
            "C=O нүүрстөрөгч дээр галоген байрлахгүй (ацилгалогенид) — өөр байрлал сонго."));
    if (g == OnGroup::carboxyl
        && at(recipe.groupPos, [](OnSubst k) { return k == OnSubst::hydroxy; }) > 0)
        return onText(
            QStringLiteral("–COOH нүүрстөрөгч дээр өөр –OH багтахгүй — өөр байрлал сонго."));

    // OH/NH₂ and halogen counts per position; the OH/NH₂ positions in the order first counted.
    std::map<int, int> ohCount, halCount;
    std::vector<int> ohOrder;
    const auto countOh = [&](int pos) {
        if (ohCount[pos]++ == 0)
            ohOrder.push_back(pos);
    };
    if (isOhNh2(g))
        countOh(recipe.groupPos);
    if (isHalogen(g))
        ++halCount[recipe.groupPos];
    for (const auto& s : subs) {
        if (s.kind == OnSubst::hydroxy)
            countOh(s.position);
        else if (isHalogen(s.kind))
            ++halCount[s.position];
    }
    if (multiple)
        for (int pos : ohOrder)
            if (pos == recipe.bondPos || pos == recipe.bondPos + 1) {
                if (g == OnGroup::amine && recipe.groupPos == pos)
                    return onText(QStringLiteral(
                        "Олон холбоо дээрх –NH₂ (энамин) тогтворгүй — өөр байрлал сонго."));
                return onText(
                    QStringLiteral("Олон холбоо дээрх –OH (энол) тогтворгүй — өөр байрлал сонго."));
            }
    for (int pos : ohOrder) {
        if (ohCount[pos] >= 2)
            return onText(QStringLiteral(
                "Нэг нүүрстөрөгч дээр хоёр –OH/–NH₂ багтахгүй (гем-диол тогтворгүй)."));
        if (halCount[pos] > 0)
            return onText(QStringLiteral(
                "Нэг нүүрстөрөгч дээр –OH ба галоген зэрэг байрлахгүй (тогтворгүй)."));
    }
    if (isCarbonylGroup(g) && multiple
        && (recipe.groupPos == recipe.bondPos || recipe.groupPos == recipe.bondPos + 1))
        return onText(QStringLiteral("C=O ба олон холбоо нэг нүүрстөрөгч дээр багтахгүй."));
    return {};
}

QString onComposeSmiles(const OnBuildRecipe& recipe)
{
    QString out;
    const bool cyclo = recipe.skeleton == OnSkeleton::cyclo;
    for (int i = 1; i <= recipe.n; ++i) {
        if (!cyclo && i > 1 && i == recipe.bondPos + 1) {
            if (recipe.skeleton == OnSkeleton::alkene)
                out += QLatin1Char('=');
            else if (recipe.skeleton == OnSkeleton::alkyne)
                out += QLatin1Char('#');
        }
        out += QLatin1Char('C');
        if (cyclo && (i == 1 || i == recipe.n))
            out += QLatin1Char('1');
        if (i == recipe.groupPos)
            for (const QString& b : groupBranches(recipe.group))
                out += QLatin1Char('(') + b + QLatin1Char(')');
        for (const auto& s : recipe.subs)
            if (s.kind != OnSubst::none && s.position == i)
                out += QLatin1Char('(') + substBranch(s.kind) + QLatin1Char(')');
    }
    return out;
}

OnBuildResult onBuild(const OnBuildRecipe& given)
{
    const OnBuildRecipe recipe = given.clamped();
    if (QString reason = onValidate(recipe); !reason.isEmpty())
        return OnBuildResult::bad(std::move(reason));
    const QString valenceReason =
        onText(QStringLiteral("Энэ нүүрстөрөгчийн валент хүрэлцэхгүй байна — байрлалыг өөрчил."));
    if (!chainValenceOk(recipe))
        return OnBuildResult::bad(valenceReason);
    org::OrgMol mol;
    try {
        mol = org::orgParse(onComposeSmiles(recipe));
    } catch (const std::exception&) {
        return OnBuildResult::bad(
            onText(QStringLiteral("Энэ хослолыг бүтээх боломжгүй — өөр байрлал сонго.")));
    }
    if (!valenceOk(mol))
        return OnBuildResult::bad(valenceReason);

    OnBuildResult r;
    r.classKey = onClassOfMol(mol);
    r.formula = mol.molecularFormula();
    int c = recipe.n;
    for (const auto& [el, count] : mol.atomCounts())
        if (el == u"C")
            c = count;
    const OnBpEstimate estimate = onEstimateBp(r.classKey, c, mol);
    r.bp = estimate.bp;
    r.bpBasis = estimate.basis;
    for (const org::OrgCompound& row : onCompounds()) {
        if (row.formula != r.formula)
            continue;
        r.catalogMatches.push_back(&row);
        if (const org::OrgMol* rowMol = onCatalogMol(row); rowMol && onSameStructure(mol, *rowMol))
            r.sameStructure.push_back(&row);
    }
    r.name = org::orgName(mol);
    r.condensed = org::orgCondensed(mol);
    r.generalFormula = onGeneralFormulaOf(r.classKey, r.formula, &mol);
    r.mol = std::move(mol);
    return r;
}

QString onCatalogLine(const OnBuildResult& result)
{
    if (result.catalogMatches.empty())
        return {};
    std::vector<const org::OrgCompound*> named = result.sameStructure;
    for (const org::OrgCompound* row : result.catalogMatches)
        if (std::find(named.begin(), named.end(), row) == named.end())
            named.push_back(row);
    QStringList names;
    for (size_t i = 0; i < named.size() && i < 3; ++i)
        names << named[i]->localName();
    const QString list = names.join(QStringLiteral(", "));
    // The formula alone does not make a row this molecule: say "isomer is in the catalogue" only
    // when a row is the built molecule itself.
    if (!result.sameStructure.empty())
        return onTextArgs(QStringLiteral("Энэ изомер каталогт байна: {0}"), {list});
    return onTextArgs(QStringLiteral("Энэ томьёотой нэгдэл каталогт байна: {0}"), {list});
}

QStringList onClassesForSlug(const QString& slug)
{
    const QString s = slug.toLower().replace(QLatin1Char('_'), QLatin1Char('-'));
    if (s.contains(u"hydrocarbon"))
        return {QStringLiteral("алкан"), QStringLiteral("алкен"), QStringLiteral("алкин"),
                QStringLiteral("циклоалкан")};
    if (s.contains(u"oxygen"))
        return {QStringLiteral("спирт"),        QStringLiteral("энгийн эфир"),
                QStringLiteral("альдегид"),     QStringLiteral("кетон"),
                QStringLiteral("карбон хүчил"), QStringLiteral("нийлмэл эфир")};
    if (s.contains(u"ring"))
        return {QStringLiteral("циклоалкан"), QStringLiteral("арен")};
    if (s.contains(u"amine"))
        return {QStringLiteral("амин")};
    if (s.contains(u"halogen"))
        return {QStringLiteral("галоген нэгдэл")};
    return kOnClassOrder();
}

OnBuildRecipe onStartRecipe(const QStringList& classes)
{
    struct Start {
        const char* classKey;
        OnSkeleton skeleton;
        int n;
        OnGroup group;
        int groupPos;
    };
    static const Start starts[] = {
        {"алкан", OnSkeleton::alkane, 3, OnGroup::none, 1},
        {"алкен", OnSkeleton::alkene, 3, OnGroup::none, 1},
        {"алкин", OnSkeleton::alkyne, 3, OnGroup::none, 1},
        {"циклоалкан", OnSkeleton::cyclo, 6, OnGroup::none, 1},
        {"галоген нэгдэл", OnSkeleton::alkane, 3, OnGroup::chloro, 1},
        {"спирт", OnSkeleton::alkane, 3, OnGroup::hydroxyl, 1},
        {"альдегид", OnSkeleton::alkane, 3, OnGroup::aldehyde, 1},
        {"кетон", OnSkeleton::alkane, 3, OnGroup::ketone, 2},
        {"карбон хүчил", OnSkeleton::alkane, 3, OnGroup::carboxyl, 1},
        {"амин", OnSkeleton::alkane, 3, OnGroup::amine, 1},
    };
    OnBuildRecipe r;
    r.n = 3;
    r.subs = {{OnSubst::none, 2}, {OnSubst::none, 2}};
    for (const QString& key : classes)
        for (const Start& start : starts)
            if (key == QString::fromUtf8(start.classKey)) {
                r.skeleton = start.skeleton;
                r.n = start.n;
                r.group = start.group;
                r.groupPos = start.groupPos;
                return r;
            }
    return r;
}

bool onSameStructure(const org::OrgMol& a, const org::OrgMol& b)
{
    const size_t n = a.atoms.size();
    if (n != b.atoms.size() || a.bonds.size() != b.bonds.size())
        return false;
    if (n == 0)
        return true;
    const auto label = [](const org::OrgMol& m, int i) {
        const auto& atom = m.atoms[size_t(i)];
        return std::tuple(atom.el, atom.charge, atom.arom, m.adjacency()[size_t(i)].size(),
                          m.implicitH(i));
    };
    const auto bondKey = [](const org::OrgMol& m, int i, int j) {
        const int k = m.bondBetween(i, j);
        return k < 0 ? std::pair(-1, false)
                     : std::pair(m.bonds[size_t(k)].order, m.bonds[size_t(k)].arom);
    };
    // Atoms of a in breadth-first order (every component), so each next atom has mapped
    // neighbours and the search prunes early.
    std::vector<int> order;
    std::vector<bool> seen(n, false);
    for (size_t root = 0; root < n; ++root) {
        if (seen[root])
            continue;
        std::deque<int> queue = {int(root)};
        seen[root] = true;
        while (!queue.empty()) {
            const int i = queue.front();
            queue.pop_front();
            order.push_back(i);
            for (int j : a.adjacency()[size_t(i)])
                if (!seen[size_t(j)]) {
                    seen[size_t(j)] = true;
                    queue.push_back(j);
                }
        }
    }
    std::vector<int> map(n, -1);
    std::vector<bool> used(n, false);
    const auto fits = [&](int ai, int bi) {
        if (label(a, ai) != label(b, bi))
            return false;
        int mappedA = 0;
        for (int aj : a.adjacency()[size_t(ai)]) {
            if (map[size_t(aj)] < 0)
                continue;
            ++mappedA;
            if (bondKey(a, ai, aj) != bondKey(b, bi, map[size_t(aj)]))
                return false;
        }
        int mappedB = 0;
        for (int bj : b.adjacency()[size_t(bi)])
            if (used[size_t(bj)])
                ++mappedB;
        return mappedA == mappedB;
    };
    const auto search = [&](auto&& self, size_t depth) -> bool {
        if (depth == n)
            return true;
        const int ai = order[depth];
        for (int bi = 0; bi < int(n); ++bi) {
            if (used[size_t(bi)] || !fits(ai, bi))
                continue;
            map[size_t(ai)] = bi;
            used[size_t(bi)] = true;
            if (self(self, depth + 1))
                return true;
            map[size_t(ai)] = -1;
            used[size_t(bi)] = false;
        }
        return false;
    };
    return search(search, 0);
}

}  // namespace zirvel::on
