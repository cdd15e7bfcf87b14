#include "app/features/simulators/sims/field_sampling/model/fs_controller.h"

#include "app/features/simulators/sims/field_sampling/model/fs_format.h"
#include "app/features/simulators/sims/field_sampling/model/fs_geometry.h"
#include "app/features/simulators/sims/field_sampling/model/fs_text.h"
#include "platform/time/frame_step.h"
#include "platform/ui/text/unicode.h"

#include <QRegularExpression>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace zirvel::fieldsampling {

namespace {

QString u8(const char* text)
{
    return QString::fromUtf8(text);
}

constexpr int kLastTask = kFsTaskCount - 1;
constexpr std::array<int, kFsTaskCount> kTaskSeeds = {35, 35, 3, 11, 11};

// The unit pattern, translated so that each language keeps its own units with their numbers.
const char* const kUnitPattern = "(\\d) (?=(бут/м²|м²|бут|цох|цаг|нүд|м)(?![А-Яа-яЁёӨөҮү]))";

platform::ui::TranslatedRegex& unitRegex()
{
    static platform::ui::TranslatedRegex regex(u8(kUnitPattern));
    return regex;
}

}  // namespace

FsMode fsModeForSlug(const QString& slug)
{
    const QString s = slug.toLower();
    if (s.contains(QLatin1String("transekt")))
        return FsMode::transect;
    if (s.contains(QLatin1String("temdegl")) || s.contains(QLatin1String("barih"))
        || s.contains(QLatin1String("linkoln")))
        return FsMode::recapture;
    return FsMode::quadrat;
}

QString fsKeep(const QString& text)
{
    static const QRegularExpression groups(QStringLiteral("(\\d) (?=\\d{3}(?!\\d))"));
    static const QRegularExpression operators(u8("([÷×=≈−]) (?=\\d)"));
    const QString nbsp(QChar(0x00A0));
    QString out = text;
    out.replace(groups, QStringLiteral("\\1") + nbsp);
    out.replace(operators, QStringLiteral("\\1") + nbsp);
    const QRegularExpression& units =
        unitRegex().forLanguage(fsText(kUnitPattern), fsTextGeneration());
    out.replace(units, QStringLiteral("\\1") + nbsp);
    return out;
}

bool fsKeepUsedFallback()
{
    return unitRegex().usedFallback();
}

int fsKeepCompileCount()
{
    return unitRegex().compileCount();
}

FsTableFit fsTableFit(double height, bool compact, int historyCount)
{
    FsTableFit fit;
    fit.rowHeight = compact ? 17 : 13;
    int shown = std::min(historyCount, 3);
    if (compact && shown >= 3)
        shown = 2;
    fit.historyShown = shown;
    const double block = shown == 0 ? 0 : compact ? shown * 26 + 14 : shown * 13 + 13;
    const double rows = std::floor((height - fit.rowHeight - block) / fit.rowHeight);
    fit.rows = std::isfinite(rows) ? std::max(0, int(std::min(rows, 1000.0))) : 0;
    return fit;
}

FsController::FsController(const QString& slug, SoundSink sounds, QObject* parent)
    : QObject(parent)
    , m_sounds(std::move(sounds))
    , m_mode(fsModeForSlug(slug))
    , m_mr(std::make_shared<FsRecaptureSim>(11))
{
    if (!m_sounds)
        m_sounds = [](LabSound s) { platform::state::service(labSfxProvider).play(s); };
    m_tasks.ding = [this] { sound(LabSound::ding); };
    m_quad.newField(35);
    m_transect.setInterval(5);
    m_transect.reset(3);
    m_loop = std::make_unique<platform::time::FrameLoop>(
        platform::time::FrameDelta::substituting(), [this](double dt) { frame(dt); });
    syncTicker();
}

FsController::~FsController() = default;

void FsController::sound(LabSound s)
{
    if (m_sounds)
        m_sounds(s);
}

bool FsController::tickerRunning() const
{
    return m_loop && m_loop->isActive();
}

