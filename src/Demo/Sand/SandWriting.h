#pragma once

#include "Beach/Ground/Footprints.h"
#include "Demo/Sand/MaskRig.h"
#include "Demo/Shore/ShoreClient.h"
#include "Demo/Walker/WalkerBody.h"

#include <deque>
#include <map>

namespace Quillmarsh::Demo {

/// Shows the notes that friends have written in the sand, and writes this player's own.
///
/// A note stays until a wave runs over it, and then fades; the server is told when that happens to someone else's.
/// A note left far behind is dropped, and comes again with its stretch.
class SandWriting : public Component {
public:
    /// Each note has a texture of its own. Any beyond this many wait until they are sent again.
    static constexpr int MostShown = 64;

    // Each of these three is the scene's first when unset.
    Ref<ShoreClient> shore;
    Ref<Beach::Footprints> footprints;
    Ref<WalkerBody> player;

    float stretchLength = 50;  ///< Metres; must be the server's.
    float width = 3.2f;        ///< Metres, as are the next two.
    float depth = 0.8f;
    float ahead = 1.5f;     ///< From the writer to the near edge of the words.
    float washFade = 1.5f;  ///< Seconds.

    /// The server's answers to `Write`, in order; the second with its reason.
    Signal<> OnWritten;
    Signal<const std::string&> OnRefused;

    int Showing() const { return static_cast<int>(_notes.size()); }

    /// Writes in front of the walker, for the friend with that code. False when it cannot be sent.
    bool Write(const std::string& toCode, const std::string& text);
    /// Shows words where `Write` would, and sends nothing.
    void Preview(const std::string& text);

protected:
    void Update() override;
    void OnDestroy() override;

private:
    /// Its object holds its mesh, and its material its mask.
    struct Note {
        int k = 0;
        Vec3 pos{0};
        Ref<SceneObject> go;
        MaterialPtr mat;
        float washAt = 0;           ///< Game time.
        std::optional<float> gone;  ///< When it began to fade.
        bool mine = false;
    };

    void Hook();
    void Hear(const ShoreClient::Msg& message);
    /// Ends the wait for the oldest own note; null when that is not shown.
    Note* TakePending();
    ShoreNote InFrontOfWalker(std::string id, std::string text) const;

    void Show(const ShoreNote& words, int k, bool mine);
    MaterialPtr MaterialFor(std::string_view text);
    bool FarBehind(Vec3 centre) const;
    /// Washes and fades a note; false once it is to go.
    bool Age(const std::string& id, Note& note);

    std::map<std::string, Note> _notes;
    std::deque<std::string> _pendingMine;
    ShaderPtr _shader;
    std::optional<MaskRig> _rig;
    bool _hooked = false;
};

}  // namespace Quillmarsh::Demo
