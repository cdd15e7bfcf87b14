#include "app/features/activities/content/explainer/data/build_steps.h"

namespace zirvel::explainer {

const std::vector<ExplainerStep>& atomSteps()
{
    static const std::vector<ExplainerStep> steps = {
        {QStringLiteral("Атом хэрхэн бүтдэгийг үзье! Эргэн тойрны бүх зүйл өчүүхэн атомаас "
                        "тогтдог."),
         QStringLiteral("Атом"), 0xFF8E5CD4},
        {QStringLiteral("Эхлээд атомын яг төвд «ЦӨМ» үүснэ — хамгийн хүнд хэсэг нь."),
         QStringLiteral("Цөм"), 0xFFE97A2B},
        {QStringLiteral("Цөм рүү эерэг цэнэгтэй «ПРОТОН»-ууд хөөрч ирнэ. (+)"),
         QStringLiteral("Протон +"), 0xFFD94B3D},
        {QStringLiteral("Дараа нь цэнэггүй «НЕЙТРОН»-ууд цөмд нэмэгдэнэ."),
         QStringLiteral("Нейтрон 0"), 0xFF8C8A99},
        {QStringLiteral("Гадна талаар сөрөг «ЭЛЕКТРОН»-ууд тойрон хурдтай эргэлдэнэ. (−)"),
         QStringLiteral("Электрон −"), 0xFF3D84C6},
        {QStringLiteral("Ингээд бүтэн атом боллоо! 🎉 Одоо нарийвчлан судалцгаая."),
         QStringLiteral("Бүтэн атом"), 0xFF4F9E53},
    };
    return steps;
}

const std::vector<ExplainerStep>& covalentSteps()
{
    static const std::vector<ExplainerStep> steps = {
        {QStringLiteral("Металл бус атомууд электроноо өгөлцөхийн оронд ХУВААЛЦдаг. Үзье!"),
         QStringLiteral("Ковалент"), 0xFF7C6FD6},
        {QStringLiteral("Устөрөгч (H) атом бүр гаднаа 1 электронтой — тогтвортой болоход 2 "
                        "электрон хэрэгтэй."),
         QStringLiteral("Устөрөгч"), 0xFF17B6A6},
        {QStringLiteral("Хоёр атом бие бие рүүгээ ойртоно."), QStringLiteral("Ойртоно"),
         0xFF5B8DEF},
        {QStringLiteral("Тэд 1 ХОС электроныг дундаа хуваалцна — энэ бол ковалент холбоо."),
         QStringLiteral("Хос электрон"), 0xFFFF7A45},
        {QStringLiteral("Ингээд H₂ молекул үүснэ! Хоёулаа электроноо хуваалцсанаар тогтвортой "
                        "боллоо 🎉"),
         QStringLiteral("H₂ молекул"), 0xFF4F9E53},
    };
    return steps;
}

const std::vector<ExplainerStep>& metallicSteps()
{
    static const std::vector<ExplainerStep> steps = {
        {QStringLiteral("Металлын атомууд яаж бат бөх холбогддог вэ? Тэд бүгд электроноо "
                        "ХУВААЛЦдаг!"),
         QStringLiteral("Металл"), 0xFF7C6FD6},
        {QStringLiteral("Металл атомууд нягт, эмх цэгцтэй «тор» үүсгэн байрлана."),
         QStringLiteral("Тор"), 0xFF5B8DEF},
        {QStringLiteral("Атом бүр гаднах электроноо алдаж, эерэг ион (+) болно."),
         QStringLiteral("Ион +"), 0xFF17B6A6},
        {QStringLiteral("Чөлөөт электронууд бүх ионы дунд «тэнгис» мэт урсаж, тэдгээрийг барьж "
                        "байдаг."),
         QStringLiteral("Электрон тэнгис"), 0xFFFF7A45},
        {QStringLiteral("Энэ «электрон тэнгис» металлыг бат бөх, гүйдэл дамжуулагч болгодог! 🎉"),
         QStringLiteral("Металл холбоо"), 0xFF4F9E53},
    };
    return steps;
}

const std::vector<ExplainerStep>& bondSteps()
{
    static const std::vector<ExplainerStep> steps = {
        {QStringLiteral("Атомууд гаднах бүрхүүлээ дүүргэхийн тулд электрон өгч авалцан "
                        "холбогддог. Үзье!"),
         QStringLiteral("Холбоо"), 0xFF7C6FD6},
        {QStringLiteral("Металл атом (Na) гадна бүрхүүлдээ 1 электронтой — түүнийгээ амархан "
                        "ӨГДӨГ."),
         QStringLiteral("Металл"), 0xFF5B8DEF},
        {QStringLiteral("Металл бус атом (Cl)-д 1 электрон дутуу — тэр нэгийг амархан АВДАГ."),
         QStringLiteral("Металл бус"), 0xFF2BB673},
        {QStringLiteral("Электрон металлаас металл бус руу үсэрнэ! Na → Na⁺, Cl → Cl⁻ болж "
                        "хувирна."),
         QStringLiteral("Электрон шилжинэ"), 0xFFFF7A45},
        {QStringLiteral("Эсрэг цэнэгтэй Na⁺ ба Cl⁻ таталцаж ИОНЫ ХОЛБОО үүснэ. Энэ бол хоолны "
                        "давс! 🎉"),
         QStringLiteral("Ионы холбоо"), 0xFF4F9E53},
    };
    return steps;
}

const std::vector<ExplainerStep>& phaseSteps()
{
    static const std::vector<ExplainerStep> steps = {
        {QStringLiteral("Бодис дулаанаас хамааран өөр өөр «төлөвт» ордог. Хэсгүүд нь хэрхэн "
                        "байрлаж, хөдөлдгийг үзье!"),
         QStringLiteral("Бодис"), 0xFF7C6FD6},
        {QStringLiteral("ХАТУУ: хэсгүүд нягт эрэмбэлэгдэн зөвхөн байрандаа чичирнэ. Хэлбэр, "
                        "эзлэхүүн тогтмол."),
         QStringLiteral("Хатуу"), 0xFF5B8DEF},
        {QStringLiteral("ШИНГЭН: дулаан нэмэгдэхэд хэсгүүд сулран, бие биеэ түлхэн гулсана. "
                        "Савныхаа хэлбэрийг авна."),
         QStringLiteral("Шингэн"), 0xFF17B6A6},
        {QStringLiteral("ХИЙ: хэсгүүд маш хурдан, чөлөөтэй хөдөлж, савны бүх зайг дүүргэнэ."),
         QStringLiteral("Хий"), 0xFFFF7A45},
        {QStringLiteral("Дулаан нэмэхэд: ХАТУУ → ШИНГЭН → ХИЙ болж шилждэг! 🎉"),
         QStringLiteral("3 төлөв"), 0xFF4F9E53},
    };
    return steps;
}

const std::vector<ExplainerStep>& neutralizeSteps()
{
    static const std::vector<ExplainerStep> steps = {
        {QStringLiteral("Хүчил ба суурь хоёр уулзвал юу болдог вэ? Үзье!"),
         QStringLiteral("Саармагжих"), 0xFF7C6FD6},
        {QStringLiteral("Хүчлийн уусмалд эерэг устөрөгчийн ион (H⁺) их байдаг."),
         QStringLiteral("Хүчил H⁺"), 0xFFD94B3D},
        {QStringLiteral("Шүлтийн уусмалд сөрөг гидроксидын ион (OH⁻) их байдаг."),
         QStringLiteral("Суурь OH⁻"), 0xFF5B8DEF},
        {QStringLiteral("H⁺ ба OH⁻ хоорондоо нэгдэн, саармаг УС (H₂O) үүснэ!"),
         QStringLiteral("Ус үүснэ"), 0xFF17B6A6},
        {QStringLiteral("Хүчил + суурь → давс ба ус. Үүнийг «саармагжих урвал» гэнэ 🎉"),
         QStringLiteral("Саармагжив"), 0xFF4F9E53},
    };
    return steps;
}

const std::vector<ExplainerStep>& isotopeSteps()
{
    static const std::vector<ExplainerStep> steps = {
        {QStringLiteral("Ижил элементийн атомууд өөр өөр масстай байж болно — тэднийг ИЗОТОП "
                        "гэнэ. Үзье!"),
         QStringLiteral("Изотоп"), 0xFF7C6FD6},
        {QStringLiteral("Устөрөгчийн атом ҮРГЭЛЖ 1 протонтой — энэ нь ямар элемент болохыг "
                        "тодорхойлно."),
         QStringLiteral("Протон 1"), 0xFFD94B3D},
        {QStringLiteral("Гэвч нейтроны тоо өөр байж болно. 1 нейтрон нэмбэл масс 2 болно "
                        "(«дейтерий»)."),
         QStringLiteral("Нейтрон +1"), 0xFF8C8A99},
        {QStringLiteral("Дахин 1 нейтрон нэмбэл масс 3 болно («тритий»). Протон адил, масс өөр!"),
         QStringLiteral("Нейтрон +2"), 0xFF8C8A99},
        {QStringLiteral("Ижил протонтой, өөр нейтронтой атомуудыг ИЗОТОП гэнэ 🎉"),
         QStringLiteral("Изотоп"), 0xFF4F9E53},
    };
    return steps;
}

const std::vector<ExplainerStep>& valenceSteps()
{
    static const std::vector<ExplainerStep> steps = {
        {QStringLiteral("Атомын электронууд цөмийг тойрон «бүрхүүл»-үүд дээр давхарлан "
                        "байрладаг. Үзье!"),
         QStringLiteral("Бүрхүүл"), 0xFF7C6FD6},
        {QStringLiteral("Хамгийн дотор бүрхүүлд ихдээ 2 электрон багтана."),
         QStringLiteral("1-р бүрхүүл"), 0xFF5B8DEF},
        {QStringLiteral("Дараагийн (гадна) бүрхүүлд электронууд нэмэгдэнэ."),
         QStringLiteral("2-р бүрхүүл"), 0xFF17B6A6},
        {QStringLiteral("Хамгийн ГАДНАХ бүрхүүлийн электроныг «валентын электрон» гэнэ."),
         QStringLiteral("Валентын e⁻"), 0xFFEF8B2C},
        {QStringLiteral("Валентын электрон нь атом бусадтай хэрхэн холбогдохыг шийддэг! 🎉"),
         QStringLiteral("Валент"), 0xFF4F9E53},
    };
    return steps;
}

const std::vector<ExplainerStep>& ionSteps()
{
    static const std::vector<ExplainerStep> steps = {
        {QStringLiteral("Атом электрон авах юм уу алдах үедээ «ион» болж хувирдаг. Үзье!"),
         QStringLiteral("Ион"), 0xFF7C6FD6},
        {QStringLiteral("Саармаг атом: протон (+) ба электрон (−)-ы тоо тэнцүү тул цэнэггүй."),
         QStringLiteral("Саармаг атом"), 0xFF5B8DEF},
        {QStringLiteral("Электроноо АЛДвал протон илүү болж, ЭЕРЭГ ион (катион +) үүснэ."),
         QStringLiteral("Катион +"), 0xFFD94B3D},
        {QStringLiteral("Харин электрон АВвал электрон илүү болж, СӨРӨГ ион (анион −) болно."),
         QStringLiteral("Анион −"), 0xFF5B8DEF},
        {QStringLiteral("Цэнэгтэй болсон атомыг ИОН гэнэ: цэнэг нь + бол катион, − бол анион! 🎉"),
         QStringLiteral("Ион"), 0xFF4F9E53},
    };
    return steps;
}

const std::vector<ExplainerStep>& diffuseSteps()
{
    static const std::vector<ExplainerStep> steps = {
        {QStringLiteral("Үнэртэн эсвэл будаг яагаад аяндаа тарж жигдэрдэг вэ? Диффуз! Үзье!"),
         QStringLiteral("Диффуз"), 0xFF7C6FD6},
        {QStringLiteral("Эхэндээ хэсгүүд нэг талдаа нягт бөөгнөрсөн (өтгөн) байна."),
         QStringLiteral("Өтгөн"), 0xFFB84DD6},
        {QStringLiteral("Хэсгүүд байнга хөдөлдөг тул аажмаар тарж эхэлнэ."),
         QStringLiteral("Тарна"), 0xFF17B6A6},
        {QStringLiteral("Эцэст нь бүх зайд ЖИГД тархана — энэ бол диффуз."),
         QStringLiteral("Жигд тархав"), 0xFF3D84C6},
        {QStringLiteral("Диффуз: хэсгүүд өтгөн газраас сийрэг рүү аяндаа тархах үзэгдэл 🎉"),
         QStringLiteral("Диффуз"), 0xFF4F9E53},
    };
    return steps;
}

const std::vector<ExplainerStep>& massSteps()
{
    static const std::vector<ExplainerStep> steps = {
        {QStringLiteral("Химийн урвалын өмнө ба дараа нийт масс өөрчлөгддөг үү? Жингээр "
                        "шалгая!"),
         QStringLiteral("Масс"), 0xFF7C6FD6},
        {QStringLiteral("Урвалын ӨМНӨ: жин бүх атомын нийт массыг тодорхой утгаар заана."),
         QStringLiteral("Урвалын өмнө"), 0xFF5B8DEF},
        {QStringLiteral("Урвал явагдахад атомууд зүгээр л ШИНЭЭР байрлана (холбоо тасарч, дахин "
                        "холбогдоно)."),
         QStringLiteral("Урвал"), 0xFFEF8B2C},
        {QStringLiteral("Урвалын ДАРАА: жингийн заалт ЯГ адилхан хэвээр! Нэг ч атом алга "
                        "болоогүй."),
         QStringLiteral("Урвалын дараа"), 0xFF17B6A6},
        {QStringLiteral("Масс хадгалагдах хууль: урвалын өмнө ба дараа нийт масс тэнцүү 🎉"),
         QStringLiteral("Хадгалагдана"), 0xFF4F9E53},
    };
    return steps;
}

const std::vector<ExplainerStep>& reactionSteps()
{
    static const std::vector<ExplainerStep> steps = {
        {QStringLiteral("Химийн урвалд хуучин холбоонууд тасарч, атомууд шинээр холбогдоно. "
                        "Үзье!"),
         QStringLiteral("Урвал"), 0xFF7C6FD6},
        {QStringLiteral("Урвалж бодис: 2 устөрөгчийн молекул (H₂) ба 1 хүчилтөрөгчийн молекул "
                        "(O₂)."),
         QStringLiteral("Урвалж бодис"), 0xFF5B8DEF},
        {QStringLiteral("Молекулууд бие бие рүүгээ мөргөлдөж, хуучин холбоонууд тасарна."),
         QStringLiteral("Мөргөлдөөн"), 0xFFFF7A45},
        {QStringLiteral("Атомууд дахин байрлаж, ус (H₂O) молекулууд үүснэ. Нэг ч атом "
                        "алдагдахгүй!"),
         QStringLiteral("Дахин холбоо"), 0xFF17B6A6},
        {QStringLiteral("2H₂ + O₂ → 2H₂O! Атомын тоо хэвээр — зөвхөн байрлал өөрчлөгддөг 🎉"),
         QStringLiteral("Ус үүслээ"), 0xFF4F9E53},
    };
    return steps;
}

const std::vector<ExplainerStep>& crystalSteps()
{
    static const std::vector<ExplainerStep> steps = {
        {QStringLiteral("Давс бол эсрэг цэнэгтэй ионуудаас тогтсон «талст». Хэрхэн үүсдэгийг "
                        "үзье!"),
         QStringLiteral("Давс"), 0xFF7C6FD6},
        {QStringLiteral("Натрийн эерэг ион (Na⁺, жижиг) ба хлорын сөрөг ион (Cl⁻, том)."),
         QStringLiteral("Ионууд"), 0xFF5B8DEF},
        {QStringLiteral("Эсрэг цэнэгтэй ионууд бие бие рүүгээ таталцаж эхэлнэ."),
         QStringLiteral("Таталцана"), 0xFFFF7A45},
        {QStringLiteral("Тэд ЭЭЛЖЛЭН эрэмбэлэгдэж, бат бөх «талст тор» үүсгэнэ."),
         QStringLiteral("Талст тор"), 0xFF2BB673},
        {QStringLiteral("Ингэж хоолны давс (NaCl)-ын талст үүсдэг! 🎉"),
         QStringLiteral("NaCl талст"), 0xFF4F9E53},
    };
    return steps;
}

const std::vector<ExplainerStep>& electrolysisSteps()
{
    static const std::vector<ExplainerStep> steps = {
        {QStringLiteral("Уусмалаар цахилгаан гүйдэл нэвтрүүлбэл ионууд яах вэ? Үзье!"),
         QStringLiteral("Цахилгаан хими"), 0xFF7C6FD6},
        {QStringLiteral("Уусмалд эерэг (+) ба сөрөг (−) ионууд эмх замбараагүй хөдөлж байна."),
         QStringLiteral("Ионууд"), 0xFF5B8DEF},
        {QStringLiteral("Гүйдэл өгмөгц ионууд эсрэг цэнэгтэй электрод руугаа татагдана."),
         QStringLiteral("Гүйдэл"), 0xFFEF8B2C},
        {QStringLiteral("Эерэг ион (+) сөрөг электрод (−) руу, сөрөг ион (−) эерэг электрод (+) "
                        "руу очно."),
         QStringLiteral("Ялгарна"), 0xFF2BB673},
        {QStringLiteral("Цахилгаан гүйдэл ионуудыг ялган хөдөлгөж, электрод дээр урвал явуулдаг "
                        "🎉"),
         QStringLiteral("Электролиз"), 0xFF4F9E53},
    };
    return steps;
}

const std::vector<ExplainerStep>& energySteps()
{
    static const std::vector<ExplainerStep> steps = {
        {QStringLiteral("Химийн урвал дулаан ЯЛГАРУУЛах эсвэл ШИНГЭЭх боломжтой. Хоёуланг "
                        "үзье!"),
         QStringLiteral("Химийн энерги"), 0xFF7C6FD6},
        {QStringLiteral("ЭКЗОТЕРМ урвал дулаан ялгаруулж, орчноо ХАЛААНА (термометр "
                        "дээшилнэ)."),
         QStringLiteral("Экзотерм 🔥"), 0xFFFF6B3D},
        {QStringLiteral("ЭНДОТЕРМ урвал дулаан шингээж, орчноо ХӨРГӨНӨ (термометр буурна)."),
         QStringLiteral("Эндотерм ❄️"), 0xFF4C8DFF},
        {QStringLiteral("Зэрэгцүүлбэл: нэг нь халуун, нөгөө нь хүйтэн — эсрэг тэсрэг!"),
         QStringLiteral("Харьцуулалт"), 0xFF17B6A6},
        {QStringLiteral("Экзотерм = дулаан ялгарна (халуун), Эндотерм = дулаан шингэнэ (хүйтэн) "
                        "🎉"),
         QStringLiteral("Дүгнэлт"), 0xFF4F9E53},
    };
    return steps;
}

const std::vector<ExplainerStep>& discoverySteps()
{
    static const std::vector<ExplainerStep> steps = {
        {QStringLiteral("1928 он. Александр Флеминг Петрийн аяганд бактери өсгөвөрлөж, тэдний "
                        "өсөлтийг ажиглаж байв."),
         QStringLiteral("1928 он"), 0xFF7C6FD6},
        {QStringLiteral("Амралтаасаа ирэхэд нэг аяганд ХӨХ ХӨГЦ санамсаргүй ургачихсан байлаа. "
                        "Хаячих ч байсан юм."),
         QStringLiteral("Санамсаргүй"), 0xFF5B7FE8},
        {QStringLiteral("Гайхалтай нь: хөгцний ЭРГЭН ТОЙРОНД бактери устсан ЦАГААН ЦАГИРАГ "
                        "үүссэн байв!"),
         QStringLiteral("Цагаан цагираг"), 0xFF7E8AA0},
        {QStringLiteral("Хөгц бактери устгадаг бодис ялгаруулж байжээ. Флеминг түүнийг "
                        "«пенициллин» гэж нэрлэв."),
         QStringLiteral("Пенициллин"), 0xFF17B6A6},
        {QStringLiteral("Пенициллин дэлхийн анхны антибиотик болж, сая сая хүний амийг аварсан "
                        "💊"),
         QStringLiteral("Анхны антибиотик"), 0xFFEF8B2C},
        {QStringLiteral("Нээлт гэдэг: анхааралтай АЖИГЛАЛТ + «яагаад?» гэж асуух зүрх 🎉"),
         QStringLiteral("Нээлт"), 0xFF4F9E53},
    };
    return steps;
}

}  // namespace zirvel::explainer
