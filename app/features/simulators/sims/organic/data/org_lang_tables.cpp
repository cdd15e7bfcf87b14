// Generated from the naming language tables; do not edit by hand.
#include "app/features/simulators/sims/organic/model/org_lang.h"

namespace zirvel::org {

OrgLang orgLangBuild(const QString& code)
{
    OrgLang l;
    if (code == QLatin1String("mn")) {
        l.code = QStringLiteral("mn");
        l.stems = {
            QStringLiteral(""),         QStringLiteral("мет"),      QStringLiteral("эт"),
            QStringLiteral("проп"),     QStringLiteral("бут"),      QStringLiteral("пент"),
            QStringLiteral("гекс"),     QStringLiteral("гепт"),     QStringLiteral("окт"),
            QStringLiteral("нон"),      QStringLiteral("дек"),      QStringLiteral("ундек"),
            QStringLiteral("додек"),    QStringLiteral("тридек"),   QStringLiteral("тетрадек"),
            QStringLiteral("пентадек"), QStringLiteral("гексадек"), QStringLiteral("гептадек"),
            QStringLiteral("октадек"),  QStringLiteral("нонадек"),  QStringLiteral("эйкос")};
        l.mult = {QStringLiteral(""),      QStringLiteral(""),      QStringLiteral("ди"),
                  QStringLiteral("три"),   QStringLiteral("тетра"), QStringLiteral("пента"),
                  QStringLiteral("гекса"), QStringLiteral("гепта"), QStringLiteral("окта")};
        l.ane = QStringLiteral("ан");
        l.ene = QStringLiteral("ен");
        l.yne = QStringLiteral("ин");
        l.joinVowel = QStringLiteral("а");
        l.ol = QStringLiteral("ол");
        l.one = QStringLiteral("он");
        l.al = QStringLiteral("аль");
        l.amine = QStringLiteral("амин");
        l.oate = QStringLiteral("оат");
        l.benzoate = QStringLiteral("бензоат");
        l.cyclo = QStringLiteral("цикло");
        l.yl = QStringLiteral("ил");
        l.hydroxy = QStringLiteral("гидрокси");
        l.nitro = QStringLiteral("нитро");
        l.amino = QStringLiteral("амино");
        l.carboxy = QStringLiteral("карбокси");
        l.formyl = QStringLiteral("формил");
        l.acetyl = QStringLiteral("ацетил");
        l.sulfo = QStringLiteral("сульфо");
        l.acetoxy = QStringLiteral("ацетокси");
        l.oxy = QStringLiteral("окси");
        l.carboxylate = QStringLiteral("карбоксилат");
        l.alkylSpecial = {{QStringLiteral("isopropyl"), QStringLiteral("изопропил")},
                          {QStringLiteral("tertbutyl"), QStringLiteral("тертбутил")},
                          {QStringLiteral("secbutyl"), QStringLiteral("сэк-бутил")},
                          {QStringLiteral("isobutyl"), QStringLiteral("изобутил")},
                          {QStringLiteral("vinyl"), QStringLiteral("винил")},
                          {QStringLiteral("ethynyl"), QStringLiteral("этинил")},
                          {QStringLiteral("phenyl"), QStringLiteral("фенил")}};
        l.halogen = {{QStringLiteral("F"), QStringLiteral("фтор")},
                     {QStringLiteral("Cl"), QStringLiteral("хлор")},
                     {QStringLiteral("Br"), QStringLiteral("бром")},
                     {QStringLiteral("I"), QStringLiteral("иод")}};
        l.benzeneNames = {{QStringLiteral("benzene"), QStringLiteral("бензол")},
                          {QStringLiteral("xylene"), QStringLiteral("ксилол")},
                          {QStringLiteral("cresol"), QStringLiteral("крезол")},
                          {QStringLiteral("salicylicAcid"), QStringLiteral("салицилийн хүчил")},
                          {QStringLiteral("aspirin"), QStringLiteral("ацетилсалицилын хүчил")}};
        l.benzeneParents = {{QStringLiteral("carboxy"), QStringLiteral("{}бензойны хүчил")},
                            {QStringLiteral("sulfo"), QStringLiteral("{}бензолсульфоны хүчил")},
                            {QStringLiteral("formyl"), QStringLiteral("{}бензальдегид")},
                            {QStringLiteral("acetyl"), QStringLiteral("{}ацетофенон")},
                            {QStringLiteral("hydroxy"), QStringLiteral("{}фенол")},
                            {QStringLiteral("amino"), QStringLiteral("{}анилин")}};
        l.benzeneMono = {{QStringLiteral("methyl"), QStringLiteral("толуол")},
                         {QStringLiteral("hydroxy"), QStringLiteral("фенол")},
                         {QStringLiteral("amino"), QStringLiteral("анилин")},
                         {QStringLiteral("carboxy"), QStringLiteral("бензойны хүчил")},
                         {QStringLiteral("nitro"), QStringLiteral("нитробензол")},
                         {QStringLiteral("vinyl"), QStringLiteral("стирол")},
                         {QStringLiteral("formyl"), QStringLiteral("бензальдегид")},
                         {QStringLiteral("acetyl"), QStringLiteral("ацетофенон")},
                         {QStringLiteral("sulfo"), QStringLiteral("бензолсульфоны хүчил")}};
        l.alkoxy = {{QStringLiteral("метил"), QStringLiteral("метокси")},
                    {QStringLiteral("этил"), QStringLiteral("этокси")},
                    {QStringLiteral("пропил"), QStringLiteral("пропокси")},
                    {QStringLiteral("бутил"), QStringLiteral("бутокси")},
                    {QStringLiteral("пентил"), QStringLiteral("пентокси")},
                    {QStringLiteral("изопропил"), QStringLiteral("изопропокси")}};
        l.omp = {QStringLiteral("о"), QStringLiteral("м"), QStringLiteral("п")};
        l.locantStyle = OrgLocantStyle::mn;
        l.acidRule = {OrgLang::AcidJoin::glue, QStringLiteral("ы хүчил")};
        l.diacidRule = {OrgLang::AcidJoin::glue, QStringLiteral("дионы хүчил")};
        l.acidWrapPrefix = QStringLiteral("");
        l.esterRule = OrgLang::EsterRule::glued;
        l.elideRule = OrgLang::ElideRule::none;
        l.sortKeyRule = OrgLang::SortKeyRule::mn;
        l.finishRule = OrgLang::FinishRule::identity;
        l.alkoxyRule = OrgLang::AlkoxyRule::none;
    } else if (code == QLatin1String("ru")) {
        l.code = QStringLiteral("ru");
        l.stems = {
            QStringLiteral(""),         QStringLiteral("мет"),      QStringLiteral("эт"),
            QStringLiteral("проп"),     QStringLiteral("бут"),      QStringLiteral("пент"),
            QStringLiteral("гекс"),     QStringLiteral("гепт"),     QStringLiteral("окт"),
            QStringLiteral("нон"),      QStringLiteral("дек"),      QStringLiteral("ундек"),
            QStringLiteral("додек"),    QStringLiteral("тридек"),   QStringLiteral("тетрадек"),
            QStringLiteral("пентадек"), QStringLiteral("гексадек"), QStringLiteral("гептадек"),
            QStringLiteral("октадек"),  QStringLiteral("нонадек"),  QStringLiteral("эйкос")};
        l.mult = {QStringLiteral(""),      QStringLiteral(""),      QStringLiteral("ди"),
                  QStringLiteral("три"),   QStringLiteral("тетра"), QStringLiteral("пента"),
                  QStringLiteral("гекса"), QStringLiteral("гепта"), QStringLiteral("окта")};
        l.ane = QStringLiteral("ан");
        l.ene = QStringLiteral("ен");
        l.yne = QStringLiteral("ин");
        l.joinVowel = QStringLiteral("а");
        l.ol = QStringLiteral("ол");
        l.one = QStringLiteral("он");
        l.al = QStringLiteral("аль");
        l.amine = QStringLiteral("амин");
        l.oate = QStringLiteral("оат");
        l.benzoate = QStringLiteral("бензоат");
        l.cyclo = QStringLiteral("цикло");
        l.yl = QStringLiteral("ил");
        l.hydroxy = QStringLiteral("гидрокси");
        l.nitro = QStringLiteral("нитро");
        l.amino = QStringLiteral("амино");
        l.carboxy = QStringLiteral("карбокси");
        l.formyl = QStringLiteral("формил");
        l.acetyl = QStringLiteral("ацетил");
        l.sulfo = QStringLiteral("сульфо");
        l.acetoxy = QStringLiteral("ацетокси");
        l.oxy = QStringLiteral("окси");
        l.carboxylate = QStringLiteral("карбоксилат");
        l.alkylSpecial = {{QStringLiteral("isopropyl"), QStringLiteral("изопропил")},
                          {QStringLiteral("tertbutyl"), QStringLiteral("трет-бутил")},
                          {QStringLiteral("secbutyl"), QStringLiteral("втор-бутил")},
                          {QStringLiteral("isobutyl"), QStringLiteral("изобутил")},
                          {QStringLiteral("vinyl"), QStringLiteral("винил")},
                          {QStringLiteral("ethynyl"), QStringLiteral("этинил")},
                          {QStringLiteral("phenyl"), QStringLiteral("фенил")}};
        l.halogen = {{QStringLiteral("F"), QStringLiteral("фтор")},
                     {QStringLiteral("Cl"), QStringLiteral("хлор")},
                     {QStringLiteral("Br"), QStringLiteral("бром")},
                     {QStringLiteral("I"), QStringLiteral("иод")}};
        l.benzeneNames = {{QStringLiteral("benzene"), QStringLiteral("бензол")},
                          {QStringLiteral("xylene"), QStringLiteral("ксилол")},
                          {QStringLiteral("cresol"), QStringLiteral("крезол")},
                          {QStringLiteral("salicylicAcid"), QStringLiteral("салициловая кислота")},
                          {QStringLiteral("aspirin"), QStringLiteral("ацетилсалициловая кислота")}};
        l.benzeneParents = {{QStringLiteral("carboxy"), QStringLiteral("{}бензойная кислота")},
                            {QStringLiteral("sulfo"), QStringLiteral("{}бензолсульфокислота")},
                            {QStringLiteral("formyl"), QStringLiteral("{}бензальдегид")},
                            {QStringLiteral("acetyl"), QStringLiteral("{}ацетофенон")},
                            {QStringLiteral("hydroxy"), QStringLiteral("{}фенол")},
                            {QStringLiteral("amino"), QStringLiteral("{}анилин")}};
        l.benzeneMono = {{QStringLiteral("methyl"), QStringLiteral("толуол")},
                         {QStringLiteral("hydroxy"), QStringLiteral("фенол")},
                         {QStringLiteral("amino"), QStringLiteral("анилин")},
                         {QStringLiteral("carboxy"), QStringLiteral("бензойная кислота")},
                         {QStringLiteral("nitro"), QStringLiteral("нитробензол")},
                         {QStringLiteral("vinyl"), QStringLiteral("стирол")},
                         {QStringLiteral("formyl"), QStringLiteral("бензальдегид")},
                         {QStringLiteral("acetyl"), QStringLiteral("ацетофенон")},
                         {QStringLiteral("sulfo"), QStringLiteral("бензолсульфокислота")}};
        l.alkoxy = {{QStringLiteral("метил"), QStringLiteral("метокси")},
                    {QStringLiteral("этил"), QStringLiteral("этокси")},
                    {QStringLiteral("пропил"), QStringLiteral("пропокси")},
                    {QStringLiteral("бутил"), QStringLiteral("бутокси")},
                    {QStringLiteral("пентил"), QStringLiteral("пентокси")},
                    {QStringLiteral("изопропил"), QStringLiteral("изопропокси")}};
        l.omp = {QStringLiteral("о"), QStringLiteral("м"), QStringLiteral("п")};
        l.locantStyle = OrgLocantStyle::after;
        l.acidRule = {OrgLang::AcidJoin::glue, QStringLiteral("овая кислота")};
        l.diacidRule = {OrgLang::AcidJoin::glue, QStringLiteral("диовая кислота")};
        l.acidWrapPrefix = QStringLiteral("");
        l.esterRule = OrgLang::EsterRule::glued;
        l.elideRule = OrgLang::ElideRule::none;
        l.sortKeyRule = OrgLang::SortKeyRule::plain;
        l.finishRule = OrgLang::FinishRule::identity;
        l.alkoxyRule = OrgLang::AlkoxyRule::none;
    } else if (code == QLatin1String("kk")) {
        l.code = QStringLiteral("kk");
        l.stems = {
            QStringLiteral(""),         QStringLiteral("мет"),      QStringLiteral("эт"),
            QStringLiteral("проп"),     QStringLiteral("бут"),      QStringLiteral("пент"),
            QStringLiteral("гекс"),     QStringLiteral("гепт"),     QStringLiteral("окт"),
            QStringLiteral("нон"),      QStringLiteral("дек"),      QStringLiteral("ундек"),
            QStringLiteral("додек"),    QStringLiteral("тридек"),   QStringLiteral("тетрадек"),
            QStringLiteral("пентадек"), QStringLiteral("гексадек"), QStringLiteral("гептадек"),
            QStringLiteral("октадек"),  QStringLiteral("нонадек"),  QStringLiteral("эйкос")};
        l.mult = {QStringLiteral(""),      QStringLiteral(""),      QStringLiteral("ди"),
                  QStringLiteral("три"),   QStringLiteral("тетра"), QStringLiteral("пента"),
                  QStringLiteral("гекса"), QStringLiteral("гепта"), QStringLiteral("окта")};
        l.ane = QStringLiteral("ан");
        l.ene = QStringLiteral("ен");
        l.yne = QStringLiteral("ин");
        l.joinVowel = QStringLiteral("а");
        l.ol = QStringLiteral("ол");
        l.one = QStringLiteral("он");
        l.al = QStringLiteral("аль");
        l.amine = QStringLiteral("амин");
        l.oate = QStringLiteral("оат");
        l.benzoate = QStringLiteral("бензоат");
        l.cyclo = QStringLiteral("цикло");
        l.yl = QStringLiteral("ил");
        l.hydroxy = QStringLiteral("гидрокси");
        l.nitro = QStringLiteral("нитро");
        l.amino = QStringLiteral("амино");
        l.carboxy = QStringLiteral("карбокси");
        l.formyl = QStringLiteral("формил");
        l.acetyl = QStringLiteral("ацетил");
        l.sulfo = QStringLiteral("сульфо");
        l.acetoxy = QStringLiteral("ацетокси");
        l.oxy = QStringLiteral("окси");
        l.carboxylate = QStringLiteral("карбоксилат");
        l.alkylSpecial = {{QStringLiteral("isopropyl"), QStringLiteral("изопропил")},
                          {QStringLiteral("tertbutyl"), QStringLiteral("трет-бутил")},
                          {QStringLiteral("secbutyl"), QStringLiteral("втор-бутил")},
                          {QStringLiteral("isobutyl"), QStringLiteral("изобутил")},
                          {QStringLiteral("vinyl"), QStringLiteral("винил")},
                          {QStringLiteral("ethynyl"), QStringLiteral("этинил")},
                          {QStringLiteral("phenyl"), QStringLiteral("фенил")}};
        l.halogen = {{QStringLiteral("F"), QStringLiteral("фтор")},
                     {QStringLiteral("Cl"), QStringLiteral("хлор")},
                     {QStringLiteral("Br"), QStringLiteral("бром")},
                     {QStringLiteral("I"), QStringLiteral("йод")}};
        l.benzeneNames = {{QStringLiteral("benzene"), QStringLiteral("бензол")},
                          {QStringLiteral("xylene"), QStringLiteral("ксилол")},
                          {QStringLiteral("cresol"), QStringLiteral("крезол")},
                          {QStringLiteral("salicylicAcid"), QStringLiteral("салицил қышқылы")},
                          {QStringLiteral("aspirin"), QStringLiteral("ацетилсалицил қышқылы")}};
        l.benzeneParents = {{QStringLiteral("carboxy"), QStringLiteral("{}бензой қышқылы")},
                            {QStringLiteral("sulfo"), QStringLiteral("{}бензолсульфон қышқылы")},
                            {QStringLiteral("formyl"), QStringLiteral("{}бензальдегид")},
                            {QStringLiteral("acetyl"), QStringLiteral("{}ацетофенон")},
                            {QStringLiteral("hydroxy"), QStringLiteral("{}фенол")},
                            {QStringLiteral("amino"), QStringLiteral("{}анилин")}};
        l.benzeneMono = {{QStringLiteral("methyl"), QStringLiteral("толуол")},
                         {QStringLiteral("hydroxy"), QStringLiteral("фенол")},
                         {QStringLiteral("amino"), QStringLiteral("анилин")},
                         {QStringLiteral("carboxy"), QStringLiteral("бензой қышқылы")},
                         {QStringLiteral("nitro"), QStringLiteral("нитробензол")},
                         {QStringLiteral("vinyl"), QStringLiteral("стирол")},
                         {QStringLiteral("formyl"), QStringLiteral("бензальдегид")},
                         {QStringLiteral("acetyl"), QStringLiteral("ацетофенон")},
                         {QStringLiteral("sulfo"), QStringLiteral("бензолсульфон қышқылы")}};
        l.alkoxy = {{QStringLiteral("метил"), QStringLiteral("метокси")},
                    {QStringLiteral("этил"), QStringLiteral("этокси")},
                    {QStringLiteral("пропил"), QStringLiteral("пропокси")},
                    {QStringLiteral("бутил"), QStringLiteral("бутокси")},
                    {QStringLiteral("пентил"), QStringLiteral("пентокси")},
                    {QStringLiteral("изопропил"), QStringLiteral("изопропокси")}};
        l.omp = {QStringLiteral("о"), QStringLiteral("м"), QStringLiteral("п")};
        l.locantStyle = OrgLocantStyle::after;
        l.acidRule = {OrgLang::AcidJoin::plus, QStringLiteral(" қышқылы")};
        l.diacidRule = {OrgLang::AcidJoin::plus, QStringLiteral("дион қышқылы")};
        l.acidWrapPrefix = QStringLiteral("");
        l.esterRule = OrgLang::EsterRule::glued;
        l.elideRule = OrgLang::ElideRule::none;
        l.sortKeyRule = OrgLang::SortKeyRule::plain;
        l.finishRule = OrgLang::FinishRule::identity;
        l.alkoxyRule = OrgLang::AlkoxyRule::none;
    } else if (code == QLatin1String("ky")) {
        l.code = QStringLiteral("ky");
        l.stems = {
            QStringLiteral(""),         QStringLiteral("мет"),      QStringLiteral("эт"),
            QStringLiteral("проп"),     QStringLiteral("бут"),      QStringLiteral("пент"),
            QStringLiteral("гекс"),     QStringLiteral("гепт"),     QStringLiteral("окт"),
            QStringLiteral("нон"),      QStringLiteral("дек"),      QStringLiteral("ундек"),
            QStringLiteral("додек"),    QStringLiteral("тридек"),   QStringLiteral("тетрадек"),
            QStringLiteral("пентадек"), QStringLiteral("гексадек"), QStringLiteral("гептадек"),
            QStringLiteral("октадек"),  QStringLiteral("нонадек"),  QStringLiteral("эйкос")};
        l.mult = {QStringLiteral(""),      QStringLiteral(""),      QStringLiteral("ди"),
                  QStringLiteral("три"),   QStringLiteral("тетра"), QStringLiteral("пента"),
                  QStringLiteral("гекса"), QStringLiteral("гепта"), QStringLiteral("окта")};
        l.ane = QStringLiteral("ан");
        l.ene = QStringLiteral("ен");
        l.yne = QStringLiteral("ин");
        l.joinVowel = QStringLiteral("а");
        l.ol = QStringLiteral("ол");
        l.one = QStringLiteral("он");
        l.al = QStringLiteral("аль");
        l.amine = QStringLiteral("амин");
        l.oate = QStringLiteral("оат");
        l.benzoate = QStringLiteral("бензоат");
        l.cyclo = QStringLiteral("цикло");
        l.yl = QStringLiteral("ил");
        l.hydroxy = QStringLiteral("гидрокси");
        l.nitro = QStringLiteral("нитро");
        l.amino = QStringLiteral("амино");
        l.carboxy = QStringLiteral("карбокси");
        l.formyl = QStringLiteral("формил");
        l.acetyl = QStringLiteral("ацетил");
        l.sulfo = QStringLiteral("сульфо");
        l.acetoxy = QStringLiteral("ацетокси");
        l.oxy = QStringLiteral("окси");
        l.carboxylate = QStringLiteral("карбоксилат");
        l.alkylSpecial = {{QStringLiteral("isopropyl"), QStringLiteral("изопропил")},
                          {QStringLiteral("tertbutyl"), QStringLiteral("трет-бутил")},
                          {QStringLiteral("secbutyl"), QStringLiteral("втор-бутил")},
                          {QStringLiteral("isobutyl"), QStringLiteral("изобутил")},
                          {QStringLiteral("vinyl"), QStringLiteral("винил")},
                          {QStringLiteral("ethynyl"), QStringLiteral("этинил")},
                          {QStringLiteral("phenyl"), QStringLiteral("фенил")}};
        l.halogen = {{QStringLiteral("F"), QStringLiteral("фтор")},
                     {QStringLiteral("Cl"), QStringLiteral("хлор")},
                     {QStringLiteral("Br"), QStringLiteral("бром")},
                     {QStringLiteral("I"), QStringLiteral("йод")}};
        l.benzeneNames = {{QStringLiteral("benzene"), QStringLiteral("бензол")},
                          {QStringLiteral("xylene"), QStringLiteral("ксилол")},
                          {QStringLiteral("cresol"), QStringLiteral("крезол")},
                          {QStringLiteral("salicylicAcid"), QStringLiteral("салицил кислотасы")},
                          {QStringLiteral("aspirin"), QStringLiteral("ацетилсалицил кислотасы")}};
        l.benzeneParents = {{QStringLiteral("carboxy"), QStringLiteral("{}бензой кислотасы")},
                            {QStringLiteral("sulfo"), QStringLiteral("{}бензолсульфон кислотасы")},
                            {QStringLiteral("formyl"), QStringLiteral("{}бензальдегид")},
                            {QStringLiteral("acetyl"), QStringLiteral("{}ацетофенон")},
                            {QStringLiteral("hydroxy"), QStringLiteral("{}фенол")},
                            {QStringLiteral("amino"), QStringLiteral("{}анилин")}};
        l.benzeneMono = {{QStringLiteral("methyl"), QStringLiteral("толуол")},
                         {QStringLiteral("hydroxy"), QStringLiteral("фенол")},
                         {QStringLiteral("amino"), QStringLiteral("анилин")},
                         {QStringLiteral("carboxy"), QStringLiteral("бензой кислотасы")},
                         {QStringLiteral("nitro"), QStringLiteral("нитробензол")},
                         {QStringLiteral("vinyl"), QStringLiteral("стирол")},
                         {QStringLiteral("formyl"), QStringLiteral("бензальдегид")},
                         {QStringLiteral("acetyl"), QStringLiteral("ацетофенон")},
                         {QStringLiteral("sulfo"), QStringLiteral("бензолсульфон кислотасы")}};
        l.alkoxy = {{QStringLiteral("метил"), QStringLiteral("метокси")},
                    {QStringLiteral("этил"), QStringLiteral("этокси")},
                    {QStringLiteral("пропил"), QStringLiteral("пропокси")},
                    {QStringLiteral("бутил"), QStringLiteral("бутокси")},
                    {QStringLiteral("пентил"), QStringLiteral("пентокси")},
                    {QStringLiteral("изопропил"), QStringLiteral("изопропокси")}};
        l.omp = {QStringLiteral("о"), QStringLiteral("м"), QStringLiteral("п")};
        l.locantStyle = OrgLocantStyle::after;
        l.acidRule = {OrgLang::AcidJoin::plus, QStringLiteral(" кислотасы")};
        l.diacidRule = {OrgLang::AcidJoin::plus, QStringLiteral("дион кислотасы")};
        l.acidWrapPrefix = QStringLiteral("");
        l.esterRule = OrgLang::EsterRule::glued;
        l.elideRule = OrgLang::ElideRule::none;
        l.sortKeyRule = OrgLang::SortKeyRule::plain;
        l.finishRule = OrgLang::FinishRule::identity;
        l.alkoxyRule = OrgLang::AlkoxyRule::none;
    } else if (code == QLatin1String("uz")) {
        l.code = QStringLiteral("uz");
        l.stems = {
            QStringLiteral(""),         QStringLiteral("met"),      QStringLiteral("et"),
            QStringLiteral("prop"),     QStringLiteral("but"),      QStringLiteral("pent"),
            QStringLiteral("geks"),     QStringLiteral("gept"),     QStringLiteral("okt"),
            QStringLiteral("non"),      QStringLiteral("dek"),      QStringLiteral("undek"),
            QStringLiteral("dodek"),    QStringLiteral("tridek"),   QStringLiteral("tetradek"),
            QStringLiteral("pentadek"), QStringLiteral("geksadek"), QStringLiteral("geptadek"),
            QStringLiteral("oktadek"),  QStringLiteral("nonadek"),  QStringLiteral("eykoz")};
        l.mult = {QStringLiteral(""),      QStringLiteral(""),      QStringLiteral("di"),
                  QStringLiteral("tri"),   QStringLiteral("tetra"), QStringLiteral("penta"),
                  QStringLiteral("geksa"), QStringLiteral("gepta"), QStringLiteral("okta")};
        l.ane = QStringLiteral("an");
        l.ene = QStringLiteral("en");
        l.yne = QStringLiteral("in");
        l.joinVowel = QStringLiteral("a");
        l.ol = QStringLiteral("ol");
        l.one = QStringLiteral("on");
        l.al = QStringLiteral("al");
        l.amine = QStringLiteral("amin");
        l.oate = QStringLiteral("oat");
        l.benzoate = QStringLiteral("benzoat");
        l.cyclo = QStringLiteral("siklo");
        l.yl = QStringLiteral("il");
        l.hydroxy = QStringLiteral("gidroksi");
        l.nitro = QStringLiteral("nitro");
        l.amino = QStringLiteral("amino");
        l.carboxy = QStringLiteral("karboksi");
        l.formyl = QStringLiteral("formil");
        l.acetyl = QStringLiteral("atsetil");
        l.sulfo = QStringLiteral("sulfo");
        l.acetoxy = QStringLiteral("atsetoksi");
        l.oxy = QStringLiteral("oksi");
        l.carboxylate = QStringLiteral("karboksilat");
        l.alkylSpecial = {{QStringLiteral("isopropyl"), QStringLiteral("izopropil")},
                          {QStringLiteral("tertbutyl"), QStringLiteral("tret-butil")},
                          {QStringLiteral("secbutyl"), QStringLiteral("vtor-butil")},
                          {QStringLiteral("isobutyl"), QStringLiteral("izobutil")},
                          {QStringLiteral("vinyl"), QStringLiteral("vinil")},
                          {QStringLiteral("ethynyl"), QStringLiteral("etinil")},
                          {QStringLiteral("phenyl"), QStringLiteral("fenil")}};
        l.halogen = {{QStringLiteral("F"), QStringLiteral("ftor")},
                     {QStringLiteral("Cl"), QStringLiteral("xlor")},
                     {QStringLiteral("Br"), QStringLiteral("brom")},
                     {QStringLiteral("I"), QStringLiteral("yod")}};
        l.benzeneNames = {{QStringLiteral("benzene"), QStringLiteral("benzol")},
                          {QStringLiteral("xylene"), QStringLiteral("ksilol")},
                          {QStringLiteral("cresol"), QStringLiteral("krezol")},
                          {QStringLiteral("salicylicAcid"), QStringLiteral("salitsil kislota")},
                          {QStringLiteral("aspirin"), QStringLiteral("atsetilsalitsil kislota")}};
        l.benzeneParents = {{QStringLiteral("carboxy"), QStringLiteral("{}benzoy kislota")},
                            {QStringLiteral("sulfo"), QStringLiteral("{}benzolsulfon kislota")},
                            {QStringLiteral("formyl"), QStringLiteral("{}benzaldegid")},
                            {QStringLiteral("acetyl"), QStringLiteral("{}atsetofenon")},
                            {QStringLiteral("hydroxy"), QStringLiteral("{}fenol")},
                            {QStringLiteral("amino"), QStringLiteral("{}anilin")}};
        l.benzeneMono = {{QStringLiteral("methyl"), QStringLiteral("toluol")},
                         {QStringLiteral("hydroxy"), QStringLiteral("fenol")},
                         {QStringLiteral("amino"), QStringLiteral("anilin")},
                         {QStringLiteral("carboxy"), QStringLiteral("benzoy kislota")},
                         {QStringLiteral("nitro"), QStringLiteral("nitrobenzol")},
                         {QStringLiteral("vinyl"), QStringLiteral("stirol")},
                         {QStringLiteral("formyl"), QStringLiteral("benzaldegid")},
                         {QStringLiteral("acetyl"), QStringLiteral("atsetofenon")},
                         {QStringLiteral("sulfo"), QStringLiteral("benzolsulfon kislota")}};
        l.alkoxy = {{QStringLiteral("metil"), QStringLiteral("metoksi")},
                    {QStringLiteral("etil"), QStringLiteral("etoksi")},
                    {QStringLiteral("propil"), QStringLiteral("propoksi")},
                    {QStringLiteral("butil"), QStringLiteral("butoksi")},
                    {QStringLiteral("pentil"), QStringLiteral("pentoksi")},
                    {QStringLiteral("izopropil"), QStringLiteral("izopropoksi")}};
        l.omp = {QStringLiteral("o"), QStringLiteral("m"), QStringLiteral("p")};
        l.locantStyle = OrgLocantStyle::after;
        l.acidRule = {OrgLang::AcidJoin::plus, QStringLiteral(" kislota")};
        l.diacidRule = {OrgLang::AcidJoin::plus, QStringLiteral("dion kislota")};
        l.acidWrapPrefix = QStringLiteral("");
        l.esterRule = OrgLang::EsterRule::glued;
        l.elideRule = OrgLang::ElideRule::none;
        l.sortKeyRule = OrgLang::SortKeyRule::plain;
        l.finishRule = OrgLang::FinishRule::identity;
        l.alkoxyRule = OrgLang::AlkoxyRule::none;
    } else if (code == QLatin1String("en")) {
        l.code = QStringLiteral("en");
        l.stems = {
            QStringLiteral(""),         QStringLiteral("meth"),    QStringLiteral("eth"),
            QStringLiteral("prop"),     QStringLiteral("but"),     QStringLiteral("pent"),
            QStringLiteral("hex"),      QStringLiteral("hept"),    QStringLiteral("oct"),
            QStringLiteral("non"),      QStringLiteral("dec"),     QStringLiteral("undec"),
            QStringLiteral("dodec"),    QStringLiteral("tridec"),  QStringLiteral("tetradec"),
            QStringLiteral("pentadec"), QStringLiteral("hexadec"), QStringLiteral("heptadec"),
            QStringLiteral("octadec"),  QStringLiteral("nonadec"), QStringLiteral("eicos")};
        l.mult = {QStringLiteral(""),     QStringLiteral(""),      QStringLiteral("di"),
                  QStringLiteral("tri"),  QStringLiteral("tetra"), QStringLiteral("penta"),
                  QStringLiteral("hexa"), QStringLiteral("hepta"), QStringLiteral("octa")};
        l.ane = QStringLiteral("ane");
        l.ene = QStringLiteral("ene");
        l.yne = QStringLiteral("yne");
        l.joinVowel = QStringLiteral("a");
        l.ol = QStringLiteral("ol");
        l.one = QStringLiteral("one");
        l.al = QStringLiteral("al");
        l.amine = QStringLiteral("amine");
        l.oate = QStringLiteral("oate");
        l.benzoate = QStringLiteral("benzoate");
        l.cyclo = QStringLiteral("cyclo");
        l.yl = QStringLiteral("yl");
        l.hydroxy = QStringLiteral("hydroxy");
        l.nitro = QStringLiteral("nitro");
        l.amino = QStringLiteral("amino");
        l.carboxy = QStringLiteral("carboxy");
        l.formyl = QStringLiteral("formyl");
        l.acetyl = QStringLiteral("acetyl");
        l.sulfo = QStringLiteral("sulfo");
        l.acetoxy = QStringLiteral("acetoxy");
        l.oxy = QStringLiteral("oxy");
        l.carboxylate = QStringLiteral("carboxylate");
        l.alkylSpecial = {{QStringLiteral("isopropyl"), QStringLiteral("isopropyl")},
                          {QStringLiteral("tertbutyl"), QStringLiteral("tert-butyl")},
                          {QStringLiteral("secbutyl"), QStringLiteral("sec-butyl")},
                          {QStringLiteral("isobutyl"), QStringLiteral("isobutyl")},
                          {QStringLiteral("vinyl"), QStringLiteral("vinyl")},
                          {QStringLiteral("ethynyl"), QStringLiteral("ethynyl")},
                          {QStringLiteral("phenyl"), QStringLiteral("phenyl")}};
        l.halogen = {{QStringLiteral("F"), QStringLiteral("fluoro")},
                     {QStringLiteral("Cl"), QStringLiteral("chloro")},
                     {QStringLiteral("Br"), QStringLiteral("bromo")},
                     {QStringLiteral("I"), QStringLiteral("iodo")}};
        l.benzeneNames = {{QStringLiteral("benzene"), QStringLiteral("benzene")},
                          {QStringLiteral("xylene"), QStringLiteral("xylene")},
                          {QStringLiteral("cresol"), QStringLiteral("cresol")},
                          {QStringLiteral("salicylicAcid"), QStringLiteral("salicylic acid")},
                          {QStringLiteral("aspirin"), QStringLiteral("acetylsalicylic acid")}};
        l.benzeneParents = {{QStringLiteral("carboxy"), QStringLiteral("{}benzoic acid")},
                            {QStringLiteral("sulfo"), QStringLiteral("{}benzenesulfonic acid")},
                            {QStringLiteral("formyl"), QStringLiteral("{}benzaldehyde")},
                            {QStringLiteral("acetyl"), QStringLiteral("{}acetophenone")},
                            {QStringLiteral("hydroxy"), QStringLiteral("{}phenol")},
                            {QStringLiteral("amino"), QStringLiteral("{}aniline")}};
        l.benzeneMono = {{QStringLiteral("methyl"), QStringLiteral("toluene")},
                         {QStringLiteral("hydroxy"), QStringLiteral("phenol")},
                         {QStringLiteral("amino"), QStringLiteral("aniline")},
                         {QStringLiteral("carboxy"), QStringLiteral("benzoic acid")},
                         {QStringLiteral("nitro"), QStringLiteral("nitrobenzene")},
                         {QStringLiteral("vinyl"), QStringLiteral("styrene")},
                         {QStringLiteral("formyl"), QStringLiteral("benzaldehyde")},
                         {QStringLiteral("acetyl"), QStringLiteral("acetophenone")},
                         {QStringLiteral("sulfo"), QStringLiteral("benzenesulfonic acid")}};
        l.alkoxy = {{QStringLiteral("methyl"), QStringLiteral("methoxy")},
                    {QStringLiteral("ethyl"), QStringLiteral("ethoxy")},
                    {QStringLiteral("propyl"), QStringLiteral("propoxy")},
                    {QStringLiteral("butyl"), QStringLiteral("butoxy")},
                    {QStringLiteral("pentyl"), QStringLiteral("pentoxy")},
                    {QStringLiteral("isopropyl"), QStringLiteral("isopropoxy")}};
        l.omp = {QStringLiteral("o"), QStringLiteral("m"), QStringLiteral("p")};
        l.locantStyle = OrgLocantStyle::infix;
        l.acidRule = {OrgLang::AcidJoin::elide, QStringLiteral("oic acid")};
        l.diacidRule = {OrgLang::AcidJoin::plus, QStringLiteral("dioic acid")};
        l.acidWrapPrefix = QStringLiteral("");
        l.esterRule = OrgLang::EsterRule::english;
        l.elideRule = OrgLang::ElideRule::en;
        l.sortKeyRule = OrgLang::SortKeyRule::plain;
        l.finishRule = OrgLang::FinishRule::identity;
        l.alkoxyRule = OrgLang::AlkoxyRule::none;
    } else if (code == QLatin1String("de")) {
        l.code = QStringLiteral("de");
        l.stems = {
            QStringLiteral(""),         QStringLiteral("meth"),    QStringLiteral("eth"),
            QStringLiteral("prop"),     QStringLiteral("but"),     QStringLiteral("pent"),
            QStringLiteral("hex"),      QStringLiteral("hept"),    QStringLiteral("oct"),
            QStringLiteral("non"),      QStringLiteral("dec"),     QStringLiteral("undec"),
            QStringLiteral("dodec"),    QStringLiteral("tridec"),  QStringLiteral("tetradec"),
            QStringLiteral("pentadec"), QStringLiteral("hexadec"), QStringLiteral("heptadec"),
            QStringLiteral("octadec"),  QStringLiteral("nonadec"), QStringLiteral("eicos")};
        l.mult = {QStringLiteral(""),     QStringLiteral(""),      QStringLiteral("di"),
                  QStringLiteral("tri"),  QStringLiteral("tetra"), QStringLiteral("penta"),
                  QStringLiteral("hexa"), QStringLiteral("hepta"), QStringLiteral("octa")};
        l.ane = QStringLiteral("an");
        l.ene = QStringLiteral("en");
        l.yne = QStringLiteral("in");
        l.joinVowel = QStringLiteral("a");
        l.ol = QStringLiteral("ol");
        l.one = QStringLiteral("on");
        l.al = QStringLiteral("al");
        l.amine = QStringLiteral("amin");
        l.oate = QStringLiteral("oat");
        l.benzoate = QStringLiteral("benzoat");
        l.cyclo = QStringLiteral("cyclo");
        l.yl = QStringLiteral("yl");
        l.hydroxy = QStringLiteral("hydroxy");
        l.nitro = QStringLiteral("nitro");
        l.amino = QStringLiteral("amino");
        l.carboxy = QStringLiteral("carboxy");
        l.formyl = QStringLiteral("formyl");
        l.acetyl = QStringLiteral("acetyl");
        l.sulfo = QStringLiteral("sulfo");
        l.acetoxy = QStringLiteral("acetoxy");
        l.oxy = QStringLiteral("oxy");
        l.carboxylate = QStringLiteral("carboxylat");
        l.alkylSpecial = {{QStringLiteral("isopropyl"), QStringLiteral("isopropyl")},
                          {QStringLiteral("tertbutyl"), QStringLiteral("tert-butyl")},
                          {QStringLiteral("secbutyl"), QStringLiteral("sec-butyl")},
                          {QStringLiteral("isobutyl"), QStringLiteral("isobutyl")},
                          {QStringLiteral("vinyl"), QStringLiteral("vinyl")},
                          {QStringLiteral("ethynyl"), QStringLiteral("ethinyl")},
                          {QStringLiteral("phenyl"), QStringLiteral("phenyl")}};
        l.halogen = {{QStringLiteral("F"), QStringLiteral("fluor")},
                     {QStringLiteral("Cl"), QStringLiteral("chlor")},
                     {QStringLiteral("Br"), QStringLiteral("brom")},
                     {QStringLiteral("I"), QStringLiteral("iod")}};
        l.benzeneNames = {{QStringLiteral("benzene"), QStringLiteral("benzol")},
                          {QStringLiteral("xylene"), QStringLiteral("xylol")},
                          {QStringLiteral("cresol"), QStringLiteral("kresol")},
                          {QStringLiteral("salicylicAcid"), QStringLiteral("salicylsäure")},
                          {QStringLiteral("aspirin"), QStringLiteral("acetylsalicylsäure")}};
        l.benzeneParents = {{QStringLiteral("carboxy"), QStringLiteral("{}benzoesäure")},
                            {QStringLiteral("sulfo"), QStringLiteral("{}benzolsulfonsäure")},
                            {QStringLiteral("formyl"), QStringLiteral("{}benzaldehyd")},
                            {QStringLiteral("acetyl"), QStringLiteral("{}acetophenon")},
                            {QStringLiteral("hydroxy"), QStringLiteral("{}phenol")},
                            {QStringLiteral("amino"), QStringLiteral("{}anilin")}};
        l.benzeneMono = {{QStringLiteral("methyl"), QStringLiteral("toluol")},
                         {QStringLiteral("hydroxy"), QStringLiteral("phenol")},
                         {QStringLiteral("amino"), QStringLiteral("anilin")},
                         {QStringLiteral("carboxy"), QStringLiteral("benzoesäure")},
                         {QStringLiteral("nitro"), QStringLiteral("nitrobenzol")},
                         {QStringLiteral("vinyl"), QStringLiteral("styrol")},
                         {QStringLiteral("formyl"), QStringLiteral("benzaldehyd")},
                         {QStringLiteral("acetyl"), QStringLiteral("acetophenon")},
                         {QStringLiteral("sulfo"), QStringLiteral("benzolsulfonsäure")}};
        l.alkoxy = {{QStringLiteral("methyl"), QStringLiteral("methoxy")},
                    {QStringLiteral("ethyl"), QStringLiteral("ethoxy")},
                    {QStringLiteral("propyl"), QStringLiteral("propoxy")},
                    {QStringLiteral("butyl"), QStringLiteral("butoxy")},
                    {QStringLiteral("pentyl"), QStringLiteral("pentoxy")},
                    {QStringLiteral("isopropyl"), QStringLiteral("isopropoxy")}};
        l.omp = {QStringLiteral("o"), QStringLiteral("m"), QStringLiteral("p")};
        l.locantStyle = OrgLocantStyle::infix;
        l.acidRule = {OrgLang::AcidJoin::plus, QStringLiteral("säure")};
        l.diacidRule = {OrgLang::AcidJoin::plus, QStringLiteral("disäure")};
        l.acidWrapPrefix = QStringLiteral("");
        l.esterRule = OrgLang::EsterRule::glued;
        l.elideRule = OrgLang::ElideRule::none;
        l.sortKeyRule = OrgLang::SortKeyRule::plain;
        l.finishRule = OrgLang::FinishRule::de;
        l.alkoxyRule = OrgLang::AlkoxyRule::none;
    } else if (code == QLatin1String("fr")) {
        l.code = QStringLiteral("fr");
        l.stems = {
            QStringLiteral(""),         QStringLiteral("méth"),    QStringLiteral("éth"),
            QStringLiteral("prop"),     QStringLiteral("but"),     QStringLiteral("pent"),
            QStringLiteral("hex"),      QStringLiteral("hept"),    QStringLiteral("oct"),
            QStringLiteral("non"),      QStringLiteral("déc"),     QStringLiteral("undéc"),
            QStringLiteral("dodéc"),    QStringLiteral("tridéc"),  QStringLiteral("tétradéc"),
            QStringLiteral("pentadéc"), QStringLiteral("hexadéc"), QStringLiteral("heptadéc"),
            QStringLiteral("octadéc"),  QStringLiteral("nonadéc"), QStringLiteral("eicos")};
        l.mult = {QStringLiteral(""),     QStringLiteral(""),      QStringLiteral("di"),
                  QStringLiteral("tri"),  QStringLiteral("tétra"), QStringLiteral("penta"),
                  QStringLiteral("hexa"), QStringLiteral("hepta"), QStringLiteral("octa")};
        l.ane = QStringLiteral("ane");
        l.ene = QStringLiteral("ène");
        l.yne = QStringLiteral("yne");
        l.joinVowel = QStringLiteral("a");
        l.ol = QStringLiteral("ol");
        l.one = QStringLiteral("one");
        l.al = QStringLiteral("al");
        l.amine = QStringLiteral("amine");
        l.oate = QStringLiteral("oate");
        l.benzoate = QStringLiteral("benzoate");
        l.cyclo = QStringLiteral("cyclo");
        l.yl = QStringLiteral("yl");
        l.hydroxy = QStringLiteral("hydroxy");
        l.nitro = QStringLiteral("nitro");
        l.amino = QStringLiteral("amino");
        l.carboxy = QStringLiteral("carboxy");
        l.formyl = QStringLiteral("formyl");
        l.acetyl = QStringLiteral("acétyl");
        l.sulfo = QStringLiteral("sulfo");
        l.acetoxy = QStringLiteral("acétoxy");
        l.oxy = QStringLiteral("oxy");
        l.carboxylate = QStringLiteral("carboxylate");
        l.alkylSpecial = {{QStringLiteral("isopropyl"), QStringLiteral("isopropyl")},
                          {QStringLiteral("tertbutyl"), QStringLiteral("tert-butyl")},
                          {QStringLiteral("secbutyl"), QStringLiteral("sec-butyl")},
                          {QStringLiteral("isobutyl"), QStringLiteral("isobutyl")},
                          {QStringLiteral("vinyl"), QStringLiteral("vinyl")},
                          {QStringLiteral("ethynyl"), QStringLiteral("éthynyl")},
                          {QStringLiteral("phenyl"), QStringLiteral("phényl")}};
        l.halogen = {{QStringLiteral("F"), QStringLiteral("fluoro")},
                     {QStringLiteral("Cl"), QStringLiteral("chloro")},
                     {QStringLiteral("Br"), QStringLiteral("bromo")},
                     {QStringLiteral("I"), QStringLiteral("iodo")}};
        l.benzeneNames = {{QStringLiteral("benzene"), QStringLiteral("benzène")},
                          {QStringLiteral("xylene"), QStringLiteral("xylène")},
                          {QStringLiteral("cresol"), QStringLiteral("crésol")},
                          {QStringLiteral("salicylicAcid"), QStringLiteral("acide salicylique")},
                          {QStringLiteral("aspirin"), QStringLiteral("acide acétylsalicylique")}};
        l.benzeneParents = {{QStringLiteral("carboxy"), QStringLiteral("acide {}benzoïque")},
                            {QStringLiteral("sulfo"), QStringLiteral("acide {}benzènesulfonique")},
                            {QStringLiteral("formyl"), QStringLiteral("{}benzaldéhyde")},
                            {QStringLiteral("acetyl"), QStringLiteral("{}acétophénone")},
                            {QStringLiteral("hydroxy"), QStringLiteral("{}phénol")},
                            {QStringLiteral("amino"), QStringLiteral("{}aniline")}};
        l.benzeneMono = {{QStringLiteral("methyl"), QStringLiteral("toluène")},
                         {QStringLiteral("hydroxy"), QStringLiteral("phénol")},
                         {QStringLiteral("amino"), QStringLiteral("aniline")},
                         {QStringLiteral("carboxy"), QStringLiteral("acide benzoïque")},
                         {QStringLiteral("nitro"), QStringLiteral("nitrobenzène")},
                         {QStringLiteral("vinyl"), QStringLiteral("styrène")},
                         {QStringLiteral("formyl"), QStringLiteral("benzaldéhyde")},
                         {QStringLiteral("acetyl"), QStringLiteral("acétophénone")},
                         {QStringLiteral("sulfo"), QStringLiteral("acide benzènesulfonique")}};
        l.alkoxy = {{QStringLiteral("méthyl"), QStringLiteral("méthoxy")},
                    {QStringLiteral("éthyl"), QStringLiteral("éthoxy")},
                    {QStringLiteral("propyl"), QStringLiteral("propoxy")},
                    {QStringLiteral("butyl"), QStringLiteral("butoxy")},
                    {QStringLiteral("pentyl"), QStringLiteral("pentoxy")},
                    {QStringLiteral("isopropyl"), QStringLiteral("isopropoxy")}};
        l.omp = {QStringLiteral("o"), QStringLiteral("m"), QStringLiteral("p")};
        l.locantStyle = OrgLocantStyle::infix;
        l.acidRule = {OrgLang::AcidJoin::elide, QStringLiteral("oïque")};
        l.diacidRule = {OrgLang::AcidJoin::plus, QStringLiteral("dioïque")};
        l.acidWrapPrefix = QStringLiteral("acide ");
        l.esterRule = OrgLang::EsterRule::french;
        l.elideRule = OrgLang::ElideRule::fr;
        l.sortKeyRule = OrgLang::SortKeyRule::plain;
        l.finishRule = OrgLang::FinishRule::identity;
        l.alkoxyRule = OrgLang::AlkoxyRule::none;
    } else if (code == QLatin1String("es")) {
        l.code = QStringLiteral("es");
        l.stems = {
            QStringLiteral(""),         QStringLiteral("met"),     QStringLiteral("et"),
            QStringLiteral("prop"),     QStringLiteral("but"),     QStringLiteral("pent"),
            QStringLiteral("hex"),      QStringLiteral("hept"),    QStringLiteral("oct"),
            QStringLiteral("non"),      QStringLiteral("dec"),     QStringLiteral("undec"),
            QStringLiteral("dodec"),    QStringLiteral("tridec"),  QStringLiteral("tetradec"),
            QStringLiteral("pentadec"), QStringLiteral("hexadec"), QStringLiteral("heptadec"),
            QStringLiteral("octadec"),  QStringLiteral("nonadec"), QStringLiteral("eicos")};
        l.mult = {QStringLiteral(""),     QStringLiteral(""),      QStringLiteral("di"),
                  QStringLiteral("tri"),  QStringLiteral("tetra"), QStringLiteral("penta"),
                  QStringLiteral("hexa"), QStringLiteral("hepta"), QStringLiteral("octa")};
        l.ane = QStringLiteral("ano");
        l.ene = QStringLiteral("eno");
        l.yne = QStringLiteral("ino");
        l.joinVowel = QStringLiteral("a");
        l.ol = QStringLiteral("ol");
        l.one = QStringLiteral("ona");
        l.al = QStringLiteral("al");
        l.amine = QStringLiteral("amina");
        l.oate = QStringLiteral("oato");
        l.benzoate = QStringLiteral("benzoato");
        l.cyclo = QStringLiteral("ciclo");
        l.yl = QStringLiteral("il");
        l.hydroxy = QStringLiteral("hidroxi");
        l.nitro = QStringLiteral("nitro");
        l.amino = QStringLiteral("amino");
        l.carboxy = QStringLiteral("carboxi");
        l.formyl = QStringLiteral("formil");
        l.acetyl = QStringLiteral("acetil");
        l.sulfo = QStringLiteral("sulfo");
        l.acetoxy = QStringLiteral("acetoxi");
        l.oxy = QStringLiteral("oxi");
        l.carboxylate = QStringLiteral("carboxilato");
        l.alkylSpecial = {{QStringLiteral("isopropyl"), QStringLiteral("isopropil")},
                          {QStringLiteral("tertbutyl"), QStringLiteral("terc-butil")},
                          {QStringLiteral("secbutyl"), QStringLiteral("sec-butil")},
                          {QStringLiteral("isobutyl"), QStringLiteral("isobutil")},
                          {QStringLiteral("vinyl"), QStringLiteral("vinil")},
                          {QStringLiteral("ethynyl"), QStringLiteral("etinil")},
                          {QStringLiteral("phenyl"), QStringLiteral("fenil")}};
        l.halogen = {{QStringLiteral("F"), QStringLiteral("fluoro")},
                     {QStringLiteral("Cl"), QStringLiteral("cloro")},
                     {QStringLiteral("Br"), QStringLiteral("bromo")},
                     {QStringLiteral("I"), QStringLiteral("yodo")}};
        l.benzeneNames = {{QStringLiteral("benzene"), QStringLiteral("benceno")},
                          {QStringLiteral("xylene"), QStringLiteral("xileno")},
                          {QStringLiteral("cresol"), QStringLiteral("cresol")},
                          {QStringLiteral("salicylicAcid"), QStringLiteral("ácido salicílico")},
                          {QStringLiteral("aspirin"), QStringLiteral("ácido acetilsalicílico")}};
        l.benzeneParents = {{QStringLiteral("carboxy"), QStringLiteral("ácido {}benzoico")},
                            {QStringLiteral("sulfo"), QStringLiteral("ácido {}bencenosulfónico")},
                            {QStringLiteral("formyl"), QStringLiteral("{}benzaldehído")},
                            {QStringLiteral("acetyl"), QStringLiteral("{}acetofenona")},
                            {QStringLiteral("hydroxy"), QStringLiteral("{}fenol")},
                            {QStringLiteral("amino"), QStringLiteral("{}anilina")}};
        l.benzeneMono = {{QStringLiteral("methyl"), QStringLiteral("tolueno")},
                         {QStringLiteral("hydroxy"), QStringLiteral("fenol")},
                         {QStringLiteral("amino"), QStringLiteral("anilina")},
                         {QStringLiteral("carboxy"), QStringLiteral("ácido benzoico")},
                         {QStringLiteral("nitro"), QStringLiteral("nitrobenceno")},
                         {QStringLiteral("vinyl"), QStringLiteral("estireno")},
                         {QStringLiteral("formyl"), QStringLiteral("benzaldehído")},
                         {QStringLiteral("acetyl"), QStringLiteral("acetofenona")},
                         {QStringLiteral("sulfo"), QStringLiteral("ácido bencenosulfónico")}};
        l.alkoxy = {{QStringLiteral("metil"), QStringLiteral("metoxi")},
                    {QStringLiteral("etil"), QStringLiteral("etoxi")},
                    {QStringLiteral("propil"), QStringLiteral("propoxi")},
                    {QStringLiteral("butil"), QStringLiteral("butoxi")},
                    {QStringLiteral("pentil"), QStringLiteral("pentoxi")},
                    {QStringLiteral("isopropil"), QStringLiteral("isopropoxi")}};
        l.omp = {QStringLiteral("o"), QStringLiteral("m"), QStringLiteral("p")};
        l.locantStyle = OrgLocantStyle::infix;
        l.acidRule = {OrgLang::AcidJoin::elide, QStringLiteral("oico")};
        l.diacidRule = {OrgLang::AcidJoin::plus, QStringLiteral("dioico")};
        l.acidWrapPrefix = QStringLiteral("ácido ");
        l.esterRule = OrgLang::EsterRule::spanish;
        l.elideRule = OrgLang::ElideRule::es;
        l.sortKeyRule = OrgLang::SortKeyRule::plain;
        l.finishRule = OrgLang::FinishRule::identity;
        l.alkoxyRule = OrgLang::AlkoxyRule::none;
    } else if (code == QLatin1String("pl")) {
        l.code = QStringLiteral("pl");
        l.stems = {
            QStringLiteral(""),         QStringLiteral("met"),      QStringLiteral("et"),
            QStringLiteral("prop"),     QStringLiteral("but"),      QStringLiteral("pent"),
            QStringLiteral("heks"),     QStringLiteral("hept"),     QStringLiteral("okt"),
            QStringLiteral("non"),      QStringLiteral("dek"),      QStringLiteral("undek"),
            QStringLiteral("dodek"),    QStringLiteral("tridek"),   QStringLiteral("tetradek"),
            QStringLiteral("pentadek"), QStringLiteral("heksadek"), QStringLiteral("heptadek"),
            QStringLiteral("oktadek"),  QStringLiteral("nonadek"),  QStringLiteral("eikoz")};
        l.mult = {QStringLiteral(""),      QStringLiteral(""),      QStringLiteral("di"),
                  QStringLiteral("tri"),   QStringLiteral("tetra"), QStringLiteral("penta"),
                  QStringLiteral("heksa"), QStringLiteral("hepta"), QStringLiteral("okta")};
        l.ane = QStringLiteral("an");
        l.ene = QStringLiteral("en");
        l.yne = QStringLiteral("yn");
        l.joinVowel = QStringLiteral("a");
        l.ol = QStringLiteral("ol");
        l.one = QStringLiteral("on");
        l.al = QStringLiteral("al");
        l.amine = QStringLiteral("amina");
        l.oate = QStringLiteral("ian");
        l.benzoate = QStringLiteral("benzoesan");
        l.cyclo = QStringLiteral("cyklo");
        l.yl = QStringLiteral("ylo");
        l.hydroxy = QStringLiteral("hydroksy");
        l.nitro = QStringLiteral("nitro");
        l.amino = QStringLiteral("amino");
        l.carboxy = QStringLiteral("karboksy");
        l.formyl = QStringLiteral("formylo");
        l.acetyl = QStringLiteral("acetylo");
        l.sulfo = QStringLiteral("sulfo");
        l.acetoxy = QStringLiteral("acetoksy");
        l.oxy = QStringLiteral("oksy");
        l.carboxylate = QStringLiteral("karboksylan");
        l.alkylSpecial = {{QStringLiteral("isopropyl"), QStringLiteral("izopropylo")},
                          {QStringLiteral("tertbutyl"), QStringLiteral("tert-butylo")},
                          {QStringLiteral("secbutyl"), QStringLiteral("sec-butylo")},
                          {QStringLiteral("isobutyl"), QStringLiteral("izobutylo")},
                          {QStringLiteral("vinyl"), QStringLiteral("winylo")},
                          {QStringLiteral("ethynyl"), QStringLiteral("etynylo")},
                          {QStringLiteral("phenyl"), QStringLiteral("fenylo")}};
        l.halogen = {{QStringLiteral("F"), QStringLiteral("fluoro")},
                     {QStringLiteral("Cl"), QStringLiteral("chloro")},
                     {QStringLiteral("Br"), QStringLiteral("bromo")},
                     {QStringLiteral("I"), QStringLiteral("jodo")}};
        l.benzeneNames = {{QStringLiteral("benzene"), QStringLiteral("benzen")},
                          {QStringLiteral("xylene"), QStringLiteral("ksylen")},
                          {QStringLiteral("cresol"), QStringLiteral("krezol")},
                          {QStringLiteral("salicylicAcid"), QStringLiteral("kwas salicylowy")},
                          {QStringLiteral("aspirin"), QStringLiteral("kwas acetylosalicylowy")}};
        l.benzeneParents = {{QStringLiteral("carboxy"), QStringLiteral("kwas {}benzoesowy")},
                            {QStringLiteral("sulfo"), QStringLiteral("kwas {}benzenosulfonowy")},
                            {QStringLiteral("formyl"), QStringLiteral("{}benzaldehyd")},
                            {QStringLiteral("acetyl"), QStringLiteral("{}acetofenon")},
                            {QStringLiteral("hydroxy"), QStringLiteral("{}fenol")},
                            {QStringLiteral("amino"), QStringLiteral("{}anilina")}};
        l.benzeneMono = {{QStringLiteral("methyl"), QStringLiteral("toluen")},
                         {QStringLiteral("hydroxy"), QStringLiteral("fenol")},
                         {QStringLiteral("amino"), QStringLiteral("anilina")},
                         {QStringLiteral("carboxy"), QStringLiteral("kwas benzoesowy")},
                         {QStringLiteral("nitro"), QStringLiteral("nitrobenzen")},
                         {QStringLiteral("vinyl"), QStringLiteral("styren")},
                         {QStringLiteral("formyl"), QStringLiteral("benzaldehyd")},
                         {QStringLiteral("acetyl"), QStringLiteral("acetofenon")},
                         {QStringLiteral("sulfo"), QStringLiteral("kwas benzenosulfonowy")}};
        l.alkoxy = {{QStringLiteral("metylo"), QStringLiteral("metoksy")},
                    {QStringLiteral("etylo"), QStringLiteral("etoksy")},
                    {QStringLiteral("propylo"), QStringLiteral("propoksy")},
                    {QStringLiteral("butylo"), QStringLiteral("butoksy")},
                    {QStringLiteral("pentylo"), QStringLiteral("pentoksy")},
                    {QStringLiteral("izopropylo"), QStringLiteral("izopropoksy")}};
        l.omp = {QStringLiteral("o"), QStringLiteral("m"), QStringLiteral("p")};
        l.locantStyle = OrgLocantStyle::infix;
        l.acidRule = {OrgLang::AcidJoin::plus, QStringLiteral("owy")};
        l.diacidRule = {OrgLang::AcidJoin::elide, QStringLiteral("diowy")};
        l.acidWrapPrefix = QStringLiteral("kwas ");
        l.esterRule = OrgLang::EsterRule::polish;
        l.elideRule = OrgLang::ElideRule::pl;
        l.sortKeyRule = OrgLang::SortKeyRule::plain;
        l.finishRule = OrgLang::FinishRule::identity;
        l.alkoxyRule = OrgLang::AlkoxyRule::pl;
    } else if (code == QLatin1String("sv")) {
        l.code = QStringLiteral("sv");
        l.stems = {
            QStringLiteral(""),         QStringLiteral("met"),     QStringLiteral("et"),
            QStringLiteral("prop"),     QStringLiteral("but"),     QStringLiteral("pent"),
            QStringLiteral("hex"),      QStringLiteral("hept"),    QStringLiteral("okt"),
            QStringLiteral("non"),      QStringLiteral("dek"),     QStringLiteral("undek"),
            QStringLiteral("dodek"),    QStringLiteral("tridek"),  QStringLiteral("tetradek"),
            QStringLiteral("pentadek"), QStringLiteral("hexadek"), QStringLiteral("heptadek"),
            QStringLiteral("oktadek"),  QStringLiteral("nonadek"), QStringLiteral("eikos")};
        l.mult = {QStringLiteral(""),     QStringLiteral(""),      QStringLiteral("di"),
                  QStringLiteral("tri"),  QStringLiteral("tetra"), QStringLiteral("penta"),
                  QStringLiteral("hexa"), QStringLiteral("hepta"), QStringLiteral("okta")};
        l.ane = QStringLiteral("an");
        l.ene = QStringLiteral("en");
        l.yne = QStringLiteral("yn");
        l.joinVowel = QStringLiteral("a");
        l.ol = QStringLiteral("ol");
        l.one = QStringLiteral("on");
        l.al = QStringLiteral("al");
        l.amine = QStringLiteral("amin");
        l.oate = QStringLiteral("oat");
        l.benzoate = QStringLiteral("bensoat");
        l.cyclo = QStringLiteral("cyklo");
        l.yl = QStringLiteral("yl");
        l.hydroxy = QStringLiteral("hydroxi");
        l.nitro = QStringLiteral("nitro");
        l.amino = QStringLiteral("amino");
        l.carboxy = QStringLiteral("karboxi");
        l.formyl = QStringLiteral("formyl");
        l.acetyl = QStringLiteral("acetyl");
        l.sulfo = QStringLiteral("sulfo");
        l.acetoxy = QStringLiteral("acetoxi");
        l.oxy = QStringLiteral("oxi");
        l.carboxylate = QStringLiteral("karboxylat");
        l.alkylSpecial = {{QStringLiteral("isopropyl"), QStringLiteral("isopropyl")},
                          {QStringLiteral("tertbutyl"), QStringLiteral("tert-butyl")},
                          {QStringLiteral("secbutyl"), QStringLiteral("sek-butyl")},
                          {QStringLiteral("isobutyl"), QStringLiteral("isobutyl")},
                          {QStringLiteral("vinyl"), QStringLiteral("vinyl")},
                          {QStringLiteral("ethynyl"), QStringLiteral("etynyl")},
                          {QStringLiteral("phenyl"), QStringLiteral("fenyl")}};
        l.halogen = {{QStringLiteral("F"), QStringLiteral("fluor")},
                     {QStringLiteral("Cl"), QStringLiteral("klor")},
                     {QStringLiteral("Br"), QStringLiteral("brom")},
                     {QStringLiteral("I"), QStringLiteral("jod")}};
        l.benzeneNames = {{QStringLiteral("benzene"), QStringLiteral("bensen")},
                          {QStringLiteral("xylene"), QStringLiteral("xylen")},
                          {QStringLiteral("cresol"), QStringLiteral("kresol")},
                          {QStringLiteral("salicylicAcid"), QStringLiteral("salicylsyra")},
                          {QStringLiteral("aspirin"), QStringLiteral("acetylsalicylsyra")}};
        l.benzeneParents = {{QStringLiteral("carboxy"), QStringLiteral("{}bensoesyra")},
                            {QStringLiteral("sulfo"), QStringLiteral("{}bensensulfonsyra")},
                            {QStringLiteral("formyl"), QStringLiteral("{}bensaldehyd")},
                            {QStringLiteral("acetyl"), QStringLiteral("{}acetofenon")},
                            {QStringLiteral("hydroxy"), QStringLiteral("{}fenol")},
                            {QStringLiteral("amino"), QStringLiteral("{}anilin")}};
        l.benzeneMono = {{QStringLiteral("methyl"), QStringLiteral("toluen")},
                         {QStringLiteral("hydroxy"), QStringLiteral("fenol")},
                         {QStringLiteral("amino"), QStringLiteral("anilin")},
                         {QStringLiteral("carboxy"), QStringLiteral("bensoesyra")},
                         {QStringLiteral("nitro"), QStringLiteral("nitrobensen")},
                         {QStringLiteral("vinyl"), QStringLiteral("styren")},
                         {QStringLiteral("formyl"), QStringLiteral("bensaldehyd")},
                         {QStringLiteral("acetyl"), QStringLiteral("acetofenon")},
                         {QStringLiteral("sulfo"), QStringLiteral("bensensulfonsyra")}};
        l.alkoxy = {{QStringLiteral("metyl"), QStringLiteral("metoxi")},
                    {QStringLiteral("etyl"), QStringLiteral("etoxi")},
                    {QStringLiteral("propyl"), QStringLiteral("propoxi")},
                    {QStringLiteral("butyl"), QStringLiteral("butoxi")},
                    {QStringLiteral("pentyl"), QStringLiteral("pentoxi")},
                    {QStringLiteral("isopropyl"), QStringLiteral("isopropoxi")}};
        l.omp = {QStringLiteral("o"), QStringLiteral("m"), QStringLiteral("p")};
        l.locantStyle = OrgLocantStyle::infix;
        l.acidRule = {OrgLang::AcidJoin::plus, QStringLiteral("syra")};
        l.diacidRule = {OrgLang::AcidJoin::plus, QStringLiteral("disyra")};
        l.acidWrapPrefix = QStringLiteral("");
        l.esterRule = OrgLang::EsterRule::glued;
        l.elideRule = OrgLang::ElideRule::none;
        l.sortKeyRule = OrgLang::SortKeyRule::plain;
        l.finishRule = OrgLang::FinishRule::identity;
        l.alkoxyRule = OrgLang::AlkoxyRule::none;
    }
    return l;
}

const QString& orgVowels()
{
    static const QString s = QStringLiteral("aeiouyàáâäéèêëíìîïóòôöúùûüýаеёиоуыэюяәөұүі");
    return s;
}

const QString& orgStripFrom()
{
    static const QString s = QStringLiteral("àáâäãåèéêëìíîïòóôöõùúûüýÿñçßłśźżćńąęóʻʼ’");
    return s;
}

const QString& orgStripTo()
{
    static const QString s = QStringLiteral("aaaaaaeeeeiiiiooooouuuuyyncslszzcnaeo   ");
    return s;
}

const QHash<QString, QString>& orgMnKnownKeys()
{
    static const QHash<QString, QString> m = {
        {QStringLiteral("амино"), QStringLiteral("amino")},
        {QStringLiteral("ацетил"), QStringLiteral("acetyl")},
        {QStringLiteral("ацетокси"), QStringLiteral("acetoxy")},
        {QStringLiteral("бром"), QStringLiteral("bromo")},
        {QStringLiteral("бутил"), QStringLiteral("butyl")},
        {QStringLiteral("бутокси"), QStringLiteral("butoxy")},
        {QStringLiteral("винил"), QStringLiteral("vinyl")},
        {QStringLiteral("гексил"), QStringLiteral("hexyl")},
        {QStringLiteral("гептил"), QStringLiteral("heptyl")},
        {QStringLiteral("гидрокси"), QStringLiteral("hydroxy")},
        {QStringLiteral("децил"), QStringLiteral("decyl")},
        {QStringLiteral("изобутил"), QStringLiteral("isobutyl")},
        {QStringLiteral("изопропил"), QStringLiteral("isopropyl")},
        {QStringLiteral("изопропокси"), QStringLiteral("isopropoxy")},
        {QStringLiteral("иод"), QStringLiteral("iodo")},
        {QStringLiteral("карбокси"), QStringLiteral("carboxy")},
        {QStringLiteral("метил"), QStringLiteral("methyl")},
        {QStringLiteral("метокси"), QStringLiteral("methoxy")},
        {QStringLiteral("нитро"), QStringLiteral("nitro")},
        {QStringLiteral("нонил"), QStringLiteral("nonyl")},
        {QStringLiteral("октил"), QStringLiteral("octyl")},
        {QStringLiteral("оксо"), QStringLiteral("oxo")},
        {QStringLiteral("пентил"), QStringLiteral("pentyl")},
        {QStringLiteral("пентокси"), QStringLiteral("pentoxy")},
        {QStringLiteral("пропил"), QStringLiteral("propyl")},
        {QStringLiteral("пропокси"), QStringLiteral("propoxy")},
        {QStringLiteral("сульфо"), QStringLiteral("sulfo")},
        {QStringLiteral("сэк-бутил"), QStringLiteral("sec-butyl")},
        {QStringLiteral("тертбутил"), QStringLiteral("tert-butyl")},
        {QStringLiteral("фенил"), QStringLiteral("phenyl")},
        {QStringLiteral("формил"), QStringLiteral("formyl")},
        {QStringLiteral("фтор"), QStringLiteral("fluoro")},
        {QStringLiteral("хлор"), QStringLiteral("chloro")},
        {QStringLiteral("циклобутил"), QStringLiteral("cyclobutyl")},
        {QStringLiteral("циклогексил"), QStringLiteral("cyclohexyl")},
        {QStringLiteral("циклогептил"), QStringLiteral("cycloheptyl")},
        {QStringLiteral("циклооктил"), QStringLiteral("cyclooctyl")},
        {QStringLiteral("циклопентил"), QStringLiteral("cyclopentyl")},
        {QStringLiteral("циклопропил"), QStringLiteral("cyclopropyl")},
        {QStringLiteral("этил"), QStringLiteral("ethyl")},
        {QStringLiteral("этинил"), QStringLiteral("ethynyl")},
        {QStringLiteral("этокси"), QStringLiteral("ethoxy")}};
    return m;
}

const QHash<QChar, QString>& orgMnTranslit()
{
    static const QHash<QChar, QString> m = {
        {QChar(0x0430), QStringLiteral("a")},  {QChar(0x0431), QStringLiteral("b")},
        {QChar(0x0432), QStringLiteral("v")},  {QChar(0x0433), QStringLiteral("g")},
        {QChar(0x0434), QStringLiteral("d")},  {QChar(0x0435), QStringLiteral("e")},
        {QChar(0x0451), QStringLiteral("yo")}, {QChar(0x0436), QStringLiteral("j")},
        {QChar(0x0437), QStringLiteral("z")},  {QChar(0x0438), QStringLiteral("i")},
        {QChar(0x0439), QStringLiteral("i")},  {QChar(0x043a), QStringLiteral("k")},
        {QChar(0x043b), QStringLiteral("l")},  {QChar(0x043c), QStringLiteral("m")},
        {QChar(0x043d), QStringLiteral("n")},  {QChar(0x043e), QStringLiteral("o")},
        {QChar(0x04e9), QStringLiteral("o")},  {QChar(0x043f), QStringLiteral("p")},
        {QChar(0x0440), QStringLiteral("r")},  {QChar(0x0441), QStringLiteral("s")},
        {QChar(0x0442), QStringLiteral("t")},  {QChar(0x0443), QStringLiteral("u")},
        {QChar(0x04af), QStringLiteral("u")},  {QChar(0x0444), QStringLiteral("f")},
        {QChar(0x0445), QStringLiteral("h")},  {QChar(0x0446), QStringLiteral("ts")},
        {QChar(0x0447), QStringLiteral("ch")}, {QChar(0x0448), QStringLiteral("sh")},
        {QChar(0x0449), QStringLiteral("sh")}, {QChar(0x044a), QStringLiteral("")},
        {QChar(0x044b), QStringLiteral("y")},  {QChar(0x044c), QStringLiteral("")},
        {QChar(0x044d), QStringLiteral("e")},  {QChar(0x044e), QStringLiteral("yu")},
        {QChar(0x044f), QStringLiteral("ya")}};
    return m;
}

}  // namespace zirvel::org
