"""The BMC's manager resource and what hangs off it, over HTTP through lighttpd,
against the state that bmcsim shows and changes."""

import os

import pytest
import requests

import csdl_validation

from redfish_answers import assert_success, error_entries, message_of, shown
from schema_validation import validate

MANAGERS = "/redfish/v1/Managers"
MANAGER = MANAGERS + "/1"
RESET = MANAGER + "/Actions/Manager.Reset"
LAN = MANAGER + "/EthernetInterfaces/1"
SEL = MANAGER + "/LogServices/Log1"
ENTRIES = SEL + "/Entries"
CLEAR_LOG = SEL + "/Actions/LogService.ClearLog"
CD = MANAGER + "/VirtualMedia/CD1"
INSERT = CD + "/Actions/VirtualMedia.InsertMedia"
EJECT = CD + "/Actions/VirtualMedia.EjectMedia"
IMAGE = "http://127.0.0.1:9/images/boot.iso"


def lan_file(bmc):
    try:
        with open(os.path.join(bmc.root, "nv", "bmc", "lan.ini")) as settings:
            return settings.read()
    except OSError:
        return None


@pytest.fixture(autouse=True)
def empty_drives(bmc):
    yield
    for kind in ("CD", "Floppy"):
        if shown(bmc, "vmedia", "show")[kind + "1"]:
            bmc.bmcsim("vmedia", "eject", kind, "1")


def test_the_manager_links_the_system_the_chassis_and_its_services(bmc, admin):
    collection = admin.get(bmc.url(MANAGERS), timeout=10).json()
    validate(collection)
    assert collection["Members"] == [{"@odata.id": MANAGER}]
    bmc.bmcsim("bmc", "version", "2.17.4")
    manager = admin.get(bmc.url(MANAGER), timeout=10).json()
    validate(manager)
    assert (manager["Id"], manager["ManagerType"], manager["FirmwareVersion"]) == ("1", "BMC", "2.17.4")
    assert manager["UUID"] == admin.get(bmc.url("/redfish/v1"), timeout=10).json()["UUID"]
    assert manager["Links"]["ManagerForServers"] == [{"@odata.id": "/redfish/v1/Systems/1"}]
    assert manager["Links"]["ManagerInChassis"] == {"@odata.id": "/redfish/v1/Chassis/1"}
    assert bmc.get(MANAGER).status_code == 401


@pytest.mark.parametrize("uri", [
    MANAGERS + "/2", MANAGER + "/EthernetInterfaces/2", MANAGER + "/EthernetInterfaces/01",
    MANAGER + "/EthernetInterfaces/ToHost", ENTRIES + "/0", MANAGER + "/SerialInterfaces/2",
    MANAGER + "/SerialInterfaces/01", MANAGER + "/VirtualMedia/CD2", MANAGER + "/VirtualMedia/CD01",
    MANAGER + "/VirtualMedia/Floppy0", MANAGER + "/VirtualMedia/CD2/InsertMediaActionInfo",
    MANAGER + "/VirtualMedia/Floppy9/Actions/VirtualMedia.EjectMedia"])
def test_unknown_members_are_not_found(bmc, admin, uri):
    if "/Actions/" in uri:
        assert admin.post(bmc.url(uri), json={}, timeout=10).status_code == 404
    else:
        assert admin.get(bmc.url(uri), timeout=10).status_code == 404


def test_reset_restarts_the_bmc_and_its_volatile_state_goes(bmc, admin):
    info = admin.get(bmc.url(MANAGER + "/ResetActionInfo"), timeout=10).json()
    validate(info)
    assert info["Parameters"][0]["AllowableValues"] == ["GracefulRestart", "ForceRestart"]
    token = bmc.login().headers["X-Auth-Token"]
    bmc.bmcsim("vmedia", "insert", "CD", "1", IMAGE)
    resets = int(shown(bmc, "bmc", "show")["resets"])
    assert_success(admin.post(bmc.url(RESET), json={"ResetType": "GracefulRestart"}, timeout=10))
    assert int(shown(bmc, "bmc", "show")["resets"]) == resets + 1
    assert bmc.get(MANAGER, headers={"X-Auth-Token": token}).status_code == 401
    assert shown(bmc, "vmedia", "show")["CD1"] == ""
    assert os.path.isdir(os.path.join(bmc.root, "tmp", "www", "schemas"))
    assert admin.get(bmc.url("/redfish/v1/JsonSchemas"), timeout=10).status_code == 200


