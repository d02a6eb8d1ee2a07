/*
 * Drives the settings store with an in-memory save function that can be told to fail, then checks
 * its text form. Changes gather in the store until a flush hands over all values together with the
 * changed ones.
 */
#include "engine/store.h"
#include "support/checks.h"

namespace {

using engine::Store;
using namespace support;

TEST(Store, SavesOnlyWhatChangedAndTriesAgainAfterAFailure) {
    std::vector<Store::Values> changes;
    Store::Values lastSaved;
    bool works = true;
    Store store({{"hints", 3}, {"flag", true}}, [&](const Store::Values& all, const Store::Values& changed) {
        lastSaved = all;
        changes.push_back(changed);
        return works;
    });
    store.set("hints", 2);
    // Back at the saved value, the key no longer counts as changed, so the flush has nothing to
    // save.
    store.set("hints", 3);
    store.flush();
    EXPECT_THAT(changes, IsEmpty());

    works = false;
    store.set("hints", 2);
    store.flush();
    works = true;
    // The failed change must stay pending and go out with this one; the second flush then finds
    // nothing.
    store.set("rate", 0.5F);
    store.flush();
    store.flush();
    EXPECT_THAT(changes, ElementsAre(Store::Values{{"hints", 2}}, Store::Values{{"hints", 2}, {"rate", 0.5F}}));
    EXPECT_EQ(lastSaved, (Store::Values{{"flag", true}, {"hints", 2}, {"rate", 0.5F}}));
}

TEST(Store, AnAbsentKeyOrOneOfAnotherTypeReadsAsZero) {
    const Store store({{"flag", true}}, nullptr);
    EXPECT_EQ(store.getInt("flag"), 0);
    EXPECT_EQ(store.getFloat("absent"), 0);
}

TEST(Store, TextKeepsEveryValueAndShowsAnyDamage) {
    const Store::Values values{{"count", -7}, {"flag", true}, {"rate", 0.9F}};
    const std::string text = Store::toText(values);
    EXPECT_EQ(Store::fromText(text), values);

    for (std::size_t length = 0; length < text.size(); ++length) {
        // Every shorter prefix must be refused, even one lacking just the last character.
        EXPECT_FALSE(Store::fromText(text.substr(0, length))) << "cut to " << length;
    }
    // One defect each: trailing characters, overflow, a number that is not finite, a bool written
    // as a digit, an unknown type, no value, an open quote.
    for (const char* line :
         {"a int 1x", "a int 99999999999", "a float nan", "a bool 1", "a text b", "a int", "\"a int 1"}) {
        EXPECT_FALSE(Store::fromText("larkspire settings 1\n" + std::string(line) + "\nend\n")) << line;
    }
}

} // namespace
