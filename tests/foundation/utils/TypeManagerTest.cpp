/*
 * Tests how types get a stable integer key. TypeOf gives one identity object per type with its
 * qualified name, and the key is the FNV-1a hash of that name. TypeManager keeps a table for the
 * whole process, while the last test fills a TypeTable of its own to reach the capacity limit
 * without disturbing the shared one.
 */
#include "foundation/utils/RuntimeHelper.h"
#include "foundation/utils/TypeManager.h"
#include "foundation/utils/TypeTable.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace UtilsTest {
namespace {

using MerrowinLab::Utils::RuntimeHelper;
using MerrowinLab::Utils::TypeIdentity;
using MerrowinLab::Utils::TypeManager;
using MerrowinLab::Utils::TypeOf;
using MerrowinLab::Utils::TypeTable;

struct FirstType {};
struct SecondType {};
template <class T>
struct Wrapper {};

TEST(TypeIdentity, NamesAreQualifiedAndDistinct)
{
    // Only the two ends of the name are checked, as compilers spell the unnamed namespace between
    // them differently.
    EXPECT_TRUE(TypeOf<FirstType>().Name.starts_with("UtilsTest::")) << TypeOf<FirstType>().Name;
    EXPECT_TRUE(TypeOf<FirstType>().Name.ends_with("::FirstType")) << TypeOf<FirstType>().Name;
    EXPECT_TRUE(TypeOf<Wrapper<int>>().Name.ends_with("::Wrapper<int>")) << TypeOf<Wrapper<int>>().Name;
    // Identities are compared by address, so repeated calls must return the same object.
    EXPECT_NE(&TypeOf<FirstType>(), &TypeOf<SecondType>());
    EXPECT_EQ(&TypeOf<FirstType>(), &TypeOf<FirstType>());
}

TEST(TypeManager, KeyIsTheHashOfTheNameAndALookupAddsOneEntry)
{
    // Other tests may already have added entries, so counts are relative. The + 2 below holds only
    // if neither type was looked up earlier in the process.
    const int before = TypeManager::TypesCount();
    const auto first = TypeManager::GetTypeIndex<FirstType>();
    const auto second = TypeManager::GetTypeIndex<SecondType>();
    EXPECT_EQ(TypeManager::TypesCount(), before + 2);
    EXPECT_EQ(first, RuntimeHelper::HashStringWithFNV1A32(TypeOf<FirstType>().Name));
    EXPECT_NE(first, second);

    // Lookup through the identity pointer reaches the entries made by the template form and adds
    // none.
    EXPECT_EQ(TypeManager::GetTypeIndex(&TypeOf<SecondType>()), second);
    EXPECT_EQ(TypeManager::GetTypeIndex(&TypeOf<FirstType>()), first);
    EXPECT_EQ(TypeManager::TypesCount(), before + 2);
    EXPECT_EQ(TypeManager::GetTypeIndex(nullptr), -1);
}

TEST(TypeTable, FindsEveryEntryAndRefusesTheOneBeyondItsCapacity)
{
    constexpr int capacity = TypeManager::Capacity;
    std::vector<std::string> names;
    // The loop runs to capacity inclusive and so makes one name more than the table can hold.
    for (int i = 0; i <= capacity; ++i) {
        names.push_back("Generated" + std::to_string(i));
    }
    // The vector is complete before the first lookup, because growing it could move the identities
    // whose addresses are passed to the table.
    std::vector<TypeIdentity> types;
    for (const auto& name : names) {
        types.push_back(TypeIdentity{name});
    }
    TypeTable table(capacity);
    for (int i = 0; i < capacity; ++i) {
        table.FindTypeIndex(&types[static_cast<std::size_t>(i)]);
    }
    EXPECT_EQ(table.Count(), capacity);
    EXPECT_EQ(table.FindTypeIndex(&types[0]), RuntimeHelper::HashStringWithFNV1A32(names[0]));
    // The last entry must still be found when no free place is left.
    EXPECT_EQ(table.FindTypeIndex(&types[capacity - 1]), RuntimeHelper::HashStringWithFNV1A32(names[capacity - 1]));
    // Only an unknown type throws on a full table, and the failed call leaves the count as it was.
    EXPECT_THROW(table.FindTypeIndex(&types[capacity]), std::out_of_range);
    EXPECT_EQ(table.Count(), capacity);
}

} // namespace
} // namespace UtilsTest
