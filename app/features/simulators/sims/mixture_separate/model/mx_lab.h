#pragma once
// The mixture lab's run: two picks are mixed, the mixture is classified, then separated method by
// method until every pick is back. The counters of right classifications live as long as the
// lab. Each action says what the step animation must do; the sounds go to LabSfx (or the sink).
#include "app/features/simulators/sims/common/model/lab_sound.h"
#include "app/features/simulators/sims/mixture_separate/model/mx_model.h"

#include <functional>
#include <optional>
#include <vector>

namespace zirvel::mx {

inline constexpr int kMxRunMs = 1400;
inline constexpr int kMxLoopMs = 2000;

enum class MxPhase { pick, mixed, separate, done };

// What an action asks of the 1400 ms step animation.
enum class MxRunCue { none, restart, finish, stop };

// The stage's inputs, built from the lab's state.
struct MxStageData {
    std::vector<MxSub> jars;
    std::optional<MxMix> mix;
    std::optional<MxMethod> method;
    std::optional<MxView> view;
    bool stirring = false;
    bool operator==(const MxStageData&) const = default;
};

// The sound of an accepted method.
LabSound mxMethodSound(MxMethod method);

class MxLab {
public:
    using SoundSink = std::function<void(LabSound)>;
    explicit MxLab(SoundSink sounds = {});

    MxPhase phase() const { return m_phase; }
    const std::vector<MxSub>& picks() const { return m_picks; }
    const std::optional<MxMix>& mixNow() const { return m_mixNow; }
    const std::vector<MxRec>& recs() const { return m_recs; }
    const std::optional<MxView>& view() const { return m_view; }
    std::optional<MxMethod> lastMethod() const { return m_lastMethod; }
    bool lastBad() const { return m_lastBad; }
    const QStringList& lines() const { return m_lines; }
    std::optional<MxKind> kind() const { return m_kind; }
    const std::optional<QString>& hint() const { return m_hint; }
    int homoCount() const { return m_homo; }
    int heteroCount() const { return m_hetero; }

    bool canMix() const { return m_phase == MxPhase::pick && m_picks.size() == 2; }
    bool methodsEnabled() const { return m_phase == MxPhase::separate; }
    bool isPicked(MxSub sub) const;
    // Whether the method's button is marked (green, or red after a refusal).
    bool isMarked(MxMethod method) const;

    MxRunCue tapSub(MxSub sub);
    MxRunCue mix();
    MxRunCue guess(bool homogeneous);
    MxRunCue method(MxMethod method);
    MxRunCue reset();

    MxStageData stageData() const;
    // The stage caption, its texts passed through `tr`: the picks joined by " + " ("… —
    // холилдлоо" once mixed), then the last method.
    QString caption(const std::function<QString(const QString&)>& tr) const;
    // The picks as the substance card shows them: "Хоёр бодис сонго", "Ус + ?", "Ус + Элс".
    QString pickedLabel(const std::function<QString(const QString&)>& tr) const;
    // The action bar's message lines (source texts) outside phase mixed.
    QStringList messageLines() const;

private:
    void clearRun();
    void play(LabSound sound);

    SoundSink m_sounds;
    std::vector<MxSub> m_picks;
    MxPhase m_phase = MxPhase::pick;
    std::optional<MxMix> m_mixNow;
    std::vector<MxRec> m_recs;
    std::optional<MxView> m_view;
    std::optional<MxMethod> m_lastMethod;
    bool m_lastBad = false;
    QStringList m_lines;
    std::optional<MxKind> m_kind;
    std::optional<QString> m_hint;
    int m_homo = 0;
    int m_hetero = 0;
};

}  // namespace zirvel::mx
