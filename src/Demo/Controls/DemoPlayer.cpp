/*
 * Drives the player from frame to frame and remembers where the walker stands. On an endless beach
 * `OnCreate` puts the walker at the saved place, or at the beach's start when there is none.
 * `Update` reads input before it moves the body and the view, so a tap acts in the same frame.
 */
#include "Demo/Controls/DemoPlayer.h"

#include "Beach/Ground/GroundTiles.h"
#include "Demo/Display/DemoShelf.h"
#include "Demo/Walker/PlayerStart.h"
#include "Demo/Walker/WalkBegun.h"
#include "Engine/Core/Time.h"
#include "Engine/Platform/Preferences.h"
#include "Engine/Scene/Scene.h"

namespace Quillmarsh::Demo {
namespace {

constexpr float SaveInterval = 10;
constexpr float SaveAfterMetres = 1;

}  // namespace

bool DemoPlayer::ShelfOpen() const
{
    return shelf && shelf->IsOpen();
}

void DemoPlayer::OnCreate()
{
    WalkerBody::OnCreate();
    _fov = BaseFov();
    if (!ground->Endless()) return;

    const PlayerStart::Position start = PlayerStart::Start(ground->tiles->beach);
    const PlayerStart::Position last = PlayerStart::TryLoad().value_or(start);
    // A yaw of very many turns would be too coarse to turn any further.
    Place(last.feet, std::fmod(last.yaw, 360.0f), startPitch);
    _saved = Feet();
}

void DemoPlayer::Start()
{
    if (!shelf) shelf = Scene::First<DemoShelf>();
}

void DemoPlayer::Update()
{
    HandleWheel();
    // A pinch claims the fingers for the whole frame; otherwise its first finger would also drag
    // or tap.
    if (!HandlePinch()) HandlePointer();
    Walk();
    Look();
    _tapLog.Flush(finds->shore.Get(), false);
    SaveIfDue();
}

void DemoPlayer::OnPause()
{
    _tapLog.Flush(finds->shore.Get(), true);
    Save();
    Preferences::Flush();  // The process may not outlive a pause.
}

void DemoPlayer::SaveIfDue()
{
    // Both must hold: ten seconds since the last save and a metre from the saved place. `OnPause`
    // skips this test.
    if (Time::Unscaled() >= _nextSave && distance(Feet(), _saved) >= SaveAfterMetres) Save();
}

void DemoPlayer::Save()
{
    if (!ground->Endless() || !WalkBegun::Started()) return;
    _nextSave = Time::Unscaled() + SaveInterval;
    _saved = Feet();
    PlayerStart::Save(_saved, _yaw);
}

}  // namespace Quillmarsh::Demo
