/*
 * Turns each animation of the file into an `AnimationClip` whose tracks name the nodes they move.
 * `DecodeClips` passes over channels it has no use for, and `DecodeTrack` reads the keys of the
 * others and mirrors them. The names come from the model's nodes, so `DecodeNodes` must have run.
 */
#include "Engine/Gltf/Decode/Steps.h"
#include "Engine/Gltf/File/Accessors.h"

namespace Quillmarsh::inline Engine::Gltf {
namespace {

using Property = AnimationClip::Property;

std::optional<Property> PropertyOf(std::string_view path)
{
    if (path == "translation") return Property::Position;
    if (path == "rotation") return Property::Rotation;
    if (path == "scale") return Property::Scale;
    return std::nullopt;
}

Vec4 IntoOurHand(Vec4 value, Property property)
{
    // A scale passes unchanged below, since mirroring x before and after a scaling cancels out.
    if (property == Property::Rotation) return MirroredRotation(value);
    Require(WithinReach(value), "a key is too large");
    return {property == Property::Position ? Mirrored(value) : Vec3(value), 0};
}

AnimationClip::Track DecodeTrack(Source& source, const KeySampler& sampler, std::string target, Property property)
{
    AnimationClip::Track track{std::move(target), property, sampler.interpolation == "STEP"};
    track.times = ReadAccessor(source, sampler.input).values;
    // Two keys may share a time. That there is at least one lets `DecodeClips` take
    // `times.back()`, and that they are sorted makes it the latest.
    Require(!track.times.empty() && track.times[0] >= 0 && std::ranges::is_sorted(track.times),
            "a clip's keys are out of order");

    // A spline has a tangent on either side of each value. Its values are kept, and joined by straight lines.
    const std::size_t perKey = sampler.interpolation == "CUBICSPLINE" ? 3 : 1;
    const std::vector<Vec4> values = ReadAccessor(source, sampler.output).As<Vec4>();
    Require(values.size() == perKey * track.times.size(), "a clip's keys and values differ in number");
    // Starts at 1 for a spline and at 0 otherwise: two spline keys hold six values, of which 1 and
    // 4 are kept.
    for (std::size_t i = perKey / 2; i < values.size(); i += perKey)
        track.values.push_back(IntoOurHand(values[i], property));
    return track;
}

}  // namespace

void DecodeClips(Source& source, const NodePlaces& places, DecodedModel& model)
{
    for (const AnimationEntry& animation : source.document.animations) {
        AnimationClip& clip = model.clips.emplace_back(animation.name);
        for (const Channel& channel : animation.channels) {
            const std::optional<Property> property = PropertyOf(channel.target.path);
            // It is -1 both for a channel without a node and for a node outside the main scene.
            // Neither has an object to move.
            const int place = channel.target.node == -1 ? -1 : Entry(places, channel.target.node, "node");
            if (!property || place < 0) continue;

            const KeySampler& sampler = Entry(animation.samplers, channel.sampler, "animation sampler");
            clip.tracks.push_back(DecodeTrack(source, sampler, model.nodes[place].name, *property));
            clip.length = std::max(clip.length, clip.tracks.back().times.back());
        }
    }
}

}  // namespace Quillmarsh::inline Engine::Gltf