@pytest.mark.parametrize("body, message_id, args", [
    ({"ResetType": "On"}, "Base.1.10.ActionParameterValueNotInList", ["On", "ResetType", "Manager.Reset"]),
    ({"ResetType": 1}, "Base.1.10.ActionParameterValueTypeError", ["1", "ResetType", "Manager.Reset"]),
    ({"Reset": "ForceRestart"}, None, None),
])
def test_a_bad_reset_is_refused_and_nothing_restarts(bmc, admin, body, message_id, args):
    resets = shown(bmc, "bmc", "show")["resets"]
    answer = admin.post(bmc.url(RESET), json=body, timeout=10)
    assert answer.status_code == 400
    if message_id:
        assert message_of(answer)[:2] == (message_id, args)
    else:
        assert [entry["MessageId"] for entry in error_entries(answer)] == [
            "Base.1.10.ActionParameterUnknown", "Base.1.10.ActionParameterMissing"]
    assert shown(bmc, "bmc", "show")["resets"] == resets


def test_network_protocol_follows_the_services(bmc, admin):
    bmc.bmcsim("lan", "service", "SSH", "off", "2222")
    body = admin.get(bmc.url(MANAGER + "/NetworkProtocol"), timeout=10).json()
    assert body["SSH"] == {"ProtocolEnabled": False, "Port": 2222}
    assert body["IPMI"] == {"ProtocolEnabled": True, "Port": 623}
    assert [name for name, value in body.items() if isinstance(value, dict) and "Port" in value] == [
        "HTTP", "HTTPS", "IPMI", "SSH", "NTP", "SNMP"]
    bmc.bmcsim("lan", "service", "SSH", "on", "22")


def test_network_protocol_takes_service_changes_for_the_next_start(bmc, admin):
    uri = bmc.url(MANAGER + "/NetworkProtocol")
    before = shown(bmc, "lan", "show")
    refusals = [({"HTTP": {"Port": 0}}, "Base.1.10.PropertyValueFormatError"),
                ({"SSH": {"Port": 65536}}, "Base.1.10.PropertyValueFormatError"),
                ({"SSH": {"ProtocolEnabled": "off"}}, "Base.1.10.PropertyValueTypeError"),
                ({"KVMIP": {"ProtocolEnabled": True}}, "Base.1.10.PropertyUnknown"),
                ({"FQDN": "bmc.example"}, "Base.1.10.PropertyNotWritable"),
                ({"SSH": {"Port": 443}}, "Base.1.10.PropertyValueConflict"),
                ({"HTTP": {"ProtocolEnabled": False}, "HTTPS": {"ProtocolEnabled": False}},
                 "Base.1.10.PropertyValueConflict")]
    for body, message_id in refusals:
        # A valid change beside a refused one is not made either.
        answer = admin.patch(uri, json=dict(body, IPMI={"ProtocolEnabled": False}), timeout=10)
        assert answer.status_code == 400, (body, answer.text)
        assert message_of(answer)[0] == message_id, body
    assert shown(bmc, "lan", "show") == before

    change = {"HTTPS": {"Port": 8443}, "HTTP": {"ProtocolEnabled": False},
              "IPMI": {"ProtocolEnabled": False, "Port": 1623}, "HostName": "np-bmc"}
    answer = admin.patch(uri, json=change, timeout=10)
    assert answer.status_code == 204, answer.text
    lan = shown(bmc, "lan", "show")
    assert (lan["HTTPS.port"], lan["HTTP"], lan["IPMI"], lan["IPMI.port"], lan["hostname"]) == (
        "8443", "off", "off", "1623", "np-bmc")
    body = admin.get(uri, timeout=10).json()
    csdl_validation.validate(body)
    assert {name: body[name] for name in ("HTTP", "IPMI", "HostName")} == {
        "HTTP": {"ProtocolEnabled": False, "Port": 80},
        "IPMI": {"ProtocolEnabled": False, "Port": 1623}, "HostName": "np-bmc"}
    # The running web server keeps the ports it was started with.
    assert admin.get(bmc.url(MANAGER), timeout=10).status_code == 200
    assert admin.get(bmc.tls_base + MANAGER, verify=False, timeout=10).status_code == 200
    restore = {"HTTPS": {"Port": 443}, "HTTP": {"ProtocolEnabled": True},
               "IPMI": {"ProtocolEnabled": True, "Port": 623}, "HostName": before["hostname"]}
    assert admin.patch(uri, json=restore, timeout=10).status_code == 204
    assert shown(bmc, "lan", "show") == before

