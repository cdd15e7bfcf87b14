#include "app/features/simulators/sims/enzyme_lab/model/el_screen_model.h"

#include "app/features/simulators/sims/bio_common/model/bio_format.h"
#include "app/features/simulators/sims/bio_common/model/bio_text.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace zirvel {

namespace {

constexpr double kFieldStep = 1.0 / 60;

QString phText(double ph)
{
    return elNum(std::abs(ph - std::round(ph)) < 1e-9 ? 0 : 1, ph);
}

int roundHalfAway(double x)
{
    return int(std::lround(x));
}

}  // namespace

ElTask elTaskAt(int index)
{
    return ElTask(std::clamp(index, 0, ElScreenModel::kTasks - 1));
}

QString elClock(double seconds)
{
    // A clock summed from sub-steps reads 9.999999 for 10 s: such a hair does not hold it back.
    const auto s = qint64(std::floor(std::max(seconds, 0.0) + 1e-6));
    return QString::number(s / 60) + QChar(u':') + QStringLiteral("%1").arg(s % 60, 2, 10, QChar(u'0'));
}

QString elBindNumbers(const QString& text, bool compact)
{
    if (!compact)
        return text;
    static const QRegularExpression units(
        QStringLiteral("(\\d) (мм|с|°C)(?=$|\\s|·|,|\\.|:)"));  // l10n: source only
    static const QRegularExpression ph(QStringLiteral("pH (\\d)"));
    QString out = text;
    out.replace(units, QStringLiteral("\\1\u00A0\\2"));
    out.replace(ph, QStringLiteral("pH\u00A0\\1"));
    return out;
}

ElScreenModel::ElScreenModel(const QString& slug, std::function<void(LabSound)> sound)
    : m_setup(elSetupForSlug(slug)), m_lab(m_setup), m_field(7), m_sound(std::move(sound))
{
    // This screen rings on every solve it finds, also a task solved again after the series was
    // re-entered; the series only keeps the marks.
    m_tasks.ding = {};
    resetTube();
    if (m_setup.task)
        m_tasks.openAt(int(*m_setup.task));
}

const ElCond& ElScreenModel::shown() const
{
    return m_lab.run() ? m_lab.run()->cond : m_lab.cond();
}

std::optional<ElTask> ElScreenModel::currentTask() const
{
    if (!tasksOn() || m_tasksDone)
        return std::nullopt;
    return elTaskAt(taskIndex());
}

void ElScreenModel::play(LabSound sound) const
{
    if (m_sound)
        m_sound(sound);
}

int ElScreenModel::enzCount(const ElCond& cond)
{
    return std::clamp(roundHalfAway(elEnzymeUnits(cond) * 3), 1, 9);
}

int ElScreenModel::subCount(double substrate)
{
    return std::clamp(roundHalfAway(substrate * 6), 0, 30);
}

void ElScreenModel::resetTube()
{
    m_field.setEnzymeCount(enzCount(m_lab.cond()));
    m_subTotal = subCount(m_lab.cond().substrate);
    m_field.setSubstrateCount(m_subTotal);
    m_field.clearProducts();
    m_released = 0;
}

void ElScreenModel::tick(double dt)
{
    // The lab and the tube advance together in whole 1/60 s steps, so a scene and a run come out
    // the same at any frame rate; a frame adds the steps it owes.
    const double speed = m_fast ? 40 : 10;
    const int steps = m_fieldSteps.advance(dt);
    for (int i = 0; i < steps; ++i) {
        if (running()) {
            const ElEvents events = m_lab.step(speed * kFieldStep);
            if (events.spot)
                play(LabSound::drip);
            if (events.endPoint)
                play(LabSound::ding);
            if (events.result)
                evalTask();
            if (events.finished)
                m_view = 1;
        }
        if (running())
            m_foamPhase += 0.7 * kFieldStep;
        syncField(kFieldStep, speed);
    }
    ++m_frame;
}

