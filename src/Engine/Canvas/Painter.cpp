#include "Engine/Canvas/Painter.h"

#include "Engine/Canvas/Atlas.h"
#include "Engine/Core/PerRun.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/Mesh.h"

namespace Quillmarsh::inline Engine {
namespace {

/// Larger letters are stretched from these, so that a screenful always fits the atlas.
constexpr float MostPixelsPerEm = 256;
/// Larger glyphs gain nothing from being made for each place of the pen.
constexpr float MostShiftedPixelsPerEm = 64;

PerRun<Atlas> s_atlas;

/// Cuts a quad's area, and its texels with it, to what lies between the sides of `clip`.
void CutSides(Rect& area, Rect& texels, const Rect& clip)
{
    const float from = InverseLerp(area.x, area.Max().x, clip.x);
    const float to = InverseLerp(area.x, area.Max().x, clip.Max().x);
    for (Rect* rect : {&area, &texels}) {
        rect->x += rect->width * from;
        rect->width *= to - from;
    }
}

/// One of the nine parts that an inner rectangle divides an outer one into.
Rect Slice(const Rect& outer, const Rect& inner, int column, int row)
{
    const Vec2 cuts[] = {outer.Min(), inner.Min(), inner.Max(), outer.Max()};
    return Rect::Between({cuts[column].x, cuts[row].y}, {cuts[column + 1].x, cuts[row + 1].y});
}

Rect Shrunk(const Rect& rect, float border)
{
    const Vec2 by = min(Vec2(border), rect.Size() / 2.0f);
    return Rect::Between(rect.Min() + by, rect.Max() - by);
}

/// A white bell that falls to nothing at its rim, as a nine-slice without a middle.
const SpritePtr& Blot()
{
    static const SpritePtr s_blot = [] {
        constexpr int Radius = 32;
        Image image(2 * Radius, 2 * Radius);
        for (int y = 0; y < image.height; ++y) {
            for (int x = 0; x < image.width; ++x) {
                const float out = distance(Vec2(x, y) + 0.5f, Vec2(Radius)) / Radius;
                image.At(x, y) = {255, 255, 255, RoundToEven<std::uint8_t>(255 * Smoothstep(1 - out))};
            }
        }
        return std::make_shared<const Sprite>(std::move(image), Radius);
    }();
    return s_blot;
}

}  // namespace

Painter::Painter(std::string_view shader)
    : _mesh(Mesh::Create("Canvas")), _material(Material::Create(Shader::Find(shader), "Canvas"))
{}

void Painter::Paint(std::span<const ShownGraphic> shown, float pixelsPerUnit, bool snapToPixels)
{
    if (!_material) return;
    _pixelsPerUnit = pixelsPerUnit;
    _snap = snapToPixels;

    Gather(shown);
    if (s_atlas->Full()) {
        // Canvases that have been painted already keep the old page alive through their materials.
        *s_atlas = Atlas();
        Gather(shown);
    }
    _material->Set("_Atlas", s_atlas->Page());
    if (_quads == _painted) return;
    _painted = _quads;
    BuildMesh();
}

void Painter::Fill(const Rect& area, Color color)
{
    SettleLetters();
    _quads.push_back({Snapped(area), s_atlas->White(), color});
}

void Painter::Draw(const SpritePtr& sprite, const UiFrame& frame, Color color)
{
    const Rect texels = s_atlas->Find(sprite);
    if (texels.width <= 0) return;
    SettleLetters();
    const Rect area = Snapped(frame.rect);
    if (sprite->border <= 0) {
        _quads.push_back({area, texels, color});
        return;
    }

    const float border = std::max(Snapped(Vec2(sprite->border * frame.scale)).x, 1 / _pixelsPerUnit);
    std::ranges::copy(Sliced({area, texels, color}, border, sprite->border), std::back_inserter(_quads));
}

void Painter::Haze(const Rect& area, float reach, Color color)
{
    const Rect texels = s_atlas->Find(Blot());
    if (texels.width <= 0) return;
    const auto slices = Sliced({Shrunk(area, -reach), texels, color}, 1.5f * reach, Blot()->border);
    _quads.insert(_quads.begin(), slices.begin(), slices.end());
}

void Painter::Draw(std::uint32_t glyph, const TextFace& face, Vec2 pen, const Lettering& lettering)
{
    const float size = lettering.size * face.scale;
    const float density = std::min(_pixelsPerUnit, MostPixelsPerEm / size);
    Atlas::GlyphKey key{face.font, glyph, size * density, 0, RoundToEven(lettering.blur * density), face.embolden};
    if (_snap && lettering.scale == 1 && key.blur == 0) {
        // Texels fall on pixels; what the pen's place lacks of a whole pixel is made into the glyph.
        const int steps = key.pixelsPerEm <= MostShiftedPixelsPerEm ? Atlas::ShiftSteps : 1;
        const int place = RoundToEven(pen.x * _pixelsPerUnit * steps);
        key.shift = Mod(place, steps);
        pen = {static_cast<float>(place - key.shift) / steps / _pixelsPerUnit, Snapped(pen).y};
    }

    auto [texels, corner] = s_atlas->Find(key);
    const float unitsPerTexel = lettering.scale / density;
    Rect area = Rect::Between(pen + corner * unitsPerTexel, pen + (corner + texels.Size()) * unitsPerTexel);
    if (lettering.clip) CutSides(area, texels, *lettering.clip);
    if (texels.width > 0) (lettering.shadow ? _quads : _letters).push_back({area, texels, lettering.color});
}

void Painter::Gather(std::span<const ShownGraphic> shown)
{
    _quads.clear();
    for (const ShownGraphic& each : shown)
        if (each.alpha * each.graphic->color.a > 0) each.graphic->Paint(*this, each.frame, each.alpha);
    SettleLetters();
}

std::array<Painter::Quad, 9> Painter::Sliced(const Quad& whole, float border, int borderTexels)
{
    const Rect middle = Shrunk(whole.area, border);
    const Rect middleTexels = Shrunk(whole.texels, borderTexels);
    std::array<Quad, 9> slices;
    for (int i = 0; i < std::ssize(slices); ++i)
        slices[i] = {Slice(whole.area, middle, i % 3, i / 3), Slice(whole.texels, middleTexels, i % 3, i / 3),
                     whole.color};
    return slices;
}

void Painter::SettleLetters()
{
    _quads.insert(_quads.end(), _letters.begin(), _letters.end());
    _letters.clear();
}

void Painter::BuildMesh()
{
    MeshData& data = _mesh->Edit();
    data.Clear();
    for (const auto& [area, texels, color] : _painted) {
        const auto first = static_cast<std::uint32_t>(data.positions.size());
        for (const Vec2 corner : {Anchor::BottomLeft, Anchor::TopLeft, Anchor::BottomRight, Anchor::TopRight}) {
            data.positions.emplace_back(area.Min() + area.Size() * corner, 0);
            data.uv.push_back(texels.Min() + texels.Size() * corner);
            data.colors.emplace_back(color.Rgb(), color.a);
        }
        data.AddGrid(2, 2, first);
    }
}

Vec2 Painter::Snapped(Vec2 point) const
{
    return _snap ? floor(point * _pixelsPerUnit + 0.5f) / _pixelsPerUnit : point;
}

Rect Painter::Snapped(const Rect& area) const
{
    if (!_snap || area.width <= 0 || area.height <= 0) return area;
    // A rule or a caret stays visible however small the screen.
    const Vec2 corner = Snapped(area.Min());
    return Rect::Between(corner, max(Snapped(area.Max()), corner + 1 / _pixelsPerUnit));
}

}  // namespace Quillmarsh::inline Engine
