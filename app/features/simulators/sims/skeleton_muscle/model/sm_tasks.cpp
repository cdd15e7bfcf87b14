#include "app/features/simulators/sims/skeleton_muscle/model/sm_tasks.h"

#include "app/features/simulators/sims/bio_common/model/bio_text.h"
#include "app/features/simulators/sims/skeleton_muscle/model/sm_body.h"

#include <QRegularExpression>

namespace zirvel::sm {

namespace {

const QString kSlugHead = QStringLiteral("bio-yas-bulchin");

bool hasWord(const QString& s, const QRegularExpression& word)
{
    return word.match(s).hasMatch();
}

SmCheck hint(const char* text)
{
    return {false, bioSay(text)};
}

const SmCheck kOk{true, {}};

}  // namespace

SmStart smStartForSlug(const QString& slug)
{
    static const QRegularExpression bone(QStringLiteral("(^|-)yas(-|$)"));
    static const QRegularExpression pair(QStringLiteral("(^|-)(hos|bulchin)(-|$)"));
    static const QRegularExpression body(QStringLiteral("(^|-)bie(-|$)"));
    QString s = slug.toLower();
    if (s.startsWith(kSlugHead))
        s.remove(0, kSlugHead.size());
    if (hasWord(s, bone))
        return {SmMode::bone, SmJointScene::model, SmMuscleScene::pair};
    if (s.contains(QLatin1String("hoshuurge")))
        return {SmMode::muscle, SmJointScene::model, SmMuscleScene::lever};
    if (hasWord(s, pair))
        return {SmMode::muscle, SmJointScene::model, SmMuscleScene::pair};
    if (hasWord(s, body))
        return {SmMode::joints, SmJointScene::body, SmMuscleScene::pair};
    return {};
}

void SmTaskMemory::noteArm(const SmArm& arm)
{
    if (arm.blockAge == 0 && arm.blockDir < 0 && !arm.tricepsOn && arm.angle >= 60)
        pushedStraight = true;
}

SmMode smTaskMode(SmTask task)
{
    switch (task) {
    case SmTask::pullOnly:
        return SmMode::muscle;
    case SmTask::bone:
        return SmMode::bone;
    default:
        break;
    }
    return SmMode::joints;
}

QString smTaskText(SmTask task)
{
    switch (task) {
    case SmTask::hinge:
        return bioSay("Тохойг хажуугаас харж 90°-аас их нугал. Дараа нь урдаас харж хажуу тийш хөдөлгөж үз.");
    case SmTask::ballAxes:
        return bioSay("Бөмбөлөг-хонхор үеийг 3 янзаар хөдөлгө: нугал, хажуу тийш хөдөлгө, тэнхлэгээ тойруулж "
                      "эргүүл.");
    case SmTask::bodyBall:
        return bioSay("Бөмбөлөг-хонхор үеийг биеэс бүгдийг нь ол: цэг дээр дар.");
    case SmTask::pullOnly:
        return bioSay("Гурван толгойт булчинг унтраагаад гараа нугал. Одоо тэнийлгэж чадах уу?");
    case SmTask::bone:
        break;
    }
    return bioSay("Цуунд байсан ба халаасан ясыг дарж үз: аль нь нугарч, аль нь бутрах вэ?");
}

QString smTaskSuccess(SmTask task)
{
    switch (task) {
    case SmTask::hinge:
        return bioSay("Зөв! Нугасан үе хаалганы нугас шиг зөвхөн нэг хавтгайд нугарч, тэнийнэ — хажуу тийш "
                      "хөдлөхгүй.");
    case SmTask::ballAxes:
        return bioSay("Зөв! Бөмбөлөг-хонхор үе 3 тэнхлэгээр хөдөлнө: нугалах, холдуулах, эргүүлэх.");
    case SmTask::bodyBall:
        return bioSay("Зөв! Мөр ба ташаа — бөмбөрцөг толгой хонхорт орж бүх чиглэлд хөдөлнө.");
    case SmTask::pullOnly:
        return bioSay("Зөв! Булчин зөвхөн татна: хоёр толгойт булчин шууг буцааж түлхэж чадахгүй, тэнийлгэхэд "
                      "гурван толгойт булчин хэрэгтэй.");
    case SmTask::bone:
        break;
    }
    return bioSay("Зөв! Цуу эрдэс бодисыг уусгахад яс резин шиг нугарав, гал коллагеныг шатаахад бутрав. Эрдэс "
                  "бодис ясыг хатуу, коллаген уян болгоно.");
}

SmCheck smCheckTask(SmTask task, const SmArm& arm, const std::set<QString>& found, const SmJointModel& joint,
                    const SmBoneLab& lab, const SmTaskMemory& memory, SmView view)
{
    switch (task) {
    case SmTask::hinge:
        if (joint.type() != SmJoint::hinge)
            return hint("«Нугасан»-ыг сонго.");
        if (joint.status(SmMove::flex) == SmMoveStatus::moves && memory.maxHinge >= 90) {
            if (joint.status(SmMove::side) == SmMoveStatus::blocked)
                return kOk;
            if (view == SmView::side)
                return hint("«Урдаас»-ыг сонгоод хажуу тийш чир.");
            return hint("Ясыг хажуу тийш чир.");
        }
        return hint("«Хажуугаас» харж ясыг 90°-аас их нугал.");
    case SmTask::ballAxes:
        if (joint.type() != SmJoint::ball)
            return hint("«Бөмбөлөг-хонхор»-ыг сонго.");
        if (joint.status(SmMove::flex) != SmMoveStatus::moves)
            return hint("«Хажуугаас» харж ясыг нугал.");
        if (joint.status(SmMove::side) != SmMoveStatus::moves)
            return hint("«Урдаас» харж ясыг хажуу тийш хөдөлгө.");
        if (joint.status(SmMove::twist) != SmMoveStatus::moves)
            return hint("Гулсуураар ясыг тэнхлэгээ тойруулж эргүүл.");
        return kOk;
    case SmTask::bodyBall: {
        const std::vector<const SmBodyDot*> balls = smDotsOf(SmJoint::ball);
        int n = 0;
        for (const SmBodyDot* dot : balls)
            n += found.count(QLatin1String(dot->id)) ? 1 : 0;
        if (n >= int(balls.size()))
            return kOk;
        return {false, bioSayArgs("Олсон: {0}/{1}", {QString::number(n), QString::number(balls.size())})};
    }
    case SmTask::pullOnly:
        if (arm.tricepsOn)
            return hint("«Гурван толгойт»-ыг унтраа (БУЛЧИН АЖИЛЛАХ).");
        if (!arm.bicepsOn)
            return hint("Хоёр толгойт булчинг асаа.");
        if (arm.angle < 60)
            return hint("Хоёр толгойт булчингаар гараа 60°-аас их нугал.");
        if (memory.pushedStraight)
            return kOk;
        return hint("Одоо гараа тэнийлгэж үз.");
    case SmTask::bone:
        break;
    }
    if (lab.soakDays() < SmBoneLab::kSoakDays)
        return hint("«Цуунд 7 хоног»-ыг дар.");
    if (lab.heatProgress() < 1)
        return hint("«Зууханд халаах»-ыг дар.");
    if (lab.boneOf(SmBoneKind::vinegar).maxBend < 0.5)
        return hint("Цуунд байсан ясыг сонгоод дарж үз.");
    if (!lab.boneOf(SmBoneKind::heated).broken)
        return hint("Халаасан ясыг сонгоод дарж үз.");
    return kOk;
}

}  // namespace zirvel::sm