def test_dns_names_follow_the_lease(bmc, admin):
    lan = shown(bmc, "lan", "show")
    body = admin.get(bmc.url(LAN), timeout=10).json()
    assert (body["FQDN"], body["NameServers"]) == (lan["hostname"] + "." + lan["domain"], lan["dns"].split())
    bmc.bmcsim("lan", "dns", "lab.example", "10.0.0.53", "10.0.0.54")
    body = admin.get(bmc.url(LAN), timeout=10).json()
    fqdn = lan["hostname"] + ".lab.example"
    assert (body["FQDN"], body["NameServers"]) == (fqdn, ["10.0.0.53", "10.0.0.54"])
    assert admin.get(bmc.url(MANAGER + "/NetworkProtocol"), timeout=10).json()["FQDN"] == fqdn
    # Without a domain the host name is all there is; NameServers is read only.
    bmc.bmcsim("lan", "dns", "")
    assert admin.get(bmc.url(LAN), timeout=10).json()["FQDN"] == lan["hostname"]
    for name, value in (("NameServers", ["10.9.9.9"]), ("FQDN", "bmc.other.example")):
        answer = admin.patch(bmc.url(LAN), json={name: value}, timeout=10)
        assert answer.status_code == 400
        assert message_of(answer)[:2] == ("Base.1.10.PropertyNotWritable", [name])
    assert (shown(bmc, "lan", "show")["dns"], shown(bmc, "lan", "show")["domain"]) == ("", "")
    bmc.bmcsim("lan", "dns", "localdomain", "192.168.0.1")


def test_the_lan_interface_shows_and_takes_its_settings(bmc, admin):
    bmc.bmcsim("lan", "link", "down", "100")
    body = admin.get(bmc.url(LAN), timeout=10).json()
    lan = shown(bmc, "lan", "show")
    assert (body["MACAddress"], body["LinkStatus"], body["SpeedMbps"]) == (lan["mac"], "LinkDown", 100)
    assert body["IPv4Addresses"][0]["Address"] == lan["address"]
    change = {"HostName": "rack7-bmc",
              "IPv4StaticAddresses": [{"Address": "10.1.2.3", "SubnetMask": "255.255.0.0", "Gateway": "10.1.0.1"}]}
    answer = admin.patch(bmc.url(LAN), json=change, timeout=10)
    assert answer.status_code == 204, answer.text
    lan = shown(bmc, "lan", "show")
    assert (lan["hostname"], lan["address"], lan["mask"], lan["gateway"]) == (
        "rack7-bmc", "10.1.2.3", "255.255.0.0", "10.1.0.1")
    assert admin.patch(bmc.url(LAN), json={"DHCPv4": {"DHCPEnabled": True}}, timeout=10).status_code == 204
    body = admin.get(bmc.url(LAN), timeout=10).json()
    assert body["IPv4Addresses"][0]["AddressOrigin"] == "DHCP" and body["IPv4StaticAddresses"] == []
    # A static address while DHCP stays on conflicts; turning it off in the same request does not.
    answer = admin.patch(bmc.url(LAN), json={"IPv4StaticAddresses": [{"Address": "10.1.2.4"}]}, timeout=10)
    assert message_of(answer)[:2] == ("Base.1.10.PropertyValueConflict",
                                  ["IPv4StaticAddresses", "DHCPv4/DHCPEnabled"])
    answer = admin.patch(bmc.url(LAN), json={"DHCPv4": {"DHCPEnabled": False},
                                             "IPv4StaticAddresses": [{"Address": "10.1.2.4"}]}, timeout=10)
    assert answer.status_code == 204
    assert shown(bmc, "lan", "show")["address"] == "10.1.2.4"


