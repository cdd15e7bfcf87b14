#include "app/data/models/eesh_image.h"

#include "app/core/json/json_fields.h"
#include "app/core/json/path_segment.h"
#include "app/data/models/eesh_json.h"

namespace zirvel {

namespace json = boost::json;
using namespace jsonf::forgiving;

namespace {
// A relative image name under the image folder, each segment percent-encoded, so "?", "#" and
// ".." cannot turn it into another request; nothing when a segment is empty or a dot segment.
QString imagePath(const QString& src)
{
    QString out = QStringLiteral("/eesh-img");
    for (const QString& segment : src.split(u'/')) {
        if (!isPathSegment(segment))
            return {};
        out += u'/' + pathSegment(segment);
    }
    return out;
}
}  // namespace

EeshImage EeshImage::fromJson(const json::object& m)
{
    EeshImage image;
    const auto src = str(at(m, "src"));
    if (const auto url = str(at(m, "url")))
        image.url = *url;
    else if (src)
        image.url = imagePath(*src);
    image.w = integer(at(m, "w")).value_or(0);
    image.h = integer(at(m, "h")).value_or(0);
    return image;
}

std::vector<EeshImage> EeshImage::listFrom(const json::value* v)
{
    std::vector<EeshImage> out;
    for (const json::object& m : maps(v)) {
        EeshImage image = fromJson(m);
        if (!image.url.isEmpty())
            out.push_back(std::move(image));
    }
    return out;
}

json::object EeshImage::toJson() const
{
    json::object o;
    o["url"] = jsonf::jstr(url);
    o["w"] = w;
    o["h"] = h;
    return o;
}

}  // namespace zirvel
