// The parsing behind the manager's PATCH and actions: IPv4 settings, the
// LAN and network service change records and the InsertMedia parameters.
#include <gtest/gtest.h>

#include <cstring>

#include "message_ids.h"
#include "platform/libvmedia.h"
#include "resources/managers/ethernet_patch.h"
#include "resources/managers/insert_media_request.h"
#include "resources/managers/ipv4_address.h"
#include "resources/managers/networkprotocol_patch.h"

using namespace odata::redfish;

namespace {

St_LanConfig static_lan() {
    St_LanConfig config{};
    std::strcpy(config.ipv4_address, "192.168.0.120");
    std::strcpy(config.subnet_mask, "255.255.255.0");
    std::strcpy(config.gateway, "192.168.0.1");
    std::strcpy(config.host_name, "bmc");
    return config;
}

std::array<St_NetService, NET_SERVICE_COUNT> shipped_services() {
    return {{{1, 80}, {1, 443}, {1, 623}, {1, 22}, {0, 123}, {1, 161}}};
}

}  // namespace

TEST(Ipv4Address, OnlyStrictDottedQuadsParse) {
    EXPECT_EQ(parse_ipv4("192.168.0.1"), 0xC0A80001u);
    EXPECT_EQ(parse_ipv4("0.0.0.0"), 0u);
    EXPECT_EQ(parse_ipv4("255.255.255.255"), 0xFFFFFFFFu);
    for (const char* bad :
         {"", "1.2.3", "1.2.3.4.5", "1.2.3.", ".1.2.3", "1..2.3", "256.1.1.1", "01.2.3.4",
          "1.2.3.4 ", " 1.2.3.4", "1.2.3.-4", "0x1.2.3.4", "1.2.3.4/24", "1234.1.1.1", "1.2.3.4\n"})
        EXPECT_FALSE(parse_ipv4(bad)) << bad;
}

TEST(Ipv4Address, MasksAndHostAddresses) {
    EXPECT_TRUE(is_subnet_mask(0xFFFFFF00u));
    EXPECT_TRUE(is_subnet_mask(0xFFFFFFFFu));
    EXPECT_TRUE(is_subnet_mask(0x80000000u));
    EXPECT_FALSE(is_subnet_mask(0));
    EXPECT_FALSE(is_subnet_mask(0xFF00FF00u));
    EXPECT_FALSE(is_subnet_mask(0x7FFFFFFFu));
    const uint32_t slash24 = 0xFFFFFF00u;
    EXPECT_TRUE(is_host_address(*parse_ipv4("10.0.0.1"), slash24));
    EXPECT_FALSE(is_host_address(*parse_ipv4("10.0.0.0"), slash24));
    EXPECT_FALSE(is_host_address(*parse_ipv4("10.0.0.255"), slash24));
    EXPECT_FALSE(is_host_address(*parse_ipv4("127.0.0.1"), slash24));
    EXPECT_FALSE(is_host_address(*parse_ipv4("0.1.2.3"), slash24));
    EXPECT_FALSE(is_host_address(*parse_ipv4("224.0.0.1"), slash24));
    // Point-to-point and single-host subnets have no network or broadcast address.
    EXPECT_TRUE(is_host_address(*parse_ipv4("10.0.0.0"), 0xFFFFFFFEu));
    EXPECT_TRUE(is_host_address(*parse_ipv4("10.0.0.255"), 0xFFFFFFFFu));
    EXPECT_TRUE(is_host_name("rack7-bmc2"));
    for (const char* bad : {"", "-bmc", "bmc-", "bmc.local", "bmc_1", "b mc"})
        EXPECT_FALSE(is_host_name(bad)) << bad;
    EXPECT_TRUE(is_host_name(std::string(63, 'a')));
    EXPECT_FALSE(is_host_name(std::string(64, 'a')));
}

