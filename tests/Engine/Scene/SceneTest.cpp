/*
 * Checks the life of scene objects, components and routines by stepping the engine and comparing
 * the order of what happened. A Witness appends a word to a shared string in each of its
 * callbacks, and the tests compare that string with the expected sequence. Hooks in its update and
 * destroy callbacks let a test destroy, create or signal from inside the engine's own loop. The
 * string belongs to the fixture and has to outlive every Witness, which decides how the fixture is
 * taken down.
 */
#include "Engine/Core/Signal.h"
#include "Engine/Core/Time.h"
#include "Support/EngineTest.h"

namespace Quillmarsh::Testing {
namespace {

/// Writes down the calls that it gets, and does what it is told in them.
class Witness : public Component {
public:
    // The hooks start as empty functions, so that the callbacks can call them without a check.
    std::function<void()> inUpdate = [] {};
    std::function<void()> inDestroy = [] {};

    explicit Witness(std::string& calls) : _calls(calls) {}

private:
    void OnCreate() override { _calls += "create "; }
    void OnEnable() override { _calls += "enable "; }
    void Start() override { _calls += "start "; }
    void LateUpdate() override { _calls += "late "; }
    void OnDisable() override { _calls += "disable "; }
    void OnPause() override { _calls += "pause "; }

    void Update() override
    {
        // The word is written before the hook runs, so whatever the hook adds comes after it, as
        // in "update heard ".
        _calls += "update ";
        inUpdate();
    }

    void OnDestroy() override
    {
        _calls += "destroy ";
        inDestroy();
    }

    std::string& _calls;
};

class Scenes : public EngineTest {
protected:
    // Taking the app down can still call witnesses, and they write to calls. That member is gone
    // by the time the base class is destroyed, so the app has to go first, here.
    ~Scenes() override { app.reset(); }

    Witness& NewWitness() { return Scene::Create("Witness").Add<Witness>(calls); }
    // Reading also empties the string, so each check sees only the calls since the one before.
    std::string TakeCalls() { return std::exchange(calls, {}); }

