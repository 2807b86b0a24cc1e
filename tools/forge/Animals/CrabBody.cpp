/*
 * Builds the ghost crab's mesh, colour map and skeleton from formulas in millimetres, and returns
 * it as a model in metres. GhostCrab adds the shell first, because the limbs hang from its bone,
 * and then runs Limbs for each side. Limbs works in right-hand coordinates, mirrors them through
 * OnSide and records the bones it adds in CrabBones. CrabClips poses those bones, so it has to
 * come after the limbs.
 */
#include "Animals.h"
#include "Crab.h"
#include "Figure.h"
#include "Kit/Noise.h"

namespace Quillmarsh::Forge {
namespace {

constexpr Color Straw{0.72f, 0.66f, 0.54f, 0.5f};
constexpr Color Ochre{0.78f, 0.64f, 0.38f, 0.5f};
constexpr Color Ivory{0.87f, 0.84f, 0.77f, 0.4f};
constexpr Color Umber{0.36f, 0.29f, 0.21f, 0.6f};
constexpr Color Cornea{0.05f, 0.05f, 0.06f, 0.15f};

constexpr Vec3 ShellCentre{0, 21, 0};
constexpr Vec3 ShellRadii{18.5f, 9.5f, 15.5f};
constexpr float ShellTilt = -14;  ///< Degrees; it carries its face high.

/// The joints of a right leg.
struct LegPlan {
    Vec3 hip;
    Vec3 knee;
    Vec3 tip;
};

// From the front, and no more than CrabBones::Side::legs has room for, since GhostCrab loops over
// this table and AddLeg writes into that array.
constexpr LegPlan Legs[] = {{{13, 16.5f, 6}, {32, 27, 16}, {44, 0, 27}},
                            {{14, 15.5f, 1}, {37, 28, 4}, {55, 0, 8}},
                            {{13, 14.5f, -4}, {36, 27, -10}, {53, 0, -16}},
                            {{11, 14, -9}, {27, 23, -21}, {39, 0, -32}}};

/// The map's patches.
struct Patches {
    Rect limb;
    Rect claw;
    Rect eye;
};

/// A rounded box, wider at the face than at the back. u goes round from the back, v from the top down.
Vec3 OnShell(Vec2 uv)
{
    const Vec3 ray{std::sin(Pi * uv.y) * Sine(uv.x), std::cos(Pi * uv.y), -std::sin(Pi * uv.y) * Sine(uv.x + 0.25f)};
    // Fifth powers make the outline nearly square from above; the third powers below round it more
    // gently from top to side.
    const float plan = std::pow(std::pow(std::abs(ray.x), 5.0f) + std::pow(std::abs(ray.z), 5.0f), 0.2f);
    Vec3 p = ray / std::cbrt(std::pow(plan, 3.0f) + std::pow(std::abs(ray.y), 3.0f));
    // At middle height the width factor runs from 0.82 at the back (z = -1) to 1.02 at the face (z
    // = 1).
    p.x *= 0.92f + 0.1f * p.z + 0.06f * p.y;
    p.y -= 0.22f * Square(p.z) * Clamp01(p.y);
    return p;
}

// `p` is in millimetres, which keeps the grain of the limbs in step with the shell's. Adding 9
// keeps the pale spots from following the dark ones.
Color Speckled(Color ground, Vec3 p)
{
    const Color mottled = Lerp(ground, Umber, 0.5f * Ramp(0, 0.6f, Fractal(p * 0.35f, 4, 0.75f)));
    return Lerp(Lerp(mottled, Umber, Spots(p * 1.1f, 0.6f)), Ivory, 1.5f * Spots(p * 0.7f + 9.0f, 0.5f));
}

Color ShellColour(Vec2 uv)
{
    // The mesh takes its shape from the same function, so the markings stay in place on it. The
    // uprights of the H stand 0.2 from the middle at z = -0.1 and bend out to 0.325 at z = 0.4.
    const Vec3 p = OnShell(uv);
    const Vec2 above{std::abs(p.x), p.z};
    // The H that every crab has pressed into its back.
    const float groove = Bump(0.2f + 0.5f * Square(p.z + 0.1f), 0.06f, above.x) * Bump(-0.1f, 0.6f, p.z) +
                         Bump(-0.12f, 0.06f, p.z) * Ramp(0.24f, 0.16f, above.x);
    const Color back = Lerp(Speckled(Straw, p * ShellRadii), Umber, 0.55f * groove);
    // The back's colour reaches lower behind: its blend starts at y = -0.1 on the front half, but
    // at -1.1 where z = -1.
    Color colour =
        Lerp(Lerp(Ivory, Ochre, 0.35f * Bump(0.2f, 0.5f, p.y)), back, Ramp(-0.1f - Clamp01(-p.z), 0.5f, p.y));
    colour = Lerp(colour, Ivory, 0.7f * Bump(0.52f, 0.07f, p.y));

    const Vec2 face{above.x, p.y};
    const float socket = Blot({0.52f, 0.33f}, {0.36f, 0.11f}, face, 0.7f);
    // One line down the middle and one on each side that slants outwards, from 0.2 at y = 0 to
    // 0.34 at y = -0.4.
    const float jaws =
        (Bump(0, 0.025f, face.x) + Bump(0.2f - 0.35f * face.y, 0.04f, face.x)) * Ramp(0.15f, -0.1f, face.y);
    return Lerp(colour, Umber, Ramp(0.4f, 0.6f, p.z) * (0.5f * socket + 0.35f * jaws));
}

Patches PaintLimbs(Figure& figure)
{
    // The noise is sampled on a cylinder rather than on flat uv, so that it meets itself where u
    // wraps round. The limb pieces share this one patch, so each darkens towards its own end.
    const auto limb = [](Vec2 uv) {
        const Vec3 p{4.5f * Sine(uv.x), 4.5f * Sine(uv.x + 0.25f), 36 * uv.y};
        const Color shell = Lerp(Speckled(Lerp(Straw, Ochre, 0.5f), p), Ivory, 0.2f + 0.5f * Bump(0.1f, 0.3f, uv.y));
        return Lerp(shell, Umber, 0.45f * Ramp(0.82f, 1, uv.y));
    };
    const auto claw = [](Vec2 uv) {
        const Vec3 p{4 * Sine(uv.x), 4 * Sine(uv.x + 0.25f), 16 * uv.y};
        return Lerp(Ivory, Ochre, 0.6f * Ramp(0.45f, 0, uv.y)) * (0.96f + 0.12f * Spots(p * 0.9f, 0.9f));
    };
    const auto eye = [](Vec2 uv) { return Lerp(Straw, Cornea, Ramp(0.4f, 0.46f, uv.y + 0.07f * Sine(uv.x + 0.25f))); };
    // These fill a strip 6 high; GhostCrab paints the shell from 6 onwards, so a taller patch
    // would run into it.
    return {figure.Paint({0, 0, 6, 6}, limb), figure.Paint({6, 0, 6, 6}, claw), figure.Paint({12, 0, 4, 6}, eye)};
}

/// Builds the limbs of one side. Every piece of a crab is rigid, so each follows one bone.
struct Limbs {
    Figure& figure;
    Patches patches;
    CrabBones::Side& side;
    Bone shell;

