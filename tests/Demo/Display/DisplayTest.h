#pragma once

#include "Demo/Display/DemoShelf.h"
#include "Engine/Core/Time.h"
#include "Support/EngineTest.h"

namespace Quillmarsh::Demo {

/// A shelf and its box before a walker who stands at the origin and looks along +z, with no beach around them.
class DisplayTest : public Testing::EngineTest {
protected:
    DisplayTest()
    {
        Scene::Assemble([&] {
            auto& walker = Scene::Create("Walker").Add<WalkerBody>();
            walker.head = walker.Object().AddChild("Head");
            walker.startPitch = 0;
            eye = walker.head->Add<Camera>();
            Scene::Create("Look").Add<LookDev::LookDevProfileApplier>();
            shelf = Scene::Create("Shelf").Add<DemoShelf>();
        });
        box = shelf->box;
    }

    /// A second after the last.
    PlayerCollection::Entry Keep(const std::string& asset, const std::string& url = "")
    {
        Time::SetUtc(Time::Utc() + 1);
        PlayerCollection::Add(asset, asset.substr(0, asset.find('_')), url, url);
        return PlayerCollection::Entries().back();
    }

    Ref<Camera> eye;
    Ref<DemoShelf> shelf;
    Ref<CornellBox> box;
};

}  // namespace Quillmarsh::Demo
