/*
 * Turns touches into a chosen compartment, a turned find or new view angles, and renders the box
 * to a picture. The angles live in the arrangement and Frame rebuilds the camera's pose from them,
 * so Drag moves no camera itself and LateUpdate picks up the change. Capture borrows the same
 * camera and hands it back.
 */
#include "Audio/ClickSignal.h"
#include "Demo/Display/CornellBox.h"
#include "Demo/Display/KeptModel.h"
#include "Demo/Display/ShareSheet.h"
#include "Engine/Core/Log.h"
#include "Engine/Platform/Folders.h"
#include "Engine/Platform/Screen.h"
#include "Engine/Render/Texture.h"

namespace Quillmarsh::Demo {
namespace {

constexpr float TurnPerScreen = 90;     ///< Of the view, for a drag across the whole width.
constexpr float BeforeLining = 0.002f;  ///< Where a tap is taken to land.
constexpr Int2 PictureSize{1620, 2025};

}  // namespace

void CornellBox::Frame(bool forPicture)
{
    View view{.yaw = BoxArrangement::ViewYaw(), .pitch = BoxArrangement::ViewPitch(), .margin = pictureMargin};
    if (!forPicture) {
        view.margin = margin;
        view.panel = panel;
        view.zoom = _zoom;
        if (_selected >= 0) view.zoomTowards = Compartment(_selected).Centre();
    }
    Camera& camera = _set->View();
    const auto [position, rotation] = Framing(view, camera.fieldOfView, camera.Aspect());
    camera.Object().SetLocal(position, rotation, Vec3(1));
}

void CornellBox::Tap(Vec2 screenPoint)
{
    const int i = CompartmentAt(screenPoint);
    Select(i);
    // Asked even when Select did nothing, so a second tap on an empty compartment asks again.
    if (i >= 0 && !_items.contains(i)) OnWantsFind(i);
}

void CornellBox::Drag(Vec2 screenDelta)
{
    if (SelectedHasFind()) {
        // Until the model is in, a drag turns neither the find nor the view.
        if (!_items.at(_selected).model) return;
        SpinOf(_selected) = SpunByDrag(SpinOf(_selected), screenDelta, _set->View().Object().Rotation());
        Fit(_selected);
    } else {
        // On a screen 1080 pixels wide, 120 pixels turn the view by 10 degrees.
        TurnView(screenDelta * (TurnPerScreen / Screen::Width()));
    }
    _dirty = true;
}

void CornellBox::TurnView(Vec2 degrees) const
{
    BoxArrangement::SetViewYaw(Clamp(BoxArrangement::ViewYaw() + degrees.x, yawRange.x, yawRange.y));
    // With the default limits, a pitch of 20 and a turn of -5 would make 25, and stops at 22.
    BoxArrangement::SetViewPitch(Clamp(BoxArrangement::ViewPitch() - degrees.y, pitchRange.x, pitchRange.y));
}

int CornellBox::CompartmentAt(Vec2 screenPoint) const
{
    if (!_set) return -1;
    const Ray ray = _set->View().ScreenRay(screenPoint);
    if (std::abs(ray.direction.z) < 1e-4f) return -1;
    // The distance along the ray to a plane just before the lining: from z -0.95 to a plane at
    // 0.05, with a direction z of 0.8, it is 1 / 0.8 = 1.25. The tests around it drop rays that
    // run along the plane or meet it behind their start.
    const float along = (Origin.z + depth - BeforeLining - ray.origin.z) / ray.direction.z;
    if (along <= 0) return -1;

    const Vec2 hit = ray.At(along) - Origin;
    // Edges count as inside, and the lower number wins where two meet.
    for (int i = 0; i < std::ssize(Layout().compartments); ++i)
        if (clamp(hit, Compartment(i).Min(), Compartment(i).Max()) == hit) return i;
    return -1;
}

Vec2 CornellBox::ScreenEdgeOf(int i, bool right) const
{
    const Rect rect = Compartment(i);
    const Vec3 edge{right ? rect.Max().x : rect.x, rect.Centre().y, 0};
    return _set ? Vec2(_set->View().WorldToScreen(Origin + edge)) : Vec2(0);
}

Result<Bytes> CornellBox::Capture(int width, int height)
{
    if (!_set) return Failure{"the box has never been opened"};
    const TexturePtr picture = Texture::Create({.name = "Box picture", .width = width, .height = height, .samples = 4});
    Camera& camera = _set->View();

    const TexturePtr ownTarget = std::exchange(camera.target, picture);
    _set->Outline(std::nullopt);
    _set->ShowMark(MarkInkFor(WallOf(BoxArrangement::Wall())));
    Frame(true);
    camera.Render();

    // The target goes back before Frame, which works from the camera's aspect.
    camera.target = ownTarget;
    PlaceOutline();
    _set->ShowMark(std::nullopt);
    Frame(false);
    return EncodePng(picture->ReadImage());
}

void CornellBox::Share()
{
    // A suspended box is hidden, so there would be nothing to picture.
    if (!_isOpen || _suspended) return;
    const Path file = Folders::Cache() / "Quillmarsh box.png";
    const Result<Bytes> png = Capture(PictureSize.x, PictureSize.y);
    const Result<> written = png ? Files::WriteBytes(file, *png) : Failure{png.Reason()};
    if (!written) return Log::Error("[Box] could not write the picture: {}", written.Reason());

    Audio::ClickSignal::Click(0.6f);
    ShareSheet::ShareImage(file, "My box of finds from Quillmarsh");
}

}  // namespace Quillmarsh::Demo
