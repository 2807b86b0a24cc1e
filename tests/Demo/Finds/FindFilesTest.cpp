/*
 * Checks which path a model's fetch answers with, and what it leaves in the cache when it
 * succeeds, fails or is stopped. A Request begins FindFiles::Get as a routine and collects its
 * answers; Answer steps the routine to its end and expects exactly one. The tests then compare the
 * whole cache with the files that should be there, which needs a cache that is empty when a test
 * starts.
 */
#include "Demo/Finds/FindFiles.h"

#include "Engine/Platform/Device.h"
#include "Engine/Platform/Folders.h"
#include "Support/EngineTest.h"
#include "Support/Eventually.h"
#include "Support/FileServer.h"

namespace Quillmarsh::Testing {
namespace {

using namespace Demo;
using namespace std::string_literals;

/// One call of `Get`, begun.
struct Request {
    // Declared before the routine, whose callback pushes into it.
    std::vector<std::optional<Path>> answers;
    Routine routine;

    // The callback holds `this`, so a Request must stay where it was built. One step is taken
    // here, so a model that is already cached has answered by the time the constructor returns.
    Request(const std::string& asset, const std::string& url)
        : routine(FindFiles::Get(asset, "beach", url, [this](const auto& path) { answers.push_back(path); }))
    {
        routine.Step();
    }

    std::optional<Path> Answer()
    {
        // Step returns true once the routine has finished, so this both drives the fetch and waits
        // for it.
        EXPECT_TRUE(Eventually([&] { return routine.Step(); }));
        EXPECT_EQ(answers.size(), 1u);
        return answers.at(0);
    }
};

class FindFilesTest : public EngineTest {
protected:
    const Path model = SourceFolder() / "tests/Fuzz/corpus/jpeg.glb";
    const Path cached = FindFiles::Cache() / "beach/star.glb";
    FileServer server{model};

    /// Part files too.
    static std::vector<Path> AllCached()
    {
        std::vector<Path> files;
        // With an error code, a cache folder that does not exist yet gives an empty list instead
        // of an exception.
        std::error_code noFolder;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(FindFiles::Cache(), noFolder))
            if (entry.is_regular_file()) files.push_back(entry.path());
        return files;
    }
};

TEST_F(FindFilesTest, FetchesAModelOnceAndThenAnswersAtOnceWhateverTheAddress)
{
    EXPECT_EQ(Request("star", server.Url("/moved")).Answer(), cached);
    EXPECT_EQ(*Files::ReadBytes(cached), *Files::ReadBytes(model));

    // Never stepped beyond its constructor, so the answer has to come in the first step. "/gone"
    // is an address that fails when it is really fetched, which shows that the cache is asked
    // first.
    const Request again("star", server.Url("/gone"));
    EXPECT_EQ(again.answers, std::vector<std::optional<Path>>{cached});
}

TEST_F(FindFilesTest, TwoFetchesAtOnceBothGetTheOneFile)
{
    // Both are begun before either is finished, so neither can find the other's model in the cache
    // at its start.
    Request first("star", server.Url("/pair")), second("star", server.Url("/pair"));
    EXPECT_EQ(first.Answer(), cached);
    EXPECT_EQ(second.Answer(), cached);
    EXPECT_EQ(AllCached(), std::vector{cached});
}

TEST_F(FindFilesTest, AFailedFetchWarnsAndLeavesNothing)
{
    int failures = 0;
    // The file address and the bare path name a model that does exist on this disk, and must still
    // be refused. The `s` suffix keeps the NUL in the last address; as a C string it would end
    // early and become the good "/file".
    for (const std::string& url :
         {server.Url("/gone"), server.Url("/cut"), server.Url("/login"), server.Url("/to-disk"),
          "file://" + model.string(), model.string(), server.Url("/file\0"s)}) {
        EXPECT_EQ(Request("star", url).Answer(), std::nullopt) << url;
        // The count goes up by one for each address, so a failure warns once, neither silently nor
        // repeatedly.
        EXPECT_EQ(log.Count("[Finds] could not download star (beach): "), ++failures) << url;
        EXPECT_EQ(AllCached(), std::vector<Path>{}) << url;
    }
}

TEST_F(FindFilesTest, HalfAModelThatArrivedAsIfWholeIsNeverCached)
{
    EXPECT_EQ(Request("star", server.Url("/unsized")).Answer(), std::nullopt);
    // A GLB file states its own length in its header, so a short body is noticed even though the
    // transfer seemed complete.
    EXPECT_EQ(log.Count("[Finds] could not download star (beach): the file is not as long as it says"), 1);
    EXPECT_EQ(AllCached(), std::vector<Path>{});
}

TEST_F(FindFilesTest, AFileThatCannotBeMovedIntoPlaceIsAFailedFetch)
{
    // Makes the target itself a folder with something in it, which a file cannot replace.
    // AllCached lists regular files only, so the folder does not count as a leftover.
    std::filesystem::create_directories(cached / "in the way");
    EXPECT_EQ(Request("star", server.Url("/file")).Answer(), std::nullopt);
    EXPECT_EQ(AllCached(), std::vector<Path>{});
}

TEST_F(FindFilesTest, AStoppedFetchLeavesNoPartFile)
{
    Request request("star", server.Url("/stall"));
    // The part file exists after the first step; without this check the test could pass with
    // nothing to clean up.
    ASSERT_EQ(AllCached().size(), 1u);
    // Replacing the routine destroys the one that is under way, and that alone must remove the
    // part file, without calling back.
    request.routine = {};
    EXPECT_EQ(AllCached(), std::vector<Path>{});
    EXPECT_TRUE(request.answers.empty());
}

TEST_F(FindFilesTest, RefusesANameThatIsNoPlainFileName)
{
    for (const std::string& asset : {""s, ".."s, "../star"s, "/star"s, "a\\b"s, "star\0"s})
        EXPECT_EQ(Request(asset, server.Url("/file")).Answer(), std::nullopt) << asset;
    EXPECT_EQ(AllCached(), std::vector<Path>{});
    // A refused name is answered with nothing but logs no warning, unlike a failed download.
    EXPECT_TRUE(log.Complaints().empty());
}

TEST_F(FindFilesTest, APackagedModelIsCopiedOutOnlyWherePackagedFilesAreNotPlain)
{
    // An empty address means the packaged model. Where packaged files are plain, the path is
    // answered even for a model that does not exist; where they must be copied out, the same name
    // gives no answer.
    EXPECT_EQ(Request("nothing", "").Answer(), Folders::Packaged() / "finds/beach/nothing.glb");

    Folders::PretendPackaged(Folders::Packaged(), false);
    // The application's version is part of the path, so a copy made by one version is not taken
    // for another's.
    const Path copy = FindFiles::Cache() / "library" / Device::ApplicationVersion() / "beach/shell_clam_01.glb";
    EXPECT_EQ(Request("shell_clam_01", "").Answer(), copy);
    EXPECT_EQ(Request("nothing", "").Answer(), std::nullopt);
    EXPECT_TRUE(Eventually([&] { return AllCached() == std::vector{copy}; }));
    // The setting is global and would otherwise carry over into later tests.
    Folders::PretendPackaged(Folders::Packaged(), true);
}

}  // namespace
}  // namespace Quillmarsh::Testing
