// The handle table on its own: which handles it refuses, how slots are reused, how generations
// wrap, how handles survive a trip through 32 bits, how tables are cleared, and what a destructor
// sees while its object is taken out.
#include "common/handle_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace {

using win32::internal::HandleKind;
using win32::internal::HandleTable;

constexpr auto thingKind = static_cast<HandleKind>(9);
constexpr auto otherThingKind = static_cast<HandleKind>(10);

struct ThingTag;
using ThingHandle = ThingTag*;

struct Thing {
    int value = 0;
};

using Things = HandleTable<ThingHandle, std::unique_ptr<Thing>, thingKind>;
using OtherThings = HandleTable<ThingHandle, std::unique_ptr<Thing>, otherThingKind>;

constexpr std::uintptr_t oneGeneration = std::uintptr_t{1} << 20;
constexpr std::uintptr_t indexPart = 0xFFFF0;
constexpr std::uintptr_t oneSlot = 0x10;
constexpr std::uint32_t generations = 2047;

std::uintptr_t Bits(ThingHandle handle) {
    return reinterpret_cast<std::uintptr_t>(handle);
}

ThingHandle FromBits(std::uintptr_t bits) {
    return reinterpret_cast<ThingHandle>(bits);
}

template <class Table>
ThingHandle AddThing(Table& table, int value) {
    return table.Add(std::make_unique<Thing>(Thing{value}));
}

TEST(HandleTableTest, FindsEachLiveObjectByItsOwnHandle) {
    Things things;
    const ThingHandle first = AddThing(things, 1);
    const ThingHandle second = AddThing(things, 2);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    ASSERT_NE(things.Find(first), nullptr);
    ASSERT_NE(things.Find(second), nullptr);
    EXPECT_EQ(things.Find(first)->value, 1);
    EXPECT_EQ(things.Find(second)->value, 2);
    EXPECT_EQ(things.LiveCount(), 2);
}