TEST(LanChanges, ReadOnlyUnknownAndBadValuesAreAllReported) {
    result_record result;
    const lan_changes changes =
        read_lan_changes(boost::json::parse(R"({"MACAddress":"x","Foo":1,"HostName":"ok-name",
                              "DHCPv4":{"DHCPEnabled":1},
                              "IPv4StaticAddresses":[{"Address":"1.2.3.4","Mask":"x"}]})")
                             .as_object(),
                         result);
    EXPECT_EQ(message_ids(result),
              (std::vector<std::string>{
                  "Base.1.10.PropertyNotWritable", "Base.1.10.PropertyUnknown",
                  "Base.1.10.PropertyValueTypeError", "Base.1.10.PropertyUnknown"}));
    EXPECT_EQ(changes.host_name, "ok-name");
}

TEST(LanChanges, PartialStaticAddressKeepsTheRest) {
    result_record result;
    const lan_changes changes = read_lan_changes(
        boost::json::parse(R"({"IPv4StaticAddresses":[{"Address":"192.168.0.7"}]})").as_object(),
        result);
    const St_LanConfig config = changed_lan_config(static_lan(), changes, result);
    EXPECT_TRUE(result.entries.empty());
    EXPECT_STREQ(config.ipv4_address, "192.168.0.7");
    EXPECT_STREQ(config.subnet_mask, "255.255.255.0");
    EXPECT_STREQ(config.gateway, "192.168.0.1");
}

TEST(LanChanges, ANarrowerMaskCanStrandTheGateway) {
    result_record result;
    const lan_changes changes = read_lan_changes(
        boost::json::parse(R"({"IPv4StaticAddresses":[{"SubnetMask":"255.255.255.252",
                                                       "Address":"192.168.0.121"}]})")
            .as_object(),
        result);
    changed_lan_config(static_lan(), changes, result);
    EXPECT_EQ(message_ids(result), (std::vector<std::string>{"Base.1.10.PropertyValueConflict"}));
}

TEST(InsertMedia, ImageUrisTheBmcCanMount) {
    EXPECT_EQ(image_transfer_protocol("https://10.0.0.1/images/a.iso"), "HTTPS");
    EXPECT_EQ(image_transfer_protocol("HTTP://host/a.iso"), "HTTP");
    EXPECT_EQ(image_transfer_protocol("smb://host/share/a.img"), "CIFS");
    EXPECT_EQ(image_transfer_protocol("nfs://host/export/a.iso"), "NFS");
    EXPECT_EQ(image_transfer_protocol("http://host/user@a.iso"), "HTTP");
    for (const char* bad : {"", "a.iso", "/images/a.iso", "http:/host/a.iso", "http:///a.iso",
                            "http://host", "http://host/", "tftp://host/a.iso", "://host/a.iso",
                            "http://host/a\tb.iso", "http://host/a\x7f.iso",
                            "https://isouser:IsoSecret%231@host/a.iso", "nfs://user@host/a.iso"})
        EXPECT_EQ(image_transfer_protocol(bad), "") << bad;
    EXPECT_EQ(image_transfer_protocol("http://h/" + std::string(246, 'a')), "HTTP");
    EXPECT_EQ(image_transfer_protocol("http://h/" + std::string(247, 'a')), "");
}