void ElScreenModel::syncField(double h, double modelSpeed)
{
    const ElCond& c = shown();
    const ElCond& l = m_lab.cond();
    const auto& run = m_lab.run();
    m_field.setEnzymeCount(enzCount(c));
    m_field.setDenatured(1 - (run ? run->native : elNativeAfterPre(l)));
    const double s = run ? run->left : l.substrate;
    const double inhibited = c.inhibitor == ElInhibitor::none          ? 0
                             : c.inhibitor == ElInhibitor::competitive ? 3 / (s / 0.6 + 4)
                                                                       : 0.5;
    m_field.setInhibited(c.inhibitor, inhibited);
    double tau = 0.6;
    if (run) {
        const int n = int(std::floor(run->productFraction() * m_subTotal));
        if (m_released < n) {
            m_field.pendingBinds += n - m_released;
            m_released = n;
        }
        int free = 0;
        for (const ElEnzP& e : m_field.enzymes())
            free += !e.denatured && e.inhibitor == ElInhibitor::none ? 1 : 0;
        const double s0 = run->cond.substrate;
        const double demand =
            s0 > 0 ? run->cond.info().useFactor * run->rate / s0 * m_subTotal * modelSpeed : 0;
        if (demand > 0) {
            const double k = c.inhibitor == ElInhibitor::competitive ? 2.4 : 0.6;
            tau = std::clamp(s / (k + s) * free / demand, 0.15, 3.0);
        }
    }
    const double v = std::min(l.temp / 37, 1.6) * 0.65 + 0.35;
    const double deform = (1 - elPhFactor(c.enzyme, l.ph)) * 0.45;
    const bool bubbles = c.enzyme == ElEnzyme::catalase;
    m_field.step(h, tau, v, deform, bubbles);
}

void ElScreenModel::startStop()
{
    if (running()) {
        m_lab.stop();
        if (m_lab.run()->resultNo)
            m_view = 1;
        return;
    }
    m_lab.start();
    resetTube();
    m_view = 0;
    play(m_lab.cond().enzyme == ElEnzyme::catalase ? LabSound::bubble : LabSound::whoosh);
}

void ElScreenModel::setCond(const ElCond& next)
{
    const ElCond old = m_lab.cond();
    if (m_lab.setCond(next))
        showNotice(bioText(QStringLiteral("Нөхцөл өөрчлөгдсөн тул туршилт зогслоо.")));
    const bool onlyTempOrPh = old.enzyme == next.enzyme && old.source == next.source
                              && old.pretreat == next.pretreat && old.inhibitor == next.inhibitor
                              && elSame(old.amount, next.amount)
                              && elSame(old.substrate, next.substrate);
    if (onlyTempOrPh)
        return;
    m_lab.removeRun();
    resetTube();
}

void ElScreenModel::showNotice(const QString& text)
{
    m_notice = text;
    ++m_noticeSerial;
}

void ElScreenModel::clearNotice(int serial)
{
    if (serial == m_noticeSerial)
        m_notice.reset();
}

void ElScreenModel::setMode(int mode)
{
    const bool wantTasks = mode == 1;
    if (wantTasks == tasksOn())
        return;
    m_taskSolved = false;
    m_tasksDone = false;
    m_successText.reset();
    m_tasks.toggle();  // entering opens at the first unsolved of tasks 1–4, else task 5
    if (wantTasks)
        evalTask();
}

void ElScreenModel::evalTask()
{
    const auto task = currentTask();
    if (!task || m_taskSolved)
        return;
    const ElCheck check = elCheckTask(*task, m_lab);
    if (!check.ok)
        return;
    m_taskSolved = true;
    m_successText = check.note;
    m_tasks.solve();
    play(LabSound::ding);
}

void ElScreenModel::nextTask()
{
    m_taskSolved = false;
    m_successText.reset();
    if (taskIndex() < kTasks - 1) {
        m_tasks.next();
        evalTask();
    } else {
        m_tasksDone = true;
    }
}

void ElScreenModel::restartTasks()
{
    m_tasks.restart();
    m_taskSolved = false;
    m_tasksDone = false;
    m_successText.reset();
    m_lab.clearResults();
}

QString ElScreenModel::modeTaskLabel() const
{
    if (!tasksOn())
        return bioText(QStringLiteral("Даалгаврууд"));
    return bioTextArgs(QStringLiteral("Даалгавар {0}/{1}"),
                       {QString::number(m_tasksDone ? kTasks : taskIndex() + 1),
                        QString::number(kTasks)});
}

QString ElScreenModel::startLabel() const
{
    if (running())
        return bioText(QStringLiteral("Зогсоох"));
    return bioText(m_lab.run() ? QStringLiteral("Дахин туршилт")
                               : QStringLiteral("Туршилт эхлүүлэх"));
}

QString ElScreenModel::fastLabel() const
{
    return m_fast ? QStringLiteral("×4 ✓") : bioText(QStringLiteral("×4 хурдан"));
}

