#include "link/connection/ConnectionData.h"
#include "link/connection/NetworkConnectionException.h"

#include <gtest/gtest.h>

namespace {

TEST(ConnectionData, ACopyIsIndependentOfTheOriginal)
{
    NetworkCore::ConnectionData original{"127.0.0.1", 25565, "host", "key"};
    NetworkCore::ConnectionData copy = original;
    copy.ConnectionKey = "other";
    EXPECT_EQ(original.ConnectionKey, "key");
    EXPECT_EQ(copy.Port, 25565);
    EXPECT_EQ(copy.HostName, "host");
}

TEST(NetworkConnectionException, CarriesItsMessage)
{
    EXPECT_STREQ(NetworkCore::NetworkConnectionException("relay refused").what(), "relay refused");
    EXPECT_STRNE(NetworkCore::NetworkConnectionException().what(), "");
}

} // namespace