@pytest.mark.parametrize("body, message_id, args", [
    ({"HostName": "-bmc"}, "Base.1.10.PropertyValueFormatError", ["-bmc", "HostName"]),
    ({"HostName": "bmc.example.com"}, "Base.1.10.PropertyValueFormatError", ["bmc.example.com", "HostName"]),
    ({"HostName": "a" * 64}, "Base.1.10.PropertyValueFormatError", ["a" * 64, "HostName"]),
    ({"HostName": ""}, "Base.1.10.PropertyValueTypeError", ["is an empty string", "HostName"]),
    ({"DHCPv4": {"DHCPEnabled": "yes"}}, "Base.1.10.PropertyValueTypeError", ["yes", "DHCPv4/DHCPEnabled"]),
    ({"DHCPv4": {"UseDNSServers": True}}, "Base.1.10.PropertyUnknown", ["DHCPv4/UseDNSServers"]),
    ({"IPv4StaticAddresses": [{"Address": "10.1.2.300"}]}, "Base.1.10.PropertyValueFormatError",
     ["10.1.2.300", "IPv4StaticAddresses/0/Address"]),
    ({"IPv4StaticAddresses": [{"Address": "010.1.2.3"}]}, "Base.1.10.PropertyValueFormatError",
     ["010.1.2.3", "IPv4StaticAddresses/0/Address"]),
    ({"IPv4StaticAddresses": [{"Address": "127.0.0.5"}]}, "Base.1.10.PropertyValueFormatError",
     ["127.0.0.5", "IPv4StaticAddresses/0/Address"]),
    ({"IPv4StaticAddresses": [{"Address": "192.168.7.255", "SubnetMask": "255.255.255.0"}]},
     "Base.1.10.PropertyValueFormatError", ["192.168.7.255", "IPv4StaticAddresses/0/Address"]),
    ({"IPv4StaticAddresses": [{"SubnetMask": "255.0.255.0"}]}, "Base.1.10.PropertyValueFormatError",
     ["255.0.255.0", "IPv4StaticAddresses/0/SubnetMask"]),
    ({"IPv4StaticAddresses": [{"Address": "192.168.7.5", "SubnetMask": "255.255.255.0", "Gateway": "10.9.9.1"}]},
     "Base.1.10.PropertyValueConflict", ["Gateway", "Address"]),
    ({"IPv4StaticAddresses": [{}, {}]}, "Base.1.10.PropertyValueFormatError", ["[{},{}]", "IPv4StaticAddresses"]),
    ({"IPv4StaticAddresses": {"Address": "10.1.2.3"}}, "Base.1.10.PropertyValueTypeError",
     ['{"Address":"10.1.2.3"}', "IPv4StaticAddresses"]),
    ({"MACAddress": "02:00:00:00:00:02"}, "Base.1.10.PropertyNotWritable", ["MACAddress"]),
    ({"MTUSize": 9000}, "Base.1.10.PropertyUnknown", ["MTUSize"]),
])
def test_a_bad_lan_patch_is_refused_and_changes_nothing(bmc, admin, body, message_id, args):
    admin.patch(bmc.url(LAN), json={"DHCPv4": {"DHCPEnabled": False}}, timeout=10)
    before = lan_file(bmc)
    # A valid change rides along: it must not be applied either.
    answer = admin.patch(bmc.url(LAN), json={"HostName": "ride-along", **body}
                         if "HostName" not in body else body, timeout=10)
    assert answer.status_code == 400
    assert message_of(answer)[:2] == (message_id, args)
    assert lan_file(bmc) == before


