/*
 * Keeps the textures and framebuffers that a frame renders into, so that they are not made anew
 * each time. A scene target always has a plain framebuffer over its two textures, and a
 * multisampled one beside it when more than one sample is granted; Bind chooses where to draw and
 * Resolve brings the result into the textures. The pool finds targets by size and purpose and
 * marks them as used. EndFrame has to come once a frame, after the last use, since it frees
 * whatever was not asked for since the previous call.
 */
#include "Engine/Render/TargetPool.h"

namespace Quillmarsh::inline Engine {
namespace {

constexpr GLenum Attachments[] = {GL_COLOR_ATTACHMENT0, GL_DEPTH_ATTACHMENT};
// In the order of `Attachments`. They match the formats of the plain textures, as a depth blit
// requires.
constexpr GLenum SampleFormats[] = {GL_RGBA16F, GL_DEPTH_COMPONENT24};

// Survivors lose their mark, so a target last asked for in one frame outlives that frame's end and
// goes at the end of the next.
void DropUnused(auto& pool)
{
    std::erase_if(pool, [](const auto& entry) { return !entry.second.used; });
    for (auto& [key, kept] : pool)
        kept.used = false;
}

}  // namespace

SceneTarget::SceneTarget(Int2 size, int samples) : _size(size)
{
    _textures.color =
        Texture::Create({.name = "Scene colour", .width = size.x, .height = size.y, .format = TextureFormat::Rgba16F});
    _textures.depth = Texture::Create({.name = "Scene depth",
                                       .width = size.x,
                                       .height = size.y,
                                       .format = TextureFormat::Depth24,
                                       .filter = TextureFilter::Point});
    glGenFramebuffers(1, &_plain);
    glBindFramebuffer(GL_FRAMEBUFFER, _plain);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, Gl::Name(*_textures.color), 0);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, Gl::Name(*_textures.depth), 0);

    GLint mostSamples = 0;
    // GL lists sample counts in descending order, so the first is the most. Asking for 8 where 4
    // is the limit gives 4.
    glGetInternalformativ(GL_RENDERBUFFER, GL_RGBA16F, GL_SAMPLES, 1, &mostSamples);
    samples = std::min(samples, mostSamples);
    // `_multisampled` stays 0, by which Bind and Resolve know that drawing goes straight into the
    // textures.
    if (samples <= 1) return;

    glGenFramebuffers(1, &_multisampled);
    glBindFramebuffer(GL_FRAMEBUFFER, _multisampled);
    glGenRenderbuffers(2, _sampleBuffers.data());
    for (std::size_t i = 0; i < _sampleBuffers.size(); ++i) {
        glBindRenderbuffer(GL_RENDERBUFFER, _sampleBuffers[i]);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, SampleFormats[i], size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, Attachments[i], GL_RENDERBUFFER, _sampleBuffers[i]);
    }
}

SceneTarget::~SceneTarget()
{
    // GL ignores the name 0, so a target without multisampling needs no check.
    glDeleteFramebuffers(1, &_plain);
    glDeleteFramebuffers(1, &_multisampled);
    glDeleteRenderbuffers(2, _sampleBuffers.data());
}

void SceneTarget::Bind() const
{
    Gl::BindTarget(_multisampled ? _multisampled : _plain, _size, _textures.color.get());
}

FrameTargets SceneTarget::Resolve(bool withDepth) const
{
    if (_multisampled) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, _multisampled);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _plain);
        // Both rectangles have the same size because a multisample resolve cannot scale, and depth
        // may only be copied with GL_NEAREST.
        glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, _size.x, _size.y,
                          GL_COLOR_BUFFER_BIT | (withDepth ? GL_DEPTH_BUFFER_BIT : 0), GL_NEAREST);
        // Spares the GPU from keeping the samples. Both attachments are undefined afterwards, so
        // nothing can go on drawing over them or resolve them again.
        glInvalidateFramebuffer(GL_READ_FRAMEBUFFER, 2, Attachments);
    }
    return _textures;
}

SceneTarget& TargetPool::ForScene(Int2 size, int samples)
{
    // The key holds the samples asked for, not those granted. The map's nodes do not move, so the
    // reference holds until EndFrame drops the entry.
    auto& kept = _sceneTargets[{size.x, size.y, samples}];
    if (!kept.target) kept.target = std::make_unique<SceneTarget>(size, samples);
    kept.used = true;
    return *kept.target;
}

const TexturePtr& TargetPool::Temporary(std::string_view name, Int2 size)
{
    // The same name and size give the same texture, old content included, so two that are needed
    // at once must differ in name.
    auto& kept = _temporaries[{PropertyId(name), size.x, size.y}];
    if (!kept.target)
        kept.target = Texture::Create(
            {.name = std::string(name), .width = size.x, .height = size.y, .format = TextureFormat::Rgba16F});
    kept.used = true;
    return kept.target;
}

void TargetPool::EndFrame()
{
    DropUnused(_sceneTargets);
    DropUnused(_temporaries);
}

}  // namespace Quillmarsh::inline Engine