void FsController::syncTicker()
{
    if (m_mode == FsMode::recapture) {
        // Starting forgets the last tick: the first frame after a pause counts 1/60 s.
        if (!m_loop->isActive())
            m_loop->start();
    } else if (m_loop->isActive()) {
        m_loop->stop();
    }
}

void FsController::changed()
{
    evalTask();
    syncTicker();
    ++m_repaint;
    ++m_changes;
    Q_EMIT rebuilt();
    Q_EMIT repainted();
}

void FsController::frame(double dt)
{
    m_clock += dt;
    bool renew = false;
    if (m_mixAnim < 1) {
        m_mixAnim = std::min(1.0, m_mixAnim + dt / kFsMixSeconds);
        if (m_mixAnim >= 1)
            evalTask();
        renew = true;
    }
    ++m_repaint;
    if (renew)
        Q_EMIT rebuilt();
    Q_EMIT repainted();
}

int FsController::nextSeed()
{
    const int seed = m_seedCounter * 7 + 10;
    ++m_seedCounter;
    return seed;
}

void FsController::setMode(FsMode mode)
{
    m_mode = mode;
    // The open strip follows the mode: its first task not yet solved, else its first.
    const std::optional<FsTask> task = currentTask();
    if (task && fsTaskMode(*task) != mode) {
        const std::optional<int> next = taskOfMode(mode, false);
        if (const std::optional<int> shown = next ? next : taskOfMode(mode, true)) {
            m_tasks.openAt(*shown);
            m_taskSolved = m_tasks.isSolved(*shown);
            goToTask();
        }
    }
    changed();
}

std::optional<int> FsController::taskOfMode(FsMode mode, bool solvedToo) const
{
    for (int i = 0; i < kFsTaskCount; ++i)
        if (fsTaskMode(FsTask(i)) == mode && (solvedToo || !m_tasks.isSolved(i)))
            return i;
    return std::nullopt;
}

// ---- Quadrats ----

int FsController::remainingBushes() const
{
    if (!m_pending)
        return 0;
    return int(m_pending->bushIdx.size()) - int(m_counted.size());
}

int FsController::wrongMarks() const
{
    if (!m_pending)
        return 0;
    return int(std::count_if(m_coverMarks.begin(), m_coverMarks.end(),
                             [this](int cell) { return !m_pending->cells[size_t(cell)]; }));
}

int FsController::rightMarks() const
{
    return int(m_coverMarks.size()) - wrongMarks();
}

bool FsController::countComplete() const
{
    return m_pending && m_counted.size() == m_pending->bushIdx.size();
}

void FsController::clearPending()
{
    m_pending.reset();
    m_counted.clear();
    m_coverMarks.clear();
    m_coverView = false;
}

void FsController::place(const FsQuadrat& quadrat)
{
    if (m_autoCount) {
        m_quad.commit(quadrat);
        clearPending();
        return;
    }
    m_pending = quadrat;
    m_counted.clear();
    m_coverMarks.clear();
    m_coverView = false;
}

void FsController::placeRandom()
{
    if (m_pending || int(m_quad.quadrats().size()) >= FsQuadratSim::kMaxQuadrats)
        return;
    place(m_quad.prepareRandom());
    changed();
}

void FsController::fieldTap(QPointF point, QSizeF size)
{
    if (m_quad.random() || m_pending || int(m_quad.quadrats().size()) >= FsQuadratSim::kMaxQuadrats)
        return;
    const QRectF rect = fsFieldRect(size, m_compact);
    if (!rect.adjusted(-2, -2, 2, 2).contains(point))
        return;
    const QPointF metres = fsPxToField(rect, point);
    place(m_quad.prepareChosen(std::clamp(metres.x(), 0.0, 20.0), std::clamp(metres.y(), 0.0, 20.0)));
    changed();
}

