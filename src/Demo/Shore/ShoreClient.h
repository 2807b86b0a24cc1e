#pragma once

#include "Demo/Shore/ShoreMessages.h"
#include "Engine/Core/Signal.h"
#include "Engine/Scene/Component.h"

namespace Quillmarsh::Demo {

class ShoreWorker;

/// The connection to the shared beach.
///
/// A worker thread keeps it open, reconnecting for ever; what arrives is handed to the listeners once per frame. A
/// message sent while no connection is open is dropped, so listeners say what matters again on every `OnReady`.
class ShoreClient : public Component {
public:
    using Msg = IncomingMessage;
    using Out = OutgoingMessage;
    using ShoreNote = Demo::ShoreNote;

    std::string serverUrl;  ///< "ws://host:8000/v2/ws"; empty plays alone. Read when the component is enabled.

    /// The server's greeting, also a repeated one.
    Signal<> OnReady;
    /// Every other message of the server's. It lasts for the call only.
    Signal<const Msg&> OnMessage;

    ShoreClient();
    ~ShoreClient() override;

    /// 16 hexadecimal digits, made and stored on first use.
    static std::string PlayerId();
    std::string Player() const { return PlayerId(); }
    const std::string& Url() const { return serverUrl; }
    bool Configured() const { return !serverUrl.empty(); }
    /// The server has greeted this player on the present connection.
    bool Ready() const { return _ready; }

    /// Asks for the finds of these stretches, and for news of them from now on.
    void Watch(std::vector<int> stretches);
    /// Claims a find. The claim lapses unless it is repeated while the find is held.
    void PickUp(int k, std::string id);
    void PutBack(int k, std::string id, float yawDegrees);
    void Keep(int k, std::string id);
    /// Asks for a newcomer's first finds, `s` metres along the shore.
    void Opening(float s);

    void Steps(int k, std::vector<float> prints);
    void Taps(std::string json);

    /// Asks for this player's code and for the list of friends.
    void AskFriends();
    void AddFriend(std::string code);
    void RemoveFriend(std::string code);

    /// Reports that a wave has reached another player's note.
    void Wash(int k, std::string id);
    void Write(int k, float x, float z, float yawRadians, std::string to, std::string text);
    void AskWaiting();

    void Post(const Out& message);
    /// Acts on one message of the inbox.
    void Hear(const Msg& message);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void HearGreeting(const Msg& greeting);

    /// Each worker has queues of its own, so one that is winding down cannot speak for its successor.
    std::unique_ptr<ShoreWorker> _worker;
    bool _ready = false;
};

}  // namespace Quillmarsh::Demo
