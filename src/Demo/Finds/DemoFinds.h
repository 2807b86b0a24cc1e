#pragma once

#include "Beach/Ground/PebbleScatter.h"
#include "Demo/Finds/DemoFind.h"
#include "Demo/Finds/FindModel.h"
#include "Demo/Finds/FindSettings.h"
#include "Demo/Shore/ShoreClient.h"
#include "Demo/Walker/DemoGround.h"
#include "Demo/Walker/WalkerBody.h"
#include "LookDev/Look/LookDevProfileApplier.h"

#include <map>

namespace Quillmarsh::Demo {

/// Owns every find on the beach and the one in the hand.
///
/// On the endless beach it keeps the stretches of shore around the walker stocked, from the shared beach's server
/// or with a deal of its own. In the cove it lays finds at fixed spots and replaces those that are kept. A find goes
/// from the sand through `Lifting` to `Holding`, and from there through `Returning` or `Keeping`.
///
/// Each group of private functions below has a source file of its own, DemoFinds<Group>.cpp.
class DemoFinds : public Component, public FindSettings {
public:
    using Spot = FindSpot;
    using Zone = FindZone;
    enum class State { Idle, Lifting, Holding, Returning, Keeping };

    Ref<DemoGround> ground;
    Ref<WalkerBody> player;
    Ref<LookDev::LookDevProfileApplier> applier;
    Ref<ShoreClient> shore;             ///< Found or made at the start when unset.
    Ref<Beach::PebbleScatter> pebbles;  ///< Found at the start when unset.

    /// The screen point that a kept find flies to; without one it sinks away.
    std::function<std::optional<Vec2>()> CollectionOnScreen;
    /// True as a find leaves the sand, false as it begins to leave the hand.
    Signal<bool> OnHoldingChanged;
    /// With the new `Kept`, once the find is in the collection.
    Signal<int> OnKept;

    /// The folder of the packaged models.
    static Path Root();
    static std::string TypeOf(std::string_view asset);
    static bool OpeningKept(int spot);
    static void MarkOpeningKept(int spot);

    bool Endless() const { return ground && ground->tiles; }
    const LookDev::LookDevProfile* CurrentProfile() const { return applier ? applier->Current() : nullptr; }
    bool Busy() const { return _state != State::Idle; }
    bool Holding() const { return _state == State::Holding; }
    /// 0 on the sand, 1 in the hand.
    float LiftAmount() const { return _lift; }
    /// Finds kept in this run; pebbles never count.
    int Kept() const { return _keptCount; }

    /// Null unless `Busy`.
    DemoFind* Held() const { return _held.Get(); }
    bool IsHeld(const DemoFind* find) const { return find && find == Held(); }
    std::string HeldName() const;
    std::optional<Rarity::Tier> HeldTier() const;
    /// "wet sand, 512 m along the shore"; empty in the cove.
    std::string HeldWhere() const;
    /// The find on the sand that is nearest to a point, seen from above, if any is nearer than `within`.
    DemoFind* NearestOnBeach(Vec3 point, float within) const;

    /// Only while idle.
    void PickUp(Ref<DemoFind> find);
    bool PickUpPebble(const Beach::PebbleScatter::Picked& picked);

    /// Only while `Holding`. A drag across the whole screen turns the find once around.
    void RotateHeld(Vec2 screenDelta);
    void ZoomHeld(float factor);
    void PutBack();
    void Keep();

private:
    /// A find to be made.
    struct SpawnOrder {
        std::string asset;
        Spot spot;
        int spotIndex = -1;
        DealKey key = NoDealKey;
        std::optional<int> owner = {};  ///< The loaded stretch that it goes with.
        float revealAt = -1;            ///< Game time before which it stays hidden.
        std::optional<ShoreFind> server = {};
        bool rise = false;
    };

    void OnCreate() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnPause() override;

    const Beach::BeachParams& Params() const;
    void Release(DemoFind& find);

    // Cove
    void LayOutCove(std::span<const std::string> order, SeededRandom& random);
    Routine ReplaceLater();
    void SpawnReplacement();

    // Stretches
    void PlanOpening(std::span<const std::string> order);
    void Stream();
    void LayOutOpening();
    bool LoadStretchesAround(float s);
    bool ReleaseStretchesFarFrom(float s);

    // Shared
    void WatchStretches();
    void OnShore(const ShoreClient::Msg& message);
    void MirrorStretch(int k, std::span<const ShoreFind> listed);
    DemoFind* ServerFind(int k, std::string_view id) const;
    Spot ServerSpot(const ShoreFind& offered) const;
    void SpawnServer(const ShoreFind& offered, bool rise);
    void RemoveServer(int k, std::string_view id);
    void ClaimHeld();
    void Snatched();

    // Spawn
    Routine Spawn(SpawnOrder order);
    DemoFind& Register(const SpawnOrder& order);
    std::shared_ptr<GltfImport> NewImport(const DemoFind& find) const;
    FindModel::Look LookOf(const DemoFind& find) const;
    void Seat(DemoFind& find, const Spot& spot);

    // Hold
    void PlanHoldPose();
    bool WantsExamineModel(const Ref<DemoFind>& find) const;
    Routine SwapToExamine(Ref<DemoFind> find);
    void PoseHeld();
    void EmptyHand();

    // Keep
    void FinishPutBack();
    Routine KeepRoutine();
    Routine FlyTo(Vec2 screenPoint);
    Routine SinkAway();
    void FinishKeep();

    // Tide
    void UpdateDeliveries();
    bool TryDeliver(const LookDev::LookDevProfile& look);

    // Highlights
    void UpdateGlance();
    void UpdateGlows();
    void UpdateShadowDistance();
    void RestoreShadowDistance();

    State _state = State::Idle;
    Ref<DemoFind> _held;
    float _lift = 0;
    Vec3 _holdLocalPos{0};  ///< The hold pose, as the head sees it.
    Quat _holdLocalRot = NoRotation;
    Quat _spin = NoRotation;  ///< The player's turning on top of that.
    float _holdDist = 0;
    float _holdRadius = 0;
    float _zoom = 1;  ///< A share of the hold distance.
    float _zoomShown = 1;
    float _nextRenew = 0;
    RoutineHandle _keeping;
    int _keptCount = 0;

    std::set<std::string> _library;
    std::vector<std::string> _pool;
    std::set<int> _usedSpots;
    std::set<std::string> _onBeach;
    std::set<DealKey> _kept;

    std::map<int, std::vector<Ref<DemoFind>>> _stretches;
    std::set<int> _serverStretches;
    std::vector<Spot> _openingAt;
    std::vector<std::string> _opening;  ///< Empty once they have been laid out.
    float _nextStream = 0;
    float _serverWaitUntil = 0;

    std::optional<float> _nextDelivery;
    RoutineHandle _delivering;

    Ref<DemoFind> _glanced;
    std::optional<float> _savedShadowDistance;
    MaterialPtr _glassShadowMat;
    MaterialPtr _glowMat;
};

}  // namespace Quillmarsh::Demo
