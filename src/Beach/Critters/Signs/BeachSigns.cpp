/*
 * Lays small signs on the sand in cells around the viewer and destroys them when their cell falls
 * out of range. `Start` makes the materials and the meshes that all cells share; `LateUpdate` then
 * drops and makes cells, with `SignLayout` deciding where things lie and `Place` turning each into
 * a scene object. A cell is not touched again once made.
 */
#include "Beach/Critters/Signs/BeachSigns.h"

#include "Beach/Critters/Crabs/GhostCrabs.h"
#include "Beach/Critters/Shore/Props.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/Texture.h"

namespace Quillmarsh::Beach {
namespace {

// Metres beyond which they are much less than a pixel, and would only flicker.
constexpr float CastsSeenTo = 22;
constexpr float FlatMarksSeenTo = 11;

}  // namespace

void BeachSigns::Start()
{
    if (!templateMaterial) return SetEnabled(false);
    _castMaterial = Dress("Lugworm cast", {0.58f, 0.47f, 0.35f}, 0.9f);
    _holeMaterial = Dress("Feeding hole", {0.16f, 0.13f, 0.1f}, 1);
    _printMaterial = Dress("Footprints", {0.36f, 0.3f, 0.23f}, 1);
    _castMesh = SmoothMesh("Lugworm cast", CastShape());
    _holeMesh = SmoothMesh("Disc", DiscShape(0.5f, 10));
}

void BeachSigns::LateUpdate()
{
    const std::optional<Vec3> eye = Eye();
    if (!eye || !tiles || !_castMaterial) return;

    // With cells of 20 metres, a range of 45 and the eye at 50, the window runs from 5 to 95,
    // which is cells 0 to 4; -1 and 5 are kept if already held.
    const CellWindow window = CellWindow::Around(BeachFunction::AlongShore(Flat(*eye)), range, cellLength);
    _cells.DropOutside(window, [](const Cell& cell) {
        for (const Ref<SceneObject>& sign : cell)
            if (sign) sign->Destroy();
    });
    for (int key = window.first; key <= window.last; ++key)
        _cells.Hold(key, [&] { return MakeCell(key); });
}

BeachSigns::Cell BeachSigns::MakeCell(int key)
{
    const BeachParams b = TheBeach();
    // Read once, as the cell is made: a later change of reach does not move signs that already lie
    // there.
    const float reach = Swash().value_or(LookDev::SwashClock{}).reach;
    const float s0 = static_cast<float>(key) * cellLength;
    std::vector<Vec3> burrows;
    // Asks by metres, not by key, so the crabs' cells may differ in length from these.
    if (ghostCrabs) ghostCrabs->BurrowsBetween(s0, s0 + cellLength, burrows);
    const SignLayout layout = SignLayout::Of(b, *this, key, reach, burrows);

    Cell cell;
    for (const SignLayout::Lugworm& worm : layout.lugworms) {
        cell.emplace_back(Place(_castMesh, _castMaterial, "Lugworm cast", worm.cast, worm.castYaw, worm.castScale));
        cell.emplace_back(Place(_holeMesh, _holeMaterial, "Feeding hole", worm.hole, 0, worm.holeSize));
    }
    for (const Trail& trail : layout.trails) {
        const char* name = trail.maker == Trail::Maker::Gull ? "Gull footprints" : "Crab tracks";
        // Each trail has a mesh of its own, placed with no yaw and at full size, so its direction
        // has to be in the shape already.
        cell.emplace_back(
            Place(SmoothMesh(name, TrailShape(b, trail, reach)), _printMaterial, name, trail.start, 0, 1));
    }
    return cell;
}

MaterialPtr BeachSigns::Dress(std::string name, Color colour, float roughness) const
{
    // A clone, so that the settings below leave the template and the other signs alone.
    MaterialPtr material = templateMaterial->Clone();
    material->name = std::move(name);
    material->Set("_BaseMap", Texture::White());
    material->Set("_BaseColor", colour);
    material->Set("_RoughnessFactor", roughness);
    material->Set("_ContactAO", 0.002f);
    return material;
}

SceneObject& BeachSigns::Place(MeshPtr mesh, MaterialPtr material, std::string name, Vec3 position, float yaw,
                               float scale)
{
    MeshRenderer& renderer = AddSpeck(Object(), std::move(name), std::move(mesh), std::move(material));
    // Compares the renderer's mesh because the parameter has been moved from by now.
    renderer.drawDistance = renderer.mesh == _castMesh ? CastsSeenTo : FlatMarksSeenTo;
    SetGroundY(renderer, position.y);
    renderer.Object().SetPose(position, AngleAxis(yaw, Up));
    renderer.Object().SetLocalScale(Vec3(scale));
    return renderer.Object();
}

}  // namespace Quillmarsh::Beach
