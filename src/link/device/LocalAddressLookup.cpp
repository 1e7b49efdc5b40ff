/*
 * Finds the IPv4 address under which this machine is best reached. ReadInterfaces turns the
 * kernel's address list and routing table into plain facts, and Find applies the selection rules
 * to them, so the rules can be run on made-up interfaces as well. Primary looks for a good address
 * on a working interface; Secondary takes whatever IPv4 address comes first. An empty result means
 * that no interface had one.
 */
#include "link/device/LocalAddressLookup.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include <fstream>
#include <set>
#include <sstream>

namespace NetworkCore {

std::string LocalAddressLookup::Find(const std::vector<NetworkInterfaceFacts>& interfaces)
{
    std::string address = Primary(interfaces);
    return address.empty() ? Secondary(interfaces) : address;
}

std::string LocalAddressLookup::Primary(const std::vector<NetworkInterfaceFacts>& interfaces)
{
    const NetworkInterfaceFacts::Address* candidate = nullptr;
    for (const auto& nic : interfaces) {
        // A gateway alone is enough to pass this test, but an interface without addresses then
        // adds nothing in the loop below.
        if (!nic.isUp || (!nic.hasGateway && nic.unicastAddresses.empty())) {
            continue;
        }
        for (const auto& address : nic.unicastAddresses) {
            if (!address.isIPv4 || address.isLoopback) {
                continue;
            }
            // A link-local address is only a stopgap: the first one is remembered, and it never
            // displaces a candidate already held.
            if (!address.isDnsEligible) {
                if (!candidate) {
                    candidate = &address;
                }
                continue;
            }
            // An unknown origin counts as DHCP. ReadInterfaces leaves the origin unset, so for its
            // results the first address to get this far wins.
            if (!address.prefixOrigin || *address.prefixOrigin == NetworkInterfaceFacts::Address::PrefixOrigin::Dhcp) {
                return address.text;
            }
            if (!candidate || !candidate->isDnsEligible) {
                candidate = &address;
            }
        }
    }
    return candidate ? candidate->text : std::string();
}

std::string LocalAddressLookup::Secondary(const std::vector<NetworkInterfaceFacts>& interfaces)
{
    for (const auto& nic : interfaces) {
        for (const auto& address : nic.unicastAddresses) {
            if (address.isIPv4) {
                return address.text;
            }
        }
    }
    return {};
}

namespace {

// Interfaces with a default or other gateway route, from the kernel's IPv4 routing table.
std::set<std::string> InterfacesWithGateway()
{
    std::set<std::string> names;
    std::ifstream routes("/proc/net/route");
    std::string line;
    std::getline(routes, line);  // header
    while (std::getline(routes, line)) {
        std::istringstream fields(line);
        std::string name;
        std::string destination;
        std::string gateway;
        // The gateway column is hexadecimal, and all zeros marks a directly connected network.
        if (fields >> name >> destination >> gateway && gateway != "00000000") {
            names.insert(name);
        }
    }
    return names;
}

} // namespace

std::vector<NetworkInterfaceFacts> LocalAddressLookup::ReadInterfaces()
{
    std::vector<NetworkInterfaceFacts> interfaces;
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) {
        return interfaces;
    }
    const std::set<std::string> withGateway = InterfacesWithGateway();
    std::vector<std::string> order;
    // The list has one entry per address, so an interface can appear several times. Entries are
    // grouped by name; order[i] is the name of interfaces[i], and the two vectors must grow
    // together.
    for (const ifaddrs* entry = list; entry; entry = entry->ifa_next) {
        std::size_t index = 0;
        while (index < order.size() && order[index] != entry->ifa_name) {
            ++index;
        }
        if (index == order.size()) {
            order.emplace_back(entry->ifa_name);
            NetworkInterfaceFacts nic;
            nic.isUp = (entry->ifa_flags & IFF_UP) && (entry->ifa_flags & IFF_RUNNING);
            nic.hasGateway = withGateway.count(entry->ifa_name) > 0;
            interfaces.push_back(nic);
        }
        // The interface is already recorded by now, so one without an IPv4 address still appears,
        // with an empty address list.
        if (!entry->ifa_addr || entry->ifa_addr->sa_family != AF_INET) {
            continue;
        }
        const auto* ipv4 = reinterpret_cast<const sockaddr_in*>(entry->ifa_addr);
        char text[INET_ADDRSTRLEN] = {};
        inet_ntop(AF_INET, &ipv4->sin_addr, text, sizeof text);
        const std::uint32_t host = ntohl(ipv4->sin_addr.s_addr);
        NetworkInterfaceFacts::Address address;
        address.text = text;
        address.isIPv4 = true;
        address.isLoopback = (host >> 24) == 127;
        address.isDnsEligible = (host >> 16) != 0xA9FE;  // link-local 169.254/16 is not
        // Linux does not say how a prefix was assigned.
        interfaces[index].unicastAddresses.push_back(address);
    }
    // The list belongs to this function; names and addresses have been copied out of it by now.
    freeifaddrs(list);
    return interfaces;
}

} // namespace NetworkCore
