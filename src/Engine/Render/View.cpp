/*
 * Publishes a view's matrices as shader globals, some relative to the eye and some to the world.
 */
#include "Engine/Render/View.h"

#include "Engine/Render/PropertyBlock.h"

namespace Quillmarsh::inline Engine {

void View::Publish() const
{
    // Undoes the projection's scale: a scale of 0.5 means that the picture's edge lies 2 aside for
    // each 1 ahead.
    const Vec3 tangents(1 / viewToClip[0].x, 1 / viewToClip[1].y, 1);
    PropertyBlock& globals = ShaderGlobals();
    globals.Set("_EyeToClip", EyeToClip());
    globals.Set("_WorldToView", eyeToView * Trs(-eye));
    globals.Set("_WorldToClip", EyeToClip() * Trs(-eye));
    // For a pure rotation the transpose is the inverse.
    globals.Set("_ClipToDirection", Mat4(transpose(Mat3(eyeToView))) * Trs(Vec3(0), NoRotation, tangents));
    globals.Set("_CameraPosition", Vec4(eye, fromTheSun ? 1 : 0));
}

}  // namespace Quillmarsh::inline Engine
