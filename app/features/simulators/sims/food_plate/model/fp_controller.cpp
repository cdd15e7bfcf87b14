#include "app/features/simulators/sims/food_plate/model/fp_controller.h"

#include "app/features/simulators/sims/food_plate/model/fp_text.h"


namespace zirvel {

namespace {

QString t(const char* source)
{
    return fpText(source);
}

QString ta(const char* source, const QStringList& args)
{
    return fpTextArgs(source, args);
}

const char* const kAllDoneText = "Бүх даалгаврыг гүйцэтгэлээ! Дахин эхлүүлж болно.";

}  // namespace

FpController::FpController(const QString& slug, SoundSink sounds, QObject* parent)
    : QObject(parent)
    , m_sounds(std::move(sounds))
    , m_mode(fpModeForSlug(slug))
    , m_vocab(fpVocabForSlug(slug))
    , m_order(fpCaseOrder(m_vocab))
    , m_miss(m_order.front())
{
    if (!m_sounds)
        m_sounds = [](LabSound sound) { platform::state::service(labSfxProvider).play(sound); };
    m_tasks.ding = [this] { play(LabSound::ding); };
}

const FpDay& FpController::shownDay() const
{
    return m_mode == FpMode::plate ? m_day : m_miss.day();
}

FpCoverage FpController::coverage() const
{
    return m_mode == FpMode::plate ? FpCoverage::of(m_day.foods()) : m_miss.coverage();
}

FpTileState FpController::tileState(FpFood food) const
{
    if (m_mode == FpMode::missing)
        return m_miss.added() == food ? FpTileState::chosen : FpTileState::free;
    if (m_day.meal(m_meal).contains(food))
        return FpTileState::chosen;
    return m_day.contains(food) ? FpTileState::elsewhere : FpTileState::free;
}

QString FpController::shelfTitle() const
{
    if (m_mode == FpMode::plate)
        return ta("ХҮНС · ДАРЖ «{0}» ХООЛОНД НЭМ", {fpMealName(m_meal).toUpper()});
    return m_miss.found() ? t("2. НЭГ ХҮНС НЭМЖ ЗАС") : t("ХҮНС · ЭХЛЭЭД БАГА МӨРИЙГ ОЛ");
}

bool FpController::rowMarked(FpNutrient nutrient) const
{
    return m_mode == FpMode::missing && m_miss.found() && nutrient == m_miss.target();
}

QString FpController::modeHint() const
{
    if (m_mode == FpMode::missing) {
        const FpNutrient target = m_miss.target();
        if (m_miss.found()) {
            if (m_miss.fixed())
                return fpFixedText(target, *m_miss.added()) + QLatin1Char(' ') +
                       fpDeficiency(target, m_vocab);
            if (!m_miss.added())
                return ta("{0} {1} Доороос нэг хүнс нэмж засаарай.",
                          {fpLowText(target), fpDeficiency(target, m_vocab)});
            return ta("{0} нэмэхэд {1} {2} байна — өөр хүнсээр сольж үз.",
                      {fpFoodName(*m_miss.added()), fpNutrientLower(target),
                       fpStatusName(m_miss.coverage().status(target))});
        }
        if (m_findFirst)
            return t("Эхлээд бага мөрийг дарж ол, дараа нь нэг хүнс нэм.");
        if (!m_wrongPick)
            return t("Энэ тавцанд нэг мөр бага байна. Тэр мөрийг дарж олоорой.");
        return fpWrongPickText(*m_wrongPick, m_miss.coverage().status(*m_wrongPick));
    }
    if (m_notice)
        return *m_notice;
    if (m_day.isEmpty())
        return ta("Хүнсийг дарж «{0}» хоолонд нэм; хоолны нэрийг дарж өөр хоол сонго. Мөрийг "
                  "дарж юунд хэрэгтэйг унш.",
                  {fpMealName(m_meal)});
    const FpCoverage cov = coverage();
    if (cov.allEnough())
        return t("Бүх 11 мөр хангалттай: олон төрлийн хүнс өөр өөр бүрэлдэхүүн авчирна.");
    return ta("{0} хүнс — 11-ээс {1} мөр хангалттай. Мөрийг дарж аль хүнс юу авчирсныг хар.",
              {QString::number(m_day.count()), QString::number(cov.enoughCount())});
}

bool FpController::hintGood() const
{
    if (m_mode == FpMode::missing)
        return m_miss.fixed();
    return !m_day.isEmpty() && coverage().allEnough();
}

FpReading FpController::barReading(FpNutrient nutrient) const
{
    const FpCoverage cov = coverage();
    FpReading r;
    r.title = fpNutrientName(nutrient).toUpper() + QStringLiteral(" · ") +
              fpStatusName(cov.status(nutrient)).toUpper();
    if (rowMarked(nutrient))
        r.paragraphs << fpLowText(nutrient) << fpDeficiency(nutrient, m_vocab);
    r.paragraphs << fpRole(nutrient, m_vocab) << fpBringersText(cov, nutrient)
                 << fpRichText(nutrient);
    if (const auto note = fpLessonNote(nutrient, m_vocab))
        r.paragraphs << *note;
    return r;
}

FpReading FpController::tableReading() const
{
    FpReading r;
    r.title = t("ЧАНАРЫН ҮНЭЛГЭЭ — ЗАГВАРЫН ЖИШЭЭ");
    r.paragraphs << t("Хүнс бүрийн түвшин (их, дунд, бага, байхгүй) нь ердийн нэг хэсэгт "
                      "байгааг чанараар үнэлсэн загварын жишээ — бодит мг, хувь биш. Нэг «их» "
                      "эсвэл хоёр «дунд» хүнс тэр мөрийг «хангалттай» болгоно.");
    for (FpFood f : fpFoods())
        r.paragraphs << fpFoodSummary(f);
    return r;
}

QString FpController::taskPill() const
{
    if (!tasksOn())
        return t("Даалгаврууд");
    return ta("Даалгавар {0}/{1}", {QString::number(m_allDone ? kFpTaskCount : taskIndex() + 1),
                                    QString::number(kFpTaskCount)});
}

std::optional<QString> FpController::taskHint() const
{
    return fpCheckTask(task(), m_day, m_miss).hint;
}

FpReading FpController::taskReading() const
{
    FpReading r;
    if (!tasksOn()) {
        r.paragraphs << modeHint();
        return r;
    }
    auto badge = [](int n) {
        return ta("Даалгавар {0}/{1}", {QString::number(n), QString::number(kFpTaskCount)});
    };
    if (m_allDone) {
        r.badge = badge(kFpTaskCount);
        r.paragraphs << t(kAllDoneText);
        r.action = t("Дахин эхлүүлэх");
        return r;
    }
    r.badge = badge(taskIndex() + 1);
    const bool last = taskIndex() == kFpTaskCount - 1;
    if (m_taskSolved) {
        r.paragraphs << fpTaskSuccess(task());
        r.action = last ? t("Дуусгах") : t("Дараагийн даалгавар");
        return r;
    }
    r.paragraphs << fpTaskText(task()) << modeHint();
    r.hint = taskHint();
    r.action = t("Дараах");
    return r;
}

void FpController::readingAction()
{
    if (!tasksOn())
        return;
    if (m_allDone)
        restartTasks();
    else
        nextTask();
}

// ---- Controls ----

void FpController::change(const std::function<void()>& step)
{
    step();
    evalTask();
    Q_EMIT changed();
}

void FpController::setMode(FpMode mode)
{
    change([&] { m_mode = mode; });
}

void FpController::setMeal(FpMeal meal)
{
    change([&] {
        m_meal = meal;
        m_notice.reset();
    });
}

void FpController::tapFood(FpFood food)
{
    change([&] {
        if (m_mode == FpMode::missing) {
            if (!m_miss.add(food)) {
                m_findFirst = true;
                return;
            }
            m_findFirst = false;
            play(m_miss.fixed() ? LabSound::ding : LabSound::pop);
            return;
        }
        const bool wasThere = m_day.meal(m_meal).contains(food);
        if (m_day.toggle(m_meal, food)) {
            m_notice.reset();
            if (!wasThere)
                play(LabSound::pop);
        } else {
            m_notice = fpTextCount("{0} хоолонд {1} хүнс багтана — өөр хоолыг сонго эсвэл хүнс хас.",
                                   kFpMealCapacity, {fpMealName(m_meal), QString::number(kFpMealCapacity)});
        }
    });
}

void FpController::removeFood(FpMeal meal, FpFood food)
{
    change([&] {
        m_day.remove(meal, food);
        m_notice.reset();
    });
}

void FpController::clearDay()
{
    change([&] {
        m_day.clear();
        m_notice.reset();
    });
}

void FpController::chooseCase(FpCase c)
{
    m_miss = FpMissing(c);
    m_wrongPick.reset();
    m_findFirst = false;
}

void FpController::selectCase(FpCase c)
{
    change([&] { chooseCase(c); });
}

void FpController::pick(FpNutrient nutrient)
{
    change([&] {
        m_findFirst = false;
        const FpPick answer = m_miss.pick(nutrient);
        if (answer == FpPick::wrong) {
            m_wrongPick = nutrient;
        } else {
            m_wrongPick.reset();
            play(LabSound::ding);
        }
    });
}

// ---- Tasks ----

void FpController::enterTask()
{
    const FpTask current = task();
    m_mode = fpTaskMode(current);
    if (current == FpTask::fixVitC) {
        chooseCase(FpCase::vitC);
    } else if (current == FpTask::ironTwoWays) {
        chooseCase(FpCase::iron);
    } else if (current == FpTask::singleFood) {
        m_day.clear();
        m_meal = FpMeal::breakfast;
        m_notice.reset();
    }
}

void FpController::evalTask()
{
    if (!tasksOn() || m_allDone || m_taskSolved)
        return;
    if (!fpCheckTask(task(), m_day, m_miss).passed)
        return;
    m_taskSolved = true;
    // A task met again after the strip was reopened chimes again.
    if (!m_tasks.solve())
        play(LabSound::ding);
}

void FpController::toggleTasks()
{
    change([&] {
        m_tasks.toggle();
        m_taskSolved = false;
        m_allDone = false;
        if (tasksOn())
            enterTask();
    });
}

void FpController::nextTask()
{
    change([&] {
        m_taskSolved = false;
        if (taskIndex() < kFpTaskCount - 1) {
            m_tasks.next();
            enterTask();
        } else {
            m_allDone = true;
        }
    });
}

void FpController::restartTasks()
{
    change([&] {
        m_tasks.restart();
        m_taskSolved = false;
        m_allDone = false;
        enterTask();
    });
}

}  // namespace zirvel
