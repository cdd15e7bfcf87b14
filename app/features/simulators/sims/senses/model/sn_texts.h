#pragma once
// The senses lab's words: names of modes, eyeballs, glasses, body parts and listeners, the
// stations of the pupil reflex and of the sound's path, and the values the screen prints. Each is
// translated when asked for.
#include "app/features/simulators/sims/senses/model/sn_eye.h"
#include "app/features/simulators/sims/senses/model/sn_model.h"

#include <QString>

namespace zirvel::senses {

QString snModeName(SnMode mode);
QString snEyeballName(SnEyeball eyeball);
QString snGlassesName(SnGlasses glasses);
QString snFocusLabel(SnFocus focus);
QString snChainName(SnChain link);
// The link's state for a ciliary contraction 0..1, in three bands.
QString snChainValue(SnChain link, double contraction);

// The reflex arc's station 0..4.
QString snArcStep(int station);
// The step 1..7 of the sound's path: its short name and its sentence.
QString snEarStep(int step);
QString snEarLine(int step);

QString snListenerName(SnListener listener);
QString snSkinName(SnSkin part);
QString snLightName(double light);
QString snCochleaText(double hz);

// Values as the screen prints them.
QString snHz(double hz);
QString snMm(double mm);
QString snDistanceText(double metres);

}  // namespace zirvel::senses
