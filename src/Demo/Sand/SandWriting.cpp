/*
 * Turns each note into a draped mesh with its own mask material, and keeps it in a map by id until
 * it has faded or is far away. Notes come from the server through Hear, or from the player through
 * Write and Preview, and all of them pass through Show. Update then ages each one per frame. Own
 * notes also wait in a queue of ids, which matches the server's answers to them by order.
 */
#include "Demo/Sand/SandWriting.h"

#include "Beach/Ground/GroundTiles.h"
#include "Beach/Model/BeachFunction.h"
#include "Demo/Sand/DrapedGrid.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/Mesh.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/Texture.h"
#include "Engine/Scene/Scene.h"

namespace Quillmarsh::Demo {
namespace {

constexpr float DropBeyond = 250;  ///< Metres from the walker.
constexpr std::size_t OwnIdDigits = 8;

}  // namespace

void SandWriting::Update()
{
    Hook();
    for (auto shown = _notes.begin(); shown != _notes.end();) {
        auto& [id, note] = *shown;
        if (Age(id, note)) {
            ++shown;
        } else {
            // The map holds no more than a reference to the object, so the object must go before
            // its entry does.
            note.go->Destroy();
            shown = _notes.erase(shown);
        }
    }
}

void SandWriting::OnDestroy()
{
    for (const auto& [id, note] : _notes)
        if (note.go) note.go->Destroy();
    _notes.clear();
    _rig.reset();
}

// Runs each frame and before each write, but listens once. Until a shore client turns up nothing
// is marked as done, so the next call tries again.
void SandWriting::Hook()
{
    if (_hooked) return;
    if (!shore) shore = Scene::First<ShoreClient>();
    if (!shore) return;
    if (!footprints) footprints = Scene::First<Beach::Footprints>();
    if (!player) player = Scene::First<WalkerBody>();
    shore->OnMessage.Listen(*this, [this](const ShoreClient::Msg& message) { Hear(message); });
    _hooked = true;
}

void SandWriting::Hear(const ShoreClient::Msg& message)
{
    if (message.type == "notes") {
        for (const ShoreNote& note : message.notes)
            Show(note, message.k, false);
    } else if (message.type == "written") {
        TakePending();
        OnWritten();
    } else if (message.type == "write_refused") {
        // A refused note fades like a washed one. If a wave has already begun the fade, its start
        // time is kept, or the note would brighten again.
        if (Note* note = TakePending(); note && !note->gone) note->gone = Time::Now();
        OnRefused(message.reason);
    }
}

// The answers are matched by order, not by id. The front id is removed even when its note is no
// longer shown, or every later answer would be matched to the wrong note.
SandWriting::Note* SandWriting::TakePending()
{
    if (_pendingMine.empty()) return nullptr;
    const auto shown = _notes.find(_pendingMine.front());
    _pendingMine.pop_front();
    return shown == _notes.end() ? nullptr : &shown->second;
}

bool SandWriting::Write(const std::string& toCode, const std::string& text)
{
    Hook();
    if (!shore || !shore->Ready() || !player || !footprints) return false;

    const ShoreNote note = InFrontOfWalker("mine-" + Random::Identifier().substr(0, OwnIdDigits), text);
    Show(note, note.k, true);
    // Queued even if Show drew nothing, since the server answers the message and not the drawing.
    // The id stays on this device: it is not among the values sent.
    _pendingMine.push_back(note.id);
    shore->Write(note.k, note.x, note.z, note.yaw, toCode, text);
    return true;
}

void SandWriting::Preview(const std::string& text)
{
    Hook();
    if (player) Show(InFrontOfWalker("preview-" + std::to_string(Time::FrameCount()), text), 0, true);
}

ShoreNote SandWriting::InFrontOfWalker(std::string id, std::string text) const
{
    Vec2 facing = Normalized(Flat(player->Object().ForwardAxis()));
    // Someone who looks straight up or down has no level direction, so the world's forward stands
    // in.
    if (facing == Vec2(0)) facing = Flat(Forward);
    // The centre lies 1.5 + 0.8 / 2 = 1.9 metres ahead by default, which leaves the near edge at
    // 1.5.
    const Vec2 centre = Flat(player->Feet()) + facing * (ahead + depth / 2);
    // The stretch is rounded down, not towards zero: 120 metres along gives 2, and -10 gives -1.
    // The second component of a flat vector is world z, so a yaw of 0 faces along +z and a quarter
    // turn faces +x.
    return {.id = std::move(id),
            .k = FloorToInt(Beach::BeachFunction::AlongShore(centre) / stretchLength),
            .x = centre.x,
            .z = centre.y,
            .yaw = std::atan2(facing.x, facing.y),
            .text = std::move(text)};
}

void SandWriting::Show(const ShoreNote& words, int k, bool mine)
{
    // A repeated id keeps the note already shown, with its wash time and any fade.
    if (!footprints || !footprints->tiles || _notes.contains(words.id) || Showing() >= MostShown) return;
    const Beach::BeachParams& beach = footprints->tiles->beach;
    const Vec2 ground(words.x, words.z);
    const Vec3 centre = AtHeight(ground, Beach::BeachFunction::Height(beach, ground));
    if (!IsFinite(centre)) return;
    if (FarBehind(centre)) {
        // Too far to be worth drawing; but a wave that has already taken it is reported, as for a drawn note.
        if (!mine && shore && Time::Now() >= footprints->WashTime(centre, words.age)) shore->Wash(k, words.id);
        return;
    }
    const MaterialPtr material = MaterialFor(words.text);
    // Checked before the scene object is made, so a failure leaves nothing behind.
    if (!material) return;

    SceneObject& object = Scene::Create("Note " + words.id);
    const MeshPtr mesh = Mesh::Create("Note", DrapedGrid(beach, ground, words.yaw, {width, depth}));
    MeshRenderer& renderer = object.Add<MeshRenderer>(mesh, material);
    renderer.castShadows = false;
    renderer.receiveShadows = false;

    const float washAt = footprints->WashTime(centre, words.age);
    _notes[words.id] = {.k = k, .pos = centre, .go = object, .mat = material, .washAt = washAt, .mine = mine};
}

MaterialPtr SandWriting::MaterialFor(std::string_view text)
{
    if (!_shader) _shader = Shader::Find("SandWriting/SandWriting");
    MaterialPtr material = Material::Create(_shader);
    if (!material) return nullptr;
    // The rig is made for the first note that needs it and then shared by the later ones.
    if (!_rig) _rig.emplace();
    material->Set("_Mask", _rig->Render(text));
    material->Set("_Noise", Texture::Load("maps/noise.png"));
    material->Set("_Texel", Vec2(1.0f / MaskRig::MaskW, 1.0f / MaskRig::MaskH));
    return material;
}

bool SandWriting::FarBehind(Vec3 centre) const
{
    return player && distance(player->Feet(), centre) > DropBeyond;
}

// With washAt at 100 and a fade of 1.5 seconds, a note is at half strength at 100.75 and goes at
// 101.5. Setting `gone` also makes sure that the wash is reported once. A note that is fading
// finishes its fade even when the walker is far off.
bool SandWriting::Age(const std::string& id, Note& note)
{
    const float now = Time::Now();
    if (!note.gone && now >= note.washAt) {
        note.gone = now;
        if (!note.mine && shore) shore->Wash(note.k, id);
    }
    if (!note.gone) return !FarBehind(note.pos);

    const float left = 1 - (now - *note.gone) / washFade;
    note.mat->Set("_Fade", Clamp01(left));
    return left > 0;
}

}  // namespace Quillmarsh::Demo