    Bone Joint(const std::string& name, Bone parent, Vec3 at) const
    {
        return figure.skeleton.Add((side.sign < 0 ? "left " : "right ") + name, parent, OnSide(side.sign, at));
    }

    void Piece(Bone bone, Rect patch, Vec3 flat, const std::vector<Ring>& rings, int around = 6) const
    {
        const auto shape = [&](Vec2 uv) { return SkinPoint{OnSide(side.sign, Tube(rings, flat, uv)), bone}; };
        // With 6 around, there is one step along for each gap between rings: 6 rings give 5.
        // Rounder pieces get extra steps, as the eye does, whose 6 rings with 8 around give 7.
        figure.Add({shape, patch, {around, static_cast<int>(rings.size()) + around - 7}, {3, 2}});
    }

    /// A swelling segment that reaches a little into its neighbours at both ends.
    void Segment(Bone bone, Vec3 from, Vec3 to, Vec3 flat, Vec2 radii) const
    {
        // The rings of zero radius close the segment this far beyond each joint. `from` and `to`
        // must differ, or there is no direction to normalize.
        const Vec3 overlap = normalize(to - from) * radii.x;
        Piece(bone, patches.limb, flat,
              {{from - overlap, Vec2(0)},
               {from, radii * 0.72f},
               {mix(from, to, 0.35f), radii},
               {mix(from, to, 0.75f), radii * 0.92f},
               {to, radii * 0.68f},
               {to + overlap, Vec2(0)}});
    }

    void AddLeg(int number) const
    {
        const auto [hip, knee, tip] = Legs[number];
        CrabBones::Leg& leg = side.legs[number];
        leg.upper = Joint("leg " + std::to_string(number), shell, hip);
        leg.lower = Joint("shin " + std::to_string(number), leg.upper, knee);
        leg.tip = OnSide(side.sign, tip);

        // The normal of the plane the leg bends in. Hip, knee and tip must not lie on one line, or
        // the cross product vanishes.
        const Vec3 flat = normalize(cross(knee - hip, tip - knee));
        // The part of the hip-to-knee direction that is square to the shin, so the shin bulges
        // away from the hip.
        const Vec3 bow = normalize(cross(tip - knee, flat));
        const Vec3 wrist = mix(knee, tip, 0.3f) + bow * 3.0f;
        const Vec3 ankle = mix(knee, tip, 0.66f) + bow * 3.2f;
        Segment(leg.upper, hip, knee, flat, {2.1f, 3.8f});
        Segment(leg.lower, knee, wrist, flat, {1.7f, 2.5f});
        Segment(leg.lower, wrist, ankle, flat, {1.3f, 1.9f});
        Piece(leg.lower, patches.limb, flat,
              {{ankle, {0.9f, 1.2f}}, {mix(ankle, tip, 0.5f) + bow * 0.6f, {0.8f, 1.1f}}, {tip, Vec2(0)}});
    }

