#include "engine/stored_json.h"

namespace engine {

nlohmann::json parseStoredJson(std::string_view text)
{
    using nlohmann::json;
    bool isTooDeep = false;
    // The parser itself keeps its levels on the heap. A level that opens here is `depth` + 1 deep; what it holds is
    // still read, but no longer kept.
    json parsed = json::parse(
        text,
        [&](int depth, json::parse_event_t event, const json& /*value*/) {
            const bool opens = event == json::parse_event_t::object_start || event == json::parse_event_t::array_start;
            isTooDeep = isTooDeep || (opens && depth >= deepestStoredNesting);
            return !isTooDeep;
        },
        /*allow_exceptions=*/false);
    if (isTooDeep)
        return json(json::value_t::discarded);
    return parsed;
}

}  // namespace engine
