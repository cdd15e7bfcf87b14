#include "app/features/simulators/sims/evolution_evidence/model/ee_controller.h"

#include "app/features/simulators/sims/evolution_evidence/model/ee_text.h"
#include "platform/state/services.h"
#include "platform/time/frame_step.h"

namespace zirvel {

const char* eeModeLabel(EeMode mode)
{
    static const char* const k[] = {"Малтлага", "Мөчний яс", "ДНХ", "Цагийн шугам"};
    return k[int(mode)];
}

QString eeModeText(EeMode mode)
{
    static const char* const k[] = {"dig", "limbs", "dna", "time"};
    return QStringLiteral("EeMode.") + QLatin1String(k[int(mode)]);
}

QString eeTitleFor(double width)
{
    return width - 152 >= 760 ? QString::fromUtf8("Эволюцийн нотолгоо")
                              : QString::fromUtf8("Эволюцийн\nнотолгоо");
}

std::pair<int, int> eeBodyShares(EeMode mode, bool compact)
{
    if (mode == EeMode::dig)
        return compact ? std::pair{52, 48} : std::pair{58, 42};
    if (mode == EeMode::dna && compact)
        return {60, 40};
    return {64, 36};
}

EeController::EeController(SoundSink sounds, QObject* parent)
    : QObject(parent)
    , m_sounds(std::move(sounds))
{
    if (!m_sounds)
        m_sounds = [](LabSound s) { platform::state::service(labSfxProvider).play(s); };
    m_tasks.ding = [this] { sound(LabSound::ding); };
    m_loop = std::make_unique<platform::time::FrameLoop>(
        platform::time::FrameDelta::substituting(), [this](double dt) { frame(dt); });
    m_loop->start();
}

EeController::~EeController()
{
    m_loop->stop();
}

void EeController::change(const std::function<void()>& step)
{
    step();
    evalTask();
    Q_EMIT changed();
}

void EeController::say(const QString& text, bool ok)
{
    m_notice = text;
    m_noticeOk = ok;
    m_noticeAge = 0;
}

void EeController::frame(double dt)
{
    const bool noticeBefore = m_notice.has_value();
    const bool flashBefore = m_flashGroup || m_wrongFind;
    m_noticeAge += dt;
    m_flashAge += dt;
    if (m_notice && m_noticeAge > kEeNoticeLife)
        m_notice.reset();
    if (m_flashAge > kEeFlashLife) {
        m_flashGroup.reset();
        m_wrongFind.reset();
    }
    if (noticeBefore != m_notice.has_value() || flashBefore != bool(m_flashGroup || m_wrongFind))
        Q_EMIT changed();
}

QString EeController::hint() const
{
    if (m_notice)
        return *m_notice;
    switch (m_mode) {
    case EeMode::dig:
        if (!m_dig.allFound())
            return eeText("Давхарга дээгүүр чирж арчаад чулуужсан үлдэгдэл ил гарга. Үлдэгдэл дээр "
                          "дарвал тайлбар гарна.");
        if (m_dig.ordering())
            return eeTextArgs("Хамгийн эртний үлдэгдлээс эхлэн дарааллаар нь дар: {0}/6.",
                              {QString::number(m_dig.order().size())});
        if (m_dig.seeking())
            return eeTextArgs("Хоёр бүлгийн шинжийг хослуулсан үлдэгдэл дээр дар: {0}/2.",
                              {QString::number(m_dig.transFound().size())});
        if (m_dig.ordered())
            return eeText("Эрэмбэ зөв: доод давхарга хуучин, дээд нь шинэ. Үлдэгдэл бүрийн нас "
                          "гарлаа.");
        return eeText("Бүх үлдэгдэл ил гарлаа. Насаар нь эрэмбэлж эсвэл завсрын хэлбэрийг хайж үз.");
    case EeMode::limbs:
        if (m_scene == EeLimbScene::analogous)
            return eeText("Шувуу, эрвээхэй хоёулаа нисдэг ч бүтэц нь өөр — аналог эрхтэн.");
        return eeLimbJob(m_limbs.animal());
    case EeMode::dna:
        switch (m_dna.phase()) {
        case EeDnaPhase::count: {
            const auto [i, j] = eeDnaPairs()[std::size_t(m_dna.pair())];
            return eeTextArgs("{0}, {1}: ялгаатай байрлал бүр дээр дараад «Шалгах»-ыг дар.",
                              {eeText(m_dna.taxa()[std::size_t(i)].name),
                               eeText(m_dna.taxa()[std::size_t(j)].name)});
        }
        case EeDnaPhase::tree:
            return eeText("Хүснэгтээс хамгийн бага ялгаатай хосыг дар — тэр хоёр хамгийн ойр хамаатан.");
        case EeDnaPhase::done:
            break;
        }
        return eeDnaConclusion(m_dna.set());
    case EeMode::time:
        break;
    }
    if (const auto& id = m_timeline.selected()) {
        const EeEvent& e = eeEvent(*id);
        return eeAgeText(e.when, e.mya) + QStringLiteral(": ") + eeAgeText(e.detail, e.mya);
    }
    return eeText("Шугамыг хулганаар чирж гүйлгэ. Цэг эсвэл улаан тууз дээр дарвал тайлбар гарна.");
}

const char* EeController::actionSource() const
{
    switch (m_mode) {
    case EeMode::dig:
        return "Дахин булах";
    case EeMode::limbs:
        return m_scene == EeLimbScene::homologous ? "Будгийг арилгах" : "Дахин ангилах";
    case EeMode::dna:
        return m_dna.phase() == EeDnaPhase::count ? "Шалгах" : "Дахин эхлэх";
    case EeMode::time:
        break;
    }
    return "Дараагийн мөхөл";
}

QString EeController::actionLabel() const
{
    return eeText(actionSource());
}

std::optional<EeTask> EeController::currentTask() const
{
    if (!m_tasks.isOpen() || m_allDone)
        return std::nullopt;
    return EeTask(m_tasks.index());
}

EeCheck EeController::currentCheck() const
{
    const auto task = currentTask();
    if (!task)
        return {};
    return eeCheckTask(*task, m_dig, m_dna, m_limbs, m_sort);
}

QString EeController::taskPillText() const
{
    if (!m_tasks.isOpen())
        return eeText("Даалгаврууд");
    return eeTextArgs("Даалгавар {0}/{1}",
                      {QString::number(m_allDone ? kEeTaskCount : m_tasks.index() + 1),
                       QString::number(kEeTaskCount)});
}

QString EeController::taskHintLine() const
{
    if (m_notice)
        return *m_notice;
    return currentCheck().hint;
}

void EeController::begin(const EeStart& start)
{
    m_mode = start.mode;
    m_scene = start.scene;
    m_dna = EeDnaLab(start.set);
    Q_EMIT changed();
}

void EeController::evalTask()
{
    const auto task = currentTask();
    if (!task || m_taskDone)
        return;
    if (!eeCheckTask(*task, m_dig, m_dna, m_limbs, m_sort).done)
        return;
    m_taskDone = true;
    // The series rings only the first time a task is solved.
    m_tasks.solve();
}

void EeController::goTask()
{
    const auto task = currentTask();
    if (!task)
        return;
    m_mode = eeTaskMode(*task);
    m_notice.reset();
    switch (*task) {
    case EeTask::order:
        m_dig.reset();
        m_selectedFind.reset();
        m_wrongFind.reset();
        ++m_digVersion;
        break;
    case EeTask::transitional:
        // The exposed cut and the ordering stay.
        m_dig.resetSeeking();
        ++m_digVersion;
        break;
    case EeTask::batBones:
        m_scene = EeLimbScene::homologous;
        m_limbs.select(EeAnimal::bat);
        m_limbs.setProgress(1);
        m_limbs.clearPaint();
        m_limbs.setGroup(std::nullopt);
        break;
    case EeTask::homAna:
        m_scene = EeLimbScene::analogous;
        m_sort.reset();
        break;
    case EeTask::dnaTree:
        m_dna.selectSet(EeDnaSet::whales);
        m_dna.reset();
        ++m_dnaVersion;
        break;
    }
}

void EeController::toggleTasks()
{
    change([&] {
        m_tasks.toggle();
        m_taskDone = false;
        m_allDone = false;
        if (m_tasks.isOpen())
            goTask();
    });
}

void EeController::nextTask()
{
    change([&] {
        m_taskDone = false;
        if (m_tasks.index() < kEeTaskCount - 1) {
            m_tasks.next();
            goTask();
        } else {
            m_allDone = true;
        }
    });
}

void EeController::restartTasks()
{
    change([&] {
        m_tasks.restart();
        m_taskDone = false;
        m_allDone = false;
        goTask();
    });
}

QString EeController::digTitle() const
{
    return eeTextArgs("ҮЛДЭГДЭЛ {0}/6", {QString::number(m_dig.found().size())});
}

QString EeController::foundChip() const
{
    return eeTextArgs("Ил гарсан {0}/6", {QString::number(m_dig.found().size())});
}

void EeController::setMode(EeMode mode)
{
    change([&] {
        m_mode = mode;
        m_notice.reset();
    });
}

void EeController::action()
{
    change([&] {
        switch (m_mode) {
        case EeMode::dig:
            m_dig.reset();
            m_selectedFind.reset();
            m_wrongFind.reset();
            ++m_digVersion;
            say(eeText("Давхаргыг дахин тоос дарлаа."));
            break;
        case EeMode::limbs:
            if (m_scene == EeLimbScene::homologous)
                m_limbs.clearPaint();
            else
                m_sort.reset();
            break;
        case EeMode::dna:
            if (m_dna.phase() == EeDnaPhase::count) {
                dnaCheckStep();
            } else {
                m_dna.reset();
                ++m_dnaVersion;
            }
            break;
        case EeMode::time:
            m_timeline.center(m_timeline.nextExtinction());
            break;
        }
    });
}

void EeController::tapFind(EeFind find)
{
    if (!m_dig.isFound(find))
        return;
    change([&] {
        m_selectedFind = find;
        if (m_dig.ordering()) {
            switch (m_dig.tapOrder(find)) {
            case EeOrderResult::done:
                sound(LabSound::ding);
                say(eeText("Зөв! Нас нь давхаргын дарааллаар — доороос дээш шинэ болно."), true);
                break;
            case EeOrderResult::wrong:
                m_wrongFind = find;
                m_flashAge = 0;
                say(eeOrderWrongHint(m_dig, find));
                break;
            case EeOrderResult::added:
                say(QStringLiteral("%1. %2").arg(m_dig.order().size()).arg(eeFindName(find)), true);
                break;
            case EeOrderResult::already:
            case EeOrderResult::notReady:
                break;
            }
        } else if (m_dig.seeking()) {
            if (m_dig.tapTransitional(find)) {
                const EeFindInfo& info = eeFind(find);
                sound(LabSound::ding);
                say(eeTextArgs("Завсрын хэлбэр: {0} — {1} → {2}.",
                               {eeFindName(find), eeInSentence(eeGroupName(info.group)),
                                eeInSentence(eeGroupName(*info.toGroup))}),
                    true);
            } else {
                m_wrongFind = find;
                m_flashAge = 0;
                say(eeNotTransitionalHint(find));
            }
        }
        ++m_digVersion;
    });
}

void EeController::startOrdering()
{
    change([&] {
        m_dig.startOrdering();
        ++m_digVersion;
        say(eeText("Хамгийн эртний үлдэгдлээс эхлэн дарааллаар нь дар."), true);
    });
}

void EeController::startSeeking()
{
    change([&] {
        m_dig.startSeeking();
        ++m_digVersion;
        say(eeText("Хоёр бүлгийн шинжийг хослуулсан үлдэгдэл дээр дар."), true);
    });
}

void EeController::selectAnimal(EeAnimal animal)
{
    change([&] {
        m_limbs.select(animal);
        m_notice.reset();
    });
}

void EeController::setScene(EeLimbScene scene)
{
    change([&] {
        m_scene = scene;
        m_notice.reset();
    });
}

void EeController::chooseColour(std::optional<EeBoneGroup> group)
{
    change([&] { m_limbs.setGroup(group); });
}

void EeController::setProgress(double progress)
{
    change([&] { m_limbs.setProgress(std::clamp(progress, 0.0, 1.0)); });
}

void EeController::limbTap(QPointF at, QSizeF size)
{
    change([&] {
        const EeLimbLayout layout = EeLimbLayout::of(size);
        const QRectF panel = layout.rightPanel;
        const auto bones = m_limbs.bones();
        const EeLimbFit fit = EeLimbFit::of(bones, panel.adjusted(4, 4, -4, -4));
        const auto hit = eeBoneAt(bones, fit.toModel(at), kEeBoneTolerance / fit.scale);
        if (!hit) {
            if (panel.adjusted(-8, -8, 8, 8).contains(at))
                say(eeText("Ясан дээр яг дараарай."));
            return;
        }
        const EeBone& bone = bones[std::size_t(*hit)];
        const auto colour = m_limbs.group();
        switch (m_limbs.paint(bone)) {
        case EePaintResult::painted:
            m_flashGroup = bone.group();
            m_flashOk = true;
            m_flashAge = 0;
            sound(LabSound::pop);
            if (m_limbs.done(m_limbs.animal()))
                say(eeTextArgs("Бүх яс хүний гартай ижил — {0} гомолог эрхтэн.",
                               {eeInSentence(eeLimbName(m_limbs.animal()))}),
                    true);
            else
                say(eeTextArgs("Зөв! {0}.", {eeBoneGroupName(bone.group())}), true);
            break;
        case EePaintResult::already:
            break;
        case EePaintResult::wrong:
            m_flashGroup = bone.group();
            m_flashOk = false;
            m_flashAge = 0;
            say(eeTextArgs("Энэ яс {0} биш. Хүний гартай байрлалаар нь харьцуул.",
                           {eeInSentence(eeBoneGroupName(*colour))}));
            break;
        case EePaintResult::noColor:
            say(eeText("Эхлээд баруун талаас өнгө сонго."));
            break;
        }
    });
}

void EeController::sortAnswer(int pair, EePairKind kind)
{
    if (pair < 0 || pair >= kEeOrganPairCount)
        return;
    change([&] {
        const EeOrganPair& p = eeOrganPairs()[std::size_t(pair)];
        if (m_sort.answer(p, kind)) {
            sound(LabSound::pop);
            say(eeTextArgs("Зөв — {0}. {1}", {eeText(eePairKindName(kind)).toLower(), eeText(p.why)}), true);
        } else {
            say(eeTextArgs("Буруу байна. {0}", {eeSortWrongHint(p)}));
        }
    });
}

void EeController::dnaSelectSet(EeDnaSet set)
{
    change([&] {
        m_dna.selectSet(set);
        m_notice.reset();
        ++m_dnaVersion;
    });
}

void EeController::dnaSelectPair(int pair)
{
    change([&] {
        m_dna.selectPair(pair);
        ++m_dnaVersion;
    });
}

void EeController::dnaToggleMark(int position)
{
    change([&] {
        m_dna.toggleMark(position);
        ++m_dnaVersion;
    });
}

void EeController::dnaCheck()
{
    change([&] { dnaCheckStep(); });
}

void EeController::dnaCheckStep()
{
    const auto [i, j] = eeDnaPairs()[std::size_t(m_dna.pair())];
    const int pair = m_dna.pair();
    const QString label = eeText(m_dna.taxa()[std::size_t(i)].name) + QStringLiteral(" — ")
                          + eeText(m_dna.taxa()[std::size_t(j)].name);
    const EeDnaCheck c = m_dna.check();
    ++m_dnaVersion;
    if (c.ok) {
        sound(LabSound::pop);
        say(eeTextCount("{0}: {1} ялгаа.", m_dna.counts().at(pair),
                        {label, QString::number(m_dna.counts().at(pair))}),
            true);
        if (m_dna.phase() == EeDnaPhase::tree)
            say(eeText("Хүснэгт бэлэн! Одоо хамгийн бага ялгаатай хосыг дар."), true);
    } else if (c.missing >= 1 && c.extra == 0) {
        // Also the answer on a pair already counted, whose columns take no marks.
        say(eeTextArgs("Дахиад харьцуул: ялгаатай {0} байрлал тэмдэглэгдээгүй.", {QString::number(c.missing)}));
    } else if (c.missing >= 1) {
        say(eeTextArgs("Дахиад харьцуул: {0} ялгаа дутуу, {1} ижил байрлал тэмдэглэсэн.",
                       {QString::number(c.missing), QString::number(c.extra)}));
    } else {
        say(eeTextArgs("Ижил суурьтай {0} байрлалыг тэмдэглэсэн байна.", {QString::number(c.extra)}));
    }
}

void EeController::dnaJoin(int i, int j)
{
    const int n = int(m_dna.clusters().size());
    if (i < 0 || j < 0 || i >= n || j >= n)
        return;
    change([&] {
        const QString label = eeTextArgs("{0} ба {1}", {m_dna.clusterName(m_dna.clusters()[std::size_t(i)]),
                                                        m_dna.clusterName(m_dna.clusters()[std::size_t(j)])});
        const double d = m_dna.clusterDist(i, j);
        switch (m_dna.join(i, j)) {
        case EeJoinResult::done:
            sound(LabSound::ding);
            say(eeDnaConclusion(m_dna.set()), true);
            break;
        case EeJoinResult::notSmallest:
            say(eeTextArgs("{0}: {1} — энэ хамгийн бага ялгаа биш.", {label, eeDist(d)}));
            break;
        case EeJoinResult::joined:
            sound(LabSound::pop);
            say(eeTextArgs("{0} нийлэв: {1} ялгаа.", {label, eeDist(d)}), true);
            break;
        }
        ++m_dnaVersion;
    });
}

void EeController::timeDrag(double dx, double width)
{
    if (!(width > 0))
        return;
    change([&] { m_timeline.scrollBy(-dx / (width / kEeWindow)); });
}

void EeController::timeTap(QPointF at, QSizeF size)
{
    if (!(size.width() > 16) || !(size.height() > 0))
        return;
    const EeTimelineLayout layout{size, m_timeline.scroll()};
    if (at.y() >= layout.mapTop()) {
        change([&] { m_timeline.scrollTo((at.x() - 8) / (size.width() - 16) - kEeWindow / 2); });
        return;
    }
    const auto hit = layout.eventAt(at);
    if (!hit)
        return;
    change([&] { m_timeline.select(QLatin1String(hit->id)); });
}

void EeController::timeCenter(const QString& id)
{
    change([&] { m_timeline.center(id); });
}

void EeController::timeChoose(int option)
{
    change([&] {
        if (m_timeline.choose(option)) {
            sound(LabSound::ding);
            say(eeText("Зөв! Үлэг гүрвэлийн дараа хөхтөн олон янз болж салбарласан."), true);
        } else {
            say(eeText("Буруу байна. 66 сая жилийн дараах үйл явдлыг хар: эохиппус бол хөхтөн."));
        }
    });
}

void EeController::brushAt(QPointF at, QSizeF size, std::optional<QPointF> from)
{
    if (!(size.width() > 0) || !(size.height() > 0))
        return;
    const auto frac = [size](QPointF p) { return QPointF(p.x() / size.width(), p.y() / size.height()); };
    const double aspect = size.height() / size.width();
    const auto found = from ? m_dig.brushSegment(frac(*from), frac(at), aspect)
                            : m_dig.brush(frac(at), aspect);
    ++m_digVersion;
    if (found.empty())
        return;
    const EeFind last = found.back();
    m_selectedFind = last;
    sound(LabSound::pop);
    say(eeTextArgs("Олдлоо: {0}, давхарга {1}.",
                   {eeFindName(last), QString::number(eeLayerNumber(last))}),
        true);
}

void EeController::digTapUp(QPointF at, QSizeF size)
{
    if (!(size.width() > 0) || !(size.height() > 0))
        return;
    const auto hit = m_dig.findAt(QPointF(at.x() / size.width(), at.y() / size.height()),
                                  size.height() / size.width());
    if (hit) {
        tapFind(*hit);
        return;
    }
    change([&] { brushAt(at, size, std::nullopt); });
}

void EeController::brushStart(QPointF at, QSizeF size)
{
    change([&] {
        m_brushPoint = at;
        m_lastBrush = at;
        brushAt(at, size, std::nullopt);
    });
}

void EeController::brushUpdate(QPointF at, QSizeF size)
{
    change([&] {
        brushAt(at, size, m_lastBrush);
        m_lastBrush = at;
        m_brushPoint = at;
    });
}

void EeController::brushEnd()
{
    m_brushPoint.reset();
    m_lastBrush.reset();
    Q_EMIT changed();
}

}  // namespace zirvel
