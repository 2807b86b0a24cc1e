/*
 * Runs HttpDownload against local servers and checks how it fails: on a reply that stalls, on one
 * above the size limit, and on a certificate that is not trusted. A download begins when it is
 * constructed, so the tests only wait for Finished and then read the Outcome.
 */
#include "Engine/Net/HttpDownload.h"

#include "Support/EngineTest.h"
#include "Support/Eventually.h"
#include "Support/FileServer.h"
#include "Support/StandInServer.h"

#include <gmock/gmock.h>

namespace Quillmarsh::Testing {
namespace {

using HttpDownloadTest = EngineTest;

TEST_F(HttpDownloadTest, GivesUpOnAReplyThatTakesTooLongOrIsTooLarge)
{
    ASSERT_TRUE(Files::WriteText(data / "served", std::string(1000, 'x')));
    const FileServer server(data / "served");
    // The last two arguments are the seconds and the bytes allowed. The served file has 1000
    // bytes, so a limit of 999 is passed by a single byte.
    const HttpDownload slow(server.Url("/stall"), data / "slow", 0.3f, 1000);
    const HttpDownload large(server.Url("/file"), data / "large", 60, 999);
    ASSERT_TRUE(Eventually([&] { return slow.Finished() && large.Finished(); }));

    EXPECT_THAT(slow.Outcome().Reason(), testing::ContainsRegex("timed out|[Tt]imeout"));
    EXPECT_THAT(large.Outcome().Reason(), testing::HasSubstr("too large"));
    // A failed download must not leave a file that could be taken for a complete one.
    EXPECT_FALSE(Files::Exists(data / "slow"));
    EXPECT_FALSE(Files::Exists(data / "large"));
}

TEST_F(HttpDownloadTest, RefusesAServerWhoseCertificateNobodyVouchesFor)
{
    const Path pem = data / "own.pem";
    ChildProcess tool({"openssl", "req", "-x509", "-newkey", "ed25519", "-nodes", "-subj", "/CN=localhost", "-keyout",
                       pem, "-out", pem});
    ASSERT_EQ(tool.Finish(), 0);
    const StandInServer server(pem);
    // Swaps the scheme in front of the first colon and keeps host and port.
    const HttpDownload download("https" + server.Url().substr(server.Url().find(':')), data / "file", 60, 1000);
    ASSERT_TRUE(Eventually([&] { return download.Finished(); }));
    EXPECT_THAT(download.Outcome().Reason(), testing::HasSubstr("certificate"));
}

}  // namespace
}  // namespace Quillmarsh::Testing
