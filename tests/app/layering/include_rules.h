#pragma once
// Reads the #include lines of the sources and finds those that run against the layers:
// host → app shell → app/features → app/state → app/data → app/core → platform, each including
// only its own layer and those to its right; a model folder reaching no scene item, QPainter or
// QtWidgets; and a model's texts reaching the translation table only through its *_text.h file.
#include <QString>
#include <vector>

namespace layering {

struct Source {
    QString path;  // relative to the repository root, with '/'
    QString text;
};

struct Violation {
    QString file;
    QString include;  // as written between the quotes or angle brackets
    QString reason;
    bool operator==(const Violation& other) const
    {
        return file == other.file && include == other.include;
    }
};

// 0 platform, 1 core, 2 data, 3 state, 4 features, 5 shell, 6 host; -1 for a path outside them.
// Until app/shell/ exists, the files at the app root are the shell.
int layerOf(const QString& path);
const char* layerName(int layer);

// Whether a system header belongs to QtWidgets (looked up in Qt's installed headers).
bool isWidgetsHeader(const QString& name);

std::vector<Violation> checkIncludes(const std::vector<Source>& sources);

// Every .h and .cpp under app/, platform/ and host/ of the tree at `root`.
std::vector<Source> readTree(const QString& root);

}  // namespace layering
