/*
 * Runs the packaged GLB files through a validator script in Node and checks its reports. Each
 * fixture keeps one validator process, which is sent a path as a line and answers with a line of
 * JSON. One test walks the whole packaged folder for errors and holds the two find tiers to their
 * budgets; the other compares the compression extensions of the benchmark sets.
 */
#include "Engine/Core/Json.h"
#include "Engine/Platform/Folders.h"
#include "Support/ChildProcess.h"
#include "Support/Helpers.h"

#include <gmock/gmock.h>

namespace Quillmarsh::Testing {
namespace {

using namespace testing;

struct Report {
    std::vector<std::string> errors;
    std::vector<std::string> extensions;
    int triangles = 0;
    std::vector<int> mapSides;
    QUILLMARSH_FIELDS(errors, extensions, triangles, mapSides)
};

class PackagedModels : public Test {
protected:
    Report Validate(const Path& file)
    {
        // Question and answer alternate, so each path must have its line read before the next is
        // sent. A missing or unreadable answer becomes an error in the report.
        _validator.WriteLine(file);
        const Result<Report> report = ReadRecordStrictly<Report>(_validator.ReadLine().value_or(""));
        return report ? *report : Report{.errors = {"the validator gave no answer"}};
    }

    static std::vector<Path> In(const Path& folder) { return Files::List(Folders::Packaged() / folder, ".glb"); }

private:
    ChildProcess _validator{{"node", SourceFolder() / "tests/Forge/validate.mjs"}};
};

TEST_F(PackagedModels, AreValidAndWithinTheBudgetsOfTheirTiers)
{
    struct Budget {
        int triangles, mapSide;
    };
    const std::map<Path, Budget> budgets = {{"finds/beach", {3000, 256}}, {"finds/examine", {40000, 1024}}};

    for (const Path& file : std::filesystem::recursive_directory_iterator(Folders::Packaged())) {
        if (file.extension() != ".glb") continue;
        SCOPED_TRACE(file);
        const Report report = Validate(file);
        EXPECT_THAT(report.errors, IsEmpty());

        const auto budget = budgets.find(file.parent_path().lexically_relative(Folders::Packaged()));
        // Models outside the two tiers have no budget and are checked for errors alone.
        if (budget == budgets.end()) continue;
        EXPECT_LE(report.triangles, budget->second.triangles);
        EXPECT_THAT(report.mapSides, AllOf(SizeIs(3), Each(Le(budget->second.mapSide))));
    }
}

TEST_F(PackagedModels, OfTheTierBenchmarkAreCompressedAsTheirSetsSay)
{
    const std::vector<std::string> compressed{"KHR_draco_mesh_compression", "KHR_texture_basisu"};
    const std::pair<Path, std::vector<std::string>> sets[] = {
        {"jpeg", {}}, {"beach", compressed}, {"examine", compressed}};
    for (const auto& [set, extensions] : sets) {
        // Without this an empty folder would pass, as the loop below would have nothing to check.
        EXPECT_THAT(In("tierbench" / set), Not(IsEmpty())) << set;
        for (const Path& file : In("tierbench" / set))
            EXPECT_THAT(Validate(file).extensions, UnorderedElementsAreArray(extensions)) << file;
    }
}

}  // namespace
}  // namespace Quillmarsh::Testing
