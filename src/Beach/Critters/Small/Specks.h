#pragma once

#include "Engine/Render/MeshRenderer.h"

#include <string>

namespace Quillmarsh::Beach {

/// Renderers for creatures too small and short-lived to own one. Each frame they are handed out in drawing order,
/// and those left over are switched off.
class Specks {
public:
    /// `nameOf` names the object that is made for a place in the order.
    explicit Specks(std::string (*nameOf)(int)) : _nameOf(nameOf) {}

    struct Look {
        const MeshPtr& mesh;
        const MaterialPtr& material;
        float size;
    };

    void Begin() { _drawn = 0; }
    void Draw(SceneObject& parent, const Look& look, Vec3 position, Quat pose, float groundY);
    void End();

    int Drawn() const { return _drawn; }

private:
    std::string (*_nameOf)(int);
    std::vector<Ref<MeshRenderer>> _renderers;
    int _drawn = 0;
};

}  // namespace Quillmarsh::Beach
