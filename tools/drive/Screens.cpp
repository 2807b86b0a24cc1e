/*
 * Reads the interface as a player sees it, from the list of graphics that Canvas shows on the
 * screen. The two text functions share ShownText as their filter, while PointOfTarget finds where
 * to tap a named object. Nothing is kept between calls.
 */
#include "Screens.h"

#include "Demo/UI/TrackedText.h"
#include "Engine/Canvas/Canvas.h"

namespace Quillmarsh::Drive {

namespace {

const Text* ShownText(const ShownGraphic& shown)
{
    const auto* text = dynamic_cast<const Text*>(shown.graphic);
    return text && !text->text.empty() && shown.alpha * text->color.a > 0 ? text : nullptr;
}

}  // namespace

std::vector<std::string> VisibleTexts()
{
    std::vector<std::string> texts;
    const Demo::TrackedText* lastTracked = nullptr;
    for (const ShownGraphic& shown : Canvas::ShownOnScreen()) {
        const Text* text = ShownText(shown);
        if (!text) continue;
        // The pieces of a letter-spaced text share one TrackedText, whose whole value is added at
        // the first piece; the rest of the run is skipped.
        const auto* tracked = text->Object().GetInParents<Demo::TrackedText>();
        if (!tracked)
            texts.push_back(text->text);
        else if (std::exchange(lastTracked, tracked) != tracked)
            texts.push_back(tracked->Value());
    }
    return texts;
}

int MissingGlyphs()
{
    int missing = 0;
    for (const ShownGraphic& shown : Canvas::ShownOnScreen())
        if (const Text* text = ShownText(shown)) missing += text->Layout().missing;
    return missing;
}

std::optional<Vec2> PointOfTarget(std::string_view name)
{
    std::optional<Vec2> named;
    std::optional<Vec2> childOfNamed;
    for (const ShownGraphic& shown : Canvas::ShownOnScreen()) {
        const SceneObject& object = shown.graphic->Object();
        if (!shown.takesInput || !object.Parent()) continue;
        const Vec2 middle = shown.graphic->Area().OnScreen().Centre();
        // Later graphics lie on top, so each match replaces the one before.
        if (object.name == name || object.Parent()->name + "/" + object.name == name) named = middle;
        if (object.Parent()->name == name) childOfNamed = middle;
    }
    return named ? named : childOfNamed;
}

}  // namespace Quillmarsh::Drive
