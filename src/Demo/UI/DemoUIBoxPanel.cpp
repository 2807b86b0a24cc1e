/*
 * Builds and runs the side panel where the player changes the box: its layout, its light or its
 * wall colour. SetPanel opens and closes it, while SlidePanel, stepped with the frame time, moves
 * it in from the right and reports how much of the screen it covers. ShowTab empties the body and
 * refills it through one of three Add methods, which draw their choices with Tile. A tap on a tile
 * applies the choice and runs ShowTab again, so the frame around the current tile is read afresh
 * from the box and not kept here.
 */
#include "Audio/ClickSignal.h"
#include "Demo/Collection/BoxArrangement.h"
#include "Demo/Display/CornellBox.h"
#include "Demo/Display/DemoShelf.h"
#include "Demo/UI/DemoUI.h"
#include "Demo/UI/Palette.h"
#include "Demo/UI/Wording.h"
#include "Engine/Core/Time.h"
#include "Engine/Platform/Screen.h"

namespace Quillmarsh::Demo {
namespace {

using namespace Anchor;
using namespace Palette;

constexpr float PanelWidth = 560;
constexpr float SlideSeconds = 0.25f;
constexpr std::array<std::string_view, 3> Tabs{"Layout", "Light", "Wall"};

constexpr int TilesPerRow = 3;
constexpr float TileW = 150;
constexpr float TileH = 112;  ///< Of the picture; the name stands below it.
constexpr float TileGap = 22;
constexpr float NameBand = 40;

/// The box from the front, with its compartments.
void LayoutDiagram(const UiRect& picture, const BoxLayouts::Layout& layout)
{
    constexpr float Border = 0.07f;
    constexpr float Gap = 0.035f;
    // These anchors make the box square in a picture that is not: 0.6272 of 150 wide and 0.84 of
    // 112 high are both about 94.
    const Picture& box = ScreenBuilder::Fill(picture, "Box", Wood, {0.1864f, 0.08f}, {0.8136f, 0.92f});
    // Each cell includes one gap, so one gap is added back for the last cell. With three columns a
    // cell is 0.895 / 3, about 0.298, and the last compartment ends at 0.07 + 0.895 - 0.035 =
    // 0.93, just inside the border.
    const Vec2 cell = (1 - 2 * Border + Gap) / Vec2(layout.columns, layout.rows);
    for (const auto& [x, y, width, height] : layout.compartments) {
        // Rows count down from the top but anchors count up from the bottom, hence the flip with y
        // + height.
        const Vec2 corner{Border + cell.x * x, 1 - Border - cell.y * (y + height) + Gap};
        ScreenBuilder::Fill(box, "Compartment", Lining, corner, corner + cell * Vec2(width, height) - Gap);
    }
}

/// The colour of the shade, with a lit patch on the sun's side that is the larger the higher the sun stands.
void LightSwatch(const UiRect& picture, const CornellBox::LightLook& light)
{
    const Color shade = (light.ambientGround * light.ambient * 1.2f).WithAlpha(1);
    const Color lit = Lerp(shade, light.colour * Clamp01(light.intensity * 0.22f + 0.45f), 0.85f).WithAlpha(1);
    // A sun at 10 degrees gives a patch of 0.55 of the picture, one at 45 degrees 0.9.
    const float patch = Lerp(0.55f, 0.9f, InverseLerp(10, 45, light.elevation));
    const float left = std::sin(light.azimuth * Deg2Rad) > 0 ? 1 - patch : 0;
    ScreenBuilder::Fill(picture, "Shade", shade);
    ScreenBuilder::Fill(picture, "Lit", lit, {left, 1 - patch}, {left + patch, 1});
}

std::string WentBack(int count)
{
    if (count == 0) return "";
    return count == 1 ? "One find went back to the shelf" : Wording::Words(count) + " finds went back to the shelf";
}

}  // namespace

void DemoUI::BuildPanel()
{
    UiRect& panel = Backdrop(*_boxUI, "Panel", 0.7f, 0.92f).Area();
    // Starts one panel width beyond the right edge, which is where SlidePanel puts it when closed.
    // Raising anchorMax to the top makes it as tall as the screen.
    panel.Place(BottomRight, MiddleRight, {PanelWidth, 0}, {PanelWidth, 0}).anchorMax = TopRight;
    _boxPanel = panel;
    _boxPanelUI = HiddenGroup(panel);

    for (int i = 0; i < std::ssize(Tabs); ++i) {
        Button& tab = Clickable(Fill(panel, "Tab " + std::string(Tabs[i]), Colors::Clear), [this, i] { ShowTab(i); });
        Place(tab, {TopLeft, {34 + 160 * i, -26}, {150, 48}});
        _tabLabels.emplace_back(Tracked(tab, Tabs[i], _fellSC, 28, Foam, 0.12f));
    }
    Place(Fill(panel, "Rule", Foam.WithAlpha(0.25f)), {TopCentre, {0, -84}, {500, 1.5f}});
    _tabBody = Layer(panel, "Body").Stretch({.left = 34, .bottom = 100, .right = 20, .top = 104});
    Place(MakeButton(panel, "Done", "Done", Face::Filled, [this] { SetPanel(false); }),
          {BottomRight, {-30, 30}, {152, 58}});
}

void DemoUI::SetPanel(bool open)
{
    // The exchange stores the new state and compares the old one, so asking twice for the same
    // state neither restarts the fades nor clicks again.
    if (!_boxPanel || std::exchange(_panelOpen, open) == open) return;
    if (open) {
        shelf->box->Select(-1);
        ShowTab(_tab);
    }
    StartFade(_boxPanelUI, open, SlideSeconds);
    StartFade(_boxMainUI, !open, SlideSeconds);
    _boxHint->text = open ? "" : BoxWords(shelf->box->Selected());
    Audio::ClickSignal::Click(ClickStrength);
}

float DemoUI::SlidePanel()
{
    // Unscaled time keeps the slide at a quarter of a second whatever the game's time scale.
    // Turning round halfway goes on from where the panel is.
    _panelK = MoveTowards(_panelK, _panelOpen ? 1 : 0, Time::UnscaledDelta() / SlideSeconds);
    const float k = Smoothstep(_panelK);
    _boxPanel->position = {(1 - k) * PanelWidth, 0};
    const float width = Screen::Width();
    // The share of the width from the panel's left edge to the right of the screen: an edge at
    // 1440 of 1920 gives 0.25.
    return k > 0 && width > 0 ? Clamp01(1 - _boxPanel->OnScreen().x / width) : 0;
}

void DemoUI::ShowTab(int t)
{
    _tab = t;
    for (int i = 0; i < std::ssize(_tabLabels); ++i)
        _tabLabels[i]->SetColor(Foam.WithAlpha(i == t ? 1 : 0.45f));

    // Must stand in the order of Tabs, since one index picks both the label and the method.
    constexpr std::array AddTiles{&DemoUI::AddLayoutTiles, &DemoUI::AddLightTiles, &DemoUI::AddWallTiles};
    _tabBody->DestroyChildren();
    (this->*AddTiles[t])();
}

void DemoUI::AddLayoutTiles()
{
    for (int i = 0; const BoxLayouts::Layout& layout : BoxLayouts::All()) {
        // The handler holds a reference to the layout, so the list has to outlive the tiles.
        const auto choose = [this, &layout] { _boxHint->text = WentBack(shelf->box->SetLayout(layout)); };
        LayoutDiagram(Tile(i++, layout.name, layout.id == shelf->box->Layout().id, choose), layout);
    }
}

void DemoUI::AddLightTiles()
{
    for (int i = 0; const CornellBox::LightLook& light : CornellBox::Lights) {
        const auto choose = [this, &light] { shelf->box->SetLight(light.id); };
        LightSwatch(Tile(i++, light.name, light.id == BoxArrangement::Light(), choose), light);
    }
}

void DemoUI::AddWallTiles()
{
    for (int i = 0; const CornellBox::WallLook& wall : CornellBox::Walls) {
        const auto choose = [this, &wall] { shelf->box->SetWall(wall.id); };
        Fill(Tile(i++, wall.name, wall.id == BoxArrangement::Wall(), choose), "Swatch", wall.colour);
    }
}

UiRect& DemoUI::Tile(int i, std::string_view name, bool current, std::function<void()> onTap)
{
    constexpr Vec2 Size{TileW, TileH + NameBand};
    constexpr float Border = 4;
    // Tile 4 gets cell {1, -1} and so stands at {172, -174}: second column, second row, with y
    // going down.
    const Int2 cell{i % TilesPerRow, -(i / TilesPerRow)};
    const UiRect& tile =
        Place(Layer(*_tabBody, "Tile " + std::string(name)), {TopLeft, Vec2(cell) * (Size + TileGap), Size});

    // Drawn before the picture and 4 units larger on each side, so that only its rim shows around
    // it.
    if (current) Place(Fill(tile, "Current", Foam), {TopCentre, {0, Border}, Vec2(TileW, TileH) + 2 * Border});
    Picture& picture = Place(Fill(tile, "Picture", {0, 0, 0, 0.35f}), {TopCentre, {0, 0}, {TileW, TileH}});
    // The choice is applied first, because ShowTab then rebuilds the tiles and asks the box which
    // one is current.
    Clickable(picture, [this, onTap = std::move(onTap)] {
        onTap();
        ShowTab(_tab);
    });
    Text& label = Place(Aside(tile, "Name", std::string(name), 19, TopCentre), {BottomCentre, {0, 4}, {170, 30}});
    if (current) label.color = Foam;
    return picture.Area();
}

}  // namespace Quillmarsh::Demo