    std::string calls;
};

TEST_F(Scenes, AComponentLivesAsItsObjectAndItsParentsAllow)
{
    SceneObject& parent = Scene::Create("Parent");
    parent.SetActive(false);
    Witness& witness = parent.AddChild("Child").Add<Witness>(calls);
    Step();
    // Below an inactive parent not even the create callback comes, and searches pass the component
    // over.
    EXPECT_EQ(TakeCalls(), "");
    EXPECT_EQ(Scene::First<Witness>(), nullptr);

    parent.SetActive(true);
    Step();
    EXPECT_EQ(TakeCalls(), "create enable start update late ");
    EXPECT_EQ(Scene::First<Component>(), &witness);

    witness.SetEnabled(false);
    Step();
    witness.SetEnabled(true);
    Step();
    // Enabling again does not repeat create or start, and the step in between, while disabled,
    // adds nothing.
    EXPECT_EQ(TakeCalls(), "disable enable update late ");

    Restart();
    EXPECT_EQ(TakeCalls(), "pause disable destroy ");
}

TEST_F(Scenes, AnObjectMayDestroyItselfFromItsOwnCallback)
{
    Witness& witness = NewWitness();
    const Ref<Witness> ref = witness;
    const Ref<SceneObject> child = witness.Object().AddChild("Child");
    Signal<> signal;
    signal.Listen(witness, [&] { calls += "heard "; });
    // Destroying only marks the object: the second call changes nothing, the signal is still
    // heard, and the late update still comes before disable and destroy.
    witness.inUpdate = [&] {
        witness.Object().Destroy();
        witness.Object().Destroy();
        signal();
    };
    // The child must still be there while the parent's last callback runs.
    witness.inDestroy = [&] { EXPECT_TRUE(child); };

    Step();
    // The listener is tied to the witness, so this second signal must reach nobody.
    signal();
    EXPECT_EQ(TakeCalls(), "create enable start update heard late disable destroy ");
    EXPECT_EQ(Scene::ObjectCount(), 0u);

    NewWitness();  // takes over the freed slots
    // A new object now sits in the old place, and the old references must not take it for theirs.
    EXPECT_FALSE(ref);
    EXPECT_FALSE(child);
}

TEST_F(Scenes, WhatALastCallbackMakesOrDestroysIsSeenToInTheSameFrame)
{
    Witness& witness = NewWitness();
    SceneObject& other = Scene::Create("Other");
    // The child made here still gets its create and enable, but goes in the same frame without a
    // start or an update.
    witness.inDestroy = [&] {
        witness.Object().AddChild("Too late").Add<Witness>(calls);
        other.Destroy();
    };
    witness.Object().Destroy();
    Step();
    EXPECT_EQ(Scene::ObjectCount(), 0u);
    EXPECT_TRUE(TakeCalls().ends_with("destroy create enable disable destroy "));
}

TEST_F(Scenes, LoadingReplacesAllButWhatIsKeptAndCreatesComponentsOnlyOnceWired)
{
    const Ref<SceneObject> kept = Scene::Create("Kept");
    const Ref<SceneObject> dropped = Scene::Create("Dropped");
    Scene::KeepAcrossLoads(*kept);
    Scene::Define("Next", [&] {
        NewWitness();
        calls += "wired ";
    });
    // Time has to move on first, or the zero at the end would not show that loading resets it.
    Wait(1);

    EXPECT_FALSE(Scene::Load("Nowhere"));
    EXPECT_TRUE(Scene::Load("Next"));
    Step();
    EXPECT_TRUE(kept);
    EXPECT_FALSE(dropped);
    // "wired" comes first because the scene's function runs to its end before any component in it
    // is created.
    EXPECT_EQ(calls, "wired create enable start update late ");
    EXPECT_EQ(Time::SinceSceneLoad(), 0);
}

TEST_F(Scenes, ChildrenFollowTheirParentsAndCanKeepTheirPlaceInTheWorld)
{
    SceneObject& parent = Scene::Create("Parent");
    SceneObject& grandchild = parent.AddChild("Child").AddChild("Grandchild");
    grandchild.SetLocalPosition(Forward);
    EXPECT_TRUE(Near(grandchild.Position(), Forward));

    parent.SetLocal({10, 0, 0}, Euler(0, 90, 0), Vec3(2));
    // One unit forward is scaled to 2 and turned towards +x, which gives 10 + 2 = 12.
    EXPECT_TRUE(Near(grandchild.Position(), {12, 0, 0}));
    grandchild.SetParent(nullptr, SceneObject::Keep::WorldPlacement);
    // Once detached it keeps the turn and the scale of 2, so a unit forward still reaches 12 + 2 =
    // 14.
    EXPECT_TRUE(Near(grandchild.ToWorld(Forward), {14, 0, 0}));
}

/// Counts frames while it holds on to something.
Routine Count(int* frames, std::shared_ptr<int> /*held*/)
{
    // The count goes up only after a wait has ended, so it tells the frames that passed and not
    // the waits begun.
    for (;; ++*frames)
        co_await NextFrame();
}

Routine DelayThenCount(int* frames, std::shared_ptr<int> held)
{
    co_await Delay(0.49f);
    co_await Count(frames, std::move(held));
}

TEST_F(Scenes, ARoutineOutlivesDisablingAndReleasesWhatItHoldsWhenItIsStoppedOrItsOwnerGoes)
{
    const std::function<void(Component&, RoutineHandle)> endings[] = {
        [](Component&, RoutineHandle handle) { handle.Stop(); },
        [](Component& owner, const RoutineHandle&) { owner.StopAllRoutines(); },
        [](Component& owner, const RoutineHandle&) { owner.Object().Destroy(); },
    };
    for (const auto& end : endings) {
        Witness& owner = NewWitness();
        const auto held = std::make_shared<int>();
        int frames = 0;
        const RoutineHandle handle = owner.StartRoutine(DelayThenCount(&frames, held));
        owner.SetEnabled(false);
        Step(40);
        // At 60 steps a second, 0.49 s ends in step 30; counting begins with step 31 and reaches
        // 10 in step 40, although the owner is disabled.
        EXPECT_EQ(frames, 10);
        EXPECT_GT(held.use_count(), 1);

        end(owner, handle);
        Step(5);
        // An ending that takes effect only at the end of the frame may let one more count through.
        EXPECT_LE(frames, 11);
        // Only the test's own pointer is left, so both the outer and the inner routine have let go
        // of theirs.
        EXPECT_EQ(held.use_count(), 1);
        EXPECT_FALSE(handle.Running());
    }
}

Routine StopItself(Component* owner, std::string* calls)
{
    co_await NextFrame();
    // The text is long enough to need memory of its own, and it is read after the stop. The
    // routine's locals must therefore stay alive until its next wait.
    const std::string local = "a local that is too long to lie in the string itself";
    owner->StopAllRoutines();
    *calls = local;
    co_await NextFrame();
    *calls = "went on";
}

TEST_F(Scenes, ARoutineThatStopsItselfEndsAtItsNextWait)
{
    std::string reached;
    Witness& owner = NewWitness();
    owner.StartRoutine(StopItself(&owner, &reached));
    Step(5);
    EXPECT_TRUE(reached.starts_with("a local"));
}

}  // namespace
}  // namespace Quillmarsh::Testing
