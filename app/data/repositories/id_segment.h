#pragma once
#include "app/data/path_segment.h"

namespace zirvel {

// An id from a reply, an event or a route as one path segment: everything that could leave the
// segment is percent-encoded, while ":" stays as written, so a room id "class:<id>" reaches the
// server in the form its routes name it (":" is a plain path character). Refuses what
// pathSegment refuses.
inline QString idSegment(const QString& id)
{
    return pathSegment(id, ":");
}

}  // namespace zirvel
