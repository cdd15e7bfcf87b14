#include "app/features/simulators/sims/skeleton_muscle/model/sm_body.h"

#include "app/features/simulators/sims/bio_common/model/bio_text.h"


namespace zirvel::sm {

namespace {

struct TypeTexts {
    const char* shortName;
    const char* name;
    const char* modelLabel;
    const char* example;
    const char* about;
};

// In the order of SmJoint.
const TypeTexts kTypeTexts[kSmJointCount] = {
    {"Бөмбөлөг-хонхор", "бөмбөлөг-хонхор үе", "Мөр — бөмбөлөг-хонхор үе", "Мөр, ташаа",
     "Нэг ясны бөмбөрцөг толгой нөгөө ясны хонхорт орж бүх чиглэлд хөдөлж, эргэнэ."},
    {"Нугасан", "нугасан үе", "Тохой — нугасан үе", "Тохой, өвдөг, хурууны үе",
     "Хаалганы нугас шиг зөвхөн нэг хавтгайд нугарч, тэнийнэ."},
    {"Эргэх", "эргэх үе", "Хүзүү — эргэх үе", "1, 2-р хүзүүний нугалам; шууны хоёр яс",
     "Нэг яс нөгөөгийнхөө цагираг дотор хаалганы бариул шиг тэнхлэгээ тойрч эргэнэ."},
    {"Гулсах", "гулсах үе", "Бугуй — гулсах үе", "Бугуйн жижиг яснууд; шагай-өсгийн яснууд",
     "Хавтгай гадаргуу бие биен дээгүүр бага зэрэг гулсана."},
    {"Зууван", "зууван үе", "Шуу ба бугуй — зууван үе", "Шуу ба бугуйн хооронд",
     "Зууван толгой зууван хонхорт орж 2 тэнхлэгээр хөдөлнө, тэнхлэгээ тойрч эргэхгүй."},
    {"Эмээл", "эмээл хэлбэрийн үе", "Эрхий хуруу — эмээл хэлбэрийн үе", "Эрхий хурууны ёзоор",
     "Эмээл хэлбэрийн хоёр гадаргуу 2 тэнхлэгээр хөдөлж, эрхий хурууг бусад хуруутай нүүр тулгана."},
    {"Жийргэвч", "хагас хөдөлгөөнт үе", "Нуруу — жийргэвч", "Нугалам хоорондын жийргэвч",
     "Нугалмууд мөгөөрсөн жийргэвчээр холбогдож бага зэрэг хөдөлнө."},
    {"Заадас", "хөдөлгөөнгүй үе", "Гавал — заадас", "Гавлын заадас",
     "Гавлын ясууд шүдлэсэн мэт ирмэгээрээ нийлсэн: хөдөлдөггүй, тархийг бат хамгаална."},
};

const TypeTexts& texts(SmJoint type)
{
    return kTypeTexts[int(type)];
}

QString upperFirst(const QString& text)
{
    if (text.isEmpty())
        return text;
    return text.left(1).toUpper() + text.mid(1);
}

// A text after a colon: its first letter small, the rest as the table writes it (so a German
// noun inside keeps its capital). German starts the words after a colon as a sentence.
QString afterColon(const QString& text)
{
    if (text.isEmpty() || bioLanguage() == QLatin1String("de"))
        return text;
    return text.left(1).toLower() + text.mid(1);
}

}  // namespace

const std::vector<SmBodyDot>& smBodyDots()
{
    static const std::vector<SmBodyDot> dots = {
        {"skull", "Гавлын заадас", SmJoint::suture, {0.5, 0.0403}, false},
        {"neck", "1, 2-р хүзүүний нугалам", SmJoint::pivot, {0.5, 0.1492}, false},
        {"shoulder-r", "Мөр", SmJoint::ball, {0.3065, 0.2177}, false},
        {"shoulder-l", "Мөр", SmJoint::ball, {0.6935, 0.2177}, false},
        {"spine", "Нугалам хоорондын жийргэвч", SmJoint::disc, {0.5, 0.3952}, false},
        {"elbow-r", "Тохой", SmJoint::hinge, {0.2097, 0.3871}, false},
        {"elbow-l", "Тохой", SmJoint::hinge, {0.7903, 0.3871}, false},
        {"hip-r", "Ташаа", SmJoint::ball, {0.39, 0.4919}, false},
        {"hip-l", "Ташаа", SmJoint::ball, {0.61, 0.4919}, false},
        {"knee-r", "Өвдөг", SmJoint::hinge, {0.405, 0.7097}, false},
        {"knee-l", "Өвдөг", SmJoint::hinge, {0.595, 0.7097}, false},
        {"ankle-r", "Шагай-өсгийн яс", SmJoint::gliding, {0.41, 0.9315}, false},
        {"ankle-l", "Шагай-өсгийн яс", SmJoint::gliding, {0.59, 0.9315}, false},
        // The hand dots sit on the inset's forearm-and-palm picture: the wrist on its crease, the
        // small wrist bones in the heel of the hand below it, the saddle at the thumb's root.
        {"wrist", "Шуу ба бугуйн хооронд", SmJoint::ellipsoid, {0.3972, 0.415}, true},
        {"carpals", "Бугуйн жижиг яснууд", SmJoint::gliding, {0.3972, 0.52}, true},
        {"thumb", "Эрхий хурууны ёзоор", SmJoint::saddle, {0.68, 0.6}, true},
        {"finger", "Хурууны үе", SmJoint::hinge, {0.4092, 0.7948}, true},
    };
    return dots;
}

std::vector<const SmBodyDot*> smDotsOf(SmJoint type)
{
    std::vector<const SmBodyDot*> out;
    for (const SmBodyDot& dot : smBodyDots())
        if (dot.type == type)
            out.push_back(&dot);
    return out;
}

const SmBodyDot& smBodyDot(const QString& id)
{
    for (const SmBodyDot& dot : smBodyDots())
        if (id == QLatin1String(dot.id))
            return dot;
    return smBodyDots().front();
}

QString smJointShort(SmJoint type)
{
    return bioSay(texts(type).shortName);
}

QString smJointName(SmJoint type)
{
    return bioSay(texts(type).name);
}

QString smJointModelLabel(SmJoint type)
{
    return bioSay(texts(type).modelLabel);
}

QString smJointExample(SmJoint type)
{
    return bioSay(texts(type).example);
}

QString smJointAbout(SmJoint type)
{
    return bioSay(texts(type).about);
}

QString smJointHint(const SmJointModel& joint, SmView view)
{
    if (const std::optional<SmStop> stop = joint.currentStop()) {
        if (!stop->impossible)
            return bioSay("Хязгаарт хүрлээ — цааш хөдлөхгүй.");
        return upperFirst(smJointName(joint.type())) + QStringLiteral(": ") + afterColon(smMoveStop(stop->move))
               + QStringLiteral(". ") + smJointAbout(joint.type());
    }
    const QString how = view == SmView::side ? bioSay("нугалж, тэнийлгэж") : bioSay("хажуу тийш хөдөлгөж");
    return bioSayArgs("Ясыг хуруугаар чирж {0} үз; гулсуураар тэнхлэгээ тойрч эргүүл.", {how});
}

QString smBodyHint(const SmBodyDot* dot)
{
    if (!dot)
        return bioSay("Биеийн цэг дээр дарж, тэр үе ямар төрлийнх болохыг хар.");
    return bioSay(dot->name) + QStringLiteral(": ") + smJointName(dot->type) + QStringLiteral(". ")
           + smJointAbout(dot->type);
}

}  // namespace zirvel::sm
