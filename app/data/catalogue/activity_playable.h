#pragma once
// What a topic holds: the activities that can be played to their end. A row whose content the app
// cannot play yet, or a page still being written, offers only a way back and can never be
// finished; counting it would keep its topic, its chapter and the all-topics badges from ever
// being done. The catalogue says which rows those are (`"playable": false` on the row), so the
// topic page, the chapter and topic lists, the progress page, the reward tallies and the server,
// which reads the same files, all count the same activities. The activity kit's tests check the
// field against the games the app builds for every row of every language.
#include "app/data/catalogue/catalogue_records.h"

#include <vector>

namespace zirvel {

inline bool activityPlayable(const Activity& activity)
{
    return activity.playable;
}

// The activities of the list that count toward their topic, in the order given.
std::vector<Activity> playableActivities(std::vector<Activity> activities);

}  // namespace zirvel
