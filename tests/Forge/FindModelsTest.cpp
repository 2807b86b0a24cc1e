#include "Demo/Collection/Subtypes.h"
#include "Engine/Gltf/DecodedModel.h"
#include "Engine/Platform/Folders.h"
#include "Kit/Piece.h"
#include "Kit/Solid.h"
#include "Support/ChildProcess.h"
#include "Support/Helpers.h"

#include <gmock/gmock.h>

#include <numeric>
#include <set>

namespace Quillmarsh::Testing {
namespace {

using namespace testing;

std::vector<Path> FindsOf(const Path& tier)
{
    return Files::List(Folders::Packaged() / "finds" / tier, ".glb");
}

Bounds BoundsOf(const Path& file)
{
    const Result<Bytes> bytes = Files::ReadBytes(file);
    const Result<DecodedModel> model = bytes ? DecodeModel(*bytes, TextureFormat::Rgba8) : Failure{bytes.Reason()};
    EXPECT_TRUE(model) << model.Reason();
    return model ? Bounds::Around(model->meshes.at(0).primitives.at(0).data.positions) : Bounds{};
}

TEST(FindModels, ComeInThreeDifferentCopiesOfEveryKindThatTheGameNames)
{
    std::map<std::string, std::set<Bytes>> copies;
    for (const Path& file : FindsOf("beach"))
        copies[std::string(Demo::WithoutCopyNumber(file.stem().string()))].insert(*Files::ReadBytes(file));

    EXPECT_EQ(copies.size(), 27u);
    for (const auto& [kind, files] : copies) {
        EXPECT_TRUE(Demo::FindSubtype(kind)) << kind;
        EXPECT_EQ(files.size(), 3u) << kind;
    }
}

// Each tier is laid down on its own thinnest side, so they must agree on that as well as on their outline.
TEST(FindModels, AreHandSizedAndLieTheSameWayInBothTiers)
{
    for (const Path& file : FindsOf("beach")) {
        SCOPED_TRACE(file.stem());
        const Bounds beach = BoundsOf(file),
                     examine = BoundsOf(Folders::Packaged() / "finds/examine" / file.filename());
        const float length = std::max(examine.Size().x, examine.Size().z);
        EXPECT_THAT(length, AllOf(Gt(0.015f), Lt(0.25f)));
        EXPECT_TRUE(Near(beach.Min(), examine.Min(), 0.04f * length));
        EXPECT_TRUE(Near(beach.Max(), examine.Max(), 0.04f * length));
        for (const Vec3 size : {beach.Size(), examine.Size()})
            EXPECT_LT(size.y, std::min(size.x, size.z));
    }
}

TEST(ContactSheet, ShowsEachModelInACellOfItsOwn)
{
    const TempFolder folder;
    const Path finds = Folders::Packaged() / "finds/beach";
    ChildProcess program({ProgramFolder() / "quillmarsh-sheet", "--cell", "32", "--columns", "2", folder / "sheet.png",
                          finds / "seaglass_red_02.glb", finds / "seaglass_blue_02.glb"});
    ASSERT_EQ(program.Finish(), 0);

    const Result<Image> sheet = LoadPng(folder / "sheet.png");
    ASSERT_TRUE(sheet && sheet->width == 64 && sheet->height == 64);
    for (const int x : {16, 48}) {
        EXPECT_GT(sheet->At(x, 48)[0], sheet->At(x, 48)[2] + 30);
        EXPECT_GT(sheet->At(x, 16)[2], sheet->At(x, 16)[0] + 30);
    }
}

/// The mean brightness of a one-cell sheet of a granite pebble, or none when the sheet refuses the options.
std::optional<float> GraniteUnder(const std::vector<std::string>& options)
{
    const TempFolder folder;
    std::vector<std::string> command{ProgramFolder() / "quillmarsh-sheet", "--cell", "32", "--sides", "1"};
    command.insert(command.end(), options.begin(), options.end());
    command.push_back(folder / "sheet.png");
    command.push_back(Folders::Packaged() / "finds/beach/stone_granite_01.glb");
    ChildProcess program(command);
    if (program.Finish() != 0) return std::nullopt;
    const Result<Image> sheet = LoadPng(folder / "sheet.png");
    if (!sheet) return std::nullopt;
    float sum = 0;
    for (int y = 0; y < sheet->height; ++y)
        for (int x = 0; x < sheet->width; ++x)
            sum += sheet->At(x, y)[0] + sheet->At(x, y)[1] + sheet->At(x, y)[2];
    return sum / static_cast<float>(3 * sheet->width * sheet->height);
}

// Wet stone goes dark, and a grey sky takes the sun's sparkle and shadows away; the background stays as it is.
TEST(ContactSheet, ShowsFindsWetAndUnderTheWeatherAsked)
{
    const std::optional<float> dry = GraniteUnder({});
    ASSERT_TRUE(dry);
    const std::optional<float> wet = GraniteUnder({"--wet", "1"}), grey = GraniteUnder({"--weather", "Overcast"});
    ASSERT_TRUE(wet && grey);
    EXPECT_LT(*wet, *dry - 1);
    EXPECT_GT(std::abs(*grey - *dry), 1);

    for (const auto& refused : std::vector<std::vector<std::string>>{
             {"--wet", "1.5"}, {"--wet", "damp"}, {"--wet"}, {"--weather", "Hail"}, {"--weather", "clear"}})
        EXPECT_FALSE(GraniteUnder(refused)) << refused.at(0) << " " << (refused.size() > 1 ? refused[1] : "");
}

/// The brightness of the pixels of a cell that are not its background, from the darkest up.
std::vector<int> ShadesOfModelIn(const Image& sheet, int cell, int column)
{
    const auto shade = [&](int x, int y) {
        const Image::Pixel& pixel = sheet.At(column * cell + x, y);
        return pixel[0] + pixel[1] + pixel[2];
    };
    std::vector<int> shades;
    for (int y = 0; y < cell; ++y)
        for (int x = 0; x < cell; ++x)
            if (std::abs(shade(x, y) - shade(0, 0)) > 12) shades.push_back(shade(x, y));
    std::ranges::sort(shades);
    return shades;
}

// Light that goes into milky stone comes out again all round it, so that its shadow side is lighter; where it goes in
// is painted into the roughness map, and elsewhere a stone stops it at its skin.
TEST(ContactSheet, ShowsLightComingThroughAStoneWhereItsSkinLetsItIn)
{
    constexpr int Cell = 64;
    const TempFolder folder;
    const Forge::Solid ball{Vec3(14), 1, [](Vec3 p) { return length(p) - 10; }};
    const Forge::Form form = Forge::FormOfSolid(ball, 2000);
    std::vector<std::string> command{
        ProgramFolder() / "quillmarsh-sheet", "--cell", std::to_string(Cell), "--sides", "1", folder / "sheet.png"};
    for (const float translucency : {0.0f, 0.4f}) {
        const auto paint = [=](const Forge::Spot&) { return Forge::Coat{Vec3(0.85f), 0.3f, 0, translucency}; };
        const Path file = folder / (translucency > 0 ? "stone_milky.glb" : "stone_opaque.glb");
        ASSERT_TRUE(Forge::SaveGlb(file, Forge::Bake({form, paint}, "ball", 256).fine));
        command.push_back(file);
    }
    ChildProcess program(command);
    ASSERT_EQ(program.Finish(), 0);
    const Result<Image> sheet = LoadPng(folder / "sheet.png");
    ASSERT_TRUE(sheet && sheet->width == 2 * Cell);

    const std::vector<int> opaque = ShadesOfModelIn(*sheet, Cell, 0), milky = ShadesOfModelIn(*sheet, Cell, 1);
    ASSERT_GT(opaque.size(), Cell * Cell / 8);
    ASSERT_GT(milky.size(), Cell * Cell / 8);
    const auto darkestQuarter = [](const std::vector<int>& shades) {
        return std::accumulate(shades.begin(), shades.begin() + shades.size() / 4, 0.0f) / (shades.size() / 4);
    };
    EXPECT_GT(darkestQuarter(milky), darkestQuarter(opaque) + 30);
}

}  // namespace
}  // namespace Quillmarsh::Testing
