/*
 * Builds a small scene once and reuses it to draw each text into a fresh mask texture. The
 * constructor adds the camera before the words, because the canvas is created with that camera.
 * Render then lends the camera a target, wakes the rig for one render and hands the texture to the
 * caller.
 */
#include "Demo/Sand/MaskRig.h"

#include "Engine/Canvas/Canvas.h"
#include "Engine/Canvas/Text.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Texture.h"
#include "Engine/Scene/Scene.h"

namespace Quillmarsh::Demo {

MaskRig::MaskRig() : _rig(Scene::Create("Sand Writing (mask rig)"))
{
    _rig->SetActive(false);
    _rig->SetPosition({0, -3000, 0});
    _rig->layer = MaskLayer;
    AddCamera();
    AddWords();
}

MaskRig::~MaskRig()
{
    // The rig is an object of the scene, so it would outlive this class if it were not destroyed
    // here.
    if (_rig) _rig->Destroy();
}

void MaskRig::AddCamera()
{
    SceneObject& object = _rig->AddChild("Camera");
    object.SetLocalPosition({0, 0, -10});
    _maskCam = object.Add<Camera>();
    _maskCam->SetEnabled(false);
    // Half of 256 is 128 and the aspect is 1024 / 256 = 4, so the view spans 1024 by 256 units,
    // just the canvas's area. The canvas lies 10 units ahead, between the planes at 1 and 20.
    _maskCam->Settings() = {
        .type = CameraType::Preview,  // A game camera would draw the ground's tiles after it, away from the walker.
        .orthographicSize = MaskH / 2.0f,
        .nearPlane = 1,
        .farPlane = 20,
        .aspect = float{MaskW} / MaskH,
        .background = Colors::Black,
        .cullingMask = LayerMask{1} << MaskLayer,
        .postProcessing = false,
        .shadows = false,
        .antiAliasing = false,
    };
}

void MaskRig::AddWords()
{
    Canvas& canvas = _rig->AddChild("Canvas").Add<Canvas>(CanvasSpace::World, _maskCam);
    canvas.Area().size = {MaskW, MaskH};

    _maskText = UiRect::Create(canvas.Object(), "Words").Stretch({30, 16, 30, 16}).Object().Add<Text>();
    _maskText->font = Font::Load("Fonts/FellItalic");
    _maskText->alignment = Anchor::Centre;
    _maskText->bestFit = BestFit{50, 150};
    _maskText->wrap = true;
    _maskText->truncate = true;
}

TexturePtr MaskRig::Render(std::string_view words)
{
    TexturePtr mask = Texture::Create({.name = "Note mask",
                                       .width = MaskW,
                                       .height = MaskH,
                                       .format = TextureFormat::R8,
                                       .mipLevels = TextureDesc::FullMipChain});
    _maskText->text = words;
    _maskCam->target = mask;
    _rig->SetActive(true);
    _maskCam->Render();
    _rig->SetActive(false);
    // The camera lets go of the mask, which from here on is the caller's.
    _maskCam->target = nullptr;
    return mask;
}

}  // namespace Quillmarsh::Demo
