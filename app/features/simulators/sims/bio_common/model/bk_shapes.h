#pragma once
// A figure's shape strings with their paths, parsed one by one the first time each is asked for
// and kept for the whole run: every caller gets the same path object for the same index.
#include <QPainterPath>
#include <QString>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <vector>

namespace zirvel::bio {

class BkShapes {
public:
    // `name` says which figure the strings belong to in error reports and test failures.
    BkShapes(const char* name, std::initializer_list<const char*> strings);
    ~BkShapes();
    BkShapes(const BkShapes&) = delete;
    BkShapes& operator=(const BkShapes&) = delete;

    int length() const { return int(m_strings.size()); }
    QString name() const;
    QString text(int i) const;

    // The path of string i. A string that does not parse, or an index outside the list, is a
    // fault of the program, not of the user: it is sent to the error reporter once and an empty
    // path drawn instead, so a painter never throws.
    const QPainterPath& operator[](int i) const;

    // How many strings of every list have been parsed so far in this run.
    static std::uint64_t parsedCount();

private:
    const char* m_name;
    std::vector<const char*> m_strings;
    mutable std::vector<std::optional<QPainterPath>> m_paths;
};

// Paths that live until the program ends (the parsed shapes, and those a caller marks) may key
// the caches of soft shading by their address; any other path is softened without a cache, since
// a later path at the same address would get the first one's insets. A marked path that dies
// before the program ends is unmarked first (a list of shapes does that for its own), and every
// cache keyed by it is told through the hooks.
void bkMarkLasting(const QPainterPath& path);
void bkUnmarkLasting(const QPainterPath& path);
bool bkIsLasting(const QPainterPath& path);
void bkOnUnmarkLasting(std::function<void(const QPainterPath*)> hook);

}  // namespace zirvel::bio
