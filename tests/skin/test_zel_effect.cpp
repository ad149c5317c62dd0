/*
 * Checks the effect registry and name resolution: lookups by full or bare name in any letter case,
 * refusal of duplicate names or procedures, the name list with its two special entries ahead of
 * the effects, random selection through the shared generator, and the copy made by
 * TZelAnimationRec::Assign. The EffectRegistry fixture fills its own TZelProcList with the
 * built-in effects in SetUp, and gtest builds a new fixture for each test, so a registration made
 * in one test never reaches the next. EffectNames, FindEffectProc and EffectProcs work on the
 * shared registry instead.
 */
#include <gtest/gtest.h>

#include <set>

#include "runtime/Strings.h"
#include "skin/bitmap/zel_bitmap.h"
#include "skin/effects/zel_animation.h"
#include "skin/effects/zel_effect.h"
namespace {

// Two do-nothing procedures, one with the mask signature and one with the cell-move signature,
// give the duplicate test procedures that no built-in effect uses.
void OtherMask(std::uint8_t*, int, int, int) {}
void OtherMoves(TZelCellMove*, int, int, int) {}

class EffectRegistry : public ::testing::Test {
protected:
    // SetUp registers the 58 built-in effects that the later counts and index checks rely on.
    void SetUp() override { RegisterBuiltinEffects(list); }
    TZelProcList list;
};

}  // namespace

// A bare name matches the part after the bracketed category. A wrong category, a trailing space,
// an empty name and the special random entry all find nothing.
TEST_F(EffectRegistry, FindsFullAndBareNamesInAnyLetterCase) {
    const struct {
        const char* name;
        const char* found;  // nullptr: nothing
    } cases[] = {
        {"[ FADE ] - Plasma", "[ FADE ] - Plasma"},
        {"[ fade ] - plasma", "[ FADE ] - Plasma"},
        {"[ FADE ] - PLASMA", "[ FADE ] - Plasma"},
        {"plasma", "[ FADE ] - Plasma"},
        {"Pixel fade", "[ FADE ] - Pixel fade"},
        {"[ slide ] - interlace", "[ SLIDE ] - Interlace"},
        {"Push", "[ MANUAL ] - Push"},
        {"[ SLIDE ] - Plasma", nullptr},
        {"[ RANDOM ] - Random selection", nullptr},
        {"Plasma ", nullptr},
        {"", nullptr},
    };
    for (const auto& c : cases) {
        const TZelProcItem* item = list.Find(c.name);
        if (!c.found) {
            EXPECT_EQ(item, nullptr) << c.name;
            continue;
        }
        ASSERT_NE(item, nullptr) << c.name;
        EXPECT_EQ(item->Name, c.found);
    }
    // "Interlace" is a slide, while bare "Slide" finds a manual effect, so a bare name is matched
    // against the part after the category and never against the category word.
    EXPECT_EQ(list.Find("Interlace")->Kind, ekSlide);
    EXPECT_EQ(list.Find("Slide")->Kind, ekManual);
}

TEST_F(EffectRegistry, RefusesADuplicateNameOrProcedure) {
    // The built-in Plasma procedure is taken here so that one case registers a known procedure
    // under a new name.
    const TZelEffectProc plasma = list.Find("Plasma")->Proc;
    const struct {
        const char* name;
        TZelEffectProc proc;
    } cases[] = {
        {"PLASMA", &OtherMoves},
        {"plasma", &OtherMask},
        {"Sparkle", plasma},
    };
    for (const auto& c : cases) {
        try {
            list.Register(c.name, c.proc);
            ADD_FAILURE() << c.name;
        } catch (const EProcItemError& e) {
            EXPECT_EQ(e.Message, AnsiString("Effect procedute ") + c.name + " already exists in list");
        }
        // The count stays at 58 after each refusal, so a refused Register leaves the list
        // unchanged.
        EXPECT_EQ(list.Count(), 58);
    }
    // After the refusals, Sparkle with the still unused moves procedure is accepted. It is
    // appended at index 58 and filed under the SLIDE category.
    list.Register("Sparkle", &OtherMoves);
    EXPECT_EQ(list.Items(58).Name, "[ SLIDE ] - Sparkle");
}

