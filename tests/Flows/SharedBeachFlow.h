#pragma once

#include "Beach/Model/BeachFunction.h"
#include "Demo/Finds/DemoFinds.h"
#include "Engine/Scene/Scene.h"
#include "Support/GameTest.h"
#include "Support/StandInServer.h"

namespace Quillmarsh::Testing {

/// The whole game on a stand-in server, with a whelk lying on the dry sand of stretch 10.
class SharedBeachFlow : public GameTest {
protected:
    static constexpr int Stretch = 10;
    static constexpr float WhelkAt = 505;  ///< Metres along the shore.

    SharedBeachFlow()
    {
        game.server = server.Url();
        server.Lay(whelk);
    }

    ~SharedBeachFlow() override { game.Quit(); }

    /// Metres from the still-water line to the whelk.
    static float WhelkInland()
    {
        return 3.05f + 0.5f / Beach::BeachFunction::Slope(Beach::BeachParams::Default(), WhelkAt);
    }

    static Demo::DemoFinds& Finds() { return *Scene::First<Demo::DemoFinds>(); }
    static bool Ready() { return Finds().shore->Ready(); }

    /// The server's find of that id, if it shows.
    static Demo::DemoFind* Shown(std::string_view id)
    {
        for (Demo::DemoFind& find : Scene::All<Demo::DemoFind>())
            if (find.serverId == id) return &find;
        return nullptr;
    }

    [[nodiscard]] bool Until(const std::function<bool()>& condition)
    {
        return Eventually(condition, [this] { game.Step(); });
    }

    [[nodiscard]] bool UntilServerHas(std::string_view type, std::size_t count = 1)
    {
        return Until([&] { return server.Received(type).size() >= count; });
    }

    /// Starts, is greeted, begins the walk, and stands within reach of the whelk.
    void Join()
    {
        Start();
        // No game time passes, so that however slow the machine, the game does not give up on the server.
        EXPECT_TRUE(Eventually(Ready, [this] { game.App().Step(0); }));
        EXPECT_TRUE(game.Stand(WhelkAt - 2, WhelkInland(), 20, 40));
        Press("Begin");
        game.Wait(1.2);
        ASSERT_TRUE(Until([] { return Shown("whelk"); }));
    }

    void PickUp(const Demo::DemoFind& find)
    {
        game.Tap(Camera::Main()->WorldToScreen(find.TapCentre()));
        EXPECT_TRUE(game.WaitUntil([] { return Finds().Holding(); }));
        game.Wait(0.5);
    }

    /// "Keep" or "PutBack".
    void LetGo(std::string_view button)
    {
        Press(button);
        EXPECT_TRUE(game.WaitUntil([] { return !Finds().Busy(); }));
    }

    StandInServer server;
    Demo::ShoreFind whelk{
        .id = "whelk", .k = Stretch, .s = WhelkAt, .zone = "dry", .across = 0.5f, .asset = "shell_whelk_01"};
};

}  // namespace Quillmarsh::Testing
