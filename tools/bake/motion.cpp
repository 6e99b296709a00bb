/*
 * Poses the parts of an SVG figure for one frame of an action, from keyed curves in JSON. Motion
 * merges its files into one table of actions, parts and channels; pose() turns a frame number into
 * progress through the run, and a Track evaluates a part's channels at that moment. The results
 * are written into the drawing's attributes on top of its existing transforms, so each frame needs
 * a freshly loaded figure.
 */
#include "bake/motion.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <sstream>

namespace bake {
namespace {

using nlohmann::json;

// Indexed by the value of game::Action, so the order must follow that enum.
constexpr std::array actionNames{"idle", "walk", "attack", "dying"};
constexpr std::array channelNames{"x", "y", "rotate", "skew", "scaleX", "scaleY", "opacity", "show", "spin", "lag"};

/// The values of one part's channels at one moment of a run.
class Track {
public:
    Track(const json& channels, double progress, bool loops) : channels(channels), loops(loops)
    {
        // A misspelt channel would otherwise go unnoticed, as absent channels just stay at rest.
        for (const auto& channel : channels.items())
            if (std::ranges::find(channelNames, channel.key()) == channelNames.end())
                throw std::runtime_error(fmt::format("a motion has the unknown channel \"{}\"", channel.key()));
        // The lag is a share of the run. At progress 0.1 with a lag of 0.25, a loop wraps round to
        // 0.85, while a run that ends waits at 0.
        const double late = progress - channels.value("lag", 0.0);
        time = loops ? late - std::floor(late) : std::clamp(late, 0.0, 1.0);
    }

    /// A Catmull-Rom curve through the channel's keys, which are spread evenly over the run.
    double smooth(const char* name, double atRest) const
    {
        // An absent channel becomes a single key, which gives a constant curve.
        const auto keys = channels.value(name, std::vector{atRest});
        const int count = static_cast<int>(keys.size());
        // A loop has one more stretch, from the last key back to the first. Halfway through four
        // keys is place 2 in a loop, but 1.5 otherwise.
        const double place = time * (loops ? count : count - 1);
        const int index = static_cast<int>(place);
        const auto key = [&](int offset) {
            // Adding the count keeps the remainder from going negative: before key 0 of four comes
            // key 3. Without a loop the end keys are repeated.
            return keys.at(loops ? (index + offset + count) % count : std::clamp(index + offset, 0, count - 1));
        };
        const double t = place - index;
        const double startSlope = (key(1) - key(-1)) / 2;
        const double endSlope = (key(2) - key(0)) / 2;
        const double rise = key(1) - key(0);
        // A cubic that meets key(0) at t = 0 and key(1) at t = 1 with the slopes above. For keys
        // 0, 0, 10, 10 without a loop, the middle has both slopes 5 and rise 10, which gives 5.
        return key(0) +
               t * (startSlope + t * (3 * rise - 2 * startSlope - endSlope + t * (startSlope + endSlope - 2 * rise)));
    }

    double spin() const { return channels.value("spin", 0.0) * time; }

    // Empty when the part has no such channel, so that its own display attribute is left alone.
    std::optional<bool> shown() const
    {
        if (!channels.contains("show"))
            return std::nullopt;
        constexpr double roundingSlack = 1e-9;
        const auto keys = channels.at("show").get<std::vector<int>>();
        // Keys hold for equal slices with no blending. The slack keeps a frame on a boundary from
        // rounding down into the slice before, and the last key also covers time 1.
        const auto slice = static_cast<std::size_t>(time * static_cast<double>(keys.size()) + roundingSlack);
        return keys.at(std::min(slice, keys.size() - 1)) != 0;
    }

private:
    // A reference, so the JSON must outlive the track.
    const json& channels;
    bool loops;
    double time;
};

void setAttribute(pugi::xml_node node, const char* name, const std::string& value)
{
    node.remove_attribute(name);
    node.append_attribute(name) = value.c_str();
}

void posePart(pugi::xml_node part, const Track& track)
{
    double pivotX = 0;
    double pivotY = 0;
    std::istringstream(part.attribute("data-pivot").value()) >> pivotX >> pivotY;
    // SVG applies the rightmost step first: the pivot moves to the origin, the part is scaled,
    // skewed and rotated there, then moved back with its offset. The part's own transform comes
    // last.
    setAttribute(part, "transform",
                 fmt::format("{} translate({:f} {:f}) rotate({:f}) skewX({:f}) scale({:f} {:f}) translate({:f} {:f})",
                             part.attribute("transform").value(), pivotX + track.smooth("x", 0),
                             pivotY + track.smooth("y", 0), track.smooth("rotate", 0) + track.spin(),
                             track.smooth("skew", 0), track.smooth("scaleX", 1), track.smooth("scaleY", 1), -pivotX,
                             -pivotY));
    const double opacity = track.smooth("opacity", part.attribute("opacity").as_double(1));
    // The curve can swing past its keys, even when they all lie between 0 and 1.
    setAttribute(part, "opacity", fmt::format("{:f}", std::clamp(opacity, 0.0, 1.0)));
    if (const std::optional<bool> shown = track.shown())
        setAttribute(part, "display", *shown ? "inline" : "none");
}

}  // namespace

Motion::Motion(const std::vector<fs::path>& files)
{
    for (const fs::path& file : files) {
        try {
            const json layer = json::parse(readFile(file));
            for (const auto& action : layer.items())
                actions[action.key()].update(action.value());
        } catch (const json::exception& error) {
            throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
        }
    }
}

void Motion::pose(Drawing& figure, const game::FrameRun& run, int frame) const
{
    const char* action = actionNames.at(static_cast<std::size_t>(run.action));
    if (!actions.contains(action))
        throw std::runtime_error(fmt::format("none of its motions has the action \"{}\"", action));

    const bool loops = run.action != game::Action::dying;
    // Eight looping frames stop at 7/8, since 1 would repeat the first frame; eight dying frames
    // run from 0 to 1 and end on the last key.
    const double progress = static_cast<double>(frame) / (loops ? run.count : run.count - 1);
    for (const auto& part : actions.at(action).items()) {
        // A shared motion may name parts that this figure lacks, such as a cape.
        const auto isPart = [&](pugi::xml_node node) { return part.key() == node.attribute("id").value(); };
        if (const pugi::xml_node node = figure.root().find_node(isPart))
            posePart(node, Track(part.value(), progress, loops));
    }
}

}  // namespace bake
