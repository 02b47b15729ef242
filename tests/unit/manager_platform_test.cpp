// The simulated BMC's own state: restarts, LAN settings, virtual media and
// the serial port, through the platform functions and bmcsim.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "platform/libbmc.h"
#include "platform/libipmi.h"
#include "platform/liblan.h"
#include "platform/libsel.h"
#include "platform/libserial.h"
#include "platform/libvmedia.h"
#include "platform/libwebcert.h"
#include "platform/sim/event_log.h"
#include "sim_root_fixture.h"
#include "tool_runner.h"

namespace {

class manager_platform : public sim_testing::sim_root, public tool_runner {};

int count_records(const St_SelRecord*, void* context) {
    ++*static_cast<int*>(context);
    return 0;
}

}  // namespace

TEST_F(manager_platform, reset_clears_tmp_but_keeps_boot_content_locks_and_settings) {
    sim_testing::write_text(path("/tmp/redfish_token"), "session");
    sim_testing::write_text(path("/tmp/www/redfish/v1/SessionService/Sessions/1/index.fcgi"), "");
    sim_testing::write_text(path("/tmp/www/schemas/v1/Manager.json"), "{}");
    sim_testing::write_text(path("/tmp/web/bin/index.fcgi"), "");
    sim_testing::write_text(path("/tmp/redfish.lock"), "");
    sim_testing::write_text(path("/nv/bmc/lan.ini"), "[LAN]\nHostName=kept\n");
    ASSERT_EQ(PltVMEDIA_Insert(VMEDIA_CD, 1, "http://h/a.iso", 1, "", ""), PLT_OK);
    ASSERT_EQ(PltBMC_Reset(), PLT_OK);
    namespace fs = std::filesystem;
    EXPECT_FALSE(fs::exists(path("/tmp/redfish_token")));
    EXPECT_FALSE(fs::exists(path("/tmp/www/redfish")));
    EXPECT_TRUE(fs::exists(path("/tmp/www/schemas/v1/Manager.json")));
    EXPECT_TRUE(fs::exists(path("/tmp/web/bin/index.fcgi")));
    EXPECT_TRUE(fs::exists(path("/tmp/redfish.lock")));
    St_VMediaState state;
    ASSERT_EQ(PltVMEDIA_GetState(VMEDIA_CD, 1, &state), PLT_OK);
    EXPECT_FALSE(state.inserted);
    St_LanConfig lan;
    ASSERT_EQ(PltLAN_GetConfig(&lan), PLT_OK);
    EXPECT_STREQ(lan.host_name, "kept");
    ASSERT_EQ(run({"bmc", "show"}), 0);
    EXPECT_NE(out_.str().find("resets=1\n"), std::string::npos);
}

TEST_F(manager_platform, lan_settings_refuse_what_they_cannot_store) {
    St_LanConfig lan;
    ASSERT_EQ(PltLAN_GetConfig(&lan), PLT_OK);
    St_LanConfig bad = lan;
    std::strcpy(bad.subnet_mask, "255.0.255.0");
    EXPECT_EQ(PltLAN_SetConfig(&bad), PLT_ERR_ARGUMENT);
    bad = lan;
    std::strcpy(bad.host_name, "two\nlines");
    EXPECT_EQ(PltLAN_SetConfig(&bad), PLT_ERR_ARGUMENT);
    EXPECT_FALSE(std::filesystem::exists(path("/nv/bmc/lan.ini")));
    St_NetService service{1, 0};
    EXPECT_EQ(PltNET_SetService(NET_SERVICE_SSH, &service), PLT_ERR_ARGUMENT);
    EXPECT_EQ(PltNET_GetService(NET_SERVICE_COUNT, &service), PLT_ERR_ARGUMENT);
    EXPECT_EQ(run({"lan", "service", "SSH", "off", "70000"}), 2);
    EXPECT_EQ(run({"lan", "service", "TELNET", "on"}), 2);
    EXPECT_EQ(run({"lan", "service", "SSH", "off", "2222"}), 0);
    ASSERT_EQ(PltNET_GetService(NET_SERVICE_SSH, &service), PLT_OK);
    EXPECT_EQ(service.enabled, 0);
    EXPECT_EQ(service.port, 2222);
}

