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
{
    if (!m_sounds)
        m_sounds = [](LabSound sound) { platform::state::service(labSfxProvider).play(sound); };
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
    if (!m_tasksOn)
        return dpText(QStringLiteral("Даалгавар"));
    const int shown = m_tasksDone ? kDpTaskCount : m_taskIndex + 1;
    return dpTextArgs(QStringLiteral("Даалгавар {0}/{1}"),
                      {QString::number(shown), QString::number(kDpTaskCount)});
}

DpHint DpController::hint() const
{
    if (m_mode != DpMode::replication)
        return {};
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

void DpController::toggleTasks(const QString& laterText)
{
    change([&] { showNotice(laterText); });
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

void DpController::evalTask()
{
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