void FsController::zoomTap(QPointF point, double side)
{
    if (!m_pending || !(side > 0))
        return;
    if (m_coverView) {
        const int column = std::clamp(int(std::floor(point.x() / side * 10)), 0, 9);
        const int row = std::clamp(int(std::floor((1 - point.y() / side) * 10)), 0, 9);
        const int cell = row * 10 + column;
        if (!m_coverMarks.erase(cell))
            m_coverMarks.insert(cell);
        changed();
        return;
    }
    const FsQuadrat& q = *m_pending;
    const double s = fsQuadSide(q.size);
    const auto& bushes = m_quad.field()->bushes();
    std::optional<int> best;
    double bestDist = std::numeric_limits<double>::infinity();
    for (int index : q.bushIdx) {
        const FsBush& b = bushes[size_t(index)];
        const QPointF at((b.x - q.x) / s * side, (1 - (b.y - q.y) / s) * side);
        const double d = std::hypot(at.x() - point.x(), at.y() - point.y());
        if (d < bestDist) {
            bestDist = d;
            best = index;
        }
    }
    if (!best || bestDist > 1.4 * bushRadiusPx(q.size, side))
        return;
    if (!m_counted.erase(*best))
        m_counted.insert(*best);
    changed();
}

void FsController::setCoverView(bool cover)
{
    m_coverView = cover;
    changed();
}

void FsController::countAll()
{
    if (!m_pending)
        return;
    if (m_coverView) {
        m_coverMarks.clear();
        for (int cell = 0; cell < 100; ++cell)
            if (m_pending->cells[size_t(cell)])
                m_coverMarks.insert(cell);
    } else {
        m_counted = std::set<int>(m_pending->bushIdx.begin(), m_pending->bushIdx.end());
    }
    changed();
}

void FsController::record()
{
    if (!countComplete())
        return;
    m_quad.commit(*m_pending);
    clearPending();
    changed();
}

void FsController::setSize(FsQuadSize size)
{
    if (m_pending)
        return;
    m_quad.setSize(size);
    changed();
}

void FsController::setRandom(bool random)
{
    if (m_pending)
        return;
    m_quad.setRandom(random);
    changed();
}

void FsController::toggleAutoCount()
{
    m_autoCount = !m_autoCount;
    changed();
}

void FsController::revealQuad()
{
    m_quad.setRevealed(true);
    changed();
}

void FsController::newField()
{
    if (m_pending)
        return;
    m_quad.newField(nextSeed());
    clearPending();
    changed();
}

void FsController::quadReset()
{
    m_quad.reset();
    clearPending();
    changed();
}

// ---- Transect ----

void FsController::transectStep()
{
    m_transect.step();
    changed();
}

void FsController::setInterval(double metres)
{
    m_transect.setInterval(metres);
    m_kitePick.reset();
    changed();
}

void FsController::measureAll()
{
    m_transect.measureAll();
    changed();
}

void FsController::transectReset()
{
    m_transect.reset(nextSeed());
    m_kitePick.reset();
    changed();
}

void FsController::kiteTap(QPointF point, QSizeF size)
{
    const std::vector<FsReading>& readings = m_transect.readings();
    if (readings.empty())
        return;
    const FsTransectLayout layout(size, m_compact);
    if (point.y() < layout.land.bottom())
        return;
    int best = 0;
    double bestDist = std::numeric_limits<double>::infinity();
    for (int i = 0; i < int(readings.size()); ++i) {
        const double d = std::abs(layout.xFor(readings[size_t(i)].dist) - point.x());
        if (d < bestDist) {
            bestDist = d;
            best = i;
        }
    }
    m_transect.setSelected(best);
    m_kitePick = best;
    changed();
}

std::optional<FsReading> FsController::shownReading() const
{
    const std::optional<int> at = m_transect.selected();
    if (!at || *at < 0 || *at >= int(m_transect.readings().size()))
        return std::nullopt;
    return m_transect.readings()[size_t(*at)];
}

// ---- Recapture ----

void FsController::mrMain()
{
    if (m_mixAnim < 1)
        return;
    switch (m_mr->step()) {
    case FsMrStep::start:
        m_mr->catch1();
        break;
    case FsMrStep::caught1:
        m_mr->markAndRelease();
        break;
    case FsMrStep::released:
        m_mr->finishMixing();
        m_mixAnim = 0;
        break;
    case FsMrStep::mixed:
        m_mr->catch2();
        m_answer.reset();
        break;
    case FsMrStep::caught2:
        m_mr->repeat();
        m_answer.reset();
        break;
    }
    changed();
}

