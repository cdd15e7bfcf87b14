#include "app/features/simulators/sims/senses/model/sn_lab.h"

#include <cmath>

namespace zirvel::senses {

SnTick snTick(SnLab& lab, double dt)
{
    SnTick tick;
    SnPupil& pupil = lab.pupil;
    if (std::abs(pupil.left - pupil.target()) > 0.005 || pupil.since < 0.85) {
        pupil.advance(dt);
        tick.pupilMoving = true;
    }
    SnEar& ear = lab.ear;
    const bool idle = ear.step < 1 || (ear.phase >= 1.0 && !ear.playing);
    if (!idle) {
        const bool wasFinished = ear.finished();
        ear.advance(dt);
        tick.earAdvanced = true;
        tick.earFinished = ear.finished() && !wasFinished;
    }
    tick.shownMoved = (tick.pupilMoving && lab.mode == SnMode::pupil) || (tick.earAdvanced && lab.mode == SnMode::ear);
    return tick;
}

bool snStepEar(SnLab& lab)
{
    SnEar& ear = lab.ear;
    ear.playing = false;
    if (ear.finished()) {
        ear.restart();
        ear.next();
        return false;
    }
    ear.next();
    return ear.finished();
}

SnMode snModeForSlug(const QString& slug)
{
    if (slug.contains(QLatin1String("huuhen")))
        return SnMode::pupil;
    if (slug.endsWith(QLatin1String("-ars")) || slug.contains(QLatin1String("hoyor-tseg")))
        return SnMode::skin;
    if (slug.contains(QLatin1String("chih")))
        return SnMode::ear;
    return SnMode::eye;
}

bool snDefectStartForSlug(const QString& slug)
{
    return slug.contains(QLatin1String("gajig"));
}

}  // namespace zirvel::senses