TEST_F(manager_platform, virtual_media_mounts_once_and_keeps_no_password) {
    EXPECT_EQ(PltVMEDIA_Insert(VMEDIA_CD, 2, "http://h/a.iso", 1, "", ""), PLT_ERR_NOT_FOUND);
    EXPECT_EQ(PltVMEDIA_Insert(VMEDIA_CD, 1, "", 1, "", ""), PLT_ERR_ARGUMENT);
    EXPECT_EQ(PltVMEDIA_Insert(VMEDIA_CD, 1, "http://h/a\n[CD1]", 1, "", ""), PLT_ERR_ARGUMENT);
    ASSERT_EQ(PltVMEDIA_Insert(VMEDIA_FLOPPY, 1, "nfs://h/x.img", 0, "ops", "pw-secret"), PLT_OK);
    EXPECT_EQ(PltVMEDIA_Insert(VMEDIA_FLOPPY, 1, "nfs://h/y.img", 0, "", ""), PLT_ERR_STATE);
    EXPECT_EQ(sim_testing::file_text(path("/tmp/vmedia.ini")).find("pw-secret"), std::string::npos);
    ASSERT_EQ(run({"vmedia", "show"}), 0);
    EXPECT_EQ(out_.str(),
              "CD1=\nFloppy1=nfs://h/x.img\nFloppy1.write_protected=off\n"
              "Floppy1.user=ops\n");
    EXPECT_EQ(PltVMEDIA_Eject(VMEDIA_FLOPPY, 1), PLT_OK);
    EXPECT_EQ(PltVMEDIA_Eject(VMEDIA_FLOPPY, 1), PLT_ERR_STATE);
}

TEST_F(manager_platform, event_log_visits_stop_when_asked_and_clear_empties_it) {
    EXPECT_EQ(LibVisitSysEvtLog(nullptr, nullptr), -1);
    int seen = 0;
    EXPECT_EQ(LibVisitSysEvtLog(count_records, &seen), 0);
    for (int i = 0; i < 3; ++i) ASSERT_EQ(LibSaveSysEvtLog(200 + i, 0, "event"), 0);
    EXPECT_EQ(LibVisitSysEvtLog(count_records, &seen), 3);
    auto stop_at_first = [](const St_SelRecord* record, void* context) {
        *static_cast<int*>(context) = record->code;
        return 1;
    };
    int first_code = 0;
    EXPECT_EQ(LibVisitSysEvtLog(stop_at_first, &first_code), 1);
    EXPECT_EQ(first_code, 200);
    EXPECT_EQ(LibClearSysEvtLog(), 0);
    seen = 0;
    EXPECT_EQ(LibVisitSysEvtLog(count_records, &seen), 0);
}

// The log is read in pieces: records that straddle a piece, a damaged line
// and a last line without its newline read as they were written.
TEST_F(manager_platform, a_long_event_log_reads_whole_records_in_order) {
    std::string lines;
    for (int i = 0; i < 3000; ++i) {
        lines += "{\"time\":" + std::to_string(1700000000 + i) + ",\"code\":" + std::to_string(i) +
                 ",\"argument\":0,\"text\":\"" + std::string(i % 37, 'x') + "\"}\n";
        if (i == 1000) lines += "{\"time\":\n";
    }
    lines += "{\"time\":1,\"code\":3000,\"argument\":0,\"text\":\"last\"}";
    sim_testing::write_text(platform::event_log_file(), lines);
    const std::vector<platform::event_record> records = platform::read_event_log();
    ASSERT_EQ(records.size(), 3001u);
    for (int i = 0; i < 3000; ++i) {
        ASSERT_EQ(records[i].code, i);
        ASSERT_EQ(records[i].text, std::string(i % 37, 'x'));
    }
    EXPECT_EQ(records[3000].text, "last");
    auto stop_at_2500 = [](const St_SelRecord* record, void* context) {
        *static_cast<int*>(context) = record->code;
        return record->code == 2500 ? 1 : 0;
    };
    int last_code = 0;
    EXPECT_EQ(LibVisitSysEvtLog(stop_at_2500, &last_code), 2501);
    EXPECT_EQ(last_code, 2500);
}

TEST_F(manager_platform, serial_port_settings_are_checked) {
    St_SerialConfig config;
    ASSERT_EQ(PltSERIAL_GetConfig(1, &config), PLT_OK);
    EXPECT_EQ(config.bit_rate, 115200u);
    EXPECT_EQ(PltSERIAL_GetConfig(2, &config), PLT_ERR_NOT_FOUND);
    EXPECT_EQ(run({"serial", "bitrate", "12345"}), 1);
    sim_testing::write_text(path("/nv/bmc/serial.ini"), "[Port1]\nParity=X\n");
    EXPECT_EQ(PltSERIAL_GetConfig(1, &config), PLT_ERR_FORMAT);
    EXPECT_EQ(run({"serial", "show"}), 1);
}