void FsController::mrReset()
{
    m_mixAnim = 1;
    m_answer.reset();
    m_mr->reset(nextSeed());
    changed();
}

void FsController::setTraps(int traps)
{
    if (m_mr->step() != FsMrStep::start || traps == m_mr->trapCount())
        return;
    m_mr->setTraps(traps);
    changed();
}

void FsController::setHours(double hours)
{
    const double before = m_mr->hours();
    m_mr->setHours(hours);
    if (m_mr->hours() != before)
        changed();
}

void FsController::setMarksLost(bool on)
{
    if (m_mr->step() == FsMrStep::caught2)
        return;
    m_mr->setMarksLost(on);
    changed();
}

void FsController::setTrapHappy(bool on)
{
    if (m_mr->step() == FsMrStep::caught2)
        return;
    m_mr->setTrapHappy(on);
    changed();
}

void FsController::setAnswer(int answer)
{
    m_answer = std::clamp(answer, 0, 2);
    changed();
}

void FsController::revealMr()
{
    m_mr->setRevealed(true);
    changed();
}

double FsController::hoursShown() const
{
    if (m_mr->step() == FsMrStep::released)
        return 0;
    return m_mr->hours() * std::min(m_mixAnim, 1.0);
}

QString FsController::mrStatus() const
{
    const FsRecaptureSim& mr = *m_mr;
    switch (mr.step()) {
    case FsMrStep::start:
        return fsTextCount("{0} нүхэн хавх", mr.trapCount());
    case FsMrStep::caught1:
        return fsTextArgs("Эхний барилт: {0}", {QString::number(mr.n1())});
    case FsMrStep::released:
        return fsText("Сулласан: 0 цаг");
    case FsMrStep::mixed: {
        const double h = hoursShown();
        return fsTextArgs("{0} цаг · холилдсон {1}", {fsInt(h), fsPct(mr.mixedFraction(h) * 100)});
    }
    case FsMrStep::caught2:
        return fsTextArgs("Хоёр дахь барилт: {0}", {QString::number(mr.n2())});
    }
    return {};
}

int FsController::mrDoneCount() const
{
    switch (m_mr->step()) {
    case FsMrStep::start:
        return 0;
    case FsMrStep::caught1:
        return 1;
    case FsMrStep::released:
        return 3;
    case FsMrStep::mixed:
        return m_mixAnim < 1 ? 3 : 4;
    case FsMrStep::caught2:
        return 5;
    }
    return 0;
}

QStringList FsController::mrStepTexts(bool compact) const
{
    const FsRecaptureSim& mr = *m_mr;
    const bool caught = mr.step() != FsMrStep::start;
    const bool result = mr.step() == FsMrStep::caught2 && mr.last().has_value();
    QStringList out;
    if (!caught)
        out << fsText("Эхний барилт");
    else if (compact)
        out << fsText("Эхний барилт: n₁");
    else
        out << fsTextArgs("Эхний барилт: n₁ = {0}", {QString::number(mr.n1())});
    out << fsText("Хоргүй будгаар тэмдэглэх") << fsText("Барьсан газарт нь суллах");
    out << (compact ? fsText("Холилдох хугацаа")
                    : fsTextArgs("Холилдох хугацаа: {0} цаг", {fsInt(mr.hours())}));
    if (!result)
        out << fsText("Хоёр дахь барилт");
    else if (compact)
        out << fsText("Хоёр дахь барилт: n₂, m₂");
    else
        out << fsTextArgs("Хоёр дахь барилт: n₂ = {0}, m₂ = {1}",
                          {QString::number(mr.last()->n2), QString::number(mr.last()->m2)});
    return out;
}

QString FsController::mrHistoryText() const
{
    const std::vector<FsMrResult>& results = m_mr->results();
    QStringList parts;
    const int first = std::max(0, int(results.size()) - 6);
    for (int i = first; i < int(results.size()); ++i) {
        const auto n = results[size_t(i)].lincoln();
        parts << QString::number(i + 1) + QStringLiteral(") ")
                     + (n ? fsInt(double(*n)) : QStringLiteral("—"));
    }
    return parts.join(QStringLiteral(" · "));
}

