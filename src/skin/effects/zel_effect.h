// The effect registry: every transition effect is a procedure registered under a bare name and a
// kind; its full name carries the kind as a prefix ("[ FADE ] - Plasma"). Windows store full
// names, and a lookup also accepts the bare name in any letter case.
#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <variant>
#include <vector>

#include "runtime/SysUtils.h"
#include "skin/effects/zel_effect_procs.h"

class TStrings;

// The kind is the index of the procedure's type in TZelEffectProc.
enum TZelEffectKind : std::uint8_t { ekFade = 0, ekSlide = 1, ekManual = 2 };
using TZelEffectProc = std::variant<TEffectMaskProc, TEffectMoveProc, TEffectManualProc>;

inline constexpr const char* kZelBitmapEffect = "[ BITMAP ] - Bitmap Animation";

class EProcItemError : public Exception { using Exception::Exception; };

struct TZelProcItem {
    std::uint8_t Kind;
    TZelEffectProc Proc;
    AnsiString Name;  // prefix of the kind, then the bare name as registered
};

// "[ FADE ] - " and so on, for the kinds 0..2.
const char* EffectKindPrefix(std::uint8_t kind);

// An ordered list of effects; the registration order is what the random choice indexes.
class TZelProcList {
public:
    // Raises EProcItemError "Effect procedute %s already exists in list" when the bare name (any
    // letter case) or the procedure is already there; the list is then unchanged.
    void Register(const AnsiString& bareName, TZelEffectProc proc);
    // By full name, then by bare name, both ignoring ASCII letter case; nullptr when none.
    const TZelProcItem* Find(std::string_view name) const;
    int Count() const { return int(items_.size()); }
    const TZelProcItem& Items(int index) const { return *items_[std::size_t(index)]; }

private:
    std::vector<std::unique_ptr<TZelProcItem>> items_;
};

// What a transition plays: an effect of the registry, or the bitmap animation.
struct TZelResolvedEffect {
    const TZelProcItem* Item = nullptr;  // nullptr for the bitmap animation
    bool Bitmap = false;
    bool Playable() const;
};
// The random name draws an entry with the shared generator; the bitmap name always resolves.
TZelResolvedEffect ResolveEffect(const TZelProcList& list, const AnsiString& effect);

// The random name, the bitmap name, then the full name of every entry in order.
void AddEffectNames(const TZelProcList& list, TStrings& names);

// The effects built into the program, in their order.
void RegisterBuiltinEffects(TZelProcList& list);

// The process-wide registry, holding the built-in effects from its first use.
TZelProcList& EffectProcs();
void RegisterEffectProc(const AnsiString& bareName, TZelEffectProc proc);
const TZelProcItem* FindEffectProc(std::string_view name);
// The selectable names: the two special ones and the built-in effects.
const TStrings& EffectNames();