QString ElScreenModel::statusText() const
{
    const ElCond& l = m_lab.cond();
    QString text = elNum(0, l.temp) + QStringLiteral(" °C · pH ") + phText(l.ph);
    if (m_lab.run())
        text += QStringLiteral(" · ") + elClock(m_lab.run()->elapsed);
    return text;
}

QString ElScreenModel::place(ElEnzyme enzyme)
{
    switch (enzyme) {
    case ElEnzyme::amylase: return bioText(QStringLiteral("Ам"));
    case ElEnzyme::catalase: return {};
    case ElEnzyme::pepsin: return bioText(QStringLiteral("Ходоод"));
    case ElEnzyme::trypsin: return bioText(QStringLiteral("Нарийн гэдэс"));
    }
    return {};
}

QString ElScreenModel::placeTagText() const
{
    const ElCond& c = shown();
    return c.pretreat != ElPretreat::fresh ? elPretreatName(c.pretreat, c.enzyme) : place(c.enzyme);
}

quint32 ElScreenModel::tissueColor(ElSource source)
{
    switch (source) {
    case ElSource::liver: return 0xFF8E2E2A;
    case ElSource::potato: return 0xFFE8D79A;
    case ElSource::yeast: return 0xFFD9C3A0;
    }
    return 0xFF8E2E2A;
}

int ElScreenModel::bubbleVigor() const
{
    const auto& run = m_lab.run();
    if (!run || run->foam() <= 0 || run->rate <= 0.001)
        return 0;
    return std::clamp(roundHalfAway(0.6 * run->rate), 1, 4);
}

QString ElScreenModel::readoutTitle() const
{
    switch (shown().enzyme) {
    case ElEnzyme::amylase:
        return bioTextArgs(QStringLiteral("Иод · {0} с тутам"), {QString::number(kElSpotEverySec)});
    case ElEnzyme::pepsin:
    case ElEnzyme::trypsin:
        return bioText(QStringLiteral("Пептид"));
    case ElEnzyme::catalase:
        break;
    }
    return {};
}

QString ElScreenModel::readoutCaption(bool* strong) const
{
    const auto& run = m_lab.run();
    bool isStrong = false;
    QString text;
    switch (shown().enzyme) {
    case ElEnzyme::pepsin:
    case ElEnzyme::trypsin:
        isStrong = true;
        text = elNum(0, 100 * (run ? run->productFraction() : 0.0)) + QChar(u'%');
        break;
    case ElEnzyme::catalase:
        if (!run) {
            text = bioText(QStringLiteral("Хөөс, мм"));
        } else if (!run->foamAt60) {
            text = bioTextArgs(QStringLiteral("Хөөс {0} мм"), {elNum(0, run->foam())});
        } else {
            isStrong = true;
            text = bioTextArgs(QStringLiteral("1 минутад {0} мм"), {elNum(0, *run->foamAt60)});
        }
        break;
    case ElEnzyme::amylase:
        if (run && run->endSec) {
            isStrong = true;
            text = bioTextArgs(QStringLiteral("Төгсгөлийн цэг {0} с"),
                               {QString::number(*run->endSec)});
        } else if (run && run->done && run->spots.size() >= 20) {
            text = bioText(QStringLiteral("Төгсгөлийн цэг гарсангүй"));
        } else {
            text = bioText(QStringLiteral("хар хөх → шаргал хүрэн"));
        }
        break;
    }
    if (strong)
        *strong = isStrong;
    return text;
}