// 60 names are the 2 special entries plus the 58 effects, so the loop starts at index 2 to skip
// the specials.
TEST(EffectNames, ListTheTwoSpecialNamesThenEveryEffectOnce) {
    const TStrings& names = EffectNames();
    ASSERT_EQ(names.Count(), 60);
    EXPECT_EQ(names[0], "[ RANDOM ] - Random selection");
    EXPECT_EQ(names[1], "[ BITMAP ] - Bitmap Animation");
    EXPECT_EQ(names[2], "[ FADE ] - SmoothDiagonal");
    EXPECT_EQ(names[56], "[ SLIDE ] - Interlace");
    EXPECT_EQ(names[59], "[ MANUAL ] - Push");
    for (int i = 2; i < names.Count(); ++i) {
        const TZelProcItem* item = FindEffectProc(names[i]);
        ASSERT_NE(item, nullptr) << names[i];
        EXPECT_EQ(item->Name, names[i]);
        EXPECT_TRUE(ResolveEffect(EffectProcs(), names[i]).Playable()) << names[i];
    }
}

TEST_F(EffectRegistry, RandomSelectionDrawsFromTheSharedGeneratorOverTheWholeList) {
    // The shared generator and a separate TZelRandom get the same seed, so the test can predict
    // every draw. Each resolution of the random name takes Next(58) and picks that list item.
    zeleffect::SetRandomSeed(12345);
    zeleffect::TZelRandom expected(12345);
    std::set<const TZelProcItem*> seen;
    for (int i = 0; i < 2000; ++i) {
        const TZelResolvedEffect effect = ResolveEffect(list, "[ RANDOM ] - Random selection");
        ASSERT_EQ(effect.Item, &list.Items(int(expected.Next(58))));
        seen.insert(effect.Item);
    }
    // 2000 draws reach all 58 items, so no part of the list is left out.
    EXPECT_EQ(seen.size(), 58u);
}

TEST_F(EffectRegistry, ResolvesSpecialNamesExactly) {
    EXPECT_TRUE(ResolveEffect(list, "[ BITMAP ] - Bitmap Animation").Bitmap);
    // Only the exact spelling of a special name is recognised. Sparkle is not built in, and the
    // list is fresh for each test.
    EXPECT_FALSE(ResolveEffect(list, "[ bitmap ] - bitmap animation").Playable());
    EXPECT_FALSE(ResolveEffect(list, "[ random ] - random selection").Playable());
    EXPECT_FALSE(ResolveEffect(list, "Sparkle").Playable());
    EXPECT_EQ(ResolveEffect(list, "stream").Item, list.Find("[ FADE ] - Stream"));

    TZelProcList empty;
    // An item whose mask procedure is null is found, yet it resolves as not playable.
    empty.Register("Nothing", TEffectMaskProc(nullptr));
    EXPECT_FALSE(ResolveEffect(empty, "Nothing").Playable());
}

TEST(ZelAnimationRec, AssigningCopiesThePicture) {
    TZelBitmap picture;
    picture.SetSize(3, 2);
    picture.Fill(0xFF102030);
    TZelAnimationRec source(nullptr), copy(nullptr);
    source.SetBitmap(picture);
    // Refilling the caller's picture leaves the source's pixel as it was, so SetBitmap keeps its
    // own copy. Assign then copies both the effect name and that picture.
    picture.Fill(0);
    source.SetEffect("[ BITMAP ] - Bitmap Animation");
    copy.Assign(source);
    EXPECT_EQ(copy.Effect(), "[ BITMAP ] - Bitmap Animation");
    ASSERT_EQ(copy.Bitmap().Width(), 3);
    EXPECT_EQ(copy.Bitmap().GetPixel(2, 1), 0xFF102030u);
    EXPECT_EQ(source.Bitmap().GetPixel(0, 0), 0xFF102030u);
}
