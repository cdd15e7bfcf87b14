#include "app/features/simulators/sims/dna_protein/model/dp_controller.h"

#include "app/features/simulators/sims/dna_protein/model/dp_text.h"
#include "platform/state/services.h"

#include <QtGlobal>
#include <algorithm>
#include <cmath>

namespace zirvel {

QString dpModeLabel(DpMode mode)
{
    switch (mode) {
    case DpMode::replication:
        return QStringLiteral("Репликац");
    case DpMode::transcription:
        return QStringLiteral("Транскрипц");
    case DpMode::translation:
        return QStringLiteral("Трансляц");
    case DpMode::mutation:
        return QStringLiteral("Мутац");
    }
    return {};
}

QString dpTitleFor(double width)
{
    return width >= 760 ? QStringLiteral("ДНХ-ээс уураг хүртэл")
                        : QStringLiteral("ДНХ-ээс уураг\nхүртэл");
}

DpController::DpController(SoundSink sounds, QObject* parent)
    : QObject(parent)
    , m_sounds(std::move(sounds))
    , m_rep(dpSampleStrands()[0])
    , m_tr(dpGenes()[0])
    , m_run(dpGenes()[0].mrna())
{
    if (!m_sounds)
        m_sounds = [](LabSound sound) { platform::state::service(labSfxProvider).play(sound); };
    m_tasks.ding = [this] { play(LabSound::ding); };
}

void DpController::applyStart(const DpStart& start)
{
    m_mode = start.mode;
    m_repView = start.repView;
    if (start.task) {
        m_tasks.openAt(int(*start.task));
        setupTask(*start.task);
    }
    evalTask();
}

DpController::~DpController() = default;

void DpController::start()
{
    if (m_started) {
        qWarning("DpController::start called twice");
        return;
    }
    m_started = true;
    m_ticker = std::make_unique<platform::time::FrameLoop>(
        platform::time::FrameDelta::substituting(), [this](double dt) { tick(dt); });
    wake();
}

void DpController::dispose()
{
    m_disposed = true;
    m_noticeTimer.cancel();
    if (m_ticker)
        m_ticker->stop();
}

bool DpController::guessRight() const
{
    return m_bandGuess == dpBandKinds(dpObservedBands(m_gen));
}

QString DpController::taskPillText() const
{
    if (!tasksOn())
        return dpText(QStringLiteral("Даалгаврууд"));
    const int shown = m_tasksDone ? kDpTaskCount : taskIndex() + 1;
    return dpTextArgs(QStringLiteral("Даалгавар {0}/{1}"),
                      {QString::number(shown), QString::number(kDpTaskCount)});
}

DpHint DpController::hint() const
{
    switch (m_mode) {
    case DpMode::replication:
        break;
    case DpMode::transcription:
        if (m_exported)
            return {dpText(QStringLiteral("мРНХ бөөмийн нүх сүвээр цитоплазм руу гарлаа. Одоо "
                                          "рибосом түүнийг уншина.")),
                    true};
        if (!m_tr.complete())
            return {dpTextArgs(QStringLiteral("РНХ-полимераза эх гинжийг уншина. Дараагийн суурь: "
                                              "эх гинжний {0}-гийн эсрэг."),
                               {dpText(m_tr.nextTemplateBase())}),
                    false};
        return {dpText(QStringLiteral("мРНХ бэлэн: кодлох гинжтэй ижил, зөвхөн Т-гийн оронд У. "
                                      "Бөөмөөс гаргая.")),
                true};
    case DpMode::translation: {
        if (m_run.done()) {
            const int n = int(m_run.aminos().size());
            return {dpTextArgs(QStringLiteral("Зогсох кодонд зРНХ байхгүй — полипептид салж, "
                                              "рибосом задарлаа. {0} амин хүчил, {1} пептидийн "
                                              "холбоо."),
                               {QString::number(n), QString::number(std::max(0, n - 1))}),
                    true};
        }
        const QString codon = dpLetters(m_run.codon());
        if (m_pickMode == DpPickMode::trna)
            return {dpTextArgs(QStringLiteral("Кодон {0}. Антикодон нь кодонтой хамжаа зРНХ-ийг "
                                              "сонго, эсвэл «Зогсох»."),
                               {codon}),
                    false};
        return {dpTextArgs(
                    QStringLiteral("Кодон {0}. Кодын хүснэгтээс амин хүчлийг ол, эсвэл «Зогсох»."),
                    {codon}),
                false};
    }
    case DpMode::mutation:
        if (m_muResult && m_prediction)
            return {m_muResult->explanation(), *m_prediction == m_muResult->effect()};
        if (m_muResult)
            return {dpText(QStringLiteral("Уураг юу болох вэ? Эхлээд таамагла, дараа нь шинэ уураг "
                                          "харагдана.")),
                    false};
        if (!m_muCodon)
            return {dpText(QStringLiteral("Өөрчлөх кодоноо дар. Эхлэх ба зогсох кодон түгжээтэй.")),
                    false};
        if (!m_muBase)
            return {dpText(QStringLiteral("Кодоны аль суурийг өөрчлөх вэ? Баруун талаас сонго.")),
                    false};
        return {dpText(QStringLiteral("Мутацын төрлийг сонгоод «Өөрчлөх» дар.")), false};
    }
    if (m_repView == DpRepView::meselson) {
        if (m_spun)
            return {dpMeselsonResult(m_gen), true};
        return {
            dpTextArgs(QStringLiteral("Бактерийг ¹⁵N-ээс ¹⁴N тэжээлд шилжүүлэв. {0}-р үеийн дараа "
                                      "ДНХ-ийн зурвас хаана гарахыг таамаглаад «Центрифуг» дар."),
                       {QString::number(m_gen)}),
            false};
    }
    if (!m_rep.opened())
        return {
            dpText(QStringLiteral("Хоёр гинжийг устөрөгчийн холбоо барина. «Гинжийг салгах» дарж эрчлээ "
                                  "тайлагч энзимээр салга.")),
            false};
    if (m_rep.complete())
        return {dpText(QStringLiteral("Хоёр ДНХ молекул: тус бүр нэг хуучин, нэг шинэ гинжтэй, "
                                      "эхтэйгээ яг ижил дараалалтай.")),
                true};
    const QString old = m_rep.nextOldBase();
    const QString named = old.isEmpty() ? QString() : dpText(old);
    if (m_rep.activeStrand() == 1)
        return {dpTextArgs(QStringLiteral("Шинэ гинж 5′ → 3′ ургана: ДНХ-полимераза 3′ төгсгөлд "
                                          "залгана. Дараагийн суурь: {0}-гийн эсрэг."),
                           {named}),
                false};
    return {dpTextArgs(QStringLiteral("2-р шинэ гинж нөгөө чиглэлд ургана (бас 5′ → 3′). Дараагийн "
                                      "суурь: {0}-гийн эсрэг."),
                       {named}),
            false};
}

QString DpController::repChipText() const
{
    if (!m_rep.opened())
        return dpText(QStringLiteral("Эх ДНХ"));
    if (m_rep.complete())
        return dpText(QStringLiteral("2 ДНХ молекул"));
    const int strand = m_rep.activeStrand();
    const int filled = strand == 1 ? m_rep.filledOne() : m_rep.filledTwo();
    return dpTextArgs(
        QStringLiteral("{0}-р шинэ гинж {1}/{2}"),
        {QString::number(strand), QString::number(filled), QString::number(m_rep.length())});
}

QString DpController::genChipText() const
{
    return dpTextArgs(QStringLiteral("{0}-р үе: {1} молекул"),
                      {QString::number(m_gen), QString::number(1 << m_gen)});
}

void DpController::setMode(DpMode mode)
{
    change([&] { m_mode = mode; });
}

void DpController::toggleTasks()
{
    change([&] {
        m_tasks.toggle();
        if (!m_tasks.isOpen())
            return;
        m_tasksDone = false;
        setupTask(kDpTasks[size_t(m_tasks.index())]);
    });
}

void DpController::nextTask()
{
    change([&] {
        if (m_tasks.index() < kDpTaskCount - 1) {
            m_tasks.next();
            setupTask(kDpTasks[size_t(m_tasks.index())]);
        } else {
            m_tasksDone = true;
        }
    });
}

void DpController::restartTasks()
{
    change([&] {
        m_tasks.restart();
        m_tasksDone = false;
        setupTask(DpTask::replicate);
    });
}

QString DpController::trChipText() const
{
    return dpTextArgs(QStringLiteral("мРНХ {0}/{1}"),
                      {QString::number(m_tr.bases().size()), QString::number(m_tr.length())});
}

QStringList DpController::optionLabels() const
{
    const QString codon = m_run.codon();
    if (codon.isEmpty())
        return QStringList(4, QStringLiteral("·"));
    const int seed = dpOptionSeed(m_run.step(), m_tlGene);
    QStringList out;
    if (m_pickMode == DpPickMode::trna) {
        for (const QString& a : dpAnticodonOptions(codon, seed))
            out << dpLetters(a);
    } else {
        for (const DpAmino a : dpAminoOptions(codon, seed))
            out << dpText(dpAminoAbbr(a));
    }
    while (out.size() < 4)
        out << QStringLiteral("·");
    return out;
}

bool DpController::picksEnabled() const
{
    return !m_run.codon().isEmpty() && m_stepT >= 1;
}

QString DpController::tlChipText() const
{
    if (m_run.done())
        return dpTextArgs(QStringLiteral("{0} амин хүчил"),
                          {QString::number(m_run.aminos().size())});
    const int n = int(m_run.codons().size());
    return dpTextArgs(QStringLiteral("Кодон {0}/{1}"),
                      {QString::number(std::min(m_run.step() + 1, n)), QString::number(n)});
}

bool DpController::askWhy() const
{
    return tasksOn() && !m_tasksDone && currentTask() == DpTask::silent && m_muResult
           && m_prediction == DpEffect::same && m_muResult->effect() == DpEffect::same;
}

DpCheck DpController::currentCheck()
{
    const auto task = currentTask();
    return task ? check(*task) : DpCheck{};
}

void DpController::setTrGene(int gene)
{
    change([&] { resetTranscriptionTo(gene); });
}

void DpController::trBase(const QString& base)
{
    change([&] {
        if (m_tr.complete())
            return;
        const DpPlace verdict = m_tr.place(base);
        if (!verdict.ok) {
            showNotice(verdict.message, false);
            return;
        }
        play(LabSound::pop);
        if (m_tr.complete()) {
            play(LabSound::ding);
            showNotice(dpText(QStringLiteral("мРНХ бэлэн боллоо!")));
        }
    });
}

void DpController::exportMrna()
{
    change([&] {
        if (!m_tr.complete() || m_exported || m_exporting)
            return;
        m_exporting = true;
        m_exportT = 0;
    });
}

void DpController::toTranslation()
{
    change([&] {
        if (!m_exported)
            return;
        m_mode = DpMode::translation;
        m_tlGene = m_trGene;
        m_run = DpRibosomeRun(m_tr.mrna());
        m_ownMrna = true;
        m_stepT = 1;
        m_releaseT = 0;
    });
}

void DpController::setTlGene(int gene)
{
    change([&] { resetTranslationTo(gene); });
}

void DpController::setPickMode(DpPickMode mode)
{
    change([&] { m_pickMode = mode; });
}

void DpController::pickOption(int i)
{
    change([&] {
        if (!picksEnabled())
            return;
        const QString codon = m_run.codon();
        const int seed = dpOptionSeed(m_run.step(), m_tlGene);
        DpPlace verdict = DpPlace::refused(QString());
        if (m_pickMode == DpPickMode::trna) {
            const QStringList options = dpAnticodonOptions(codon, seed);
            if (i < 0 || i >= options.size())
                return;
            verdict = m_run.pickAnticodon(options[i]);
        } else {
            const std::vector<DpAmino> options = dpAminoOptions(codon, seed);
            if (i < 0 || i >= int(options.size()))
                return;
            verdict = m_run.pickAmino(options[size_t(i)]);
        }
        if (!verdict.ok) {
            showNotice(verdict.message, false);
            return;
        }
        play(LabSound::pop);
        m_stepT = 0;
    });
}

void DpController::pickStop()
{
    change([&] {
        if (!picksEnabled())
            return;
        const DpPlace verdict = m_run.pickStop();
        if (!verdict.ok) {
            showNotice(verdict.message, false);
            return;
        }
        m_releaseT = 0;
        play(LabSound::ding);
        showNotice(dpTextArgs(QStringLiteral("Полипептид суллагдлаа: {0} амин хүчил!"),
                              {QString::number(m_run.aminos().size())}));
    });
}

void DpController::resetTranslation()
{
    change([&] {
        const bool own = m_ownMrna;
        const QString mrna = m_run.mrna();
        resetTranslationTo(m_tlGene);
        if (own) {
            m_run = DpRibosomeRun(mrna);
            m_ownMrna = true;
        }
    });
}

void DpController::setMuGene(int gene)
{
    change([&] { resetMutationTo(gene); });
}

void DpController::tapCodon(int codon)
{
    change([&] {
        if (m_muResult) {
            m_muResult.reset();
            m_prediction.reset();
            m_why.reset();
        }
        const DpGene& gene = mutationGene();
        if (codon < 0 || codon >= gene.protein().codonsRead)
            return;
        if (dpEditable(gene, 3 * codon)) {
            m_muCodon = codon;
            m_muBase.reset();
            return;
        }
        showNotice(dpText(QStringLiteral("Эхлэх ба зогсох кодоныг энд өөрчлөхгүй — дундах "
                                         "кодоноос сонго.")),
                   false);
    });
}

void DpController::setMuBase(int place)
{
    change([&] {
        if (m_muCodon && place >= 0 && place < 3)
            m_muBase = 3 * *m_muCodon + place;
    });
}

void DpController::setMuType(DpMutType type)
{
    change([&] { m_muType = type; });
}

void DpController::setMuNew(const QString& base)
{
    change([&] { m_muNew = base; });
}

void DpController::applyMutation()
{
    change([&] {
        if (!m_muBase)
            return;
        const DpGene& gene = mutationGene();
        if (m_muType != DpMutType::del && m_muNew.isEmpty()) {
            showNotice(dpText(QStringLiteral("Шинэ суурийг сонго.")), false);
            return;
        }
        const QString old = gene.coding.mid(*m_muBase, 1);
        if (m_muType == DpMutType::sub && m_muNew == old) {
            showNotice(dpTextArgs(QStringLiteral("Энэ суурь аль хэдийн {0} — өөр суурь сонго."),
                                  {dpText(old)}),
                       false);
            return;
        }
        const QString base = m_muType == DpMutType::del ? QString() : m_muNew;
        m_muResult.emplace(gene, DpMutation{m_muType, *m_muBase, base});
        m_prediction.reset();
        m_why.reset();
        play(LabSound::pop);
    });
}

void DpController::predict(DpEffect effect)
{
    change([&] {
        if (!m_muResult || m_prediction)
            return;
        m_prediction = effect;
        const bool right = effect == m_muResult->effect();
        if (right)
            play(LabSound::ding);
        showNotice(m_muResult->verdict(effect), right);
    });
}

void DpController::answerWhy(int answer)
{
    change([&] {
        m_why = answer;
        if (answer == 0) {
            play(LabSound::ding);
            return;
        }
        showNotice(dpText(QStringLiteral("Үгүй. Кодын хүснэгтээс ГАГ ба ГАА-г хар — хоёулаа нэг "
                                         "амин хүчил.")),
                   false);
    });
}

void DpController::setRepView(DpRepView view)
{
    change([&] { m_repView = view; });
}

void DpController::newRep()
{
    change([&] { resetRepTo((m_repIndex + 1) % int(dpSampleStrands().size())); });
}

void DpController::resetRep()
{
    change([&] { resetRepTo(m_repIndex); });
}

void DpController::repOpen()
{
    change([&] {
        if (m_rep.opened())
            return;
        m_rep.open();
        m_openT = 0;
        play(LabSound::whoosh);
    });
}

void DpController::repBase(const QString& base)
{
    change([&] {
        if (!m_rep.opened()) {
            showNotice(
                dpText(QStringLiteral("Эхлээд «Гинжийг салгах» дар — хоёр гинж салсны дараа шинэ гинж "
                                      "ургана.")),
                false);
            return;
        }
        if (m_openT < 1 || m_rep.complete())
            return;
        const DpPlace verdict = m_rep.place(base);
        if (!verdict.ok) {
            showNotice(verdict.message, false);
            return;
        }
        play(LabSound::pop);
        if (m_rep.complete()) {
            play(LabSound::ding);
            showNotice(dpText(QStringLiteral("Хоёр ДНХ молекул бэлэн! Тус бүр нэг хуучин, нэг шинэ "
                                             "гинжтэй.")));
        } else if (m_rep.activeStrand() == 2 && m_rep.filledTwo() == 0) {
            showNotice(
                dpText(QStringLiteral("1-р шинэ гинж бэлэн. Одоо 2-р шинэ гинж — нөгөө чиглэлд "
                                      "ургана.")));
        }
    });
}

void DpController::setGen(int generation)
{
    change([&] {
        m_gen = std::clamp(generation, 0, 3);
        m_spun = false;
        m_bandGuess.clear();
    });
}

void DpController::toggleBand(DpBandKind kind)
{
    change([&] {
        if (m_spun) {
            m_spun = false;
            m_bandGuess.clear();
        }
        m_bandGuess.toggle(kind);
    });
}

void DpController::spin()
{
    change([&] {
        if (m_bandGuess.empty()) {
            showNotice(dpText(QStringLiteral("Эхлээд зурвас хаана гарахыг таамагла.")), false);
            return;
        }
        m_spun = true;
        play(LabSound::whoosh);
        const bool right = guessRight();
        showNotice(right ? dpText(QStringLiteral("Таамаг зөв!"))
                         : dpText(QStringLiteral("Таамаг зөрлөө — дүнг хар.")),
                   right);
    });
}

void DpController::tick(double dt)
{
    // The ticker hands over cleaned-up steps; the same rule again keeps a direct caller honest.
    if (!(dt > 0) || dt > 0.1)
        dt = platform::time::kFrameSeconds;
    bool advanced = false;
    if (m_rep.opened() && m_openT < 1) {
        m_openT = std::min(1.0, m_openT + dt / kDpUnzipSeconds);
        advanced = true;
    }
    if (m_exporting && m_exportT < 1) {
        m_exportT = std::min(1.0, m_exportT + dt / kDpExportSeconds);
        if (m_exportT >= 1) {
            m_exporting = false;
            m_exported = true;
            play(LabSound::whoosh);
        }
        advanced = true;
    }
    if (m_stepT < 1) {
        m_stepT = std::min(1.0, m_stepT + dt / kDpStepSeconds);
        advanced = true;
    }
    if (runDone() && m_releaseT < 1) {
        m_releaseT = std::min(1.0, m_releaseT + dt / kDpReleaseSeconds);
        advanced = true;
    }
    if (!animating() && m_ticker)
        m_ticker->stop();
    if (!advanced)
        return;
    evalTask();
    Q_EMIT changed();
}

bool DpController::ticking() const
{
    return m_ticker && m_ticker->isActive();
}

void DpController::change(const std::function<void()>& step)
{
    step();
    evalTask();
    wake();
    Q_EMIT changed();
}

std::optional<DpTask> DpController::currentTask() const
{
    if (!tasksOn() || m_tasksDone)
        return std::nullopt;
    return kDpTasks[size_t(m_tasks.index())];
}

DpCheck DpController::check(DpTask task)
{
    // One record, refilled before every check.
    m_taskState.rep = &m_rep;
    m_taskState.tr = &m_tr;
    m_taskState.run = &m_run;
    m_taskState.ownMrna = m_ownMrna;
    m_taskState.prediction = m_prediction;
    m_taskState.result = m_prediction && m_muResult ? &*m_muResult : nullptr;
    m_taskState.why = m_why;
    return dpCheckTask(task, m_taskState);
}

void DpController::evalTask()
{
    const auto task = currentTask();
    if (!task || m_taskSolved)
        return;
    if (!check(*task).done)
        return;
    m_taskSolved = true;
    m_tasks.solve();
}

void DpController::setupTask(DpTask task)
{
    switch (task) {
    case DpTask::replicate:
        m_mode = DpMode::replication;
        m_repView = DpRepView::fork;
        resetRepTo(0);
        break;
    case DpTask::geneToProtein:
        m_mode = DpMode::transcription;
        resetTranscriptionTo(0);
        resetTranslationTo(0);
        break;
    case DpTask::silent:
    case DpTask::sickle:
        m_mode = DpMode::mutation;
        resetMutationTo(kDpGeneHemoglobin);
        break;
    case DpTask::frameshift:
        m_mode = DpMode::mutation;
        resetMutationTo(kDpGeneExample);
        break;
    }
    m_taskSolved = false;
}

void DpController::resetTranscriptionTo(int gene)
{
    m_trGene = std::clamp(gene, 0, int(dpGenes().size()) - 1);
    m_tr = DpTranscription(dpGenes()[size_t(m_trGene)]);
    m_exportT = 0;
    m_exporting = false;
    m_exported = false;
}

void DpController::resetTranslationTo(int gene)
{
    m_tlGene = std::clamp(gene, 0, int(dpGenes().size()) - 1);
    m_run = DpRibosomeRun(dpGenes()[size_t(m_tlGene)].mrna());
    m_ownMrna = false;
    m_stepT = 1;
    m_releaseT = 0;
}

void DpController::resetMutationTo(int gene)
{
    m_muGene = std::clamp(gene, 0, int(dpGenes().size()) - 1);
    m_muCodon.reset();
    m_muBase.reset();
    m_muNew.clear();
    m_muResult.reset();
    m_prediction.reset();
    m_why.reset();
    m_muType = DpMutType::sub;
}

void DpController::showNotice(const QString& text, bool good)
{
    m_noticeTimer.cancel();
    m_notice = text;
    m_noticeGood = good;
    if (m_disposed)
        return;
    m_noticeTimer = platform::time::after(std::chrono::milliseconds(kDpNoticeMs), [this] {
        m_notice.reset();
        Q_EMIT changed();
    });
}

void DpController::resetRepTo(int index)
{
    m_repIndex = index;
    m_rep = DpReplication(dpSampleStrands()[size_t(index)]);
    m_openT = 0;
}

bool DpController::animating() const
{
    return (m_rep.opened() && m_openT < 1) || (m_exporting && m_exportT < 1) || m_stepT < 1
           || (runDone() && m_releaseT < 1);
}

void DpController::wake()
{
    if (m_ticker && !m_disposed && animating() && !m_ticker->isActive())
        m_ticker->start();
}

void DpController::play(LabSound sound)
{
    m_sounds(sound);
}

}  // namespace zirvel