TEST(HandleTableTest, RefusesEveryHandleThatNamesNoLiveObject) {
    Things things;
    const ThingHandle live = AddThing(things, 1);
    const ThingHandle staleReused = AddThing(things, 2);
    things.Remove(staleReused);
    const ThingHandle reuser = AddThing(things, 3);
    const ThingHandle staleFree = AddThing(things, 4);
    things.Remove(staleFree);
    ASSERT_EQ(Things::SlotIndex(reuser), Things::SlotIndex(staleReused));

    OtherThings others;
    const ThingHandle ofAnotherKind = AddThing(others, 5);
    ASSERT_EQ(Bits(ofAnotherKind) >> 4, Bits(live) >> 4) << "same slot and generation as `live`";

    struct Case {
        const char* what;
        ThingHandle handle;
    };
    const Case cases[] = {
        {"null", nullptr},
        {"removed, its slot free", staleFree},
        {"removed, its slot reused", staleReused},
        {"a free slot's next generation", FromBits(Bits(staleFree) + oneGeneration)},
        {"a live slot's next generation", FromBits(Bits(live) + oneGeneration)},
        {"a live slot's previous generation, 0", FromBits(Bits(live) - oneGeneration)},
        {"the slot after the last", FromBits((Bits(live) & ~indexPart) | 3 * oneSlot)},
        {"the highest slot index", FromBits(Bits(live) | indexPart)},
        {"another table's kind", ofAnotherKind},
        {"a small made-up value", FromBits(0x1234)},
        {"this kind's tag alone", FromBits(9)},
        {"one", FromBits(1)},
        {"all bits set", FromBits(~std::uintptr_t{0})},
        {"minus two", FromBits(~std::uintptr_t{1})},
        {"a live handle with bit 31 set", FromBits(Bits(live) | 0x80000000)},
        {"minus three", FromBits(~std::uintptr_t{2})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(things.Find(c.handle), nullptr);
        EXPECT_EQ(things.Remove(c.handle), nullptr);
    }
    EXPECT_EQ(things.LiveCount(), 2);
    ASSERT_NE(things.Find(live), nullptr);
    EXPECT_EQ(things.Find(live)->value, 1);
    ASSERT_NE(things.Find(reuser), nullptr);
    EXPECT_EQ(things.Find(reuser)->value, 3);
}

TEST(HandleTableTest, RemoveHandsTheObjectBackOnceAndLeavesTheHandleStale) {
    Things things;
    const ThingHandle handle = AddThing(things, 7);
    const std::unique_ptr<Thing> removed = things.Remove(handle);
    ASSERT_NE(removed, nullptr);
    EXPECT_EQ(removed->value, 7);
    EXPECT_EQ(things.LiveCount(), 0);
    EXPECT_EQ(things.Find(handle), nullptr);
    EXPECT_EQ(things.Remove(handle), nullptr);
    EXPECT_EQ(things.LiveCount(), 0);
}

TEST(HandleTableTest, ReusesTheLastFreedSlotUnderANewHandle) {
    Things things;
    const ThingHandle first = AddThing(things, 1);
    const ThingHandle second = AddThing(things, 2);
    things.Remove(first);
    things.Remove(second);
    const ThingHandle third = AddThing(things, 3);
    const ThingHandle fourth = AddThing(things, 4);
    EXPECT_EQ(Things::SlotIndex(third), Things::SlotIndex(second));
    EXPECT_EQ(Things::SlotIndex(fourth), Things::SlotIndex(first));
    EXPECT_NE(third, second);
    EXPECT_NE(fourth, first);
    EXPECT_EQ(Things::SlotIndex(AddThing(things, 5)), 2u) << "a new slot once none is free";
}

TEST(HandleTableTest, RefusesANullObjectWithoutTakingASlot) {
    Things things{1};
    EXPECT_EQ(things.Add(nullptr), nullptr);
    EXPECT_EQ(things.LiveCount(), 0);
    EXPECT_NE(AddThing(things, 1), nullptr);
}

TEST(HandleTableTest, AFullTableRefusesAndDropsTheObjectUntilASlotIsFreed) {
    for (const std::size_t capacity : {std::size_t{1}, std::size_t{3}}) {
        SCOPED_TRACE(capacity);
        Things things{capacity};
        std::vector<ThingHandle> handles;
        for (std::size_t index = 0; index < capacity; ++index) {
            handles.push_back(AddThing(things, static_cast<int>(index)));
            ASSERT_NE(handles.back(), nullptr);
        }
        EXPECT_EQ(AddThing(things, -1), nullptr);
        EXPECT_EQ(things.LiveCount(), static_cast<int>(capacity));

        things.Remove(handles.front());
        const ThingHandle added = AddThing(things, 9);
        ASSERT_NE(added, nullptr);
        EXPECT_EQ(Things::SlotIndex(added), Things::SlotIndex(handles.front()));
        EXPECT_EQ(AddThing(things, -1), nullptr);
        for (std::size_t index = 1; index < capacity; ++index) {
            ASSERT_NE(things.Find(handles[index]), nullptr);
            EXPECT_EQ(things.Find(handles[index])->value, static_cast<int>(index));
        }
    }
}

TEST(HandleTableTest, AFullSharedTableLetsTheRefusedObjectGo) {
    HandleTable<ThingHandle, std::shared_ptr<Thing>, thingKind> things{1};
    ASSERT_NE(things.Add(std::make_shared<Thing>()), nullptr);
    auto refused = std::make_shared<Thing>();
    const std::weak_ptr<Thing> watch = refused;
    EXPECT_EQ(things.Add(std::move(refused)), nullptr);
    EXPECT_TRUE(watch.expired());
}

TEST(HandleTableTest, ASlotsGenerationWrapsPastZeroAndStaysOutOfTheSmallIntegers) {
    Things things{1};
    const ThingHandle first = AddThing(things, 0);
    things.Remove(first);
    std::uintptr_t smallest = Bits(first);
    for (std::uint32_t reuse = 1; reuse < generations; ++reuse) {
        const ThingHandle handle = AddThing(things, 1);
        ASSERT_NE(handle, first) << reuse;
        smallest = std::min(smallest, Bits(handle) & 0xFFFFFFFF);
        things.Remove(handle);
    }
    EXPECT_GE(smallest, oneGeneration) << "generation 0 is never given out";
    const ThingHandle wrapped = AddThing(things, 2);
    EXPECT_EQ(wrapped, first) << "after the last generation comes the first";
    ASSERT_NE(things.Find(first), nullptr);
    EXPECT_EQ(things.Find(first)->value, 2);
}

TEST(HandleTableTest, AHandleKeptIn32BitsComesBackAsTheSameValue) {
    Things things;
    std::vector<ThingHandle> handles;
    // Every generation of slot 0, and a slot beside it.
    for (std::uint32_t reuse = 0; reuse < generations; ++reuse) {
        handles.push_back(AddThing(things, 0));
        things.Remove(handles.back());
    }
    handles.push_back(AddThing(things, 1));
    handles.push_back(AddThing(things, 2));
    for (const ThingHandle handle : handles) {
        SCOPED_TRACE(Bits(handle));
        const auto asDword = static_cast<std::uint32_t>(Bits(handle));
        const auto asLong = static_cast<std::int32_t>(asDword);
        ASSERT_EQ(FromBits(asDword), handle) << "zero-extended";
        ASSERT_EQ(FromBits(static_cast<std::uintptr_t>(static_cast<std::intptr_t>(asLong))), handle)
            << "sign-extended";
    }
    EXPECT_EQ(things.Find(handles.back())->value, 2);
}

TEST(HandleTableTest, ClearRemovesFromTheFirstSlotOnAndLeavesTheHandlesStale) {
    Things things;
    std::vector<ThingHandle> handles;
    for (int value = 0; value < 4; ++value) {
        handles.push_back(AddThing(things, value));
    }
    things.Clear(2);
    EXPECT_EQ(things.LiveCount(), 2);
    EXPECT_NE(things.Find(handles[0]), nullptr);
    EXPECT_NE(things.Find(handles[1]), nullptr);
    EXPECT_EQ(things.Find(handles[2]), nullptr);
    EXPECT_EQ(things.Find(handles[3]), nullptr);

    const ThingHandle reuser = AddThing(things, 9);
    EXPECT_GE(Things::SlotIndex(reuser), 2u);
    EXPECT_EQ(things.Find(handles[2]), nullptr);
    EXPECT_EQ(things.Find(handles[3]), nullptr);

    things.Clear();
    EXPECT_EQ(things.LiveCount(), 0);
    for (const ThingHandle handle : handles) {
        EXPECT_EQ(things.Find(handle), nullptr);
    }
    EXPECT_EQ(things.Find(reuser), nullptr);
}

// An object that, when it goes, reports what the table then says.
struct Watcher {
    std::function<void()> onDestroy;
    ~Watcher() { onDestroy(); }
};

using Watchers = HandleTable<ThingHandle, std::unique_ptr<Watcher>, thingKind>;

TEST(HandleTableTest, AnObjectGoesAfterItsSlotIsFree) {
    Watchers watchers;
    struct Seen {
        bool ownFound = true;
        bool otherFound = false;
        int liveCount = -1;
    };
    std::vector<Seen> seen;
    ThingHandle handles[3] = {};
    for (int index = 0; index < 3; ++index) {
        auto watcher = std::make_unique<Watcher>();
        watcher->onDestroy = [&, index] {
            seen.push_back({watchers.Find(handles[index]) != nullptr,
                            watchers.Find(handles[2]) != nullptr, watchers.LiveCount()});
        };
        handles[index] = watchers.Add(std::move(watcher));
    }

    watchers.Remove(handles[0]);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_FALSE(seen[0].ownFound);
    EXPECT_TRUE(seen[0].otherFound);
    EXPECT_EQ(seen[0].liveCount, 2);

    watchers.Clear();
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_FALSE(seen[1].ownFound);
    EXPECT_TRUE(seen[1].otherFound) << "the next slot is not cleared yet";
    EXPECT_EQ(seen[1].liveCount, 1);
    EXPECT_FALSE(seen[2].ownFound);
    EXPECT_EQ(seen[2].liveCount, 0);
}

TEST(HandleTableTest, ASharedObjectOutlivesItsRemoval) {
    HandleTable<ThingHandle, std::shared_ptr<Thing>, thingKind> things;
    const ThingHandle handle = things.Add(std::make_shared<Thing>(Thing{5}));
    const std::shared_ptr<Thing> share = things.Share(handle);
    ASSERT_NE(share, nullptr);
    EXPECT_EQ(share.get(), things.Find(handle));

    things.Remove(handle);
    EXPECT_EQ(things.Find(handle), nullptr);
    EXPECT_EQ(things.Share(handle), nullptr);
    EXPECT_EQ(share->value, 5);
    EXPECT_EQ(share.use_count(), 1);
}

} // namespace