def test_sel_entries_come_and_go_with_the_event_log(bmc, admin):
    assert_success(admin.post(bmc.url(CLEAR_LOG), json={}, timeout=10))
    service = admin.get(bmc.url(SEL), timeout=10).json()
    assert (service["LogEntryType"], service["Entries"]) == ("SEL", {"@odata.id": ENTRIES})
    bmc.bmcsim("eventlog", "add", "200", "Fan 3 failed")
    bmc.bmcsim("eventlog", "add", "137", "/redfish/v1/Managers")
    # The cleared log starts with the record of its clearing.
    entries = admin.get(bmc.url(ENTRIES), timeout=10).json()
    assert [member["@odata.id"] for member in entries["Members"]] == [
        ENTRIES + "/%d" % n for n in (1, 2, 3)]
    # Members are the entries themselves, as a GET of each gives them.
    assert entries["Members"][2] == admin.get(bmc.url(ENTRIES + "/3"), timeout=10).json()
    cleared = admin.get(bmc.url(ENTRIES + "/1"), timeout=10).json()
    assert cleared["Message"] == bmc.admin_user + ", cleared the event log"
    second = admin.get(bmc.url(ENTRIES + "/2"), timeout=10).json()
    assert (second["Id"], second["EntryType"], second["Message"], second["Severity"]) == (
        "2", "SEL", "Fan 3 failed", "OK")
    assert second["Created"].endswith("+00:00")
    assert admin.get(bmc.url(ENTRIES + "/3"), timeout=10).json()["Severity"] == "Warning"
    assert admin.get(bmc.url(ENTRIES + "/4"), timeout=10).status_code == 404
    answer = admin.post(bmc.url(CLEAR_LOG), json={"Force": True}, timeout=10)
    assert message_of(answer)[:2] == ("Base.1.10.ActionParameterUnknown", ["LogService.ClearLog", "Force"])
    assert len(bmc.events()) == 3
    assert_success(admin.post(bmc.url(CLEAR_LOG), timeout=10))
    assert [member["Id"] for member in admin.get(bmc.url(ENTRIES), timeout=10).json()["Members"]] == ["1"]
    assert admin.get(bmc.url(ENTRIES + "/2"), timeout=10).status_code == 404


def test_virtual_media_insert_and_eject_reach_the_simulator(bmc, admin):
    info = admin.get(bmc.url(CD + "/InsertMediaActionInfo"), timeout=10).json()
    validate(info)
    assert info["Parameters"][0] == {"Name": "Image", "Required": True, "DataType": "String"}
    answer = admin.post(bmc.url(INSERT), timeout=10, json={
        "Image": IMAGE, "WriteProtected": False, "UserName": "ops", "Password": "s3cret-pw",
        "TransferProtocolType": "HTTP"})
    assert_success(answer)
    assert shown(bmc, "vmedia", "show") == {"CD1": IMAGE, "CD1.write_protected": "off", "CD1.user": "ops",
                                            "Floppy1": ""}
    with open(os.path.join(bmc.root, "tmp", "vmedia.ini")) as stored:
        assert "s3cret-pw" not in stored.read()
        assert os.fstat(stored.fileno()).st_mode & 0o777 == 0o600
    body = admin.get(bmc.url(CD), timeout=10).json()
    assert (body["Inserted"], body["Image"], body["ImageName"], body["ConnectedVia"]) == (
        True, IMAGE, "boot.iso", "URI")
    assert body["Password"] is None
    answer = admin.post(bmc.url(INSERT), json={"Image": IMAGE}, timeout=10)
    assert (answer.status_code, message_of(answer)[0]) == (409, "Base.1.10.ResourceInUse")
    assert_success(admin.post(bmc.url(EJECT), json={}, timeout=10))
    assert shown(bmc, "vmedia", "show")["CD1"] == ""
    assert_success(admin.post(bmc.url(EJECT), timeout=10))
    bmc.bmcsim("vmedia", "insert", "Floppy", "1", "nfs://127.0.0.1/export/fd.img")
    floppy = admin.get(bmc.url(MANAGER + "/VirtualMedia/Floppy1"), timeout=10).json()
    assert (floppy["Inserted"], floppy["TransferProtocolType"], floppy["MediaTypes"]) == (
        True, "NFS", ["Floppy", "USBStick"])