QString FsController::mrMeanText() const
{
    const auto mean = m_mr->meanEstimate();
    if (m_mr->results().size() < 2 || !mean)
        return {};
    return fsTextCount("Дундаж ≈ {0} цох", qRound64(*mean), {fsInt(*mean)});
}

std::optional<int> FsController::mixingRight() const
{
    const auto& last = m_mr->last();
    if (!last || !last->lincoln())
        return std::nullopt;
    return fsMixingAnswer(m_mr->errorPct(double(*last->lincoln())));
}

bool FsController::mixingAsked() const
{
    const auto& last = m_mr->last();
    return currentTask() == FsTask::mixing && !m_taskSolved && m_mr->step() == FsMrStep::caught2
           && last && last->hours <= 3 && last->lincoln().has_value();
}

// ---- Hints ----

QString FsController::modeHint() const
{
    switch (m_mode) {
    case FsMode::quadrat:
        return quadratHint();
    case FsMode::transect:
        return transectHint();
    case FsMode::recapture:
        return mrHint();
    }
    return {};
}

QString FsController::quadratHint() const
{
    if (m_pending)
        return m_coverView ? fsText("Бүрхэц — зүйл квадратын гадаргын хэдэн хувийг бүрхсэн нь.")
                           : fsText("Тоолсон бутаа хүснэгтэд бичээд дараагийн квадратаа тавь.");
    const int n = int(m_quad.quadrats().size());
    if (m_quad.revealed() && n > 0) {
        const FsEstimate e = m_quad.estimate();
        return fsTextCount("Жинхэнэ тоо {0} бут. Чиний тооцоо {1} ({2}).",
                           qint64(m_quad.field()->bushes().size()),
                           {fsInt(double(m_quad.field()->bushes().size())), fsInt(e.population()),
                            fsSignedPct(m_quad.errorPct(e))});
    }
    if (n == 0)
        return m_quad.random()
                   ? fsText("«Санамсаргүй квадрат» дарахад санамсаргүй тооны хос (x; y) гарч, тэр цэгт квадратын нэг буланг тавина.")
                   : fsText("Талбай дээр дарж квадратаа тавь. Нүдээр сонгох нь санамсаргүй биш.");
    if (n < 10)
        return fsText("Квадрат нэмэх бүрд дундаж бага хэлбэлзэнэ — 10-аас доошгүй квадрат ав.");
    return fsText("Дундаж тогтворжсон бол хангалттай. Жинхэнэ тоотой харьцуулж үзээрэй.");
}

QString FsController::transectHint() const
{
    if (m_transect.readings().empty())
        return fsText("Нуурын эргээс өгсүүр 30 м туузан трансект. Тууз дагуу тогтмол зайд 1 м² квадрат тавьж хэмжинэ.");
    if (m_transect.complete())
        return fsText("Эргээс холдох тусам чийг буурч, улалж цөөрнө; шарилж хуурай хэсэгт олширно; үетэн өвс дунд хэсэгт элбэг.");
    return fsText("Квадрат бүрт хөрсний чийг ба зүйл бүрийн бүрхэцийг зэрэг хэмжинэ.");
}

