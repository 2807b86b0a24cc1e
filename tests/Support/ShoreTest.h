#pragma once

#include "Demo/Shore/ShoreClient.h"
#include "Support/EngineTest.h"
#include "Support/StandInServer.h"

namespace Quillmarsh::Testing {

/// An engine whose scene holds a connection to a stand-in server. It is off until `Connect`.
class ShoreTest : public EngineTest {
protected:
    ShoreTest()
    {
        shore = Scene::Create("Shore").Add<Demo::ShoreClient>();
        shore->SetEnabled(false);
        shore->serverUrl = server.Url();
    }

    /// Runs frames until the condition holds.
    [[nodiscard]] bool Until(const std::function<bool()>& condition)
    {
        return Eventually(condition, [this] { Step(); });
    }

    void Connect()
    {
        shore->SetEnabled(true);
        EXPECT_TRUE(Until([this] { return shore->Ready(); }));
    }

    /// The messages of a type that the server has, once all that was posted so far has reached it. Runs no frame.
    std::vector<Demo::OutgoingMessage> Sent(std::string_view type)
    {
        const std::size_t marks = server.Received("waiting").size();
        shore->AskWaiting();
        EXPECT_TRUE(Eventually([&] { return server.Received("waiting").size() > marks; }));
        return server.Received(type);
    }

    StandInServer server;
    Ref<Demo::ShoreClient> shore;
};

}  // namespace Quillmarsh::Testing
