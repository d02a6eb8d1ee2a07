#include "engine/store.h"
#include "support/checks.h"

namespace {

using engine::Store;

TEST(Store, SavesOnlyWhatChangedAndTriesAgainAfterAFailure) {
    int saves = 0;
    bool works = true;
    Store store({{"hints", 3}}, [&](const Store::Values&) { return ++saves, works; });
    store.set("hints", 2);
    store.set("hints", 3);
    store.flush();
    EXPECT_EQ(saves, 0);

    works = false;
    store.set("hints", 2);
    store.flush();
    works = true;
    store.flush();
    store.flush();
    EXPECT_EQ(saves, 2);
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
        EXPECT_FALSE(Store::fromText(text.substr(0, length))) << "cut to " << length;
    }
    for (const char* line :
         {"a int 1x", "a int 99999999999", "a float nan", "a bool 1", "a text b", "a int", "\"a int 1"}) {
        EXPECT_FALSE(Store::fromText("larkspire settings 1\n" + std::string(line) + "\nend\n")) << line;
    }
}

} // namespace
