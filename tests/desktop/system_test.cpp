/*
 * Checks what the desktop port takes from and hands to the operating system: the browser, the
 * locale, the documents folder and TCP connections. The environment is replaced for the length of
 * a scope, so the code under test meets chosen values instead of the user's own. The browser is a
 * small script that reports its arguments through a named pipe, and the TCP peer is a socket on
 * the loopback address.
 */
#include "desktop/paths.h"
#include "desktop/probe.h"
#include "desktop/system.h"
#include "support/environment.h"
#include "support/scratch_folder.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <sys/stat.h>
#include <unistd.h>

namespace desktop {
namespace {

using namespace std::chrono_literals;
using support::ScopedVariable;

TEST(System, AnAddressReachesTheBrowserAsOneArgumentThatIsNeverAnOption)
{
    const support::ScratchFolder folder;
    // Reading a pipe waits for whoever writes to it.
    ASSERT_EQ(mkfifo((folder.path / "opened").c_str(), 0600), 0);
    // printf repeats its format for each argument, so an address split in two would show as two
    // pairs of brackets. PATH will hold just this folder, so the script keeps to what the shell
    // has built in.
    folder.write("xdg-open", "#!/bin/sh\nprintf '[%s]' \"$@\" >\"${0%/*}/opened\"\n");
    std::filesystem::permissions(folder.path / "xdg-open", std::filesystem::perms::owner_all);
    const ScopedVariable path("PATH", folder.path);

    // Shell characters must arrive untouched, a relative path is put under the resource folder,
    // and a leading dash thereby ends up behind a slash, where it can't be read as an option.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"https://example.com/?a=$(id) b;c", "[https://example.com/?a=$(id) b;c]"},
        {"assets/privacy.html", "[/game/assets/privacy.html]"},
        {"--manual:", "[/game/--manual:]"},
    };
    System system({}, "/game");
    system.openUrl("");
    for (const auto& [address, arguments] : cases) {
        system.openUrl(address);
        EXPECT_EQ(folder.read("opened"), arguments);
    }
}

TEST(System, TheLocaleComesFromTheEnvironment)
{
    // Encoding and modifier are cut off, a missing country stays empty, hence the space after
    // "ru", and the C locale counts as American English.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"el_GR.UTF-8", "el GR"}, {"es_ES@euro", "es ES"}, {"ru", "ru "}, {"C.UTF-8", "en US"}};
    for (const auto& [name, expected] : cases) {
        const ScopedVariable variable("LC_ALL", name);
        const engine::Locale locale = System({}, "/").locale();
        EXPECT_EQ(locale.language + " " + locale.country, expected);
    }
}

TEST(Paths, DocumentsLieInTheXdgDataFolderUnlessThatIsRelative)
{
    const ScopedVariable home("HOME", "/home/ann");
    const ScopedVariable absolute("XDG_DATA_HOME", "/data");
    EXPECT_EQ(defaultDocumentsFolder("velmo"), "/data/velmo");
    // Hides the absolute value set above. The XDG rules call for absolute paths, so this one is
    // passed over and HOME decides.
    const ScopedVariable relative("XDG_DATA_HOME", "data");
    EXPECT_EQ(defaultDocumentsFolder("velmo"), "/home/ann/.local/share/velmo");
}

TEST(Probe, SucceedsOnlyWhenAListenerAnswersInTime)
{
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    // Port 0 lets the system pick a free port, which getsockname then reads back.
    sockaddr_in address{AF_INET, 0, {htonl(INADDR_LOOPBACK)}, {}};
    socklen_t length = sizeof address;
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), length), 0);
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
    const int port = ntohs(address.sin_port);
    // A bound socket that doesn't listen yet refuses connections, so the answer is false long
    // before the ten seconds are over.
    EXPECT_FALSE(probeTcp("127.0.0.1", port, 10s).get());

    listen(listener, 0);
    std::future<bool> noHost = probeTcp("", port, 10s);
    // Ready without any wait: this probe is settled by the time the call returns.
    ASSERT_EQ(noHost.wait_for(0s), std::future_status::ready);
    EXPECT_FALSE(noHost.get());
    EXPECT_TRUE(probeTcp("localhost", port, 10s).get());

    // That connection has filled the listener's queue, so the next one gets no answer at all.
    EXPECT_FALSE(probeTcp("127.0.0.1", port, 50ms).get());
    close(listener);
}

}  // namespace
}  // namespace desktop