QString FsController::mrHint() const
{
    const FsRecaptureSim& mr = *m_mr;
    switch (mr.step()) {
    case FsMrStep::start:
        return fsText("Нүхэн хавхаар цохыг гэмтээлгүй барина. Хавхны тоогоо сонгоод «Эхний барилт» дар.");
    case FsMrStep::caught1:
        return fsTextCount(
            "{0} цох барилаа. Хоргүй будгаар жижиг цэг тавьж тэмдэглээд барьсан газарт нь суллана.",
            mr.n1(), {QString::number(mr.n1())});
    case FsMrStep::released:
        return fsText("Тэмдэгтэй цох популяцтайгаа холилдох хугацаа хэрэгтэй — цохын хувьд 24 цаг орчим.");
    case FsMrStep::mixed:
        if (m_mixAnim < 1)
            return fsText("Хүлээж байна…");
        if (mr.hours() <= 6)
            return fsText("Тэмдэгтэй цохын ихэнх нь хавхны дэргэд үлдсэн — холилдоогүй.");
        if (mr.hours() > 36)
            return fsText("Хугацаа хэт урт: шинэ цох хүүхэлдэйгээс гарч, популяц «хаалттай» биш болсон.");
        return fsText("Тэмдэгтэй цох популяцтайгаа холилдлоо. «Хоёр дахь барилт» дар.");
    case FsMrStep::caught2:
        break;
    }
    const auto& r = mr.last();
    if (!r)
        return {};
    if (r->m2 == 0)
        return fsText("Тэмдэгтэй цох баригдсангүй (m₂ = 0) — барилт хэт бага. Хавхаа нэмээрэй.");
    if (r->marksLost)
        return fsText("Будаг угаагдсан тул тэмдэгтэй нь цөөн баригдаж, N хэт их гарна.");
    if (r->trapHappy)
        return fsText("Хавханд дассан цох дахин орж, тэмдэгтэй нь олон баригдаж, N хэт бага гарна.");
    if (r->hours > 6 && r->newcomers == 0)
        return fsText("Ажлын төгсгөлд бүх цохыг суллана. «Шинэ давталт» дарж дахин тооцоол.");
    if (r->hours > 6)
        return fsTextCount("Шинэ {0} цох тэмдэггүй тул N хэт их гарна.", r->newcomers,
                           {QString::number(r->newcomers)});
    return fsText("Холилдоогүй тэмдэгтэй цох олон баригдсан тул N хэт бага гарна.");
}

// ---- Main button ----

QString FsController::mainLabel() const
{
    switch (m_mode) {
    case FsMode::recapture:
        switch (m_mr->step()) {
        case FsMrStep::start:
            return fsText("Эхний барилт");
        case FsMrStep::caught1:
            return fsText("Тэмдэглээд суллах");
        case FsMrStep::released:
            return fsTextArgs("Хүлээх: {0} цаг", {fsInt(m_mr->hours())});
        case FsMrStep::mixed:
            return fsText("Хоёр дахь барилт");
        case FsMrStep::caught2:
            return fsText("Шинэ давталт");
        }
        break;
    case FsMode::transect:
        return fsText("Дараагийн квадрат");
    case FsMode::quadrat:
        return m_quad.random() ? fsText("Санамсаргүй квадрат") : fsText("Талбайг дарж тавь");
    }
    return {};
}

bool FsController::mainEnabled() const
{
    switch (m_mode) {
    case FsMode::recapture:
        return m_mixAnim >= 1;
    case FsMode::transect:
        return !m_transect.complete();
    case FsMode::quadrat:
        return m_quad.random() && !m_pending
               && int(m_quad.quadrats().size()) < FsQuadratSim::kMaxQuadrats;
    }
    return false;
}

void FsController::main()
{
    if (!mainEnabled())
        return;
    switch (m_mode) {
    case FsMode::recapture:
        mrMain();
        break;
    case FsMode::transect:
        transectStep();
        break;
    case FsMode::quadrat:
        placeRandom();
        break;
    }
}

// ---- Tasks ----

std::optional<FsTask> FsController::currentTask() const
{
    if (!m_tasks.isOpen() || m_allDone)
        return std::nullopt;
    return FsTask(m_tasks.index());
}

std::optional<FsCheck> FsController::check() const
{
    const std::optional<FsTask> task = currentTask();
    if (!task)
        return std::nullopt;
    return fsCheckTask(*task, m_answer, *m_mr, m_kitePick, m_quad, m_transect);
}

bool FsController::showSuccess() const
{
    const std::optional<FsTask> task = currentTask();
    return task && m_taskSolved && fsTaskMode(*task) == m_mode;
}

QString FsController::successText() const
{
    const std::optional<FsTask> task = currentTask();
    if (!task)
        return {};
    return fsTaskSuccess(*task, *m_mr, m_quad, *task == FsTask::fewMany ? m_fewMany : std::nullopt);
}

