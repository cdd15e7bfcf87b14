// What the content CDN and the API server send for content, and the store's own state file: the
// base manifest, a subject pack's manifest, gzip blobs inflated against a declared size, and the
// content-state document. The first byte picks the reader; the rest is its input.
#include "app/core/content/content_files.h"
#include "app/core/content/content_manifest.h"
#include "app/core/content/content_state_json.h"
#include "app/core/content/subject_pack.h"
#include "app/core/subjects/subject.h"

#include <boost/json/parse.hpp>
#include <cstdint>
#include <stdexcept>
#include <string_view>

using namespace zirvel;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    const int which = data[0] % 4;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    if (which == 2) {
        try {
            (void)gunzip(QByteArray(text.data(), qsizetype(text.size())), 1 << 20);
        } catch (const std::runtime_error&) {
        }
        return 0;
    }
    boost::system::error_code ec;
    const boost::json::value v = boost::json::parse(text, ec);
    if (ec)
        return 0;
    if (which == 0) {
        if (const auto m = ContentManifest::parse(v)) {
            (void)totalSize(m->files);
            (void)uniqueByHash(m->files);
            (void)baseAllowed(m->base);
        }
    } else if (which == 1) {
        for (const Subject& subject : kSubjects)
            if (const auto pack = SubjectPack::parse(v, subject))
                (void)totalSize(pack->files);
    } else {
        (void)content_state::version(&v);
        (void)content_state::packRef(&v);
        if (v.is_object()) {
            boost::json::object o = v.as_object();
            // The recorded version itself, so the count behind it is reached.
            QString at = QStringLiteral("2026-01-01T00:00:00Z");
            if (const auto* boot = o.if_contains("boot"); boot && boot->is_object())
                if (const auto* p = boot->as_object().if_contains("publishedAt"))
                    at = jsonText(*p);
            (void)content_state::badHolds(o, at);
            (void)content_state::previousCount(o, at);
            content_state::addBad(o, at);
        }
    }
    return 0;
}