@pytest.mark.parametrize("body, message_id, args", [
    ({}, "Base.1.10.EmptyJSON", None),
    ({"WriteProtected": True}, "Base.1.10.ActionParameterMissing", ["VirtualMedia.InsertMedia", "Image"]),
    ({"Image": "ftp://127.0.0.1/a.iso"}, "Base.1.10.ActionParameterValueFormatError",
     ["ftp://127.0.0.1/a.iso", "Image", "VirtualMedia.InsertMedia"]),
    ({"Image": "http://127.0.0.1/"}, "Base.1.10.ActionParameterValueFormatError",
     ["http://127.0.0.1/", "Image", "VirtualMedia.InsertMedia"]),
    ({"Image": "http://127.0.0.1/a b.iso"}, "Base.1.10.ActionParameterValueFormatError",
     ["http://127.0.0.1/a b.iso", "Image", "VirtualMedia.InsertMedia"]),
    ({"Image": "http://127.0.0.1/" + "a" * 300}, "Base.1.10.ActionParameterValueFormatError",
     ["http://127.0.0.1/" + "a" * 300, "Image", "VirtualMedia.InsertMedia"]),
    ({"Image": "https://isouser:IsoSecret%231@127.0.0.1/a.iso"},
     "Base.1.10.ActionParameterValueFormatError", ["******", "Image", "VirtualMedia.InsertMedia"]),
    ({"Image": IMAGE, "TransferProtocolType": "HTTPS"}, "Base.1.10.ActionParameterValueFormatError",
     [IMAGE, "Image", "VirtualMedia.InsertMedia"]),
    ({"Image": IMAGE, "TransferProtocolType": "TFTP"}, "Base.1.10.ActionParameterValueNotInList",
     ["TFTP", "TransferProtocolType", "VirtualMedia.InsertMedia"]),
    ({"Image": IMAGE, "TransferMethod": "Upload"}, "Base.1.10.ActionParameterValueNotInList",
     ["Upload", "TransferMethod", "VirtualMedia.InsertMedia"]),
    ({"Image": IMAGE, "Inserted": False}, "Base.1.10.ActionParameterValueNotInList",
     ["false", "Inserted", "VirtualMedia.InsertMedia"]),
    ({"Image": IMAGE, "WriteProtected": "no"}, "Base.1.10.ActionParameterValueTypeError",
     ["no", "WriteProtected", "VirtualMedia.InsertMedia"]),
    ({"Image": IMAGE, "Password": 12345678}, "Base.1.10.ActionParameterValueTypeError",
     ["******", "Password", "VirtualMedia.InsertMedia"]),
    ({"Image": IMAGE, "Password": "pass\nword"}, "Base.1.10.ActionParameterValueFormatError",
     ["******", "Password", "VirtualMedia.InsertMedia"]),
    ({"Image": IMAGE, "MediaType": "CD"}, "Base.1.10.ActionParameterUnknown",
     ["VirtualMedia.InsertMedia", "MediaType"]),
])
def test_a_bad_insert_is_refused_and_mounts_nothing(bmc, admin, body, message_id, args):
    answer = admin.post(bmc.url(INSERT), json=body, timeout=10)
    assert answer.status_code == 400
    assert message_of(answer)[:2] == (message_id, args)
    assert shown(bmc, "vmedia", "show")["CD1"] == ""