TEST(InsertMedia, ParametersAndTheirDefaults) {
    result_record result;
    const insert_media_request request = read_insert_media(
        boost::json::parse(R"({"Image":"http://h/a.iso","Inserted":true,"UserName":"ops"})")
            .as_object(),
        result);
    EXPECT_TRUE(result.entries.empty());
    EXPECT_EQ(request.image, "http://h/a.iso");
    EXPECT_TRUE(request.write_protected);
    EXPECT_EQ(request.user_name, "ops");
    EXPECT_EQ(request.password, "");
}

TEST(InsertMedia, SecretsStayOutOfMessages) {
    result_record result;
    read_insert_media(
        boost::json::parse(R"({"Image":5,"Password":["hunter2"],"UserName":"a b"})").as_object(),
        result);
    const std::string rendered = boost::json::serialize(result.entries);
    EXPECT_EQ(rendered.find("hunter2"), std::string::npos);
    EXPECT_EQ(message_ids(result),
              (std::vector<std::string>{"Base.1.10.ActionParameterValueTypeError",
                                        "Base.1.10.ActionParameterValueTypeError",
                                        "Base.1.10.ActionParameterValueFormatError"}));
}

TEST(InsertMedia, CredentialsAreRefusedBeforeTheyOutgrowWhatTheBmcStores) {
    const auto refused = [](const std::string& user, const std::string& password) {
        result_record result;
        boost::json::object parameters{
            {"Image", "http://h/a.iso"}, {"UserName", user}, {"Password", password}};
        read_insert_media(parameters, result);
        return message_ids(result);
    };
    EXPECT_TRUE(
        refused(std::string(VMEDIA_USER_SIZE - 1, 'u'), std::string(VMEDIA_PASSWORD_SIZE - 1, 'p'))
            .empty());
    EXPECT_EQ(refused(std::string(VMEDIA_USER_SIZE, 'u'), std::string(VMEDIA_PASSWORD_SIZE, 'p')),
              (std::vector<std::string>{"Base.1.10.ActionParameterValueFormatError",
                                        "Base.1.10.ActionParameterValueFormatError"}));
}

TEST(NetworkProtocolPatch, EveryRefusalOfOneBodyIsReported) {
    result_record result = general_error();
    read_network_protocol_changes(
        boost::json::parse(R"({"FQDN":"x","KVMIP":{"Port":5900},"HTTP":{"Port":0},
            "SSH":{"Port":70000,"ProtocolEnabled":"yes"},"HTTPS":{"Certificates":{},"Bogus":1},
            "IPMI":5,"HostName":"not a name"})")
            .as_object(),
        result);
    EXPECT_EQ(message_ids(result),
              (std::vector<std::string>{
                  "Base.1.10.PropertyNotWritable", "Base.1.10.PropertyUnknown",
                  "Base.1.10.PropertyValueFormatError", "Base.1.10.PropertyValueFormatError",
                  "Base.1.10.PropertyValueTypeError", "Base.1.10.PropertyNotWritable",
                  "Base.1.10.PropertyUnknown", "Base.1.10.PropertyValueTypeError",
                  "Base.1.10.PropertyValueFormatError"}));
}

TEST(NetworkProtocolPatch, ServicesMayNotShareAPortNorCloseTheWayIn) {
    result_record result = general_error();
    const network_protocol_changes changes = read_network_protocol_changes(
        boost::json::parse(R"({"SSH":{"Port":443},"NTP":{"ProtocolEnabled":true,"Port":443}})")
            .as_object(),
        result);
    ASSERT_TRUE(result.entries.empty());
    const auto services = changed_services(shipped_services(), changes, result);
    EXPECT_EQ(services[NET_SERVICE_SSH].port, 443);
    EXPECT_EQ(message_ids(result), std::vector<std::string>(3, "Base.1.10.PropertyValueConflict"));

    result = general_error();
    const network_protocol_changes closing = read_network_protocol_changes(
        boost::json::parse(
            R"({"HTTP":{"ProtocolEnabled":false},"HTTPS":{"ProtocolEnabled":false}})")
            .as_object(),
        result);
    changed_services(shipped_services(), closing, result);
    EXPECT_EQ(message_ids(result), std::vector<std::string>{"Base.1.10.PropertyValueConflict"});

    // A port that the disabled NTP keeps stays free for another service.
    result = general_error();
    const network_protocol_changes moving = read_network_protocol_changes(
        boost::json::parse(R"({"SSH":{"Port":123}})").as_object(), result);
    changed_services(shipped_services(), moving, result);
    EXPECT_TRUE(result.entries.empty());
}