ElHint ElScreenModel::hint() const
{
    constexpr quint32 blue = 0xFF3D84C6, green = 0xFF1A936F, orange = 0xFFE05A24,
                      red = 0xFFD94B3D;
    const ElCond& c = shown();
    const ElCond& l = m_lab.cond();
    const auto& run = m_lab.run();
    const auto make = [](const QString& source, ElHintIcon icon, quint32 color,
                         const QStringList& args = {}) {
        return ElHint{args.isEmpty() ? bioText(source) : bioTextArgs(source, args), icon, color};
    };
    if (!run) {
        if (elNativeAfterPre(l) >= 0.1)
            return make(QStringLiteral("Нөхцөлөө тохируулаад «Туршилт эхлүүлэх»-ийг дараарай. "
                                       "Энзим ба субстратыг 5 минут ижил температурт байлгаад "
                                       "холино."),
                        ElHintIcon::info, blue);
        return make(QStringLiteral("Энэ энзим денатурацад орсон байна — идэвхтэй төвийн хэлбэр "
                                   "эвдэрсэн."),
                    ElHintIcon::error, red);
    }
    if (run->native < 0.1)
        return make(QStringLiteral("Энзим денатурацад орсон — идэвхтэй төвийн хэлбэр эвдэрч "
                                   "субстрат тохирохоо больсон. Хөргөсөн ч сэргэхгүй."),
                    ElHintIcon::error, red);
    if (elPhFactor(c.enzyme, l.ph) < 0.3)
        return make(QStringLiteral("Энэ pH-д идэвхтэй төвийн цэнэг өөрчлөгдөж субстрат муу "
                                   "холбогдоно."),
                    ElHintIcon::error, orange);
    if (!run->done && l.temp < 10)
        return make(QStringLiteral("Хүйтэнд бөөмс удаан хөдөлж, мөргөлдөөн цөөн. Энзим "
                                   "эвдрээгүй — дулаацахад дахин хурдасна."),
                    ElHintIcon::info, blue);
    if (!run->done && c.substrate > 0) {
        const double s = run->left;
        const double k = c.inhibitor == ElInhibitor::competitive ? 2.4 : 0.6;
        if (s / (k + s) > 0.8 && s > 2)
            return make(QStringLiteral("Бараг бүх идэвхтэй төв ажилтай — энзим ханасан."),
                        ElHintIcon::info, blue);
    }
    switch (c.enzyme) {
    case ElEnzyme::pepsin:
    case ElEnzyme::trypsin:
        return make(QStringLiteral("{0} уургийг пептид болгож байна: {1}%."),
                    run->done ? ElHintIcon::check : ElHintIcon::info, run->done ? green : blue,
                    {bioText(c.info().name), elNum(0, 100 * run->productFraction())});
    case ElEnzyme::catalase:
        if (run->foamAt60)
            return make(QStringLiteral("1 минутад хөөс {0} мм. Цогшсон зомгол хөөсөнд дүрэлзэн "
                                       "асна — хүчилтөрөгч."),
                        ElHintIcon::check, green, {elNum(0, *run->foamAt60)});
        return make(QStringLiteral("Каталаза H₂O₂-ыг ус ба хүчилтөрөгч болгож байна — бөмбөлөг "
                                   "хөөсөрнө."),
                    ElHintIcon::info, blue);
    case ElEnzyme::amylase:
        if (run->endSec)
            return make(QStringLiteral("Иод шаргал хүрэн хэвээр — цардуул бүрэн задарлаа. Хурд = "
                                       "1 ÷ {0} = {1} с⁻¹."),
                        ElHintIcon::check, green,
                        {QString::number(*run->endSec), elNum(3, 1.0 / *run->endSec)});
        if (run->done && run->spots.size() >= 20)
            return make(QStringLiteral("Хавтан дүүрсэн ч иод хар хөх хэвээр — цардуул "
                                       "задарсангүй."),
                        ElHintIcon::error, orange);
        return make(QStringLiteral("Иод хар хөх хэвээр — цардуул үлдсэн. Энзим түүнийг мальтоз "
                                   "болгон задалж байна."),
                    ElHintIcon::info, blue);
    }
    return {};
}

QString ElScreenModel::resultText(const ElResult& r) const
{
    const ElCond& c = r.cond;
    QString text = elEnzymeLabelText(c) + QStringLiteral(", ")
                   + elNum(0, c.temp) + QStringLiteral(" °C, pH ") + phText(c.ph)
                   + QStringLiteral(": ");
    if (m_lab.graphVar() == ElVar::ph)
        text += bioTextArgs(QStringLiteral("идэвх {0}%"), {elNum(0, r.activityPct)});
    else
        text += bioTextArgs(QStringLiteral("эхлэл урвалын хурд {0}"), {elNum(1, r.rate)});
    if (c.enzyme == ElEnzyme::amylase && r.endSec)
        text += bioTextArgs(QStringLiteral(" · иод {0} с"), {QString::number(*r.endSec)});
    else if (c.enzyme == ElEnzyme::catalase && r.foam)
        text += bioTextArgs(QStringLiteral(" · хөөс {0} мм"), {elNum(0, *r.foam)});
    return text;
}

QString ElScreenModel::resultLine() const
{
    if (m_lab.results().empty())
        return bioText(QStringLiteral("Туршилт хийгээгүй байна."));
    return resultText(m_lab.results().back());
}

ElGraph ElScreenModel::graph() const
{
    return elGraph(m_lab.results(), m_lab.cond(), m_lab.graphVar());
}

QString ElScreenModel::resultNote() const
{
    if (!graph().others.empty())
        return bioText(
            QStringLiteral("Бүдэг цэг — бусад нөхцөл нь өөр туршилт (харьцуулахгүй)."));
    return bioText(QStringLiteral("Нэг хувьсагчийг өөрчилж, бусдыг ижил байлгаарай."));
}