def test_serial_and_host_interfaces_follow_the_simulator(bmc, admin):
    bmc.bmcsim("serial", "bitrate", "9600")
    port = admin.get(bmc.url(MANAGER + "/SerialInterfaces/1"), timeout=10).json()
    assert (port["BitRate"], port["DataBits"], port["Parity"], port["StopBits"]) == ("9600", "8", "None", "1")
    bmc.bmcsim("serial", "bitrate", "115200")
    for state, enabled in (("on", True), ("off", False)):
        bmc.bmcsim("hostif", state)
        host = admin.get(bmc.url(MANAGER + "/HostInterfaces/1"), timeout=10).json()
        assert host["InterfaceEnabled"] is enabled
    ethernet = admin.get(bmc.url(host["HostEthernetInterfaces"]["@odata.id"]), timeout=10).json()
    assert ethernet["Members"] == [{"@odata.id": host["HostEthernetInterfaces"]["@odata.id"] + "/1"}]
    host_nic = admin.get(bmc.url(ethernet["Members"][0]["@odata.id"]), timeout=10).json()
    assert host_nic["InterfaceEnabled"] is False and host_nic["Status"]["State"] == "Disabled"
    assert host_nic["LinkStatus"] == "LinkDown"


HOST_INTERFACE = MANAGER + "/HostInterfaces/1"


def test_the_host_interface_is_switched_over_redfish(bmc, admin):
    answer = admin.patch(bmc.url(HOST_INTERFACE), json={"InterfaceEnabled": True}, timeout=10)
    assert answer.status_code == 204, answer.text
    assert bmc.bmcsim("hostif", "show").splitlines()[0] == "on"
    for body, message_id in (({"InterfaceEnabled": "false"}, "Base.1.10.PropertyValueTypeError"),
                             ({"InterfaceEnabled": False, "ExternallyAccessible": True},
                              "Base.1.10.PropertyUnknown")):
        answer = admin.patch(bmc.url(HOST_INTERFACE), json=body, timeout=10)
        assert answer.status_code == 400 and message_of(answer)[0] == message_id, answer.text
    assert bmc.bmcsim("hostif", "show").splitlines()[0] == "on"
    answer = admin.patch(bmc.url(HOST_INTERFACE), json={"InterfaceEnabled": False}, timeout=10)
    assert answer.status_code == 204
    assert admin.get(bmc.url(HOST_INTERFACE), timeout=10).json()["InterfaceEnabled"] is False


def test_only_administrators_change_the_manager(bmc, admin):
    answer = admin.post(bmc.url("/redfish/v1/AccountService/Accounts"), timeout=10,
                        json={"UserName": "viewer", "Password": "V1ewer-pass", "RoleId": "ReadOnly"})
    assert answer.status_code == 201, answer.text
    viewer = requests.Session()
    viewer.auth = ("viewer", "V1ewer-pass")
    assert viewer.get(bmc.url(LAN), timeout=10).status_code == 200
    assert viewer.patch(bmc.url(LAN), json={"HostName": "x"}, timeout=10).status_code == 403
    assert viewer.post(bmc.url(INSERT), json={"Image": IMAGE}, timeout=10).status_code == 403
    assert viewer.post(bmc.url(CLEAR_LOG), json={}, timeout=10).status_code == 403
    assert viewer.patch(bmc.url(HOST_INTERFACE), json={"InterfaceEnabled": True}, timeout=10).status_code == 403
    assert bmc.bmcsim("hostif", "show").splitlines()[0] == "off"
    assert shown(bmc, "vmedia", "show")["CD1"] == ""
