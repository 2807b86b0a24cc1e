/*
 * Builds the box as a small set of its own, with its case, camera and watermark, under one root
 * that is destroyed with the object. The case is built once, while the dividers and the selection
 * outline are rebuilt for each layout. The blocks share one property block, through which the
 * openings, the finds' shades and the greyness of the sky reach their shaders. `Divide` must run
 * before `Outline`, and `ApplyLooks` before `LightAsIndoors`, which uses the greyness that it
 * stores.
 */
#include "Demo/Display/BoxSet.h"

#include "Engine/Canvas/Canvas.h"
#include "Engine/Canvas/Text.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/Mesh.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/Texture.h"
#include "Engine/Scene/Scene.h"

#include <fmt/core.h>

namespace Quillmarsh::Demo {
namespace {

// The shader receives these as integers, so their order here matters.
enum class Kind { Wood, Paper, Plaster, Glow };

// What `MaterialOf` hands to the box shader. A grain axis of 0 is x and 1 is y, to run along the
// length of a piece.
struct Surface {
    Color colour;
    Kind kind;
    int grainAxis;
    float roughness;
    float seed;
};

constexpr Surface FrameAlongX{{0.4f, 0.27f, 0.17f}, Kind::Wood, 0, 0.5f, 1};
constexpr Surface FrameAlongY{{0.4f, 0.27f, 0.17f}, Kind::Wood, 1, 0.5f, 2};
constexpr Surface DividerAlongX{{0.62f, 0.5f, 0.37f}, Kind::Wood, 0, 0.6f, 3};
constexpr Surface DividerAlongY{{0.62f, 0.5f, 0.37f}, Kind::Wood, 1, 0.6f, 4};
constexpr Surface Lining{{0.8f, 0.73f, 0.6f}, Kind::Paper, 0, 0.85f, 5};
constexpr Surface Wall{{0.76f, 0.75f, 0.73f}, Kind::Plaster, 0, 0.9f, 6};
constexpr Surface Slip{{0.96f, 0.94f, 0.88f}, Kind::Paper, 0, 0.8f, 7};
constexpr Surface Glow{{1, 0.97f, 0.9f}, Kind::Glow, 0, 1, 0};

// Depths from the front of the box. The glass comes first, the dividers start 2 mm behind it, and
// the outline lies just behind their front edge.
constexpr float GlassZ = 0.002f;
constexpr float DividerFrontZ = 0.004f;
constexpr float OutlineZ = 0.0065f;
constexpr float OutlineWidth = 0.0018f;
constexpr float MaxLabelTilt = 1.5f;
constexpr float InkUnit = 0.0001f;  ///< Metres per unit of a label's canvas.

// Makes a new material on each call, so recolouring the wall later leaves the other surfaces
// alone.
MaterialPtr MaterialOf(const Surface& surface)
{
    MaterialPtr material = Material::Create(Shader::Find("CornellBox/BoxSurface"));
    material->Set("_BaseColor", surface.colour);
    material->Set("_Kind", static_cast<int>(surface.kind));
    material->Set("_GrainAxis", surface.grainAxis);
    material->Set("_Roughness", surface.roughness);
    material->Set("_Seed", surface.seed);
    return material;
}

/// The same for every copy of an asset, on every device.
float LabelTilt(std::string_view asset)
{
    // The arithmetic is in 32 bits and wraps. The cast to an unsigned byte matters because the
    // sign of `char` differs between platforms.
    std::uint32_t hash = 2166136261u;
    for (const char c : asset)  // FNV-1a
        hash = (hash ^ static_cast<std::uint8_t>(c)) * 16777619u;
    // The low 16 bits become a share from 0 to 1: 0 tilts by -1.5 degrees and 65535 by 1.5.
    return Lerp(-MaxLabelTilt, MaxLabelTilt, hash % 65536 / 65535.0f);
}

}  // namespace

// The order counts: `Block` hands `_shape` to each renderer, so it must exist before the case is
// built, and the mark's canvas needs the camera.
BoxSet::BoxSet(const BoxMeasures& measures, Camera* like)
    : _measures(measures),
      _root(Scene::Create("Cornell Box (set)")),
      _divX(MaterialOf(DividerAlongX)),
      _divY(MaterialOf(DividerAlongY)),
      _paper(MaterialOf(Lining)),
      _slip(MaterialOf(Slip)),
      _glow(MaterialOf(Glow)),
      _plaster(MaterialOf(Wall)),
      _glassMat(Material::Create(Shader::Find("CornellBox/BoxGlass"))),
      _shape(std::make_shared<PropertyBlock>())
{
    _root->SetLocalPosition(BoxMeasures::Origin);
    _shape->Set("_Origin", BoxMeasures::Origin);
    _shape->Set("_Case", Vec3(measures.inner / 2, measures.Outer() / 2, measures.depth));
    _shape->Set("_Noise", Texture::Load("maps/noise.png"));
    BuildCase();
    BuildCamera(like);
    BuildMark();
}

BoxSet::~BoxSet()
{
    if (_root) _root->Destroy();
}

// Scales a unit cube to `size`, in metres. Because the renderer holds the shared `_shape`, values
// set there later reach this block too.
SceneObject& BoxSet::Block(SceneObject& parent, std::string name, Vec3 centre, Vec3 size, MaterialPtr material,
                           bool castShadows) const
{
    SceneObject& block = parent.AddChild(std::move(name));
    block.SetLocal(centre, NoRotation, size);
    auto& renderer = block.Add<MeshRenderer>(Mesh::Cube(), std::move(material));
    renderer.block = _shape;
    renderer.castShadows = castShadows;
    return block;
}

void BoxSet::BuildCase()
{
    const float inner = _measures.inner, frame = _measures.frame, depth = _measures.depth, outer = _measures.Outer();
    // The middle line of a frame bar: (0.354 - 0.02) / 2 = 0.167, so the bar spans 0.157 to 0.177
    // from the centre.
    const float side = (outer - frame) / 2;
    const MaterialPtr alongX = MaterialOf(FrameAlongX), alongY = MaterialOf(FrameAlongY);
    // The three layers touch without overlapping: the lining ends at `depth`, the back fills the
    // next 8 mm, and the wall starts behind that.
    Block(*_root, "Wall", {0, 0, depth + 0.013f}, {4, 4, 0.01f}, _plaster);
    Block(*_root, "Back", {0, 0, depth + 0.004f}, {outer, outer, 0.008f}, alongX);
    Block(*_root, "Lining", {0, 0, depth - 0.0005f}, {inner, inner, 0.001f}, _paper);
    // Top and bottom run the full outer width and the sides only the inner height, so the corners
    // do not overlap.
    Block(*_root, "Top", {0, side, depth / 2}, {outer, frame, depth}, alongX);
    Block(*_root, "Bottom", {0, -side, depth / 2}, {outer, frame, depth}, alongX);
    Block(*_root, "Left", {-side, 0, depth / 2}, {frame, inner, depth}, alongY);
    Block(*_root, "Right", {side, 0, depth / 2}, {frame, inner, depth}, alongY);

    // The pane is wider than the opening by half a frame on each side, which hides its edges in
    // the wood. It casts no shadow, or it would darken the inside.
    SceneObject& glass = Block(*_root, "Glass", {0, 0, GlassZ}, {inner + frame, inner + frame, 1}, _glassMat, false);
    glass.Get<MeshRenderer>()->mesh = Mesh::Quad();
}

void BoxSet::BuildCamera(Camera* like)
{
    _camera = _root->AddChild("Cornell Box Camera").Add<Camera>();
    _camera->SetEnabled(false);
    // The copied settings must come first, since the lines below replace some of them.
    if (like) _camera->Settings() = like->Settings();
    // A game camera would have the beach bake its ground and place its pebbles and scenery around the box, far
    // from the walker, whose tiles would then come back one a frame once the box closes.
    _camera->type = CameraType::Preview;
    _camera->background = Color{0.2f, 0.18f, 0.16f};
    _camera->nearPlane = 0.05f;
    _camera->farPlane = 5;
    _camera->cullingMask = AllLayers;
    _camera->postProcessing = true;
    _camera->shadows = true;
}

void BoxSet::BuildMark()
{
    _mark = _root->AddChild("Mark");
    _mark->Add<Canvas>(CanvasSpace::Camera, _camera).scaling = CanvasScaling{.reference = {1080, 1350}, .match = 0};
    UiRect& corner = UiRect::Create(*_mark, "Quillmarsh");
    Text& text = corner.Place(Anchor::BottomRight, Anchor::BottomRight, {-44, 36}, {500, 60}).Object().Add<Text>();
    text.text = "Quillmarsh";
    text.font = Font::Load("Fonts/FellSC");
    text.size = 34;
    text.alignment = Anchor::BottomRight;
    // Hidden until an ink is given; the text must already exist by then.
    ShowMark(std::nullopt);
}

void BoxSet::ShowMark(std::optional<Color> ink)
{
    _mark->SetActive(ink.has_value());
    if (ink) _mark->GetInChildren<Text>()->color = *ink;
}

void BoxSet::ApplyLooks(const BoxLooks::LightLook& light, const BoxLooks::WallLook& wall)
{
    _glassMat->Set("_Tint", Lerp(Colors::White, light.colour, 0.6f));
    // Runs from 0.05 to 0.12. An intensity of 0.8 gives about 0.074, and from 2.3 upwards it stays
    // at 0.12.
    _glassMat->Set("_Reflection", 0.05f + 0.07f * Clamp01(light.intensity / 2.3f));
    _plaster->Set("_BaseColor", wall.colour);
    // Kept for `LightAsIndoors`. Models lit before this call hold their old values until they are
    // passed there again.
    _greySky = BoxLooks::GreySky(light);
    _shape->Set("_GreySky", _greySky);
}

void BoxSet::Divide(const BoxLayouts::Layout& layout)
{
    // The outline hangs under this object too, so a new layout also clears the selection. Labels
    // hang under the root and stay.
    if (_inside) _inside->Destroy();
    _inside = _root->AddChild("Inside");

    // The millimetre of slack keeps rounding from putting a divider against the frame.
    const float thick = _measures.divider, edge = _measures.inner / 2 - 0.001f;
    const float z = (_measures.depth + DividerFrontZ) / 2, deep = _measures.depth - DividerFrontZ;
    // Entries beyond the layout's compartments stay zero, and `at` throws if there are more than
    // `MaxCompartments`.
    std::array<Vec4, MaxCompartments> openings{};
    for (int i = 0; i < std::ssize(layout.compartments); ++i) {
        const Rect rect = _measures.RectOf(layout, i);
        openings.at(i) = {rect.Min(), rect.Max()};
        // Each compartment builds only its right wall and its floor, so neighbours do not build
        // the same divider twice. With three equal columns the right edges are -0.057, 0.05 and
        // 0.157; the last is past 0.156 and gets no wall. The added thickness closes the
        // crossings.
        if (rect.Max().x < edge)
            Block(*_inside, fmt::format("Wall {}", i), {rect.Max().x + thick / 2, rect.Centre().y, z},
                  {thick, rect.height + thick, deep}, _divY);
        if (rect.y > -edge)
            Block(*_inside, fmt::format("Floor {}", i), {rect.Centre().x, rect.y - thick / 2, z},
                  {rect.width + thick, thick, deep}, _divX);
    }
    _shape->Set("_Openings", openings);

    _outline = _inside->AddChild("Selection");
    // These have no place yet; `Outline` moves and stretches them by index, so they must remain
    // the only children, in this order.
    for (int i = 0; i < 4; ++i)
        Block(*_outline, fmt::format("Edge {}", i), Vec3(0), Vec3(OutlineWidth), _glow, false);
    Outline(std::nullopt);
}

void BoxSet::ShadeBehind(int compartment, const Bounds& find, Vec3 through)
{
    _findShades.at(compartment) = {Vec2(find.centre), Vec2(find.extents)};
    _findGlass.at(compartment) = {through, 0};
    _shape->Set("_FindShades", _findShades);
    _shape->Set("_FindGlass", _findGlass);
}

void BoxSet::LightAsIndoors(SceneObject& model) const
{
    // A grey sky's light comes from the whole window: it never glints, it is brighter overhead, and what shadow it
    // throws is broad.
    const Color bounce = Color{0.32f, 0.295f, 0.26f} * (1 + 0.1f * _greySky);
    // From 0.003 in full sun to 0.008 under a grey sky.
    const float shadowBlur = 0.003f + 0.005f * _greySky;
    model.ForEachInChildren<MeshRenderer>([&](MeshRenderer& renderer) {
        renderer.material->Set("_SunShare", 0.68f);
        renderer.material->Set("_SunGlint", 1 - _greySky);
        renderer.material->Set("_Bounce", bounce);
        renderer.material->Set("_ShadowBlur", shadowBlur);
    });
}

void BoxSet::Outline(std::optional<Rect> compartment)
{
    _outline->SetActive(compartment.has_value());
    if (!compartment) return;

    constexpr Vec2 Sides[] = {{0, 1}, {0, -1}, {-1, 0}, {1, 0}};
    for (int i = 0; i < 4; ++i) {
        // Taking off the edge's width keeps the outline within the compartment: at 0.1 metres
        // high, the top edge sits 0.0491 above the centre.
        const Vec2 centre = compartment->Centre() + Sides[i] * (compartment->Size() - OutlineWidth) / 2.0f;
        // A 1 in `Sides` picks the thin width for that axis and a 0 the full size, so the top edge
        // is long in x and thin in y.
        const Vec2 size = mix(compartment->Size(), Vec2(OutlineWidth), abs(Sides[i]));
        _outline->Children()[i]->SetLocal({centre, OutlineZ}, NoRotation, {size, OutlineWidth});
    }
}

SceneObject& BoxSet::AddLabel(int number, const Rect& compartment, std::string_view asset, std::string name)
{
    SceneObject& label = _root->AddChild(fmt::format("Label {}", number));
    // The slip's middle is 1 cm above the compartment's floor, inside the label band, and its back
    // is half a millimetre clear of the lining.
    label.SetLocal({compartment.Centre().x, compartment.y + 0.01f, _measures.depth - 0.0018f},
                   AngleAxis(LabelTilt(asset), Forward), Vec3(1));
    // A compartment 0.1 wide gets a slip of 0.078; wide ones stop at 0.085.
    const Vec2 size{std::min(compartment.width * 0.78f, 0.085f), 0.012f};
    Block(label, "Slip", Vec3(0), {size, 0.0006f}, _slip, false);

    SceneObject& ink = label.AddChild("Ink");
    // The slip's front is at -0.0003, so the ink floats 0.2 mm before it and is not hidden by the
    // paper.
    ink.SetLocal({0, 0, -0.0005f}, NoRotation, Vec3(InkUnit));
    // Dividing by the scale gives canvas units: 0.078 by 0.012 metres becomes 780 by 120.
    ink.Add<Canvas>(CanvasSpace::World, _camera).Area().size = size / InkUnit;

    Text& text = UiRect::Create(ink, "Name").Stretch({30, 6, 30, 6}).Object().Add<Text>();
    text.text = std::move(name);
    text.font = Font::Load("Fonts/FellItalic");
    text.color = BoxLooks::LabelInk;
    text.alignment = Anchor::Centre;
    text.bestFit = BestFit{20, 74};
    text.wrap = true;
    text.truncate = true;
    return label;
}

}  // namespace Quillmarsh::Demo
