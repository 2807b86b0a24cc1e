#include "Demo/Collection/Subtypes.h"
#include "Engine/Gltf/DecodedModel.h"
#include "Engine/Platform/Folders.h"
#include "Support/ChildProcess.h"
#include "Support/Helpers.h"

#include <gmock/gmock.h>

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

}  // namespace
}  // namespace Quillmarsh::Testing
