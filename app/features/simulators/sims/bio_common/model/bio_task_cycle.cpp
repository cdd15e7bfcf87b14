#include "app/features/simulators/sims/bio_common/model/bio_task_cycle.h"

#include "app/features/simulators/sims/bio_common/model/bio_names.h"
#include "app/features/simulators/sims/bio_common/model/bio_text.h"

#include <QStringList>

namespace zirvel {

namespace {

using namespace bio_names;

constexpr int kLast = BioTaskCycle::kCount - 1;

QString count(int n)
{
    return QString::number(n);
}

}  // namespace

const BioTaskCycleLook& bioTaskCycleLook(BioTaskLab lab)
{
    // prefix, toggle, notice, share, min, max, next inside, next width, "✓", hint page, rings again
    static const BioTaskCycleLook rows[] = {
        {"hm", true, true, 0.16, 48, 58, false, 112, false, true, false},
        {"nr", true, true, 0.15, 46, 56, false, 112, true, false, false},
        {"ne", true, true, 0.16, 48, 58, false, 112, false, true, false},
        {"sn", true, false, 0.16, 46, 58, true, 92, true, true, false},
        {"rt", false, false, 0.13, 40, 54, true, 0, true, false, false},
        {"ln", true, false, 0.15, 46, 58, false, 112, true, false, true},
        {"kd", true, false, 0.16, 46, 58, true, 92, true, true, false},
        {"sm", true, false, 0.15, 46, 58, false, 112, true, false, true},
        {"inf", true, false, 0.16, 46, 60, false, 112, true, true, true},
        {"mt", true, true, 0.16, 48, 58, false, 112, false, true, true},
        {"mc", true, false, 0.15, 46, 58, false, 112, true, false, true},
        {"pg", true, true, 0.15, 46, 58, false, 128, true, false, true, 2800},
        {"po", true, false, 0.16, 46, 58, true, 92, true, true, true},
        {"pt", true, true, 0.16, 48, 58, false, 112, false, true, true, 2800},
        {"pop", true, false, 0.16, 46, 58, false, 118, true, true, true},
        {"sl", true, false, 0.14, 44, 58, false, 118, true, true, true},
    };
    return rows[int(lab)];
}

BioTaskCycle::BioTaskCycle(BioTaskLab lab, BioTaskHooks hooks)
    : m_lab(lab)
    , m_hooks(std::move(hooks))
{
}

void BioTaskCycle::start(std::optional<int> task)
{
    if (!task) {
        if (alwaysOpen())
            m_tasks.openAt(0);
        return;
    }
    m_tasks.openAt(*task);
    setUp();
}

std::optional<int> BioTaskCycle::current() const
{
    if (!tasksOn() || m_allDone)
        return std::nullopt;
    return m_tasks.index();
}

std::optional<BioTaskCheck> BioTaskCycle::check() const
{
    const std::optional<int> task = current();
    if (!task || !m_hooks.check)
        return std::nullopt;
    return m_hooks.check(*task);
}

QString BioTaskCycle::toggleText() const
{
    if (!tasksOn())
        return bioText(src("Даалгаврууд"));
    const int shown = m_allDone ? kCount : m_tasks.index() + 1;
    return bioTextArgs(src("Даалгавар {0}/{1}"), {count(shown), count(kCount)});
}

QString BioTaskCycle::nextText() const
{
    if (m_tasks.index() == kLast)
        return bioText(src("Дуусгах"));
    if (look().nextInsideStrip && (m_lab == BioTaskLab::senses || m_lab == BioTaskLab::kidney))
        return bioText(src("Дараагийн ›"));
    return bioText(src("Дараагийн даалгавар ›"));
}

QString BioTaskCycle::successText() const
{
    const std::optional<int> task = current();
    if (!task || !m_hooks.success)
        return {};
    const QString text = m_hooks.success(*task);
    if (alwaysOpen())
        return bioTextArgs(src("Биеллээ! {0}"), {text});
    return text;
}

QString BioTaskCycle::stripText() const
{
    if (m_allDone) {
        return alwaysOpen() ? bioText(src("Бүх даалгаврыг гүйцэтгэлээ!"))
                            : bioText(src("Бүх даалгаврыг гүйцэтгэлээ! Дахин эхлүүлж болно."));
    }
    const std::optional<int> task = current();
    if (!task || !m_hooks.text)
        return {};
    return m_hooks.text(*task);
}

BioTaskPage BioTaskCycle::page() const
{
    BioTaskPage page;
    if (!tasksOn())
        return page;
    if (m_allDone) {
        page.title = bioTextArgs(src("Даалгавар {0}/{1}"), {count(kCount), count(kCount)});
        page.paragraphs = {bioText(src("Бүх даалгаврыг гүйцэтгэлээ! Дахин эхлүүлж болно."))};
        page.actionLabel = bioText(src("Дахин эхлүүлэх"));
        return page;
    }
    page.title = bioTextArgs(src("Даалгавар {0}/{1}"), {count(m_tasks.index() + 1), count(kCount)});
    if (alwaysOpen()) {
        page.paragraphs = {stripText()};
        if (m_taskDone)
            page.paragraphs.append(successText());
    } else {
        page.paragraphs = {m_taskDone ? successText() : stripText()};
    }
    if (!m_taskDone) {
        if (const std::optional<BioTaskCheck> c = check())
            page.feedback = c->hint;
    }
    page.actionLabel = bioText(!m_taskDone                  ? src("Дараах")
                               : m_tasks.index() == kLast ? src("Дуусгах")
                                                          : src("Дараагийн даалгавар"));
    return page;
}

void BioTaskCycle::pageAction()
{
    if (m_allDone)
        restartTasks();
    else
        nextTask();
}

void BioTaskCycle::draw()
{
    if (redraw)
        redraw();
}

void BioTaskCycle::setUp()
{
    if (alwaysOpen() || !m_hooks.setUp)
        return;
    m_hooks.setUp(m_tasks.index());
}

void BioTaskCycle::changed(const std::function<void()>& mutation)
{
    if (mutation)
        mutation();
    evalTask();
    draw();
}

void BioTaskCycle::ticked(bool evaluates)
{
    if (evaluates)
        evalTask();
    draw();
}

void BioTaskCycle::evalTask()
{
    const std::optional<int> task = current();
    if (!task || m_taskDone || !m_hooks.check)
        return;
    if (!m_hooks.check(*task).ok)
        return;
    m_taskDone = true;
    if (!m_tasks.solve() && look().ringsAgain && m_tasks.ding)
        m_tasks.ding();
}

void BioTaskCycle::toggleTasks()
{
    if (alwaysOpen())
        return;
    changed([this] {
        m_tasks.toggle();
        m_taskDone = false;
        m_allDone = false;
        if (m_tasks.isOpen())
            setUp();
    });
}

void BioTaskCycle::nextTask()
{
    const auto step = [this] {
        m_taskDone = false;
        if (m_tasks.index() < kLast) {
            m_tasks.openAt(m_tasks.index() + 1);
            setUp();
            if (!alwaysOpen() && m_hooks.enterNext)
                m_hooks.enterNext(m_tasks.index());
        } else {
            m_allDone = true;
        }
    };
    if (alwaysOpen()) {
        // The reaction-time lab keeps its data: a next task that already holds is met at once.
        step();
        evalTask();
        draw();
        return;
    }
    changed(step);
}

void BioTaskCycle::restartTasks()
{
    const auto step = [this] {
        m_tasks.restart();
        m_taskDone = false;
        m_allDone = false;
        if (m_hooks.restarted)
            m_hooks.restarted();
        setUp();
    };
    if (alwaysOpen()) {
        step();
        draw();
        return;
    }
    changed(step);
}

void BioTaskCycle::showNotice(const QString& text, bool good)
{
    m_noticeTimer.cancel();
    m_notice = text;
    m_noticeGood = good;
    m_noticeTimer = platform::time::after(std::chrono::milliseconds(look().noticeMs),
                                          [this, alive = m_alive.guard()] {
                                              if (!alive)
                                                  return;
                                              m_notice.clear();
                                              draw();
                                          });
}

}  // namespace zirvel