TEST_F(manager_platform, web_certificate_is_read_without_its_key_and_replaced_whole) {
    char pem[WEB_CERT_PEM_SIZE];
    EXPECT_EQ(PltWEB_GetCertificate(pem, sizeof pem), PLT_ERR_IO);
    const std::string key = "-----BEGIN PRIVATE KEY-----\nKEY\n-----END PRIVATE KEY-----\n";
    const std::string chain =
        "-----BEGIN CERTIFICATE-----\nONE\n-----END CERTIFICATE-----\n"
        "-----BEGIN CERTIFICATE-----\nTWO\n-----END CERTIFICATE-----\n";
    ASSERT_EQ(PltWEB_ReplaceCertificate(chain.c_str(), key.c_str()), PLT_OK);
    EXPECT_EQ(sim_testing::file_text(path("/etc/ssl/server.pem")), key + chain);
    EXPECT_EQ(std::filesystem::status(path("/etc/ssl/server.pem")).permissions() &
                  std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    ASSERT_EQ(PltWEB_GetCertificate(pem, sizeof pem), static_cast<int>(chain.size()));
    EXPECT_EQ(std::string(pem), chain);
    EXPECT_EQ(PltWEB_GetCertificate(pem, 10), PLT_ERR_ARGUMENT);
    EXPECT_EQ(PltWEB_ReplaceCertificate("", key.c_str()), PLT_ERR_ARGUMENT);
    EXPECT_EQ(PltWEB_ReplaceCertificate(std::string(WEB_CERT_PEM_SIZE, 'x').c_str(), key.c_str()),
              PLT_ERR_ARGUMENT);
    EXPECT_EQ(sim_testing::file_text(path("/etc/ssl/server.pem")), key + chain);
}

TEST_F(manager_platform, a_pending_key_stays_private_until_its_certificate_is_installed) {
    char pem[WEB_CERT_PEM_SIZE];
    EXPECT_EQ(PltWEB_GetKey(WEB_KEY_PENDING, pem, sizeof pem), PLT_ERR_IO);
    const std::string served =
        "-----BEGIN EC PRIVATE KEY-----\nOLD\n-----END EC PRIVATE KEY-----\n";
    const std::string pending = "-----BEGIN PRIVATE KEY-----\nNEW\n-----END PRIVATE KEY-----\n";
    const std::string chain = "-----BEGIN CERTIFICATE-----\nONE\n-----END CERTIFICATE-----\n";
    ASSERT_EQ(PltWEB_ReplaceCertificate(chain.c_str(), served.c_str()), PLT_OK);
    ASSERT_EQ(PltWEB_SetPendingKey(pending.c_str()), PLT_OK);
    EXPECT_EQ(std::filesystem::status(path("/etc/ssl/pending-key.pem")).permissions() &
                  std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    ASSERT_EQ(PltWEB_GetKey(WEB_KEY_SERVED, pem, sizeof pem), static_cast<int>(served.size()));
    EXPECT_EQ(std::string(pem), served);
    ASSERT_EQ(PltWEB_GetKey(WEB_KEY_PENDING, pem, sizeof pem), static_cast<int>(pending.size()));
    EXPECT_EQ(std::string(pem), pending);
    EXPECT_EQ(PltWEB_GetKey(WEB_KEY_PENDING, pem, 8), PLT_ERR_ARGUMENT);
    EXPECT_EQ(PltWEB_SetPendingKey(""), PLT_ERR_ARGUMENT);
    // Installing another key leaves the pending one waiting; installing it
    // ends its wait.
    ASSERT_EQ(PltWEB_ReplaceCertificate(chain.c_str(), served.c_str()), PLT_OK);
    EXPECT_EQ(PltWEB_GetKey(WEB_KEY_PENDING, pem, sizeof pem), static_cast<int>(pending.size()));
    ASSERT_EQ(PltWEB_ReplaceCertificate(chain.c_str(), pending.c_str()), PLT_OK);
    EXPECT_EQ(PltWEB_GetKey(WEB_KEY_PENDING, pem, sizeof pem), PLT_ERR_IO);
    ASSERT_EQ(PltWEB_GetKey(WEB_KEY_SERVED, pem, sizeof pem), static_cast<int>(pending.size()));
}

TEST_F(manager_platform, dns_settings_take_a_domain_and_at_most_two_dotted_quads) {
    St_LanConfig lan;
    ASSERT_EQ(PltLAN_GetConfig(&lan), PLT_OK);
    EXPECT_STREQ(lan.domain_name, "localdomain");
    EXPECT_EQ(run({"lan", "dns", "lab.example", "10.0.0.53", "nine"}), 1);
    EXPECT_EQ(run({"lan", "dns", "lab.example", "10.0.0.53", "10.0.0.54", "10.0.0.55"}), 2);
    EXPECT_EQ(run({"lan", "dns", std::string(LAN_HOST_NAME_SIZE, 'd')}), 1);
    EXPECT_FALSE(std::filesystem::exists(path("/nv/bmc/lan.ini")));
    ASSERT_EQ(run({"lan", "dns", "lab.example", "10.0.0.53"}), 0);
    // A LAN change keeps what the lease gave.
    ASSERT_EQ(PltLAN_GetConfig(&lan), PLT_OK);
    ASSERT_EQ(PltLAN_SetConfig(&lan), PLT_OK);
    ASSERT_EQ(PltLAN_GetConfig(&lan), PLT_OK);
    EXPECT_STREQ(lan.domain_name, "lab.example");
    EXPECT_STREQ(lan.name_servers[0], "10.0.0.53");
    EXPECT_STREQ(lan.name_servers[1], "");
    ASSERT_EQ(run({"lan", "dns", ""}), 0);
    ASSERT_EQ(PltLAN_GetConfig(&lan), PLT_OK);
    EXPECT_STREQ(lan.domain_name, "");
    EXPECT_STREQ(lan.name_servers[0], "");
}
