// Which destinations the BMC's network clients refuse: loopback,
// link-local, unspecified and the BMC's own address, however they are
// written, unless the setting allows them.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>

#include <string>

#include "platform/liblan.h"
#include "platform/outbound_destinations.h"
#include "sim_root_fixture.h"

namespace {

class OutboundDestinations : public sim_testing::sim_root {};

TEST(DestinationHost, EveryFormADestinationTakes) {
    const std::pair<const char*, const char*> cases[] = {
        {"http://127.0.0.1:8080/events", "127.0.0.1"},
        {"https://user:secret@169.254.169.254/latest", "169.254.169.254"},
        {"http://[::1]:80/x", "[::1]"},
        {"127.0.0.1:9000/bmc.img", "127.0.0.1"},
        {"trap.example.com:1162", "trap.example.com"},
        {"udp:localhost:162", "localhost"},
        {"fe80::1", "fe80::1"},
        {"http://host?x=@127.0.0.1/", "host"},
    };
    for (const auto& [destination, host] : cases)
        EXPECT_EQ(platform::destination_host(destination), host) << destination;
}

TEST_F(OutboundDestinations, LocalAddressesInEveryNotationAreRefused) {
    St_LanConfig lan{};
    ASSERT_EQ(PltLAN_GetConfig(&lan), PLT_OK);
    for (const std::string& host : std::initializer_list<std::string>{
             "127.0.0.1", "127.1", "2130706433", "0x7f.1", "0.0.0.0", "169.254.169.254", "[::1]",
             "::", "fe80::1%eth0", "::ffff:127.0.0.1", "localhost", "LOCALHOST.", "api.localhost",
             std::string(lan.ipv4_address)})
        EXPECT_TRUE(platform::refused_host(host)) << host;
    for (const char* host :
         {"192.0.2.10", "10.0.0.1", "[2001:db8::1]", "example.com", "localhost.example"})
        EXPECT_FALSE(platform::refused_host(host)) << host;

    sockaddr_in v4{};
    v4.sin_family = AF_INET;
    inet_pton(AF_INET, "127.0.0.53", &v4.sin_addr);
    EXPECT_TRUE(platform::refused_address(reinterpret_cast<sockaddr*>(&v4)));
    EXPECT_EQ(platform::allowed_socket(AF_INET, SOCK_STREAM, 0, reinterpret_cast<sockaddr*>(&v4)),
              -1);
    EXPECT_TRUE(platform::refused_after_lookup("localhost"));

    sim_testing::write_text(platform::outbound_settings_file(), "[Destinations]\nAllowLocal=1\n");
    EXPECT_FALSE(platform::refused_host("127.0.0.1"));
    EXPECT_FALSE(platform::refused_address(reinterpret_cast<sockaddr*>(&v4)));
    EXPECT_FALSE(platform::refused_after_lookup("localhost"));
}

}  // namespace