    /// Held before the face, with the fingers pointing down and inwards.
    void AddClaw(float size) const
    {
        constexpr Vec3 Shoulder{11, 16, 10};
        constexpr Vec3 Elbow{22, 17, 18};
        constexpr Vec3 Wrist{17.5f, 17.5f, 24};
        const Vec3 along = normalize(Vec3(-0.78f, -0.58f, 0.2f));
        const Vec3 flat = normalize(cross(along, Up));
        const Vec3 top = cross(flat, along);
        // `size` scales the hand about the wrist and leaves the arm's joints where they are: at
        // 1.15, the finger's hinge at 10 lies 11.5 mm along.
        const auto at = [&](float out, float up) { return Wrist + (along * out + top * up) * size; };
        const auto ring = [&](float out, float up, Vec2 radii) { return Ring{at(out, up), radii * size}; };

        side.arm = Joint("arm", shell, Shoulder);
        side.hand = Joint("hand", side.arm, Wrist);
        side.finger = Joint("finger", side.hand, at(10, 2.8f));
        // Both segments follow the arm bone, so the elbow keeps its angle.
        Segment(side.arm, Shoulder, Elbow, Up, Vec2(3.2f, 2.6f) * size);
        Segment(side.arm, Elbow, Wrist, Up, Vec2(3.2f, 3) * size);
        Piece(side.hand, patches.claw, flat,
              {ring(-1, 0, {0, 0}), ring(0.8f, 0, {2.3f, 3.3f}), ring(5, 0, {3.2f, 5.2f}), ring(9.5f, 0, {2.5f, 5}),
               ring(11.5f, 0, {0, 0})},
              10);
        // The fixed finger. Its root is left open, as it starts at 8, inside a palm that ends at
        // 11.5.
        Piece(side.hand, patches.claw, flat,
              {ring(8, -2.4f, {1.8f, 2.4f}), ring(12.5f, -2.9f, {1.3f, 1.8f}), ring(16, -2.4f, {0.8f, 1.1f}),
               ring(19, -1, {0, 0})});
        // The moving finger starts at 8.5, behind its hinge at 10, so its root stays in the palm.
        Piece(side.finger, patches.claw, flat,
              {ring(8.5f, 2.6f, {1.6f, 2}), ring(12.5f, 3, {1.3f, 1.6f}), ring(16.5f, 1.9f, {0.8f, 1}),
               ring(19.3f, -0.6f, {0, 0})});
    }

    void AddEye() const
    {
        constexpr Vec3 Socket{5, 26, 12.2f};
        const Vec3 stalk = normalize(Vec3(0.28f, 1, 0.06f));
        const auto ring = [&](float up, float radius) { return Ring{Socket + stalk * up, Vec2(radius)}; };
        side.eye = Joint("eye", shell, Socket);
        Piece(
            side.eye, patches.eye, Forward,
            {ring(-1, 1.4f), ring(3.5f, 1.1f), ring(6.5f, 1.45f), ring(9.5f, 1.95f), ring(12.6f, 1.6f), ring(13.6f, 0)},
            8);
    }
};

}  // namespace

Model GhostCrab()
{
    Figure figure;
    CrabBones bones{.shell = figure.skeleton.Add("shell", Skeleton::Root, ShellCentre), .sides = {{{-1}, {1}}}};
    const auto shell = [&](Vec2 uv) {
        return SkinPoint{ShellCentre + Euler(ShellTilt, 0, 0) * (OnShell(uv) * ShellRadii), bones.shell};
    };
    figure.Add({shell, figure.Paint({0, 6, 16, 10}, ShellColour), {24, 14}, {8, 4}});

    const Patches patches = PaintLimbs(figure);
    for (CrabBones::Side& side : bones.sides) {
        const Limbs limbs{figure, patches, side, bones.shell};
        for (int leg = 0; leg < std::ssize(Legs); ++leg)
            limbs.AddLeg(leg);
        // The Eat clip also picks its arm angles by side, so swapping the large and small claws
        // means changing both.
        limbs.AddClaw(side.sign > 0 ? 1.15f : 0.75f);
        limbs.AddEye();
    }
    figure.clips = CrabClips(figure.skeleton, bones);
    return figure.ToModel("Ghost crab", 0.001f);
}

}  // namespace Quillmarsh::Forge
