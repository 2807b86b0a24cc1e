/*
 * Runs a shader expression over a list of vectors and returns the results, by way of one buffer
 * that is read and overwritten in place.
 */
#include "Support/GroundTest.h"

#include "Engine/Core/Time.h"
#include "Engine/Render/GpuBuffer.h"

#include <cstring>

namespace Quillmarsh::Testing {

std::vector<Vec4> EvaluateOnGpu(std::string_view includes, std::string_view expression, std::vector<Vec4> inputs)
{
    // The two single pairs of braces take the includes and the expression; doubled ones come out
    // as plain GLSL braces.
    constexpr std::string_view Probe = R"(
#pragma shader "Probe"
#pragma kernel Probe
{}
layout(local_size_x = 1) in;
layout(std430, binding = 0) buffer _Values {{ vec4 values[]; }};
void main()
{{
    vec4 v = values[gl_GlobalInvocationID.x];
    values[gl_GlobalInvocationID.x] = {};
}}
)";
    const GpuBufferPtr buffer = GpuBuffer::Create(inputs.size() * sizeof(Vec4), inputs.data());
    PropertyBlock values;
    values.Set("_Values", buffer);
    const ShaderPtr probe = *Shader::FromText("Probe.shader", fmt::format(Probe, includes, expression));
    // One group of one invocation per input, so the invocation's number is the index.
    probe->Dispatch("Probe", {inputs.size(), 1, 1}, values);
    // The callback writes into a local, so it has to run before this function returns; the forced
    // completion below sees to that.
    buffer->ReadBack([&](auto bytes) { std::memcpy(inputs.data(), bytes.data(), bytes.size()); });
    Time::Advance(0);  // A read-back is due no sooner than the next frame.
    GpuBuffer::CompleteReadBacks(true);
    return inputs;
}

}  // namespace Quillmarsh::Testing