void FsController::evalTask()
{
    const std::optional<FsTask> task = currentTask();
    if (!task || m_taskSolved || m_mixAnim < 1)
        return;
    const FsCheck result = fsCheckTask(*task, m_answer, *m_mr, m_kitePick, m_quad, m_transect);
    if (!result.ok)
        return;
    m_taskSolved = true;
    if (*task == FsTask::fewMany)
        m_fewMany = result.fewMany;
    if (*task == FsTask::estimate || *task == FsTask::mixing)
        m_mr->setRevealed(true);
    m_tasks.solve();
}

void FsController::goToTask()
{
    const std::optional<FsTask> task = currentTask();
    if (!task)
        return;
    const int seed = kTaskSeeds[size_t(*task)];
    m_mode = fsTaskMode(*task);
    m_answer.reset();
    m_kitePick.reset();
    switch (*task) {
    case FsTask::estimate:
    case FsTask::mixing:
        m_mixAnim = 1;
        m_mr->reset(seed);
        m_mr->setTraps(10);
        m_mr->setHours(24);
        m_mr->setMarksLost(false);
        m_mr->setTrapHappy(false);
        break;
    case FsTask::transectPeak:
        m_transect.setInterval(5);
        m_transect.reset(seed);
        break;
    case FsTask::chosen:
        m_quad.setSize(FsQuadSize::small);
        m_quad.newField(seed);
        m_quad.setRandom(false);
        clearPending();
        break;
    case FsTask::fewMany:
        m_quad.setRandom(true);
        m_quad.setSize(FsQuadSize::small);
        m_quad.newField(seed);
        clearPending();
        break;
    }
}

QString FsController::taskChipText() const
{
    if (!m_tasks.isOpen())
        return fsText("Даалгаврууд");
    const int shown = m_allDone ? kFsTaskCount : m_tasks.index() + 1;
    return fsTextArgs("Даалгавар {0}/{1}", {QString::number(shown), QString::number(kFsTaskCount)});
}

FsTaskPage FsController::taskPage() const
{
    FsTaskPage page;
    const QString count = QString::number(kFsTaskCount);
    if (m_allDone) {
        page.badge = fsTextArgs("Даалгавар {0}/{1}", {count, count});
        page.paragraph = fsText("Бүх даалгаврыг гүйцэтгэлээ! Дахин эхлүүлж болно.");
        page.actionLabel = fsText("Дахин эхлүүлэх");
        return page;
    }
    const std::optional<FsTask> task = currentTask();
    if (!task)
        return page;
    page.badge = fsTextArgs("Даалгавар {0}/{1}", {QString::number(m_tasks.index() + 1), count});
    page.paragraph = fsTaskText(*task);
    if (!m_taskSolved) {
        page.hint = check()->hint;
        page.actionLabel = fsText("Дараах");
    } else {
        page.actionLabel = m_tasks.index() < kLastTask ? fsText("Дараагийн даалгавар") : fsText("Дуусгах");
    }
    return page;
}

void FsController::taskPageAction()
{
    if (m_allDone)
        restartTasks();
    else
        nextTask();
}

void FsController::toggleTasks()
{
    m_tasks.toggle();
    m_taskSolved = false;
    m_allDone = false;
    // Opened in a mode with a task still to solve, the strip starts there.
    if (m_tasks.isOpen())
        if (const std::optional<int> own = taskOfMode(m_mode, false))
            m_tasks.openAt(*own);
    if (m_tasks.isOpen())
        goToTask();
    changed();
}

void FsController::nextTask()
{
    if (!currentTask())
        return;
    m_taskSolved = false;
    if (m_tasks.index() < kLastTask) {
        m_tasks.next();
        goToTask();
    } else {
        m_allDone = true;
    }
    changed();
}

void FsController::restartTasks()
{
    m_tasks.restart();
    m_taskSolved = false;
    m_allDone = false;
    m_fewMany.reset();
    goToTask();
    changed();
}

}  // namespace zirvel::fieldsampling