std::optional<QString> ElScreenModel::taskHint() const
{
    const auto task = currentTask();
    if (!task || m_taskSolved)
        return std::nullopt;
    return elCheckTask(*task, m_lab).hint;
}

QString ElScreenModel::taskCounter() const
{
    return m_tasksDone ? QStringLiteral("✓")
                       : QString::number(taskIndex() + 1) + QChar(u'/') + QString::number(kTasks);
}

QString ElScreenModel::taskText() const
{
    if (m_tasksDone)
        return bioText(QStringLiteral("Сайн байна! Дахин эхлүүлж болно."));
    return elTaskText(elTaskAt(taskIndex()));
}

QString ElScreenModel::nextButtonLabel() const
{
    return taskIndex() < kTasks - 1 ? bioText(QStringLiteral("Дараагийн даалгавар")) + QStringLiteral(" ›")
                                    : bioText(QStringLiteral("Дуусгах"));
}

QString ElScreenModel::readableNextLabel() const
{
    if (!m_taskSolved)
        return bioText(QStringLiteral("Дараах"));
    return taskIndex() < kTasks - 1 ? bioText(QStringLiteral("Дараагийн даалгавар"))
                                    : bioText(QStringLiteral("Дуусгах"));
}

std::vector<ElSliderInfo> elSliders(const ElCond& c)
{
    const bool catalase = c.enzyme == ElEnzyme::catalase;
    const double twice = c.substrate * 2;
    const int substrateDigits = std::abs(c.substrate - std::round(c.substrate)) < 1e-9 ? 0
                                : std::abs(twice - std::round(twice)) < 1e-9       ? 1
                                                                                    : 2;
    QString substrateLabel;
    switch (c.enzyme) {
    case ElEnzyme::amylase: substrateLabel = QStringLiteral("Цардуул"); break;
    case ElEnzyme::catalase: substrateLabel = QStringLiteral("H₂O₂"); break;
    case ElEnzyme::pepsin:
    case ElEnzyme::trypsin: substrateLabel = QStringLiteral("Уураг"); break;
    }
    return {
        {bioText(QStringLiteral("Температур")), elNum(0, c.temp) + QStringLiteral(" °C"), 0, 100, 1,
         c.temp, QStringLiteral("el-temp")},
        {QStringLiteral("pH"), phText(c.ph), 1, 13, 0.5, c.ph, QStringLiteral("el-ph")},
        {bioText(catalase ? QStringLiteral("Дээжийн масс") : QStringLiteral("Энзим")),
         c.amountText(), 0.5, 3, 0.5, c.amount, QStringLiteral("el-amount")},
        {bioText(substrateLabel), elNum(substrateDigits, c.substrate) + QChar(u'%'), 0, 5, 0.25,
         c.substrate, QStringLiteral("el-substrate")},
    };
}

ElCond elSliderSet(const ElCond& c, ElVar var, double v)
{
    switch (var) {
    case ElVar::temp: return c.with(var, std::clamp(double(std::lround(v)), 0.0, 100.0));
    case ElVar::ph: return c.with(var, std::clamp(std::lround(2 * v) / 2.0, 1.0, 13.0));
    case ElVar::amount: return c.with(var, std::clamp(std::lround(2 * v) / 2.0, 0.5, 3.0));
    case ElVar::substrate: return c.with(var, std::clamp(std::lround(4 * v) / 4.0, 0.0, 5.0));
    }
    return c;
}

ElTaskPage elTaskPage(const ElScreenModel& screen)
{
    ElTaskPage page;
    const QString five = QString::number(ElScreenModel::kTasks);
    if (screen.tasksDone()) {
        page.title = bioTextArgs(QStringLiteral("Даалгавар {0}/{1}"), {five, five});
        page.paragraph = bioText(QStringLiteral("Бүх даалгаврыг гүйцэтгэлээ! Дахин эхлүүлж болно."));
        page.action = bioText(QStringLiteral("Дахин эхлүүлэх"));
        return page;
    }
    page.title = bioTextArgs(QStringLiteral("Даалгавар {0}/{1}"),
                             {QString::number(screen.taskIndex() + 1), five});
    page.paragraph = elTaskText(elTaskAt(screen.taskIndex()));
    page.feedback = screen.taskHint();
    page.action = screen.readableNextLabel();
    return page;
}

}  // namespace zirvel
