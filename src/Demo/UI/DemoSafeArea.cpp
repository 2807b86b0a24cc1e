/*
 * Hands the screen's safe area to the object's rect as fractions of the screen's size, and again
 * whenever that area changes.
 */
#include "Demo/UI/DemoSafeArea.h"

#include "Engine/Canvas/UiRect.h"
#include "Engine/Platform/Screen.h"

namespace Quillmarsh::Demo {

void DemoSafeArea::OnEnable()
{
    Update();
}

void DemoSafeArea::Update()
{
    const Rect safe = Screen::SafeArea();
    if (std::exchange(_applied, safe) == safe) return;
    Object().GetOrAdd<UiRect>().Span(safe.Min() / Screen::Size(), safe.Max() / Screen::Size());
}

}  // namespace Quillmarsh::Demo
